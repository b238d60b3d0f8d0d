"""Chapter 19's palette, the positions the rules give, and the pieces several entries draw
(riveted iron plates, lattice girders, bolts, keys, the power cell, the six memory symbols)."""
import math
from svg import *

# --- palette: the tower's wrought-iron brown, brass fittings, a Paris evening sky -------------
IRON = ('#9a6b4b', '#6e4a33', '#47301f')        # the tower's own brown, light to shadow
IRON_DEEP = ('#5a3b28', '#3e2819', '#281a10')
BRASS = ('#f4d892', '#c99a45', '#7f5d22')
STEEL = ('#e2e4e6', '#a7adb3', '#5d646b')
SKY = ('#25204a', '#4b3467', '#8e4f72', '#d7766a', '#f4b072')   # zenith to horizon
CITY = ('#3a2c4a', '#2a2038', '#1d1628')
WARM = '#ffd58a'                                 # lamp light
GLASS = ('#cfe3ee', '#8fb3c8', '#4f7288')
GREEN_LAMP = ('#d9ffb8', '#6fd44a', '#2f7a1c')
RED_LAMP = ('#ffc2b0', '#e0402a', '#7a1408')
COPPER = ('#f2b48a', '#c8703f', '#7d3d1c')
INK = '#24160e'          # outline colour
LW = 2.2                 # outline weight at scene scale

# --- where the items lie in their close-ups: their flight points -----------------------------
HAMMER = (540, 140)
SCREWDRIVER = (560, 380)
LENS = (420, 215)
KEY1 = (480, 400)
KEY2 = (420, 220)
CELL = (150, 240)

# The padlock wheels show digit (state - 1); the code painted on the rooftop across the river,
# seen sharp through the telescope, is what they must read.
CODE = '7296'

# The panel puzzle: start states row by row, and the target (top two rows lit) drawn on its plate.
PANEL_START = [1, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1]
PANEL_TARGET = [2] * 8 + [1] * 8
GRID_X, GRID_Y, CELL_SIZE, CELL_STEP = 330, 80, 70, 76

# The six memory symbols (states 2 to 7): name and colour; each differs by shape too.
SYMBOLS = [('tower', '#e0a040'), ('heart', '#e0485a'), ('star', '#f2d04a'),
           ('moon', '#9fc4f0'), ('arch', '#d9b88a'), ('sun', '#f08a3a')]


def plate(d, x, y, w, h, colours=IRON, r=6, sw=LW, rivets=True):
    """A riveted wrought-iron plate."""
    grad = d.lin([(0, colours[0]), (0.55, colours[1]), (1, colours[2])], 0, 0, 0.3, 1)
    out = [rect(x, y, w, h, rx=r, fill=f'url(#{grad})', stroke=INK, stroke_width=sw),
           rect(x + 4, y + 4, w - 8, h - 8, rx=max(1, r - 3), fill='none', stroke=colours[0], stroke_width=1.2, opacity=0.6)]
    if rivets:
        step = 28
        nx = max(1, int((w - 16) // step))
        ny = max(1, int((h - 16) // step))
        for i in range(nx + 1):
            for yy in (y + 9, y + h - 9):
                out.append(rivet(x + 9 + i * (w - 18) / nx, yy))
        for j in range(1, ny):
            for xx in (x + 9, x + w - 9):
                out.append(rivet(xx, y + 9 + j * (h - 18) / ny))
    return g(out)


def rivet(x, y, r=2.6):
    return g([circle(x + 0.8, y + 1, r, fill='#1c120a', opacity=0.5), circle(x, y, r, fill=IRON[0], stroke=IRON[2], stroke_width=0.8),
              circle(x - r * 0.35, y - r * 0.35, r * 0.35, fill='#f1cfa8', opacity=0.8)])


def girder(d, x1, y1, x2, y2, w, bays=6, colours=IRON, sw=LW):
    """A lattice girder from (x1, y1) to (x2, y2), w wide: two flanges and X bracing."""
    dx, dy = x2 - x1, y2 - y1
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * w / 2, dx / ln * w / 2
    a = [(x1 + nx, y1 + ny), (x2 + nx, y2 + ny)]
    b = [(x1 - nx, y1 - ny), (x2 - nx, y2 - ny)]
    out = []
    fl = max(3.0, w * 0.12)
    brace = []
    for i in range(bays):
        t0, t1 = i / bays, (i + 1) / bays
        p = lambda side, t: (x1 + dx * t + side * nx, y1 + dy * t + side * ny)
        brace.append(f'M{f(p(1, t0)[0])},{f(p(1, t0)[1])} L{f(p(-1, t1)[0])},{f(p(-1, t1)[1])}')
        brace.append(f'M{f(p(-1, t0)[0])},{f(p(-1, t0)[1])} L{f(p(1, t1)[0])},{f(p(1, t1)[1])}')
        brace.append(f'M{f(p(1, t1)[0])},{f(p(1, t1)[1])} L{f(p(-1, t1)[0])},{f(p(-1, t1)[1])}')
    out.append(path(' '.join(brace), fill='none', stroke=INK, stroke_width=fl * 0.75 + 1.6, stroke_linecap='round'))
    out.append(path(' '.join(brace), fill='none', stroke=colours[1], stroke_width=fl * 0.75, stroke_linecap='round'))
    for (p0, p1) in (a, b):
        out.append(line(*p0, *p1, stroke=INK, stroke_width=fl + 2 * sw * 0.6, stroke_linecap='round'))
        out.append(line(*p0, *p1, stroke=colours[0], stroke_width=fl, stroke_linecap='round'))
    return g(out)


def bolt(d, r=12, sw=LW):
    """A slotted bolt head seen from the front."""
    grad = d.lin([(0, STEEL[0]), (1, STEEL[2])], 0, 0, 1, 1)
    hexa = [(r * math.cos(math.radians(30 + 60 * i)), r * math.sin(math.radians(30 + 60 * i))) for i in range(6)]
    return g([circle(1.5, 2.5, r * 1.1, fill='#000', opacity=0.3),
              circle(0, 0, r * 1.2, fill=STEEL[1], stroke=INK, stroke_width=sw * 0.7),
              poly(hexa, fill=f'url(#{grad})', stroke=INK, stroke_width=sw * 0.8),
              line(-r * 0.55, r * 0.2, r * 0.55, -r * 0.2, stroke='#33383d', stroke_width=max(1.5, r * 0.2), stroke_linecap='round')])


def key(d, metal, bow='round', s=1.0, sw=LW):
    """A key lying to the right, its bow at (0, 0): 'round' brass bow or 'trefoil' iron bow."""
    grad = d.lin([(0, metal[0]), (0.6, metal[1]), (1, metal[2])], 0, 0, 0, 1)
    out = []
    if bow == 'round':
        out.append(circle(0, 0, 14 * s, fill=f'url(#{grad})', stroke=INK, stroke_width=sw))
        out.append(circle(0, 0, 6 * s, fill='#2a1c10', stroke=INK, stroke_width=sw * 0.6))
    else:
        for a in (90, 210, 330):
            out.append(circle(9 * s * math.cos(math.radians(a)), -9 * s * math.sin(math.radians(a)), 8 * s, fill=f'url(#{grad})', stroke=INK, stroke_width=sw))
        out.append(circle(0, 0, 6 * s, fill=metal[1], stroke=INK, stroke_width=sw * 0.6))
        out.append(circle(0, 0, 2.5 * s, fill='#2a1c10'))
    out.append(rect(12 * s, -4 * s, 40 * s, 8 * s, rx=2 * s, fill=f'url(#{grad})', stroke=INK, stroke_width=sw))
    teeth = [(38, 4, 6, 10), (46, 4, 6, 7)] if bow == 'round' else [(36, 4, 4, 8), (42, 4, 4, 11), (48, 4, 4, 6)]
    for (tx, ty, tw, th) in teeth:
        out.append(rect(tx * s, ty * s - 1, tw * s, th * s, fill=f'url(#{grad})', stroke=INK, stroke_width=sw * 0.8))
    out.append(line(16 * s, -1.5 * s, 48 * s, -1.5 * s, stroke='#fff', stroke_width=1.2 * s, opacity=0.5))
    return g(out)


def power_cell(d, s=1.0, sw=LW, glow=False):
    """An upright power cell centred on (0, 0): copper body, brass caps, a lightning band."""
    body = d.lin([(0, COPPER[2]), (0.35, COPPER[0]), (0.7, COPPER[1]), (1, COPPER[2])], 0, 0, 1, 0)
    cap = d.lin([(0, BRASS[2]), (0.4, BRASS[0]), (1, BRASS[2])], 0, 0, 1, 0)
    out = []
    if glow:
        halo = d.rad([(0, '#fff1a8', 0.9), (0.6, '#ffd55a', 0.4), (1, '#ffd55a', 0)])
        out.append(ellipse(0, 0, 46 * s, 62 * s, fill=f'url(#{halo})'))
    out += [rect(-18 * s, -32 * s, 36 * s, 64 * s, rx=6 * s, fill=f'url(#{body})', stroke=INK, stroke_width=sw),
            rect(-19 * s, -36 * s, 38 * s, 10 * s, rx=3 * s, fill=f'url(#{cap})', stroke=INK, stroke_width=sw),
            rect(-19 * s, 26 * s, 38 * s, 10 * s, rx=3 * s, fill=f'url(#{cap})', stroke=INK, stroke_width=sw),
            rect(-7 * s, -42 * s, 14 * s, 7 * s, rx=2 * s, fill=f'url(#{cap})', stroke=INK, stroke_width=sw * 0.8),
            rect(-18 * s, -10 * s, 36 * s, 20 * s, fill='#2b1e3a', stroke=INK, stroke_width=sw * 0.7),
            poly([(2 * s, -8 * s), (-6 * s, 1 * s), (0, 1 * s), (-3 * s, 8 * s), (6 * s, -2 * s), (0, -2 * s)], fill='#ffe066', stroke='#8a6a10', stroke_width=0.8)]
    return g(out)


def symbol(d, kind, colour, s=1.0, sw=LW):
    """One of the six memory symbols centred on (0, 0), about 60 * s across."""
    o = dict(fill=colour, stroke=INK, stroke_width=sw, stroke_linejoin='round')
    if kind == 'tower':
        return g([path(f'M0,{-30*s} L{6*s},{-8*s} L{10*s},{6*s} L{22*s},{28*s} L{10*s},{28*s} Q0,{10*s} {-10*s},{28*s} L{-22*s},{28*s} L{-10*s},{6*s} L{-6*s},{-8*s} Z', **o),
                  line(-9 * s, 6 * s, 9 * s, 6 * s, stroke=INK, stroke_width=sw), line(-5 * s, -8 * s, 5 * s, -8 * s, stroke=INK, stroke_width=sw)])
    if kind == 'heart':
        return path(f'M0,{26*s} C{-34*s},{2*s} {-24*s},{-28*s} 0,{-12*s} C{24*s},{-28*s} {34*s},{2*s} 0,{26*s} Z', **o)
    if kind == 'star':
        ps = [((28 if i % 2 == 0 else 12) * s * math.cos(math.radians(-90 + 36 * i)),
               (28 if i % 2 == 0 else 12) * s * math.sin(math.radians(-90 + 36 * i))) for i in range(10)]
        return poly(ps, **o)
    if kind == 'moon':
        return path(f'M{8*s},{-27*s} A{28*s},{28*s} 0 1 0 {8*s},{27*s} A{21*s},{21*s} 0 1 1 {8*s},{-27*s} Z', **o)
    if kind == 'arch':
        return g([path(f'M{-26*s},{26*s} L{-26*s},{-18*s} L{26*s},{-18*s} L{26*s},{26*s} L{9*s},{26*s} L{9*s},{4*s} A{9*s},{9*s} 0 0 0 {-9*s},{4*s} L{-9*s},{26*s} Z', **o),
                  rect(-30 * s, -26 * s, 60 * s, 9 * s, **o)])
    if kind == 'sun':
        rays = []
        for i in range(8):
            a = math.radians(i * 45)
            rays.append(line(17 * s * math.cos(a), 17 * s * math.sin(a), 29 * s * math.cos(a), 29 * s * math.sin(a),
                             stroke=colour, stroke_width=5 * s, stroke_linecap='round'))
        return g([g(rays, stroke=INK), circle(0, 0, 14 * s, **o)])
    raise ValueError(kind)


def lamp(d, on, r=9, colours=GREEN_LAMP, sw=LW):
    """A round indicator lamp, lit or dark."""
    if on:
        glow = d.rad([(0, colours[0], 0.9), (0.5, colours[1], 0.45), (1, colours[1], 0)])
        lens = d.rad([(0, colours[0]), (0.6, colours[1]), (1, colours[2])], cx=0.4, cy=0.35)
        return g([circle(0, 0, r * 2.4, fill=f'url(#{glow})'), circle(0, 0, r, fill=f'url(#{lens})', stroke=INK, stroke_width=sw * 0.8)])
    lens = d.rad([(0, '#6a6a60'), (1, '#2a2a26')], cx=0.4, cy=0.35)
    return circle(0, 0, r, fill=f'url(#{lens})', stroke=INK, stroke_width=sw * 0.8)


def evening_wall(d, w=850, h=540):
    """A close-up's backdrop: the tower's riveted brown plating under the evening glow."""
    grad = d.lin([(0, '#5b3a2a'), (0.5, '#4a2f22'), (1, '#2e1d14')], 0, 0, 0, 1)
    glow = d.rad([(0, '#f4b072', 0.35), (1, '#f4b072', 0)], cx=0.5, cy=0.1, r=0.8)
    out = [rect(0, 0, w, h, fill=f'url(#{grad})'), rect(0, 0, w, h, fill=f'url(#{glow})')]
    for y in range(0, h, 135):
        out.append(line(0, y, w, y, stroke='#24160e', stroke_width=2, opacity=0.6))
        for x in range(14, w, 34):
            out.append(circle(x, y + 8, 2.4, fill='#7a5238', stroke='#24160e', stroke_width=0.6, opacity=0.8))
    for x in (0, 212, 425, 637, 850):
        out.append(line(x, 0, x, h, stroke='#24160e', stroke_width=2, opacity=0.45))
    return g(out)


def hammer_shape(d, s=1.0, sw=LW):
    """A claw hammer hanging head up, centred on (0, 0)."""
    wood = d.lin([(0, '#d9a56a'), (1, '#8a5a2c')], 0, 0, 1, 0)
    head = d.lin([(0, STEEL[0]), (1, STEEL[2])], 0, 0, 0, 1)
    return g([rect(-6 * s, -22 * s, 12 * s, 70 * s, rx=5 * s, fill=f'url(#{wood})', stroke=INK, stroke_width=sw),
              rect(-6 * s, 30 * s, 12 * s, 18 * s, rx=5 * s, fill='#3a2a1e', stroke=INK, stroke_width=sw),
              path(f'M{-34*s},{-40*s} L{12*s},{-40*s} L{20*s},{-34*s} L{20*s},{-22*s} L{12*s},{-18*s} L{-20*s},{-18*s} Q{-30*s},{-20*s} {-40*s},{-10*s} Q{-40*s},{-30*s} {-34*s},{-40*s} Z',
                   fill=f'url(#{head})', stroke=INK, stroke_width=sw, stroke_linejoin='round')])


def screwdriver_shape(d, s=1.0, sw=LW):
    """A screwdriver lying to the right, centred on (0, 0): green handle, steel shaft."""
    grip = d.lin([(0, '#7fd09a'), (0.5, '#2f8a52'), (1, '#175530')], 0, 0, 0, 1)
    shaft = d.lin([(0, STEEL[0]), (1, STEEL[2])], 0, 0, 0, 1)
    return g([rect(-6 * s, -3.5 * s, 56 * s, 7 * s, fill=f'url(#{shaft})', stroke=INK, stroke_width=sw * 0.8),
              path(f'M{50*s},{-3.5*s} L{58*s},{-1.5*s} L{58*s},{1.5*s} L{50*s},{3.5*s} Z', fill=STEEL[2], stroke=INK, stroke_width=sw * 0.8),
              rect(-52 * s, -11 * s, 48 * s, 22 * s, rx=9 * s, fill=f'url(#{grip})', stroke=INK, stroke_width=sw),
              line(-44 * s, -4 * s, -12 * s, -4 * s, stroke='#bff0cc', stroke_width=2 * s, opacity=0.6),
              rect(-6 * s, -8 * s, 6 * s, 16 * s, rx=2 * s, fill=BRASS[1], stroke=INK, stroke_width=sw * 0.7)])


def lens_shape(d, s=1.0, sw=LW):
    """A round brass-rimmed lens seen slightly from the side, centred on (0, 0)."""
    glass = d.rad([(0, '#f4fbff'), (0.5, GLASS[0]), (1, GLASS[2])], cx=0.35, cy=0.3)
    rim = d.lin([(0, BRASS[0]), (1, BRASS[2])], 0, 0, 1, 1)
    return g([ellipse(0, 0, 30 * s, 26 * s, fill=f'url(#{rim})', stroke=INK, stroke_width=sw),
              ellipse(0, 0, 23 * s, 19 * s, fill=f'url(#{glass})', stroke=BRASS[2], stroke_width=sw * 0.7),
              path(f'M{-14*s},{-6*s} Q{-10*s},{-14*s} {-2*s},{-14*s}', fill='none', stroke='#fff', stroke_width=3 * s, stroke_linecap='round', opacity=0.85)])
