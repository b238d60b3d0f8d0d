"""Objects of chapter 7, each drawn round its own origin at close-up size; the scene scales them
down. `sw` is the outline width in the object's own units, so the scene can keep its outlines
as heavy as the close-ups' after scaling."""
import math, random
from svg import *

INK = '#3a2414'            # outline of everything the player handles: dark umber
SW = 2.4                   # outline weight in the close-ups; the scene uses about half

# Travertine of the arena wall, the brick of the ruined vaults, the sand of the arena.
TRAV = [(0, '#f3e7cb'), (0.5, '#e3cfa5'), (1, '#c9ad7c')]
TRAV_BLOCKS = ['#eadcbc', '#e4d3ae', '#efe3c6', '#ddc9a0', '#e8d8b4', '#d9c39a']
MORTAR = '#a98c5e'
BRICK = ['#b9683f', '#a85a36', '#c77a4e', '#9c5030']
SAND = [(0, '#f0d7a0'), (0.5, '#e2bf82'), (1, '#c99c5e')]
WOOD = [(0, '#b07a45'), (0.5, '#8a5a30'), (1, '#5e3a1c')]
BRONZE = [(0, '#f6d890'), (0.35, '#d9a24e'), (0.7, '#a8702c'), (1, '#6e4416')]
IRON = [(0, '#9aa0aa'), (0.4, '#6a707c'), (1, '#33363e')]
STEEL = [(0, '#f4f6f8'), (0.4, '#c4cad2'), (0.75, '#8a929e'), (1, '#5a616c')]
MARBLE = [(0, '#fdfaf2'), (0.6, '#efe6d4'), (1, '#d8caac')]
ROMAN_RED = '#a32a1e'

# The four gems: colour and cut, so they differ by shape as much as by colour.
GEMS = {
    'red': {'cut': 'round', 'light': '#ff8a7a', 'mid': '#e0302a', 'dark': '#7a0c12'},
    'blue': {'cut': 'square', 'light': '#9ad4ff', 'mid': '#2a6ee0', 'dark': '#0c2a6e'},
    'green': {'cut': 'hexagon', 'light': '#a6f0b0', 'mid': '#1fa650', 'dark': '#0a4a24'},
    'yellow': {'cut': 'triangle', 'light': '#fff6a8', 'mid': '#f2c21a', 'dark': '#8a6200'},
}


def shape_points(cut, r, rot=0):
    """Outline of a gem's cut (or its socket) with circumradius r."""
    if cut == 'round':
        n, a0 = 16, 0
    elif cut == 'square':
        n, a0 = 4, 45
    elif cut == 'hexagon':
        n, a0 = 6, 0
    else:
        n, a0 = 3, -90
    k = 1.2 if cut == 'square' else 1.0
    return [(r * k * math.cos(math.radians(a0 + rot + i * 360 / n)), r * k * math.sin(math.radians(a0 + rot + i * 360 / n))) for i in range(n)]


def gem(d, colour, r=30, sw=SW, dirty=False):
    """A cut gem centred on its origin: table, facets, a highlight and a sparkle."""
    p = GEMS[colour]
    cut = p['cut']
    o = []
    body = d.rad([(0, p['light']), (0.55, p['mid']), (1, p['dark'])], 0.38, 0.32, 0.8)
    if cut == 'triangle':
        r = r * 1.12
        cy = r * 0.12
    else:
        cy = 0
    outer = [(x, y + cy) for x, y in shape_points(cut, r)]
    inner = [(x * 0.55, y * 0.55 + cy) for x, y in shape_points(cut, r)]
    if cut == 'round':
        outer = [(r * math.cos(math.radians(i * 22.5)), r * math.sin(math.radians(i * 22.5))) for i in range(16)]
        inner = [(r * 0.52 * math.cos(math.radians(i * 45 + 22.5)), r * 0.52 * math.sin(math.radians(i * 45 + 22.5))) for i in range(8)]
    o.append(poly(outer, fill=f'url(#{body})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    # facets: lines from the table's corners to the girdle
    fac = []
    if cut == 'round':
        for i, (x, y) in enumerate(inner):
            ox, oy = outer[(2 * i + 1) % 16]
            fac.append(f'M{f(x)},{f(y)} L{f(ox)},{f(oy)}')
    else:
        for (x, y), (ox, oy) in zip(inner, outer):
            fac.append(f'M{f(x)},{f(y)} L{f(ox)},{f(oy)}')
    o.append(path(''.join(fac), stroke=p['dark'], stroke_width=sw * 0.45, fill='none', opacity=0.7))
    table = d.lin([(0, p['light']), (1, p['mid'])], 0, 0, 1, 1)
    o.append(poly(inner, fill=f'url(#{table})', stroke=p['dark'], stroke_width=sw * 0.4, stroke_linejoin='round', opacity=0.95))
    # light from the upper left
    o.append(path(f'M{f(-r * 0.55)},{f(-r * 0.2 + cy)} Q{f(-r * 0.45)},{f(-r * 0.55 + cy)} {f(-r * 0.12)},{f(-r * 0.62 + cy)}',
                  stroke='#ffffff', stroke_width=sw * 1.1, fill='none', stroke_linecap='round', opacity=0.8))
    if dirty:
        rnd = random.Random(7)
        mud = d.rad([(0, '#7a5a34'), (1, '#4a3418')], 0.5, 0.5, 0.6)
        for _ in range(9):
            a = rnd.uniform(0, 6.28)
            rr = rnd.uniform(0.1, 0.75) * r
            x, y = rr * math.cos(a), rr * math.sin(a)
            w = rnd.uniform(0.22, 0.42) * r
            o.append(ellipse(x, y, w, w * rnd.uniform(0.55, 0.9), fill=f'url(#{mud})', opacity=0.92,
                             transform=f'rotate({f(rnd.uniform(0, 180))} {f(x)} {f(y)})'))
        o.append(poly(outer, fill='#6a4a2a', opacity=0.35))
        o.append(poly(outer, fill='none', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    else:
        o.append(sparkle(r * 0.42, r * 0.3 + cy - r * 0.75, r * 0.28))
    return '\n'.join(o)


def sparkle(x, y, r, colour='#ffffff', op=0.95):
    """A four-pointed glint."""
    q = r * 0.18
    return path(f'M{f(x)},{f(y - r)} Q{f(x + q)},{f(y - q)} {f(x + r)},{f(y)} Q{f(x + q)},{f(y + q)} {f(x)},{f(y + r)} '
                f'Q{f(x - q)},{f(y + q)} {f(x - r)},{f(y)} Q{f(x - q)},{f(y - q)} {f(x)},{f(y - r)}Z', fill=colour, opacity=op)


def socket(d, colour, r=34, sw=SW):
    """A carved socket in the altar's face, shaped like the gem it takes, with traces of that gem's
    colour painted round its rim."""
    p = GEMS[colour]
    cut = p['cut']
    rr = r * (1.12 if cut == 'triangle' else 1.0)
    cy = rr * 0.12 if cut == 'triangle' else 0
    if cut == 'round':
        outer = [(rr * 1.2 * math.cos(math.radians(i * 10)), rr * 1.2 * math.sin(math.radians(i * 10))) for i in range(36)]
        hole = [(rr * math.cos(math.radians(i * 10)), rr * math.sin(math.radians(i * 10))) for i in range(36)]
    else:
        outer = [(x * 1.24, y * 1.24 + cy) for x, y in shape_points(cut, rr)]
        hole = [(x, y + cy) for x, y in shape_points(cut, rr)]
    dark = d.rad([(0, '#6e5a3c'), (1, '#3e2e1c')], 0.55, 0.6, 0.7)
    return '\n'.join([
        poly(outer, fill=p['mid'], opacity=0.55, stroke=p['dark'], stroke_width=sw * 0.6, stroke_linejoin='round'),
        poly(outer, fill='none', stroke='#fff6e0', stroke_width=sw * 0.5, opacity=0.6, transform='translate(1 1.5)'),
        poly(hole, fill=f'url(#{dark})', stroke=INK, stroke_width=sw * 0.8, stroke_linejoin='round'),
        poly([(x * 0.8, y * 0.8 + 2) for x, y in hole], fill='#2a1e12', opacity=0.35),
    ])


# ---------------------------------------------------------------------------------------------
# Walls, sand, sky

def wall(d, x0, y0, x1, y1, bh=46, bw=110, seed=1, holes=True, shade=True):
    """Travertine ashlar: courses of blocks with mortar joints, a warm variation from block to
    block and the famous pockmarks where the iron clamps were torn out."""
    rnd = random.Random(seed)
    o = [rect(x0, y0, x1 - x0, y1 - y0, fill=MORTAR)]
    y = y0
    row = 0
    blocks = {}
    pits = []
    while y < y1:
        x = x0 - (bw * 0.5 if row % 2 else 0) - rnd.uniform(0, bw * 0.3)
        while x < x1:
            w = bw * rnd.uniform(0.7, 1.25)
            c = TRAV_BLOCKS[rnd.randrange(len(TRAV_BLOCKS))]
            blocks.setdefault(c, []).append(f'M{f(x + 1.2)},{f(y + 1.2)}h{f(w - 2.4)}v{f(bh - 2.4)}h{f(-(w - 2.4))}z')
            if holes and rnd.random() < 0.35:
                pits.append((x + rnd.uniform(0.15, 0.85) * w, y + rnd.choice([0.12, 0.88]) * bh, rnd.uniform(2.2, 4.2) * bh / 46))
            x += w
        y += bh
        row += 1
    for c, ds in blocks.items():
        o.append(path(''.join(ds), fill=c))
    # a light top edge and a dark lower edge on each course: the blocks read as stone, not tiles
    hl, sh = [], []
    y = y0
    while y < y1:
        hl.append(f'M{f(x0)},{f(y + 1.5)}h{f(x1 - x0)}v1.2h{f(-(x1 - x0))}z')
        sh.append(f'M{f(x0)},{f(y + bh - 3.4)}h{f(x1 - x0)}v2.2h{f(-(x1 - x0))}z')
        y += bh
    o.append(path(''.join(hl), fill='#fff8e6', opacity=0.5))
    o.append(path(''.join(sh), fill='#8a6e44', opacity=0.35))
    # pores of the travertine
    pores = []
    for _ in range(int((x1 - x0) * (y1 - y0) / 900)):
        px, py = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.uniform(0.5, 1.4) * bh / 46
        pores.append(f'M{f(px - r)},{f(py)}a{f(r)},{f(r * 0.6)} 0 1 0 {f(2 * r)},0a{f(r)},{f(r * 0.6)} 0 1 0 {f(-2 * r)},0z')
    o.append(path(''.join(pores), fill='#a88a5a', opacity=0.45))
    for (px, py, r) in pits:
        o.append(ellipse(px, py, r * 1.5, r, fill='#6e5434'))
        o.append(ellipse(px + r * 0.3, py + r * 0.3, r, r * 0.6, fill='#4a3620'))
    if shade:
        sh = d.lin([(0, '#5a3e1e', 0.0), (1, '#5a3e1e', 0.28)], 0, y0, 0, y1, user=True)
        o.append(rect(x0, y0, x1 - x0, y1 - y0, fill=f'url(#{sh})'))
    return '\n'.join(o)


def sand(d, x0, y0, x1, y1, seed=3, ripples=True):
    """The arena's sand: warm, lighter far away, with grains and the marks of feet."""
    rnd = random.Random(seed)
    gr = d.lin(SAND, 0, y0, 0, y1, user=True)
    o = [rect(x0, y0, x1 - x0, y1 - y0, fill=f'url(#{gr})')]
    specks = {('#fff1cc', 0.7): [], ('#a87a40', 0.5): [], ('#8a6030', 0.35): []}
    keys = list(specks)
    for _ in range(int((x1 - x0) * (y1 - y0) / 260)):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        r = rnd.uniform(0.5, 1.3) * (0.6 + 0.6 * (y - y0) / max(1, y1 - y0))
        specks[keys[rnd.randrange(3)]].append(f'M{f(x - r)},{f(y)}h{f(2 * r)}v{f(r)}h{f(-2 * r)}z')
    for (c, op), ds in specks.items():
        o.append(path(''.join(ds), fill=c, opacity=op))
    if ripples:
        for _ in range(int((x1 - x0) / 40)):
            x, y = rnd.uniform(x0, x1), rnd.uniform(y0 + 6, y1)
            w = rnd.uniform(20, 60) * (0.5 + (y - y0) / max(1, y1 - y0))
            o.append(path(f'M{f(x)},{f(y)} q{f(w / 2)},{f(-3)} {f(w)},0', stroke='#b8894c', stroke_width=1.2, fill='none', opacity=0.45))
            o.append(path(f'M{f(x)},{f(y + 1.5)} q{f(w / 2)},{f(-3)} {f(w)},0', stroke='#fff0c8', stroke_width=0.9, fill='none', opacity=0.5))
    return '\n'.join(o)


def cornice(d, x0, x1, y, h=22, sw=1.6):
    """A marble cornice: a fascia, a row of dentils and a projecting crown, lit from above."""
    m = d.lin(MARBLE, 0, 0, 0, 1)
    o = [rect(x0, y, x1 - x0, h * 0.35, fill=f'url(#{m})', stroke='#8a7a5a', stroke_width=sw * 0.6),
         rect(x0, y + h * 0.35, x1 - x0, h * 0.3, fill='#e6dcc4')]
    dent = []
    step = h * 0.5
    x = x0 + 2
    while x < x1:
        dent.append(f'M{f(x)},{f(y + h * 0.38)}h{f(step * 0.55)}v{f(h * 0.24)}h{f(-step * 0.55)}z')
        x += step
    o.append(path(''.join(dent), fill='#b8a882'))
    o.append(rect(x0, y + h * 0.65, x1 - x0, h * 0.35, fill=f'url(#{m})', stroke='#8a7a5a', stroke_width=sw * 0.6))
    o.append(rect(x0, y + h, x1 - x0, h * 0.25, fill='#5a4426', opacity=0.3))
    return '\n'.join(o)


# ---------------------------------------------------------------------------------------------
# The altar and its shrine

SOCKETS = {'red': (-150, 140), 'blue': (-50, 140), 'green': (50, 140), 'yellow': (150, 140)}


def altar(d, sw=SW):
    """A marble altar, origin at the middle of its top: bolsters at both ends of the top, a
    garland over a recessed panel with four shaped sockets, a moulded base. 520 x 270."""
    m = d.lin(MARBLE, 0, 0, 1, 0.2)
    side = d.lin([(0, '#efe6d2'), (1, '#cdbd9a')], 0, 0, 0, 1)
    o = [ellipse(0, 276, 290, 18, fill='#3a2414', opacity=0.28)]
    # base moulding
    o.append(path('M-262,272 L-256,246 L256,246 L262,272Z', fill=f'url(#{side})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    o.append(rect(-250, 236, 500, 12, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.8))
    # body
    o.append(rect(-236, 20, 472, 218, fill=f'url(#{m})', stroke=INK, stroke_width=sw))
    o.append(rect(-236, 20, 26, 218, fill='#ffffff', opacity=0.35))
    o.append(rect(200, 20, 36, 218, fill='#8a7a5a', opacity=0.18))
    # recessed panel
    o.append(rect(-206, 92, 412, 100, rx=4, fill='#e4d8bc', stroke='#9a8a66', stroke_width=sw * 0.8))
    o.append(rect(-206, 92, 412, 6, fill='#8a7a5a', opacity=0.3))
    # garland hanging from ribbons over the panel
    for a, b in ((-200, -66), (-66, 66), (66, 200)):
        cx = (a + b) / 2
        o.append(path(f'M{a},48 Q{cx},98 {b},48', stroke='#5d7a34', stroke_width=14, fill='none', stroke_linecap='round'))
        o.append(path(f'M{a},48 Q{cx},98 {b},48', stroke='#8aa44c', stroke_width=7, fill='none', stroke_dasharray='5 6', stroke_linecap='round'))
        o.append(circle(cx, 72, 5, fill=ROMAN_RED, stroke=INK, stroke_width=sw * 0.5))
    for x in (-200, -66, 66, 200):
        o.append(path(f'M{x},44 q-8,14 -4,28 M{x},44 q8,14 4,28', stroke=ROMAN_RED, stroke_width=3, fill='none', stroke_linecap='round'))
        o.append(circle(x, 44, 6, fill='#c9a24e', stroke=INK, stroke_width=sw * 0.6))
    for colour, (x, y) in SOCKETS.items():
        o.append(g(socket(d, colour, 30, sw), transform=f'translate({x} {y})'))
    # top slab with two bolsters (the rolled cushions of a Roman altar)
    o.append(rect(-252, 0, 504, 22, fill=f'url(#{m})', stroke=INK, stroke_width=sw))
    o.append(rect(-252, 0, 504, 5, fill='#ffffff', opacity=0.5))
    for x in (-236, 236):
        bol = d.rad([(0, '#ffffff'), (0.6, '#ece2cc'), (1, '#b8a882')], 0.4, 0.35, 0.7)
        o.append(ellipse(x, -8, 26, 22, fill=f'url(#{bol})', stroke=INK, stroke_width=sw))
        o.append(path(f'M{x},-8 m-14,0 a14,12 0 1 1 14,12 a8,7 0 1 1 -6,-8', stroke='#9a8a66', stroke_width=sw * 0.8, fill='none'))
    o.append(path('M-210,-10 L210,-10 L210,0 L-210,0Z', fill='#e4d8bc', stroke=INK, stroke_width=sw * 0.8))
    return '\n'.join(o)


def shrine(d, opened=False, sw=SW):
    """The bronze shrine on the altar, origin at the middle of its foot: a little temple front with
    two columns, a pediment and double doors (closed, or swung open on a red inside). 124 x 126."""
    b = d.lin(BRONZE, 0, 0, 1, 0)
    bv = d.lin(BRONZE, 0, 0, 0, 1)
    o = [ellipse(0, 0, 70, 7, fill='#3a2414', opacity=0.3)]
    o.append(rect(-62, -14, 124, 14, fill=f'url(#{bv})', stroke=INK, stroke_width=sw))
    o.append(rect(-56, -20, 112, 7, fill=f'url(#{b})', stroke=INK, stroke_width=sw * 0.7))
    # the cella wall behind the columns
    o.append(rect(-44, -96, 88, 76, fill='#8a5a24', stroke=INK, stroke_width=sw * 0.8))
    if opened:
        inside = d.rad([(0, '#c0402a'), (0.7, '#6a1410'), (1, '#3a0806')], 0.5, 0.45, 0.7)
        o.append(rect(-30, -86, 60, 66, fill=f'url(#{inside})', stroke=INK, stroke_width=sw * 0.8))
        o.append(path('M10,-80 v8 a4,4 0 0 1 -4,4', stroke='#f0c070', stroke_width=2.4, fill='none', stroke_linecap='round'))
        # the two door leaves swung out towards us
        o.append(path('M-30,-86 L-50,-92 L-50,-16 L-30,-20Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * 0.8, stroke_linejoin='round'))
        o.append(path('M30,-86 L50,-92 L50,-16 L30,-20Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * 0.8, stroke_linejoin='round'))
        o.append(circle(-44, -54, 2.6, fill='#6e4416'))
        o.append(circle(44, -54, 2.6, fill='#6e4416'))
        o.append(g(sparkle(0, -52, 26, '#fff2b0', 0.35)))
    else:
        o.append(rect(-30, -86, 60, 66, fill=f'url(#{b})', stroke=INK, stroke_width=sw * 0.8))
        o.append(line(0, -86, 0, -20, stroke=INK, stroke_width=sw * 0.8))
        for x in (-15, 15):
            o.append(rect(x - 10, -80, 20, 24, rx=2, fill='none', stroke='#6e4416', stroke_width=1.6))
            o.append(rect(x - 10, -50, 20, 24, rx=2, fill='none', stroke='#6e4416', stroke_width=1.6))
        o.append(circle(-5, -54, 3, fill='#f6d890', stroke=INK, stroke_width=1))
        o.append(circle(5, -54, 3, fill='#f6d890', stroke=INK, stroke_width=1))
        # four small marks over the doors: one for each gem's cut
        for i, c in enumerate(('red', 'blue', 'green', 'yellow')):
            pts_ = [(x * 0.16 + (i - 1.5) * 13, y * 0.16 - 92) for x, y in shape_points(GEMS[c]['cut'], 30)]
            o.append(poly(pts_, fill=GEMS[c]['mid'], stroke=INK, stroke_width=0.8))
    # columns
    for x in (-42, 42):
        o.append(rect(x - 7, -96, 14, 76, fill=f'url(#{b})', stroke=INK, stroke_width=sw * 0.8))
        for k in (-3, 0, 3):
            o.append(line(x + k, -94, x + k, -22, stroke='#6e4416', stroke_width=0.9, opacity=0.7))
        o.append(rect(x - 10, -102, 20, 7, fill=f'url(#{bv})', stroke=INK, stroke_width=sw * 0.6))
        o.append(rect(x - 9, -22, 18, 4, fill=f'url(#{bv})', stroke=INK, stroke_width=sw * 0.5))
    # entablature and pediment
    o.append(rect(-58, -110, 116, 10, fill=f'url(#{bv})', stroke=INK, stroke_width=sw * 0.8))
    o.append(poly([(-62, -110), (0, -136), (62, -110)], fill=f'url(#{b})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    o.append(poly([(-46, -113), (0, -131), (46, -113)], fill='#8a5a24', opacity=0.7))
    o.append(circle(0, -119, 5, fill='#f6d890', stroke=INK, stroke_width=1))
    for x, y in ((-62, -110), (0, -136), (62, -110)):
        o.append(path(f'M{x},{y} m-6,0 q6,-10 12,0', fill='#f6d890', stroke=INK, stroke_width=1))
    return '\n'.join(o)


def key(d, sw=SW, s=1.0):
    """A Roman bronze key standing upright, origin at its middle: ring bow on top, a shaft and a
    toothed bit at the foot. 34 x 74 at s = 1."""
    b = d.lin(BRONZE, 0, 0, 1, 0)
    S = lambda v: f(v * s)
    o = [circle(0, -24 * s, 12 * s, fill='none', stroke=INK, stroke_width=(7 + sw) * s),
         circle(0, -24 * s, 12 * s, fill='none', stroke=f'url(#{b})', stroke_width=7 * s),
         circle(-3 * s, -28 * s, 3 * s, fill='#fff6d0', opacity=0.7),
         path(f'M{S(-4)},{S(-12)} L{S(4)},{S(-12)} L{S(4)},{S(30)} L{S(-4)},{S(30)}Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * s * 0.8),
         path(f'M{S(4)},{S(16)} h{S(12)} v{S(4)} h{S(-4)} v{S(4)} h{S(4)} v{S(6)} h{S(-6)} v{S(-3)} h{S(-6)}Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * s * 0.7, stroke_linejoin='round'),
         rect(-6 * s, -14 * s, 12 * s, 4 * s, rx=1 * s, fill=f'url(#{b})', stroke=INK, stroke_width=sw * s * 0.6)]
    return '\n'.join(o)


# ---------------------------------------------------------------------------------------------
# Tools and weapons

def gladius(d, sw=SW, s=1.0):
    """The gladiator's short sword lying along the x axis, origin at its middle, point to the right:
    a broad steel blade, a bronze guard, a bone grip and a round pommel. 360 x 56 at s = 1."""
    st = d.lin(STEEL, 0, 0, 0, 1)
    bz = d.lin(BRONZE, 0, 0, 0, 1)
    bone = d.lin([(0, '#fbf2dc'), (0.6, '#e2d0a8'), (1, '#b89e70')], 0, 0, 0, 1)
    S = lambda v: f(v * s)
    o = [path(f'M{S(-70)},{S(-17)} L{S(150)},{S(-15)} Q{S(170)},{S(-12)} {S(188)},0 Q{S(170)},{S(12)} {S(150)},{S(15)} L{S(-70)},{S(17)}Z',
              fill=f'url(#{st})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'),
         path(f'M{S(-66)},0 L{S(176)},0', stroke='#7a828e', stroke_width=2 * s, fill='none'),
         path(f'M{S(-66)},{S(-10)} L{S(150)},{S(-9)}', stroke='#ffffff', stroke_width=2.4 * s, fill='none', opacity=0.7),
         rect(-86 * s, -28 * s, 18 * s, 56 * s, rx=6 * s, fill=f'url(#{bz})', stroke=INK, stroke_width=sw * s),
         rect(-150 * s, -12 * s, 66 * s, 24 * s, rx=10 * s, fill=f'url(#{bone})', stroke=INK, stroke_width=sw * s)]
    for x in (-140, -126, -112, -98):
        o.append(path(f'M{S(x)},{S(-11)} q{S(3)},{S(11)} 0,{S(22)}', stroke='#b89e70', stroke_width=1.4 * s, fill='none'))
    o.append(ellipse(-166 * s, 0, 18 * s, 22 * s, fill=f'url(#{bz})', stroke=INK, stroke_width=sw * s))
    o.append(ellipse(-170 * s, -7 * s, 6 * s, 7 * s, fill='#fff6d0', opacity=0.6))
    return '\n'.join(o)


def scutum(d, sw=SW, s=1.0):
    """A legionary's curved oblong shield lying on the sand, seen from above at a slant: red with a
    bronze boss, gold wings and lightning, bronze rim. Origin at its middle; about 300 x 200."""
    red = d.lin([(0, '#d0473a'), (0.5, '#a82a20'), (1, '#6e1410')], 0, 0, 1, 1)
    bz = d.rad([(0, '#fff0b0'), (0.4, '#e0aa52'), (1, '#7a4a16')], 0.4, 0.35, 0.7)
    S = lambda v: f(v * s)
    o = [ellipse(6 * s, 14 * s, 160 * s, 96 * s, fill='#5a3a1a', opacity=0.3),
         path(f'M{S(-150)},{S(-70)} Q0,{S(-100)} {S(150)},{S(-70)} L{S(150)},{S(70)} Q0,{S(100)} {S(-150)},{S(70)}Z',
              fill=f'url(#{red})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'),
         path(f'M{S(-140)},{S(-62)} Q0,{S(-90)} {S(140)},{S(-62)} L{S(140)},{S(62)} Q0,{S(90)} {S(-140)},{S(62)}Z',
              fill='none', stroke='#e8b050', stroke_width=4 * s)]
    # wings and lightning in gold
    gold = '#f0c050'
    for sx in (-1, 1):
        o.append(path(f'M{S(sx * 34)},{S(-6)} Q{S(sx * 90)},{S(-40)} {S(sx * 126)},{S(-44)} Q{S(sx * 96)},{S(-20)} {S(sx * 120)},{S(-16)} '
                      f'Q{S(sx * 88)},{S(-4)} {S(sx * 110)},{S(8)} Q{S(sx * 70)},{S(6)} {S(sx * 34)},{S(10)}Z', fill=gold, stroke='#8a5a10', stroke_width=1.2 * s))
        o.append(path(f'M{S(sx * 20)},{S(30)} L{S(sx * 60)},{S(44)} L{S(sx * 52)},{S(54)} L{S(sx * 100)},{S(70)}', stroke=gold, stroke_width=5 * s, fill='none', stroke_linejoin='round'))
    o.append(ellipse(0, 0, 32 * s, 30 * s, fill=f'url(#{bz})', stroke=INK, stroke_width=sw * s))
    o.append(ellipse(-8 * s, -8 * s, 9 * s, 7 * s, fill='#fffbe0', opacity=0.6))
    return '\n'.join(o)


def hammer(d, sw=SW, s=1.0):
    """An iron mallet hanging head up, origin at the middle of the handle: a square iron head with
    a bronze band, an ash handle with a leather grip. 150 x 250 at s = 1."""
    ir = d.lin(IRON, 0, 0, 0, 1)
    wd = d.lin([(0, '#d8a868'), (0.5, '#b07a45'), (1, '#7a4e26')], 0, 0, 1, 0)
    S = lambda v: f(v * s)
    o = [rect(-11 * s, -70 * s, 22 * s, 190 * s, rx=6 * s, fill=f'url(#{wd})', stroke=INK, stroke_width=sw * s),
         rect(-13 * s, 70 * s, 26 * s, 44 * s, rx=6 * s, fill='#5a3a20', stroke=INK, stroke_width=sw * s * 0.8)]
    for y in (76, 86, 96, 106):
        o.append(line(-12 * s, y * s, 12 * s, (y + 6) * s, stroke='#3a2414', stroke_width=1.6 * s))
    o.append(circle(0, 122 * s, 6 * s, fill='none', stroke='#5a3a20', stroke_width=3 * s))
    o.append(path(f'M{S(-70)},{S(-118)} L{S(70)},{S(-118)} L{S(74)},{S(-114)} L{S(74)},{S(-66)} L{S(70)},{S(-62)} L{S(-70)},{S(-62)} L{S(-74)},{S(-66)} L{S(-74)},{S(-114)}Z',
                  fill=f'url(#{ir})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'))
    o.append(rect(-16 * s, -120 * s, 32 * s, 60 * s, fill=f'url(#{d.lin(BRONZE, 0, 0, 1, 0)})', stroke=INK, stroke_width=sw * s * 0.8))
    o.append(rect(-70 * s, -114 * s, 140 * s, 6 * s, fill='#c4cad2', opacity=0.6))
    for x in (-56, 56):
        o.append(rect((x - 4) * s, -116 * s, 8 * s, 52 * s, fill='#2e3038', opacity=0.4))
    return '\n'.join(o)


def pike(d, length=560, sw=SW, s=1.0, thick=12, head=1.0):
    """A long pike along the x axis, origin at its middle, iron head to the right: an ash shaft with
    bronze ferrules and a leaf-shaped iron head."""
    wd = d.lin([(0, '#d8a868'), (0.5, '#a06a38'), (1, '#6a4220')], 0, 0, 0, 1)
    ir = d.lin(IRON, 0, 0, 0, 1)
    bz = d.lin(BRONZE, 0, 0, 0, 1)
    L = length / 2
    S = lambda v: f(v * s)
    t = thick / 2
    o = [rect(-L * s, -t * s, (2 * L - 70 * head) * s, 2 * t * s, rx=5 * s, fill=f'url(#{wd})', stroke=INK, stroke_width=sw * s),
         rect(-L * s, -t * s, 14 * s, 2 * t * s, rx=3 * s, fill=f'url(#{bz})', stroke=INK, stroke_width=sw * s * 0.7),
         g([rect(-92 * s, -(t / head + 2) * s, 26 * s, (2 * t / head + 4) * s, rx=3 * s, fill=f'url(#{bz})', stroke=INK, stroke_width=sw * s * 0.8 / head),
            path(f'M{S(-68)},{S(-7)} Q{S(-40)},{S(-22)} {S(-10)},{S(-6)} L{S(8)},0 L{S(-10)},{S(6)} Q{S(-40)},{S(22)} {S(-68)},{S(7)}Z',
                 fill=f'url(#{ir})', stroke=INK, stroke_width=sw * s / head, stroke_linejoin='round'),
            path(f'M{S(-66)},0 L{S(2)},0', stroke='#c4cad2', stroke_width=1.6 * s)], transform=f'translate({f(L * s)} 0) scale({f(head)})'),
         line(-L * s + 20 * s, -2 * s, (L - 100 * head) * s, -2 * s, stroke='#f0d0a0', stroke_width=1.6 * s, opacity=0.6)]
    return '\n'.join(o)


def rope_line(d, pts_, width=9, sw=SW, s=1.0):
    """A twisted hemp rope along a smooth path through the points."""
    dd = smooth(pts_)
    w = width * s
    return '\n'.join([
        path(dd, stroke=INK, stroke_width=w + sw * s * 1.2, fill='none', stroke_linecap='round', stroke_linejoin='round'),
        path(dd, stroke='#c8a266', stroke_width=w, fill='none', stroke_linecap='round', stroke_linejoin='round'),
        path(dd, stroke='#8a6434', stroke_width=w * 0.78, fill='none', stroke_dasharray=f'{f(w * 0.35)} {f(w * 0.55)}'),
        path(dd, stroke='#f0d8a0', stroke_width=w * 0.22, fill='none', opacity=0.7, transform=f'translate({f(-w * 0.2)} 0)'),
    ])


def frayed(x, y, ang, s=1.0, w=9):
    """The frayed end of a cut rope at (x, y), pointing along ang degrees."""
    o = []
    for k in (-1, -0.4, 0.3, 1):
        a = math.radians(ang + k * 22)
        ln = (10 + 4 * abs(k)) * s
        o.append(line(x + k * w * 0.3 * s * math.sin(math.radians(ang)), y - k * w * 0.3 * s * math.cos(math.radians(ang)),
                      x + ln * math.cos(a), y + ln * math.sin(a), stroke='#c8a266', stroke_width=2.2 * s, stroke_linecap='round'))
    return '\n'.join(o)


def smooth(pts_):
    """A smooth path through points (Catmull-Rom as cubic Béziers)."""
    if len(pts_) == 2:
        (x0, y0), (x1, y1) = pts_
        return f'M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}'
    dd = f'M{f(pts_[0][0])},{f(pts_[0][1])}'
    for i in range(len(pts_) - 1):
        p0 = pts_[max(0, i - 1)]
        p1, p2 = pts_[i], pts_[i + 1]
        p3 = pts_[min(len(pts_) - 1, i + 2)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        dd += f' C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}'
    return dd


def rope_coil(d, sw=SW, s=1.0):
    """A coil of rope lying flat, origin at its middle, with a loose end: 120 x 90 at s = 1."""
    o = [ellipse(0, 26 * s, 64 * s, 18 * s, fill='#3a2414', opacity=0.25)]
    for k, (rx, ry, dy) in enumerate([(58, 30, 14), (54, 28, 4), (50, 26, -6), (46, 24, -16)]):
        o.append(ellipse(0, dy * s, rx * s, ry * s, fill='none', stroke=INK, stroke_width=(10 + sw) * s))
        o.append(ellipse(0, dy * s, rx * s, ry * s, fill='none', stroke='#c8a266', stroke_width=10 * s))
        o.append(ellipse(0, dy * s, rx * s, ry * s, fill='none', stroke='#8a6434', stroke_width=7 * s, stroke_dasharray=f'{f(3.5 * s)} {f(5.5 * s)}'))
        o.append(path(f'M{f(-rx * 0.7 * s)},{f((dy - ry * 0.7) * s)} A{f(rx * s)},{f(ry * s)} 0 0 1 {f(rx * 0.5 * s)},{f((dy - ry * 0.86) * s)}',
                      stroke='#f0d8a0', stroke_width=2.2 * s, fill='none', opacity=0.7))
    o.append(rope_line(d, [(40, 4), (64, 24), (76, 42)], 10, sw, s) if False else
             rope_line(d, [(40 * s, 4 * s), (62 * s, 26 * s), (74 * s, 44 * s)], 10, sw, s))
    o.append(frayed(74 * s, 44 * s, 60, s, 10))
    return '\n'.join(o)


# ---------------------------------------------------------------------------------------------
# Lantern, cup, stone

def lantern(d, opened=False, sw=SW, s=1.0):
    """A Roman bronze lantern, origin at the middle of its body: a round base on three feet, horn
    panes between bronze ribs, a domed lid with a ring, a little hinged door in front.
    150 x 260 at s = 1. Opened, the door hangs aside and the dark inside shows."""
    b = d.lin(BRONZE, 0, 0, 1, 0)
    bv = d.lin(BRONZE, 0, 0, 0, 1)
    horn = d.lin([(0, '#f8e0a8', 0.85), (0.5, '#e8c078', 0.75), (1, '#b8883e', 0.85)], 0, 0, 1, 0)
    S = lambda v: f(v * s)
    o = [ellipse(0, 98 * s, 80 * s, 12 * s, fill='#3a2414', opacity=0.3)]
    for x in (-54, 0, 54):
        o.append(path(f'M{S(x - 8)},{S(82)} L{S(x + 8)},{S(82)} L{S(x + 5)},{S(98)} L{S(x - 5)},{S(98)}Z', fill=f'url(#{bv})', stroke=INK, stroke_width=sw * s * 0.7))
    o.append(path(f'M{S(-72)},{S(70)} L{S(72)},{S(70)} L{S(66)},{S(86)} L{S(-66)},{S(86)}Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * s))
    # the body: horn panes (warm, translucent) between ribs
    o.append(rect(-62 * s, -62 * s, 124 * s, 132 * s, fill=f'url(#{horn})', stroke=INK, stroke_width=sw * s))
    o.append(ellipse(0, 10 * s, 40 * s, 50 * s, fill='#5a3a14', opacity=0.25))
    if opened:
        inside = d.rad([(0, '#4a3018'), (1, '#1a0e06')], 0.5, 0.5, 0.6)
        o.append(rect(-36 * s, -50 * s, 72 * s, 110 * s, fill=f'url(#{inside})', stroke=INK, stroke_width=sw * s * 0.8))
        o.append(ellipse(0, 44 * s, 22 * s, 6 * s, fill='#6e4416'))   # the cold wick dish
    for x in (-62, -36, 36, 62):
        o.append(rect((x - 4) * s, -62 * s, 8 * s, 132 * s, fill=f'url(#{b})', stroke=INK, stroke_width=sw * s * 0.6))
    for y in (-62, 4, 66):
        o.append(rect(-64 * s, (y - 4) * s, 128 * s, 8 * s, fill=f'url(#{bv})', stroke=INK, stroke_width=sw * s * 0.6))
    if opened:
        # the door swung out to the left on its hinges
        o.append(path(f'M{S(-36)},{S(-50)} L{S(-86)},{S(-40)} L{S(-86)},{S(70)} L{S(-36)},{S(60)}Z', fill=f'url(#{horn})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'))
        o.append(path(f'M{S(-36)},{S(-50)} L{S(-86)},{S(-40)} L{S(-86)},{S(70)} L{S(-36)},{S(60)}Z', fill='none', stroke=f'url(#{b})', stroke_width=6 * s))
        o.append(circle(-80 * s, 10 * s, 4 * s, fill='#f6d890', stroke=INK, stroke_width=1.2 * s))
    else:
        o.append(rect(-36 * s, -50 * s, 72 * s, 110 * s, fill='none', stroke=f'url(#{b})', stroke_width=6 * s))
        o.append(rect(-36 * s, -50 * s, 72 * s, 110 * s, fill='none', stroke=INK, stroke_width=sw * s * 0.6))
        o.append(circle(28 * s, 6 * s, 5 * s, fill='#f6d890', stroke=INK, stroke_width=1.2 * s))
        o.append(rect(22 * s, 2 * s, 20 * s, 8 * s, rx=2 * s, fill=f'url(#{bv})', stroke=INK, stroke_width=1 * s))
    # domed lid, finial and carrying ring
    o.append(path(f'M{S(-70)},{S(-60)} Q{S(-60)},{S(-120)} 0,{S(-124)} Q{S(60)},{S(-120)} {S(70)},{S(-60)}Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'))
    for k in range(-3, 4):
        o.append(path(f'M{S(k * 18)},{S(-62)} Q{S(k * 12)},{S(-100)} 0,{S(-122)}', stroke='#6e4416', stroke_width=1.2 * s, fill='none', opacity=0.6))
    for k in range(-2, 3):
        o.append(circle(k * 22 * s, -84 * s, 4 * s, fill='#2a1a0a'))
    o.append(rect(-8 * s, -136 * s, 16 * s, 14 * s, rx=3 * s, fill=f'url(#{bv})', stroke=INK, stroke_width=sw * s * 0.7))
    o.append(circle(0, -152 * s, 14 * s, fill='none', stroke=INK, stroke_width=(6 + sw) * s))
    o.append(circle(0, -152 * s, 14 * s, fill='none', stroke=f'url(#{b})', stroke_width=6 * s))
    o.append(path(f'M{S(-54)},{S(-70)} Q{S(-46)},{S(-100)} {S(-20)},{S(-112)}', stroke='#fff6d0', stroke_width=3 * s, fill='none', opacity=0.6))
    return '\n'.join(o)


def kantharos(d, sw=SW, s=1.0):
    """The big bronze two-handled cup on its stone pedestal, origin at the middle of the water's
    surface: a deep bowl with a lip, tall looped handles, a stem and a foot. 330 x 250."""
    b = d.lin(BRONZE, 0, 0, 1, 0)
    bv = d.lin(BRONZE, 0, 0, 0, 1)
    water = d.rad([(0, '#9fe0ea'), (0.6, '#4aa8c0'), (1, '#24708a')], 0.45, 0.4, 0.6)
    S = lambda v: f(v * s)
    o = []
    # handles behind the bowl
    for sx in (-1, 1):
        o.append(path(f'M{S(sx * 118)},{S(12)} C{S(sx * 190)},{S(-10)} {S(sx * 190)},{S(-78)} {S(sx * 130)},{S(-70)} C{S(sx * 112)},{S(-66)} {S(sx * 112)},{S(-46)} {S(sx * 124)},{S(-44)}',
                      stroke=INK, stroke_width=(14 + sw) * s, fill='none', stroke_linecap='round'))
        o.append(path(f'M{S(sx * 118)},{S(12)} C{S(sx * 190)},{S(-10)} {S(sx * 190)},{S(-78)} {S(sx * 130)},{S(-70)} C{S(sx * 112)},{S(-66)} {S(sx * 112)},{S(-46)} {S(sx * 124)},{S(-44)}',
                      stroke=f'url(#{b})', stroke_width=14 * s, fill='none', stroke_linecap='round'))
    # bowl
    o.append(path(f'M{S(-150)},0 Q{S(-150)},{S(90)} {S(-40)},{S(110)} L{S(40)},{S(110)} Q{S(150)},{S(90)} {S(150)},0Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'))
    o.append(path(f'M{S(-136)},{S(30)} Q0,{S(52)} {S(136)},{S(30)}', stroke='#6e4416', stroke_width=3 * s, fill='none'))
    for k in range(-5, 6):
        x = k * 24
        o.append(path(f'M{S(x * 1.05)},{S(46)} Q{S(x * 0.8)},{S(80)} {S(x * 0.4)},{S(106)}', stroke='#6e4416', stroke_width=2 * s, fill='none', opacity=0.5))
    o.append(path(f'M{S(-128)},{S(14)} Q{S(-122)},{S(70)} {S(-60)},{S(96)}', stroke='#fff2c0', stroke_width=4 * s, fill='none', opacity=0.55))
    # stem, knob and foot
    o.append(path(f'M{S(-24)},{S(108)} L{S(24)},{S(108)} L{S(14)},{S(160)} L{S(-14)},{S(160)}Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * s))
    o.append(ellipse(0, 134 * s, 26 * s, 10 * s, fill=f'url(#{bv})', stroke=INK, stroke_width=sw * s * 0.8))
    o.append(path(f'M{S(-70)},{S(178)} Q0,{S(150)} {S(70)},{S(178)} L{S(74)},{S(188)} L{S(-74)},{S(188)}Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'))
    # the lip and the water
    o.append(ellipse(0, 0, 156 * s, 30 * s, fill=f'url(#{bv})', stroke=INK, stroke_width=sw * s))
    o.append(ellipse(0, 2 * s, 140 * s, 22 * s, fill=f'url(#{water})'))
    o.append(ellipse(-40 * s, -4 * s, 50 * s, 5 * s, fill='#e8fbff', opacity=0.55))
    for r in (18, 34, 52):
        o.append(ellipse(0, 2 * s, r * 1.6 * s, r * 0.3 * s, fill='none', stroke='#e8fbff', stroke_width=1.4 * s, opacity=0.55))
    return '\n'.join(o)


def pedestal(d, w=220, h=90, sw=SW, s=1.0):
    """A square stone pedestal, origin at the middle of its top."""
    m = d.lin(MARBLE, 0, 0, 1, 0)
    S = lambda v: f(v * s)
    return '\n'.join([
        rect(-w / 2 * s, 0, w * s, 14 * s, fill=f'url(#{m})', stroke=INK, stroke_width=sw * s),
        rect((-w / 2 + 12) * s, 14 * s, (w - 24) * s, (h - 30) * s, fill=f'url(#{m})', stroke=INK, stroke_width=sw * s),
        rect((-w / 2 + 12) * s, 14 * s, 14 * s, (h - 30) * s, fill='#ffffff', opacity=0.4),
        rect(-w / 2 * s, (h - 16) * s, w * s, 16 * s, fill=f'url(#{m})', stroke=INK, stroke_width=sw * s),
    ])


def lion_spout(d, sw=SW, s=1.0):
    """A marble lion's head on the wall, water running from its open mouth; origin at the mouth.
    A ring of mane locks, ears, a broad brow, heavy-lidded eyes, a wide nose over two whiskered
    cheek pads."""
    m = d.rad([(0, '#fdfaf2'), (0.7, '#e6dcc4'), (1, '#b8a882')], 0.4, 0.35, 0.7)
    mane = d.rad([(0, '#efe4cc'), (1, '#b09870')], 0.5, 0.5, 0.6)
    S = lambda v: f(v * s)
    cy = -36
    o = []
    locks = []
    for k in range(16):
        a = math.radians(k * 22.5 - 90)
        x, y = 52 * math.cos(a), cy + 54 * math.sin(a)
        locks.append(ellipse(x * s, y * s, 16 * s, 22 * s, fill=f'url(#{mane})', stroke=INK, stroke_width=sw * s * 0.8,
                             transform=f'rotate({f(k * 22.5)} {f(x * s)} {f(y * s)})'))
    o += locks
    for sx in (-1, 1):
        o.append(ellipse(sx * 30 * s, (cy - 34) * s, 10 * s, 9 * s, fill=f'url(#{m})', stroke=INK, stroke_width=sw * s * 0.8))
    o.append(path(f'M{S(-34)},{S(cy - 18)} Q{S(-38)},{S(cy + 30)} 0,{S(cy + 44)} Q{S(38)},{S(cy + 30)} {S(34)},{S(cy - 18)} Q0,{S(cy - 42)} {S(-34)},{S(cy - 18)}Z',
                  fill=f'url(#{m})', stroke=INK, stroke_width=sw * s))
    for sx in (-1, 1):
        o.append(path(f'M{S(sx * 26)},{S(cy - 12)} Q{S(sx * 16)},{S(cy - 20)} {S(sx * 5)},{S(cy - 12)}', stroke=INK, stroke_width=2.6 * s, fill='none', stroke_linecap='round'))
        o.append(ellipse(sx * 15 * s, (cy - 6) * s, 6 * s, 3.4 * s, fill='#5a4a30'))
        o.append(path(f'M{S(sx * 21)},{S(cy - 8)} Q{S(sx * 15)},{S(cy - 12)} {S(sx * 9)},{S(cy - 8)}', stroke=INK, stroke_width=1.4 * s, fill='none'))
    o.append(path(f'M{S(-5)},{S(cy - 4)} L{S(5)},{S(cy - 4)} L{S(8)},{S(cy + 12)} L{S(-8)},{S(cy + 12)}Z', fill='#e6dcc4', stroke='none'))
    o.append(path(f'M{S(-11)},{S(cy + 12)} Q0,{S(cy + 6)} {S(11)},{S(cy + 12)} Q{S(8)},{S(cy + 20)} 0,{S(cy + 20)} Q{S(-8)},{S(cy + 20)} {S(-11)},{S(cy + 12)}Z',
                  fill='#8a7a5a', stroke=INK, stroke_width=1.6 * s))
    for sx in (-1, 1):
        o.append(circle(sx * 11 * s, (cy + 26) * s, 11 * s, fill=f'url(#{m})', stroke=INK, stroke_width=1.4 * s))
        for k in (-1, 0, 1):
            o.append(circle(sx * (9 + 4 * k) * s, (cy + 24 + 3 * abs(k)) * s, 1.1 * s, fill='#8a7a5a'))
    o.append(ellipse(0, -2 * s, 13 * s, 8 * s, fill='#2a1e12', stroke=INK, stroke_width=1.6 * s))
    o.append(path(f'M{S(-7)},{S(-6)} L{S(-5)},{S(0)} M{S(7)},{S(-6)} L{S(5)},{S(0)}', stroke='#fdfaf2', stroke_width=2 * s))
    return '\n'.join(o)


def water_stream(x0, y0, y1, s=1.0):
    """Water running down from (x0, y0) to y1: a bright ribbon with a few highlights."""
    return '\n'.join([
        path(f'M{f(x0 - 5 * s)},{f(y0)} Q{f(x0 - 3 * s)},{f((y0 + y1) / 2)} {f(x0 - 6 * s)},{f(y1)} L{f(x0 + 6 * s)},{f(y1)} Q{f(x0 + 3 * s)},{f((y0 + y1) / 2)} {f(x0 + 5 * s)},{f(y0)}Z',
             fill='#8fd4e6', opacity=0.8),
        path(f'M{f(x0 - 1 * s)},{f(y0 + 4 * s)} L{f(x0 - 2 * s)},{f(y1 - 4 * s)}', stroke='#ffffff', stroke_width=1.6 * s, opacity=0.85),
        ellipse(x0, y1, 16 * s, 4 * s, fill='#e8fbff', opacity=0.7),
    ])


STONE_CRACKS = [[(-40, -78), (-24, -40), (-36, -6), (-10, 30), (-18, 70)],
                [(30, -84), (14, -50), (30, -20), (8, 10), (22, 60)],
                [(-110, 10), (-70, 0), (-36, -6)],
                [(30, -20), (80, -30), (118, -12)]]


def stone_block(d, sw=SW, s=1.0):
    """A fallen travertine block on the sand, origin at its middle: the top face in perspective,
    the front and a side face, pores and chipped edges. 300 x 230 at s = 1; a crack runs down from
    a notch in the top edge where a pike could be driven in."""
    top = d.lin([(0, '#f6ecd2'), (1, '#e2cca0')], 0, 0, 0, 1)
    front = d.lin([(0, '#e6d2a8'), (1, '#b8986a')], 0, 0, 0, 1)
    side = d.lin([(0, '#c8ae80'), (1, '#9a7e54')], 0, 0, 1, 0)
    S = lambda v: f(v * s)
    o = [ellipse(10 * s, 112 * s, 190 * s, 22 * s, fill='#5a3a1a', opacity=0.35),
         path(f'M{S(-150)},{S(-60)} L{S(-110)},{S(-100)} L{S(160)},{S(-100)} L{S(140)},{S(-60)}Z', fill=f'url(#{top})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'),
         path(f'M{S(140)},{S(-60)} L{S(160)},{S(-100)} L{S(176)},{S(70)} L{S(150)},{S(112)}Z', fill=f'url(#{side})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'),
         path(f'M{S(-150)},{S(-60)} L{S(140)},{S(-60)} L{S(150)},{S(112)} L{S(-156)},{S(110)}Z', fill=f'url(#{front})', stroke=INK, stroke_width=sw * s, stroke_linejoin='round'),
         # the notch in the top edge
         path(f'M{S(-6)},{S(-60)} L{S(0)},{S(-78)} L{S(14)},{S(-60)}Z', fill='#6e5434', stroke=INK, stroke_width=sw * s * 0.6)]
    rnd = random.Random(17)
    pores = []
    for _ in range(60):
        x, y = rnd.uniform(-140, 135), rnd.uniform(-50, 100)
        r = rnd.uniform(1, 3)
        pores.append(f'M{S(x - r)},{S(y)}a{S(r)},{S(r * 0.6)} 0 1 0 {S(2 * r)},0a{S(r)},{S(r * 0.6)} 0 1 0 {S(-2 * r)},0z')
    o.append(path(''.join(pores), fill='#8a6e44', opacity=0.55))
    for x, y, r in ((-100, 60, 7), (90, 20, 6), (-30, 90, 5)):
        o.append(ellipse(x * s, y * s, r * 1.5 * s, r * s, fill='#6e5434'))
    for (x0, y0, x1, y1) in ((-150, -20, -138, 10), (120, 100, 150, 90)):
        o.append(line(x0 * s, y0 * s, x1 * s, y1 * s, stroke='#8a6e44', stroke_width=1.6 * s))
    return '\n'.join(o)


def stone_glow(d, sw=SW, s=1.0):
    """The light in the stone: a warm halo round the block and yellow cracks burning in its face."""
    halo = d.rad([(0, '#fff6b0', 0.95), (0.4, '#ffd84a', 0.55), (1, '#ffb020', 0)])
    o = [ellipse(0, 0, 240 * s, 170 * s, fill=f'url(#{halo})')]
    for c in STONE_CRACKS:
        dd = 'M' + ' L'.join(f'{f(x * s)},{f(y * s)}' for x, y in c)
        o.append(path(dd, stroke='#ffb020', stroke_width=9 * s, fill='none', stroke_linejoin='round', stroke_linecap='round', opacity=0.55))
        o.append(path(dd, stroke='#fff4a0', stroke_width=3.6 * s, fill='none', stroke_linejoin='round', stroke_linecap='round'))
    o.append(g(sparkle(0, -6 * s, 26 * s, '#fffbe0', 0.9)))
    return '\n'.join(o)


def rubble(d, sw=SW, s=1.0):
    """The split block: a heap of travertine chunks round a hollow where the gem lay, origin at the
    middle of the block's old place."""
    rnd = random.Random(23)
    face = d.lin([(0, '#efe0bc'), (1, '#b8986a')], 0, 0, 0, 1)
    S = lambda v: v * s
    o = [ellipse(0, S(104), S(200), S(26), fill='#5a3a1a', opacity=0.32)]
    chunks = [(-120, 70, 60), (110, 72, 64), (-40, 86, 46), (40, 88, 50), (-150, 96, 34), (160, 98, 36),
              (-80, 40, 52), (80, 40, 54), (0, 70, 44), (-20, 104, 26), (60, 106, 24)]
    for (x, y, r) in chunks:
        n = rnd.randint(5, 7)
        pts_ = []
        for k in range(n):
            a = 2 * math.pi * k / n + rnd.uniform(-0.3, 0.3)
            rr = r * rnd.uniform(0.7, 1.05)
            pts_.append((S(x + rr * math.cos(a)), S(y + rr * 0.7 * math.sin(a))))
        o.append(poly(pts_, fill=f'url(#{face})', stroke=INK, stroke_width=sw * s * 0.9, stroke_linejoin='round'))
        o.append(line(pts_[0][0], pts_[0][1], pts_[n // 2][0], pts_[n // 2][1], stroke='#9a7e54', stroke_width=S(1.2), opacity=0.6))
    # the hollow where the gem was, still faintly warm
    o.append(ellipse(0, S(14), S(44), S(18), fill='#6e5434', stroke=INK, stroke_width=sw * s * 0.7))
    o.append(ellipse(0, S(14), S(30), S(10), fill='#ffcf4a', opacity=0.35))
    for (x, y) in ((-180, 60), (190, 40), (-60, 120), (120, 124), (-200, 110)):
        o.append(ellipse(S(x), S(y), S(6), S(4), fill='#d8c096', stroke=INK, stroke_width=S(0.8)))
    return '\n'.join(o)
