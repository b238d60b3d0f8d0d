"""The picture of the sixteen-piece puzzle: the palace seen from the Place d'Armes, drawn in a
328 × 328 square. Nothing in it repeats, so each piece can be placed by what it shows: the sun
and birds in the sky, the chapel's tall roof at the right, the trees at the left, the clock and the
flag in the middle, the gilded gate, a coach at the lower left, the king on horseback at the right."""
import math
from svg import *
from palette import *
from symbols import symbol

SIZE = 328
CELL = 82


def palace_picture(d):
    o = []
    sky = d.lin([(0, '#3a78cc'), (1, '#d4eaf8')], 0, 0, 0, 150, user=True)
    o.append(rect(0, 0, SIZE, 160, fill=f'url(#{sky})'))
    # sun, clouds, birds
    o.append(g(symbol(d, 'sun', 1.15, 1.4), transform='translate(272 44)'))
    for (x, y, s) in ((54, 34, 1.2), (170, 62, 0.7), (300, 108, 0.6), (120, 100, 0.5)):
        o.append(ellipse(x, y, 30 * s, 9 * s, fill='#ffffff', opacity=0.92))
        o.append(ellipse(x + 12 * s, y - 7 * s, 18 * s, 9 * s, fill='#ffffff', opacity=0.92))
        o.append(ellipse(x - 14 * s, y - 4 * s, 12 * s, 7 * s, fill='#ffffff', opacity=0.92))
    for (x, y) in ((118, 24), (132, 16), (104, 40), (210, 28)):
        o.append(path(f'M{x - 6},{y} q3,-4 6,0 q3,-4 6,0', stroke='#2a3050', stroke_width=1.6, fill='none', stroke_linecap='round'))
    # trees behind the left wing
    for (x, y, r) in ((8, 132, 20), (30, 124, 22), (56, 134, 18), (-4, 150, 20)):
        o.append(circle(x, y, r, fill='#3a6a3a'))
        o.append(circle(x - r * 0.3, y - r * 0.3, r * 0.5, fill='#5a8a4a', opacity=0.7))
    slate = d.lin([(0, '#6a7a9a'), (1, '#3a4660')], 0, 0, 0, 1)
    brick = d.lin([(0, '#c45a44'), (1, '#8a3424')], 0, 0, 0, 1)
    gd = d.lin(GOLD, 0, 0, 0, 1)

    def windows(x0, x1, y0, rows, step=14, h=12):
        w = []
        x = x0 + 6
        while x + 7 < x1:
            for r in range(rows):
                yy = y0 + r * (h + 8)
                w.append(rect(x, yy, 7, h, fill='#2a3a6a', stroke='#f4ecd8', stroke_width=1.4))
                w.append(line(x + 3.5, yy, x + 3.5, yy + h, stroke='#f4ecd8', stroke_width=0.7))
            x += step
        return w

    # the chapel's tall roof at the right, gold along its ridge
    o.append(path('M236,150 L250,96 L328,96 L328,150Z', fill=f'url(#{slate})', stroke='#2a2a3a', stroke_width=1.2))
    o.append(line(250, 96, 328, 96, stroke='#f0cd6a', stroke_width=3))
    o.append(path('M262,96 L262,78 M262,74 l-4,4 l4,4 l4,-4z', stroke='#f0cd6a', stroke_width=2, fill='#f0cd6a'))
    for x in (266, 290, 314):
        o.append(path(f'M{x - 5},130 L{x - 5},118 Q{x},110 {x + 5},118 L{x + 5},130Z', fill='#f4ecd8', stroke='#8a7a5a', stroke_width=0.8))
    # the wings
    for (x0, x1) in ((0, 104), (224, 328)):
        o.append(path(f'M{x0},168 L{x0},150 L{x1},150 L{x1},168Z', fill=f'url(#{slate})', stroke='#2a2a3a', stroke_width=1.2))
        o.append(line(x0, 150, x1, 150, stroke='#f0cd6a', stroke_width=2))
        o.append(rect(x0, 168, x1 - x0, 70, fill=f'url(#{brick})', stroke='#4a2418', stroke_width=1.2))
        o.append(rect(x0, 168, x1 - x0, 5, fill='#f4ecd8'))
        o += windows(x0, x1, 178, 3, 14, 12)
        for x in range(x0 + 12, x1 - 4, 28):
            o.append(rect(x - 3, 152, 6, 10, fill='#f4ecd8', stroke='#8a7a5a', stroke_width=0.6))
    # the central block round the Marble Court: slate roof, gilded dormers, the clock, the flag
    o.append(path('M100,150 L112,110 L216,110 L228,150Z', fill=f'url(#{slate})', stroke='#2a2a3a', stroke_width=1.2))
    o.append(line(112, 110, 216, 110, stroke='#f0cd6a', stroke_width=3))
    for x in (124, 148, 180, 204):
        o.append(path(f'M{x - 5},146 L{x - 5},132 Q{x},124 {x + 5},132 L{x + 5},146Z', fill=f'url(#{gd})', stroke='#7e5414', stroke_width=0.8))
    o.append(path('M146,112 L164,90 L182,112Z', fill='#f4ecd8', stroke='#8a7a5a', stroke_width=1))
    o.append(circle(164, 104, 7, fill='#fbf6ea', stroke=f'url(#{gd})', stroke_width=2.4))
    o.append(path('M164,104 L164,99 M164,104 L168,105', stroke='#2a2a3a', stroke_width=1))
    o.append(line(164, 90, 164, 62, stroke='#5a4a3a', stroke_width=1.6))
    o.append(path('M164,62 Q176,58 186,64 Q176,68 164,70Z', fill='#ffffff', stroke='#8a8478', stroke_width=0.8))
    o.append(g(symbol(d, 'fleur', 0.16, 4, '#d8b050'), transform='translate(175 65)'))
    o.append(rect(100, 150, 128, 80, fill=f'url(#{brick})', stroke='#4a2418', stroke_width=1.2))
    o.append(rect(100, 150, 128, 6, fill='#f4ecd8'))
    o += windows(100, 228, 162, 3, 16, 14)
    o.append(rect(138, 188, 52, 5, fill=f'url(#{gd})'))
    o.append(path('M150,230 L150,210 Q164,198 178,210 L178,230Z', fill='#2a3a6a', stroke='#f4ecd8', stroke_width=2))
    # the courtyard, its cobbles and the gilded gate with the crown
    yard = d.lin([(0, '#d8ccb4'), (1, '#a89a80')], 0, 0, 0, 1)
    o.append(rect(0, 230, SIZE, 98, fill=f'url(#{yard})'))
    cob = []
    for k in range(9):
        y = 236 + k * k * 1.3 + k * 6
        cob.append(f'M0,{f(y)} L{SIZE},{f(y)}')
    for k in range(-8, 9):
        cob.append(f'M{164 + k * 10},232 L{164 + k * 40},328')
    o.append(path(''.join(cob), stroke='#8a7a60', stroke_width=0.8, fill='none', opacity=0.6))
    bars = []
    for x in range(4, SIZE, 8):
        if 140 < x < 188:
            continue
        bars.append(line(x, 262, x, 296, stroke='#1a1a22', stroke_width=2.2))
        bars.append(path(f'M{x - 2.5},263 L{x},255 L{x + 2.5},263Z', fill='#f0cd6a'))
    o += bars
    o.append(rect(0, 272, 140, 3, fill='#f0cd6a'))
    o.append(rect(188, 272, 140, 3, fill='#f0cd6a'))
    o.append(rect(0, 294, SIZE, 4, fill='#1a1a22'))
    o.append(path('M140,296 L140,262 Q164,236 188,262 L188,296', fill='none', stroke='#f0cd6a', stroke_width=4))
    for x in range(146, 188, 7):
        o.append(line(x, 296, x, 262 - 10 * math.sin((x - 140) / 48 * math.pi), stroke='#1a1a22', stroke_width=1.8))
    o.append(g(symbol(d, 'crown', 0.5, 2.4), transform='translate(164 238)'))
    for x in (136, 192):
        o.append(rect(x - 4, 250, 8, 48, fill='#f4ecd8', stroke='#8a7a5a', stroke_width=1))
    # a coach at the lower left
    o.append(rect(22, 292, 46, 22, rx=6, fill='#2a3f8f', stroke='#f0cd6a', stroke_width=2))
    o.append(rect(32, 296, 12, 10, fill='#cfe6f8', stroke='#f0cd6a', stroke_width=1))
    for (x, r) in ((30, 9), (62, 9)):
        o.append(circle(x, 316, r, fill='none', stroke='#c4912e', stroke_width=2.4))
        o.append(path(f'M{x - r},316 L{x + r},316 M{x},{316 - r} L{x},{316 + r}', stroke='#c4912e', stroke_width=1))
    o.append(path('M68,302 L88,302', stroke='#5a3a20', stroke_width=2))
    o.append(path('M86,300 q6,-10 14,-6 l2,8 l-4,14 M92,304 l-2,14 M98,304 l2,14', fill='#8a5a3a', stroke='#5a3a20', stroke_width=2, stroke_linecap='round'))
    # the king on horseback at the right, on his pedestal
    o.append(rect(234, 296, 60, 26, fill='#e8dcc0', stroke='#8a7a5a', stroke_width=1.2))
    o.append(rect(230, 292, 68, 6, fill='#f4ecd8', stroke='#8a7a5a', stroke_width=1))
    horse = '#3a4a3a'
    o.append(path('M246,270 Q240,276 238,286', stroke=horse, stroke_width=3, fill='none', stroke_linecap='round'))
    for (x0, x1) in ((250, 248), (256, 258), (276, 278), (282, 286)):
        o.append(line(x0, 276, x1, 292, stroke=horse, stroke_width=3, stroke_linecap='round'))
    o.append(ellipse(266, 272, 20, 8, fill=horse, stroke='#1a2a1a', stroke_width=1))
    o.append(path('M278,270 L288,254 L298,258 L296,262 L290,262 L284,274Z', fill=horse, stroke='#1a2a1a', stroke_width=1, stroke_linejoin='round'))
    o.append(path('M262,266 L264,250 L272,250 L272,266Z', fill=horse, stroke='#1a2a1a', stroke_width=1))
    o.append(line(270, 256, 284, 260, stroke=horse, stroke_width=2.4, stroke_linecap='round'))
    o.append(circle(268, 245, 4.6, fill=horse, stroke='#1a2a1a', stroke_width=1))
    o.append(path('M261,242 L275,242 L272,237 L264,237Z', fill='#f0cd6a'))
    # a few visitors in the yard
    for (x, c) in ((120, '#c8283a'), (206, '#2a58c8'), (110, '#2a8a5a')):
        o.append(path(f'M{x - 3},{318} L{x},{306} L{x + 3},{318}Z', fill=c))
        o.append(circle(x, 303, 2.6, fill='#f0d0b0'))
    cl = d.clip(rect(0, 0, SIZE, SIZE), key='picture')
    return [g(o, clip_path=f'url(#{cl})')]


def picture_def(d):
    """The whole picture as one definition, used by every piece state."""
    return d.group_def('\n'.join(palace_picture(d)))


def piece_art(d, pic, k, bevel=True):
    """Piece k (1..16) of the picture, drawn with its top-left corner on (0, 0)."""
    c, r = (k - 1) % 4, (k - 1) // 4
    cl = d.clip(rect(0, 0, CELL, CELL), key='cell')
    o = [g([use(pic, x=-c * CELL, y=-r * CELL)], clip_path=f'url(#{cl})')]
    if bevel:
        o.append(path(f'M0.75,{CELL - 0.75} L0.75,0.75 L{CELL - 0.75},0.75', stroke='#ffffff', stroke_width=1.5, fill='none', opacity=0.55))
        o.append(path(f'M{CELL - 0.75},0.75 L{CELL - 0.75},{CELL - 0.75} L0.75,{CELL - 0.75}', stroke='#2a1408', stroke_width=1.5, fill='none', opacity=0.55))
    return o
