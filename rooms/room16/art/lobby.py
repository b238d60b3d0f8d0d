"""The sky lobby's surroundings, shared by the scene and the close-ups: Lujiazui at dusk beyond the
tower's twisting glass, warm travertine walls, the polished stone floor, light from the ceiling,
soft shadows, plants and the leather bench. None of it is named: it is the room the puzzles sit in,
so it may change freely without touching what the player works with."""
import math, random
from svg import *
from world import INK, SW, OAK

WALL = [(0, '#f3ebdd'), (0.55, '#e6d8c2'), (1, '#cdb898')]
CEILING = [(0, '#4a4036'), (1, '#6e604f')]
FLOOR = [(0, '#e9e2d6'), (0.35, '#d8cfc0'), (1, '#b7ab98')]
WARM = '#ffd9a0'
CITY_LIGHT = ['#ffd98a', '#ffe8b8', '#ffc070', '#fff2d0']


def shadow(d, cx, cy, rx, ry, op=0.35):
    """A soft contact shadow on the floor."""
    b = d.blur(max(2, ry * 0.45))
    return ellipse(cx, cy, rx, ry, fill='#3a2a1a', opacity=op, filter=f'url(#{b})')


def glow(d, cx, cy, rx, ry, col=WARM, op=0.5):
    r = d.rad([(0, col, op), (0.5, col, op * 0.4), (1, col, 0)])
    return ellipse(cx, cy, rx, ry, fill=f'url(#{r})')


# ---------------------------------------------------------------- Lujiazui at dusk

def pearl_tower(d, x, base, top, s=1.0):
    """The Oriental Pearl: three slanting legs, columns, a big pink sphere, a small one, a needle."""
    H = base - top
    pk = d.rad([(0, '#ffd6e6'), (0.45, '#ef6a9e'), (0.85, '#a8326a'), (1, '#6a1e48')], 0.35, 0.3, 0.75)
    col = '#3c3a62'
    lit = '#ffd0e0'
    o = []
    r1, r2, r3 = H * 0.085, H * 0.055, H * 0.022
    y1, y2, y3 = base - H * 0.3, base - H * 0.62, base - H * 0.73
    o.append(path(f'M{f(x - r1 * 2.2)},{f(base)} L{f(x - r1 * 0.4)},{f(y1)} M{f(x + r1 * 2.2)},{f(base)} L{f(x + r1 * 0.4)},{f(y1)}', stroke=col, stroke_width=3 * s, fill='none'))
    o.append(line(x, base, x, y1, stroke=col, stroke_width=2.4 * s))
    for dx in (-0.28, 0.28):
        o.append(rect(x + dx * r1 - 1.6 * s, y2, 3.2 * s, y1 - y2, fill=col))
    o.append(rect(x - 1.2 * s, y3, 2.4 * s, y2 - y3, fill=col))
    # small spheres strung between the big two
    for k in range(3):
        yy = y1 - (y1 - y2) * (0.3 + 0.2 * k)
        o.append(circle(x, yy, r3 * 0.8, fill=f'url(#{pk})'))
    for cy, r in ((y1, r1), (y2, r2), (y3, r3)):
        o.append(circle(x, cy, r * 1.9, fill='#ff8ab8', opacity=0.12))
        o.append(circle(x, cy, r, fill=f'url(#{pk})', stroke='#4a2040', stroke_width=0.6 * s))
        o.append(path(f'M{f(x - r * 0.95)},{f(cy + r * 0.15)} Q{f(x)},{f(cy + r * 0.45)} {f(x + r * 0.95)},{f(cy + r * 0.15)}', stroke=lit, stroke_width=0.9 * s, fill='none', opacity=0.7))
    o.append(line(x, y3 - r3, x, top, stroke=col, stroke_width=1.4 * s))
    o.append(circle(x, top, 1.6 * s, fill='#ff4040'))
    return o


def jin_mao(d, x, base, top, wdt, s=1.0):
    """Jin Mao: a pagoda of tiers stepping in towards a crown and a spire, gold light on each step."""
    H = base - top
    body = d.lin([(0, '#52567e'), (0.45, '#7a7ca4'), (1, '#2f3358')], 0, 0, 1, 0)
    o = []
    n = 11
    y = base
    for i in range(n):
        tw = wdt * (1 - i * 0.07)
        th = H * 0.78 / n * (1.25 - i * 0.05)
        o.append(rect(x - tw / 2, y - th, tw, th + 0.5, fill=f'url(#{body})'))
        o.append(line(x - tw / 2, y - th, x + tw / 2, y - th, stroke='#ffd27a', stroke_width=1.1 * s, opacity=0.9))
        for k in range(1, 4):
            o.append(line(x - tw / 2 + tw * k / 4, y - th + 2, x - tw / 2 + tw * k / 4, y - 1, stroke='#8f90b8', stroke_width=0.5 * s, opacity=0.6))
        y -= th
    cw = wdt * 0.28
    o.append(poly([(x - cw, y), (x - cw * 0.55, y - H * 0.1), (x + cw * 0.55, y - H * 0.1), (x + cw, y)], fill='#5c5f88'))
    o.append(poly([(x - cw * 0.55, y - H * 0.1), (x, top), (x + cw * 0.55, y - H * 0.1)], fill='#6a6d96'))
    o.append(line(x, y - H * 0.02, x, top + H * 0.03, stroke='#ffe2a0', stroke_width=1 * s, opacity=0.9))
    o.append(circle(x, y - H * 0.06, 3 * s, fill='#ffe6a8', opacity=0.7))
    return o


def world_financial(d, x, base, top, wdt, s=1.0):
    """The World Financial Centre: a slim tapering blade with its trapezoid opening at the top."""
    H = base - top
    body = d.lin([(0, '#3e4a78'), (0.5, '#6e86b4'), (1, '#2c3560')], 0, 0, 1, 0)
    tw = wdt * 0.42
    o = [path(f'M{f(x - wdt / 2)},{f(base)} L{f(x - tw / 2)},{f(top)} L{f(x + tw / 2)},{f(top)} L{f(x + wdt / 2)},{f(base)}Z', fill=f'url(#{body})')]
    ow = tw * 0.62
    o.append(poly([(x - ow / 2, top + H * 0.025), (x + ow / 2, top + H * 0.025), (x + ow * 0.38, top + H * 0.085), (x - ow * 0.38, top + H * 0.085)], fill='#f3b48c'))
    o.append(line(x - wdt / 2, base, x - tw / 2, top, stroke='#9fc8ff', stroke_width=1 * s, opacity=0.8))
    o.append(line(x + wdt / 2, base, x + tw / 2, top, stroke='#9fc8ff', stroke_width=1 * s, opacity=0.5))
    o.append(line(x - tw / 2, top, x + tw / 2, top, stroke='#cfe4ff', stroke_width=1.2 * s))
    rnd = random.Random(int(x))
    for k in range(int(H / 9)):
        yy = top + H * 0.12 + k * 9
        if yy > base - 4:
            break
        ww = tw + (wdt - tw) * (yy - top) / H
        for j in range(3):
            if rnd.random() < 0.5:
                o.append(rect(x - ww / 2 + 2 + j * (ww - 4) / 3, yy, (ww - 4) / 3 - 2, 1.6, fill=rnd.choice(CITY_LIGHT), opacity=0.7))
    return o


def dusk_skyline(d, w, h, pearl=0.22, jinmao=0.55, swfc=0.66, horizon=0.62, tall=1.0, seed=16):
    """Dusk over Lujiazui from the sky lobby, in a w x h box from (0, 0): a sky from indigo to gold,
    lit clouds, the low sun, the city's warm lights, the river bending through and mirroring them.
    The three landmarks stand at the given fractions of w; `tall` scales them."""
    sky = d.lin([(0, '#1c2452'), (0.35, '#4a3f7e'), (0.62, '#b8648a'), (0.82, '#f29a6a'), (1, '#ffd28a')], 0, 0, 0, horizon * h, user=True)
    o = [rect(0, 0, w, h, fill=f'url(#{sky})')]
    rnd = random.Random(seed)
    for _ in range(int(w / 12)):     # the first stars high up
        o.append(circle(rnd.uniform(0, w), rnd.uniform(0, h * 0.22), rnd.uniform(0.4, 1.0), fill='#ffffff', opacity=rnd.uniform(0.3, 0.8)))
    hy = h * horizon
    sun_x = w * 0.8
    o.append(glow(d, sun_x, hy - h * 0.04, w * 0.35, h * 0.22, '#ffcf8a', 0.75))
    o.append(circle(sun_x, hy - h * 0.03, h * 0.04, fill='#fff0c8'))
    # long clouds, lit from below
    cb = d.blur(max(1.5, h * 0.006))
    for i in range(7):
        cy = h * rnd.uniform(0.22, 0.5)
        cx = rnd.uniform(-0.1, 1.0) * w
        cw = w * rnd.uniform(0.18, 0.4)
        ch = h * rnd.uniform(0.012, 0.025)
        o.append(g([ellipse(cx, cy, cw / 2, ch, fill='#6a4a7a', opacity=0.55),
                    ellipse(cx + cw * 0.05, cy + ch * 0.6, cw * 0.42, ch * 0.5, fill='#ffb08a', opacity=0.55)], filter=f'url(#{cb})'))
    # far haze city
    o.append(rect(0, hy - 2, w, h - hy + 2, fill='#3c3660'))
    o.append(glow(d, w * 0.5, hy, w * 0.8, h * 0.08, '#ffb878', 0.45))
    x = -5
    while x < w:
        bw = rnd.uniform(6, 16) * max(1, w / 600)
        bh = rnd.uniform(0.02, 0.08) * h
        o.append(rect(x, hy - bh, bw, bh + 2, fill='#5a4c78', opacity=0.9))
        x += bw + rnd.uniform(0, 3)
    # the river, bending through the city, with the sky in it
    ry = hy + (h - hy) * 0.45
    river = d.lin([(0, '#d98a7a'), (0.5, '#6c5a86'), (1, '#2c2c54')], 0, ry - h * 0.06, 0, h, user=True)
    o.append(path(f'M-10,{f(ry)} C{f(w * 0.25)},{f(ry - h * 0.05)} {f(w * 0.55)},{f(ry + h * 0.08)} {f(w + 10)},{f(ry - h * 0.02)} '
                  f'L{f(w + 10)},{f(ry + h * 0.09)} C{f(w * 0.6)},{f(ry + h * 0.16)} {f(w * 0.3)},{f(ry + h * 0.05)} -10,{f(ry + h * 0.12)}Z', fill=f'url(#{river})'))
    for _ in range(int(w / 5)):      # the lights' reflections trembling on the water
        xx = rnd.uniform(0, w)
        yy = ry + rnd.uniform(-0.01, 0.1) * h
        o.append(rect(xx, yy, rnd.uniform(2, 8), 0.9, fill=rnd.choice(CITY_LIGHT), opacity=rnd.uniform(0.3, 0.8)))
    # mid and near blocks, their windows lit
    def blocks(y0, hmin, hmax, col, density, rows=7):
        out = []
        x = -10
        while x < w:
            bw = rnd.uniform(10, 28) * max(1, w / 500)
            bh = rnd.uniform(hmin, hmax) * h
            out.append(rect(x, y0 - bh, bw, h - y0 + bh, fill=col))
            out.append(rect(x, y0 - bh, bw * 0.22, h - y0 + bh, fill='#ffffff', opacity=0.05))
            step = max(4, bw / 5)
            for k in range(int(bh / rows)):
                for j in range(int(bw / step)):
                    if rnd.random() < density:
                        out.append(rect(x + 1.5 + j * step, y0 - bh + 3 + k * rows, step * 0.45, rows * 0.35, fill=rnd.choice(CITY_LIGHT), opacity=rnd.uniform(0.55, 0.95)))
            if bh > hmax * h * 0.7 and rnd.random() < 0.6:
                out.append(circle(x + bw / 2, y0 - bh - 1.5, 1.3, fill='#ff3a3a'))
            x += bw + rnd.uniform(1, 8)
        return out
    o += blocks(ry - h * 0.01, 0.04, 0.14, '#463c68', 0.3)
    # the three landmarks
    base = ry + h * 0.02
    L = (base - h * 0.08) * tall
    o += pearl_tower(d, w * pearl, base, base - L * 0.95, max(1, w / 400))
    o += jin_mao(d, w * jinmao, base, base - L * 0.92, L * 0.11, max(1, w / 400))
    o += world_financial(d, w * swfc, base, base - L * 1.0, L * 0.12, max(1, w / 400))
    o += blocks(h * 0.96, 0.06, 0.2, '#2a2648', 0.4, rows=6)
    # the evening haze over it all
    hz = d.lin([(0, '#ffc890', 0), (0.5, '#ffc890', 0.22), (1, '#ffc890', 0)], 0, hy - h * 0.1, 0, h, user=True)
    o.append(rect(0, hy - h * 0.1, w, h - hy + h * 0.1, fill=f'url(#{hz})'))
    return o


def twisting_glass(d, w, h, n, lean=14):
    """The tower's curtain wall from inside: tinted panes, frames that lean and bow with the twist,
    bowed transoms, the sheen of the glass and the lobby's lights mirrored in it."""
    tint = d.lin([(0, '#9fd6d8', 0.18), (0.5, '#5aa0a6', 0.08), (1, '#2a5a66', 0.25)], 0, 0, 1, 1)
    o = [rect(-20, 0, w + 40, h, fill=f'url(#{tint})')]
    sheen = d.lin([(0, '#ffffff', 0), (0.5, '#ffffff', 0.18), (1, '#ffffff', 0)], 0, 0, 1, 0)
    for i in range(n):
        x = i * w / n + w / n * 0.3
        o.append(poly([(x, 0), (x + w / n * 0.22, 0), (x + w / n * 0.05 + lean, h), (x - w / n * 0.17 + lean, h)], fill=f'url(#{sheen})'))
    rnd = random.Random(int(w + h))
    for _ in range(n * 3):           # downlights mirrored in the panes
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.05, h * 0.35)
        o.append(circle(x, y, 2.2, fill='#fff2cc', opacity=0.45))
        o.append(circle(x, y, 6, fill='#fff2cc', opacity=0.08))
    for yy in (0.34, 0.68):
        y = h * yy
        o.append(path(f'M-20,{f(y)} Q{f(w / 2)},{f(y + h * 0.03)} {f(w + 20)},{f(y)}', stroke='#2a3640', stroke_width=6, fill='none'))
        o.append(path(f'M-20,{f(y - 2)} Q{f(w / 2)},{f(y + h * 0.03 - 2)} {f(w + 20)},{f(y - 2)}', stroke='#c8d6dc', stroke_width=1.4, fill='none'))
    for i in range(n + 1):
        x = i * w / n
        dd = f'M{f(x)},0 Q{f(x + lean)},{f(h / 2)} {f(x + lean * 0.4)},{f(h)}'
        o.append(path(dd, stroke='#23303a', stroke_width=8, fill='none'))
        o.append(path(dd, stroke='#6e7f8a', stroke_width=5, fill='none'))
        o.append(path(f'M{f(x - 1.5)},0 Q{f(x + lean - 1.5)},{f(h / 2)} {f(x + lean * 0.4 - 1.5)},{f(h)}', stroke='#e8f0f4', stroke_width=1.3, fill='none', opacity=0.9))
    return o


# ---------------------------------------------------------------- walls, ceiling, floor

def travertine(d, x, y, w, h, cols=3, rows=2, seed=1):
    """Warm stone wall panels with fine joints and faint veins, lit by a wash from above."""
    wl = d.lin(WALL, 0, y, 0, y + h, user=True)
    o = [rect(x, y, w, h, fill=f'url(#{wl})')]
    rnd = random.Random(seed)
    for r in range(rows):
        for c in range(cols):
            px, py, pw, ph = x + c * w / cols, y + r * h / rows, w / cols, h / rows
            for _ in range(2):
                vy = py + rnd.uniform(0.15, 0.85) * ph
                o.append(path(f'M{f(px + 3)},{f(vy)} q{f(pw * 0.3)},{f(rnd.uniform(-6, 6))} {f(pw * 0.6)},{f(rnd.uniform(-4, 4))} t{f(pw * 0.38)},{f(rnd.uniform(-4, 4))}',
                              stroke='#c9b08a', stroke_width=0.8, fill='none', opacity=0.45))
    for c in range(1, cols):
        o.append(line(x + c * w / cols, y, x + c * w / cols, y + h, stroke='#b7a384', stroke_width=1.2))
        o.append(line(x + c * w / cols + 1.2, y, x + c * w / cols + 1.2, y + h, stroke='#fff8ec', stroke_width=0.8, opacity=0.7))
    for r in range(1, rows):
        o.append(line(x, y + r * h / rows, x + w, y + r * h / rows, stroke='#b7a384', stroke_width=1.2))
        o.append(line(x, y + r * h / rows + 1.2, x + w, y + r * h / rows + 1.2, stroke='#fff8ec', stroke_width=0.8, opacity=0.7))
    return o


def wall_wash(d, x, top, spread, depth):
    """The scallop of warm light a downlight throws on the wall below it."""
    r = d.rad([(0, '#fff3d8', 0.55), (0.6, '#ffe6b8', 0.18), (1, '#ffe6b8', 0)], 0.5, 0, 1)
    return path(f'M{f(x - 6)},{f(top)} L{f(x + 6)},{f(top)} Q{f(x + spread)},{f(top + depth * 0.5)} {f(x + spread * 0.8)},{f(top + depth)} '
                f'Q{f(x)},{f(top + depth * 1.12)} {f(x - spread * 0.8)},{f(top + depth)} Q{f(x - spread)},{f(top + depth * 0.5)} {f(x - 6)},{f(top)}Z',
                fill=f'url(#{r})')


def ceiling(d, w, h, lights):
    c = d.lin(CEILING, 0, 0, 0, h, user=True)
    o = [rect(0, 0, w, h, fill=f'url(#{c})'),
         rect(0, h - 5, w, 3, fill='#ffe3a8', opacity=0.85),
         rect(0, h - 2, w, 2, fill='#2a2218')]
    for x in lights:
        o.append(ellipse(x, h * 0.5, 9, 2.6, fill='#fff6de', stroke='#2a2218', stroke_width=0.8))
        o.append(glow(d, x, h * 0.5, 22, 6, '#fff0c8', 0.5))
    return o


def stone_floor(d, y0, w=850, h=540, seed=3, vanish=425, spacing=110):
    """Polished pale stone: big slabs in perspective, faint veins, and a sheen that mirrors the room."""
    fl = d.lin(FLOOR, 0, y0, 0, h, user=True)
    o = [rect(0, y0, w, h - y0, fill=f'url(#{fl})')]
    rnd = random.Random(seed)
    for _ in range(int(w / 40)):
        x = rnd.uniform(0, w)
        y = rnd.uniform(y0 + 6, h)
        o.append(path(f'M{f(x)},{f(y)} q{f(rnd.uniform(20, 50))},{f(rnd.uniform(-4, 6))} {f(rnd.uniform(50, 110))},{f(rnd.uniform(-2, 8))}',
                      stroke='#a89a84', stroke_width=0.8, fill='none', opacity=0.4))
    k = 0.35
    for x in range(-1200, w + 1300, spacing):
        o.append(line(vanish + (x - vanish) * k, y0, x, h, stroke='#9c907c', stroke_width=1, opacity=0.55))
    yy, step = y0 + 14, 16
    while yy < h:
        o.append(line(0, yy, w, yy, stroke='#9c907c', stroke_width=1, opacity=0.55))
        step *= 1.45
        yy += step
    o.append(rect(0, y0, w, 3, fill='#5a4a38', opacity=0.35))
    return o


def reflection(d, inner, floor_y, op=0.22, key=None):
    """Something standing on the polished floor, mirrored in it and fading with depth."""
    fade = d.lin([(0, '#000', 1), (1, '#000', 0)], 0, 0, 0, 1)
    m = d.add_def(lambda i: f'<mask id="{i}" maskContentUnits="userSpaceOnUse"><rect x="-2000" y="{f(floor_y)}" width="5000" height="120" fill="url(#{fade})"/></mask>')
    if isinstance(inner, (list, tuple)):
        inner = '\n'.join(inner)
    return g(g(inner, transform=f'translate(0 {f(2 * floor_y)}) scale(1 -1)'), opacity=op, mask=f'url(#{m})')


# ---------------------------------------------------------------- furniture and plants

def plant(d, s=1.0, seed=7):
    """A tall leafy plant in a glossy dark planter, the planter's foot at (0, 0)."""
    pot = d.lin([(0, '#2a2a2a'), (0.35, '#6a645c'), (0.5, '#8a8478'), (1, '#1e1c1a')], 0, 0, 1, 0)
    w = SW / s
    rnd = random.Random(seed)
    o = []
    leaves = []
    for i in range(16):
        a = math.radians(-90 + rnd.uniform(-70, 70))
        L = rnd.uniform(60, 120)
        sx, sy = rnd.uniform(-6, 6), -70 - rnd.uniform(0, 30)
        ex, ey = sx + L * math.cos(a), sy + L * math.sin(a) * 0.9
        mx, my = (sx + ex) / 2, (sy + ey) / 2
        nx, ny = -(ey - sy) / L * 14, (ex - sx) / L * 14
        shade = rnd.choice(['#2f7a3a', '#3f9a48', '#27663a', '#4aa852'])
        leaves.append((ey, path(f'M{f(sx)},{f(sy)} Q{f(mx + nx)},{f(my + ny)} {f(ex)},{f(ey)} Q{f(mx - nx)},{f(my - ny)} {f(sx)},{f(sy)}Z',
                                fill=shade, stroke=INK, stroke_width=w * 0.7, stroke_linejoin='round')))
        leaves.append((ey + 0.1, path(f'M{f(sx)},{f(sy)} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}', stroke='#bfe6a0', stroke_width=w * 0.6, fill='none', opacity=0.7)))
    o.append(path('M-6,-70 L-4,-110 M4,-70 L8,-100', stroke='#4a3a22', stroke_width=3, fill='none'))
    o += [p for _, p in sorted(leaves, key=lambda t: t[0])]
    o.append(path('M-30,-74 L30,-74 L24,0 L-24,0Z', fill=f'url(#{pot})', stroke=INK, stroke_width=w, stroke_linejoin='round'))
    o.append(rect(-32, -78, 64, 8, rx=3, fill='#3a3632', stroke=INK, stroke_width=w))
    o.append(line(-16, -66, -13, -8, stroke='#ffffff', stroke_width=3, opacity=0.25, stroke_linecap='round'))
    return o


def bench(d, s=1.0):
    """A lobby bench: tufted cognac leather on a brushed-steel frame, 200 wide, its feet at y 0."""
    lea = d.lin([(0, '#c27a45'), (0.5, '#9a5a2e'), (1, '#5e3418')], 0, 0, 0, 1)
    st = d.lin([(0, '#eef2f4'), (0.5, '#9aa6ae'), (1, '#5a6770')], 0, 0, 1, 0)
    w = SW / s
    o = [path('M-88,0 L-70,-34 M88,0 L70,-34 M-70,0 L-88,-34 M70,0 L88,-34', stroke=INK, stroke_width=7, fill='none', stroke_linecap='round'),
         path('M-88,0 L-70,-34 M88,0 L70,-34 M-70,0 L-88,-34 M70,0 L88,-34', stroke=f'url(#{st})', stroke_width=4.6, fill='none', stroke_linecap='round'),
         rect(-100, -38, 200, 8, rx=3, fill='#b9c4cb', stroke=INK, stroke_width=w),
         rect(-100, -62, 200, 28, rx=10, fill=f'url(#{lea})', stroke=INK, stroke_width=w)]
    for i in range(5):
        x = -80 + i * 40
        o.append(circle(x, -48, 1.8, fill='#4a2810'))
        if i < 4:
            o.append(path(f'M{x + 2},-48 Q{x + 20},-53 {x + 38},-48', stroke='#4a2810', stroke_width=0.8, fill='none', opacity=0.6))
            o.append(path(f'M{x + 2},-48 Q{x + 20},-43 {x + 38},-48', stroke='#4a2810', stroke_width=0.8, fill='none', opacity=0.6))
    o.append(path('M-92,-58 Q0,-64 92,-58', stroke='#f0b888', stroke_width=2.4, fill='none', opacity=0.6, stroke_linecap='round'))
    return o


def brushed(x, y, w, h, seed=0, n=None, vertical=True, op=0.35):
    """Fine streaks of brushed steel inside a box."""
    rnd = random.Random(seed)
    o = []
    for _ in range(n or int((w if vertical else h) / 2.5)):
        if vertical:
            xx = rnd.uniform(x + 1, x + w - 1)
            y0 = rnd.uniform(y, y + h * 0.5)
            o.append(line(xx, y0, xx, min(y + h, y0 + rnd.uniform(h * 0.3, h)), stroke=rnd.choice(['#ffffff', '#6a7882']), stroke_width=0.5, opacity=rnd.uniform(0.1, op)))
        else:
            yy = rnd.uniform(y + 1, y + h - 1)
            x0 = rnd.uniform(x, x + w * 0.5)
            o.append(line(x0, yy, min(x + w, x0 + rnd.uniform(w * 0.3, w)), yy, stroke=rnd.choice(['#ffffff', '#6a7882']), stroke_width=0.5, opacity=rnd.uniform(0.1, op)))
    return o


def wood_grain(x, y, w, h, seed=0, col='#7a4a22', n=None, op=0.35):
    """Wavy grain lines across an oak surface."""
    rnd = random.Random(seed)
    o = []
    for i in range(n or max(3, int(h / 5))):
        yy = y + (i + 0.5) * h / (n or max(3, int(h / 5)))
        o.append(path(f'M{f(x + 1)},{f(yy)} q{f(w * 0.25)},{f(rnd.uniform(-2, 2))} {f(w * 0.5)},{f(rnd.uniform(-1.5, 1.5))} t{f(w * 0.5 - 2)},{f(rnd.uniform(-1.5, 1.5))}',
                      stroke=col, stroke_width=0.7, fill='none', opacity=rnd.uniform(op * 0.5, op)))
    return o


def brass_numbers(txt, x, y, size):
    """Brushed-steel floor numerals fixed to the stone."""
    return [text(x + 1.5, y + 1.5, txt, font_family='DejaVu Sans', font_size=size, font_weight='bold', fill='#000', opacity=0.25, text_anchor='middle'),
            text(x, y, txt, font_family='DejaVu Sans', font_size=size, font_weight='bold', fill='#c9d2d8', stroke='#5a6770', stroke_width=0.8, text_anchor='middle')]


def wall_patch(d, x, y, w, h, wall_h, cols, rows, dx=0, dy=0):
    """A piece of the travertine wall (drawn from (0, 0), wall_h high, in `cols` x `rows` panels)
    re-laid over the box (x, y, w, h), joints and all: what shows where something has moved away.
    (dx, dy) is the origin of the group it is drawn in."""
    wl = d.lin(WALL, 0, -dy, 0, wall_h - dy, user=True)
    o = [rect(x - dx, y - dy, w, h, fill=f'url(#{wl})')]
    for c in range(1, cols):
        jx = c * 850 / cols
        if x < jx < x + w:
            o.append(line(jx - dx, y - dy, jx - dx, y + h - dy, stroke='#b7a384', stroke_width=1.2))
    for r in range(1, rows):
        jy = r * wall_h / rows
        if y < jy < y + h:
            o.append(line(x - dx, jy - dy, x + w - dx, jy - dy, stroke='#b7a384', stroke_width=1.2))
    return o


def drop_shadow(d, x, y, w, h, rx=6, dx=4, dy=6, op=0.3):
    """The soft shadow a thing fixed to the wall casts below and behind it."""
    b = d.blur(5)
    return rect(x + dx, y + dy, w, h, rx=rx, fill='#3a2a1a', opacity=op, filter=f'url(#{b})')


def screws(x, y, w, h, inset=10, r=4):
    o = []
    for sx in (x + inset, x + w - inset):
        for sy in (y + inset, y + h - inset):
            o += [circle(sx, sy, r, fill='#c9d2d8', stroke=INK, stroke_width=0.8),
                  line(sx - r * 0.6, sy - r * 0.6, sx + r * 0.6, sy + r * 0.6, stroke='#5a6770', stroke_width=0.9)]
    return o


def armchair(d, s=1.0):
    """A low leather lounge chair seen from the front, its feet at y 0, 160 wide."""
    lea = d.lin([(0, '#b06a38'), (0.6, '#8a4a22'), (1, '#5a2e12')], 0, 0, 0, 1)
    side = d.lin([(0, '#7a3e1a'), (1, '#4a2410')], 0, 0, 1, 0)
    w = SW / s
    o = [rect(-70, -10, 8, 10, fill='#2b353d'), rect(62, -10, 8, 10, fill='#2b353d'),
         rect(-64, -150, 128, 110, rx=16, fill=f'url(#{lea})', stroke=INK, stroke_width=w),
         rect(-80, -70, 26, 62, rx=10, fill=f'url(#{side})', stroke=INK, stroke_width=w),
         rect(54, -70, 26, 62, rx=10, fill=f'url(#{side})', stroke=INK, stroke_width=w),
         rect(-56, -56, 112, 46, rx=10, fill=f'url(#{lea})', stroke=INK, stroke_width=w)]
    for i in range(3):
        o.append(path(f'M{-40 + i * 40},-140 L{-40 + i * 40},-64', stroke='#4a2410', stroke_width=1, opacity=0.5))
    o.append(path('M-52,-140 Q0,-150 52,-140', stroke='#f0b888', stroke_width=3, fill='none', opacity=0.45, stroke_linecap='round'))
    o.append(path('M-48,-50 Q0,-56 48,-50', stroke='#f0b888', stroke_width=2.4, fill='none', opacity=0.45, stroke_linecap='round'))
    return o


def orchid(d, s=1.0):
    """A white orchid in a small white pot, the pot's foot at (0, 0)."""
    w = SW / s
    o = [path('M0,-30 C-4,-70 10,-100 30,-110', stroke='#4a6a2a', stroke_width=2, fill='none'),
         path('M-14,-30 C-30,-34 -40,-28 -44,-20 C-30,-22 -20,-24 -10,-28Z', fill='#3f8a3a', stroke=INK, stroke_width=w * 0.6),
         path('M12,-30 C30,-36 40,-30 46,-22 C30,-24 22,-26 10,-28Z', fill='#4aa048', stroke=INK, stroke_width=w * 0.6)]
    for t, (x, y) in enumerate(((6, -84), (18, -100), (32, -108), (-2, -68))):
        for a in range(5):
            o.append(g(ellipse(0, -6, 4.5, 7, fill='#fbf7fb', stroke='#b9a6c0', stroke_width=0.6), transform=f'translate({x} {y}) rotate({a * 72})'))
        o.append(circle(x, y, 2.4, fill='#e0588e'))
    pot = d.lin([(0, '#ffffff'), (1, '#c9ccd0')], 0, 0, 1, 0)
    o.append(path('M-18,-32 L18,-32 L14,0 L-14,0Z', fill=f'url(#{pot})', stroke=INK, stroke_width=w, stroke_linejoin='round'))
    return o


def sconce(d, s=1.0):
    """A slim wall light of brushed steel and frosted glass, centred on (0, 0), 60 high at s = 1."""
    st = d.lin([(0, '#eef2f4'), (0.5, '#9aa6ae'), (1, '#5a6770')], 0, 0, 1, 0)
    gl = d.lin([(0, '#fffaf0'), (1, '#ffe2a8')], 0, 0, 0, 1)
    w = SW / s
    return [glow(d, 0, 0, 40, 70, '#fff0c8', 0.55),
            rect(-4, -34, 8, 68, rx=2, fill=f'url(#{st})', stroke=INK, stroke_width=w),
            rect(-9, -24, 18, 48, rx=8, fill=f'url(#{gl})', stroke=INK, stroke_width=w),
            line(-4, -18, -4, 18, stroke='#ffffff', stroke_width=1.6, opacity=0.9)]
