"""Chapter 14's five close-ups and their nested views."""
from svg import *
from palette import *
from objects import *
from decor import *

FONT = 'DejaVu Sans'


def hut_wall(d, seed=1):
    """The hut's painted concrete wall close, its cast joints and stains, the terrace at its foot."""
    con = d.lin(CONCRETE, 0, 0, 1, 0, user=False)
    out = [rect(0, 0, 850, 540, fill=f'url(#{con})'), concrete_wall(d, 0, 0, 850, 470, seed, 2.2)]
    for y in (90, 180, 270, 360, 450):
        out.append(line(0, y, 850, y, stroke='#c4b490', stroke_width=2))
        out.append(line(0, y + 2, 850, y + 2, stroke='#fff8ea', stroke_width=1.2, opacity=0.6))
    out.append(rect(0, 0, 850, 26, fill=f'url(#{d.lin([(0, "#3a2a14", 0.28), (1, "#3a2a14", 0)], 0, 0, 0, 1)})'))
    out.append(rect(0, 430, 850, 40, fill=f'url(#{d.lin([(0, "#8a7654", 0), (1, "#8a7654", 0.35)], 0, 0, 0, 1)})'))
    out.append(rect(0, 470, 850, 70, fill=f'url(#{d.lin(TERRACE, 0, 0, 0, 1)})'))
    out.append(paving(d, -200, 1050, 470, 540, 425, 10, 2, seed + 5, spread=1.5, sw=2))
    out.append(speckles(0, 472, 850, 68, 90, seed + 6, ('#8a7350', '#fff8e8'), 1.2, 3.2, 0.3))
    out.append(line(0, 470, 850, 470, stroke=INK, stroke_width=2.5))
    return g(out)


def window_art(d, x, y, w, h, sw=3):
    """The hut's window: a steel frame, the sky caught in its panes, a sill under it."""
    glass = d.lin([(0, '#bcdcf0'), (0.5, '#6e9ab4'), (1, '#3e5e74')], 0, 0, 1, 1)
    out = [rect(x - 10, y - 10, w + 20, h + 20, fill='#d8caa8', stroke=INK, stroke_width=sw),
           rect(x, y, w, h, fill=f'url(#{glass})', stroke=INK, stroke_width=sw)]
    out.append(path(f'M{x + 8},{y + h - 10} C{x + w * 0.3},{y + h * 0.55} {x + w * 0.6},{y + h * 0.7} {x + w - 8},{y + h * 0.5} L{x + w - 8},{y + h - 6} L{x + 8},{y + h - 6} Z',
                    fill='#5a8a60', opacity=0.55))
    for px in (x + 8, x + w / 2 + 8):
        out.append(path(f'M{px + 6},{y + 6} l{w * 0.16},0 l{-w * 0.28},{h * 0.5} l0,{-h * 0.25} z', fill='#ffffff', opacity=0.4))
    out.append(line(x + w / 2, y, x + w / 2, y + h, stroke=INK, stroke_width=sw * 0.9))
    out.append(line(x, y + h / 2, x + w, y + h / 2, stroke=INK, stroke_width=sw * 0.8))
    out.append(rect(x - 16, y + h + 10, w + 32, 12, fill='#e8dcc0', stroke=INK, stroke_width=sw * 0.9))
    out.append(rect(x - 14, y + h + 22, w + 28, 8, fill='#3a2a14', opacity=0.15))
    return g(out)


# ---- close-up 1: the wall by the door -------------------------------------------------------------

DOOR1 = (300, 40, 250, 430)   # the door in close-up 1


def build_1(out):
    d = Doc('a', (0, 0, 850, 540))
    d.out(hut_wall(d, 1))
    x, y, w, h = DOOR1
    inner = d.lin(INTERIOR, 0, 0, 0, 1)
    d.out(rect(x + w + 16, y - 10, 14, h + 10, fill='#3a2a14', opacity=0.14))
    d.out(rect(x - 16, y - 16, w + 32, h + 16, fill='#cfc0a0', stroke=INK, stroke_width=3))
    d.out(speckles(x - 14, y - 14, w + 28, h + 12, 80, 71, ('#a89670', '#fff8ea'), 1, 2.4, 0.35))
    d.out(line(x - 13, y - 13, x + w + 13, y - 13, stroke='#fff4dc', stroke_width=2, opacity=0.8))
    d.out(rect(x + w, y, 14, h, fill='#6e5e40', opacity=0.22))
    # the storeroom behind the door: shelves, a crate, the rope on its hook
    d.out(rect(x, y, w, h, fill=f'url(#{inner})', stroke=INK, stroke_width=2.5))
    for sy in (150, 290):
        d.out(rect(x + 8, sy, w - 16, 10, fill='#6a4e30', stroke=INK, stroke_width=2))
        d.out(grain(x + 9, sy + 1, w - 18, 8, 2, sy, sw=1))
        d.out(rect(x + 8, sy + 10, w - 16, 8, fill='#000', opacity=0.3))
    d.out(rect(x + 30, 250, 70, 40, fill='#8a6a40', stroke=INK, stroke_width=2))
    d.out(grain(x + 31, 251, 68, 38, 3, 5, sw=1.2))
    d.out(line(x + 30, 270, x + 100, 270, stroke=INK, stroke_width=1.5))
    d.out(rect(x + 150, 110, 60, 40, fill='#5a6e50', stroke=INK, stroke_width=2))
    d.out(text(x + 180, 136, 'ÓLEO', font_family=FONT, font_size=11, font_weight='bold', fill='#d8e0c8', text_anchor='middle'))
    d.out(rect(x + 30, 100, 28, 50, rx=4, fill='#b8443a', stroke=INK, stroke_width=2))
    d.out(rect(x + 64, 118, 24, 32, rx=3, fill='#8a949a', stroke=INK, stroke_width=2))
    d.out(rect(x + 120, 250, 40, 40, fill='#6a7880', stroke=INK, stroke_width=2))
    d.out(rect(x, y, 18, h, fill='#000', opacity=0.3))
    d.out(circle(x + w - 70, 320, 6, fill='#9aa4aa', stroke=INK, stroke_width=2))
    d.out(named('rope', rope_coil(d, 44, 2.5), x + w - 80, 380))
    d.out(named('closed', door_leaf(d, w, h, 3), x, y))

    # the live wire: out of the wall on the right, along it and into the door's lock
    wpath = f'M850,120 L700,120 L700,300 L{x + w + 16},300'
    # what is left once a length is cut away: the cable out of the wall and the stub at the lock
    d.out(cable('M850,120 L800,120', 8))
    d.out(cable('M600,300 L566,300', 8))
    d.out(circle(798, 120, 5, fill=COPPER, stroke=INK, stroke_width=1.5))
    d.out(circle(602, 300, 5, fill=COPPER, stroke=INK, stroke_width=1.5))
    # the current crackles under the wire's tap area, so a finger on it reaches the wire
    d.out(named('electricity', sparks([(760, 120), (700, 170), (700, 250), (640, 300), (590, 300)], 16, 3)))
    d.out(named('wire', [cable(wpath, 8), tap_area(680, 100, 170, 220)]))

    # the green wire hung on a nail by the window
    d.out(window_art(d, 70, 80, 150, 120, 3))
    d.out(shrub(238, 474, 32, 81, 2, flowers='#e84a6a'))
    d.out(rect(580, 395, 60, 75, rx=4, fill='#8a949a', stroke=INK, stroke_width=2.5))
    d.out(rect(584, 399, 52, 10, rx=3, fill='#c8d0d4'))
    d.out(text(610, 445, 'AREIA', font_family=FONT, font_size=11, font_weight='bold', fill='#e8eef0', text_anchor='middle'))
    d.out(named('wire_green', [green_coil(d, 42, 2.5), tap_area(-50, -10, 100, 120)], 150, 250))

    d.out(named('btn_door_closeup', tap_area(x + 10, y + 20, w - 20, h - 40)))
    d.out(named('door_closeup', door_view(d), hidden=True))
    d.write(out, 'Chapter 14, close-up 1: the wall by the hut door, the live wire and the green wire.')


def square(d):
    """One square of the door's panel, centred: state 1 lit, state 2 dark; its number on top."""
    lit = d.rad([(0, '#f2fcff'), (0.6, '#9fe4fa'), (1, '#4cb4d8')])
    dark = d.lin([(0, '#34485a'), (1, '#1a2634')], 0, 0, 0, 1)
    s = SQUARE_SIDE / 2
    return '\n'.join([
        g([rect(-s, -s, 2 * s, 2 * s, rx=9, fill=f'url(#{lit})', stroke=INK, stroke_width=3),
           rect(-s + 6, -s + 6, 2 * s - 12, 10, rx=5, fill='#ffffff', opacity=0.5)], class_='state'),
        g([rect(-s, -s, 2 * s, 2 * s, rx=9, fill=f'url(#{dark})', stroke=INK, stroke_width=3),
           rect(-s + 6, -s + 6, 2 * s - 12, 8, rx=4, fill='#ffffff', opacity=0.12)], class_='state'),
    ])


def door_view(d):
    """The door seen close: its number panel (the screen and sixteen squares), and behind it, once
    the panel lets go, the shelf with the explosive and the rope."""
    inner = d.lin(INTERIOR, 0, 0, 0, 1)
    wd = d.lin(WOOD, 0, 0, 0, 1)
    out = [rect(0, 0, 850, 540, fill=f'url(#{inner})')]
    # the storeroom shelf
    out.append(rect(120, 360, 610, 18, fill=f'url(#{wd})', stroke=INK, stroke_width=3))
    out.append(rect(120, 170, 610, 14, fill=f'url(#{wd})', stroke=INK, stroke_width=3))
    out.append(grain(122, 362, 606, 14, 2, 301, sw=1.5))
    out.append(grain(122, 172, 606, 10, 2, 302, sw=1.5))
    out.append(rect(120, 378, 610, 14, fill='#000', opacity=0.35))
    out.append(rect(120, 184, 610, 12, fill='#000', opacity=0.35))
    out.append(rect(160, 100, 90, 70, fill='#8a6a40', stroke=INK, stroke_width=2.5))
    out.append(rect(600, 118, 80, 52, fill='#5a6e50', stroke=INK, stroke_width=2.5))
    out.append(circle(560, 230, 8, fill='#9aa4aa', stroke=INK, stroke_width=2.5))
    out.append(named('no_rope', [path('M540,236 q20,40 40,0', fill='none', stroke='#4a4038', stroke_width=5),
                                 ellipse(560, 330, 60, 14, fill='#000', opacity=0.25)], hidden=True))
    out.append(named('invisible_rope', [g(rope_coil(d, 60, 3), transform='translate(560 290)'), tap_area(480, 220, 170, 140)]))
    out.append(named('c4ex', c4_block(d, 1.6), 300, 320))
    # the door's panel, bolted over all of it until its squares are read back
    t = d.lin(TEAL, 0, 0, 1, 0)
    dark = d.lin([(0, '#3a4a58'), (1, '#1a2430')], 0, 0, 0, 1)
    scr = [rect(0, 0, 850, 540, fill=f'url(#{t})'),
           rect(40, 20, 770, 500, fill='none', stroke='#28504e', stroke_width=4),
           rect(235, 68, 380, 380, rx=18, fill=f'url(#{dark})', stroke=INK, stroke_width=4)]
    for bx, by in ((250, 83), (600, 83), (250, 433), (600, 433)):
        scr.append(circle(bx, by, 6, fill='#c8d0d4', stroke=INK, stroke_width=1.5))
    scr.append(rect(300, 466, 250, 40, rx=8, fill='#e8eef0', stroke=INK, stroke_width=2.5))
    scr.append(text(425, 494, 'WATCH · TAP 1 TO 5', font_family=FONT, font_size=20, font_weight='bold', fill=INK, text_anchor='middle'))
    scr.append(rect(690, 250, 50, 70, rx=8, fill='#d8dfe2', stroke=INK, stroke_width=3))
    out.append(named('screen', scr))
    sq = square(d)
    for i, (cx, cy) in enumerate(SQUARE_PLACES, 1):
        out.append(f'<g id="sqr_{i}" transform="translate({cx} {cy})">\n{sq}\n'
                   f'<text id="num__{i}" x="0" y="15" font-family="{FONT}" font-size="42" font-weight="bold" '
                   f'fill="#f07a10" text-anchor="middle">{i}</text>\n</g>')
    return out


def c4_block(d, s, sw=3):
    """The explosive: a khaki charge taped round, with a timer and wires; centred."""
    k = d.lin([(0, '#c8c08a'), (0.5, '#9a9258'), (1, '#6a6434')], 0, 0, 0, 1)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    return g([
        rect(-50, -30, 100, 60, rx=6, fill=f'url(#{k})', **o),
        line(-50, -5, 50, -5, stroke='#5a5430', stroke_width=2),
        rect(-30, -34, 12, 68, fill='#3a3a3a', **o),
        rect(18, -34, 12, 68, fill='#3a3a3a', **o),
        rect(-14, -20, 30, 20, rx=3, fill='#1e2a22', **o),
        text(1, -5, '00:10', font_family=FONT, font_size=9, font_weight='bold', fill='#ff4a2a', text_anchor='middle'),
        path('M-8,6 C-20,20 -36,14 -44,24', fill='none', stroke='#d83a2a', stroke_width=3),
        path('M8,6 C20,22 34,14 44,26', fill='none', stroke='#3a6ad8', stroke_width=3),
        text(0, 24, 'C4', font_family=FONT, font_size=12, font_weight='bold', fill='#3a3418', text_anchor='middle'),
    ], transform=f'scale({s})')


# ---- close-up 2: the electrical box ---------------------------------------------------------------

BOX2 = (230, 60, 360, 420)


def build_2(out):
    d = Doc('b', (0, 0, 850, 540))
    d.out(hut_wall(d, 2))
    x, y, w, h = BOX2
    # the box's shadow on the wall, the conduit it hangs from, and the warning sign beside it
    d.out(rect(x + 14, y + 14, w, h, rx=10, fill='#3a2a14', opacity=0.2))
    d.out(rect(x + w / 2 - 10, 0, 20, y, fill=f'url(#{d.lin(STEEL, 0, 0, 1, 0)})', stroke=INK, stroke_width=2.5))
    d.out(rect(x + w / 2 - 14, 14, 28, 10, rx=2, fill='#8a949a', stroke=INK, stroke_width=2))
    d.out(rect(40, 120, 150, 110, rx=6, fill='#ffd21e', stroke=INK, stroke_width=3))
    d.out(rect(48, 128, 134, 94, rx=4, fill='none', stroke=INK, stroke_width=2))
    d.out(poly([(115, 140), (145, 190), (85, 190)], fill='#ffd21e', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    d.out(path('M118,150 L106,172 L116,172 L110,186 L126,164 L116,164 Z', fill=INK))
    d.out(text(115, 210, 'PERIGO', font_family=FONT, font_size=16, font_weight='bold', fill=INK, text_anchor='middle'))
    d.out(text(115, 224, 'ALTA TENSÃO', font_family=FONT, font_size=11, font_weight='bold', fill=INK, text_anchor='middle'))
    for bx, by in ((48, 128), (182, 128), (48, 222), (182, 222)):
        d.out(circle(bx, by, 3, fill='#8a949a', stroke=INK, stroke_width=1))
    d.out(rect(52, 236, 132, 16, fill='#9a8660', opacity=0.12))
    # the cable out of the box, down into the ground; cut through once the wire is taken
    d.out(cable(f'M{x + w / 2},{y + h} L{x + w / 2},540', 12))
    d.out(named('wire_cut', [rect(x + w / 2 - 14, 500, 28, 24, fill='#d8cdb2'),
                             cable(f'M{x + w / 2},{y + h} L{x + w / 2},500', 12),
                             circle(x + w / 2, 500, 4, fill=COPPER), circle(x + w / 2, 524, 4, fill=COPPER)], hidden=True))
    # the box, open: its inner panel with the grid of plugs, the door swung aside
    inner = d.lin([(0, '#3e4a52'), (1, '#222a30')], 0, 0, 0, 1)
    d.out(named('box_game', [rect(x, y, w, h, rx=10, fill='#7e8c94', stroke=INK, stroke_width=3),
                             rect(x + 18, y + 18, w - 36, h - 36, rx=6, fill=f'url(#{inner})', stroke=INK, stroke_width=2.5)]
                + [rect(x + 40 + c * 36, y + 120 + r * 36, 30, 30, rx=4, fill='#5a6870' if PUZZLE_MAP[r][c] == 'W' else '#2e383e')
                   for r in range(5) for c in range(8)]
                + [wiring_plate(d, x + 60, y + 320, 140, 2.5, label=False),
                   poly([(x - 6, y), (x - 120, y + 40), (x - 120, y + h - 40), (x - 6, y + h)], fill=f'url(#{d.lin(BOX_GREY, 0, 0, 1, 0)})',
                        stroke=INK, stroke_width=3)], hidden=True))
    d.out(named('box_closed', [g(elbox_front(d, w, h, 3), transform=f'translate({x} {y})'), wiring_plate(d, x + 70, y + 210, 220, 3)]))
    d.out(named('btn_box_open', tap_area(x + 10, y + 10, w - 20, h - 20)))

    # the lamp on top: dark, or lit red once the power is off
    d.out(rect(x + w / 2 - 30, y - 20, 60, 22, rx=4, fill='#5a6870', stroke=INK, stroke_width=2.5))
    d.out(circle(x + w / 2, y - 30, 22, fill=f'url(#{d.rad(DARK_LAMP)})', stroke=INK, stroke_width=3))
    d.out(named('red_light', [circle(0, 0, 52, fill='#ff3a1a', opacity=0.25),
                              circle(0, 0, 22, fill=f'url(#{d.rad(RED_LAMP, fx=0.4, fy=0.35)})', stroke=INK, stroke_width=3)],
                x + w / 2, y - 30, hidden=True))

    # the lever in its housing on the box's side: up, or (under it) down
    lx, top, bottom, pivot = 640, 80, 430, 255
    hs = d.lin(STEEL, lx, 0, lx + 60, 0, user=True)
    d.out(rect(lx + 10, top + 10, 60, bottom - top, rx=10, fill='#3a2a14', opacity=0.2))
    d.out(rect(lx, top, 60, bottom - top, rx=10, fill=f'url(#{hs})', stroke=INK, stroke_width=3))
    d.out(line(lx + 8, top + 12, lx + 8, bottom - 12, stroke='#ffffff', stroke_width=3, opacity=0.6, stroke_linecap='round'))
    for yy in (top + 14, bottom - 14):
        d.out(circle(lx + 30, yy, 5, fill='#c8d0d4', stroke=INK, stroke_width=1.5))
    d.out(rect(lx + 24, top + 30, 12, bottom - top - 60, rx=6, fill='#2a3238'))
    d.out(cable(f'M{x + w},{pivot} L{lx},{pivot}', 8, '#6a6a6a'))

    def arm(to):
        return [line(lx + 30, pivot, lx + 30, to, stroke=INK, stroke_width=14, stroke_linecap='round'),
                line(lx + 30, pivot, lx + 30, to, stroke='#b8c2c8', stroke_width=8, stroke_linecap='round'),
                circle(lx + 30, to, 20, fill='#d83a2a', stroke=INK, stroke_width=3),
                circle(lx + 30, pivot, 14, fill='#5a6870', stroke=INK, stroke_width=3)]
    d.out(g(arm(bottom - 40)))
    d.out(text(lx + 30, top - 14, 'ON', font_family=FONT, font_size=22, font_weight='bold', fill=INK, text_anchor='middle'))
    d.out(text(lx + 30, bottom + 30, 'OFF', font_family=FONT, font_size=22, font_weight='bold', fill=INK, text_anchor='middle'))
    # lever up: the housing's lower half painted over the down arm
    d.out(named('handle_up', [rect(lx + 1.5, pivot, 57, bottom - pivot - 1.5, rx=8, fill=f'url(#{hs})'),
                              rect(lx + 24, pivot, 12, bottom - 30 - pivot, rx=6, fill='#2a3238')] + arm(top + 40)))
    d.out(named('btn_handle', tap_area(lx - 20, top - 10, 100, bottom - top + 20)))
    d.write(out, 'Chapter 14, close-up 2: the electrical box and its lever.')


# ---- close-up 3: the chest ------------------------------------------------------------------------

def terrace_floor(d, horizon=300):
    """The terrace's edge: the bay and Sugarloaf over the balustrade, the flagstones in front."""
    ter = d.lin(TERRACE, 0, 0, 0, 1)
    out = [sky(d, 0, 0, 850, horizon, sun=(140, horizon - 120, 220)), sugarloaf_far(d, horizon),
           rect(0, horizon, 850, 540 - horizon, fill=f'url(#{ter})'),
           paving(d, -600, 1450, horizon, 540, 425, 14, 4, 91, spread=3.4, sw=1.6),
           speckles(0, horizon, 850, 540 - horizon, 300, 92, ('#8a7350', '#fff8e8'), 1, 3.4, 0.3)]
    bal = d.lin(CONCRETE, 0, 0, 0, 1)
    balv = d.lin([(0, '#f3ebd8'), (0.55, '#ddd0b4'), (1, '#a8966e')], 0, 0, 1, 0)
    out.append(rect(0, horizon - 4, 850, 10, fill='#6e5e40', opacity=0.25))
    out.append(rect(0, horizon - 40, 850, 16, fill=f'url(#{bal})', stroke=INK, stroke_width=2.5))
    out.append(line(0, horizon - 37, 850, horizon - 37, stroke='#fffaf0', stroke_width=2, opacity=0.8))
    out.append(rect(0, horizon - 24, 850, 4, fill='#6e5e40', opacity=0.3))
    for k in range(22):
        x = 10 + k * 40
        out.append(path(f'M{x},{horizon - 24} c-6,10 -6,18 0,24 l14,0 c6,-6 6,-14 0,-24 z', fill=f'url(#{balv})', stroke=INK, stroke_width=1.6))
    out.append(rect(0, horizon, 850, 6, fill=f'url(#{bal})', stroke=INK, stroke_width=2))
    return g(out)


def sugarloaf_far(d, horizon):
    """Sugarloaf over the bay seen from the terrace, the city and its hills along the shore."""
    out = [rio_bay(d, horizon - 92, 660, 1.55, bottom=horizon, seed=8, sw=2),
           cloud2(200, 70, 1.5), cloud2(480, 110, 1.0, 0.75), cloud2(760, 40, 0.8, 0.7)]
    return g(out)


def build_3(out):
    d = Doc('c', (0, 0, 850, 540))
    d.out(terrace_floor(d))
    d.out(poly([(626, 470), (628, 420), (730, 440), (760, 472)], fill='#3a2a14', opacity=0.16))
    d.out(g(chest(d, 380, 300, 3, grain_seed=3), transform='translate(440 470)'))
    d.out(in_view(d, [shrub(790, 300, 46, 95, 2.2, flowers='#f2a21e'), palm(40, 300, 260, 30, 96, 2.4)]))
    d.out(named('chest_open', g(chest(d, 380, 300, 3, plate=True, open_=True), transform='translate(440 470)'), hidden=True))
    d.out(named('ring', ring_art(d, 1.0), 160, 430))
    d.out(named('btn_chest', tap_area(250, 200, 380, 270)))
    d.out(named('lock_closeup', lock_view(d), hidden=True))
    d.write(out, 'Chapter 14, close-up 3: the chest on the terrace and the steel ring beside it.')


def ring_art(d, s, sw=3):
    """The heavy steel ring, lying flat; centred."""
    st = d.lin(STEEL, 0, 0, 1, 1)
    return g([ellipse(0, 8, 62, 22, fill='#000', opacity=0.2),
              ellipse(0, 0, 58, 30, fill='none', stroke=INK, stroke_width=22),
              ellipse(0, 0, 58, 30, fill='none', stroke=f'url(#{st})', stroke_width=16),
              path('M-40,-14 A58,30 0 0 1 20,-29', fill='none', stroke='#ffffff', stroke_width=4, opacity=0.6)],
             transform=f'scale({s})')


def lock_view(d):
    """The chest seen close: the lid's padlock with its four wheels over the chest's contents."""
    wd = d.lin(WOOD, 0, 0, 0, 1)
    inner = d.lin(INTERIOR, 0, 0, 0, 1)
    br = d.lin(BRASS, 0, 0, 0, 1)
    out = [rect(0, 0, 850, 540, fill=f'url(#{wd})')]
    for k in range(6):
        out.append(grain(0, k * 90, 850, 90, 4, 200 + k, sw=2))
    out.append(rect(60, 40, 730, 460, rx=12, fill=f'url(#{inner})', stroke=INK, stroke_width=4))
    out.append(rect(64, 44, 722, 40, rx=10, fill='#000', opacity=0.3))
    out.append(rect(80, 380, 690, 100, fill='#5a3a1a', opacity=0.6))
    out.append(g(grain(80, 380, 690, 100, 5, 207, colour='#2e1a0a', sw=2), opacity=0.7))
    out.append(path('M90,380 C150,352 260,350 330,370 C350,376 362,380 372,380 Z', fill='#7a2a2a', opacity=0.5))
    out.append(named('key', key_art(d, 1.8), 250, 300))
    out.append(named('lighter', lighter_art(d, 1.7), 600, 290))
    # the closed lid with the padlock, until the code is set
    lid = [rect(0, 0, 850, 540, fill=f'url(#{wd})')]
    for y in (110, 220, 330, 440):
        lid.append(line(0, y, 850, y, stroke='#5e3a1a', stroke_width=3))
    for x in (90, 700):
        lid.append(rect(x, 0, 60, 540, fill=f'url(#{br})', stroke=INK, stroke_width=3))
    lid.append(rect(250, 420, 350, 64, rx=6, fill=f'url(#{br})', stroke=INK, stroke_width=3))
    lid.append(text(425, 464, PADLOCK_PLATE, font_family=FONT, font_size=34, font_weight='bold', fill='#4a3008', text_anchor='middle'))
    lid.append(path('M330,120 C330,20 520,20 520,120', fill='none', stroke=INK, stroke_width=34))
    lid.append(path('M330,120 C330,20 520,20 520,120', fill='none', stroke='#b8c2c8', stroke_width=24))
    lid.append(rect(250, 110, 350, 280, rx=30, fill=f'url(#{br})', stroke=INK, stroke_width=4))
    for i in range(4):
        cx = 300 + i * 83
        lid.append(rect(cx - 34, 170, 68, 150, rx=10, fill='#f6f0dc', stroke=INK, stroke_width=3))
        lid.append(rect(cx - 34, 170, 68, 24, rx=10, fill='#c8bea0', opacity=0.7))
        lid.append(rect(cx - 34, 296, 68, 24, rx=10, fill='#c8bea0', opacity=0.7))
    lid.append(circle(425, 355, 10, fill=INK))
    out.append(named('lock_closed', lid))
    for i in range(4):
        out.append(f'<text id="num_{i + 1}" x="{300 + i * 83}" y="271" font-family="{FONT}" font-size="76" font-weight="bold" '
                   f'fill="#2a1c0c" text-anchor="middle">0</text>')
    return out


def key_art(d, s, sw=3):
    br = d.lin(BRASS, 0, 0, 1, 1)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    return g([circle(-22, 0, 16, fill=f'url(#{br})', **o), circle(-22, 0, 6, fill='#3a2a10'),
              rect(-8, -4, 40, 8, fill=f'url(#{br})', **o),
              path('M22,4 l0,10 l6,0 l0,-6 l4,0 l0,-4 z', fill=f'url(#{br})', **o)], transform=f'scale({s})')


def lighter_art(d, s, sw=3):
    red = d.lin([(0, '#ff8a6a'), (0.5, '#d8321a'), (1, '#8a1408')], 0, 0, 1, 0)
    st = d.lin(STEEL, 0, 0, 1, 0)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    return g([rect(-14, -12, 28, 40, rx=5, fill=f'url(#{red})', **o),
              rect(-14, -24, 28, 13, rx=2, fill=f'url(#{st})', **o),
              circle(6, -28, 5, fill='#6a7480', **o),
              rect(-8, -30, 6, 7, fill='#3a3a3a')], transform=f'scale({s})')


# ---- close-up 4: the old wall ----------------------------------------------------------------------

def build_4(out):
    d = Doc('e', (0, 0, 850, 540))
    stone = d.lin(STONE, 0, 0, 1, 1)
    d.out(stone_blocks(d, 0, 0, 850, 490, 64, 120, 111, 2.5))
    d.out(rect(0, 0, 850, 490, fill=f'url(#{d.lin([(0, "#fff4d8", 0.18), (0.6, "#fff4d8", 0), (1, "#3a2a14", 0.22)], 0, 0, 1, 0)})'))
    # moss in the joints low down, ivy over the top corner
    ivy = [path('M850,20 C800,40 760,90 716,214', fill='none', stroke='#5a4a2a', stroke_width=3)]
    d.out(speckles(0, 380, 850, 110, 70, 112, ('#5a7a3a', '#7a9a4a'), 2, 6, 0.45))
    for k in range(26):
        t = k / 25
        bx_ = (1 - t) ** 3 * 850 + 3 * (1 - t) ** 2 * t * 800 + 3 * (1 - t) * t * t * 760 + t ** 3 * 716
        by_ = (1 - t) ** 3 * 20 + 3 * (1 - t) ** 2 * t * 40 + 3 * (1 - t) * t * t * 90 + t ** 3 * 214
        lx, ly = bx_ + (14 if k % 2 else -14) + (k * 7) % 9, by_ + (k * 5) % 11 - 5
        ivy.append(ellipse(lx, ly, 14, 9, fill=('#3f7a3c', '#5a9a48', '#2e6a34')[k % 3], stroke=INK, stroke_width=1.5,
                      transform=f'rotate({(k * 47) % 180 - 90} {lx} {ly})'))
    d.out(in_view(d, ivy))
    # the bricked-up arch, cracked
    arch = 'M250,540 L250,230 A175,175 0 0 1 600,230 L600,540 Z'
    ac = d.clip(path(arch))
    d.out(path(arch, fill='#9a8a70', stroke='none'))
    d.out(g(stone_blocks(d, 250, 50, 350, 490, 44, 70, 113, 2, tones=('#a8987c', '#9a8a70', '#b0a084', '#92826a', '#a49274')),
            clip_path=f'url(#{ac})'))
    d.out(g(path('M250,230 A175,175 0 0 1 600,230 L580,240 A156,156 0 0 0 270,240 Z', fill='#000', opacity=0.22), clip_path=f'url(#{ac})'))
    # the arch's dressed voussoirs
    import math as _m
    for k in range(11):
        a0, a1 = 180 + k * 180 / 11, 180 + (k + 1) * 180 / 11
        p = [(425 + r * _m.cos(_m.radians(t)), 230 + r * _m.sin(_m.radians(t))) for r, t in ((175, a0), (205, a0), (205, a1), (175, a1))]
        d.out(poly(p, fill=('#d6c9b0', '#cdbfa6', '#c2b396')[k % 3], stroke=INK, stroke_width=2))
    for x0 in (220, 600):
        d.out(rect(x0, 230, 30, 260, fill='#cdbfa6', stroke=INK, stroke_width=2))
        for yy in range(262, 490, 44):
            d.out(line(x0, yy, x0 + 30, yy, stroke=INK, stroke_width=1.5))
    d.out(path(arch, fill='none', stroke=INK, stroke_width=4))
    d.out(path('M400,150 l18,46 l-14,34 l26,52 l-10,40', fill='none', stroke=INK, stroke_width=3.5))
    d.out(path('M402,153 l18,46 l-14,34 l26,52 l-10,40', fill='none', stroke='#fff4dc', stroke_width=1.2, opacity=0.6))
    d.out(path('M418,196 l22,10 M430,282 l-18,16', fill='none', stroke=INK, stroke_width=2))
    d.out(rect(0, 490, 850, 50, fill=f'url(#{d.lin(TERRACE, 0, 0, 0, 1)})'))
    d.out(paving(d, -300, 1150, 490, 540, 425, 10, 1, 114, spread=1.4, sw=2))
    d.out(rect(0, 490, 850, 10, fill='#3a2a14', opacity=0.18))
    d.out(line(0, 490, 850, 490, stroke=INK, stroke_width=2.5))
    for gx in range(10, 850, 23):
        if 240 < gx < 610:
            continue
        d.out(path(f'M{gx},492 l-4,-14 M{gx + 4},492 l2,-18 M{gx + 8},492 l6,-12', fill='none', stroke='#4f8a3a', stroke_width=2.2, stroke_linecap='round'))
    d.out(named('c4', c4_block(d, 1.4), 425, 300, hidden=True))
    d.out(named('wire', [cable('M470,330 C520,380 470,430 540,470 C580,490 620,480 640,480', 7, '#3aa83a'),
                         circle(642, 480, 6, fill=COPPER, stroke=INK, stroke_width=2)], hidden=True))
    # the blast's hole, over what was left of the charge
    hole = [path('M270,430 L250,300 L300,250 L290,190 L380,170 L430,120 L500,180 L580,200 L570,290 L610,360 L570,440 L470,470 L360,460 Z',
                 fill='#1a1612', stroke=INK, stroke_width=4),
            path('M300,420 L290,320 L330,270 L340,220 L400,200 L440,160 L490,210 L550,230 L540,300 L570,360 L540,420 L460,440 L370,440 Z',
                 fill=f'url(#{d.lin(INTERIOR, 0, 0, 0, 1)})')]
    for (x, y, r) in ((260, 480, 22), (320, 500, 16), (520, 490, 26), (600, 478, 14), (420, 505, 12), (680, 500, 18)):
        hole.append(ellipse(x, y, r * 1.4, r, fill=f'url(#{stone})', stroke=INK, stroke_width=2.5))
    d.out(named('whole_in_wall', hole, hidden=True))
    d.out(named('knife', knife_art(d, 2.0), 440, 330, hidden=True))
    d.out(named('btn_wall_interaction', tap_area(240, 120, 380, 360)))
    d.write(out, 'Chapter 14, close-up 4: the old wall with its bricked-up arch.')


def knife_art(d, s, sw=3):
    st = d.lin(STEEL, 0, 0, 0, 1)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    return g([path('M-4,-5 L30,-5 C34,-5 36,-2 36,0 L-4,5 Z', fill=f'url(#{st})', **o),
              rect(-8, -7, 5, 14, rx=1, fill='#8a949a', **o),
              rect(-34, -5, 27, 10, rx=4, fill='#2a2a2e', **o),
              circle(-27, 0, 1.6, fill='#c8d0d4'), circle(-15, 0, 1.6, fill='#c8d0d4')], transform=f'rotate(-20) scale({s})')


# ---- close-up 5: the stair before the statue ----------------------------------------------------------

def build_5(out):
    d = Doc('f', (0, 0, 850, 540))
    d.out(sky(d, 0, 0, 850, 540, sun=(130, 300, 260)))
    d.out(cloud2(150, 90, 1.4))
    d.out(cloud2(700, 60, 1.1))
    # the pedestal rising behind the steps, the whole statue above it, the bay and Sugarloaf behind
    d.out(sugarloaf_far(d, 400))
    d.out(forest_band(d, -20, 870, 372, 404, 22, 97, 2))
    d.out(g(pedestal(d, 300, 170, 3), transform='translate(425 236)'))
    d.out(g(statue(d, 2.2), transform='translate(425 238) scale(1.1)'))
    bal = d.lin(CONCRETE, 0, 0, 0, 1)
    ter = d.lin(TERRACE, 0, 0, 0, 1)
    d.out(rect(0, 400, 850, 140, fill=f'url(#{ter})'))
    d.out(paving(d, -500, 1350, 400, 540, 425, 12, 3, 98, spread=2.6, sw=1.8))
    d.out(speckles(0, 400, 850, 140, 160, 99, ('#8a7350', '#fff8e8'), 1, 3.2, 0.3))
    d.out(line(0, 400, 850, 400, stroke=INK, stroke_width=2))
    d.out(poly([(665, 520), (665, 500), (760, 505), (800, 522)], fill='#3a2a14', opacity=0.14))
    for k in range(6):
        y = 520 - k * 26
        wdt = 480 - k * 30
        d.out(rect(425 - wdt / 2, y - 26, wdt, 26, fill=f'url(#{bal})', stroke=INK, stroke_width=2.5))
        d.out(rect(425 - wdt / 2 + 2, y - 8, wdt - 4, 6, fill='#8a7654', opacity=0.28))
        d.out(line(425 - wdt / 2 + 3, y - 23, 425 + wdt / 2 - 3, y - 23, stroke='#fffaf0', stroke_width=2, opacity=0.85))
        d.out(rect(425 + wdt / 2 - 40, y - 24, 38, 22, fill='#6e5e40', opacity=0.16))
        d.out(speckles(425 - wdt / 2, y - 24, wdt, 22, int(wdt / 10), 100 + k, ('#8a7350',), 0.8, 2.2, 0.35))
    # the summit's planting on either side of the steps
    d.out(in_view(d, [palm(110, 420, 300, -30, 101, 2.4), shrub(120, 425, 44, 102, 2.2, flowers='#e84a6a'),
                      shrub(740, 420, 50, 103, 2.2, flowers='#f2a21e'), shrub(810, 440, 34, 104, 2.2)]))
    d.out(named('stair', rolling_stair(d, 300, 330, 3), 285, 530))
    d.out(named('btn_stair', tap_area(270, 190, 340, 340)))
    d.out(named('jesus_closeup', statue_view(d), hidden=True))
    d.write(out, 'Chapter 14, close-up 5: the steps to the pedestal and the rolling stair across them.')


def statue_view(d):
    """From the top of the pedestal: the statue's right hand overhead against the sky."""
    body = d.lin([(0, '#fbfaf2'), (0.4, '#e6e8dc'), (0.75, '#c4c8b8'), (1, '#9ea393')], 0, 0, 0, 1)
    robe = d.lin([(0, '#fbfaf2'), (0.5, '#dfe2d5'), (1, '#a9ae9e')], 0, 0, 1, 0)
    shade = d.lin([(0, '#d2d5c6'), (0.5, '#b4b8a8'), (1, '#8c9282')], 0, 0, 0, 1)
    # the soapstone's mosaic of small triangular tiles
    tiles = d.add_def('<pattern id="ID" width="18" height="16" patternUnits="userSpaceOnUse">'
                      '<path d="M0,16 L9,0 L18,16 M0,0 L18,0" fill="none" stroke="#6e7464" stroke-width="0.7" opacity="0.16"/></pattern>')
    o = dict(stroke=INK, stroke_width=3, stroke_linejoin='round')
    fold = dict(fill='none', stroke='#8c9282', stroke_width=2.5, stroke_linecap='round')
    out = [sky(d, 0, 0, 850, 540, sun=(300, 470, 260)), cloud2(620, 400, 1.6), cloud2(200, 470, 1.2), cloud2(760, 250, 0.9, 0.7),
           sugarloaf_far(d, 540)]
    # the robe at the left edge, the arm reaching right, the sleeve hanging under it
    robe_d = 'M0,0 L180,0 C200,120 190,300 170,540 L0,540 Z'
    sleeve_d = 'M150,150 L600,150 C540,260 420,330 190,380 Z'
    arm_d = 'M148,100 L592,104 C608,105 620,118 620,135 C620,152 608,166 592,166 L148,170 Z'
    hand_d = 'M600,96 C660,90 700,110 706,135 C712,160 690,180 650,178 C630,177 610,172 600,170 Z'
    out.append(path(robe_d, fill=f'url(#{robe})', **o))
    out.append(path(robe_d, fill=f'url(#{tiles})', stroke='none'))
    for x0 in (40, 90, 140):
        out.append(path(f'M{x0},0 C{x0 + 8},160 {x0 + 4},340 {x0 - 6},540', **fold))
    out.append(path('M120,0 C150,160 146,360 130,540 L170,540 C190,300 200,120 180,0 Z', fill='#6e7464', opacity=0.2))
    out.append(path(sleeve_d, fill=f'url(#{shade})', **o))
    out.append(path(sleeve_d, fill=f'url(#{tiles})', stroke='none'))
    for k in range(5):
        x1 = 260 + k * 70
        out.append(path(f'M{x1},170 C{x1 - 10},230 {x1 - 40},290 {x1 - 80 - k * 6},{340 - k * 22}', **fold))
    out.append(path('M190,380 C420,330 540,260 600,150 L600,178 C540,282 420,350 200,392 Z', fill='#000', opacity=0.12))
    out.append(path(arm_d, fill=f'url(#{body})', **o))
    out.append(path(arm_d, fill=f'url(#{tiles})', stroke='none'))
    out.append(path('M160,112 L580,115', fill='none', stroke='#ffffff', stroke_width=6, stroke_linecap='round', opacity=0.6))
    out.append(path('M160,160 L585,158', fill='none', stroke='#6e7464', stroke_width=5, stroke_linecap='round', opacity=0.3))
    out.append(path('M180,100 C176,120 176,150 180,170', fill='none', stroke='#8c9282', stroke_width=2.5))
    # the open hand, palm forward: thumb, four fingers and the knuckles' shade
    out.append(path(hand_d, fill=f'url(#{body})', **o))
    out.append(path(hand_d, fill=f'url(#{tiles})', stroke='none'))
    out.append(path('M612,100 C620,84 640,80 652,92', fill=f'url(#{body})', **o))
    for k in range(4):
        out.append(path(f'M{650 + k * 12},{110 + k * 2} c16,2 22,8 24,18', **fold))
    out.append(path('M604,162 C630,174 672,176 700,156', fill='none', stroke='#6e7464', stroke_width=4, opacity=0.35))
    out.append(path('M616,108 C640,100 668,104 690,118', fill='none', stroke='#ffffff', stroke_width=4, opacity=0.6, stroke_linecap='round'))
    out.append(named('ring', [ellipse(590, 140, 22, 50, fill='none', stroke=INK, stroke_width=18),
                              ellipse(590, 140, 22, 50, fill='none', stroke=f'url(#{d.lin(STEEL, 0, 0, 1, 1)})', stroke_width=12)],
                     hidden=True))
    rp = d.lin(ROPE, 0, 0, 1, 0)
    rope_d = 'M590,190 C585,280 600,360 592,540'
    out.append(named('rope', [path(rope_d, fill='none', stroke=INK, stroke_width=18),
                              path(rope_d, fill='none', stroke=f'url(#{rp})', stroke_width=12),
                              path('M590,200 C600,260 575,300 598,350 C610,400 582,450 596,540', fill='none', stroke='#2a2a2a', stroke_width=4),
                              path('M590,200 C600,260 575,300 598,350 C610,400 582,450 596,540', fill='none', stroke=COPPER, stroke_width=1.5)],
                     hidden=True))
    out.append(named('btn_interaction', tap_area(470, 60, 280, 300)))
    return out
