"""The fruit press on the counter and its puzzle tray. The tray is drawn in the puzzle's own units
(cells of 119, the board's top-left corner at (0, 90)); the press shows it at 0.32 behind its window."""
from svg import *
from objects import *

CELL = 119
GRID = (0, 90)
COLS, ROWS = 7, 3
WALLS = {(2, 0), (4, 0), (2, 2), (4, 2)}
START = [[1, 2, None, 0, None, 7, 8], [3, 4, 0, 0, 0, 9, 10], [5, 6, None, 0, None, 11, 12]]
SMALL = 0.32                      # the press's copy of the tray
SMALL_AT = (276, 341)             # its top-left corner in close-up 2
PIECE_CENTRE = (29.5, 29.5)       # a piece's origin is 30 into its cell; the fruit sits mid-cell


def piece_origin(c, r):
    return CELL * c + 30, CELL * r + 120


def board_art(d):
    """The tray: honey wood, a cup for each open cell, a raised white block for each wall."""
    o = []
    wood = d.lin(WOOD, 0, 0, 0, 1)
    o.append(rect(-6, GRID[1] - 6, CELL * COLS + 12, CELL * ROWS + 12, rx=18, fill='#5a3818'))
    o.append(rect(0, GRID[1], CELL * COLS, CELL * ROWS, rx=14, fill=f'url(#{wood})', stroke=INK, stroke_width=3))
    for k in range(1, 9):
        o.append(path(f'M6,{GRID[1] + k * 40} Q{CELL * COLS / 2},{GRID[1] + k * 40 + 6} {CELL * COLS - 6},{GRID[1] + k * 40 - 2}', stroke='#a86e38', stroke_width=1.2, fill='none', opacity=0.45))
    cup = d.rad([(0, '#1d5e62'), (0.7, '#2a8586'), (1, '#7fd3cb')], 0.5, 0.42, 0.55)
    blk = d.lin(WHITE, 0, 0, 1, 1)
    for r in range(ROWS):
        for c in range(COLS):
            x0, y0 = c * CELL, GRID[1] + r * CELL
            cx, cy = x0 + CELL / 2, y0 + CELL / 2
            if (c, r) in WALLS:
                o.append(rect(x0 + 8, y0 + 12, CELL - 16, CELL - 16, rx=12, fill='#5a3818', opacity=0.5))
                o.append(rect(x0 + 8, y0 + 8, CELL - 16, CELL - 16, rx=12, fill=f'url(#{blk})', stroke=INK, stroke_width=2.4))
                o.append(rect(x0 + 18, y0 + 18, CELL - 36, CELL - 36, rx=8, fill='none', stroke='#f4a23e', stroke_width=3))
                o.append(g(needle_icon(1.2, '#c96f1c'), transform=f'translate({f(cx)} {f(cy + 24)})'))
            else:
                o.append(circle(cx, cy, 50, fill='#7a4a20', opacity=0.55))
                o.append(circle(cx, cy + 1, 47, fill=f'url(#{cup})', stroke=INK, stroke_width=2))
                o.append(path(f'M{f(cx - 36)},{f(cy + 18)} A40,40 0 0 0 {f(cx + 36)},{f(cy + 18)}', stroke='#bff0ea', stroke_width=2.4, fill='none', opacity=0.45))
    return '\n'.join(o)


def piece_art(d, n, state):
    """Piece n in its own units (origin 30 into the cell): state 1 resting in its cup, state 2 lifted
    in a gold ring."""
    cx, cy = PIECE_CENTRE
    if state == 1:
        return '\n'.join([ellipse(cx, cy + 34, 30, 8, fill='#0e3436', opacity=0.45),
                          g(fruit(d, n, 36), transform=f'translate({f(cx)} {f(cy + 4)})')])
    glow = d.rad([(0, '#fff3c0', 0.0), (0.62, '#fff3c0', 0.0), (0.75, '#ffd060', 0.9), (1, '#ffb040', 0)])
    return '\n'.join([circle(cx, cy, 58, fill=f'url(#{glow})'),
                      circle(cx, cy, 50, fill='#ffd060', opacity=0.6),
                      circle(cx, cy, 50, fill='none', stroke='#ffffff', stroke_width=4),
                      circle(cx, cy, 50, fill='none', stroke='#f4a23e', stroke_width=2, stroke_dasharray='8 6'),
                      ellipse(cx, cy + 38, 24, 6, fill='#0e3436', opacity=0.35),
                      g(fruit(d, n, 40), transform=f'translate({f(cx)} {f(cy - 4)})')])


def goal_sign(d):
    """Over the tray: apples go right, pears go left, and the finished tray in miniature."""
    o = [rect(96, 6, 640, 76, rx=14, fill='#fbf6ea', stroke=INK, stroke_width=2.4),
         rect(102, 12, 628, 64, rx=10, fill='none', stroke='#f4a23e', stroke_width=2)]
    # left: an apple and an arrow to the right
    o.append(g(apple(d, 22), transform='translate(150 46)'))
    o.append(path('M182,46 h64 m-14,-12 l14,12 l-14,12', stroke='#d7372c', stroke_width=6, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    # right: an arrow to the left and a pear
    o.append(path('M650,46 h-64 m14,-12 l-14,12 l14,12', stroke='#6e9226', stroke_width=6, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    o.append(g(pear(d, 22), transform='translate(682 44)'))
    # the finished tray: pears left, apples right, the gap empty
    s = 0.14
    ox, oy = 416 - CELL * COLS * s / 2, 19
    o.append(rect(ox - 3, oy - 2, CELL * COLS * s + 6, CELL * ROWS * s + 4, rx=4, fill='#c98a4b', stroke=INK, stroke_width=1.4))
    for r in range(ROWS):
        for c in range(COLS):
            x, y = ox + (c + 0.5) * CELL * s, oy + (r + 0.5) * CELL * s
            if (c, r) in WALLS:
                o.append(rect(x - 7, y - 7, 14, 14, rx=2, fill='#f1ede4', stroke=INK, stroke_width=0.8))
            elif c <= 1:
                o.append(g(pear(d, 7, outline=False), transform=f'translate({f(x)} {f(y)})'))
            elif c >= 5:
                o.append(g(apple(d, 7, outline=False), transform=f'translate({f(x)} {f(y)})'))
            else:
                o.append(circle(x, y, 6.4, fill='#2a8586'))
    return '\n'.join(o)


def reset_art(d, live=True, s=1.0):
    """The tray's reset knob, r 30 at s = 1 centred on its origin: gold with a turning arrow when the
    tray is loaded; steel with a dash while the press is empty."""
    face = d.lin(GOLD if live else STEEL, 0, 0, 1, 1)
    ring = '#5ee05a' if live else '#c0392b'
    o = [circle(0, 3 * s, 30 * s, fill='#3a2a14', opacity=0.4),
         circle(0, 0, 30 * s, fill=ring, stroke=INK, stroke_width=2 * s),
         circle(0, 0, 24 * s, fill=f'url(#{face})', stroke=INK, stroke_width=1.8 * s)]
    if live:
        o.append(path(arc_path(0, 0, 13 * s, -60, 220), stroke=INK, stroke_width=4 * s, fill='none', stroke_linecap='round'))
        o.append(path(f'M{f(6.5 * s)},{f(-11.3 * s)} l{f(9 * s)},{f(-4 * s)} l{f(-2 * s)},{f(10 * s)}z', fill=INK))
    else:
        o.append(rect(-11 * s, -3 * s, 22 * s, 6 * s, rx=3 * s, fill='#5a6270'))
    return '\n'.join(o)


def press(d, s=1.0, window_art=''):
    """The fruit press, origin at its middle: hopper with an apple sign on top, a teal head with the
    goal plate, the white body with the tray's window, the juice hatch on the right, gold feet.
    About 500 x 470 at s = 1. `window_art` is drawn in the window (in press units)."""
    wh = d.lin(WHITE, 0, 0, 1, 0)
    te = d.lin(TEAL, 0, 0, 0, 1)
    gl = d.lin(GOLD, 0, 0, 0, 1)
    st = d.lin(STEEL, 0, 0, 1, 0)
    o = []
    o.append(ellipse(40, 218, 260, 16, fill='#3a2a14', opacity=0.35))
    # the juice arm and hatch on the right
    o.append(rect(160, 40, 80, 34, fill=f'url(#{st})', stroke=INK, stroke_width=2))
    o.append(rect(200, 62, 110, 150, rx=16, fill=f'url(#{wh})', stroke=INK, stroke_width=2.6))
    o.append(rect(214, 90, 82, 86, rx=10, fill='#23304a', stroke=INK, stroke_width=2))
    o.append(rect(220, 96, 70, 74, rx=7, fill='#9fd4e8', opacity=0.35))
    o.append(path('M224,100 L246,100 L226,150Z', fill='#ffffff', opacity=0.35))
    o.append(rect(236, 72, 38, 10, rx=4, fill=f'url(#{gl})', stroke=INK, stroke_width=1.4))   # the hatch's handle
    o.append(path('M255,118 q-6,14 0,20 q6,-6 0,-20z', fill='#f4b63e', stroke=INK, stroke_width=1.2))  # a juice drop sign
    o.append(text(255, 196, 'JUICE', font_family='DejaVu Sans', font_size=13, font_weight='bold', fill='#c96f1c', text_anchor='middle'))
    # the hopper
    o.append(path('M-128,-246 L128,-246 L96,-168 L-96,-168Z', fill=f'url(#{wh})', stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    o.append(ellipse(0, -246, 128, 16, fill='#3a2a1e', stroke=INK, stroke_width=2.4))
    o.append(ellipse(0, -243, 116, 11, fill='#1a120c'))
    o.append(rect(-96, -236, 192, 10, fill='#f4a23e', opacity=0.9))
    o.append(g(apple(d, 20), transform='translate(-32 -196)'))
    o.append(path('M4,-212 v26 m-10,-10 l10,10 l10,-10', stroke='#c96f1c', stroke_width=5, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    o.append(text(50, -190, 'IN', font_family='DejaVu Sans', font_size=20, font_weight='bold', fill='#c96f1c', text_anchor='middle'))
    # the head: teal dome with a gold band and the goal plate
    o.append(path('M-170,-70 L-170,-120 Q-170,-172 -118,-172 L118,-172 Q170,-172 170,-120 L170,-70Z', fill=f'url(#{te})', stroke=INK, stroke_width=2.6))
    o.append(rect(-170, -82, 340, 14, fill=f'url(#{gl})', stroke=INK, stroke_width=2))
    o.append(rect(-150, -160, 300, 66, rx=10, fill='#fbf6ea', stroke=INK, stroke_width=2.2))
    o.append(g(apple(d, 15), transform='translate(-122 -126)'))
    o.append(path('M-100,-126 h44 m-10,-9 l10,9 l-10,9', stroke='#d7372c', stroke_width=5, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    o.append(path('M100,-126 h-44 m10,-9 l-10,9 l10,9', stroke='#6e9226', stroke_width=5, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    o.append(g(pear(d, 15), transform='translate(124 -128)'))
    o.append(text(0, -132, 'SWAP', font_family='DejaVu Sans', font_size=17, font_weight='bold', fill='#1f6f73', text_anchor='middle'))
    o.append(text(0, -110, 'SIDES', font_family='DejaVu Sans', font_size=17, font_weight='bold', fill='#1f6f73', text_anchor='middle'))
    # the body
    o.append(path('M-176,-70 L176,-70 L184,196 Q184,208 172,208 L-172,208 Q-184,208 -184,196Z', fill=f'url(#{wh})', stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    o.append(text(0, -40, 'NEEDLE  PRESS', font_family='DejaVu Sans', font_size=20, font_weight='bold', fill='#23304a', text_anchor='middle'))
    o.append(rect(-120, -28, 240, 4, fill='#f4a23e'))
    for x in (-150, 150):
        o.append(g(needle_icon(0.8, '#c96f1c'), transform=f'translate({x} -26)'))
    # the tray's window
    bx, by = SMALL_AT[0] - 409, SMALL_AT[1] - 300
    bw, bh = CELL * COLS * SMALL, CELL * ROWS * SMALL
    o.append(rect(bx - 14, by - 14, bw + 28, bh + 28, rx=12, fill=f'url(#{gl})', stroke=INK, stroke_width=2.4))
    o.append(rect(bx - 6, by - 6, bw + 12, bh + 12, rx=8, fill='#23304a'))
    o.append(window_art)
    # feet
    for x in (-150, 150):
        o.append(rect(x - 22, 206, 44, 14, rx=5, fill=f'url(#{gl})', stroke=INK, stroke_width=2))
    return g(o, transform=f'scale({f(s)})') if s != 1 else '\n'.join(o)


def press_glass(d):
    """Glass over the press's window: a few reflections (press units)."""
    bx, by = SMALL_AT[0] - 409, SMALL_AT[1] - 300
    bw, bh = CELL * COLS * SMALL, CELL * ROWS * SMALL
    return '\n'.join([poly([(bx + 10, by), (bx + 40, by), (bx + 10, by + bh), (bx - 6, by + bh)], fill='#ffffff', opacity=0.14),
                      poly([(bx + bw - 60, by), (bx + bw - 48, by), (bx + bw - 80, by + bh), (bx + bw - 92, by + bh)], fill='#ffffff', opacity=0.1)])
