"""London seen from high in the Gherkin, in scene coordinates (one unit = one canvas unit of the
scene), drawn once per file in <defs>. Close-ups place it with a transform, so every pane shows
the same city: St Paul's dome at the left, the river with Tower Bridge at the right, the Shard
across the water, the City's towers near."""
import math, random
from svg import *

HORIZON = 232


def f1(v):
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return s if s not in ("-0", "") else "0"


class Buf:
    """Many sub-paths of one colour in one path element."""
    def __init__(self):
        self.d = {}

    def add(self, key, d):
        self.d.setdefault(key, []).append(d)

    def emit(self):
        out = []
        for k, parts in self.d.items():
            fill, op = k if isinstance(k, tuple) else (k, 1)
            out.append(path(''.join(parts), fill=fill, opacity=op if op != 1 else None))
        return out


def R(x, y, w, h):
    return f'M{f1(x)},{f1(y)}h{f1(w)}v{f1(h)}h{f1(-w)}z'


def river_y(x):
    """The Thames' middle line: it swings down towards the front at the right."""
    return HORIZON + 58 + 34 * math.sin((x - 120) / 210) + (x - 400) * 0.05


def st_pauls(doc, x, y, s):
    """St Paul's Cathedral: drum, dome, lantern and the two west towers; (x, y) the foot of the drum."""
    stone = doc.lin([(0, '#f4ecdc'), (0.6, '#d9ccb2'), (1, '#a89a82')], 0, 0, 1, 0)
    dome = doc.lin([(0, '#c9d2d4'), (0.5, '#97a6ab'), (1, '#62727a')], 0, 0, 1, 0)
    S = lambda v: v * s
    o = [rect(x - S(46), y, S(92), S(16), fill=f'url(#{stone})'),
         rect(x - S(58), y + S(6), S(116), S(14), fill='#cbbfa6'),
         rect(x - S(18), y - S(14), S(36), S(14), fill=f'url(#{stone})')]
    for k in range(-4, 5):
        o.append(rect(x + S(k * 4) - S(0.6), y - S(13), S(1.2), S(12), fill='#9c9078'))
    o.append(path(f'M{f1(x - S(20))},{f1(y - S(14))} Q{f1(x - S(20))},{f1(y - S(40))} {f1(x)},{f1(y - S(42))} Q{f1(x + S(20))},{f1(y - S(40))} {f1(x + S(20))},{f1(y - S(14))}Z', fill=f'url(#{dome})'))
    o.append(path(f'M{f1(x - S(12))},{f1(y - S(36))} Q{f1(x - S(6))},{f1(y - S(41))} {f1(x)},{f1(y - S(41.5))}', stroke='#e8eef0', stroke_width=S(1.2), fill='none', opacity=0.8))
    o.append(rect(x - S(3), y - S(52), S(6), S(11), fill='#d9ccb2'))
    o.append(path(f'M{f1(x - S(3.5))},{f1(y - S(52))} L{f1(x)},{f1(y - S(57))} L{f1(x + S(3.5))},{f1(y - S(52))}Z', fill='#b7a98d'))
    o.append(circle(x, y - S(58), S(1.3), fill='#e3c06a'))
    for tx in (-40, 32):
        o.append(rect(x + S(tx), y - S(18), S(8), S(24), fill=f'url(#{stone})'))
        o.append(path(f'M{f1(x + S(tx))},{f1(y - S(18))} L{f1(x + S(tx + 4))},{f1(y - S(26))} L{f1(x + S(tx + 8))},{f1(y - S(18))}Z', fill='#a89a82'))
    return o


def shard(doc, x, y, h):
    """The Shard: a tall glass spike, lit on its left faces; (x, y) its foot."""
    lit = doc.lin([(0, '#e3eef2'), (1, '#9fb6c2')], 0, 0, 0, 1)
    shade = doc.lin([(0, '#9fb4c0'), (1, '#5f7886')], 0, 0, 0, 1)
    w = h * 0.2
    return [path(f'M{f1(x - w)},{f1(y)} L{f1(x - 2)},{f1(y - h)} L{f1(x + 1)},{f1(y - h * 0.92)} L{f1(x + 1)},{f1(y)}Z', fill=f'url(#{lit})'),
            path(f'M{f1(x + 1)},{f1(y)} L{f1(x + 1)},{f1(y - h * 0.92)} L{f1(x + 3)},{f1(y - h * 1.02)} L{f1(x + w * 0.9)},{f1(y)}Z', fill=f'url(#{shade})'),
            path(f'M{f1(x - w * 0.45)},{f1(y)} L{f1(x - 1)},{f1(y - h * 0.96)}', stroke='#ffffff', stroke_width=0.6, opacity=0.6)]


def tower_bridge(doc, x, y, s):
    """Tower Bridge over the river: two Gothic towers, high walkways, the road deck; (x, y) the
    middle of the deck."""
    S = lambda v: v * s
    stone = doc.lin([(0, '#efe6d2'), (1, '#b9ab8e')], 0, 0, 1, 0)
    o = [rect(x - S(70), y - S(1.5), S(140), S(3), fill='#7c94a8'),
         path(f'M{f1(x - S(110))},{f1(y + S(2))} Q{f1(x - S(90))},{f1(y - S(18))} {f1(x - S(62))},{f1(y - S(30))}', stroke='#6d8aa4', stroke_width=S(1.6), fill='none'),
         path(f'M{f1(x + S(110))},{f1(y + S(2))} Q{f1(x + S(90))},{f1(y - S(18))} {f1(x + S(62))},{f1(y - S(30))}', stroke='#6d8aa4', stroke_width=S(1.6), fill='none'),
         rect(x - S(52), y - S(38), S(104), S(3), fill='#7c94a8'), rect(x - S(52), y - S(33), S(104), S(1.5), fill='#7c94a8')]
    for tx in (-56, 56):
        cx = x + S(tx)
        o += [rect(cx - S(8), y - S(44), S(16), S(50), fill=f'url(#{stone})'),
              rect(cx - S(3), y - S(20), S(6), S(20), fill='#6f86a0', opacity=0.6),
              path(f'M{f1(cx - S(9))},{f1(y - S(44))} L{f1(cx)},{f1(y - S(58))} L{f1(cx + S(9))},{f1(y - S(44))}Z', fill='#6d8aa4')]
        for px in (-8, 8):
            o.append(path(f'M{f1(cx + S(px) - S(1.6))},{f1(y - S(44))} L{f1(cx + S(px))},{f1(y - S(52))} L{f1(cx + S(px) + S(1.6))},{f1(y - S(44))}Z', fill='#6d8aa4'))
    return o


def walkie_talkie(doc, x, y, h):
    """20 Fenchurch Street: wider at the top, its glass curving out."""
    g_ = doc.lin([(0, '#cfe0e6'), (0.5, '#8fa9b6'), (1, '#6a8390')], 0, 0, 1, 0)
    w0, w1 = h * 0.2, h * 0.34
    return [path(f'M{f1(x - w0)},{f1(y)} Q{f1(x - w0)},{f1(y - h * 0.6)} {f1(x - w1)},{f1(y - h * 0.95)} L{f1(x + w1 * 0.7)},{f1(y - h)} Q{f1(x + w0)},{f1(y - h * 0.55)} {f1(x + w0)},{f1(y)}Z', fill=f'url(#{g_})'),
            path(f'M{f1(x - w1 * 0.8)},{f1(y - h * 0.9)} L{f1(x + w1 * 0.55)},{f1(y - h * 0.94)}', stroke='#9ab89a', stroke_width=2.2, opacity=0.7)]


def cheesegrater(doc, x, y, h):
    """The Leadenhall Building: a slender wedge with its steel frame."""
    g_ = doc.lin([(0, '#e0ebef'), (1, '#9fb2bc')], 0, 0, 1, 0)
    w = h * 0.3
    o = [path(f'M{f1(x - w)},{f1(y)} L{f1(x - w)},{f1(y - h)} L{f1(x - w + 6)},{f1(y - h)} L{f1(x + w)},{f1(y - h * 0.08)} L{f1(x + w)},{f1(y)}Z', fill=f'url(#{g_})')]
    for k in range(1, 9):
        yy = y - h * k / 9
        o.append(line(x - w, yy, x - w + 6 + (2 * w - 6) * (1 - k / 9) * 1.0, yy, stroke='#e9a24e', stroke_width=0.6, opacity=0.7))
    return o


def city_tower(doc, x, base, h, w, crown):
    """A glass tower of the City, lit from the left, with a crown; (x, base) its left foot."""
    lit = doc.lin([(0, '#e4eef2'), (1, '#a8bcc6')], 0, 0, 0, 1)
    side = doc.lin([(0, '#8ea6b2'), (1, '#5b7382')], 0, 0, 0, 1)
    top = base - h
    sw = w * 0.32
    o = [rect(x, top, w, h, fill=f'url(#{lit})'), rect(x + w, top + 2, sw, h - 2, fill=f'url(#{side})')]
    for k in range(int(h / 5)):
        o.append(rect(x, top + 3 + k * 5, w + sw, 0.7, fill='#4f6878', opacity=0.3))
    for k in range(1, 4):
        o.append(rect(x + w * k / 4, top, 0.6, h, fill='#ffffff', opacity=0.35))
    if crown == 'step':
        o += [rect(x + w * 0.15, top - 8, w * 0.7, 8, fill='#cfdde3'), rect(x + w * 0.32, top - 15, w * 0.36, 7, fill='#b9cbd3')]
    elif crown == 'slant':
        o.append(path(f'M{f1(x)},{f1(top)} L{f1(x + w + sw)},{f1(top - 18)} L{f1(x + w + sw)},{f1(top + 2)}Z', fill='#c4d4da'))
    elif crown == 'mast':
        o += [rect(x + w * 0.2, top - 6, w * 0.6, 6, fill='#b9cbd3'), rect(x + w / 2 - 0.8, top - 30, 1.6, 24, fill='#8a9aa2'),
              circle(x + w / 2, top - 30, 1.4, fill='#e85a4a')]
    return o


def london(doc, X0=-120, W=1200, H=640):
    rnd = random.Random(909)
    o = []
    sky = doc.lin([(0, '#6f9cc2'), (0.45, '#a9c6da'), (0.8, '#dfe7e4'), (1, '#f5e6c6')], 0, -40, 0, HORIZON + 4, user=True)
    o.append(rect(X0, -60, W - X0, HORIZON + 64, fill=f'url(#{sky})'))
    sun = doc.rad([(0, '#fff6dc', 0.95), (0.25, '#ffeec0', 0.55), (1, '#ffe4b0', 0)], 640, 80, 300, user=True)
    o.append(circle(640, 80, 300, fill=f'url(#{sun})'))
    # soft clouds: rows of puffs, lit from above
    top = doc.lin([(0, '#ffffff'), (0.7, '#e6edf2'), (1, '#c9d6e0')], 0, 0, 0, 1)
    for (cx, cy, n, sc) in [(70, 70, 6, 1.0), (330, 38, 8, 1.2), (560, 150, 5, 0.8), (800, 60, 7, 1.1), (980, 130, 6, 0.9), (210, 170, 4, 0.6)]:
        puffs = [ellipse(cx, cy + 2 * sc, n * 13 * sc, 9 * sc)]
        for k in range(n):
            px = cx + (k - (n - 1) / 2) * 20 * sc + rnd.uniform(-5, 5)
            hump = math.sin((k + 0.5) / n * math.pi)
            r = (10 + hump * 12) * sc
            puffs.append(ellipse(px, cy - hump * 8 * sc + rnd.uniform(-2, 2), r, r * 0.78))
        o.append(g(puffs, fill=f'url(#{top})', opacity=0.8))
    # hazy hills on the horizon
    o.append(path(f'M{X0},{HORIZON} Q100,{HORIZON - 9} 260,{HORIZON - 3} T560,{HORIZON - 5} T880,{HORIZON - 2} T{W},{HORIZON - 6} L{W},{HORIZON + 20} L{X0},{HORIZON + 20}Z', fill='#b8c6c8'))
    land = doc.lin([(0, '#b5c0bb'), (0.15, '#9fae9f'), (0.5, '#8c9c94'), (1, '#6d7e7c')], 0, HORIZON - 2, 0, H, user=True)
    o.append(rect(X0, HORIZON - 2, W - X0, H - HORIZON + 2, fill=f'url(#{land})'))
    # far city: a fine haze of blocks
    far = Buf()
    y = HORIZON
    while y < HORIZON + 40:
        t = (y - HORIZON) / 40
        x = X0
        while x < W:
            w = rnd.uniform(3, 9) * (1 + t)
            h = rnd.uniform(1, 4) * (1 + t * 2)
            c = rnd.choice([('#c9cdc4', 0.9), ('#aab5b4', 0.9), ('#d8d2c2', 0.9), ('#97a6a8', 0.9)])
            far.add(c, R(x, y - h, w, h))
            x += w + rnd.uniform(0, 3)
        y += 2.5 + t * 3
    o += far.emit()
    # the river, silver under the sky
    water = doc.lin([(0, '#d9e4e6'), (0.5, '#a9bcc4'), (1, '#7f98a6')], 0, 0, 0, 1)
    top, bot = [], []
    for k in range(0, 71):
        x = X0 + (W - X0) * k / 70
        yc = river_y(x)
        wid = 5 + (yc - HORIZON) * 0.22
        top.append((x, yc - wid))
        bot.append((x, yc + wid))
    o.append(path('M' + ' L'.join(f'{f1(x)},{f1(y)}' for x, y in top) + ' L' + ' L'.join(f'{f1(x)},{f1(y)}' for x, y in reversed(bot)) + 'Z', fill=f'url(#{water})'))
    for k in range(40):
        x = rnd.uniform(X0, W)
        yc = river_y(x) + rnd.uniform(-3, 3)
        o.append(rect(x, yc, rnd.uniform(6, 22), 0.7, fill='#ffffff', opacity=0.55))
    # landmarks beyond and on the river
    o += shard(doc, 560, river_y(560) - 5 - (river_y(560) - HORIZON) * 0.22, 150)
    o += tower_bridge(doc, 712, river_y(712) + 2, 0.9)
    o += st_pauls(doc, 120, HORIZON + 40, 1.05)
    # the City: blocks row by row from far to near, Portland stone, brick and glass
    near = Buf()
    shade = Buf()
    win = Buf()
    y = HORIZON + 34
    rows = []
    while y < H:
        rows.append(y)
        y += 7 + (y - HORIZON) * 0.09
    for y in rows:
        t = (y - HORIZON) / 200
        x = X0
        while x < W:
            w = rnd.uniform(10, 26) * (0.7 + t)
            h = rnd.uniform(6, 22) * (0.6 + t * 1.4)
            if abs(y - river_y(x + w / 2)) < 10 + (y - HORIZON) * 0.25:
                x += w + 2
                continue
            if 80 < x < 160 and y < HORIZON + 60:     # keep St Paul's clear
                x += w
                continue
            face = rnd.choice(['#e9dfc9', '#d9cdb4', '#c6b89e', '#b07a62', '#9fb3bc', '#c7d3d6', '#a99a84'])
            near.add(face, R(x, y - h, w, h))
            shade.add(('#4e5c62', 0.35), R(x + w * 0.62, y - h, w * 0.38, h))
            near.add('#6c7a82', R(x - 0.5, y - h - 1.2 - t, w + 1, 1.2 + t))
            if w > 12:
                for wy in range(int(h / (3 + t * 2))):
                    win.add(('#5d7380', 0.45), R(x + 2, y - h + 3 + wy * (3 + t * 2), w * 0.55, 0.7 + t * 0.6))
            x += w + rnd.uniform(0.5, 4)
        if rnd.random() < 0.35:
            gx = rnd.uniform(X0, W)
            near.add('#8fa47a', R(gx, y - 4, rnd.uniform(20, 50), 4))
    o += near.emit()
    o += shade.emit()
    o += win.emit()
    # the City's towers, near and tall
    o += cheesegrater(doc, 330, HORIZON + 130, 120)
    o += walkie_talkie(doc, 430, HORIZON + 120, 96)
    for (tx, base, th, tw_, crown) in [(236, 400, 150, 26, 'step'), (600, 420, 130, 30, 'slant'), (808, 430, 175, 24, 'mast'),
                                       (8, 420, 130, 34, 'step')]:
        o += city_tower(doc, tx, base, th, tw_, crown)
    haze = doc.lin([(0, '#e8eef0', 0.0), (0.5, '#e8eef0', 0.0), (1, '#e8eef0', 0.25)], 0, 0, 0, 1)
    o.append(rect(X0, HORIZON - 40, W - X0, 80, fill=f'url(#{haze})'))
    return doc.group_def('\n'.join(o))
