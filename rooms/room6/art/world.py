"""The view from the top of the Needle on a clear afternoon, in scene coordinates: Mount Rainier
over the downtown towers, Elliott Bay with a ferry on the right, the green hills and the roofs
round the tower's foot below. Close-ups place it with a transform, so every window shows the same city."""
import math, random
from svg import *

HORIZON = 236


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
    return f'M{f(x)},{f(y)}h{f(w)}v{f(h)}h{f(-w)}z'


def world(doc, X0=-300, W=1300, H=620):
    rnd = random.Random(606)
    o = []
    sky = doc.lin([(0, '#4f9ed8'), (0.45, '#86c3ec'), (0.85, '#c9e6f6'), (1, '#eaf6fb')], 0, 40, 0, HORIZON, user=True)
    o.append(rect(X0, -60, W - X0, HORIZON + 70, fill=f'url(#{sky})'))
    # soft summer clouds
    for (cx, cy, s) in [(90, 92, 1.0), (560, 78, 1.3), (790, 120, 0.8), (350, 60, 0.7), (-40, 140, 0.9)]:
        for (dx, dy, r) in [(-30, 6, 16), (-10, -4, 22), (16, -2, 19), (36, 6, 14), (0, 8, 18)]:
            o.append(ellipse(cx + dx * s, cy + dy * s, r * s * 1.3, r * s * 0.8, fill='#ffffff', opacity=0.75))
        o.append(ellipse(cx, cy + 12 * s, 52 * s, 6 * s, fill='#d8e8f4', opacity=0.7))
    # the Olympics far off on the right, blue with snow
    o.append(path(f'M560,{HORIZON - 6} L610,{HORIZON - 30} L640,{HORIZON - 22} L680,{HORIZON - 44} L720,{HORIZON - 26} L760,{HORIZON - 38} '
                  f'L810,{HORIZON - 20} L860,{HORIZON - 34} L{W},{HORIZON - 16} L{W},{HORIZON + 4} L560,{HORIZON + 4}Z', fill='#9fb6d3'))
    o.append(path(f'M670,{HORIZON - 38} L680,{HORIZON - 44} L692,{HORIZON - 37} L684,{HORIZON - 39}Z M752,{HORIZON - 34} L760,{HORIZON - 38} '
                  f'L770,{HORIZON - 33}Z M850,{HORIZON - 30} L860,{HORIZON - 34} L872,{HORIZON - 28}Z', fill='#eef4fa'))
    # Mount Rainier, huge and pale over the city
    mx, my = 300, 98
    rock = doc.lin([(0, '#dfe7f2'), (0.5, '#b9c8de'), (1, '#97abc8')], 0, my, 0, HORIZON, user=True)
    o.append(path(f'M{mx - 250},{HORIZON + 2} Q{mx - 150},{HORIZON - 40} {mx - 70},{my + 40} Q{mx - 30},{my + 4} {mx - 8},{my} '
                  f'Q{mx + 6},{my - 3} {mx + 22},{my + 6} Q{mx + 80},{my + 40} {mx + 140},{HORIZON - 44} Q{mx + 210},{HORIZON - 10} {mx + 280},{HORIZON + 2}Z',
                  fill=f'url(#{rock})'))
    snow = doc.lin([(0, '#ffffff'), (1, '#e6eef8')], 0, 0, 0, 1)
    o.append(path(f'M{mx - 84},{my + 50} Q{mx - 40},{my + 6} {mx - 8},{my} Q{mx + 8},{my - 3} {mx + 24},{my + 7} Q{mx + 70},{my + 34} {mx + 104},{my + 66} '
                  f'L{mx + 84},{my + 60} L{mx + 70},{my + 74} L{mx + 54},{my + 56} L{mx + 40},{my + 70} L{mx + 24},{my + 50} L{mx + 6},{my + 66} '
                  f'L{mx - 10},{my + 46} L{mx - 28},{my + 62} L{mx - 44},{my + 48} L{mx - 62},{my + 64}Z', fill=f'url(#{snow})'))
    # shadow side of the peak
    o.append(path(f'M{mx + 6},{my - 1} Q{mx + 50},{my + 24} {mx + 104},{my + 66} L{mx + 84},{my + 60} L{mx + 70},{my + 74} L{mx + 54},{my + 56} '
                  f'L{mx + 40},{my + 70} L{mx + 24},{my + 50} L{mx + 14},{my + 58}Z', fill='#c8d6ea', opacity=0.8))
    o.append(path(f'M{mx - 180},{HORIZON} Q{mx - 60},{HORIZON - 26} {mx + 40},{HORIZON - 18} Q{mx + 150},{HORIZON - 30} {mx + 260},{HORIZON}Z', fill='#a6b9d2', opacity=0.7))
    # the bay: Elliott Bay opening to the sound on the right
    bay = doc.lin([(0, '#6fa8d2'), (0.5, '#3e82b6'), (1, '#2c6aa0')], 0, HORIZON, 0, HORIZON + 90, user=True)
    o.append(path(f'M470,{HORIZON + 4} L{W},{HORIZON + 2} L{W},{HORIZON + 120} L760,{HORIZON + 126} Q640,{HORIZON + 60} 470,{HORIZON + 40}Z', fill=f'url(#{bay})'))
    sp = Buf()
    for _ in range(90):
        x = rnd.uniform(520, W)
        y = rnd.uniform(HORIZON + 6, HORIZON + 110)
        sp.add(('#e8f4ff', round(rnd.uniform(0.3, 0.7), 1)), R(x, y, rnd.uniform(3, 12), 0.8))
    o += sp.emit()
    # West Seattle's green ridge across the bay
    o.append(path(f'M540,{HORIZON + 4} Q600,{HORIZON - 8} 680,{HORIZON - 2} Q760,{HORIZON + 4} 850,{HORIZON} L{W},{HORIZON + 2} L{W},{HORIZON + 12} L540,{HORIZON + 12}Z', fill='#5d8a6c'))
    # a green-and-white ferry crossing, with its wake
    fx, fy = 700, HORIZON + 62
    o.append(path(f'M{fx - 60},{fy + 6} Q{fx - 30},{fy + 3} {fx - 24},{fy + 5}', stroke='#ffffff', stroke_width=1.6, fill='none', opacity=0.8))
    o.append(path(f'M{fx - 24},{fy} L{fx + 26},{fy} L{fx + 22},{fy + 7} L{fx - 20},{fy + 7}Z', fill='#ffffff', stroke='#2e4a5a', stroke_width=0.8))
    o.append(rect(fx - 18, fy - 7, 34, 7, fill='#f4f6f2', stroke='#2e4a5a', stroke_width=0.8))
    o.append(rect(fx - 18, fy - 2, 34, 2, fill='#2f7a4e'))
    o.append(rect(fx - 4, fy - 13, 6, 6, fill='#2f7a4e', stroke='#2e4a5a', stroke_width=0.6))
    # the far city: low blocks along the horizon
    far = Buf()
    for x in range(-120, 560, 7):
        h = rnd.uniform(3, 9)
        far.add(('#8aa0bc', 1), R(x, HORIZON - h + 4, rnd.uniform(5, 9), h + 8))
    o += far.emit()
    # downtown: glass towers, with the tall dark one
    towers = [(372, 62, 24, '#55647e', '#3e4a62'), (400, 40, 20, '#8ea6c2', '#6a82a2'), (424, 88, 30, '#2f3a52', '#20283a'),
              (458, 54, 22, '#9db4cc', '#7890ae'), (484, 70, 18, '#6a7f9c', '#4f6280'), (506, 46, 26, '#b7c6d6', '#90a2b8'),
              (336, 36, 22, '#7d90aa', '#5e708c'), (534, 34, 20, '#8498b2', '#62768f'), (556, 26, 24, '#a7b8ca', '#8496ac'),
              (312, 24, 18, '#95a8be', '#71849c'), (440, 36, 16, '#c4d2de', '#9cb0c4')]
    base = HORIZON + 20
    for (x, h, w, c1, c2) in sorted(towers, key=lambda t: -t[1]):
        top = base - h - 24
        o.append(rect(x, top, w, base - top, fill=c1))
        o.append(rect(x + w * 0.62, top, w * 0.38, base - top, fill=c2))
        for yy in range(int(top) + 4, base, 5):
            o.append(rect(x + 2, yy, w - 4, 1, fill='#e6f0fa', opacity=0.35))
        if h == 88:   # the tallest has its stepped crown and a mast
            o.append(poly([(x, top), (x + 6, top - 8), (x + w - 6, top - 8), (x + w, top)], fill=c1))
            o.append(rect(x + w / 2 - 0.8, top - 20, 1.6, 12, fill='#20283a'))
    # the stadiums by the water, their white roofs
    o.append(path(f'M470,{base + 4} Q500,{base - 12} 540,{base + 4}Z', fill='#e4e8ec', stroke='#8a98a8', stroke_width=0.8))
    o.append(path(f'M545,{base + 6} Q566,{base - 4} 590,{base + 6}Z', fill='#d8dee6', stroke='#8a98a8', stroke_width=0.8))
    # the nearer city: roofs and trees sloping down toward the tower's foot
    land = doc.lin([(0, '#7a8c78'), (0.3, '#5f7e62'), (1, '#3e6048')], 0, base, 0, H, user=True)
    o.append(path(f'M{X0},{base - 2} Q200,{base - 8} 470,{base + 6} Q560,{base + 16} 640,{base + 40} Q720,{base + 70} 780,{base + 96} L{W},{base + 110} L{W},{H} L{X0},{H}Z', fill=f'url(#{land})'))
    roofs, trees, hi = Buf(), Buf(), Buf()
    cols = ['#c7b9a6', '#a8b4c0', '#d8cfc0', '#9aa4b0', '#b98a74', '#e2dcd0']
    y = base + 4
    while y < H:
        t = (y - base) / 120 + 0.3
        x = X0 + rnd.uniform(0, 8)
        xmax = 470 + (y - base) * 2.6 if y < base + 100 else W
        while x < xmax:
            w = rnd.uniform(6, 16) * t
            h = rnd.uniform(3, 8) * t
            if rnd.random() < 0.35:
                r = rnd.uniform(3, 7) * t
                trees.add(rnd.choice(['#2f5e44', '#3f7452', '#2a5040']), f'M{f(x)},{f(y)}a{f(r)},{f(r)} 0 1 0 {f(2 * r)},0a{f(r)},{f(r)} 0 1 0 {f(-2 * r)},0z')
                x += 2 * r + 1
                continue
            c = rnd.choice(cols)
            roofs.add(c, R(x, y - h, w, h))
            hi.add(('#ffffff', 0.35), R(x, y - h, w, max(0.6, t * 0.8)))
            x += w + rnd.uniform(1, 4) * t
        y += 5 + t * 6
    o += roofs.emit() + hi.emit() + trees.emit()
    # the monorail's beam running off toward downtown
    o.append(path(f'M{X0},{H - 40} Q200,{base + 120} 430,{base + 30}', stroke='#e8e4dc', stroke_width=3.2, fill='none'))
    o.append(path(f'M{X0},{H - 36} Q200,{base + 124} 430,{base + 33}', stroke='#8a8478', stroke_width=1.2, fill='none'))
    # a touch of haze over the distance
    haze = doc.lin([(0, '#ffffff', 0.0), (0.5, '#eaf4fb', 0.35), (1, '#ffffff', 0)], 0, HORIZON - 60, 0, HORIZON + 40, user=True)
    o.append(rect(X0, HORIZON - 60, W - X0, 100, fill=f'url(#{haze})'))
    return doc.group_def('\n'.join(o))
