"""The gate in the arena wall and everything of its lock: the arch, the studded doors, the oak bar
in its brackets, the iron box lock with its hasp, the plaque over the arch, and the six symbols of
the lock's inner puzzle. Gate coordinates: origin at the middle of the opening's threshold, one
unit = one unit of the gate close-up."""
import math
from svg import *
from objects import *

HALF = 190            # half the opening's width
SPRING = -210         # where the arch springs from its jambs
RING = 44             # depth of the arch's voussoirs
BAR_Y = -230          # the bar's middle
BAR_H = 54
BAR_X = 262           # the bar's half length: it rests in brackets on both jambs
LOCK = (92, -140)     # middle of the lock box on the right leaf
KEYHOLE = (92, -128)
HOOK_Y = -478         # the bar's resting place on two hooks over the arch, once lifted
PLATE = (-92, -112)   # middle of the bronze plate on the left leaf that shows the lock's answer

# Symbols of the lock puzzle, by visual state of a frame. The game starts on 1, 6 and 3.
SYMBOLS = ['eagle', 'laurel', 'shield', 'amphora', 'column', 'trident']
# The plate on the left leaf: each column of the lock shows its pair, top over bottom.
PLAQUE_PAIRS = ['shield', 'trident', 'eagle']


def opening_path(half=HALF, spring=SPRING, floor=0):
    return f'M{-half},{floor} L{-half},{spring} A{half},{half} 0 0 1 {half},{spring} L{half},{floor}Z'


def arch(d, sw=SW):
    """The arch's voussoirs and jambs round the opening (the opening itself is not drawn)."""
    m = d.lin(TRAV, 0, 0, 0, 1)
    o = []
    r0, r1 = HALF, HALF + RING
    n = 13
    for k in range(n):
        a0 = math.pi + k * math.pi / n
        a1 = math.pi + (k + 1) * math.pi / n
        ps = [(r0 * math.cos(a0), SPRING + r0 * math.sin(a0)), (r1 * math.cos(a0), SPRING + r1 * math.sin(a0)),
              (r1 * math.cos(a1), SPRING + r1 * math.sin(a1)), (r0 * math.cos(a1), SPRING + r0 * math.sin(a1))]
        key_ = k == n // 2
        if key_:
            ps[1] = (ps[1][0] - 6, ps[1][1] - 16)
            ps[2] = (ps[2][0] + 6, ps[2][1] - 16)
        o.append(poly(ps, fill=TRAV_BLOCKS[k % len(TRAV_BLOCKS)] if not key_ else '#f6ecd2', stroke=INK, stroke_width=sw * 0.7, stroke_linejoin='round'))
    for sx in (-1, 1):
        x = sx * HALF
        w = RING * sx
        for j, y in enumerate(range(0, -212, -53)):
            o.append(rect(min(x, x + w), y - 53, abs(w) + (8 if j % 2 else 0), 53, fill=TRAV_BLOCKS[(j + 2) % len(TRAV_BLOCKS)],
                          stroke=INK, stroke_width=sw * 0.7, transform=f'translate({-4 if (j % 2 and sx < 0) else 0} 0)'))
        # impost
        o.append(rect(min(x, x + w) - (10 if sx < 0 else 0), SPRING - 4, abs(w) + 10, 12, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.7))
    # the inner reveal: a shadowed band just inside the opening
    o.append(path(f'M{-HALF},0 L{-HALF},{SPRING} A{HALF},{HALF} 0 0 1 {HALF},{SPRING} L{HALF},0 L{HALF - 16},0 L{HALF - 16},{SPRING} '
                  f'A{HALF - 16},{HALF - 16} 0 0 0 {-HALF + 16},{SPRING} L{-HALF + 16},0Z', fill='#6e5434', opacity=0.75))
    return '\n'.join(o)


def doors(d, sw=SW, ajar=0):
    """Two oak leaves filling the opening, vertical planks, iron bands and bronze studs.
    `ajar` opens a gap of that width at the middle with daylight showing through."""
    wd = d.lin([(0, '#9a6438'), (0.5, '#7a4a26'), (1, '#5a3418')], 0, 0, 1, 0)
    ir = d.lin(IRON, 0, 0, 0, 1)
    r = HALF - 16
    o = []
    cl = d.clip(path(opening_path(r)), key=('opening', r))
    inner = [path(opening_path(r), fill=f'url(#{wd})')]
    for k in range(-8, 9):
        x = k * 21.5
        inner.append(line(x, 0, x, -420, stroke='#3e2410', stroke_width=2.2))
        inner.append(line(x + 2.4, 0, x + 2.4, -420, stroke='#c08a58', stroke_width=1, opacity=0.5))
    for y in (-60, -330):
        inner.append(rect(-r, y - 11, 2 * r, 22, fill=f'url(#{ir})', stroke=INK, stroke_width=sw * 0.7))
        for x in range(-r + 14, r, 28):
            inner.append(circle(x, y, 4.4, fill='#c9a050', stroke=INK, stroke_width=1))
    for y in range(-300, -60, 40):
        for x in range(-r + 30, r - 10, 48):
            inner.append(circle(x + (24 if (y // 40) % 2 else 0), y + 20, 3.6, fill='#d8a850', stroke=INK, stroke_width=0.9))
    inner.append(line(0, 0, 0, -420, stroke='#24140a', stroke_width=4))
    if ajar:
        day = d.lin([(0, '#fff8e0'), (1, '#ffe2a0')], 0, 0, 0, 1)
        inner.append(rect(-ajar / 2, -420, ajar, 420, fill=f'url(#{day})'))
        inner.append(rect(-ajar / 2 - 18, -420, 18, 420, fill='#ffe6a0', opacity=0.35))
        inner.append(rect(ajar / 2, -420, 18, 420, fill='#ffe6a0', opacity=0.35))
    o.append(g(inner, clip_path=f'url(#{cl})'))
    o.append(path(opening_path(r), fill='none', stroke=INK, stroke_width=sw))
    # ring pulls
    for sx in (-1, 1):
        o.append(circle(sx * 30, -190, 9, fill=f'url(#{d.lin(BRONZE, 0, 0, 1, 1)})', stroke=INK, stroke_width=sw * 0.7))
        o.append(circle(sx * 30, -172, 14, fill='none', stroke=INK, stroke_width=7 + sw * 0.7))
        o.append(circle(sx * 30, -172, 14, fill='none', stroke='#c9a050', stroke_width=7))
    return '\n'.join(o)


def bracket(x, y, sw=SW, empty=False):
    """An iron U-bracket that holds the bar, centred on the bar's line: with the bar in it only its
    straps above and below show; empty, the whole U."""
    o = []
    if empty:
        o.append(path(f'M{x - 17},{y - BAR_H / 2 - 4} L{x - 17},{y + BAR_H / 2 + 12} L{x + 17},{y + BAR_H / 2 + 12} L{x + 17},{y - BAR_H / 2 - 4} '
                      f'L{x + 9},{y - BAR_H / 2 - 4} L{x + 9},{y + BAR_H / 2} L{x - 9},{y + BAR_H / 2} L{x - 9},{y - BAR_H / 2 - 4}Z',
                      fill='#4a4e58', stroke=INK, stroke_width=sw * 0.7, stroke_linejoin='round'))
    else:
        o.append(rect(x - 16, y - BAR_H / 2 - 10, 32, 10, fill='#4a4e58', stroke=INK, stroke_width=sw * 0.7))
        o.append(rect(x - 16, y + BAR_H / 2, 32, 12, fill='#4a4e58', stroke=INK, stroke_width=sw * 0.7))
    for dx in (-9, 9):
        o.append(circle(x + dx, y + BAR_H / 2 + 6, 2.6, fill='#9aa0aa'))
    return '\n'.join(o)


def bar(d, sw=SW, length=2 * BAR_X):
    """The oak bar lying along the x axis, origin at its middle: end grain at both ends."""
    wd = d.lin([(0, '#c08850'), (0.35, '#9a6438'), (1, '#5a3418')], 0, 0, 0, 1)
    L = length / 2
    o = [rect(-L, -BAR_H / 2, length, BAR_H, rx=5, fill=f'url(#{wd})', stroke=INK, stroke_width=sw)]
    for k, y in enumerate((-12, 2, 14)):
        o.append(path(f'M{-L + 10},{y} Q{-L / 2},{y - 4} 0,{y + 1} T{L - 10},{y - 1}', stroke='#5a3418', stroke_width=1.4, fill='none', opacity=0.7))
    o.append(rect(-L + 4, -BAR_H / 2 + 4, length - 8, 5, rx=2, fill='#e0b07a', opacity=0.5))
    for sx in (-1, 1):
        o.append(ellipse(sx * (L - 3), 0, 6, BAR_H / 2 - 2, fill='#c89a62', stroke=INK, stroke_width=sw * 0.6))
    return '\n'.join(o)


def bar_in_place(d, sw=SW):
    """The bar across the doors in its four brackets, the hasp hanging from it over the lock."""
    o = [rect(-BAR_X + 4, BAR_Y + BAR_H / 2, 2 * BAR_X - 8, 8, fill='#2a1808', opacity=0.35),
         g(bar(d, sw), transform=f'translate(0 {BAR_Y})')]
    for x in (-222, -110, 110, 222):
        o.append(bracket(x, BAR_Y, sw))
    return '\n'.join(o)


def hasp(d, sw=SW, up=False):
    """The iron hasp hinged on the bar: down, its slot over the lock's staple; up, swung clear."""
    x, y = LOCK[0], BAR_Y
    ir = d.lin(IRON, 0, 0, 1, 0)
    strap = (f'M{x - 13},{y - 8} L{x + 13},{y - 8} L{x + 13},{y + 70} Q{x},{y + 80} {x - 13},{y + 70}Z')
    o = []
    tf = f'rotate(-150 {x} {y - 2})' if up else ''
    o.append(g([path(strap, fill=f'url(#{ir})', stroke=INK, stroke_width=sw * 0.8, stroke_linejoin='round'),
                rect(x - 5, y + 48, 10, 18, rx=3, fill='#1a1a20'),
                circle(x, y - 2, 6, fill='#9aa0aa', stroke=INK, stroke_width=1.2)], transform=tf))
    return '\n'.join(o)


def lock_box(d, sw=SW, opened=False):
    """The iron box lock on the right leaf, its staple rising under the hasp; a bronze escutcheon
    round the keyhole. 118 x 140, in gate coordinates."""
    x, y = LOCK
    ir = d.lin(IRON, 0, 0, 1, 1)
    bz = d.rad([(0, '#fff0b0'), (0.5, '#d9a24e'), (1, '#6e4416')], 0.4, 0.35, 0.7)
    o = [rect(x - 62, y - 62, 124, 136, rx=6, fill='#1a120a', opacity=0.35, transform='translate(4 5)'),
         rect(x - 59, y - 60, 118, 132, rx=6, fill=f'url(#{ir})', stroke=INK, stroke_width=sw)]
    for (dx, dy) in ((-48, -50), (48, -50), (-48, 62), (48, 62)):
        o.append(circle(x + dx, y + dy, 4.6, fill='#b8bec8', stroke=INK, stroke_width=1))
    # staple through which the bolt runs (raised above the box)
    if not opened:
        o.append(rect(x - 9, y - 84, 18, 28, rx=3, fill='#5a5e68', stroke=INK, stroke_width=sw * 0.7))
        o.append(rect(x - 30, y - 72, 60, 10, rx=3, fill='#7a808c', stroke=INK, stroke_width=sw * 0.7))
    o.append(ellipse(x, y + 12, 30, 38, fill=f'url(#{bz})', stroke=INK, stroke_width=sw * 0.8))
    o.append(circle(KEYHOLE[0], KEYHOLE[1] + 6, 7, fill='#120a04'))
    o.append(path(f'M{KEYHOLE[0] - 4},{KEYHOLE[1] + 8} L{KEYHOLE[0] + 4},{KEYHOLE[1] + 8} L{KEYHOLE[0] + 6},{KEYHOLE[1] + 30} L{KEYHOLE[0] - 6},{KEYHOLE[1] + 30}Z', fill='#120a04'))
    return '\n'.join(o)


def key_in_hole(d, sw=SW, s=1.0):
    """The bow of the key sticking out of a keyhole, origin at the keyhole."""
    b = d.lin(BRONZE, 0, 0, 1, 0)
    S = lambda v: f(v * s)
    return '\n'.join([
        rect(-5 * s, -4 * s, 10 * s, 18 * s, fill=f'url(#{b})', stroke=INK, stroke_width=sw * s * 0.7),
        circle(0, -18 * s, 14 * s, fill='none', stroke=INK, stroke_width=(7 + sw) * s),
        circle(0, -18 * s, 14 * s, fill='none', stroke=f'url(#{b})', stroke_width=7 * s),
        circle(-4 * s, -23 * s, 3 * s, fill='#fff6d0', opacity=0.7),
    ])


# ---------------------------------------------------------------------------------------------
# The six symbols, drawn in a circle of radius about 44 round the origin

def symbol(d, name, sw=2.2):
    o = []
    if name == 'eagle':
        gd = d.lin([(0, '#ffe68a'), (0.5, '#e8b030'), (1, '#9a6a10')], 0, 0, 0, 1)
        for sx in (-1, 1):
            wing = (f'M{sx * 8},-6 C{sx * 20},-30 {sx * 36},-40 {sx * 46},-34 L{sx * 42},-26 L{sx * 48},-22 L{sx * 40},-14 '
                    f'L{sx * 44},-8 L{sx * 34},-2 L{sx * 36},6 L{sx * 24},6 C{sx * 16},4 {sx * 10},2 {sx * 8},-6Z')
            o.append(path(wing, fill=f'url(#{gd})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
        o.append(path('M-10,-4 Q0,-12 10,-4 L8,20 L14,34 L0,28 L-14,34 L-8,20Z', fill=f'url(#{gd})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
        o.append(path('M-2,-8 Q-4,-22 6,-24 Q14,-24 16,-18 L10,-16 Q8,-12 4,-10Z', fill=f'url(#{gd})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
        o.append(circle(7, -19, 1.8, fill=INK))
        o.append(rect(-24, 34, 48, 6, rx=2, fill='#9a6a10', stroke=INK, stroke_width=sw * 0.7))
    elif name == 'laurel':
        gr = d.lin([(0, '#8ad870'), (1, '#2a7a30')], 0, 0, 1, 1)
        for sx in (-1, 1):
            o.append(path(f'M{sx * 6},36 Q{sx * 42},24 {sx * 36},-26', stroke='#2a5a20', stroke_width=2.4, fill='none'))
            for k in range(6):
                t = k / 5
                a = math.radians(100 - t * 150)
                cx_, cy_ = sx * (10 + 30 * math.sin(math.radians(30 + t * 120)) * 1.0), 34 - t * 62
                ang = (-30 - t * 60) if sx > 0 else (210 + t * 60)
                o.append(ellipse(cx_, cy_, 11, 5, fill=f'url(#{gr})', stroke=INK, stroke_width=sw * 0.6,
                                 transform=f'rotate({f(ang)} {f(cx_)} {f(cy_)})'))
        o.append(path('M-8,36 Q0,30 8,36 L14,46 L6,42 L0,46 L-6,42 L-14,46Z', fill=ROMAN_RED, stroke=INK, stroke_width=sw * 0.7))
    elif name == 'shield':
        red = d.lin([(0, '#e0584a'), (1, '#8a1a14')], 0, 0, 1, 1)
        o.append(path('M-30,-42 Q0,-50 30,-42 L30,42 Q0,50 -30,42Z', fill=f'url(#{red})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
        o.append(path('M-24,-36 Q0,-43 24,-36 L24,36 Q0,43 -24,36Z', fill='none', stroke='#f0c050', stroke_width=2.4))
        o.append(path('M-6,-30 L6,-14 L-4,-10 L8,6', stroke='#f0c050', stroke_width=3.4, fill='none', stroke_linejoin='round'))
        o.append(path('M-6,30 L6,14 L-4,10 L8,-6', stroke='#f0c050', stroke_width=3.4, fill='none', stroke_linejoin='round', transform='translate(-2 0)'))
        o.append(circle(0, 0, 10, fill='#f0c050', stroke=INK, stroke_width=sw * 0.7))
    elif name == 'amphora':
        tc = d.lin([(0, '#e89a5a'), (0.5, '#c0642c'), (1, '#7a3414')], 0, 0, 1, 0)
        o.append(path('M-8,-40 L8,-40 L7,-30 Q26,-22 24,4 Q22,26 4,40 L0,46 L-4,40 Q-22,26 -24,4 Q-26,-22 -7,-30Z', fill=f'url(#{tc})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
        for sx in (-1, 1):
            o.append(path(f'M{sx * 7},-34 Q{sx * 24},-36 {sx * 20},-16', stroke=INK, stroke_width=3.6 + sw, fill='none', stroke_linecap='round'))
            o.append(path(f'M{sx * 7},-34 Q{sx * 24},-36 {sx * 20},-16', stroke='#c0642c', stroke_width=3.6, fill='none', stroke_linecap='round'))
        o.append(rect(-10, -44, 20, 5, rx=2, fill='#c0642c', stroke=INK, stroke_width=sw * 0.7))
        o.append(path('M-20,-4 Q0,2 20,-4', stroke='#3a1a08', stroke_width=2.2, fill='none'))
        o.append(path('M-18,8 Q0,14 18,8', stroke='#3a1a08', stroke_width=1.6, fill='none'))
    elif name == 'column':
        m = d.lin([(0, '#ffffff'), (0.6, '#dcd6cc'), (1, '#9a948a')], 0, 0, 1, 0)
        o.append(rect(-14, -30, 28, 62, fill=f'url(#{m})', stroke=INK, stroke_width=sw))
        for x in (-7, 0, 7):
            o.append(line(x, -28, x, 30, stroke='#8a847a', stroke_width=1.4))
        o.append(path('M-26,-30 L26,-30 L22,-38 L-22,-38Z', fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.8))
        for sx in (-1, 1):
            o.append(circle(sx * 22, -34, 6, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.7))
            o.append(circle(sx * 22, -34, 2, fill='#8a847a'))
        o.append(rect(-28, -44, 56, 6, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.7))
        o.append(rect(-20, 32, 40, 6, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.7))
        o.append(rect(-26, 38, 52, 7, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.7))
    elif name == 'trident':
        bl = d.lin([(0, '#8ac8ff'), (0.5, '#2a6ad0'), (1, '#12306e')], 0, 0, 1, 0)
        o.append(rect(-3.5, -20, 7, 66, rx=2, fill=f'url(#{bl})', stroke=INK, stroke_width=sw * 0.8))
        o.append(path('M-24,-40 L-24,-14 Q-24,-4 -10,-4 L10,-4 Q24,-4 24,-14 L24,-40 L20,-40 L20,-14 Q20,-10 12,-10 L-12,-10 Q-20,-10 -20,-14 L-20,-40Z',
                      fill=f'url(#{bl})', stroke=INK, stroke_width=sw * 0.8, stroke_linejoin='round'))
        for x in (-22, 0, 22):
            o.append(path(f'M{x - 7},-36 L{x},-50 L{x + 7},-36 L{x + 2},-38 L{x + 2},-10 L{x - 2},-10 L{x - 2},-38Z', fill=f'url(#{bl})', stroke=INK, stroke_width=sw * 0.8, stroke_linejoin='round'))
        o.append(rect(-8, 0, 16, 6, rx=2, fill='#f0c050', stroke=INK, stroke_width=sw * 0.6))
    return '\n'.join(o)


def pair_plate(d, sw=SW):
    """The bronze plate on the left leaf, facing the lock: the lock's two rows of symbols as the
    gate wants them, each symbol over its twin (shield, trident, eagle), under the motto PAR PARI,
    like to like. Origin at its middle, 150 x 180."""
    bz = d.lin(BRONZE, 0, 0, 1, 1)
    field = d.lin([(0, '#f4ead0'), (1, '#d8c49a')], 0, 0, 0, 1)
    o = [rect(-78, -92, 156, 184, rx=8, fill='#1a120a', opacity=0.35, transform='translate(4 5)'),
         rect(-75, -90, 150, 180, rx=8, fill=f'url(#{bz})', stroke=INK, stroke_width=sw),
         rect(-66, -60, 132, 142, rx=4, fill=f'url(#{field})', stroke=INK, stroke_width=sw * 0.6)]
    o.append(text(0, -68, 'PAR · PARI', font_family='DejaVu Sans', font_size=15, font_weight='bold', fill='#3a2414', text_anchor='middle', letter_spacing=1))
    for (dx, dy) in ((-66, -82), (66, -82), (-66, 82), (66, 82)):
        o.append(circle(dx, dy, 3.6, fill='#fff0b0', stroke=INK, stroke_width=0.8))
    for i, name in enumerate(PLAQUE_PAIRS):
        x = -44 + i * 44
        o.append(line(x, -20, x, 42, stroke='#9a7a4a', stroke_width=1.4, stroke_dasharray='3 3'))
        for y in (-22, 44):
            o.append(circle(x, y, 20, fill='#fffaf0', stroke='#9a7a4a', stroke_width=1.2))
            o.append(g(symbol(d, name, sw=2.6), transform=f'translate({x} {y}) scale(0.38)'))
        o.append(path(f'M{x - 4},6 L{x},0 L{x + 4},6 M{x - 4},16 L{x},22 L{x + 4},16', stroke='#6e4416', stroke_width=1.6, fill='none'))
    return '\n'.join(o)


def hooks(sw=SW):
    """Two iron hooks over the arch where the bar is put once lifted."""
    o = []
    for x in (-200, 200):
        o.append(path(f'M{x - 8},{HOOK_Y - 34} L{x + 8},{HOOK_Y - 34} L{x + 8},{HOOK_Y + 30} Q{x + 8},{HOOK_Y + 42} {x + 22},{HOOK_Y + 40} L{x + 22},{HOOK_Y + 24} L{x + 30},{HOOK_Y + 24} L{x + 30},{HOOK_Y + 44} Q{x + 28},{HOOK_Y + 54} {x + 8},{HOOK_Y + 52} Q{x - 8},{HOOK_Y + 50} {x - 8},{HOOK_Y + 32}Z',
                      fill='#4a4e58', stroke=INK, stroke_width=sw * 0.7, stroke_linejoin='round'))
        o.append(circle(x, HOOK_Y - 24, 3, fill='#9aa0aa'))
    return '\n'.join(o)


def doors_and_lock(d, sw=SW, ajar=0, lock_opened=False, key_in=False):
    """The doors with the answer plate and the lock box (no bar)."""
    o = [doors(d, sw, ajar), g(pair_plate(d, sw), transform=f'translate({PLATE[0]} {PLATE[1]})'), lock_box(d, sw, lock_opened)]
    if key_in:
        o.append(g(key_in_hole(d, sw), transform=f'translate({KEYHOLE[0]} {KEYHOLE[1] + 8})'))
    return '\n'.join(o)


def bar_lifted_art(d, sw=SW):
    """The bar resting on its hooks over the arch, the hasp hanging from it."""
    return '\n'.join([g(bar(d, sw), transform=f'translate(0 {HOOK_Y + 12})'),
                      g(hasp(d, sw), transform=f'translate(0 {HOOK_Y + 12 - BAR_Y})'),
                      hooks(sw)])


def empty_brackets(sw=SW):
    return '\n'.join(bracket(x, BAR_Y, sw, empty=True) for x in (-222, -110, 110, 222))


def lock_opened(d, sw=SW):
    """What opening the lock changes, in gate coordinates: the box without its staple and with the
    key in it, the bar where the hasp lay over it, and the hasp swung up."""
    lx, ly = LOCK
    below = d.clip(rect(lx - 70, BAR_Y + BAR_H / 2, 140, 220), key=('lock-below',))
    on_bar = d.clip(rect(lx - 22, BAR_Y - BAR_H / 2 - 2, 44, BAR_H + 4), key=('lock-on-bar',))
    return '\n'.join([g(doors_and_lock(d, sw, lock_opened=True, key_in=True), clip_path=f'url(#{below})'),
                      g(bar_in_place(d, sw), clip_path=f'url(#{on_bar})'),
                      hasp(d, sw, up=True)])
