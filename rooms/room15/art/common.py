"""Chapter 15's palette, its puzzle numbers and the shapes the scene and the close-ups share.

The Taj Mahal's own colours: white Makrana marble with grey veins, pietra dura inlay of red
carnelian, green malachite, blue lapis, yellow amber, black onyx and turquoise, red sandstone
borders, brass and a dark sheesham wood for the chest and the bow."""
import math
from svg import *

INK = '#4b3a2c'            # every outline: a warm dark brown
W_SCENE, W_CLOSE = 2, 3    # outline weights in the scene and in the close-ups

MARBLE = [(0, '#fffefb'), (0.55, '#f1eee6'), (1, '#dcd6c8')]
MARBLE_SHADE = [(0, '#e9e4d8'), (1, '#c9c1b0')]
SANDSTONE = [(0, '#c86a4c'), (0.6, '#a84a32'), (1, '#7e3222')]
WOOD = [(0, '#8a5a32'), (0.5, '#6a4022'), (1, '#4a2a14')]
BRASS = [(0, '#fff0b8'), (0.4, '#e2bf62'), (0.8, '#b08630'), (1, '#7a5618')]
SKY = [(0, '#7fb2e0'), (0.7, '#cfe3f0'), (1, '#f6e6cc')]
PAPER = [(0, '#fbf1d6'), (1, '#e6d2a2')]

CARNELIAN, MALACHITE, LAPIS = '#b8322a', '#2f8a4e', '#2a4fa0'
AMBER, ONYX, TURQUOISE = '#e2a628', '#2b2622', '#36a6a0'
LEAF_DARK = '#1f6a3a'

# The colour bar's pots col1 … col6: pigment, the shape carved on the pot (so the pots differ
# for colour-blind players too) and the name used in the notes. The recipe card asks for the
# red circle and the green triangle (48 + 24 = 72 over the bar's start of 1: level 73).
POTS = [
    (CARNELIAN, 'circle', 'red carnelian'),
    (MALACHITE, 'triangle', 'green malachite'),
    (LAPIS, 'square', 'blue lapis'),
    (AMBER, 'diamond', 'yellow amber'),
    (ONYX, 'star', 'black onyx'),
    (TURQUOISE, 'hexagon', 'turquoise'),
]
RECIPE = [1, 2]                     # pots on the recipe card
BAND = (62, 77)                     # the solving range, marked on the tube
LIGHT_ORDER = [1, 7, 4]             # the light buttons, as the unrolled paper shows them
PISTONS = [3, 1, 2, 1, 3]           # the pistons' states, as the cage paper shows them
NUMERAL_SUM = 'XXVI'                # what the second scroll asks of the four squares
ROMAN = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X']


def shape_path(kind, r):
    """A pot's mark, centred, of radius about r."""
    if kind == 'circle':
        return f'M{f(-r)},0 A{f(r)},{f(r)} 0 1 0 {f(r)},0 A{f(r)},{f(r)} 0 1 0 {f(-r)},0 Z'
    if kind == 'triangle':
        return f'M0,{f(-r)} L{f(r * 0.95)},{f(r * 0.7)} L{f(-r * 0.95)},{f(r * 0.7)} Z'
    if kind == 'square':
        s = r * 0.8
        return f'M{f(-s)},{f(-s)} H{f(s)} V{f(s)} H{f(-s)} Z'
    if kind == 'diamond':
        return f'M0,{f(-r)} L{f(r * 0.75)},0 L0,{f(r)} L{f(-r * 0.75)},0 Z'
    if kind == 'star':
        ps = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            rr = r if i % 2 == 0 else r * 0.45
            ps.append((rr * math.cos(a), rr * math.sin(a)))
        return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in ps) + ' Z'
    if kind == 'hexagon':
        ps = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(0, 360, 60)]
        return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in ps) + ' Z'
    raise ValueError(kind)


def mughal_arch(x0, x1, yb, ys, ytop):
    """A Mughal pointed (four-centred) arch from the base yb, springing at ys, its point at ytop."""
    cx, w, h = (x0 + x1) / 2, x1 - x0, ys - ytop
    return (f'M{f(x0)},{f(yb)} V{f(ys)} C{f(x0)},{f(ys - h * 0.62)} {f(cx - w * 0.12)},{f(ytop + h * 0.22)} {f(cx)},{f(ytop)} '
            f'C{f(cx + w * 0.12)},{f(ytop + h * 0.22)} {f(x1)},{f(ys - h * 0.62)} {f(x1)},{f(ys)} V{f(yb)} Z')


def marble(d, x, y, w, h, sw=W_SCENE, veins=3, seed=0, shade=False, rx=0):
    """A slab of white marble with a few soft grey veins."""
    gr = d.lin(MARBLE_SHADE if shade else MARBLE, 0, 0, 0.4, 1)
    out = [rect(x, y, w, h, rx=rx, fill=f'url(#{gr})', stroke=INK, stroke_width=sw)]
    for i in range(veins):
        t = (seed * 37 + i * 53) % 100 / 100
        sx, sy = x + w * (0.1 + 0.8 * t), y + h * 0.05
        ex, ey = x + w * (0.2 + 0.6 * ((t * 7) % 1)), y + h * 0.95
        mx, my = (sx + ex) / 2 + w * 0.15 * (1 if i % 2 else -1), (sy + ey) / 2
        out.append(path(f'M{f(sx)},{f(sy)} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}', fill='none', stroke='#cfc8ba',
                        stroke_width=max(0.8, sw * 0.45), stroke_opacity=0.7))
    return g(out)


def inlay_flower(cx, cy, s, petals=(CARNELIAN, AMBER), sw=1.2):
    """The pietra dura flower of the Taj's panels: a stem, two malachite leaves and a bloom."""
    o = []
    o.append(path(f'M{f(cx)},{f(cy + 22 * s)} C{f(cx - 2 * s)},{f(cy + 10 * s)} {f(cx + 2 * s)},{f(cy)} {f(cx)},{f(cy - 8 * s)}',
                  fill='none', stroke=LEAF_DARK, stroke_width=1.6 * s + 0.4))
    for side in (-1, 1):
        o.append(path(f'M{f(cx)},{f(cy + 12 * s)} q{f(side * 6 * s)},{f(-10 * s)} {f(side * 14 * s)},{f(-6 * s)} '
                      f'q{f(-side * 6 * s)},{f(8 * s)} {f(-side * 14 * s)},{f(6 * s)} Z', fill=MALACHITE, stroke=INK, stroke_width=sw * 0.7))
    for i, a in enumerate(range(-150, 31, 45)):
        r = math.radians(a)
        px, py = cx + 7 * s * math.cos(r), cy - 10 * s + 7 * s * math.sin(r)
        o.append(ellipse(px, py, 4.2 * s, 6.5 * s, fill=petals[i % 2], stroke=INK, stroke_width=sw * 0.7,
                         transform=f'rotate({f(a + 90)} {f(px)} {f(py)})'))
    o.append(circle(cx, cy - 9 * s, 3 * s, fill=AMBER, stroke=INK, stroke_width=sw * 0.6))
    return g(o)


def inlay_border(x, y, w, h, s=1.0):
    """A thin band of alternating inlay lozenges along a rectangle's inside."""
    o = [rect(x, y, w, h, fill='none', stroke=LAPIS, stroke_width=2.2 * s, stroke_opacity=0.8)]
    step = 22 * s
    cols = [CARNELIAN, MALACHITE, AMBER]
    n = 0
    xx = x + step / 2
    while xx < x + w - step / 3:
        for yy in (y, y + h):
            o.append(path(f'M{f(xx)},{f(yy - 3.5 * s)} l{f(4 * s)},{f(3.5 * s)} l{f(-4 * s)},{f(3.5 * s)} l{f(-4 * s)},{f(-3.5 * s)} Z',
                          fill=cols[n % 3]))
        xx += step
        n += 1
    yy = y + step / 2
    while yy < y + h - step / 3:
        for xx2 in (x, x + w):
            o.append(path(f'M{f(xx2)},{f(yy - 3.5 * s)} l{f(4 * s)},{f(3.5 * s)} l{f(-4 * s)},{f(3.5 * s)} l{f(-4 * s)},{f(-3.5 * s)} Z',
                          fill=cols[n % 3]))
        yy += step
        n += 1
    return g(o)


def taj_view(d, cx, base, s, sw=W_SCENE):
    """The mausoleum seen across its garden: plinth, the main block with its great arch, the
    onion dome on its drum, two chhatris, four minarets, the cypress avenue and the long pool."""
    o = []
    white = d.lin([(0, '#ffffff'), (0.6, '#f3efe6'), (1, '#d8d0c0')], 0, 0, 1, 0.3)
    dome = d.lin([(0, '#ffffff'), (0.5, '#f1ede4'), (1, '#cfc6b4')], 0, 0, 1, 0)
    ink = dict(stroke=INK, stroke_width=sw * 0.6)
    # garden and pool
    o.append(rect(cx - 420 * s, base, 840 * s, 200 * s, fill='#6f9a52'))
    o.append(poly([(cx - 20 * s, base), (cx + 20 * s, base), (cx + 70 * s, base + 200 * s), (cx - 70 * s, base + 200 * s)],
                  fill=f'url(#{d.lin([(0, "#a6cce6"), (1, "#5a8cc0")])})', **ink))
    for side in (-1, 1):
        for k in range(5):
            tx = cx + side * (34 + k * 22) * s
            ty = base + (12 + k * 40) * s
            hgt = (26 + k * 12) * s
            o.append(path(f'M{f(tx)},{f(ty - hgt)} C{f(tx + hgt * 0.28)},{f(ty - hgt * 0.5)} {f(tx + hgt * 0.2)},{f(ty)} {f(tx)},{f(ty)} '
                          f'C{f(tx - hgt * 0.2)},{f(ty)} {f(tx - hgt * 0.28)},{f(ty - hgt * 0.5)} {f(tx)},{f(ty - hgt)} Z',
                          fill='#2f5e34', **ink))
    # plinth
    o.append(rect(cx - 150 * s, base - 16 * s, 300 * s, 16 * s, fill=f'url(#{white})', **ink))
    # minarets
    for side in (-1, 1):
        mx = cx + side * 138 * s
        o.append(poly([(mx - 6 * s, base - 16 * s), (mx - 4.5 * s, base - 120 * s), (mx + 4.5 * s, base - 120 * s), (mx + 6 * s, base - 16 * s)],
                      fill=f'url(#{white})', **ink))
        for k in (50, 85):
            o.append(rect(mx - 7.5 * s, base - k * s, 15 * s, 3 * s, fill='#e8e2d4', **ink))
        o.append(rect(mx - 7 * s, base - 128 * s, 14 * s, 8 * s, fill='#f4f0e8', **ink))
        o.append(path(f'M{f(mx - 7 * s)},{f(base - 128 * s)} Q{f(mx)},{f(base - 142 * s)} {f(mx + 7 * s)},{f(base - 128 * s)} Z', fill=f'url(#{dome})', **ink))
        o.append(line(mx, base - 138 * s, mx, base - 146 * s, stroke='#c9a04a', stroke_width=sw * 0.8))
    # main block with chamfered corners
    o.append(poly([(cx - 92 * s, base - 16 * s), (cx - 92 * s, base - 78 * s), (cx - 80 * s, base - 84 * s), (cx + 80 * s, base - 84 * s),
                   (cx + 92 * s, base - 78 * s), (cx + 92 * s, base - 16 * s)], fill=f'url(#{white})', **ink))
    # side arches
    for side in (-1, 1):
        for ax in (60, 80):
            x = cx + side * ax * s
            o.append(path(mughal_arch(x - 6 * s, x + 6 * s, base - 20 * s, base - 40 * s, base - 52 * s), fill='#d6cfc0', **ink))
            o.append(path(mughal_arch(x - 6 * s, x + 6 * s, base - 56 * s, base - 68 * s, base - 78 * s), fill='#d6cfc0', **ink))
    # central pishtaq
    o.append(rect(cx - 34 * s, base - 100 * s, 68 * s, 84 * s, fill=f'url(#{white})', **ink))
    o.append(path(mughal_arch(cx - 22 * s, cx + 22 * s, base - 16 * s, base - 58 * s, base - 90 * s), fill='#cfc6b4', **ink))
    o.append(path(mughal_arch(cx - 14 * s, cx + 14 * s, base - 16 * s, base - 48 * s, base - 72 * s), fill='#b9ae98', **ink))
    o.append(rect(cx - 34 * s, base - 100 * s, 68 * s, 84 * s, fill='none', stroke=LAPIS, stroke_width=sw * 0.5, stroke_opacity=0.6))
    # chhatris
    for side in (-1, 1):
        hx = cx + side * 62 * s
        o.append(rect(hx - 13 * s, base - 104 * s, 26 * s, 20 * s, fill=f'url(#{white})', **ink))
        o.append(path(f'M{f(hx - 15 * s)},{f(base - 104 * s)} C{f(hx - 15 * s)},{f(base - 122 * s)} {f(hx)},{f(base - 124 * s)} {f(hx)},{f(base - 130 * s)} '
                      f'C{f(hx)},{f(base - 124 * s)} {f(hx + 15 * s)},{f(base - 122 * s)} {f(hx + 15 * s)},{f(base - 104 * s)} Z', fill=f'url(#{dome})', **ink))
    # drum and onion dome
    o.append(rect(cx - 36 * s, base - 118 * s, 72 * s, 18 * s, fill=f'url(#{white})', **ink))
    o.append(path(f'M{f(cx - 40 * s)},{f(base - 118 * s)} C{f(cx - 64 * s)},{f(base - 150 * s)} {f(cx - 40 * s)},{f(base - 196 * s)} {f(cx)},{f(base - 212 * s)} '
                  f'C{f(cx + 40 * s)},{f(base - 196 * s)} {f(cx + 64 * s)},{f(base - 150 * s)} {f(cx + 40 * s)},{f(base - 118 * s)} Z',
                  fill=f'url(#{dome})', **ink))
    o.append(path(f'M{f(cx - 8 * s)},{f(base - 210 * s)} Q{f(cx)},{f(base - 222 * s)} {f(cx + 8 * s)},{f(base - 210 * s)} Z', fill='#e2bf62', **ink))
    o.append(line(cx, base - 218 * s, cx, base - 240 * s, stroke='#c9a04a', stroke_width=sw * 1.1))
    o.append(circle(cx, base - 228 * s, 2.6 * s, fill='#e2bf62', **ink))
    o.append(path(f'M{f(cx - 4 * s)},{f(base - 238 * s)} q{f(4 * s)},{f(-6 * s)} {f(8 * s)},0', fill='none', stroke='#c9a04a', stroke_width=sw))
    return g(o)


def jali(d, x, y, w, h, sw=W_SCENE, cell=14, ground=1.0):
    """A pierced marble screen: a lattice of eight-pointed stars over a dark ground."""
    o = [rect(x, y, w, h, fill='#5a4a3c', fill_opacity=ground, stroke=INK, stroke_width=sw)]
    cl = d.clip(rect(x, y, w, h), key=('jali', x, y, w, h))
    lat = []
    yy = y
    while yy <= y + h + cell:
        xx = x
        while xx <= x + w + cell:
            lat.append(path(f'M{f(xx)},{f(yy - cell * 0.5)} L{f(xx + cell * 0.5)},{f(yy)} L{f(xx)},{f(yy + cell * 0.5)} L{f(xx - cell * 0.5)},{f(yy)} Z',
                            fill='none', stroke='#f4f0e6', stroke_width=cell * 0.22))
            xx += cell
        yy += cell
    o.append(g(lat, clip_path=f'url(#{cl})'))
    o.append(rect(x, y, w, h, fill='none', stroke=INK, stroke_width=sw))
    return g(o)


def lotus_button(r, numeral, sw=W_CLOSE, pressed=False):
    """A light button of the wall mechanism: a marble boss with an inlaid lotus and its number."""
    o = [circle(0, 0, r, fill='#f6f2ea', stroke=INK, stroke_width=sw)]
    o.append(circle(0, 0, r * 0.82, fill='none', stroke=LAPIS, stroke_width=sw * 0.8))
    for i in range(8):
        a = i * 45
        o.append(ellipse(0, -r * 0.5, r * 0.16, r * 0.3, fill=CARNELIAN if i % 2 == 0 else AMBER, stroke=INK,
                         stroke_width=sw * 0.35, transform=f'rotate({a})'))
    o.append(circle(0, 0, r * 0.36, fill='#fffdf6', stroke=INK, stroke_width=sw * 0.5))
    o.append(text(0, r * 0.16, str(numeral), font_family='DejaVu Sans', font_weight='bold', font_size=f(r * 0.46),
                  text_anchor='middle', fill=INK))
    return g(o)


def roman_glyph(value, size, fill=INK):
    return text(0, size * 0.36, ROMAN[value - 1], font_family='DejaVu Serif, DejaVu Sans', font_weight='bold',
                font_size=f(size), text_anchor='middle', fill=fill)


def piston(d, state, scale=1.0, sw=W_CLOSE):
    """A brass piston standing in its sleeve; state 1 down, 2 half up, 3 fully up. Its cap shows one,
    two or three rings so that the heights read without comparing."""
    s = scale
    rise = {1: 0, 2: 50, 3: 100}[state]
    br = d.lin(BRASS, 0, 0, 1, 0)
    o = []
    o.append(rect(-16 * s, -rise * s - 10 * s, 32 * s, (rise + 40) * s, fill=f'url(#{br})', stroke=INK, stroke_width=sw))
    for k in range(3):
        o.append(line(-16 * s, (-rise + 2 + k * 12) * s, 16 * s, (-rise + 2 + k * 12) * s, stroke='#8a6422', stroke_width=sw * 0.4))
    cap_y = -rise * s - 10 * s
    o.append(rect(-24 * s, cap_y - 20 * s, 48 * s, 20 * s, rx=5 * s, fill=CARNELIAN, stroke=INK, stroke_width=sw))
    for k in range(state):
        o.append(circle((k - (state - 1) / 2) * 12 * s, cap_y - 10 * s, 4 * s, fill='#fff4d0', stroke=INK, stroke_width=sw * 0.4))
    return g(o)
