"""The palette and the building blocks of chapter 8: granite ashlar laid without mortar, trapezoid
niches and doorways, terraces, the green peaks over the citadel, bronze bars, wooden grates."""
import math, random
from svg import *

# Granite in the afternoon sun, grass of the terraces, the peaks, bronze and gold of the temple.
GRANITE = ['#c9c0ac', '#bdb39e', '#b2a891', '#c3b8a0', '#aba08a']
GRANITE_DARK = '#6c6352'
JOINT = '#5a5244'
LINE = '#3a3328'            # outline of everything the player can touch
SW = 1.6                    # outline weight at scene scale (close-ups scale it)
GRASS = ['#7fae45', '#6b9c3a', '#90bf52']
GRASS_DARK = '#4d7a2c'
PEAK = ['#4f8a3e', '#3b7034', '#2d5a2c']
FAR = ['#8fa9b8', '#a8bfcb']
SKY = [(0, '#5d93cf'), (0.65, '#a9cdea'), (1, '#e2eef3')]
BRONZE = [(0, '#f3c57a'), (0.45, '#c98a3c'), (1, '#7a4a1c')]
GOLD = [(0, '#fff0a8'), (0.5, '#e8b33c'), (1, '#9a6a14')]
WOOD = [(0, '#c08a4e'), (0.5, '#9a6632'), (1, '#6a4220')]
VERDIGRIS = [(0, '#b9e6d2'), (0.5, '#5fae96'), (1, '#2e6a5a')]
CLAY = [(0, '#e0a070'), (0.5, '#c0703e'), (1, '#7e3e1c')]
RED = '#b3352a'
CREAM = '#efe4c8'


def trap(cx, top, bottom, wt, wb):
    """A trapezoid, narrower at the top like every Inca opening."""
    return [(cx - wt / 2, top), (cx + wt / 2, top), (cx + wb / 2, bottom), (cx - wb / 2, bottom)]


def granite_grads(doc):
    return [doc.lin([(0, c), (0.35, c), (1, shade(c, 0.82))], 0, 0, 0.3, 1) for c in GRANITE]


def shade(c, k):
    r, g_, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(v * k))) for v in (r, g_, b))


def pillow(x, y, w, h, r):
    """A rounded block face: Inca stones bulge a little at every edge."""
    r = min(r, w / 2, h / 2)
    return (f'M{f(x + r)},{f(y)} H{f(x + w - r)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} V{f(y + h - r)} '
            f'Q{f(x + w)},{f(y + h)} {f(x + w - r)},{f(y + h)} H{f(x + r)} Q{f(x)},{f(y + h)} {f(x)},{f(y + h - r)} '
            f'V{f(y + r)} Q{f(x)},{f(y)} {f(x + r)},{f(y)}Z')


def ashlar(doc, x, y, w, h, seed, row=(24, 34), block=(40, 90), s=1.0, sw=None, fine=True):
    """A wall of fitted granite blocks filling the rectangle (x, y, w, h); rows of slightly varied
    height, staggered joints, each block pillowed with a lit top edge."""
    rnd = random.Random(seed)
    grads = granite_grads(doc)
    sw = SW * 0.7 * s if sw is None else sw
    cl = doc.clip(rect(x, y, w, h), key=('ash', x, y, w, h))
    out = [rect(x, y, w, h, fill=JOINT)]
    yy = y + h
    while yy > y:
        rh = rnd.uniform(*row) * s
        top = yy - rh
        xx = x - rnd.uniform(0, block[1] * s)
        while xx < x + w:
            bw = rnd.uniform(*block) * s
            gx = 1.1 * s
            out.append(path(pillow(xx + gx, top + gx, bw - 2 * gx, rh - 2 * gx, 6 * s), fill=f'url(#{rnd.choice(grads)})',
                            stroke=GRANITE_DARK, stroke_width=sw))
            if fine:
                out.append(path(f'M{f(xx + 6 * s)},{f(top + 2.6 * s)} H{f(xx + bw - 7 * s)}', stroke='#ece5d4', stroke_width=1.2 * s,
                                stroke_linecap='round', opacity=0.55, fill='none'))
                if rnd.random() < 0.35:
                    cx, cy = xx + rnd.uniform(0.25, 0.75) * bw, top + rnd.uniform(0.35, 0.75) * rh
                    out.append(path(f'M{f(cx)},{f(cy)} l{f(rnd.uniform(-6, 6) * s)},{f(rnd.uniform(3, 7) * s)}', stroke=GRANITE_DARK,
                                    stroke_width=0.8 * s, opacity=0.5, fill='none'))
            xx += bw
        yy = top
    return g(out, clip_path=f'url(#{cl})')


def niche(doc, cx, top, bottom, wt, wb, s=1.0, depth=None, lintel=True, dark='#2f2a22'):
    """A trapezoid niche set into the wall: a dark recess lit from the upper left, jamb stones and a
    lintel."""
    depth = (wb * 0.12) if depth is None else depth
    o = []
    jam = doc.lin([(0, '#d9d0bc'), (1, '#a59a84')], 0, 0, 1, 0)
    # jamb and lintel frame around the opening
    o.append(poly([(cx - wt / 2 - 10 * s, top - 12 * s), (cx + wt / 2 + 10 * s, top - 12 * s), (cx + wb / 2 + 12 * s, bottom + 3 * s),
                   (cx - wb / 2 - 12 * s, bottom + 3 * s)], fill=f'url(#{jam})', stroke=GRANITE_DARK, stroke_width=SW * 0.7 * s))
    rec = doc.lin([(0, shade(dark, 1.6)), (0.5, dark), (1, shade(dark, 0.7))], 0, 0, 0, 1)
    o.append(poly(trap(cx, top, bottom, wt, wb), fill=f'url(#{rec})', stroke=LINE, stroke_width=SW * 0.8 * s))
    # the back wall of the recess, a little lighter, and its floor
    bt = depth
    o.append(poly(trap(cx + bt * 0.15, top + bt * 0.7, bottom - bt * 0.5, wt - bt * 1.6, wb - bt * 2), fill=shade(dark, 1.35), opacity=0.9))
    o.append(poly([(cx - wb / 2, bottom), (cx + wb / 2, bottom), (cx + wb / 2 - bt, bottom - bt * 0.5), (cx - wb / 2 + bt, bottom - bt * 0.5)],
                  fill=shade(dark, 1.9)))
    # light falling in from the upper left
    o.append(poly([(cx - wt / 2, top), (cx - wt / 2 + bt, top + bt * 0.7), (cx - wb / 2 + bt, bottom - bt * 0.5), (cx - wb / 2, bottom)],
                  fill='#ffffff', opacity=0.08))
    if lintel:
        o.append(path(pillow(cx - wt / 2 - 22 * s, top - 22 * s, wt + 44 * s, 16 * s, 5 * s), fill=f'url(#{doc.lin([(0, "#d6ccb6"), (1, "#9d927c")])})',
                      stroke=GRANITE_DARK, stroke_width=SW * 0.7 * s))
    return o


def sky(doc, x, y, w, h):
    gr = doc.lin(SKY, 0, 0, 0, 1)
    return rect(x, y, w, h, fill=f'url(#{gr})')


def cloud(cx, cy, s=1.0, op=0.95):
    parts = [(0, 0, 26), (-24, 6, 18), (24, 5, 20), (44, 10, 12), (-42, 11, 11)]
    o = [ellipse(cx, cy + 12 * s, 58 * s, 9 * s, fill='#d8e6ee', opacity=op)]
    o += [circle(cx + dx * s, cy + dy * s, r * s, fill='#ffffff', opacity=op) for dx, dy, r in parts]
    return g(o)


def mist(doc, cx, cy, w, h, op=0.7):
    gr = doc.rad([(0, '#ffffff', op), (0.6, '#ffffff', op * 0.5), (1, '#ffffff', 0)])
    return ellipse(cx, cy, w / 2, h / 2, fill=f'url(#{gr})')


def peaks(doc, X, Y, S):
    """The far ranges and Huayna Picchu's green horn rising behind the citadel, placed by an offset
    and a scale so close-ups that look out see the same mountains."""
    o = []
    far = doc.lin([(0, FAR[0]), (1, FAR[1])], 0, 0, 0, 1)
    def P(pts):
        return [(X + x * S, Y + y * S) for x, y in pts]
    o.append(poly(P([(-200, 150), (-120, 60), (-60, 100), (10, 40), (80, 95), (150, 70), (230, 120), (330, 50), (420, 110), (520, 60),
                     (600, 105), (700, 45), (800, 100), (900, 70), (1050, 150)]), fill=f'url(#{far})'))
    o.append(poly(P([(-200, 150), (-100, 100), (-20, 125), (60, 92), (160, 130), (260, 105), (380, 140), (1050, 150)]), fill='#9ab4bf', opacity=0.8))
    pk = doc.lin([(0, '#5f9a48'), (0.5, PEAK[1]), (1, PEAK[2])], 0, 0, 1, 0.4)
    # Huayna Picchu: a steep horn with a rounded top
    d = ('M{0},{1} C{2},{3} {4},{5} {6},{7} C{8},{9} {10},{11} {12},{13} C{14},{15} {16},{17} {18},{19} Z').format(
        *[f(v) for v in (X + 470 * S, Y + 160 * S, X + 540 * S, Y + 120 * S, X + 560 * S, Y + 20 * S, X + 600 * S, Y - 30 * S,
                         X + 628 * S, Y - 62 * S, X + 660 * S, Y - 20 * S, X + 690 * S, Y + 60 * S,
                         X + 716 * S, Y + 120 * S, X + 760 * S, Y + 150 * S, X + 800 * S, Y + 160 * S)])
    o.append(path(d, fill=f'url(#{pk})', stroke=PEAK[2], stroke_width=SW * 0.6 * S))
    # a lit ridge line and the terraces cut high on its flank
    o.append(path(f'M{f(X + 560 * S)},{f(Y + 40 * S)} C{f(X + 585 * S)},{f(Y - 10 * S)} {f(X + 610 * S)},{f(Y - 48 * S)} {f(X + 626 * S)},{f(Y - 54 * S)}',
                  stroke='#9ccc6a', stroke_width=3 * S, fill='none', opacity=0.55, stroke_linecap='round'))
    for i in range(4):
        yy = Y + (-20 + i * 9) * S
        o.append(path(f'M{f(X + (602 - i * 4) * S)},{f(yy)} h{f((34 + i * 8) * S)}', stroke='#b8c48a', stroke_width=1.3 * S, opacity=0.7))
    # the smaller rounded hill to its left
    hl = doc.lin([(0, '#6aa24e'), (1, PEAK[1])], 0, 0, 0, 1)
    o.append(path(f'M{f(X + 330 * S)},{f(Y + 160 * S)} C{f(X + 380 * S)},{f(Y + 70 * S)} {f(X + 440 * S)},{f(Y + 60 * S)} {f(X + 520 * S)},{f(Y + 120 * S)} L{f(X + 560 * S)},{f(Y + 160 * S)}Z',
                  fill=f'url(#{hl})', stroke=PEAK[2], stroke_width=SW * 0.5 * S))
    # green shoulder on the right
    o.append(path(f'M{f(X + 760 * S)},{f(Y + 160 * S)} C{f(X + 820 * S)},{f(Y + 80 * S)} {f(X + 880 * S)},{f(Y + 40 * S)} {f(X + 960 * S)},{f(Y + 60 * S)} L{f(X + 1050 * S)},{f(Y + 160 * S)}Z',
                  fill=f'url(#{pk})', stroke=PEAK[2], stroke_width=SW * 0.5 * S))
    o.append(mist(doc, X + 520 * S, Y + 150 * S, 700 * S, 50 * S, 0.8))
    return o


def terraces(doc, x0, x1, y0, n, step, s=1.0, seed=3):
    """Grass terraces stepping down, each held by a dry-stone retaining wall."""
    rnd = random.Random(seed)
    o = []
    for i in range(n):
        y = y0 + i * step
        gr = doc.lin([(0, GRASS[2]), (1, GRASS[0])], 0, 0, 0, 1)
        o.append(rect(x0, y, x1 - x0, step * 0.55, fill=f'url(#{gr})'))
        o.append(ashlar(doc, x0, y + step * 0.55, x1 - x0, step * 0.45, seed + i, row=(step * 0.22 / s, step * 0.24 / s), block=(16, 30), s=s, fine=False))
        for _ in range(int((x1 - x0) / (14 * s))):
            xx = rnd.uniform(x0, x1)
            o.append(path(f'M{f(xx)},{f(y + 2 * s)} l{f(-1.5 * s)},{f(-4 * s)} M{f(xx + 2 * s)},{f(y + 2 * s)} l{f(1 * s)},{f(-5 * s)}',
                          stroke=GRASS_DARK, stroke_width=0.8 * s, fill='none', opacity=0.6))
    return o


def grass_tufts(x0, x1, y, s=1.0, seed=1, n=None, col=GRASS_DARK):
    rnd = random.Random(seed)
    n = n or int((x1 - x0) / (18 * s))
    d = ''
    for _ in range(n):
        xx = rnd.uniform(x0, x1)
        h = rnd.uniform(5, 11) * s
        d += f'M{f(xx - 3 * s)},{f(y)} Q{f(xx - 2 * s)},{f(y - h * 0.6)} {f(xx - 4 * s)},{f(y - h)} Q{f(xx)},{f(y - h * 0.5)} {f(xx + 1 * s)},{f(y)}Z '
        d += f'M{f(xx)},{f(y)} Q{f(xx + 2 * s)},{f(y - h * 0.7)} {f(xx + 5 * s)},{f(y - h * 0.9)} Q{f(xx + 3 * s)},{f(y - h * 0.4)} {f(xx + 3 * s)},{f(y)}Z '
    return path(d, fill=col, opacity=0.85)


def ground(doc, x, y, w, h, seed=5, s=1.0):
    """The courtyard: packed earth and grass, a few flat stones."""
    rnd = random.Random(seed)
    gr = doc.lin([(0, '#8fb656'), (0.35, '#7aa544'), (1, '#5d8a34')], 0, 0, 0, 1)
    o = [rect(x, y, w, h, fill=f'url(#{gr})')]
    path_g = doc.lin([(0, '#cdbb94'), (1, '#a89470')], 0, 0, 0, 1)
    for _ in range(int(w * h / (4200 * s * s))):
        cx, cy = rnd.uniform(x, x + w), rnd.uniform(y + 8 * s, y + h)
        k = (cy - y) / h
        rw, rh = (10 + 18 * k) * s * rnd.uniform(0.7, 1.3), (3 + 5 * k) * s
        o.append(ellipse(cx, cy, rw, rh, fill=f'url(#{path_g})', stroke='#7d6d4e', stroke_width=0.6 * s, opacity=0.8))
    o.append(grass_tufts(x, x + w, y + h * 0.2, s, seed + 1))
    o.append(grass_tufts(x, x + w, y + h * 0.55, s * 1.3, seed + 2))
    o.append(grass_tufts(x, x + w, y + h * 0.92, s * 1.7, seed + 3))
    o.append(rect(x, y, w, 4 * s, fill='#3d5a22', opacity=0.35))
    return o


def bars(doc, x, y, w, h, n, s=1.0, cross=True):
    """A bronze fence: upright bars with spear tips, set into a stone sill they sink into."""
    br = doc.lin(BRONZE, 0, 0, 1, 0)
    o = []
    gap = w / n
    bw = max(4.5 * s, gap * 0.34)
    for i in range(n):
        bx = x + gap * (i + 0.5)
        o.append(rect(bx - bw / 2, y + 8 * s, bw, h - 8 * s, fill=f'url(#{br})', stroke=LINE, stroke_width=SW * 0.6 * s))
        o.append(poly([(bx - bw * 0.8, y + 9 * s), (bx, y - 6 * s), (bx + bw * 0.8, y + 9 * s)], fill=f'url(#{br})', stroke=LINE,
                      stroke_width=SW * 0.6 * s, stroke_linejoin='round'))
        o.append(rect(bx - bw / 2 + bw * 0.18, y + 10 * s, bw * 0.16, h - 14 * s, fill='#fff2c8', opacity=0.55))
    if cross:
        for yy in (y + h * 0.22, y + h * 0.7):
            o.append(rect(x + 2 * s, yy, w - 4 * s, 6 * s, rx=2 * s, fill=f'url(#{doc.lin(BRONZE, 0, 0, 0, 1)})', stroke=LINE, stroke_width=SW * 0.6 * s))
            for i in range(n):
                bx = x + gap * (i + 0.5)
                o.append(circle(bx, yy + 3 * s, 2 * s, fill='#5e3a18'))
    return o


def cog(doc, r, teeth, grad=BRONZE, s=1.0, emblem=None, hub_col='#4a2e12'):
    """A cast cog centred on its origin: teeth, a rim, spokes and an emblem on the hub."""
    gr = doc.rad([(0, grad[0][1]), (0.6, grad[1][1]), (1, grad[2][1])], 0.4, 0.35, 0.75)
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.8
        da = (math.pi / (teeth * 4)) * (0.35 if (i % 4) in (1, 2) else -0.35) * 0
        pts.append((rr * math.cos(a + da), rr * math.sin(a + da)))
    o = [poly(pts, fill=f'url(#{gr})', stroke=LINE, stroke_width=SW * s, stroke_linejoin='round')]
    o.append(circle(0, 0, r * 0.66, fill='none', stroke=grad[2][1], stroke_width=2.2 * s, opacity=0.8))
    o.append(circle(0, 0, r * 0.62, fill=shade(grad[2][1], 0.9), opacity=0.85))
    for i in range(5):
        a = 2 * math.pi * i / 5 - math.pi / 2
        o.append(line(0, 0, r * 0.62 * math.cos(a), r * 0.62 * math.sin(a), stroke=f'url(#{gr})', stroke_width=r * 0.16, stroke_linecap='round'))
    o.append(circle(0, 0, r * 0.3, fill=f'url(#{gr})', stroke=LINE, stroke_width=SW * 0.8 * s))
    if emblem == 'sun':
        for i in range(8):
            a = 2 * math.pi * i / 8
            o.append(line(r * 0.12 * math.cos(a), r * 0.12 * math.sin(a), r * 0.24 * math.cos(a), r * 0.24 * math.sin(a),
                          stroke=hub_col, stroke_width=1.6 * s, stroke_linecap='round'))
        o.append(circle(0, 0, r * 0.1, fill=hub_col))
    elif emblem == 'moon':
        o.append(path(f'M{f(-r * 0.05)},{f(-r * 0.2)} A{f(r * 0.2)},{f(r * 0.2)} 0 1 0 {f(r * 0.05)},{f(r * 0.2)} A{f(r * 0.15)},{f(r * 0.15)} 0 1 1 {f(-r * 0.05)},{f(-r * 0.2)}Z',
                      fill=hub_col))
    else:
        o.append(circle(0, 0, r * 0.09, fill=hub_col))
    o.append(path(arc_path(0, 0, r * 0.86, 200, 290), stroke='#fff6d8', stroke_width=1.6 * s, fill='none', opacity=0.6, stroke_linecap='round'))
    return o


def pole(x1, y1, x2, y2, w, grad_id, s=1.0):
    return line(x1, y1, x2, y2, stroke=f'url(#{grad_id})', stroke_width=w, stroke_linecap='round')


def lashed_grate(doc, x, y, w, h, nv, nh, s=1.0):
    """A grate of peeled poles lashed with rope: breakable, plainly wooden."""
    o = []
    wd = doc.lin(WOOD, 0, 0, 1, 0)
    wh = doc.lin(WOOD, 0, 0, 0, 1)
    pw = 11 * s
    for i in range(nv):
        xx = x + w * (i + 0.5) / nv
        o.append(rect(xx - pw / 2, y - 6 * s, pw, h + 12 * s, rx=pw / 2, fill=f'url(#{wd})', stroke=LINE, stroke_width=SW * 0.7 * s))
        o.append(line(xx - pw * 0.15, y, xx - pw * 0.15, y + h, stroke='#e0b27a', stroke_width=1.2 * s, opacity=0.6))
    for j in range(nh):
        yy = y + h * (j + 0.5) / nh
        o.append(rect(x - 8 * s, yy - pw / 2, w + 16 * s, pw, rx=pw / 2, fill=f'url(#{wh})', stroke=LINE, stroke_width=SW * 0.7 * s))
        for i in range(nv):
            xx = x + w * (i + 0.5) / nv
            o.append(path(f'M{f(xx - 7 * s)},{f(yy - 7 * s)} L{f(xx + 7 * s)},{f(yy + 7 * s)} M{f(xx + 7 * s)},{f(yy - 7 * s)} L{f(xx - 7 * s)},{f(yy + 7 * s)}',
                          stroke='#d9c08a', stroke_width=2.6 * s, stroke_linecap='round'))
            o.append(path(f'M{f(xx - 7 * s)},{f(yy - 7 * s)} L{f(xx + 7 * s)},{f(yy + 7 * s)} M{f(xx + 7 * s)},{f(yy - 7 * s)} L{f(xx - 7 * s)},{f(yy + 7 * s)}',
                          stroke='#7a5a2a', stroke_width=0.8 * s, stroke_linecap='round', stroke_dasharray=f'{f(1.5 * s)} {f(1.5 * s)}'))
    return o


def shadow(doc, cx, cy, rx, ry, op=0.35):
    gr = doc.rad([(0, '#1a1408', op), (1, '#1a1408', 0)])
    return ellipse(cx, cy, rx, ry, fill=f'url(#{gr})')


def glow(doc, cx, cy, r, col, op=0.8):
    gr = doc.rad([(0, col, op), (0.5, col, op * 0.4), (1, col, 0)])
    return circle(cx, cy, r, fill=f'url(#{gr})')
