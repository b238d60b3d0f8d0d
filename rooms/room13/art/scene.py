"""Room13.svg: inside the Pantheon's rotunda. Coffers of the dome, the attic with porphyry panels,
a marble wall of bays, and the floor of alternating circles and squares; the oculus's sunbeam
falls on one inlaid slab of the floor (the square grid's clue)."""
import math
from svg import *
from objects import *

# Where things stand (scene units); the close-ups are larger views of these places.
NICHE = (22, 178)            # left aedicula, the disc tower on its sill
TOWER = (100, 322)           # middle of the tower's board
TK = 0.2                     # the tower's size here against close-up 4
CHEST = (200, 300, 300, 418)  # the tiled chest of close-up 5
DOOR = (345, 200, 495, 420)  # the bronze door leaves
LOCK = (552, 282)            # middle of the exit lock's plate
COLUMN = (636, 606, 666)     # axis and shaft edges of the turning column
KRATER = (742, 213)          # mouth of the bronze jar on its pedestal
KK = 0.8
URN = (752, 352)             # mouth of the white urn
UK = 0.68
BATH = (215, 440)            # middle of the bath's rim
FLOOR_Y = 420
VP = (425, 250)
SLAB = [(385, 448), (475, 448), (498, 522), (362, 522)]   # the clue slab, corners clockwise


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def quad_point(q, u, v):
    top, bot = lerp(q[0], q[1], u), lerp(q[3], q[2], u)
    return lerp(top, bot, v)


def coffers(d):
    """The lowest rings of the dome's coffers, their sides running up toward the oculus, so the
    band reads as the inside of a dome; a gilt rosette in each."""
    vx, vy = 425, -520
    o = [rect(0, 0, 850, 54, fill=vgrad(d, ('#c4ae88', '#d2bd98', '#a89070')))]
    def at(x_base, y):
        # a point on a meridian that meets the base (y 54) at x_base
        t = (y - vy) / (54 - vy)
        return (vx + (x_base - vx) * t, y)
    rows = [(-14, 8), (10, 30), (32, 52)]
    n = 14
    w = 850 / n * 1.25
    for y0, y1 in rows:
        for i in range(-3, n + 4):
            xa, xb = i * w - 60, (i + 1) * w - 60
            def quad(u0, u1, v0, v1):
                xs0, xs1 = xa + (xb - xa) * u0, xa + (xb - xa) * u1
                ya, yb = y0 + (y1 - y0) * v0, y0 + (y1 - y0) * v1
                return [at(xs0, ya), at(xs1, ya), at(xs1, yb), at(xs0, yb)]
            o.append(poly(quad(0.06, 0.94, 0.04, 0.96), fill='#b39a76', stroke=INK, stroke_width=1))
            o.append(poly(quad(0.16, 0.84, 0.14, 0.86), fill='#9a8262', stroke='#6e5a42', stroke_width=0.7))
            o.append(poly(quad(0.28, 0.72, 0.28, 0.74), fill='#85704f'))
            cx, cy = at((xa + xb) / 2, (y0 + y1) / 2)
            o.append(circle(cx, cy, 2.4, fill=GIALLO[0], stroke='#6e5a42', stroke_width=0.6))
    o.append(rect(0, 50, 850, 4, fill='#8a7456'))
    return o


def attic(d):
    o = [rect(0, 54, 850, 44, fill=vgrad(d, MARBLE))]
    x = 0
    i = 0
    while x < 850:
        if i % 2 == 0:
            o.append(rect(x + 8, 60, 44, 32, fill=vgrad(d, PORPHYRY), stroke=INK, stroke_width=1.2))
            o.append(rect(x + 14, 66, 32, 20, fill='none', stroke=GIALLO[1], stroke_width=1.2))
        else:
            o.append(rect(x + 14, 64, 32, 28, fill='#6e6458', stroke=INK, stroke_width=1.2))
            o.append(poly([(x + 10, 64), (x + 30, 56), (x + 50, 64)], fill=MARBLE[1], stroke=INK, stroke_width=1.2))
            for j in range(1, 4):
                o.append(line(x + 14 + j * 8, 64, x + 14 + j * 8, 92, stroke='#4a4036', stroke_width=1))
        o.append(rect(x + 56, 56, 6, 42, fill=GIALLO[1], stroke=INK, stroke_width=0.8))
        x += 62
        i += 1
    # the cornice with its dentils
    o.append(rect(0, 96, 850, 8, fill=MARBLE[0], stroke=INK, stroke_width=1.2))
    for x in range(0, 850, 10):
        o.append(rect(x + 1, 104, 6, 6, fill=MARBLE[1], stroke='#a89070', stroke_width=0.6))
    o.append(rect(0, 110, 850, 8, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.2))
    return o


def wall(d):
    o = [rect(0, 118, 850, FLOOR_Y - 118, fill=vgrad(d, ('#efe4cc', '#e2d2b2', '#cdb996')))]
    # revetment: pavonazzetto slabs framed by giallo bands, porphyry roundels between
    for (x0, x1) in [(0, 185), (185, 322), (518, 600), (680, 850)]:
        o.append(rect(x0 + 6, 130, x1 - x0 - 12, 110, fill=vgrad(d, PAVO), stroke=GIALLO[2], stroke_width=1.5))
        o.append(path(f'M{x0 + 14},{160} q{(x1 - x0) * 0.3},-14 {(x1 - x0) * 0.6},10 t{(x1 - x0) * 0.25},-4', fill='none', stroke=PAVO[2], stroke_width=1, opacity=0.5))
        o.append(rect(x0 + 6, 250, x1 - x0 - 12, 150, fill=vgrad(d, GIALLO), stroke=GIALLO[2], stroke_width=1.5, opacity=0.75))
    o.append(circle(252, 200, 26, fill=vgrad(d, PORPHYRY), stroke=INK, stroke_width=1.6))
    o.append(circle(252, 200, 18, fill='none', stroke=GIALLO[0], stroke_width=1.4))
    # a dado of grey granite
    o.append(rect(0, 396, 850, 24, fill=vgrad(d, GRANITE), stroke=INK, stroke_width=1.2))
    # fluted giallo pilasters between the bays
    for x in (185, 690):
        o.append(rect(x - 11, 118, 22, 280, fill=hgrad(d, GIALLO), stroke=INK, stroke_width=1.4))
        for j in (-5, 0, 5):
            o.append(line(x + j, 128, x + j, 388, stroke=GIALLO[2], stroke_width=1.2, opacity=0.7))
        o.append(rect(x - 14, 118, 28, 10, fill=GIALLO[0], stroke=INK, stroke_width=1.2))
        o.append(rect(x - 14, 386, 28, 12, fill=GIALLO[0], stroke=INK, stroke_width=1.2))
    return o


def floor(d):
    o = [rect(0, FLOOR_Y, 850, 120, fill=vgrad(d, ('#d8ccb8', '#c9baa0', '#b5a284')))]
    zs = [1.0, 0.85, 0.72, 0.61, 0.52, 0.44]
    ys = [VP[1] + (FLOOR_Y - VP[1]) / z for z in zs]
    xs = [k * 0.5 for k in range(-12, 13)]
    def pt(X, y):
        return (VP[0] + X * (y - VP[1]), y)
    for r in range(len(ys) - 1):
        for c in range(len(xs) - 1):
            q = [pt(xs[c], ys[r]), pt(xs[c + 1], ys[r]), pt(xs[c + 1], ys[r + 1]), pt(xs[c], ys[r + 1])]
            if max(p[0] for p in q) < -20 or min(p[0] for p in q) > 870:
                continue
            o.append(poly(q, fill='#d9cdb6' if (r + c) % 2 else '#cfc1a6', stroke='#8e7e66', stroke_width=1))
            inner = [quad_point(q, u, v) for (u, v) in [(0.18, 0.18), (0.82, 0.18), (0.82, 0.82), (0.18, 0.82)]]
            if (r + c) % 2 == 0:
                cx, cy = quad_point(q, 0.5, 0.5)
                rx = (q[1][0] - q[0][0] + q[2][0] - q[3][0]) / 4 * 0.72
                ry = (q[3][1] - q[0][1]) / 2 * 0.72
                o.append(ellipse(cx, cy, rx, ry, fill=PORPHYRY[1], stroke=INK, stroke_width=1))
            else:
                o.append(poly(inner, fill=GRANITE[1], stroke=INK, stroke_width=1))
    o.append(rect(0, FLOOR_Y, 850, 3, fill='#6e6052', opacity=0.5))
    return o


def clue_slab(d):
    """The inlaid slab in the sunbeam: a gilt frame round 4 x 4 inlays, round or square, which are
    the chest's target (round at the third, sixth, eleventh and sixteenth)."""
    q = SLAB
    o = [poly([(q[0][0] - 6, q[0][1] - 4), (q[1][0] + 6, q[1][1] - 4), (q[2][0] + 8, q[2][1] + 5), (q[3][0] - 8, q[3][1] + 5)], fill=GIALLO[0], stroke=INK, stroke_width=1.6),
         poly(q, fill='#f6efe0', stroke=INK, stroke_width=1.2)]
    for i, rnd_ in enumerate(GRID_TARGET):
        c, r = i % 4, i // 4
        cell = [quad_point(q, (c + a) / 4, (r + b) / 4) for (a, b) in [(0.12, 0.12), (0.88, 0.12), (0.88, 0.88), (0.12, 0.88)]]
        if rnd_:
            cx, cy = quad_point(q, (c + 0.5) / 4, (r + 0.5) / 4)
            w = (cell[1][0] - cell[0][0] + cell[2][0] - cell[3][0]) / 4
            h = (cell[3][1] - cell[0][1]) / 2
            o.append(poly(cell, fill=GRANITE[0], stroke=INK, stroke_width=0.8))
            o.append(ellipse(cx, cy, w * 0.8, h * 0.8, fill=PORPHYRY[0], stroke=INK, stroke_width=1))
        else:
            o.append(poly(cell, fill=PAVO[0], stroke=INK, stroke_width=0.8))
            inner = [quad_point(q, (c + a) / 4, (r + b) / 4) for (a, b) in [(0.3, 0.3), (0.7, 0.3), (0.7, 0.7), (0.3, 0.7)]]
            o.append(poly(inner, fill=GIALLO[1], stroke=INK, stroke_width=0.8))
    return o


def aedicula(d):
    x0, x1 = NICHE
    o = [poly([(x0 - 4, 162), ((x0 + x1) / 2, 126), (x1 + 4, 162)], fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.6),
         poly([(x0 + 10, 156), ((x0 + x1) / 2, 136), (x1 - 10, 156)], fill=MARBLE[1], stroke='#a89070', stroke_width=1),
         rect(x0 - 6, 160, x1 - x0 + 12, 12, fill=MARBLE[0], stroke=INK, stroke_width=1.4)]
    inside = d.lin([(0, '#8a7860'), (0.5, '#b6a282'), (1, '#7a684e')], 0, 0, 1, 0)
    o.append(rect(x0 + 22, 172, x1 - x0 - 44, 226, fill=f'url(#{inside})', stroke=INK, stroke_width=1.4))
    # the bronze cabinet in the back of the niche, behind the tower
    o.append(rect(58, 180, 84, 68, rx=3, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=1.4))
    o.append(line(100, 182, 100, 246, stroke=INK, stroke_width=1.2))
    for cx in (79, 121):
        o.append(rect(cx - 14, 188, 28, 52, fill='none', stroke=BRONZE[2], stroke_width=1))
    o.append(circle(96, 214, 2.4, fill=GIALLO[0], stroke=INK, stroke_width=0.6))
    o.append(circle(104, 214, 2.4, fill=GIALLO[0], stroke=INK, stroke_width=0.6))
    # the sill, and the two lamps of the tower over the cabinet
    o.append(rect(x0 + 14, 330, x1 - x0 - 28, 12, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4))
    for cx in (90, 110):
        o += [g(lamp(d, 0.3), transform=f'translate({cx} 172)')]
    for x in (x0 + 8, x1 - 8):
        o.append(rect(x - 7, 172, 14, 226, fill=hgrad(d, PAVO), stroke=INK, stroke_width=1.4))
        o.append(rect(x - 10, 168, 20, 8, fill=GIALLO[0], stroke=INK, stroke_width=1))
        o.append(rect(x - 10, 392, 20, 8, fill=GIALLO[0], stroke=INK, stroke_width=1))
    return o


def tower_small(d):
    """The tower as the scene shows it: all four discs on the middle post (close-up 4 at TK)."""
    tx, ty = TOWER
    o = tower_board(d, tx - 62, tx + 62, ty, TK)
    for px in (tx - 40, tx, tx + 40):
        o.append(g(post(d, TK, ty - 345 * TK, ty), transform=f'translate({px} 0)'))
    for i, (name, col, w) in enumerate(reversed(DISCS)):
        o.append(g(disc(d, col, w, TK), transform=f'translate({tx} {f(ty - 39 * TK - i * 82 * TK)})'))
    return o


def chest(d, k=1.0, tiles=True):
    x0, y0, x1, y1 = CHEST
    o = [rect(x0 - 4, y0 - 6, x1 - x0 + 8, 12, rx=3, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4),
         rect(x0, y0 + 6, x1 - x0, y1 - y0 - 6, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4),
         rect(x0 + 4, y1 - 8, x1 - x0 - 8, 8, fill=MARBLE[2])]
    if tiles:
        s, gap = 20, 3
        for i in range(16):
            tx, ty = x0 + 6 + (i % 4) * (s + gap), y0 + 14 + (i // 4) * (s + gap)
            o.append(g(floor_tile(d, s, (i + 1) % 2 == 0, 0.35), transform=f'translate({tx} {ty})'))
    return o


def bronze_door(d):
    x0, y0, x1, y1 = DOOR
    o = [rect(x0 - 22, 120, x1 - x0 + 44, y1 - 120, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.8),
         rect(x0 - 10, 130, x1 - x0 + 20, 62, fill='#3a2c20', stroke=INK, stroke_width=1.4)]
    # the bronze grille over the door
    for i in range(1, 12):
        o.append(line(x0 - 10 + i * (x1 - x0 + 20) / 12, 130, x0 - 10 + i * (x1 - x0 + 20) / 12, 192, stroke=BRONZE[1], stroke_width=2))
    o.append(line(x0 - 10, 161, x1 + 10, 161, stroke=BRONZE[1], stroke_width=3))
    o.append(rect(x0 - 10, 192, x1 - x0 + 20, 8, fill=MARBLE[0], stroke=INK, stroke_width=1.2))
    for lx0 in (x0, (x0 + x1) / 2):
        w = (x1 - x0) / 2
        o.append(rect(lx0, y0, w, y1 - y0, fill=hgrad(d, BRONZE), stroke=INK, stroke_width=1.6))
        for j in range(3):
            py = y0 + 10 + j * 70
            o.append(rect(lx0 + 10, py, w - 20, 58, fill='none', stroke=BRONZE[2], stroke_width=2))
            for sx in range(3):
                for sy in range(2):
                    o.append(circle(lx0 + 20 + sx * (w - 40) / 2, py + 14 + sy * 30, 2.4, fill=GIALLO[0], stroke=INK, stroke_width=0.6))
    o.append(circle((x0 + x1) / 2 - 8, 320, 5, fill='none', stroke=GIALLO[0], stroke_width=2.4))
    o.append(circle((x0 + x1) / 2 + 8, 320, 5, fill='none', stroke=GIALLO[0], stroke_width=2.4))
    return o


def door_open(d):
    x0, y0, x1, y1 = DOOR
    cx = (x0 + x1) / 2
    sky = d.lin([(0, '#8fc4ee'), (1, '#e8f4ff')])
    o = [rect(x0 - cx, y0 - 310, x1 - x0, y1 - y0, fill=f'url(#{sky})', stroke=INK, stroke_width=1.4)]
    # the portico outside: grey granite columns and the piazza in the sun
    o.append(rect(x0 - cx, 380 - 310, x1 - x0, y1 - 380, fill='#e8dcc0'))
    for px in (-52, 0, 52):
        o.append(rect(px - 9, y0 - 310, 18, 180, fill=hgrad(d, GRANITE), stroke=INK, stroke_width=1))
    light = d.rad([(0, '#fffbe8', 0.9), (1, '#fffbe8', 0)])
    o.append(ellipse(0, 110, 110, 30, fill=f'url(#{light})'))
    # the leaves swung inward
    for s in (-1, 1):
        o.append(poly([(s * (x1 - x0) / 2, y0 - 310), (s * ((x1 - x0) / 2 - 22), y0 - 320), (s * ((x1 - x0) / 2 - 22), y1 - 300), (s * (x1 - x0) / 2, y1 - 310)],
                      fill=BRONZE[2], stroke=INK, stroke_width=1.4))
    o.append(tap_area(x0 - cx, y0 - 310, x1 - x0, y1 - y0))
    return o


def lock_plate(d, k=0.15, missing=True):
    """The exit lock's plate in the scene: nine small tiles, the last one missing."""
    starts = [1, 1, 2, 2, 1, 1, 1, 2, 1]
    o = [rect(-30, -38, 60, 76, rx=4, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=1.6),
         rect(-25, -33, 50, 50, fill='#2a1d14')]
    for i in range(9):
        x, y = -24 + (i % 3) * 16.4, -32 + (i // 3) * 16.4
        if i == 8 and missing:
            o.append(rect(x, y, 15, 15, fill='#140c08', stroke=GIALLO[0], stroke_width=0.8, stroke_dasharray='2 1.5'))
        else:
            o.append(g(lock_tile(d, 100, starts[i], 1.2), transform=f'translate({f(x)} {f(y)}) scale(0.15)'))
    o.append(g(sun(d, 8, 0.4), transform='translate(0 28)'))
    return o


def column(d, turned=False):
    ax, l, r = COLUMN
    shaft = d.lin([(0, '#a89aa8'), (0.3, '#f7f3ee'), (0.6, '#e6dde0'), (1, '#9a8a98')], 0, 0, 1, 0)
    o = [ellipse(ax, 416, 48, 10, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=1.6),
         rect(ax - 40, 396, 80, 16, rx=4, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4),
         rect(l, 118, r - l, 280, fill=f'url(#{shaft})', stroke=INK, stroke_width=1.6)]
    for j in range(1, 6):
        x = l + j * (r - l) / 6 + (5 if turned else 0)
        o.append(line(x, 122, x, 394, stroke='#9a8a98', stroke_width=1.2, opacity=0.8))
    o.append(path(f'M{l + 10},160 q20,40 8,90 t14,100', fill='none', stroke=PAVO[2], stroke_width=1.4, opacity=0.55))
    # Corinthian capital
    o.append(path(f'M{l - 4},118 L{l - 16},86 L{r + 16},86 L{r + 4},118Z', fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4))
    for i in range(5):
        x = l - 8 + i * (r - l + 16) / 4
        o.append(path(f'M{f(x)},118 q-8,-14 0,-28 q8,14 0,28z', fill=MARBLE[1], stroke=INK, stroke_width=1))
    o.append(rect(l - 20, 78, r - l + 40, 10, fill=MARBLE[0], stroke=INK, stroke_width=1.4))
    if turned:
        # the shaft has swung round on its bronze ring and shows the hatch in its back, open
        o.append(rect(l + 6, 250, r - l - 12, 112, rx=4, fill='#3a2a1e', stroke=INK, stroke_width=1.4))
        inner = d.lin([(0, '#1c140e'), (1, '#5a4230')], 0, 0, 1, 0)
        o.append(rect(l + 10, 254, r - l - 20, 104, fill=f'url(#{inner})'))
        o.append(rect(l + 10, 296, r - l - 20, 4, fill=WOOD[1]))
        o.append(poly([(r - 6, 250), (r + 12, 244), (r + 12, 368), (r - 6, 362)], fill=hgrad(d, PAVO), stroke=INK, stroke_width=1.2))
        for y in (262, 350):
            o.append(rect(r - 9, y, 6, 8, fill=BRONZE[1], stroke=INK, stroke_width=0.6))
        o.append(path(f'M{ax - 46},424 a48,10 0 0 0 92,0', fill='none', stroke='#ffe9a0', stroke_width=2, opacity=0.8))
        o.append(path(f'M{ax + 30},430 l10,-2 l-4,8', fill='none', stroke='#ffe9a0', stroke_width=2, opacity=0.8))
    return o


def pedestal(d):
    cx = KRATER[0]
    return [rect(cx - 46, 330, 92, 12, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4),
            rect(cx - 38, 342, 76, 58, fill=hgrad(d, GRANITE), stroke=INK, stroke_width=1.4),
            rect(cx - 46, 400, 92, 14, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4),
            # the bronze pipe from the pedestal to the column's ring
            path(f'M{cx - 38},396 Q{cx - 50},414 678,416', fill='none', stroke=BRONZE[2], stroke_width=7),
            path(f'M{cx - 38},396 Q{cx - 50},414 678,416', fill='none', stroke=BRONZE[0], stroke_width=3)]


def bath(d, k=1.0):
    """The porphyry bath on lion's feet, its rim's middle at the origin (rim 190k wide)."""
    bowl = d.lin([(0, PORPHYRY[0]), (0.6, PORPHYRY[1]), (1, PORPHYRY[2])])
    o = []
    for sx in (-1, 1):
        o.append(path(f'M{f(sx * 70 * k)},{f(40 * k)} q{f(sx * 8 * k)},{f(16 * k)} {f(sx * 2 * k)},{f(24 * k)} h{f(sx * -18 * k)} q{f(sx * 2 * k)},{f(-12 * k)} {f(sx * -4 * k)},{f(-22 * k)}z',
                      fill=vgrad(d, BRONZE), stroke=INK, stroke_width=sw(k)))
    o.append(path(f'M{f(-95 * k)},0 C{f(-92 * k)},{f(40 * k)} {f(-60 * k)},{f(54 * k)} 0,{f(54 * k)} C{f(60 * k)},{f(54 * k)} {f(92 * k)},{f(40 * k)} {f(95 * k)},0Z',
                  fill=f'url(#{bowl})', stroke=INK, stroke_width=sw(k)))
    for sx in (-1, 1):
        o.append(circle(sx * 64 * k, 22 * k, 9 * k, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=sw(k * 0.6)))
        o.append(circle(sx * 64 * k, 31 * k, 6 * k, fill='none', stroke=BRONZE[1], stroke_width=f(2.4 * k)))
    for i in range(-5, 6):
        if abs(i) < 1:
            continue
        x = i * 9 * k + (6 * k if i > 0 else -6 * k)
        o.append(path(f'M{f(x)},{f(14 * k)} c{f(6 * k)},{f(10 * k)} {f(-6 * k)},{f(18 * k)} 0,{f(30 * k)}', fill='none', stroke=PORPHYRY[2], stroke_width=f(2.4 * k), opacity=0.7))
    o.append(circle(0, 26 * k, 10 * k, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=sw(k * 0.7)))
    o.append(circle(0, 26 * k, 5 * k, fill=BRONZE[2]))
    o.append(path(f'M{f(-78 * k)},{f(10 * k)} q{f(30 * k)},{f(30 * k)} {f(66 * k)},{f(34 * k)}', fill='none', stroke='#c86a74', stroke_width=f(3 * k), opacity=0.4))
    o.append(ellipse(0, 0, 95 * k, 12 * k, fill=PORPHYRY[0], stroke=INK, stroke_width=sw(k)))
    o.append(ellipse(0, 1 * k, 84 * k, 8.5 * k, fill=PORPHYRY[2]))
    return o


def bath_water(d, k=1.0):
    wg = d.lin([(0, WATER[0]), (1, WATER[1])])
    return [ellipse(0, 1 * k, 84 * k, 8.5 * k, fill=f'url(#{wg})', stroke=WATER[2], stroke_width=sw(k * 0.5)),
            ellipse(-24 * k, -1 * k, 26 * k, 2.4 * k, fill='#fff', opacity=0.6),
            ellipse(30 * k, 2 * k, 14 * k, 1.6 * k, fill='#fff', opacity=0.4)]


def beam(d):
    gl = d.lin([(0, '#fffbe6', 0.5), (1, '#fff3c4', 0.18)])
    return [poly([(300, 0), (400, 0), (506, 526), (352, 526)], fill=f'url(#{gl})'),
            ellipse(430, 486, 86, 42, fill='#fff7d6', opacity=0.22)]


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    base = d.group_def('\n'.join(coffers(d) + attic(d) + wall(d) + floor(d) + clue_slab(d) + aedicula(d) + pedestal(d)))
    o = d.out
    o(use(base))
    o(g(tower_small(d)))
    o(g(chest(d)))
    o(g(bronze_door(d)))
    o(named('exit_puzzle', lock_plate(d), *LOCK))
    o(g(column(d)))
    kx, ky = KRATER
    o(g(g(krater(d, KK), transform=f'translate({kx} {ky})')))
    # the sheet of paper lying flat across the jar's mouth
    o(g(paper(d, 0.42, sketch=False), transform=f'translate({kx} {ky - 1}) scale(1 0.34) rotate(-6)'))
    o(named('papper_hidden', krater_mouth(d, KK), kx, ky, hidden=True))
    o(named('jar_full', jar_water(d, KK, full=True), kx, ky, hidden=True))
    ux, uy = URN
    o(g(white_jar(d, UK), transform=f'translate({ux} {uy})'))
    # what goes into the white urn shows at its mouth
    o(named('jar_paper', [path('M-14,-4 l6,-12 l8,4 l6,-10 l8,8 l4,10 z', fill='#f6eed8', stroke=INK, stroke_width=1.2)], ux, uy, hidden=True))
    o(named('jar_sticks', [line(-16 + i * 5, 0, -26 + i * 7, -26 - i * 2, stroke='#d8b07a', stroke_width=3.2, stroke_linecap='round') for i in range(4)], ux, uy, hidden=True))
    o(named('woods', [rect(2, -22, 11, 26, rx=4, fill=WOOD[1], stroke=INK, stroke_width=1.2, transform='rotate(14)'),
                      rect(10, -16, 10, 20, rx=4, fill=WOOD[0], stroke=INK, stroke_width=1.2, transform='rotate(24)')], ux, uy, hidden=True))
    jar_box = d.clip(path(f'M-64,-44 H64 V168 H-64Z'))
    o(named('broken_jar', [g(use(base, transform=f'translate({-ux} {-uy})'), clip_path=f'url(#{jar_box})'), g(white_jar_broken(d, UK))], ux, uy, hidden=True))
    o(named('fire', flames(d, 0.8, 60, 110, seed=3), ux, uy + 86, hidden=True))
    o(g(g(bath(d), transform=f'translate({BATH[0]} {BATH[1]})')))
    o(named('blue_water', bath_water(d), *BATH, hidden=True))
    o(g(beam(d)))
    # the column turned, the hatch in its back open on the firewood; the emptied shelves
    ax = COLUMN[0]
    o(named('rotate_column', [g(column(d, turned=True), transform=f'translate({-ax} -260)'),
                              g(sticks(d, 0.36), transform='translate(0 18)'), g(logs(d, 0.36), transform='translate(0 80)')], ax, 260, hidden=True))
    inner = d.lin([(0, '#1c140e'), (1, '#5a4230')], 0, 0, 1, 0)
    o(named('hidden_sticks', [rect(-20, -22, 40, 34, fill=f'url(#{inner})'), rect(-20, 14, 40, 4, fill=WOOD[1])], ax, 282, hidden=True))
    o(named('hidden_woods', [rect(-20, -38, 40, 56, fill=f'url(#{inner})')], ax, 340, hidden=True))
    o(named('ladder_up', ladder(d, 500, 440, 628, 150, 26, 0.8), 0, 0))
    # the cabinet of the niche open, the tower gone; cup and vase inside
    niche_in = d.clip(rect(44, 172, 112, 158))
    o(named('open_box', [g([g(use(base), clip_path=f'url(#{niche_in})')], transform='translate(-100 -260)'),
                         rect(-50, -86, 100, 76, fill='#24160c', stroke=INK, stroke_width=1.4),
                         rect(-46, -82, 92, 68, fill=vgrad(d, ('#6a4a2a', '#3a2616', '#1e120a'))),
                         rect(-46, -30, 92, 6, fill=BRONZE[1], stroke=INK, stroke_width=0.8),
                         poly([(-50, -86), (-64, -92), (-64, -4), (-50, -10)], fill=hgrad(d, BRONZE), stroke=INK, stroke_width=1.2),
                         poly([(50, -86), (64, -92), (64, -4), (50, -10)], fill=hgrad(d, BRONZE), stroke=INK, stroke_width=1.2)] + tower_board(d, -62, 62, 62, TK),
                 100, 260, hidden=True))
    o(named('coup', cup(d, 0.42), 72, 218, hidden=True))
    o(named('vase', vase(d, 0.42), 112, 216, hidden=True))
    # the chest open: its lid up against the wall, stone and knife inside
    x0, y0, x1, y1 = CHEST
    o(named('open_box_2', [rect(-52, -100, 104, 46, rx=3, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4),
                           rect(-50, -56, 100, 124, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4),
                           rect(-42, -48, 84, 60, fill=vgrad(d, ('#5a4630', '#3a2c1e', '#20160e')), stroke=INK, stroke_width=1.2),
                           rect(-50, 12, 100, 56, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=1.4)], 250, 350, hidden=True))
    o(named('rock', stone(d, 0.4), 232, 328, hidden=True))
    o(named('knife', knife(d, 0.36), 266, 336, hidden=True))
    o(named('doorOpen', door_open(d), 420, 310, hidden=True))
    # the openers, over the objects themselves
    for n, (cx, cy, w, h), hidden in [(1, (742, 262, 100, 134), False), (2, (752, 428, 130, 168), False),
                                      (3, (636, 304, 66, 124), True), (4, (100, 262, 124, 160), False),
                                      (5, (250, 358, 112, 120), False), (6, (215, 464, 200, 84), False),
                                      (7, (552, 282, 68, 88), True)]:
        o(named(f'closeup_btn_{n}', tap_area(-w / 2, -h / 2, w, h), cx, cy, hidden=hidden))
    d.write(out, 'Chapter 13, the Pantheon: the rotunda. 850 x 540.')
