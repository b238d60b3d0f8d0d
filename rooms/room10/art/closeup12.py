"""CloseupRoom10_1.svg (the casket with eight symbol dials) and CloseupRoom10_2.svg (the box with
the sixteen-piece picture): both stand on the rose marble console under the king's portrait."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from palette import *
from objects import *
from symbols import symbol
from picture import picture_def, piece_art, CELL, SIZE

DIAL_X = [124 + 86 * i for i in range(8)]
DIAL_Y = 300
BUTTON_Y = 396
PIECE_AT = (400, 350)
TEAR_AT = (315, 160)
HEART_AT = (535, 160)

GRID = (261, 108)              # top-left of piece 1; piece i sits at GRID + CELL × (column, row)
HIGHLIGHT_OFFSET = (13, -11)   # the highlight's origin from its piece's origin
KNIFE_AT = (300, 400)


def console_wall(d, top=440):
    """Ivory panelling with the portrait's frame at the top edge, the console's rose marble top."""
    iv = d.lin(IVORY, 0, 0, 0, 1)
    gd = gold(d)
    ro = d.lin(ROSE, 0, 0, 1, 0)
    o = [rect(0, 0, 850, 540, fill=f'url(#{iv})')]
    for (x0, x1) in ((14, 120), (730, 836)):
        o.append(rect(x0, 60, x1 - x0, top - 90, rx=6, fill='none', stroke=f'url(#{gd})', stroke_width=4))
        o.append(rect(x0 + 10, 70, x1 - x0 - 20, top - 110, rx=4, fill='none', stroke='#c8b48a', stroke_width=1.4))
    # the foot of the portrait's frame
    gf = d.lin(GOLD, 0, 0, 0, 1)
    o.append(rect(110, -10, 630, 40, fill=f'url(#{gf})', stroke=INK, stroke_width=2))
    o.append(rect(150, -10, 550, 18, fill='#2a1a14', stroke=INK, stroke_width=1.6))
    o.append(g(symbol(d, 'sun', 0.8, 1.6), transform='translate(425 16)'))
    # console top, edge and apron
    o.append(path(f'M20,{top} L830,{top} L850,{top + 30} L0,{top + 30}Z', fill=f'url(#{ro})', stroke=INK, stroke_width=2))
    for k in range(6):
        o.append(path(f'M{40 + k * 140},{top + 4} q40,10 90,22', stroke='#e8a898', stroke_width=1.2, fill='none', opacity=0.5))
    o.append(rect(0, top + 30, 850, 14, fill=f'url(#{ro})', stroke=INK, stroke_width=2))
    o.append(rect(0, top + 44, 850, 60, fill=f'url(#{gd})', stroke=INK, stroke_width=2))
    for x in range(30, 850, 60):
        o.append(path(f'M{x},{top + 60} q15,-14 30,0 q15,14 30,0', stroke='#7e5414', stroke_width=2, fill='none'))
    return o


# ------------------------------------------------------------------ close-up 1: the casket

def casket_closed(d):
    bl = d.lin(BLUE, 0, 0, 0, 1)
    gd = gold(d)
    gh = gold(d, False)
    o = [ellipse(425, 456, 390, 18, fill='#000000', opacity=0.3)]
    o.append(path('M74,208 L104,142 L746,142 L776,208Z', fill=f'url(#{bl})', stroke=INK, stroke_width=2.4, stroke_linejoin='round'))
    o.append(path('M104,142 L746,142 L752,154 L98,154Z', fill='#ffffff', opacity=0.12))
    o.append(g(symbol(d, 'sun', 1.0, 1.6), transform='translate(425 176)'))
    for s_ in (-1, 1):
        o.append(g(symbol(d, 'fleur', 0.7, 2.2, '#f0cd6a'), transform=f'translate({425 + s_ * 180} 176)'))
    o.append(rect(66, 206, 718, 250, rx=6, fill=f'url(#{bl})', stroke=INK, stroke_width=2.4))
    o.append(rect(62, 200, 726, 16, rx=3, fill=f'url(#{gh})', stroke=INK, stroke_width=2))
    o.append(rect(62, 440, 726, 18, rx=3, fill=f'url(#{gh})', stroke=INK, stroke_width=2))
    # corner mounts
    for x in (66, 784):
        s_ = 1 if x < 425 else -1
        o.append(path(f'M{x},216 l{s_ * 34},0 q{-s_ * 10},10 {-s_ * 16},28 q{-s_ * 8},-4 {-s_ * 18},-6Z', fill=f'url(#{gd})', stroke=INK, stroke_width=1.4))
        o.append(path(f'M{x},440 l{s_ * 34},0 q{-s_ * 10},-10 {-s_ * 16},-28 q{-s_ * 8},4 {-s_ * 18},6Z', fill=f'url(#{gd})', stroke=INK, stroke_width=1.4))
    # the front: eight dial windows above eight push buttons
    o.append(rect(88, 252, 674, 96, rx=48, fill='#142060', stroke=f'url(#{gd})', stroke_width=3))
    for x in DIAL_X:
        o.append(circle(x, DIAL_Y, 37, fill=f'url(#{gd})', stroke=INK, stroke_width=1.8))
        o.append(circle(x, DIAL_Y, 31, fill='#fbf4e2', stroke=INK, stroke_width=1.4))
        o.append(circle(x, DIAL_Y, 28, fill='none', stroke='#e8dcc0', stroke_width=2))
        o.append(circle(x, BUTTON_Y, 18, fill='#0c1440', stroke=f'url(#{gd})', stroke_width=3))
        o.append(path(f'M{x},{DIAL_Y + 42} l-5,-6 l10,0z', fill='#f0cd6a'))
    for x in DIAL_X[:-1]:
        o.append(circle(x + 43, BUTTON_Y, 3, fill='#f0cd6a'))
    o.append(path('M98,360 L752,360', stroke='#f0cd6a', stroke_width=1.2, opacity=0.6))
    o.append(path('M98,430 L752,430', stroke='#f0cd6a', stroke_width=1.2, opacity=0.6))
    return o


def push_button_states(d):
    """The push button under a dial: up, going down, down, coming up, up again."""
    gd = d.rad([(0, '#fff6d0'), (0.5, '#e8c060'), (1, '#8a5a14')], 0.4, 0.35, 0.7)
    gdd = d.rad([(0, '#e8c060'), (0.6, '#b0801e'), (1, '#6a4008')], 0.45, 0.4, 0.7)
    def knob(dy, r, grad):
        return [circle(0, 0, 15, fill='#050a28'),
                circle(0, dy, r, fill=f'url(#{grad})', stroke=INK, stroke_width=1.6),
                ellipse(-4, dy - 5, 5, 3, fill='#ffffff', opacity=0.6 if grad == gd else 0.3)]
    frames = [knob(-3, 13.5, gd), knob(-1, 13, gd), knob(1.5, 12, gdd), knob(-1, 13, gd), knob(-3, 13.5, gd)]
    return ''.join(f'<g class="state">{chr(10).join(fr)}</g>\n' for fr in frames)


def dial_states(d):
    return ''.join(f'<g class="state">{symbol(d, name, 1.05, 1.7)}</g>\n' for name in SYMBOLS)


def open_casket(d):
    """The casket opened: the lid thrown back shows its silk lining with a heart-shaped setting and a
    small tear-shaped door; the front has dropped down onto the console; red velvet inside."""
    bl = d.lin(BLUE, 0, 0, 0, 1)
    gd = gold(d)
    gh = gold(d, False)
    silk = d.lin([(0, '#5a74c8'), (1, '#2a3f8f')], 0, 0, 0, 1)
    vel = d.lin([(0, '#5a0e14'), (0.4, '#9a1e26'), (1, '#c8303a')], 0, 0, 0, 1)
    o = []
    # wall behind, painted again where the closed lid was
    iv = d.lin(IVORY, 0, 0, 0, 1)
    o.append(rect(60, 30, 730, 180, fill=f'url(#{iv})'))
    # the lid thrown back
    o.append(rect(82, 20, 686, 196, rx=8, fill=f'url(#{bl})', stroke=INK, stroke_width=2.4))
    o.append(rect(100, 36, 650, 166, rx=6, fill=f'url(#{silk})', stroke=f'url(#{gd})', stroke_width=4))
    for k in range(9):
        o.append(path(f'M{130 + k * 74},40 q10,80 0,158', stroke='#8aa0e8', stroke_width=1.2, fill='none', opacity=0.35))
    o.append(g(symbol(d, 'sun', 1.2, 1.6), transform='translate(425 118)'))
    o.append(path(f'M{TEAR_AT[0]},{TEAR_AT[1]} m-26,-44 l52,0 l0,74 l-52,0z', fill='none', stroke=f'url(#{gd})', stroke_width=2.4))
    o.append(rect(TEAR_AT[0] - 22, TEAR_AT[1] - 40, 44, 66, rx=4, fill=f'url(#{bl})', stroke=INK, stroke_width=1.4))
    o.append(path(tear_shape(TEAR_AT[0], TEAR_AT[1], 9), fill='none', stroke='#f0cd6a', stroke_width=1.6))
    o.append(circle(TEAR_AT[0] + 16, TEAR_AT[1] - 8, 2.6, fill=f'url(#{gd})'))
    # the box: sides, back and velvet floor
    o.append(rect(66, 214, 718, 232, rx=4, fill=f'url(#{bl})', stroke=INK, stroke_width=2.4))
    o.append(rect(62, 206, 726, 14, rx=3, fill=f'url(#{gh})', stroke=INK, stroke_width=2))
    o.append(path('M92,226 L758,226 L740,300 L110,300Z', fill='#3a060a', stroke=INK, stroke_width=1.4))
    o.append(path('M110,300 L740,300 L762,430 L88,430Z', fill=f'url(#{vel})', stroke=INK, stroke_width=1.6))
    for k in range(7):
        o.append(path(f'M{150 + k * 95},304 q-6,60 -12,122', stroke='#e86a6a', stroke_width=1.2, fill='none', opacity=0.35))
    # the slot the picture piece lies in
    o.append(rect(PIECE_AT[0] - 44, PIECE_AT[1] - 40, 88, 84, rx=6, fill='#4a0a10', stroke='#e8a060', stroke_width=1.6))
    # the front, dropped down onto the console, the dials' backs showing
    o.append(rect(62, 426, 726, 18, rx=3, fill=f'url(#{gh})', stroke=INK, stroke_width=2))
    o.append(path('M66,444 L784,444 L800,486 L50,486Z', fill=f'url(#{bl})', stroke=INK, stroke_width=2.2, stroke_linejoin='round'))
    for x in DIAL_X:
        o.append(ellipse(x + (x - 425) * 0.04, 466, 30, 10, fill='#142060', stroke=f'url(#{gd})', stroke_width=2))
    return o


def heart_setting(d):
    """The heart-shaped setting in the lid: an empty gilt-edged hollow the size of the heart."""
    gd = gold(d)
    hp = 'M0,30 C-14,17 -33,5 -33,-11 C-33,-24 -23,-31 -14,-31 C-7,-31 -1,-27 0,-20 C1,-27 7,-31 14,-31 C23,-31 33,-24 33,-11 C33,5 14,17 0,30Z'
    return [path(hp, fill='#0c1440', stroke=f'url(#{gd})', stroke_width=4, transform='scale(1.12)'),
            path(hp, fill='#050a28', stroke='#3a4a8a', stroke_width=1.2),
            path('M-20,-18 C-18,-24 -12,-25 -8,-22', stroke='#5a6ab8', stroke_width=2, fill='none', opacity=0.6)]


def heart_diamond(d, s=1.0):
    """The heart-shaped diamond, cut in facets: ruby red with white glints."""
    hg = d.lin([(0, '#ffb0c0'), (0.4, '#f03a5a'), (1, '#8a0a24')], 0, 0, 1, 1)
    hp = 'M0,30 C-14,17 -33,5 -33,-11 C-33,-24 -23,-31 -14,-31 C-7,-31 -1,-27 0,-20 C1,-27 7,-31 14,-31 C23,-31 33,-24 33,-11 C33,5 14,17 0,30Z'
    o = [path(hp, fill=f'url(#{hg})', stroke='#4a0614', stroke_width=2, stroke_linejoin='round')]
    facets = 'M0,-20 L-12,-6 L0,30 M0,-20 L12,-6 L0,30 M-33,-11 L-12,-6 L12,-6 L33,-11 M-14,-31 L-12,-6 M14,-31 L12,-6 M-26,8 L-12,-6 M26,8 L12,-6'
    o.append(path(facets, stroke='#ffd0d8', stroke_width=1.2, fill='none', opacity=0.7))
    o.append(path('M-12,-6 L0,-20 L12,-6 L0,8Z', fill='#ffffff', opacity=0.3))
    o.append(path('M-22,-22 L-16,-26 L-12,-14Z', fill='#ffffff', opacity=0.85))
    o.append(path('M18,-2 l3,-7 l3,7 l-3,7z', fill='#ffffff', opacity=0.9))
    return [g(o, transform=f'scale({f(s)})')]


def tear_door(d):
    """The little door in the lid swung open: a niche of gold round the crystal tear."""
    gd = gold(d)
    bl = d.lin(BLUE, 0, 0, 0, 1)
    return [rect(-22, -40, 44, 66, rx=4, fill='#1a0a06', stroke=f'url(#{gd})', stroke_width=2.4),
            ellipse(0, 4, 16, 20, fill='#f0cd6a', opacity=0.25),
            path('M-22,-40 L-40,-46 L-40,32 L-22,26Z', fill=f'url(#{bl})', stroke=INK, stroke_width=1.4, stroke_linejoin='round'),
            circle(-34, -6, 2.4, fill=f'url(#{gd})')]


def picture_piece_tile(d, pic, k, s=1.0):
    """A loose picture piece: piece k of the palace picture on a gilt-edged wooden tile, centred."""
    gd = gold(d)
    return [g([rect(-CELL / 2 - 4, -CELL / 2 - 4, CELL + 8, CELL + 8, rx=3, fill='#5a3418', stroke=INK, stroke_width=2),
               g(piece_art(d, pic, k), transform=f'translate({-CELL / 2} {-CELL / 2})'),
               rect(-CELL / 2, -CELL / 2, CELL, CELL, fill='none', stroke=f'url(#{gd})', stroke_width=2)],
              transform=f'scale({f(s)})')]


def build_1(out):
    d = Doc('a', (0, 0, 850, 540))
    pic = picture_def(d)
    d.out('\n'.join(console_wall(d)))
    d.out('\n'.join(casket_closed(d)))
    for i, x in enumerate(DIAL_X, 1):
        d.out(f'<g id="puzzle_btn_{i}" transform="translate({x} {BUTTON_Y})">\n{push_button_states(d)}</g>')
    for i, x in enumerate(DIAL_X, 1):
        d.out(f'<g id="sym_{i}" transform="translate({x} {DIAL_Y})">\n{dial_states(d)}</g>')
    for i, x in enumerate(DIAL_X, 1):
        d.out(named(f'puz_{i}', [tap_area(-40, -44, 80, 164)], x, DIAL_Y))
    d.out(named('open_box', open_casket(d), hidden=True))
    d.out(named('piece', picture_piece_tile(d, pic, 16, 0.84) + [tap_area(-44, -44, 88, 88)], *PIECE_AT, hidden=True))
    d.out(named('diamond_hole', heart_setting(d) + [tap_area(-40, -40, 80, 80)], *HEART_AT, hidden=True))
    d.out(named('diamond', heart_diamond(d, 1.0), *HEART_AT, hidden=True))
    d.out(named('tear_hole', tear_door(d), *TEAR_AT, hidden=True))
    d.out(named('tear', crystal_tear(d, 9, 1.6) + [tap_area(-24, -30, 48, 52)], *TEAR_AT, hidden=True))
    d.write(out, 'Chapter 10, close-up 1: the casket with eight symbol dials. Written by rooms/room10/art/make_art.py.')


# ------------------------------------------------------------------ close-up 2: the picture box

def knife(d, s=1.0):
    """The paper knife: a slim silver blade, a gilt guard and a royal-blue grip; drawn along +x from
    its pommel on (0, 0)."""
    bl_ = d.lin([(0, '#ffffff'), (0.5, '#c8d0dc'), (1, '#7a8494')], 0, 0, 0, 1)
    gd = gold(d)
    grip = d.lin(BLUE, 0, 0, 0, 1)
    o = [circle(0, 0, 7, fill=f'url(#{gd})', stroke=INK, stroke_width=1.6),
         rect(6, -6, 44, 12, rx=5, fill=f'url(#{grip})', stroke=INK, stroke_width=1.6)]
    for x in (14, 24, 34, 44):
        o.append(line(x, -5, x - 4, 5, stroke='#f0cd6a', stroke_width=1.2))
    o.append(path('M50,-14 Q54,-8 54,0 Q54,8 50,14 L58,14 Q62,8 62,0 Q62,-8 58,-14Z', fill=f'url(#{gd})', stroke=INK, stroke_width=1.6))
    o.append(path('M62,-7 L196,-3 Q206,0 196,3 L62,7Z', fill=f'url(#{bl_})', stroke=INK, stroke_width=1.6, stroke_linejoin='round'))
    o.append(path('M66,-1 L190,-0.5', stroke='#ffffff', stroke_width=1.4))
    return [g(o, transform=f'scale({f(s)})')]


def build_2(out):
    d = Doc('b', (0, 0, 850, 540))
    pic = picture_def(d)
    d.out('\n'.join(console_wall(d, 460)))
    wd = d.lin(WALNUT, 0, 0, 1, 1)
    gd = gold(d)
    gx, gy = GRID
    # the box on its stand
    o = [ellipse(425, 476, 250, 14, fill='#000000', opacity=0.3),
         path('M300,462 L270,486 M550,462 L580,486', stroke=INK, stroke_width=10, stroke_linecap='round'),
         path('M300,462 L270,486 M550,462 L580,486', stroke=f'url(#{gd})', stroke_width=6, stroke_linecap='round'),
         rect(196, 44, 458, 426, rx=10, fill=f'url(#{wd})', stroke=INK, stroke_width=2.6)]
    # marquetry: a border of light wood and lilies in the corners
    o.append(rect(210, 58, 430, 398, rx=6, fill='none', stroke='#d8a868', stroke_width=3))
    for (x, y) in ((222, 70), (628, 70), (222, 444), (628, 444)):
        o.append(g(symbol(d, 'fleur', 0.34, 3, '#e8c080'), transform=f'translate({x} {y})'))
    d.out('\n'.join(o))
    # the panel behind the pieces, with the empty slot at the lower right
    wb = [rect(0, 0, SIZE, SIZE, fill='#4a2810')]
    for k in range(16):
        c, r = k % 4, k // 4
        wb.append(rect(c * CELL + 2, r * CELL + 2, CELL - 4, CELL - 4, rx=3, fill='#3a1e0a', stroke='#6a4020', stroke_width=1))
    wb.append(rect(3 * CELL + 6, 3 * CELL + 6, CELL - 12, CELL - 12, rx=3, fill='#24120a', stroke='#8a5a30', stroke_width=1.4))
    wb.append(path(f'M{3 * CELL + 6},{3 * CELL + 6} l{CELL - 12},0 l-6,6 l{-(CELL - 24)},0 l0,{CELL - 24} l-6,6z', fill='#000000', opacity=0.4))
    d.out(named('wood_background', wb, gx, gy))
    # behind the panel: a velvet-lined hollow with the knife in it
    vel = d.lin([(0, '#3a060a'), (1, '#8a1a22')], 0, 0, 0, 1)
    ob = [rect(0, 0, SIZE, SIZE, fill=f'url(#{vel})'),
          path(f'M0,0 L{SIZE},0 L{SIZE - 18},18 L18,18 L18,{SIZE - 18} L0,{SIZE}Z', fill='#000000', opacity=0.45),
          path(f'M{SIZE},0 L{SIZE},{SIZE} L0,{SIZE} L18,{SIZE - 18} L{SIZE - 18},{SIZE - 18} L{SIZE - 18},18Z', fill='#ffffff', opacity=0.06)]
    for k in range(6):
        ob.append(path(f'M{30 + k * 52},24 q-8,140 0,284', stroke='#c8404a', stroke_width=1.2, fill='none', opacity=0.35))
    ob.append(path(f'M{KNIFE_AT[0] - gx - 12},{KNIFE_AT[1] - gy + 14} L{KNIFE_AT[0] - gx + 160},{KNIFE_AT[1] - gy - 156}', stroke='#1a0204', stroke_width=26, stroke_linecap='round', opacity=0.5))
    d.out(named('open_box', ob, gx, gy, hidden=True))
    kn = [g(knife(d, 1.0), transform='rotate(-45)')]
    kn.append(tap_area(-20, -150, 170, 170))
    d.out(named('knife', kn, *KNIFE_AT, hidden=True))
    # the piece that will be missing, glowing in its place (the artwork of the inserted piece)
    d.out(named('missing_piece', [rect(-3, -3, CELL + 6, CELL + 6, rx=4, fill='none', stroke='#ffe88a', stroke_width=3),
                                  g(piece_art(d, pic, 16), opacity=0.9)], gx + 3 * CELL, gy + 3 * CELL, hidden=True))
    # the frame round the picture (below the pieces: its rectangle spans them)
    fr = [rect(-SIZE / 2 - 20, -SIZE / 2 - 20, SIZE + 40, SIZE + 40, rx=4, fill='none', stroke=f'url(#{gd})', stroke_width=22),
          rect(-SIZE / 2 - 30, -SIZE / 2 - 30, SIZE + 60, SIZE + 60, rx=6, fill='none', stroke=INK, stroke_width=2),
          rect(-SIZE / 2 - 10, -SIZE / 2 - 10, SIZE + 20, SIZE + 20, fill='none', stroke=INK, stroke_width=1.6),
          rect(-SIZE / 2 - 20, -SIZE / 2 - 20, SIZE + 40, SIZE + 40, rx=4, fill='none', stroke='#7e5414', stroke_width=1.2, opacity=0.8)]
    for (x, y) in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        fr.append(circle(x * (SIZE / 2 + 20), y * (SIZE / 2 + 20), 9, fill='#fff2bc', stroke='#7e5414', stroke_width=1.4))
    fr.append(g(symbol(d, 'sun', 0.7, 2), transform=f'translate(0 {-SIZE / 2 - 20})'))
    d.out(named('frame', fr, gx + SIZE / 2, gy + SIZE / 2))
    # the sixteen pieces
    states = ''.join(f'<g class="state">{chr(10).join(piece_art(d, pic, k))}</g>\n' for k in range(1, 17))
    for i in range(1, 17):
        c, r = (i - 1) % 4, (i - 1) // 4
        x, y = gx + c * CELL, gy + r * CELL
        d.out(f'<g id="puz_{i}" transform="translate({x} {y})">\n{states}</g>')
    hx, hy = HIGHLIGHT_OFFSET
    d.out(named('yellow_highlight', [rect(-hx - 5, -hy - 5, CELL + 10, CELL + 10, rx=6, fill='none', stroke='#fff06a', stroke_width=6, opacity=0.45),
                                     rect(-hx - 3, -hy - 3, CELL + 6, CELL + 6, rx=5, fill='#fff06a', fill_opacity=0.18, stroke='#ffd820', stroke_width=3.4)],
                gx + hx, gy + hy, hidden=True))
    d.out(named('interaction_btn', [tap_area(-SIZE / 2, -SIZE / 2, SIZE, SIZE)], gx + SIZE / 2, gy + SIZE / 2))
    d.write(out, 'Chapter 10, close-up 2: the box with the sixteen-piece picture. Written by rooms/room10/art/make_art.py.')
