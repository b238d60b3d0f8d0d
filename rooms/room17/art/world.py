"""Chapter 17's palette and the things its scene, close-ups and items share, each drawn around its
own origin at a scale, so the scene's small copy and the close-up's large one are one drawing."""
import math
from svg import *

# The Kremlin: red brick with pale mortar, white limestone trim, gold leaf, painted wood and a
# deep red velvet.
BRICK, BRICK_LIGHT, BRICK_DARK, MORTAR = '#b13a2c', '#c9503e', '#7c2118', '#d6b49a'
STONE, STONE_SHADE, STONE_DARK = '#efe5cf', '#cdbd9c', '#9c8a68'
GOLD, GOLD_LIGHT, GOLD_DARK = '#e2ad34', '#f8dc7c', '#9c6d17'
VELVET, VELVET_DARK = '#9a1a2a', '#5e0c18'
WOOD, WOOD_LIGHT, WOOD_DARK = '#7a3d1d', '#a0592c', '#4a220e'
GREEN, GREEN_DARK = '#2f7152', '#1c4634'
INK = '#3a170f'
SKY = '#a9cfe8'


def ow(s):
    """The outline weight at a scale: the scene draws at about 1/3 of the close-ups."""
    return max(1.4, 3.2 * s)


def gold_fill(d):
    return f'url(#{d.lin([(0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DARK)], 0, 0, 1, 1)})'


def gold_v(d):
    return f'url(#{d.lin([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])})'


def gold_h(d):
    return f'url(#{d.lin([(0, GOLD_DARK), (0.35, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0)})'


def brick_wall(d, x, y, w, h, bw=36, bh=14, seed=3):
    """Red brick courses with pale mortar, lit from the upper left."""
    pat = d.add_def(lambda i: (
        f'<pattern id="{i}" width="{bw}" height="{bh * 2}" patternUnits="userSpaceOnUse">'
        f'<rect width="{bw}" height="{bh * 2}" fill="{MORTAR}"/>'
        f'<rect x="1" y="1" width="{bw - 2}" height="{bh - 2}" fill="{BRICK}"/>'
        f'<rect x="1" y="1" width="{bw - 2}" height="2" fill="{BRICK_LIGHT}"/>'
        f'<rect x="{-bw / 2 + 1}" y="{bh + 1}" width="{bw - 2}" height="{bh - 2}" fill="{BRICK}"/>'
        f'<rect x="{bw / 2 + 1}" y="{bh + 1}" width="{bw - 2}" height="{bh - 2}" fill="#a8352a"/>'
        f'<rect x="{bw / 2 + 1}" y="{bh + 1}" width="{bw - 2}" height="2" fill="{BRICK_LIGHT}"/>'
        f'</pattern>'), key=('brick', bw, bh))
    shade = d.lin([(0, '#000', 0), (0.7, '#000', 0.05), (1, '#000', 0.28)])
    return g([rect(x, y, w, h, fill=f'url(#{pat})'), rect(x, y, w, h, fill=f'url(#{shade})')])


def stone_frame(d, x, y, w, h, t, arch=True):
    """A white limestone surround with an arched (or flat) head; the opening is left to the caller."""
    fill = f'url(#{d.lin([(0, STONE), (1, STONE_SHADE)], 0, 0, 1, 1)})'
    r = w / 2
    if arch:
        outer = (f'M{f(x - t)},{f(y + h)} V{f(y + r)} A{f(r + t)},{f(r + t)} 0 0 1 {f(x + w + t)},{f(y + r)} '
                 f'V{f(y + h)} Z')
        inner = f'M{f(x)},{f(y + h)} V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} V{f(y + h)} Z'
    else:
        outer = f'M{f(x - t)},{f(y + h)} V{f(y - t)} H{f(x + w + t)} V{f(y + h)} Z'
        inner = f'M{f(x)},{f(y + h)} V{f(y)} H{f(x + w)} V{f(y + h)} Z'
    return path(outer + ' ' + inner, fill=fill, fill_rule='evenodd', stroke=INK, stroke_width=f(t / 6))


def arch_path(x, y, w, h):
    r = w / 2
    return f'M{f(x)},{f(y + h)} V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} V{f(y + h)} Z'


# --- the sceptre and its ornament -------------------------------------------------------------

def sceptre_rod(d, s=1.0, thick=1.0):
    """The gold rod, upright, origin at its middle; 230 long at scale 1, its empty cup at the top.
    `thick` widens it for the small item pictures."""
    L = 115 * s
    w = 9 * s * thick
    o = [rect(-w, -L, 2 * w, 2 * L, rx=w, fill=gold_h(d), stroke=INK, stroke_width=ow(s))]
    for k, yy in enumerate((-0.78, -0.35, 0.1, 0.55)):
        o.append(rect(-w * 1.5, yy * L, 3 * w, 12 * s * thick, rx=4 * s, fill=gold_h(d), stroke=INK, stroke_width=ow(s) * 0.8))
        o.append(circle(0, yy * L + 6 * s * thick, 3.2 * s * thick, fill=('#d22a3a' if k % 2 == 0 else '#2a9a6a'),
                        stroke=INK, stroke_width=ow(s) * 0.5))
    # the foot knob
    o.append(circle(0, L + 4 * s, 11 * s * thick, fill=gold_fill(d), stroke=INK, stroke_width=ow(s)))
    # the cup the ornament sits in
    o.append(path(f'M{f(-20 * s)},{f(-L - 14 * s)} Q0,{f(-L + 14 * s)} {f(20 * s)},{f(-L - 14 * s)} '
                  f'L{f(12 * s)},{f(-L - 4 * s)} L{f(-12 * s)},{f(-L - 4 * s)} Z',
                  fill=gold_fill(d), stroke=INK, stroke_width=ow(s)))
    for a in (-16, 0, 16):
        o.append(circle(a * s, -L - 15 * s, 3.5 * s, fill=GOLD_LIGHT, stroke=INK, stroke_width=ow(s) * 0.5))
    return g(o)


def ornament(d, s=1.0):
    """The finial: a great pale diamond in a gold crown mount, origin at the diamond's middle."""
    gem = f'url(#{d.lin([(0, "#ffffff"), (0.5, "#cfe9f7"), (1, "#7fb2d6")], 0, 0, 1, 1)})'
    o = []
    # mount: a band of gold petals under the stone, a little cross above
    o.append(path(f'M{f(-30 * s)},{f(6 * s)} L{f(-22 * s)},{f(30 * s)} H{f(22 * s)} L{f(30 * s)},{f(6 * s)} '
                  f'Q0,{f(20 * s)} {f(-30 * s)},{f(6 * s)} Z', fill=gold_fill(d), stroke=INK, stroke_width=ow(s)))
    for a in (-18, -6, 6, 18):
        o.append(circle(a * s, 24 * s, 3 * s, fill=VELVET, stroke=INK, stroke_width=ow(s) * 0.5))
    o.append(poly([(0, -34 * s), (26 * s, -6 * s), (0, 24 * s), (-26 * s, -6 * s)], fill=gem, stroke=INK,
                  stroke_width=ow(s)))
    o.append(poly([(0, -34 * s), (10 * s, -6 * s), (0, 24 * s), (-10 * s, -6 * s)], fill='#ffffff', opacity=0.55))
    o.append(line(-26 * s, -6 * s, 26 * s, -6 * s, stroke='#6b9cc0', stroke_width=ow(s) * 0.6))
    o.append(rect(-2.5 * s, -52 * s, 5 * s, 20 * s, fill=gold_v(d), stroke=INK, stroke_width=ow(s) * 0.6))
    o.append(rect(-9 * s, -46 * s, 18 * s, 5 * s, fill=gold_v(d), stroke=INK, stroke_width=ow(s) * 0.6))
    return g(o)


def sceptre_complete(d, s=1.0, thick=1.0):
    """The rod with the ornament in its cup; origin at the rod's middle."""
    return g([sceptre_rod(d, s, thick), g(ornament(d, s * 0.9 * thick), transform=f'translate(0 {f(-115 * s - 44 * s * thick)})')])


# --- the duster -------------------------------------------------------------------------------

def duster(d, s=1.0):
    """A feather duster leaning at its origin's angle: turned wooden handle below, a grey-white
    plume above; origin at the middle."""
    o = [rect(-5 * s, -10 * s, 10 * s, 100 * s, rx=5 * s, fill=WOOD_LIGHT, stroke=INK, stroke_width=ow(s)),
         rect(-8 * s, -16 * s, 16 * s, 14 * s, rx=3 * s, fill=GOLD, stroke=INK, stroke_width=ow(s) * 0.8),
         circle(0, 92 * s, 7 * s, fill=WOOD, stroke=INK, stroke_width=ow(s))]
    plume = d.rad([(0, '#ffffff'), (0.6, '#dcd6cc'), (1, '#a89f92')], 0.5, 0.7, 0.6)
    feathers = []
    for k in range(9):
        a = -60 + k * 15
        feathers.append(g(ellipse(0, -42 * s, 11 * s, 40 * s, fill=f'url(#{plume})', stroke='#6e665a',
                                  stroke_width=ow(s) * 0.6), transform=f'rotate({a} 0 {f(-12 * s)})'))
    return g(feathers + o)


# --- keys -------------------------------------------------------------------------------------

STEEL = '#b9c6d3'
STEEL_DARK = '#6f8194'


def key_bow_half(d, s=1.0):
    """The key's first half: the trefoil bow and the upper stem ending in a stepped break."""
    fill = f'url(#{d.lin([(0, "#e7eef5"), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 1, 1)})'
    o = []
    for (cx, cy) in ((-30, 0), (-44, -12), (-44, 12)):
        o.append(circle(cx * s, cy * s, 11 * s, fill=fill, stroke=INK, stroke_width=ow(s)))
    o.append(circle(-38 * s, 0, 6 * s, fill=VELVET, stroke=INK, stroke_width=ow(s) * 0.6))
    o.append(path(f'M{f(-22 * s)},{f(-5 * s)} H{f(8 * s)} V{f(-1 * s)} H{f(14 * s)} V{f(5 * s)} H{f(-22 * s)} Z',
                  fill=fill, stroke=INK, stroke_width=ow(s)))
    return g(o)


def key_bit_half(d, s=1.0):
    """The key's second half: the lower stem with the stepped break and the toothed bit."""
    fill = f'url(#{d.lin([(0, "#e7eef5"), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 1, 1)})'
    return g([path(f'M{f(8 * s)},{f(-5 * s)} V{f(-1 * s)} H{f(14 * s)} V{f(5 * s)} H{f(44 * s)} V{f(20 * s)} '
                   f'H{f(38 * s)} V{f(12 * s)} H{f(32 * s)} V{f(22 * s)} H{f(24 * s)} V{f(5 * s)} H{f(14 * s)} '
                   f'M{f(8 * s)},{f(-5 * s)} H{f(44 * s)} V{f(5 * s)}',
                   fill=fill, stroke=INK, stroke_width=ow(s), stroke_linejoin='round'),
              path(f'M{f(8 * s)},{f(-5 * s)} V{f(-1 * s)} H{f(14 * s)} V{f(5 * s)} H{f(44 * s)} V{f(-5 * s)} Z',
                   fill=fill, stroke=INK, stroke_width=ow(s))])


def key_whole(d, s=1.0):
    return g([key_bit_half(d, s), key_bow_half(d, s)])


def gate_key(d, s=1.0):
    """The gate key: long, dark bronze, a ring bow with a double-headed-eagle boss, a heavy bit."""
    fill = f'url(#{d.lin([(0, "#d49a5a"), (0.5, "#9a5e2a"), (1, "#5a3412")], 0, 0, 1, 1)})'
    o = [circle(-38 * s, 0, 20 * s, fill='none', stroke=INK, stroke_width=12 * s + ow(s) * 2),
         circle(-38 * s, 0, 20 * s, fill='none', stroke='#9a5e2a', stroke_width=12 * s),
         circle(-38 * s, 0, 20 * s, fill='none', stroke='#d49a5a', stroke_width=3 * s),
         rect(-20 * s, -5 * s, 68 * s, 10 * s, fill=fill, stroke=INK, stroke_width=ow(s)),
         path(f'M{f(30 * s)},{f(5 * s)} H{f(48 * s)} V{f(26 * s)} H{f(42 * s)} V{f(16 * s)} H{f(36 * s)} '
              f'V{f(26 * s)} H{f(30 * s)} Z', fill=fill, stroke=INK, stroke_width=ow(s)),
         circle(-38 * s, 0, 7 * s, fill=GOLD, stroke=INK, stroke_width=ow(s) * 0.6),
         rect(-22 * s, -8 * s, 6 * s, 16 * s, fill='#c88a4a', stroke=INK, stroke_width=ow(s) * 0.6)]
    return g(o)


# --- the eight symbols ------------------------------------------------------------------------

def emblem(k, d, s=1.0, colour=None):
    """Symbol k (1..8), gold on its own, about 60 across at scale 1, origin at its middle:
    1 star, 2 double-headed eagle, 3 onion dome, 4 crown, 5 bell, 6 cannon, 7 tower, 8 orb."""
    fill = colour or gold_fill(d)
    sw = ow(s) * 0.8
    st = dict(fill=fill, stroke=INK, stroke_width=sw, stroke_linejoin='round')
    if k == 1:
        ps = []
        for i in range(10):
            r = (26 if i % 2 == 0 else 11) * s
            a = math.radians(-90 + i * 36)
            ps.append((r * math.cos(a), r * math.sin(a)))
        return poly(ps, **st)
    if k == 2:
        wing = [(0, -2), (-10, -14), (-24, -20), (-22, -10), (-28, -8), (-24, 0), (-28, 4), (-20, 8), (-10, 6)]
        lw = [(x * s, y * s) for x, y in wing]
        rw = [(-x * s, y * s) for x, y in wing]
        o = [poly(lw, **st), poly(rw, **st),
             path(f'M{f(-6 * s)},{f(-8 * s)} Q0,{f(-14 * s)} {f(6 * s)},{f(-8 * s)} L{f(7 * s)},{f(12 * s)} '
                  f'L{f(10 * s)},{f(24 * s)} H{f(-10 * s)} L{f(-7 * s)},{f(12 * s)} Z', **st),
             circle(-8 * s, -18 * s, 5 * s, **st), circle(8 * s, -18 * s, 5 * s, **st),
             poly([(-12 * s, -19 * s), (-17 * s, -17 * s), (-12 * s, -15 * s)], **st),
             poly([(12 * s, -19 * s), (17 * s, -17 * s), (12 * s, -15 * s)], **st),
             poly([(-5 * s, -30 * s), (-3 * s, -25 * s), (3 * s, -25 * s), (5 * s, -30 * s), (0, -27 * s)], **st)]
        return g(o)
    if k == 3:
        return g([path(f'M0,{f(-28 * s)} C{f(4 * s)},{f(-18 * s)} {f(22 * s)},{f(-12 * s)} {f(20 * s)},{f(4 * s)} '
                       f'C{f(18 * s)},{f(12 * s)} {f(10 * s)},{f(14 * s)} {f(10 * s)},{f(16 * s)} H{f(-10 * s)} '
                       f'C{f(-10 * s)},{f(14 * s)} {f(-18 * s)},{f(12 * s)} {f(-20 * s)},{f(4 * s)} '
                       f'C{f(-22 * s)},{f(-12 * s)} {f(-4 * s)},{f(-18 * s)} 0,{f(-28 * s)} Z', **st),
                  rect(-13 * s, 16 * s, 26 * s, 12 * s, **st),
                  line(0, -28 * s, 0, -36 * s, stroke=INK, stroke_width=sw * 1.6)])
    if k == 4:
        return g([path(f'M{f(-22 * s)},{f(14 * s)} C{f(-24 * s)},{f(-10 * s)} {f(-10 * s)},{f(-18 * s)} 0,{f(-18 * s)} '
                       f'C{f(10 * s)},{f(-18 * s)} {f(24 * s)},{f(-10 * s)} {f(22 * s)},{f(14 * s)} Z', **st),
                  rect(-25 * s, 12 * s, 50 * s, 10 * s, rx=4 * s, fill='#6b4a2a', stroke=INK, stroke_width=sw),
                  line(-14 * s, -12 * s, -8 * s, 12 * s, stroke=INK, stroke_width=sw * 0.7),
                  line(14 * s, -12 * s, 8 * s, 12 * s, stroke=INK, stroke_width=sw * 0.7),
                  rect(-2 * s, -30 * s, 4 * s, 12 * s, **st), rect(-6 * s, -27 * s, 12 * s, 4 * s, **st)])
    if k == 5:
        return g([path(f'M{f(-8 * s)},{f(-20 * s)} C{f(-8 * s)},{f(-26 * s)} {f(8 * s)},{f(-26 * s)} {f(8 * s)},{f(-20 * s)} '
                       f'C{f(14 * s)},{f(-10 * s)} {f(12 * s)},{f(8 * s)} {f(24 * s)},{f(18 * s)} H{f(-24 * s)} '
                       f'C{f(-12 * s)},{f(8 * s)} {f(-14 * s)},{f(-10 * s)} {f(-8 * s)},{f(-20 * s)} Z', **st),
                  circle(0, 22 * s, 5 * s, **st), rect(-3 * s, -32 * s, 6 * s, 8 * s, **st),
                  # the broken-off piece of the great bell
                  poly([(10 * s, 18 * s), (20 * s, 6 * s), (24 * s, 18 * s)], fill=INK, opacity=0.7)])
    if k == 6:
        return g([path(f'M{f(-26 * s)},{f(-12 * s)} L{f(24 * s)},{f(-4 * s)} V{f(4 * s)} L{f(-26 * s)},{f(8 * s)} Z',
                       **st), rect(22 * s, -8 * s, 6 * s, 14 * s, **st),
                  circle(-8 * s, 14 * s, 11 * s, fill='#6b4a2a', stroke=INK, stroke_width=sw),
                  circle(-8 * s, 14 * s, 3 * s, **st),
                  circle(-20 * s, 22 * s, 4 * s, **st), circle(-12 * s, 26 * s, 4 * s, **st)])
    if k == 7:
        return g([rect(-10 * s, -4 * s, 20 * s, 32 * s, **st), rect(-14 * s, -8 * s, 28 * s, 6 * s, **st),
                  poly([(-8 * s, -8 * s), (0, -28 * s), (8 * s, -8 * s)], **st),
                  poly([(-3 * s, -30 * s), (0, -35 * s), (3 * s, -30 * s), (0, -26 * s)], fill='#d22a3a',
                       stroke=INK, stroke_width=sw * 0.6),
                  path(f'M{f(-5 * s)},{f(28 * s)} V{f(16 * s)} A{f(5 * s)},{f(5 * s)} 0 0 1 {f(5 * s)},{f(16 * s)} V{f(28 * s)} Z',
                       fill=INK, opacity=0.6),
                  circle(0, 4 * s, 4 * s, fill='#fff8e0', stroke=INK, stroke_width=sw * 0.6)])
    if k == 8:
        return g([circle(0, 6 * s, 20 * s, **st),
                  path(f'M{f(-20 * s)},{f(6 * s)} H{f(20 * s)} M0,{f(6 * s)} V{f(26 * s)}', stroke=INK,
                       stroke_width=sw, fill='none'),
                  rect(-2.5 * s, -26 * s, 5 * s, 14 * s, **st), rect(-7 * s, -22 * s, 14 * s, 4.5 * s, **st),
                  circle(-8 * s, 0, 3 * s, fill='#d22a3a', stroke=INK, stroke_width=sw * 0.5)])
    raise ValueError(k)


def medallion(d, k, s=1.0):
    """Symbol k on its round dark-red plaque with a gold rim (the whole is what a touch tints)."""
    plaque = f'url(#{d.rad([(0, "#b0283a"), (1, "#5e0c18")], 0.45, 0.4, 0.7)})'
    return g([circle(0, 0, 36 * s, fill=gold_fill(d), stroke=INK, stroke_width=ow(s)),
              circle(0, 0, 30 * s, fill=plaque, stroke=INK, stroke_width=ow(s) * 0.6),
              emblem(k, d, s * 0.95)])


# --- letters ----------------------------------------------------------------------------------

# The letter wheels' ring: state n shows LETTERS[n - 1]. From the start the six wheels read
# A R L C E P; the word PALACE is states 6 1 3 1 4 5.
LETTERS = 'ARLCEP'
WORD = 'PALACE'
