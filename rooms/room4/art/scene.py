"""Room4.svg: the sky lounge at the top of the tower, dusk over Dubai."""
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
from world import world

HOLE = (460, 245)          # centre of the cut circle on the middle pane
HOLE_R = 66
HELI = (470, 205)          # the helicopter's door when it hovers outside
HELI_S = 0.9
MULLIONS = [118, 345, 575, 792]

# The tablet's 24 stick places: the sides of a 3 x 3 grid, (kind, column, row) of the side's start corner.
# The four corner squares each lack one side at the start (17, 23, 13, 20).
PLACES = {6: ('H', 0, 0), 17: ('V', 1, 0), 12: ('H', 0, 1), 5: ('V', 0, 0),
          1: ('H', 2, 0), 11: ('V', 3, 0), 23: ('H', 2, 1), 4: ('V', 2, 0),
          7: ('H', 2, 2), 8: ('V', 3, 2), 3: ('H', 2, 3), 13: ('V', 2, 2),
          20: ('H', 0, 2), 9: ('V', 1, 2), 10: ('H', 0, 3), 2: ('V', 0, 2),
          14: ('H', 1, 0), 15: ('H', 1, 1), 16: ('V', 2, 1), 18: ('V', 3, 1),
          19: ('H', 1, 2), 21: ('H', 1, 3), 22: ('V', 1, 1), 24: ('V', 0, 1)}
SILL = 432
FLOOR = 444


def frame(doc):
    """Everything of the room that stands behind the furniture: glass, mullions, walls, ceiling, floor."""
    o = []
    # glass tint and reflections on the three panes
    tint = doc.lin([(0, '#a8e0f0', 0.05), (0.6, '#9ad0e8', 0.1), (1, '#7ab8d8', 0.2)], 0, 40, 0, SILL, user=True)
    for a, b in zip(MULLIONS, MULLIONS[1:]):
        o.append(rect(a, 44, b - a, SILL - 44, fill=f'url(#{tint})'))
        o.append(poly([(a + 20, 54), (a + 62, 54), (a + 12, SILL - 60), (a + 6, SILL - 110)], fill='#ffffff', opacity=0.05))
        o.append(poly([(a + 80, 54), (a + 92, 54), (a + 30, SILL - 10), (a + 22, SILL - 10)], fill='#ffffff', opacity=0.06))
        o.append(poly([(b - 40, 54), (b - 30, 54), (b - 90, SILL - 8), (b - 96, SILL - 8)], fill='#ffffff', opacity=0.04))
    # the safety decal low on the middle pane: how the circle cutter goes together
    o.append(decal(doc, 354, 322, 0.4))
    # ceiling with recessed lights
    ceil = doc.lin([(0, '#1c2030'), (1, '#3a4256')], 0, 0, 0, 1)
    o.append(rect(0, 0, 850, 46, fill=f'url(#{ceil})'))
    o.append(rect(0, 42, 850, 4, fill='#c9963f'))
    o.append(rect(0, 44, 850, 1, fill='#fbe3a4', opacity=0.7))
    cone = doc.lin([(0, '#ffe7a8', 0.35), (1, '#ffe7a8', 0)], 0, 0, 0, 1)
    for x in (56, 232, 460, 690):
        o.append(ellipse(x, 24, 16, 4, fill='#fff3cc'))
        o.append(ellipse(x, 24, 24, 7, fill='#ffe7a8', opacity=0.25))
    # top rail of the windows
    st = doc.lin(STEEL, 0, 0, 0, 1)
    o.append(rect(0, 46, 850, 9, fill=f'url(#{st})'))
    o.append(rect(0, 55, 850, 1.5, fill='#2a3040', opacity=0.6))
    # left wall: sand-coloured stone with a brass plaque
    wall = doc.lin([(0, '#b88a4e'), (0.6, '#d8b278'), (1, '#caa066')], 0, 0, 1, 0)
    o.append(rect(0, 46, 114, FLOOR - 46, fill=f'url(#{wall})'))
    for y in (130, 230, 330):
        o.append(rect(0, y, 114, 1.6, fill='#8a6434', opacity=0.55))
        o.append(rect(0, y + 1.6, 114, 1, fill='#f4dcaa', opacity=0.6))
    o.append(rect(36, 46, 1.4, FLOOR - 46, fill='#8a6434', opacity=0.35))
    o.append(rect(104, 46, 10, FLOOR - 46, fill='#7a5a30', opacity=0.35))
    pl = doc.lin(GOLD, 0, 0, 1, 1)
    o.append(rect(24, 150, 68, 64, rx=4, fill=f'url(#{pl})', stroke='#5a3c14', stroke_width=1.4))
    o.append(rect(28, 154, 60, 56, rx=3, fill='none', stroke='#fff0c0', stroke_width=0.8, opacity=0.7))
    o.append(path('M58,158 L60,184 L62,184 L64,196 L56,196 L58,184Z', fill='#5a3c14'))
    o.append(path('M58,162 L59,158 L60,162Z M55,196 L65,196 L66,199 L54,199Z', fill='#5a3c14'))
    o.append(text(58, 206, 'LEVEL 148', font_family='DejaVu Sans', font_size=6.5, font_weight='bold', fill='#4a3010', text_anchor='middle'))
    o.append(text(58, 176, '555 m', font_family='DejaVu Sans', font_size=6, fill='#4a3010', text_anchor='middle', transform='translate(-20 0)'))
    # mullions
    for x in MULLIONS:
        o.append(rect(x - 6, 46, 12, SILL - 40, fill=f'url(#{doc.lin(STEEL, 0, 0, 1, 0)})'))
        o.append(rect(x - 6, 46, 1.2, SILL - 40, fill='#ffffff', opacity=0.5))
        o.append(rect(x + 4.8, 46, 1.2, SILL - 40, fill='#2a3040', opacity=0.6))
    # right column
    col = doc.lin([(0, '#3a4256'), (0.3, '#5a6478'), (1, '#2a3040')], 0, 0, 1, 0)
    o.append(rect(798, 46, 60, FLOOR - 46, fill=f'url(#{col})'))
    o.append(rect(812, 46, 2, FLOOR - 46, fill='#c9963f', opacity=0.8))
    # sill rail with its gold trim
    o.append(rect(0, SILL, 850, FLOOR - SILL, fill=f'url(#{st})'))
    o.append(rect(0, SILL + 4, 850, 2, fill='#c9963f'))
    # polished floor with the windows' reflections
    fl = doc.lin([(0, '#3a3048'), (0.5, '#241e32'), (1, '#16121f')], 0, FLOOR, 0, 540, user=True)
    o.append(rect(0, FLOOR, 850, 96, fill=f'url(#{fl})'))
    refl = doc.lin([(0, '#f3a06a', 0.3), (0.5, '#b86a8a', 0.12), (1, '#6a4a86', 0)], 0, FLOOR, 0, 540, user=True)
    for a, b in zip(MULLIONS, MULLIONS[1:]):
        o.append(poly([(a + 6, FLOOR), (b - 6, FLOOR), (b + (b - 450) * 0.25, 540), (a + (a - 450) * 0.25, 540)], fill=f'url(#{refl})'))
    for y, op in ((466, 0.7), (500, 0.55)):
        o.append(rect(0, y, 850, 1.6, fill='#c9963f', opacity=op))
    for k in range(-6, 8):
        xb = 450 + k * 150
        o.append(line(450 + k * 52, FLOOR, xb, 540, stroke='#5a4e6a', stroke_width=1, opacity=0.5))
    o.append(rug(doc))
    # ceiling panels and a strip of light along the windows
    for x in range(0, 850, 106):
        o.append(rect(x, 0, 1.2, 42, fill='#12141e', opacity=0.6))
    o.append(rect(0, 36, 850, 2, fill='#ffe7a8', opacity=0.55))
    return doc.group_def('\n'.join(o))


def rug(doc):
    """A deep indigo rug with a gold border and eight-pointed stars, lying in perspective."""
    field = doc.lin([(0, '#2a2a5a'), (1, '#1a1a3e')], 0, 0, 0, 1)
    o = [poly([(246, 458), (614, 458), (676, 540), (184, 540)], fill='#0b0a18', opacity=0.35),
         poly([(250, 455), (610, 455), (672, 540), (188, 540)], fill='#c9963f', stroke='#6a4810', stroke_width=1),
         poly([(258, 459), (602, 459), (660, 540), (200, 540)], fill=f'url(#{field})'),
         poly([(268, 463), (592, 463), (644, 540), (216, 540)], fill='none', stroke='#e2b45e', stroke_width=1.2, stroke_dasharray='4 3')]
    for row, (y, sc) in enumerate([(476, 0.7), (508, 0.9)]):
        n = 5 if row == 0 else 6
        x0, x1 = (296, 564) if row == 0 else (270, 590)
        for k in range(n):
            x = x0 + (x1 - x0) * k / (n - 1)
            r = 9 * sc
            sq = lambda rot: poly([(x + r * math.cos(math.radians(rot + a)), y + r * 0.45 * math.sin(math.radians(rot + a))) for a in (0, 90, 180, 270)],
                                  fill='#e2b45e', opacity=0.85)
            o.append(sq(0))
            o.append(sq(45))
            o.append(ellipse(x, y, r * 0.32, r * 0.15, fill='#2a2a5a'))
    return '\n'.join(o)


def decal(doc, x, y, s):
    """Window maintenance decal, 150 x 110 at s = 1 with its top-left at (x, y): cup, rod, diamond, cut."""
    o = []
    o.append(rect(0, 0, 150, 110, rx=8, fill='#f8f4ea', opacity=0.92, stroke='#2a3a5a', stroke_width=2))
    o.append(rect(0, 0, 150, 22, rx=8, fill='#2a5a8a'))
    o.append(rect(0, 14, 150, 8, fill='#2a5a8a'))
    o.append(text(75, 15.5, 'GLASS CUTTER', font_family='DejaVu Sans', font_size=10.5, font_weight='bold', fill='#ffffff', text_anchor='middle'))
    # three numbered steps
    for k, label in enumerate(['1', '2', '3']):
        cx = 26 + k * 48
        o.append(circle(cx - 16, 34, 6.5, fill='#c9963f'))
        o.append(text(cx - 16, 37.5, label, font_family='DejaVu Sans', font_size=9, font_weight='bold', fill='#ffffff', text_anchor='middle'))
    # 1: cup
    o.append(circle(26, 60, 13, fill='#3e4452', stroke='#1f2438', stroke_width=1.6))
    o.append(rect(15, 57, 22, 6, rx=3, fill='#e2b45e', stroke='#1f2438', stroke_width=1))
    # 2: rod
    o.append(rect(54, 57, 44, 6, rx=3, fill='#b9c3ce', stroke='#1f2438', stroke_width=1.2))
    # 3: diamond
    o.append(poly([(112, 56), (118, 50), (128, 50), (134, 56), (123, 70)], fill='#bff0ff', stroke='#1f2438', stroke_width=1.4, stroke_linejoin='round'))
    o.append(line(112, 56, 134, 56, stroke='#1f2438', stroke_width=0.8))
    o.append(path('M42,60 l6,0 m-3,-3 l3,3 l-3,3 M100,60 l6,0 m-3,-3 l3,3 l-3,3', stroke='#2a5a8a', stroke_width=1.6, fill='none'))
    # then turn it round: a dashed circle with an arrow
    o.append(circle(75, 92, 12, fill='none', stroke='#2a5a8a', stroke_width=1.6, stroke_dasharray='3 2'))
    o.append(circle(75, 92, 2.4, fill='#3e4452'))
    o.append(line(75, 92, 87, 92, stroke='#8a94a6', stroke_width=1.6))
    o.append(path('M86,84 l4,-4 l1,6z', fill='#2a5a8a'))
    o.append(text(22, 96, 'CUT', font_family='DejaVu Sans', font_size=8, font_weight='bold', fill='#2a5a8a', text_anchor='middle'))
    o.append(text(128, 96, 'PUSH', font_family='DejaVu Sans', font_size=8, font_weight='bold', fill='#2a5a8a', text_anchor='middle'))
    return g(o, transform=f'translate({f(x)} {f(y)}) scale({f(s)})')


def hole_view(doc, world_id, r, world_tf, inside=''):
    """Through the hole: the outside without the glass (and whatever hovers there), and a ring of
    jagged edges round it."""
    cl = doc.clip(circle(0, 0, r - 1))
    o = [g([use(world_id, transform=world_tf), inside], clip_path=f'url(#{cl})')]
    rnd = random.Random(int(r * 10))
    # rim of broken glass: a thin band of pale shards
    pts_out, pts_in = [], []
    n = 40
    for k in range(n):
        a = 2 * math.pi * k / n
        ro = r + rnd.uniform(2, 6) * r / 66
        ri = r - rnd.uniform(0, 3) * r / 66
        pts_out.append((ro * math.cos(a), ro * math.sin(a)))
        pts_in.append((ri * math.cos(a + 0.04), ri * math.sin(a + 0.04)))
    ring = 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts_out) + 'Z M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in reversed(pts_in)) + 'Z'
    o.append(path(ring, fill='#e8f6fc', opacity=0.55, fill_rule='evenodd'))
    o.append(circle(0, 0, r, fill='none', stroke='#ffffff', stroke_width=1.6 * r / 66, opacity=0.9))
    o.append(circle(0, 0, r + 4 * r / 66, fill='none', stroke='#2a4a66', stroke_width=1.0 * r / 66, opacity=0.6))
    # a few cracks running out into the glass
    for a in (20, 75, 140, 200, 250, 320):
        a = math.radians(a + rnd.uniform(-8, 8))
        ln = rnd.uniform(10, 22) * r / 66
        x0, y0 = (r + 3) * math.cos(a), (r + 3) * math.sin(a)
        xm, ym = (r + 3 + ln * 0.5) * math.cos(a + 0.05), (r + 3 + ln * 0.5) * math.sin(a + 0.05)
        x1, y1 = (r + 3 + ln) * math.cos(a - 0.03), (r + 3 + ln) * math.sin(a - 0.03)
        o.append(path(f'M{f(x0)},{f(y0)} L{f(xm)},{f(ym)} L{f(x1)},{f(y1)}', stroke='#ffffff', stroke_width=1.1 * r / 66, fill='none', opacity=0.8))
    return '\n'.join(o)


def tablet_small(doc):
    """The emergency tablet on its little stand, as the scene shows it (about 62 x 44)."""
    body = doc.lin([(0, '#3a4256'), (1, '#1a1e2a')], 0, 0, 0, 1)
    scr = doc.lin([(0, '#17345a'), (1, '#0c1a30')], 0, 0, 0, 1)
    o = [ellipse(0, 22, 34, 4, fill='#0b1020', opacity=0.35),
         path('M-6,22 L-2,6 L2,6 L6,22Z', fill='#8a94a6', stroke=INK, stroke_width=1),
         path('M-31,-20 L29,-23 L32,17 L-30,20 Z', fill=f'url(#{body})', stroke=INK, stroke_width=1.4, stroke_linejoin='round'),
         path('M-27,-16 L26,-19 L28,13 L-26,16 Z', fill=f'url(#{scr})'),
         rect(-24, -15, 24, 3, fill='#c0392b', transform='rotate(-3)'),
         ]
    for n, (kind, c, r) in PLACES.items():
        if n > 12:
            continue
        x, y = -24 + c * 8, -9 + r * 7.4
        o.append(rect(x, y - 0.7, 8, 1.4, fill='#e2b45e', transform='rotate(-3)') if kind == 'H' else rect(x - 0.7, y, 1.4, 7.4, fill='#e2b45e', transform='rotate(-3)'))
    o.append(circle(18, 2, 6, fill='#5a6478', stroke='#8a94a6', stroke_width=0.8))
    o.append(path('M16,1 v-2 a2,2 0 0 1 4,0 v2', stroke='#dfe4ec', stroke_width=0.8, fill='none'))
    o.append(rect(15.5, 1, 5, 4, rx=0.6, fill='#dfe4ec'))
    return '\n'.join(o)


def planter(doc, s=1.0):
    """Brass planter, 64 wide and 72 tall at s = 1, origin at the middle of its rim; a brass tag on the front."""
    brass = doc.lin([(0, '#7f5618'), (0.2, '#c9963f'), (0.45, '#fbe3a4'), (0.7, '#d9a650'), (1, '#6a4810')], 0, 0, 1, 0)
    o = [ellipse(0, 74 * s, 44 * s, 7 * s, fill='#0b1020', opacity=0.4),
         path(f'M{f(-32 * s)},0 L{f(-28 * s)},{f(72 * s)} Q0,{f(78 * s)} {f(28 * s)},{f(72 * s)} L{f(32 * s)},0Z', fill=f'url(#{brass})', stroke=INK, stroke_width=1.6 * s),
         ellipse(0, 0, 32 * s, 5 * s, fill='#3a2a14', stroke=INK, stroke_width=1.4 * s),
         ellipse(0, 1 * s, 28 * s, 3.4 * s, fill='#5a4024')]
    for y in (14, 60):
        o.append(path(f'M{f(-31.2 * s)},{f(y * s)} Q0,{f((y + 5) * s)} {f(31.2 * s)},{f(y * s)}', stroke='#6a4810', stroke_width=1.4 * s, fill='none'))
        o.append(path(f'M{f(-31 * s)},{f((y + 1.6) * s)} Q0,{f((y + 6.6) * s)} {f(31 * s)},{f((y + 1.6) * s)}', stroke='#fff0c0', stroke_width=0.8 * s, fill='none', opacity=0.7))
    return '\n'.join(o)


def plant_tag(doc, s=1.0):
    """A little enamel tag: a mister with drops and "MIST ME", centred on its origin (50 x 34 at s = 1)."""
    o = [rect(-25 * s, -17 * s, 50 * s, 34 * s, rx=4 * s, fill='#f8f4ea', stroke='#5a3c14', stroke_width=1.4 * s),
         rect(-21 * s, -13 * s, 16 * s, 20 * s, rx=2 * s, fill='#44b092', stroke='#1f2438', stroke_width=0.9 * s),
         rect(-17 * s, -18 * s, 8 * s, 6 * s, rx=1 * s, fill='#e2b45e', stroke='#1f2438', stroke_width=0.8 * s),
         rect(-24 * s, -17 * s, 8 * s, 2.6 * s, fill='#e2b45e', stroke='#1f2438', stroke_width=0.6 * s)]
    for (x, y) in [(2, -10), (8, -4), (2, 2), (12, -12)]:
        o.append(path(f'M{f(x * s)},{f((y - 3) * s)} q{f(2.2 * s)},{f(3 * s)} 0,{f(4.4 * s)} q{f(-2.2 * s)},{f(-1.4 * s)} 0,{f(-4.4 * s)}z', fill='#3aa0d8'))
    o.append(path(f'M{f(16 * s)},{f(4 * s)} C{f(14 * s)},{f(-4 * s)} {f(20 * s)},{f(-10 * s)} {f(24 * s)},{f(-12 * s)} C{f(24 * s)},{f(-4 * s)} {f(20 * s)},{f(2 * s)} {f(16 * s)},{f(4 * s)}Z', fill='#4aa84e'))
    o.append(text(0, 14 * s, 'MIST ME', font_family='DejaVu Sans', font_size=7 * s, font_weight='bold', fill='#2a6a30', text_anchor='middle'))
    return '\n'.join(o)


def wilted_plant(doc, s=1.0, seed=7):
    """Thirsty plant: bowed stems, limp yellowing leaves and closed buds hanging down; origin at the soil."""
    rnd = random.Random(seed)
    o = []
    cols = [('#9a9a5a', '#5a5a30'), ('#b0a060', '#6a5a30'), ('#8a8e5a', '#4e5230'), ('#a8925a', '#6a4e2a')]
    for k in range(6):
        x0 = (-16 + k * 6.4) * s
        dx = (-1 if k < 3 else 1) * rnd.uniform(14, 26) * s
        h = rnd.uniform(44, 70) * s
        ax, ay = x0 + dx, -h
        tx, ty = x0 + dx * 1.9, -h * rnd.uniform(0.25, 0.45)
        o.append(path(f'M{f(x0)},0 Q{f(x0 + dx * 0.2)},{f(-h * 0.9)} {f(ax)},{f(ay)} Q{f(ax + dx * 0.6)},{f(ay)} {f(tx)},{f(ty)}',
                      stroke='#6a6a3a', stroke_width=2.2 * s, fill='none', stroke_linecap='round'))
        for j in range(3):
            t = 0.35 + j * 0.25
            lx = x0 + (ax - x0) * t
            ly = -h * t * 0.95
            fc, vc = cols[rnd.randrange(len(cols))]
            o.append(leaf(lx, ly, rnd.uniform(24, 34) * s, 9.5 * s, 90 + (1 if dx > 0 else -1) * rnd.uniform(15, 55), fc, vc, sw=1.1 * s))
        o.append(path(f'M{f(tx)},{f(ty)} q{f(1 * s)},{f(6 * s)} 0,{f(10 * s)}', stroke='#6a6a3a', stroke_width=1.4 * s, fill='none'))
        o.append(path(f'M{f(tx - 4 * s)},{f(ty + 9 * s)} Q{f(tx)},{f(ty + 26 * s)} {f(tx + 4 * s)},{f(ty + 9 * s)}Z', fill='#b07a6a', stroke='#5a3a2a', stroke_width=1.1 * s))
        o.append(path(f'M{f(tx - 4 * s)},{f(ty + 9 * s)} q{f(4 * s)},{f(-3 * s)} {f(8 * s)},0', fill='#6a8a4a', stroke='#3a5a2a', stroke_width=0.8 * s))
    # a fallen leaf on the soil
    o.append(leaf(-8 * s, -1 * s, 18 * s, 5 * s, 10, '#b0905a', '#6a4e2a', sw=0.9 * s))
    return '\n'.join(o)


# Where the misted plant's flowers open, relative to the soil at scale 1; the first hides the diamond.
BLOOM_SPOTS = [(-11.5, -62.7), (18, -80), (30, -52), (-36, -46), (4, -92), (-30, -84), (12, -34)]


def bloom(doc, s=1.0, seed=11, spots=None):
    """The same plant misted: fresh upright leaves, open pink flowers and glistening drops."""
    rnd = random.Random(seed)
    lf = doc.lin([(0, '#7ed46a'), (1, '#2f8a3e')], 0, 0, 0, 1)
    o = []
    spots = spots or BLOOM_SPOTS
    for (x, y) in spots:
        o.append(path(f'M0,0 Q{f(x * 0.3 * s)},{f(y * 0.6 * s)} {f(x * s)},{f(y * s)}', stroke='#3a7a34', stroke_width=2.6 * s, fill='none', stroke_linecap='round'))
    for k in range(16):
        a = -90 + (k - 7.5) * 11 + rnd.uniform(-6, 6)
        o.append(leaf(rnd.uniform(-8, 8) * s, -rnd.uniform(2, 30) * s, rnd.uniform(36, 54) * s, rnd.uniform(9, 13) * s, a, f'url(#{lf})', '#1f5a2a', sw=1.3 * s))
    for i, (x, y) in enumerate(spots):
        o.append(g(flower(doc, s * rnd.uniform(0.5, 0.62), rot=rnd.uniform(0, 72)), transform=f'translate({f(x * s)} {f(y * s)})'))
    for k in range(10):
        x, y = rnd.uniform(-40, 40) * s, -rnd.uniform(20, 90) * s
        o.append(circle(x, y, 1.6 * s, fill='#dff6ff', stroke='#5ab0d8', stroke_width=0.6 * s))
    return '\n'.join(o)


def lamp_parts(doc, s):
    """The lamp's base, lower tube and empty coupling; origin at the base's middle on the floor."""
    st = doc.lin(STEEL, 0, 0, 1, 0)
    dk = doc.rad([(0, '#9aa4b4'), (0.7, '#5a6474'), (1, '#3a4256')], 0.5, 0.3, 0.7)
    S = lambda v: v * s
    return '\n'.join([
        ellipse(0, S(4), S(92), S(14), fill='#0b1020', opacity=0.4),
        ellipse(0, 0, S(80), S(15), fill=f'url(#{dk})', stroke=INK, stroke_width=S(2.6)),
        path(f'M{f(S(-80))},0 L{f(S(-80))},{f(S(6))} A{f(S(80))},{f(S(15))} 0 0 0 {f(S(80))},{f(S(6))} L{f(S(80))},0', fill='#3a4256', stroke=INK, stroke_width=S(2.2)),
        ellipse(0, S(-3), S(60), S(9), fill='none', stroke='#c8d0dc', stroke_width=S(1.4), opacity=0.6),
        rect(S(-9), S(-164), S(18), S(162), fill=f'url(#{st})', stroke=INK, stroke_width=S(2.2)),
        rect(S(-5), S(-160), S(4), S(156), fill='#ffffff', opacity=0.5),
        rect(S(-13), S(-178), S(26), S(16), rx=S(3), fill=f'url(#{doc.lin(GOLD, 0, 0, 1, 0)})', stroke=INK, stroke_width=S(2)),
        ellipse(0, S(-178), S(7), S(2.5), fill='#2a3040'),
    ])


def lamp_upper(doc, s, shade=True, head=True, loose=False):
    """What stands in the coupling: the upper rod, with or without its bulb head and shade.
    Origin at the coupling (the top of the lower tube)."""
    S = lambda v: v * s
    o = []
    tf = f'rotate({-7 if loose else 0}) translate(0 {f(S(-10)) if loose else 0})'
    inner = [g(rod(doc, S(140), thick=S(11), sw=s), transform='rotate(-90)')]
    if head:
        if shade:
            glow = doc.rad([(0, '#fff2b8', 0.55), (1, '#ffd070', 0)])
            inner.insert(0, ellipse(0, S(-130), S(150), S(110), fill=f'url(#{glow})'))
        inner.append(g(bulb_head(doc, s, lit=True), transform=f'translate(0 {f(S(-140))})'))
        if shade:
            inner.append(g(lamp_shade(doc, s, lit=True), transform=f'translate(0 {f(S(-146))})'))
    o.append(g(inner, transform=tf))
    return '\n'.join(o)


def fallen_parts(doc, s, shade=True, head=True):
    """Shade and bulb head put down on the floor beside the lamp (positions relative to the base)."""
    o = []
    if shade:
        o.append(ellipse(S_(200, s), S_(14, s), S_(80, s), S_(10, s), fill='#0b1020', opacity=0.35))
        o.append(g(lamp_shade(doc, s, lit=False), transform=f'translate({f(S_(200, s))} {f(S_(12, s))}) rotate(-8)'))
    if head:
        o.append(ellipse(S_(100, s), S_(44, s), S_(30, s), S_(6, s), fill='#0b1020', opacity=0.35))
        o.append(g(bulb_head(doc, s, lit=False), transform=f'translate({f(S_(86, s))} {f(S_(40, s))}) rotate(-80)'))
    return '\n'.join(o)


def S_(v, s):
    return v * s


def build(out):
    d = Doc('d', (0, 0, 850, 540))
    W = world(d)
    F = frame(d)
    heli = helicopter(d)
    o = d.out
    o(in_view(d, use(W)))
    o(named('helicopter', use(heli, transform=f'scale({HELI_S})'), *HELI, hidden=True))
    o(in_view(d, use(F)))
    cx, cy = HOLE
    o(named('glass_ven', g(suction_cup_face(d), transform='scale(0.43)'), cx, cy, hidden=True))
    o(named('glass_lamp', g(rod(d, 150, thick=10, sw=1), transform='scale(0.44)'), cx, cy, hidden=True))
    # the broken glass: the hole, and the cut disc lying on the floor below with the cutter on it
    disc = [ellipse(0, 212, 64, 10, fill='#0b1020', opacity=0.35),
            ellipse(0, 208, 62, 9, fill='#bfe6f4', opacity=0.55, stroke='#ffffff', stroke_width=1.2),
            ellipse(-6, 206, 40, 5, fill='#ffffff', opacity=0.25),
            g(suction_cup_side(d, 0.3), transform='translate(-8 200)'),
            g(rod(d, 150, thick=10), transform='translate(4 204) scale(0.4) rotate(8)')]
    o(named('glass_broken', [hole_view(d, W, HOLE_R, f'translate({-cx} {-cy})')] + disc, cx, cy, hidden=True))
    hc = d.clip(circle(0, 0, HOLE_R - 1.5))
    o(named('helicopter_glass', g(use(heli, transform=f'translate({HELI[0] - cx} {HELI[1] - cy}) scale({HELI_S})'), clip_path=f'url(#{hc})'), cx, cy, hidden=True))
    # --- furniture ---
    marble = d.lin([(0, '#fbf4e6'), (0.5, '#efe0c4'), (1, '#d8c29a')], 0, 0, 0, 1)
    st = d.lin(STEEL, 0, 0, 1, 0)
    table = [ellipse(236, 456, 118, 8, fill='#0b1020', opacity=0.45)]
    for x in (152, 306):
        table.append(path(f'M{x},368 L{x + 14},368 L{x + 18},452 L{x - 4},452Z', fill=f'url(#{st})', stroke=INK, stroke_width=1.2))
        table.append(rect(x - 6, 450, 26, 4, rx=1.5, fill='#4a5464', stroke=INK, stroke_width=0.8))
    table.append(rect(140, 400, 190, 5, fill='#8a94a6', stroke=INK, stroke_width=0.8))
    table.append(poly([(146, 338), (326, 338), (336, 356), (134, 356)], fill=f'url(#{marble})', stroke=INK, stroke_width=1.3, stroke_linejoin='round'))
    table.append(path('M170,342 Q200,346 220,341 T280,347 M250,352 Q280,346 320,350', stroke='#c8b088', stroke_width=0.8, fill='none', opacity=0.8))
    table.append(rect(134, 356, 202, 12, fill=f'url(#{d.lin(GOLD, 0, 0, 0, 1)})', stroke=INK, stroke_width=1.3))
    table.append(rect(136, 358, 198, 1.4, fill='#fff3c8', opacity=0.7))
    o(g(table))
    o(named('ipad', tablet_small(d), 192, 326))
    o(named('spray', g(spray_bottle(d), transform='scale(0.3)'), 306, 316))
    # planter with its thirsty plant and the tag that asks for mist
    px, py = 630, 398
    o(g([g(wilted_plant(d, 0.95), transform=f'translate({px} {py + 2})'), g(planter(d), transform=f'translate({px} {py})'),
         g(plant_tag(d, 0.34), transform=f'translate({px} {py + 36})')]))
    pc = d.clip(rect(-70, -104, 140, 186))
    o(named('flowers', [g([use(W, transform=f'translate({-px} {-py})'), use(F, transform=f'translate({-px} {-py})')], clip_path=f'url(#{pc})'),
                        g(bloom(d, 0.95), transform='translate(0 2)'),
                        g(planter(d), transform='translate(0 0)'), g(plant_tag(d, 0.34), transform='translate(0 36)')], px, py, hidden=True))
    # the lamp, standing forward of the right-hand pane
    lx, ly = 735, 481
    o(g([g(lamp_parts(d, 0.5), transform=f'translate({lx} {ly})'), g(lamp_upper(d, 0.5), transform=f'translate({lx} {ly - 89})')]))
    lc = d.clip(rect(-50, -232, 100, 252))
    o(named('lamp_hidden', [g([use(W, transform=f'translate({-lx} {-ly})'), use(F, transform=f'translate({-lx} {-ly})')], clip_path=f'url(#{lc})'),
                            in_view(d, [lamp_parts(d, 0.5), fallen_parts(d, 0.5)], at=(lx, ly))], lx, ly, hidden=True))
    # openers: invisible areas over the objects, above everything so nothing else takes their touches
    o(named('closeup_btn_1', tap_area(-106, -45, 212, 172), 236, 330))
    o(named('closeup_btn_2', tap_area(-38, -226, 76, 236), lx, ly))
    o(named('closeup_btn_3', tap_area(-108, -191, 216, 376), cx, cy))
    o(named('closeup_btn_4', tap_area(-54, -98, 108, 176), px, py))
    # the way out: the helicopter's rope ladder hooked over the rim of the hole
    hx, hy = HELI[0] - cx, HELI[1] - cy + 22 * HELI_S
    glow = d.rad([(0, '#ffe7a8', 0), (0.82, '#ffe7a8', 0), (0.9, '#ffd270', 0.55), (1, '#ffd270', 0)])
    o(named('doorOpen', [circle(0, 0, HOLE_R + 12, fill=f'url(#{glow})'), rope_ladder(hx, hy, 2, HOLE_R + 2, width=12, rung_every=8, sw=0.7),
                         tap_area(-HOLE_R, -HOLE_R, 2 * HOLE_R, 2 * HOLE_R + 10)], cx, cy, hidden=True))
    d.write(out, 'Chapter 4, Burj Khalifa: the sky lounge on level 148 at dusk, Dubai far below. 850 x 540.')

