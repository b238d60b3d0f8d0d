"""The view out of the top of the tower at dusk, in scene coordinates (one unit = one canvas unit of
the scene). Close-ups place it with a transform, so every window shows the same city."""
import math, random
from svg import *


def f(v):
    """Coordinates of the far city need no more than a tenth of a unit."""
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return s if s not in ("-0", "") else "0"

VP = (450, 191)      # vanishing point on the horizon
HORIZON = 191

class Buf:
    """Many sub-paths of one colour in one path element."""
    def __init__(self):
        self.d = {}
    def add(self, key, d):
        self.d.setdefault(key, []).append(d)
    def emit(self, order=None):
        keys = order or list(self.d.keys())
        out = []
        for k in keys:
            if k not in self.d:
                continue
            fill, op = k if isinstance(k, tuple) else (k, 1)
            out.append(path(''.join(self.d[k]), fill=fill, opacity=op if op != 1 else None))
        return out

def R(x, y, w, h):
    return f'M{f(x)},{f(y)}h{f(w)}v{f(h)}h{f(-w)}z'

def world(doc, W=1140, H=620, X0=-110):
    rnd = random.Random(404)
    o = []
    # --- sky ---
    sky = doc.lin([(0, '#141638'), (0.28, '#2c2761'), (0.52, '#5f3d7d'), (0.72, '#b25a7c'), (0.86, '#ee8a5c'), (0.95, '#f9bb6a'), (1, '#ffd98c')], 0, -20, 0, HORIZON + 4, user=True)
    o.append(rect(X0, -40, W - X0 + 40, HORIZON + 44, fill=f'url(#{sky})'))
    # stars
    st = Buf()
    for _ in range(120):
        x, y = rnd.uniform(X0, W), rnd.uniform(-30, 95)
        r = rnd.choice([0.5, 0.6, 0.7, 0.9, 1.1])
        a = round(max(0.15, min(0.9, (100 - y) / 110 * rnd.uniform(0.5, 1.0))), 1)
        st.add(('#fff6e0', a), f'M{f(x - r)},{f(y)}a{f(r)},{f(r)} 0 1 0 {f(2 * r)},0a{f(r)},{f(r)} 0 1 0 {f(-2 * r)},0z')
    o += st.emit()
    # sun glow and the last of the sun
    glow = doc.rad([(0, '#fff2b8', 0.95), (0.12, '#ffd27a', 0.7), (0.4, '#f7a35c', 0.28), (1, '#e0706a', 0)], 250, HORIZON + 2, 260, user=True)
    o.append(ellipse(250, HORIZON + 2, 420, 150, fill=f'url(#{glow})'))
    o.append(circle(250, HORIZON + 1, 13, fill='#fff4c8'))
    o.append(circle(250, HORIZON + 1, 18, fill='#ffe9a8', opacity=0.45))
    # clouds: long streaks lit from below
    for (cx, cy, ln, th, top, low) in [(120, 150, 260, 7, '#e98a84', '#ffc48a'), (430, 128, 300, 6, '#c56a88', '#f6a27a'),
                                        (760, 160, 340, 8, '#d87284', '#ffb77c'), (620, 108, 200, 4, '#9d5a86', '#e48a84'),
                                        (980, 138, 260, 6, '#b86486', '#f19a7c'), (300, 172, 180, 4, '#f4a070', '#ffd08a'),
                                        (40, 92, 160, 3, '#7b4a7e', '#b46a86')]:
        cg = doc.lin([(0, top), (1, low)], 0, 0, 0, 1)
        d = (f'M{f(cx - ln / 2)},{f(cy)} C{f(cx - ln / 3)},{f(cy - th)} {f(cx - ln / 8)},{f(cy - th * 1.6)} {f(cx + ln / 8)},{f(cy - th)} '
             f'C{f(cx + ln / 3)},{f(cy - th * 1.4)} {f(cx + ln / 2.3)},{f(cy - th * 0.6)} {f(cx + ln / 2)},{f(cy)} '
             f'C{f(cx + ln / 4)},{f(cy + th * 0.5)} {f(cx - ln / 4)},{f(cy + th * 0.4)} {f(cx - ln / 2)},{f(cy)}Z')
        o.append(path(d, fill=f'url(#{cg})', opacity=0.85))
    # --- desert on the left horizon ---
    dune_far = doc.lin([(0, '#f2b86e'), (1, '#c98a5a')], 0, 0, 0, 1)
    o.append(path(f'M{X0},{HORIZON + 1} Q-100,{HORIZON - 4} -40,{HORIZON} Q60,{HORIZON - 6} 140,{HORIZON - 1} T330,{HORIZON - 2} T520,{HORIZON + 1} L520,{HORIZON + 30} L{X0},{HORIZON + 30}Z', fill=f'url(#{dune_far})'))
    dune_mid = doc.lin([(0, '#e0a062'), (1, '#a8705a')], 0, 0, 0, 1)
    o.append(path(f'M{X0},{HORIZON + 8} Q-150,{HORIZON + 2} -40,{HORIZON + 8} Q30,{HORIZON + 1} 90,{HORIZON + 6} Q170,{HORIZON + 12} 230,{HORIZON + 5} Q300,{HORIZON - 1} 380,{HORIZON + 8} Q440,{HORIZON + 13} 520,{HORIZON + 9} L520,{HORIZON + 40} L{X0},{HORIZON + 40}Z', fill=f'url(#{dune_mid})'))
    # lee shadows of the dunes, violet at dusk
    for x0 in (60, 200, 350):
        o.append(path(f'M{x0},{HORIZON + 6} q24,-5 44,2 q-20,3 -44,-2z', fill='#7e5470', opacity=0.45))
    # --- the Gulf on the right ---
    sea = doc.lin([(0, '#d88a8a'), (0.35, '#8a6a92'), (1, '#3d4a78')], 0, HORIZON, 0, HORIZON + 40, user=True)
    o.append(rect(470, HORIZON, W - 430, 44, fill=f'url(#{sea})'))
    sp = Buf()
    for _ in range(70):
        x = rnd.uniform(480, W)
        y = rnd.uniform(HORIZON + 2, HORIZON + 34)
        ln = rnd.uniform(4, 16) * (1 + (y - HORIZON) / 30)
        sp.add(('#ffd6a0', round(rnd.uniform(0.25, 0.6), 1)), R(x, y, ln, 0.7))
    o += sp.emit()
    # Palm-shaped island and a sail-shaped hotel on the coast
    palm = []
    px, py = 800, HORIZON + 20
    palm.append(path(f'M{px - 26},{py + 6} L{px + 4},{py + 1} L{px + 4},{py + 3} L{px - 26},{py + 8}Z', fill='#6b4c62'))
    for k in range(9):
        a = -70 + k * 17
        ex, ey = px + 4 + 26 * math.cos(math.radians(a)), py + 2 + 5 * math.sin(math.radians(a))
        palm.append(line(px + 4, py + 2, ex, ey, stroke='#7d5a6e', stroke_width=1.1, stroke_linecap='round'))
    palm.append(path(f'M{px - 6},{py - 4} A40,8 0 0 1 {px + 36},{py + 4}', fill='none', stroke='#7d5a6e', stroke_width=1))
    o += palm
    o.append(path(f'M694,{HORIZON + 24} L694,{HORIZON + 2} Q700,{HORIZON + 3} 707,{HORIZON + 24}Z', fill='#e9d8de'))
    o.append(path(f'M694,{HORIZON + 24} L694,{HORIZON + 2} L697,{HORIZON + 24}Z', fill='#9a8aa6'))
    o.append(line(692, HORIZON + 24, 711, HORIZON + 24, stroke='#6a5a7a', stroke_width=1))
    # --- the city plain ---
    land = doc.lin([(0, '#a77a86'), (0.12, '#7e607e'), (0.45, '#4f4566'), (1, '#2e2a44')], 0, HORIZON + 10, 0, H, user=True)
    o.append(path(f'M{X0},{HORIZON + 22} L-40,{HORIZON + 22} Q200,{HORIZON + 14} 470,{HORIZON + 24} Q640,{HORIZON + 38} 900,{HORIZON + 34} Q1020,{HORIZON + 30} {W + 40},{HORIZON + 33} L{W + 40},{H} L{X0},{H}Z', fill=f'url(#{land})'))
    o.append(path(f'M470,{HORIZON + 24} Q640,{HORIZON + 38} 900,{HORIZON + 34} Q1020,{HORIZON + 30} {W + 40},{HORIZON + 33}', fill='none', stroke='#f1c88a', stroke_width=1.4, opacity=0.7))
    # perspective: depth factor t(y) = (y - horizon) / 100
    def depth(y):
        return max(0.02, (y - HORIZON) / 110)
    # cross streets
    ys = []
    y = HORIZON + 30
    while y < H:
        ys.append(y)
        y += 4 + depth(y) * 17
    roads = Buf()
    lamps = Buf()
    for y in ys:
        t = depth(y)
        roads.add(('#8b7a9c', 0.35), R(X0, y, W - X0 + 40, 0.4 + t * 1.2))
        for x in range(X0, W + 40, max(4, int(14 * t + 3))):
            if rnd.random() < 0.5:
                lamps.add(('#ffd36e', 0.8), R(x + rnd.uniform(0, 6), y + rnd.uniform(0, 1), 0.6 + t * 0.9, 0.6 + t * 0.9))
    # avenues toward the vanishing point
    for k in range(-16, 20):
        xb = VP[0] + k * 150
        roads.add(('#8b7a9c', 0.28), f'M{f(VP[0] + k * 6)},{HORIZON + 28} L{f(xb - 2)},{H} L{f(xb + 2 + abs(k) * 0.3)},{H}Z')
    o += roads.emit()
    # buildings, row by row from far to near; each row sits between two cross streets. Downtown
    # (round the highway, near the tower's foot) is tall glass; elsewhere low blocks, lots and parks.
    fronts, sides, tops, wins, lit, lots = Buf(), Buf(), Buf(), Buf(), Buf(), Buf()
    palette = [('#5a5478', '#3e3a5a', '#7a6e92'), ('#6a5e7c', '#463e5c', '#8c7c98'), ('#4e5a7e', '#36405e', '#70809e'),
               ('#7a6478', '#54445a', '#9a8090'), ('#5e6a86', '#3f4862', '#8290aa'), ('#86707a', '#5e4c5a', '#a48e94')]
    glass = [('#4a6a96', '#30466c', '#7a9cc4'), ('#587aa4', '#3a5278', '#8eb0d4'), ('#3e5a84', '#2a3c5e', '#6a8ab4')]
    for i, y in enumerate(ys):
        t = depth(y)
        gap = ys[i + 1] - y if i + 1 < len(ys) else 20 * t
        x = X0 + rnd.uniform(0, 10)
        while x < W + 40:
            w = rnd.uniform(3, 9) * (0.45 + t * 0.55)
            h = rnd.uniform(2, 7) * (0.45 + t * 0.6)
            hx = VP[0] - (y - HORIZON) * 2.6
            downtown = abs(x - hx) < 30 + 55 * t
            r = rnd.random()
            if not downtown and r < 0.13:
                # an empty sand lot or a park between the blocks
                col = ('#8a6a6a', 0.55) if rnd.random() < 0.6 else ('#3f5a4e', 0.8)
                lots.add(col, R(x, y + gap * 0.25, w * 1.6, gap * 0.55))
                x += w * 1.6 + 2
                continue
            if downtown and rnd.random() < 0.75:
                h *= rnd.uniform(2.4, 4.2)
                c = glass[rnd.randrange(len(glass))]
            else:
                c = palette[rnd.randrange(len(palette))]
            if rnd.random() < 0.04:
                h *= 2.4
            base = y + gap * rnd.uniform(0.6, 0.9)
            top = base - h
            side = max(0.8, w * 0.3)
            left_of_vp = x + w / 2 < VP[0]
            fronts.add(c[0], R(x, top, w, h))
            if left_of_vp:
                sides.add(c[1], f'M{f(x + w)},{f(top)} l{f(side)},{f(-side * 0.5)} v{f(h)} l{f(-side)},{f(side * 0.5)}z')
            else:
                sides.add(c[1], f'M{f(x)},{f(top)} l{f(-side)},{f(-side * 0.5)} v{f(h)} l{f(side)},{f(side * 0.5)}z')
            sx = side if left_of_vp else -side
            tops.add(c[2], f'M{f(x)},{f(top)} l{f(w)},0 l{f(sx)},{f(-side * 0.5)} l{f(-w)},0z')
            if t > 0.35 and h > 4:
                rows = max(1, int(h / (1.6 + t * 0.8)))
                cols = max(1, int(w / (1.6 + t * 0.8)))
                cw, ch = w / cols, h / rows
                for r_ in range(rows):
                    for c_ in range(cols):
                        if rnd.random() < (0.32 if downtown else 0.2):
                            wins.add(('#ffd27a', round(rnd.uniform(0.55, 0.95), 1)),
                                     R(x + c_ * cw + cw * 0.25, top + r_ * ch + ch * 0.3, max(0.45, cw * 0.5), max(0.45, ch * 0.4)))
            elif rnd.random() < 0.45:
                wins.add(('#ffd27a', 0.8), R(x + w * 0.3, top + h * 0.3, max(0.5, w * 0.3), max(0.5, h * 0.25)))
            if downtown and h > 14 * t and rnd.random() < 0.6:
                lit.add(('#fff0c0', 0.9), R(x, top, w, max(0.5, t * 0.8)))
            x += w + rnd.uniform(0.8, 5) * (0.45 + t * 0.6)
    o += lots.emit() + fronts.emit() + sides.emit() + tops.emit() + wins.emit() + lit.emit()
    # the highway: a bright band toward the vanishing point with its streams of lights
    hw = doc.lin([(0, '#c8a0a0', 0.5), (1, '#4a4264', 0.9)], 0, HORIZON + 25, 0, H, user=True)
    x_at = lambda yy, off: VP[0] - (yy - HORIZON) * 2.6 + off * depth(yy)
    o.append(path(f'M{f(x_at(HORIZON + 26, -3))},{HORIZON + 26} L{f(x_at(H, -30))},{H} L{f(x_at(H, 30))},{H} L{f(x_at(HORIZON + 26, 3))},{HORIZON + 26}Z', fill=f'url(#{hw})'))
    for off, col in [(-14, '#ffe6a0'), (-6, '#fff3c8'), (6, '#ff6a5a'), (14, '#ff8a6a')]:
        o.append(path(f'M{f(x_at(HORIZON + 27, off * 0.2))},{HORIZON + 27} L{f(x_at(H, off))},{H}', stroke=col, stroke_width=1.3, fill='none', opacity=0.85))
    # the fountain lake with its plumes, lit
    lake = doc.lin([(0, '#3a6a84'), (1, '#1d3550')], 0, 0, 0, 1)
    o.append(path('M548,398 Q586,391 628,395 Q654,399 646,407 Q622,415 580,413 Q542,410 548,398Z', fill=f'url(#{lake})'))
    o.append(path('M556,400 Q590,395 626,398', stroke='#9fd2e2', stroke_width=0.8, fill='none', opacity=0.6))
    for (fx, fh) in [(576, 7), (586, 11), (596, 15), (606, 11), (616, 7)]:
        o.append(path(f'M{fx - 1.5},405 Q{fx},{405 - fh * 1.2} {fx + 1.5},405Z', fill='#eef8ff', opacity=0.9))
    o.append(ellipse(596, 405, 24, 2.2, fill='#cfeefa', opacity=0.55))
    # haze over the far city
    haze = doc.lin([(0, '#f4b27c', 0.6), (0.4, '#c07a8a', 0.25), (1, '#7a5a86', 0)], 0, HORIZON, 0, HORIZON + 140, user=True)
    o.append(rect(X0, HORIZON, W - X0 + 40, 140, fill=f'url(#{haze})'))
    return doc.group_def('\n'.join(o))
