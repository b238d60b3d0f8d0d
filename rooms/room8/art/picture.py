"""The picture painted across the 24 stone cubes: the citadel under Huayna Picchu at midday, the sun
in the upper left, a condor over the ridge, terraces, thatched houses and a llama, in a stepped
border. Each cube holds one 76 x 76 fragment; the border and the sky's gradient tell the edges and
rows, the sun, peak, condor, houses and llama the rest."""
import math, random
from svg import *
from world import *
from objects import condor

CELL = 68                        # a cube's face in the close-up
COLS, ROWS = 6, 4
W, H = CELL * COLS, CELL * ROWS
AW, AH = 456, 304                # the picture is drawn in these units and scaled onto the cubes
ART_SCALE = CELL / 76


def cell_origin(i):
    """Top-left of piece p_i (i = 1..24) inside the picture."""
    return ((i - 1) % COLS) * CELL, ((i - 1) // COLS) * CELL


def fragment(pic, clip, k):
    """Fragment k of the picture (`pic` a <defs> id of art(), `clip` a CELL x CELL clip), at (0, 0)."""
    ox, oy = cell_origin(k)
    return g(use(pic, transform=f'translate({-ox} {-oy}) scale({f(ART_SCALE)})'), clip_path=f'url(#{clip})')


def house(x, y, w, h, roof='#c9a25a', wall='#bdb39e'):
    o = [rect(x, y, w, h, fill=wall, stroke=LINE, stroke_width=1)]
    o.append(poly([(x - 4, y + 1), (x + w / 2, y - h * 0.9), (x + w + 4, y + 1)], fill=roof, stroke='#6a4a1c', stroke_width=1, stroke_linejoin='round'))
    o.append(path(f'M{f(x + w / 2)},{f(y - h * 0.9)} L{f(x + w * 0.2)},{f(y)} M{f(x + w / 2)},{f(y - h * 0.9)} L{f(x + w * 0.8)},{f(y)}', stroke='#a07a34', stroke_width=0.8, opacity=0.8))
    o.append(poly(trap(x + w / 2, y + h * 0.35, y + h, w * 0.22, w * 0.3), fill='#3a3328'))
    return o


def llama(x, y, s=1.0):
    c = '#f3ead8'
    o = [path(f'M{f(x - 14 * s)},{f(y - 8 * s)} C{f(x - 14 * s)},{f(y - 16 * s)} {f(x + 8 * s)},{f(y - 16 * s)} {f(x + 9 * s)},{f(y - 9 * s)} '
              f'L{f(x + 10 * s)},{f(y - 30 * s)} L{f(x + 17 * s)},{f(y - 30 * s)} L{f(x + 16 * s)},{f(y - 8 * s)} L{f(x + 12 * s)},{f(y - 6 * s)} '
              f'L{f(x + 12 * s)},{f(y + 8 * s)} L{f(x + 9 * s)},{f(y + 8 * s)} L{f(x + 8 * s)},{f(y - 2 * s)} L{f(x - 9 * s)},{f(y - 2 * s)} '
              f'L{f(x - 10 * s)},{f(y + 8 * s)} L{f(x - 13 * s)},{f(y + 8 * s)} Z', fill=c, stroke=LINE, stroke_width=1)]
    o.append(poly([(x + 11 * s, y - 30 * s), (x + 12 * s, y - 36 * s), (x + 14 * s, y - 30 * s)], fill=c, stroke=LINE, stroke_width=0.8))
    o.append(poly([(x + 17 * s, y - 29 * s), (x + 22 * s, y - 27 * s), (x + 17 * s, y - 25 * s)], fill=c, stroke=LINE, stroke_width=0.8))
    o.append(circle(x + 15 * s, y - 28 * s, 0.9 * s, fill=LINE))
    o.append(rect(x - 6 * s, y - 12 * s, 10 * s, 4 * s, fill=RED))
    return o


def art(doc):
    """The whole picture in its own units (0, 0)..(456, 304)."""
    rnd = random.Random(88)
    o = []
    sk = doc.lin([(0, '#3f7cc4'), (0.55, '#8ec0e6'), (1, '#d6ecf4')], 0, 0, 0, 190, user=True)
    o.append(rect(0, 0, AW, AH, fill=f'url(#{sk})'))
    # the sun with its face and long rays
    sx, sy = 78, 72
    for k in range(16):
        a = math.radians(22.5 * k)
        ln = 62 if k % 2 == 0 else 46
        o.append(poly([(sx + 30 * math.cos(a - 0.12), sy + 30 * math.sin(a - 0.12)), (sx + ln * math.cos(a), sy + ln * math.sin(a)),
                       (sx + 30 * math.cos(a + 0.12), sy + 30 * math.sin(a + 0.12))], fill='#f6c23c' if k % 2 == 0 else '#f9dc7a', stroke='#b07a10', stroke_width=0.8))
    sg = doc.rad([(0, '#fff8d0'), (0.6, '#f7cf48'), (1, '#d89a18')], 0.4, 0.35, 0.7)
    o.append(circle(sx, sy, 32, fill=f'url(#{sg})', stroke='#8a5a0a', stroke_width=1.4))
    o.append(circle(sx - 11, sy - 6, 3.2, fill='#8a5a0a'))
    o.append(circle(sx + 11, sy - 6, 3.2, fill='#8a5a0a'))
    o.append(path(f'M{sx - 4},{sy - 2} L{sx},{sy + 6} L{sx + 4},{sy - 2}', stroke='#8a5a0a', stroke_width=1.6, fill='none'))
    o.append(path(f'M{sx - 12},{sy + 12} Q{sx},{sy + 21} {sx + 12},{sy + 12}', stroke='#8a5a0a', stroke_width=2, fill='none', stroke_linecap='round'))
    o.append(circle(sx - 18, sy + 8, 4, fill='#f08a48', opacity=0.5))
    o.append(circle(sx + 18, sy + 8, 4, fill='#f08a48', opacity=0.5))
    # clouds
    o.append(cloud(216, 40, 0.7))
    o.append(cloud(414, 66, 0.6))
    o.append(cloud(150, 150, 0.55, 0.9))
    # far blue ranges
    far = doc.lin([(0, '#7f9db4'), (1, '#a9c2cf')], 0, 0, 0, 1)
    o.append(poly([(0, 170), (30, 138), (70, 150), (120, 110), (170, 142), (200, 126), (240, 150), (300, 120), (360, 140), (400, 106),
                   (456, 130), (456, 200), (0, 200)], fill=f'url(#{far})', stroke='#5f7c92', stroke_width=1))
    for (x, y) in ((120, 110), (400, 106)):
        o.append(poly([(x - 10, y + 8), (x, y), (x + 10, y + 8), (x + 4, y + 6), (x, y + 10), (x - 4, y + 6)], fill='#f4f8fb'))
    # Huayna Picchu and its small neighbour
    pk = doc.lin([(0, '#6fae52'), (0.5, '#3f7a38'), (1, '#2a5a2c')], 0, 0, 1, 0.3)
    o.append(path('M236,214 C268,196 290,130 306,82 C316,52 330,36 342,38 C356,40 362,66 370,100 C380,146 400,190 440,214Z',
                  fill=f'url(#{pk})', stroke='#244a24', stroke_width=1.4))
    o.append(path('M318,70 C326,50 334,42 342,42', stroke='#a8d87a', stroke_width=2.4, fill='none', opacity=0.7, stroke_linecap='round'))
    for i in range(4):
        o.append(path(f'M{326 - i * 3},{64 + i * 7} h{22 + i * 6}', stroke='#c8d49a', stroke_width=1.1, opacity=0.8))
    hl = doc.lin([(0, '#7db85a'), (1, '#3f7a38')], 0, 0, 0, 1)
    o.append(path('M190,214 C206,178 228,166 252,176 C266,182 276,196 286,214Z', fill=f'url(#{hl})', stroke='#244a24', stroke_width=1.2))
    o.append(path('M400,214 C414,186 436,176 456,180 L456,214Z', fill=f'url(#{hl})', stroke='#244a24', stroke_width=1.2))
    # the condor over the ridge
    o.append(g(condor('#26221e', 0.95), transform='translate(212 96) rotate(-8)'))
    o.append(g(condor('#26221e', 0.45), transform='translate(268 70) rotate(10)'))
    # mist below the peak
    o.append(mist(doc, 300, 210, 360, 22, 0.9))
    # the citadel's slope: terraces from the left, the plaza, the houses
    sl = doc.lin([(0, '#8fc05a'), (1, '#5f9438')], 0, 0, 0, 1)
    o.append(path('M0,196 C80,188 160,200 240,206 C320,212 400,206 456,200 L456,304 L0,304Z', fill=f'url(#{sl})', stroke='#3f6a24', stroke_width=1.2))
    # terraces stepping down on the left, maize ripening on every other one
    for i in range(6):
        y = 206 + i * 14
        x1 = 168 - i * 10
        col = '#d8cf62' if i % 2 else '#9cc85e'
        o.append(path(f'M0,{y} C40,{y - 2} 90,{y + 2} {x1},{y + 6} L{x1 - 4},{y + 14} C90,{y + 10} 40,{y + 12} 0,{y + 14}Z', fill=col, stroke='#5f9438', stroke_width=0.8))
        o.append(path(f'M0,{y + 12} C40,{y + 10} 90,{y + 12} {x1 - 4},{y + 14}', stroke='#7e725c', stroke_width=3, fill='none'))
        if i % 2:
            for k in range(9):
                xx = 10 + k * (x1 - 24) / 8
                o.append(path(f'M{f(xx)},{f(y + 9)} v-6 M{f(xx)},{f(y + 5)} l-3,-2 M{f(xx)},{f(y + 4)} l3,-2', stroke='#6a8a24', stroke_width=1, fill='none'))
    # a stone stair down the terraces and a farmer in a red poncho
    for k in range(9):
        o.append(rect(120 - k * 6, 208 + k * 9, 10, 4, fill='#d9d0bc', stroke='#6c6352', stroke_width=0.6))
    fx, fy = 60, 248
    o.append(poly([(fx - 9, fy + 10), (fx, fy - 6), (fx + 9, fy + 10)], fill=RED, stroke=LINE, stroke_width=0.8))
    o.append(path(f'M{fx - 7},{fy + 5} h14', stroke=CREAM, stroke_width=1.4))
    o.append(circle(fx, fy - 9, 4, fill='#a86a44', stroke=LINE, stroke_width=0.8))
    o.append(path(f'M{fx - 6},{fy - 11} Q{fx},{fy - 19} {fx + 6},{fy - 11}Z', fill='#3f5aa8'))
    o.append(line(fx + 10, fy - 14, fx + 12, fy + 12, stroke='#7a5a2a', stroke_width=1.4))
    # the river at the foot, lower left
    rv = doc.lin([(0, '#8fd0e8'), (1, '#3f8ab8')], 0, 0, 1, 0)
    o.append(path('M0,284 C30,276 60,292 100,288 C130,284 160,292 196,304 L0,304Z', fill=f'url(#{rv})', stroke='#2f5a7a', stroke_width=1))
    o.append(path('M10,292 q12,-4 24,0 M60,296 q10,-3 20,0 M120,294 q10,-3 20,0', stroke='#e8f8ff', stroke_width=1.2, fill='none'))
    # the plaza
    o.append(ellipse(300, 258, 70, 14, fill='#a6cf6a', stroke='#5f9438', stroke_width=1))
    # houses with thatched gables, back row first
    for (x, y, w, h) in ((176, 218, 22, 16), (206, 214, 26, 18), (350, 214, 24, 16), (386, 218, 24, 16), (420, 222, 22, 14),
                         (160, 246, 26, 20), (196, 240, 30, 22), (236, 228, 26, 18), (390, 246, 28, 20)):
        o += house(x, y, w, h)
    # the temple: a long wall with trapezoid windows
    o.append(rect(250, 270, 90, 20, fill='#c9c0ac', stroke=LINE, stroke_width=1))
    for i in range(5):
        o.append(poly(trap(262 + i * 17, 274, 286, 5, 7), fill='#3a3328'))
    # the llama in the lower right
    o += llama(416, 286, 0.95)
    for _ in range(40):
        x, y = rnd.uniform(160, 456), rnd.uniform(236, 304)
        o.append(path(f'M{f(x)},{f(y)} l-1,-4 M{f(x + 2)},{f(y)} l1,-4', stroke='#3f6a24', stroke_width=0.8, opacity=0.6))
    # the stepped border in red and cream
    o.append(rect(3, 3, AW - 6, AH - 6, fill='none', stroke=RED, stroke_width=6))
    d = ''
    for i in range(0, AW, 12):
        d += f'M{i},9 h6 v-3 h6 '
        d += f'M{i},{AH - 9} h6 v3 h6 '
    for j in range(0, AH, 12):
        d += f'M9,{j} v6 h-3 v6 '
        d += f'M{AW - 9},{j} v6 h3 v6 '
    o.append(path(d, stroke=CREAM, stroke_width=1.6, fill='none'))
    o.append(rect(7.5, 7.5, AW - 15, AH - 15, fill='none', stroke='#6a2418', stroke_width=1.2))
    return o
