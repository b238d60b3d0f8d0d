"""Chapter 16's palette, clue tables and the things of the tower, each drawn around its own origin
at scale s, so the scene, the close-ups and the items share one drawing.

The Shanghai Tower's own colours: the blue-green glass of its twisting skin, brushed steel,
white stone floors, warm oak in the sky lobbies, and the dusk skyline of Lujiazui beyond the glass
(the pink spheres of the Pearl tower, the tiered Jin Mao, the open-topped World Financial Centre)."""
import math
from svg import *

INK = '#1b2a33'           # every outline
SW = 1.8                  # outline width in canvas units, whatever the scale
GLASS = [(0, '#bfe3e2'), (0.5, '#7fb9bb'), (1, '#467f86')]
STEEL = [(0, '#eef2f4'), (0.5, '#b9c4cb'), (1, '#7d8b95')]
STEEL_DARK = [(0, '#6d7b86'), (0.5, '#47545e'), (1, '#2b353d')]
OAK = [(0, '#e0b27a'), (0.5, '#c28a4e'), (1, '#8f5a2c')]
STONE = [(0, '#f4f3ef'), (1, '#d3d3cf')]
SKY = [(0, '#1f2f5c'), (0.45, '#5a5a8e'), (0.8, '#e39a7a'), (1, '#f6c78e')]
SCREEN = '#0f2a2a'
LED = '#5dff9a'

# The four-button lock: button k carries k pips; the stencil under the spray shows the order.
LOCK_ORDER = [4, 2, 3, 3]
# The console's code, shown by the phone once its lines are sorted.
DOOR_CODE = '8372'
# The phone's six lines: state k of a colour tile is line k's colour and shape. The wire stubs
# in the socket show them in order 1..6.
LINE_COLOURS = ['#e0413a', '#f08a24', '#f2d03a', '#3fae5a', '#3b7fd9', '#9a55c8']
LINE_SHAPES = ['circle', 'triangle', 'square', 'diamond', 'star', 'hexagon']
COLOUR_STARTS = [2, 4, 5, 1, 6, 3]


def streaks(x, y, w, h, seed, n=None, op=0.3):
    """Brushed metal's fine vertical streaks, inside the box."""
    import random
    rnd = random.Random(seed)
    o = []
    for _ in range(n or max(4, int(w / 2.5))):
        xx = rnd.uniform(x + 1, x + w - 1)
        y0 = rnd.uniform(y, y + h * 0.5)
        o.append(line(xx, y0, xx, min(y + h, y0 + rnd.uniform(h * 0.3, h)), stroke=rnd.choice(['#ffffff', '#6a7882']), stroke_width=0.5, opacity=rnd.uniform(0.1, op)))
    return o


def sw(s):
    return SW / s


def shape(kind, r, fill, s=1.0, stroke=INK):
    """A line's mark: the shape that tells the colours apart without colour."""
    w = sw(s) * 0.8
    if kind == 'circle':
        return circle(0, 0, r, fill=fill, stroke=stroke, stroke_width=w)
    if kind == 'triangle':
        return poly([(0, -r * 1.1), (r * 1.05, r * 0.75), (-r * 1.05, r * 0.75)], fill=fill, stroke=stroke, stroke_width=w, stroke_linejoin='round')
    if kind == 'square':
        return rect(-r * 0.85, -r * 0.85, r * 1.7, r * 1.7, fill=fill, stroke=stroke, stroke_width=w)
    if kind == 'diamond':
        return poly([(0, -r * 1.15), (r * 1.0, 0), (0, r * 1.15), (-r * 1.0, 0)], fill=fill, stroke=stroke, stroke_width=w, stroke_linejoin='round')
    if kind == 'star':
        ps = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            rr = r * 1.15 if i % 2 == 0 else r * 0.5
            ps.append((rr * math.cos(a), rr * math.sin(a)))
        return poly(ps, fill=fill, stroke=stroke, stroke_width=w, stroke_linejoin='round')
    ps = [(r * math.cos(math.radians(30 + 60 * i)), r * math.sin(math.radians(30 + 60 * i))) for i in range(6)]
    return poly(ps, fill=fill, stroke=stroke, stroke_width=w, stroke_linejoin='round')


def pips(n, r, gap, fill='#1b2a33', cx=0):
    """n dots as on a die face, centred on (cx, 0)."""
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}[n]
    return [circle(cx + x * gap, y * gap, r, fill=fill) for x, y in spots]


# ---------------------------------------------------------------- the view beyond the glass

def skyline(doc, w, h):
    """Dusk over Lujiazui from 600 m up, drawn in a w x h box from (0, 0)."""
    sky = doc.lin(SKY, 0, 0, 0, 1)
    o = [rect(0, 0, w, h, fill=f'url(#{sky})')]
    o.append(circle(w * 0.78, h * 0.74, h * 0.09, fill='#ffe2a8', opacity=0.8))
    haze = doc.lin([(0, '#f6c78e', 0), (1, '#f9d9b0', 0.8)], 0, 0, 0, 1)
    # the river, far below
    river = doc.lin([(0, '#7b7fa6'), (1, '#3e4a72')], 0, 0, 0, 1)
    o.append(path(f'M0,{f(h * 0.86)} C{f(w * 0.3)},{f(h * 0.8)} {f(w * 0.6)},{f(h * 0.95)} {f(w)},{f(h * 0.88)} L{f(w)},{f(h)} L0,{f(h)}Z', fill=f'url(#{river})'))
    far = '#4a4d78'
    near = '#2c3156'
    import random
    rnd = random.Random(16)
    x = 0
    while x < w:
        bw = rnd.uniform(14, 34)
        bh = rnd.uniform(0.08, 0.26) * h
        o.append(rect(x, h * 0.86 - bh, bw, bh + 4, fill=far))
        x += bw + rnd.uniform(1, 6)
    x = -10
    while x < w:
        bw = rnd.uniform(18, 40)
        bh = rnd.uniform(0.05, 0.18) * h
        o.append(rect(x, h * 0.9 - bh, bw, bh + 10, fill=near))
        for k in range(int(bh // 9)):
            for j in range(int(bw // 8)):
                if rnd.random() < 0.35:
                    o.append(rect(x + 3 + j * 8, h * 0.9 - bh + 4 + k * 9, 3, 3, fill='#ffd98a', opacity=0.8))
        x += bw + rnd.uniform(2, 10)
    # the Pearl tower: three legs, two pink spheres, a needle
    px, base = w * 0.22, h * 0.9
    pk = doc.rad([(0, '#ffc2dc'), (0.6, '#e0588e'), (1, '#8a2a56')], 0.35, 0.3, 0.7)
    o.append(path(f'M{f(px - 14)},{f(base)} L{f(px - 3)},{f(base - h * 0.3)} L{f(px + 3)},{f(base - h * 0.3)} L{f(px + 14)},{f(base)}', fill='none', stroke='#3a3f66', stroke_width=3))
    o.append(rect(px - 2.5, base - h * 0.62, 5, h * 0.42, fill='#3a3f66'))
    o.append(circle(px, base - h * 0.26, h * 0.06, fill=f'url(#{pk})'))
    o.append(circle(px, base - h * 0.5, h * 0.04, fill=f'url(#{pk})'))
    o.append(line(px, base - h * 0.62, px, base - h * 0.76, stroke='#3a3f66', stroke_width=1.6))
    # Jin Mao: tiers narrowing to a spire
    jx = w * 0.55
    jm = doc.lin([(0, '#6a6f96'), (1, '#3a3e66')], 0, 0, 1, 0)
    for i in range(8):
        tw = 26 - i * 2.6
        o.append(rect(jx - tw / 2, base - h * 0.12 - i * h * 0.055, tw, h * 0.06, fill=f'url(#{jm})'))
    o.append(rect(jx - 13, base - h * 0.12, 26, h * 0.12, fill=f'url(#{jm})'))
    o.append(poly([(jx - 3, base - h * 0.56), (jx, base - h * 0.66), (jx + 3, base - h * 0.56)], fill='#3a3e66'))
    # the World Financial Centre, its trapezoid opening at the top
    sx = w * 0.64
    o.append(path(f'M{f(sx - 16)},{f(base)} L{f(sx - 10)},{f(base - h * 0.6)} L{f(sx + 10)},{f(base - h * 0.6)} L{f(sx + 16)},{f(base)}Z', fill='#474b74'))
    o.append(poly([(sx - 6, base - h * 0.56), (sx + 6, base - h * 0.56), (sx + 4, base - h * 0.5), (sx - 4, base - h * 0.5)], fill='#e9b08a'))
    o.append(rect(0, h * 0.55, w, h * 0.45, fill=f'url(#{haze})', opacity=0.4))
    return o


def mullions(w, h, n, lean=14):
    """The curtain wall's frames: the skin twists, so each one leans a little and bows."""
    o = []
    for i in range(n + 1):
        x = i * w / n
        o.append(path(f'M{f(x)},0 Q{f(x + lean)},{f(h / 2)} {f(x + lean * 0.4)},{f(h)}', stroke='#d7e2e6', stroke_width=5, fill='none'))
        o.append(path(f'M{f(x + 2)},0 Q{f(x + lean + 2)},{f(h / 2)} {f(x + lean * 0.4 + 2)},{f(h)}', stroke='#8a9aa3', stroke_width=1.2, fill='none'))
    o.append(rect(0, h * 0.5 - 3, w, 5, fill='#d7e2e6'))
    o.append(rect(0, h * 0.5 + 1, w, 1.2, fill='#8a9aa3'))
    return o


# ---------------------------------------------------------------- things in the sky lobby

def door(doc, s=1.0):
    """The exit: a steel security door, 140 x 250 around its centre, a glass strip and a long bar."""
    st = doc.lin(STEEL, 0, 0, 1, 0)
    fr = doc.lin(STEEL_DARK, 0, 0, 1, 0)
    gl = doc.lin(GLASS, 0, 0, 1, 1)
    w = sw(s)
    return [rect(-78, -132, 156, 264, rx=4, fill=f'url(#{fr})', stroke=INK, stroke_width=w),
            rect(-68, -122, 136, 254, fill=f'url(#{st})', stroke=INK, stroke_width=w),
            rect(-20, -104, 40, 120, rx=3, fill=f'url(#{gl})', stroke=INK, stroke_width=w),
            line(-12, -96, 6, -60, stroke='#ffffff', stroke_width=3, opacity=0.6),
            rect(-58, 30, 116, 10, rx=5, fill='#dfe6ea', stroke=INK, stroke_width=w),
            rect(-56, 96, 112, 26, fill='#a9b5bc', stroke=INK, stroke_width=w * 0.6),
            line(-68, -122, -68, 132, stroke='#ffffff', stroke_width=2, opacity=0.5)]


def door_open(doc, s=1.0):
    """The same opening with the door swung in: daylight from the corridor beyond."""
    lt = doc.rad([(0, '#fffbe8'), (0.6, '#f2f6d8'), (1, '#b9d8c8')], 0.5, 0.4, 0.7)
    st = doc.lin(STEEL, 0, 0, 1, 0)
    w = sw(s)
    return [rect(-68, -122, 136, 254, fill=f'url(#{lt})', stroke=INK, stroke_width=w),
            poly([(-68, 132), (-20, 100), (68, 100), (68, 132)], fill='#e7efe6', opacity=0.8),
            poly([(48, -122), (68, -122), (68, 132), (48, 132)], fill='#9aa8b0', opacity=0.4),
            poly([(-68, -122), (-34, -104), (-34, 112), (-68, 132)], fill=f'url(#{st})', stroke=INK, stroke_width=w, stroke_linejoin='round'),
            rect(-46, 18, 6, 18, rx=2, fill='#dfe6ea', stroke=INK, stroke_width=w * 0.7)]


def console(doc, s=1.0):
    """The door's console: dark glass on brushed steel, a card slot on top and a key grid."""
    st = doc.lin(STEEL, 0, 0, 1, 0)
    w = sw(s)
    o = [rect(-24, -44, 48, 88, rx=5, fill=f'url(#{st})', stroke=INK, stroke_width=w)] + streaks(-22, -42, 44, 84, 7) + [
         line(-21, -42, 21, -42, stroke='#ffffff', stroke_width=1.2 * w / SW, opacity=0.9),
         rect(-18, -38, 36, 6, rx=2, fill='#1a2228', stroke=INK, stroke_width=w * 0.6),
         rect(-18, -26, 36, 14, rx=2, fill=SCREEN, stroke=INK, stroke_width=w * 0.6)]
    for r in range(4):
        for c in range(3):
            o.append(rect(-16 + c * 11.5, -6 + r * 11, 9, 8, rx=1.5, fill='#d9e1e5', stroke=INK, stroke_width=w * 0.5))
    return o


def green_light(doc, s=1.0):
    halo = doc.rad([(0, LED, 0.9), (1, LED, 0)])
    return [circle(0, 0, 9, fill=f'url(#{halo})'), circle(0, 0, 3.5, fill=LED, stroke=INK, stroke_width=sw(s) * 0.6)]


def card(doc, s=1.0):
    """The access card: pale blue, the tower's twisting outline and a chip. 64 x 40 at s = 1."""
    c = doc.lin([(0, '#e4f4ff'), (1, '#7fb6d9')], 0, 0, 1, 1)
    w = sw(s)
    return [rect(-32, -20, 64, 40, rx=5, fill=f'url(#{c})', stroke=INK, stroke_width=w),
            rect(-24, -8, 12, 10, rx=2, fill='#e8c55a', stroke=INK, stroke_width=w * 0.6),
            line(-24, -3, -12, -3, stroke=INK, stroke_width=w * 0.4),
            path('M10,14 C4,4 18,-4 12,-14 L20,-14 C26,-4 12,4 18,14Z', fill='#2f6f86', stroke=INK, stroke_width=w * 0.6),
            rect(-24, 8, 22, 3, rx=1.5, fill='#2f6f86', opacity=0.6)]


def wall_phone(doc, s=1.0):
    """The service phone on its steel bracket: a body with a little screen; the cradle is empty.
    About 90 x 110 around its centre."""
    b = doc.lin([(0, '#f1efe8'), (1, '#bdb8aa')], 0, 0, 1, 1)
    w = sw(s)
    o = [rect(-46, -56, 92, 112, rx=10, fill=f'url(#{b})', stroke=INK, stroke_width=w),
         path('M-40,-46 Q-42,0 -40,46', stroke='#ffffff', stroke_width=3, fill='none', opacity=0.6, stroke_linecap='round'),
         rect(-30, -44, 60, 26, rx=4, fill=SCREEN, stroke=INK, stroke_width=w * 0.8),
         path('M-26,-40 L-6,-40 L-20,-22 L-26,-22Z', fill='#ffffff', opacity=0.08),
         path('M-38,-10 L38,-10 L32,4 L-32,4Z', fill='#8c8778', stroke=INK, stroke_width=w * 0.7)]
    for r in range(3):
        for c in range(3):
            o.append(circle(-16 + c * 16, 18 + r * 11, 4, fill='#e8e4da', stroke=INK, stroke_width=w * 0.5))
            o.append(circle(-17 + c * 16, 17 + r * 11, 1.4, fill='#ffffff', opacity=0.8))
    return o


def handset(doc, s=1.0):
    """The phone's handset, about 90 x 40 lying on its back: a curved grip between a flared ear
    cup and mouth cup (facing down), their grilles dark, and the stub of its coiled cord."""
    h = doc.lin([(0, '#f4f2ea'), (1, '#a9a394')], 0, 0, 0, 1)
    w = sw(s)
    cup = 'M-16,-6 C-16,-14 16,-14 16,-6 L20,12 C20,18 -20,18 -20,12Z'
    return [path('M-30,2 C-20,-12 20,-12 30,2', stroke=INK, stroke_width=14 + w * 2, fill='none', stroke_linecap='round'),
            path('M-30,2 C-20,-12 20,-12 30,2', stroke=f'url(#{h})', stroke_width=14, fill='none', stroke_linecap='round'),
            g(path(cup, fill=f'url(#{h})', stroke=INK, stroke_width=w, stroke_linejoin='round'), transform='translate(-32 6) rotate(-12)'),
            g(path(cup, fill=f'url(#{h})', stroke=INK, stroke_width=w, stroke_linejoin='round'), transform='translate(32 6) rotate(12)'),
            g([ellipse(0, 12, 14, 3.5, fill='#5a5648')] + [circle(x, 12, 1.2, fill='#2b2a24') for x in (-8, -4, 0, 4, 8)], transform='translate(-32 6) rotate(-12)'),
            g([ellipse(0, 12, 14, 3.5, fill='#5a5648')] + [circle(x, 12, 1.2, fill='#2b2a24') for x in (-8, -4, 0, 4, 8)], transform='translate(32 6) rotate(12)'),
            path('M40,14 q6,4 2,8 q-6,4 0,8 q6,4 0,8', stroke='#5a5648', stroke_width=3, fill='none', stroke_linecap='round'),
            path('M-18,-5 C-8,-11 8,-11 18,-5', stroke='#ffffff', stroke_width=2.5, fill='none', opacity=0.6, stroke_linecap='round')]


def spray_can(doc, s=1.0):
    """A can of spray paint, red with a white cap: 24 x 60 around its centre."""
    c = doc.lin([(0, '#8a1f1a'), (0.35, '#e44b3c'), (0.6, '#f07a6a'), (1, '#8a1f1a')], 0, 0, 1, 0)
    w = sw(s)
    return [rect(-12, -18, 24, 46, rx=4, fill=f'url(#{c})', stroke=INK, stroke_width=w),
            path('M-12,-18 C-12,-26 12,-26 12,-18Z', fill='#cfd6da', stroke=INK, stroke_width=w),
            rect(-6, -32, 12, 10, rx=2, fill='#f4f6f7', stroke=INK, stroke_width=w),
            rect(2, -30, 5, 3, fill=INK),
            rect(-12, 0, 24, 10, fill='#f4f6f7', opacity=0.85),
            path('M-8,5 L-2,2 L4,7 L9,3', stroke='#e44b3c', stroke_width=1.6, fill='none', stroke_linecap='round'),
            line(-7, -14, -7, 24, stroke='#ffffff', stroke_width=2, opacity=0.5),
            line(-11, 25, 11, 25, stroke='#5a1410', stroke_width=1.2, opacity=0.6)]


def magazine_table(doc, s=1.0):
    """A low oak table, 180 x 70 around its top's centre, with a fan of magazines."""
    o = doc.lin(OAK, 0, 0, 0, 1)
    w = sw(s)
    out = [rect(-78, 8, 8, 52, fill='#7a4a22', stroke=INK, stroke_width=w), rect(70, 8, 8, 52, fill='#7a4a22', stroke=INK, stroke_width=w),
           rect(-90, -6, 180, 16, rx=4, fill=f'url(#{o})', stroke=INK, stroke_width=w)]
    for i, (dx, a, col) in enumerate(((-50, -8, '#3b7fd9'), (-30, 5, '#e0413a'), (-8, -3, '#2e8a7a'))):
        out.append(g([rect(-22, -5, 44, 10, fill=col, stroke=INK, stroke_width=w * 0.7), rect(-18, -3, 20, 2, fill='#ffffff', opacity=0.8)],
                     transform=f'translate({dx} -8) rotate({a})'))
    return out


def magazine_page(doc, s=1.0):
    """An open magazine: 'Top of Shanghai' with a photo of the tower."""
    w = sw(s)
    sky = doc.lin([(0, '#6aa8d8'), (1, '#d8ecf6')], 0, 0, 0, 1)
    return [rect(-70, -46, 140, 92, rx=3, fill='#fbfaf4', stroke=INK, stroke_width=w),
            line(0, -46, 0, 46, stroke='#c9c5b8', stroke_width=w),
            rect(-62, -38, 54, 70, fill=f'url(#{sky})', stroke=INK, stroke_width=w * 0.5),
            path('M-40,32 C-46,10 -30,-10 -36,-32 L-30,-32 C-24,-10 -38,10 -28,32Z', fill='#7fb9bb', stroke=INK, stroke_width=w * 0.5),
            text(34, -28, 'TOP OF', font_family='DejaVu Sans', font_size=9, font_weight='bold', fill='#2c3156', text_anchor='middle'),
            text(34, -17, 'SHANGHAI', font_family='DejaVu Sans', font_size=9, font_weight='bold', fill='#2c3156', text_anchor='middle')] + \
           [rect(8, -6 + i * 7, 54 - (i % 3) * 8, 2.5, fill='#9a968a') for i in range(6)]


def wooden_sign(doc, s=1.0):
    """An oak sign hung on two cords: 'SKY LOBBY 118'. 160 x 100 around its centre."""
    o = doc.lin(OAK, 0, 0, 0, 1)
    w = sw(s)
    out = [line(-50, -50, -40, -86, stroke='#5a3a1a', stroke_width=w * 1.4), line(50, -50, 40, -86, stroke='#5a3a1a', stroke_width=w * 1.4),
           circle(-40, -86, 3, fill='#b9c4cb', stroke=INK, stroke_width=w * 0.6), circle(40, -86, 3, fill='#b9c4cb', stroke=INK, stroke_width=w * 0.6),
           rect(-80, -50, 160, 100, rx=8, fill=f'url(#{o})', stroke=INK, stroke_width=w)]
    for i in range(5):
        out.append(path(f'M-74,{-34 + i * 18} q40,-6 80,0 t70,2', stroke='#9a6434', stroke_width=1.2, fill='none', opacity=0.6))
    out.append(rect(-75, -45, 150, 90, rx=6, fill='none', stroke='#f4cf98', stroke_width=1.6, opacity=0.7))
    out.append(ellipse(-56, 30, 6, 2.5, fill='none', stroke='#8a5428', stroke_width=1, opacity=0.6))
    out.append(ellipse(58, -30, 5, 2, fill='none', stroke='#8a5428', stroke_width=1, opacity=0.6))
    out.append(text(0, -6, 'SKY LOBBY', font_family='DejaVu Sans', font_size=20, font_weight='bold', fill='#4a2a10', text_anchor='middle'))
    out.append(text(0, 24, '118', font_family='DejaVu Sans', font_size=24, font_weight='bold', fill='#4a2a10', text_anchor='middle'))
    return out


def key_hook(s=1.0):
    """The steel hook on the glazing bar that the key hangs from, behind the sign."""
    w = sw(s)
    return [rect(-6, -14, 12, 8, rx=2, fill='#b9c4cb', stroke=INK, stroke_width=w * 0.7),
            path('M0,-6 L0,2 Q0,8 -6,8', stroke='#7d8b95', stroke_width=3, fill='none', stroke_linecap='round')]


def key(doc, s=1.0):
    """A small brass suitcase key, 60 x 28 around its centre, bow to the left."""
    b = doc.lin([(0, '#fff0a8'), (0.5, '#d9a93a'), (1, '#8a5f14')], 0, 0, 1, 1)
    w = sw(s)
    return [path('M-10,-4 L26,-4 L26,-1 L30,-1 L30,4 L26,4 L26,8 L22,8 L22,4 L18,4 L18,8 L14,8 L14,4 L-10,4Z', fill=f'url(#{b})', stroke=INK, stroke_width=w, stroke_linejoin='round'),
            circle(-20, 0, 13, fill=f'url(#{b})', stroke=INK, stroke_width=w), circle(-20, 0, 5, fill='#f4f3ef', stroke=INK, stroke_width=w * 0.7)]


def blank_board(doc, s=1.0):
    """A frosted glass notice board on steel posts: 200 x 140 around its centre; nothing on it yet."""
    fg = doc.lin([(0, '#f6fbfb'), (1, '#d8e8e8')], 0, 0, 1, 1)
    w = sw(s)
    return [rect(-104, -74, 208, 148, rx=6, fill='#9aa8b0', stroke=INK, stroke_width=w),
            rect(-96, -66, 192, 132, rx=3, fill=f'url(#{fg})', stroke=INK, stroke_width=w * 0.7),
            line(-80, -56, -40, 40, stroke='#ffffff', stroke_width=6, opacity=0.5),
            line(-64, -56, -30, 20, stroke='#ffffff', stroke_width=2, opacity=0.5),
            rect(-96, 40, 192, 26, fill='#bcd0d0', opacity=0.25),
            circle(-90, -60, 3, fill='#dfe6ea', stroke=INK, stroke_width=w * 0.5), circle(90, -60, 3, fill='#dfe6ea', stroke=INK, stroke_width=w * 0.5),
            circle(-90, 60, 3, fill='#dfe6ea', stroke=INK, stroke_width=w * 0.5), circle(90, 60, 3, fill='#dfe6ea', stroke=INK, stroke_width=w * 0.5)]


def stencil(doc, s=1.0):
    """What the spray brings out on the frosted board: the small door's four buttons in the order
    they are pressed, as pip faces joined by arrows (4, 2, 3, 3)."""
    red = '#d8332a'
    w = sw(s)
    o = [text(0, -44, 'POWER', font_family='DejaVu Sans', font_size=16, font_weight='bold', fill=red, text_anchor='middle')]
    for i, n in enumerate(LOCK_ORDER):
        x = -72 + i * 48
        o.append(rect(x - 16, -16, 32, 32, rx=5, fill='none', stroke=red, stroke_width=3.2))
        o += pips(n, 3.6, 7, fill=red, cx=x)
        if i < 3:
            o.append(path(f'M{x + 18},0 L{x + 28},0 M{x + 24},-4 L{x + 29},0 L{x + 24},4', stroke=red, stroke_width=2.6, fill='none', stroke_linecap='round'))
    # spray speckle around the letters
    import random
    rnd = random.Random(3)
    for _ in range(70):
        o.append(circle(rnd.uniform(-96, 96), rnd.uniform(-60, 56), rnd.uniform(0.4, 1.4), fill=red, opacity=0.55))
    return o


def elevator_closed(doc, s=1.0):
    """Lift doors in a steel frame, 150 x 250 around the centre; the floor lamp above is dark."""
    st = doc.lin(STEEL, 0, 0, 1, 0)
    fr = doc.lin(STEEL_DARK, 0, 0, 1, 0)
    w = sw(s)
    return [rect(-76, -126, 152, 252, rx=3, fill=f'url(#{fr})', stroke=INK, stroke_width=w),
            rect(-64, -104, 64, 230, fill=f'url(#{st})', stroke=INK, stroke_width=w),
            rect(0, -104, 64, 230, fill=f'url(#{st})', stroke=INK, stroke_width=w),
            line(-40, -104, -40, 126, stroke='#ffffff', stroke_width=2, opacity=0.5),
            line(24, -104, 24, 126, stroke='#ffffff', stroke_width=2, opacity=0.5),
            rect(-26, -122, 52, 14, rx=3, fill='#1a2228', stroke=INK, stroke_width=w * 0.7),
            text(0, -111, '- -', font_family='DejaVu Sans', font_size=10, font_weight='bold', fill='#3a4a40', text_anchor='middle')]


def elevator_open(doc, s=1.0):
    """The powered lift: doors slid apart on a lit cabin of oak and mirror."""
    cab = doc.lin([(0, '#fff6de'), (1, '#d9b98a')], 0, 0, 0, 1)
    st = doc.lin(STEEL, 0, 0, 1, 0)
    fl = doc.lin([(0, '#8a6a4a'), (1, '#5a4028')], 0, 0, 0, 1)
    w = sw(s)
    grain = [path(f'M-62,{y} q30,-3 62,0 t62,1', stroke='#b88a56', stroke_width=0.8 * w / SW, fill='none', opacity=0.5) for y in range(-96, 124, 9)]
    return [rect(-64, -104, 128, 230, fill=f'url(#{cab})', stroke=INK, stroke_width=w)] + grain + [
            ellipse(0, -100, 40, 6, fill='#ffffff', opacity=0.7),
            rect(-46, -90, 92, 150, fill='#e6eef0', stroke=INK, stroke_width=w * 0.6, opacity=0.8),
            line(-36, -80, -10, -30, stroke='#ffffff', stroke_width=4 * w / SW, opacity=0.6),
            poly([(-64, 126), (-46, 60), (46, 60), (64, 126)], fill=f'url(#{fl})', stroke=INK, stroke_width=w * 0.6),
            rect(-64, -104, 12, 230, fill=f'url(#{st})', stroke=INK, stroke_width=w),
            rect(52, -104, 12, 230, fill=f'url(#{st})', stroke=INK, stroke_width=w),
            rect(-26, -122, 52, 14, rx=3, fill='#1a2228', stroke=INK, stroke_width=w * 0.7),
            text(0, -111, '118', font_family='DejaVu Sans', font_size=10, font_weight='bold', fill=LED, text_anchor='middle')]


def suitcase(doc, s=1.0):
    """A navy hard-shell suitcase lying flat, its brass lock at the front: 120 x 70 around its centre."""
    b = doc.lin([(0, '#4a6aa8'), (1, '#1f335e')], 0, 0, 0, 1)
    w = sw(s)
    return [path('M-20,-36 L-20,-44 L20,-44 L20,-36', stroke=INK, stroke_width=w * 2.2, fill='none'),
            rect(-60, -36, 120, 72, rx=10, fill=f'url(#{b})', stroke=INK, stroke_width=w),
            line(-60, -6, 60, -6, stroke='#14223e', stroke_width=w),
            line(-40, -36, -40, 36, stroke='#6a8ac8', stroke_width=2, opacity=0.6),
            line(40, -36, 40, 36, stroke='#6a8ac8', stroke_width=2, opacity=0.6),
            rect(-9, 4, 18, 14, rx=2, fill='#d9a93a', stroke=INK, stroke_width=w * 0.7),
            rect(-1.5, 8, 3, 6, fill=INK)]


def suitcase_open(doc, s=1.0):
    """The same suitcase with its lid up, the grey lining inside."""
    b = doc.lin([(0, '#4a6aa8'), (1, '#1f335e')], 0, 0, 0, 1)
    lin = doc.lin([(0, '#c9ccd6'), (1, '#8e93a6')], 0, 0, 0, 1)
    w = sw(s)
    return [path('M-60,-6 L-54,-86 L54,-86 L60,-6Z', fill=f'url(#{b})', stroke=INK, stroke_width=w, stroke_linejoin='round'),
            path('M-52,-10 L-47,-78 L47,-78 L52,-10Z', fill=f'url(#{lin})', stroke=INK, stroke_width=w * 0.6),
            rect(-60, -6, 120, 42, rx=8, fill=f'url(#{b})', stroke=INK, stroke_width=w),
            rect(-54, -4, 108, 20, rx=4, fill=f'url(#{lin})', stroke=INK, stroke_width=w * 0.6),
            rect(-9, 4, 18, 14, rx=2, fill='#d9a93a', stroke=INK, stroke_width=w * 0.7)]


def scissors(doc, s=1.0):
    """Orange-handled scissors, about 70 long, blades to the right."""
    h = '#f08a24'
    w = sw(s)
    return [path('M-6,-3 L34,-12 L36,-9 L-2,2Z', fill='#dfe6ea', stroke=INK, stroke_width=w, stroke_linejoin='round'),
            path('M-6,3 L34,12 L36,9 L-2,-2Z', fill='#c9d2d8', stroke=INK, stroke_width=w, stroke_linejoin='round'),
            ellipse(-20, -10, 12, 8, fill='none', stroke=h, stroke_width=6), ellipse(-20, -10, 12, 8, fill='none', stroke=INK, stroke_width=w * 0.5),
            ellipse(-20, 10, 12, 8, fill='none', stroke=h, stroke_width=6), ellipse(-20, 10, 12, 8, fill='none', stroke=INK, stroke_width=w * 0.5),
            circle(-2, 0, 3, fill='#7d8b95', stroke=INK, stroke_width=w * 0.5)]


def tape_roll(doc, s=1.0):
    """A roll of silver duct tape, seen at an angle: about 60 across."""
    t = doc.lin([(0, '#f2f5f7'), (0.5, '#aab6bd'), (1, '#6f7d86')], 0, 0, 1, 1)
    w = sw(s)
    return [ellipse(0, 4, 28, 24, fill=f'url(#{t})', stroke=INK, stroke_width=w),
            ellipse(0, 0, 28, 24, fill=f'url(#{t})', stroke=INK, stroke_width=w),
            ellipse(0, 0, 13, 11, fill='#c8a070', stroke=INK, stroke_width=w),
            ellipse(0, 0, 9, 7.5, fill='#2b353d'),
            path('M24,10 L34,28 L22,32 L16,16Z', fill='#c7d0d5', stroke=INK, stroke_width=w * 0.8, stroke_linejoin='round')]


def tape_pieces(doc, s=1.0):
    """Three strips cut from the tape, crossed, with zigzag ends."""
    w = sw(s)
    o = []
    for a, dy in ((-24, -10), (12, 4), (-4, 16)):
        o.append(g(path('M-30,-6 L30,-6 L27,-3 L30,0 L27,3 L30,6 L-30,6 L-27,3 L-30,0 L-27,-3Z', fill='#c7d0d5', stroke=INK, stroke_width=w, stroke_linejoin='round'),
                   transform=f'translate(0 {dy}) rotate({a})'))
    return o


def trash_can(doc, s=1.0):
    """A brushed-steel bin, 60 x 90 around its centre, the lid's swing flap dark."""
    st = doc.lin([(0, '#7d8b95'), (0.3, '#eef2f4'), (0.6, '#b9c4cb'), (1, '#5a6770')], 0, 0, 1, 0)
    w = sw(s)
    return [path('M-28,-30 L-24,44 L24,44 L28,-30Z', fill=f'url(#{st})', stroke=INK, stroke_width=w, stroke_linejoin='round'),
            path('M-30,-30 C-30,-50 30,-50 30,-30Z', fill=f'url(#{st})', stroke=INK, stroke_width=w),
            rect(-14, -40, 28, 8, rx=3, fill='#2b353d', stroke=INK, stroke_width=w * 0.6),
            ellipse(0, 44, 24, 4, fill='#5a6770', stroke=INK, stroke_width=w * 0.6)] + streaks(-24, -28, 48, 70, 9) + [
            line(-14, -26, -11, 40, stroke='#ffffff', stroke_width=3, opacity=0.45, stroke_linecap='round')]


def ladder(doc, rungs, s=1.0):
    """An aluminium ladder standing from its feet at (0, 0) upwards, `rungs` rungs of 22."""
    al = doc.lin([(0, '#f4f7f8'), (1, '#9aa8b0')], 0, 0, 1, 0)
    w = sw(s)
    h = rungs * 22 + 10
    o = [rect(-20, -h, 7, h, rx=2, fill=f'url(#{al})', stroke=INK, stroke_width=w), rect(13, -h, 7, h, rx=2, fill=f'url(#{al})', stroke=INK, stroke_width=w),
         line(-18, -h + 3, -18, -3, stroke='#ffffff', stroke_width=1.2 * w / SW, opacity=0.9), line(15, -h + 3, 15, -3, stroke='#ffffff', stroke_width=1.2 * w / SW, opacity=0.9)]
    for i in range(rungs):
        o.append(rect(-13, -16 - i * 22, 26, 4, fill='#cfd8dc', stroke=INK, stroke_width=w * 0.6))
    o += [rect(-22, -4, 11, 5, fill='#2b353d'), rect(11, -4, 11, 5, fill='#2b353d')]
    return o


def small_door(doc, s=1.0):
    """A service hatch high on the wall: 70 x 70 around its centre, with a row of four buttons."""
    st = doc.lin(STEEL, 0, 0, 1, 1)
    w = sw(s)
    o = [rect(-35, -35, 70, 70, rx=3, fill='#7d8b95', stroke=INK, stroke_width=w),
         rect(-30, -30, 60, 60, rx=2, fill=f'url(#{st})', stroke=INK, stroke_width=w * 0.8)] + streaks(-28, -28, 56, 56, 11) + [
         circle(-31, -31, 1.6, fill='#dfe6ea'), circle(31, -31, 1.6, fill='#dfe6ea'), circle(-31, 31, 1.6, fill='#dfe6ea'), circle(31, 31, 1.6, fill='#dfe6ea'),
         path('M-6,-24 L4,-24 L-2,-10 L6,-10 L-6,8 L-2,-4 L-8,-4Z', fill='#f2d03a', stroke=INK, stroke_width=w * 0.5)]
    for i in range(4):
        o.append(rect(-24 + i * 12.5, 14, 10, 10, rx=2, fill='#dfe6ea', stroke=INK, stroke_width=w * 0.5))
    return o


def small_door_open(doc, s=1.0):
    """The hatch swung open on the power box: a dark recess with the handle's red knob."""
    st = doc.lin(STEEL, 0, 0, 1, 1)
    w = sw(s)
    return [rect(-30, -30, 60, 60, rx=2, fill='#1f282e', stroke=INK, stroke_width=w * 0.8),
            rect(-22, 14, 44, 6, rx=2, fill='#3fae5a', opacity=0.8),
            line(0, 0, 0, -18, stroke='#cfd8dc', stroke_width=4, stroke_linecap='round'),
            circle(0, -18, 4, fill='#e0413a', stroke=INK, stroke_width=w * 0.5),
            poly([(-30, -30), (-52, -38), (-52, 38), (-30, 30)], fill=f'url(#{st})', stroke=INK, stroke_width=w * 0.8, stroke_linejoin='round')]


def tap_rect(cx, cy, w, h):
    return tap_area(cx - w / 2, cy - h / 2, w, h)
