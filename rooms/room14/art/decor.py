"""Chapter 14's unnamed scenery and surface textures, shared by the scene and its close-ups: the
view over Guanabara Bay, the summit's greenery, stone, paving and wood grain."""
import math, random
from svg import *
from palette import *


def speckles(x, y, w, h, n, seed, colours, r0=1.0, r1=3.0, op=0.25, clip=None):
    """Soft blots over a surface (weathering, pores of stone and concrete)."""
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        r = r0 + rnd.random() * (r1 - r0)
        out.append(ellipse(x + rnd.random() * w, y + rnd.random() * h, r * (1 + rnd.random()), r,
                           fill=rnd.choice(colours), opacity=f(op * (0.4 + rnd.random() * 0.6))))
    return g(out, clip_path=clip) if clip else g(out)


def grain(x, y, w, h, n, seed, colour='#4e2e12', sw=1.0, op=0.45):
    """Wood grain: long wavy strokes along a plank, with the odd knot."""
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        yy = y + h * (k + 0.5 + (rnd.random() - 0.5) * 0.6) / n
        amp = h * 0.05 * (0.5 + rnd.random())
        seg = w / 3
        dd = f'M{f(x)},{f(yy)}'
        for s in range(3):
            x0 = x + seg * s
            dd += f' C{f(x0 + seg * 0.33)},{f(yy - amp)} {f(x0 + seg * 0.66)},{f(yy + amp)} {f(x0 + seg)},{f(yy + (rnd.random() - 0.5) * amp)}'
        out.append(path(dd, fill='none', stroke=colour, stroke_width=f(sw * (0.6 + rnd.random() * 0.8)), opacity=f(op * (0.5 + rnd.random() * 0.5))))
    if w > 60 and rnd.random() < 0.8:
        kx, ky = x + w * (0.2 + rnd.random() * 0.6), y + h * (0.3 + rnd.random() * 0.4)
        out.append(ellipse(kx, ky, h * 0.16, h * 0.07, fill='none', stroke=colour, stroke_width=f(sw), opacity=f(op)))
        out.append(ellipse(kx, ky, h * 0.06, h * 0.03, fill=colour, opacity=f(op)))
    return g(out)


def stone_blocks(d, x, y, w, h, rowh, blockw, seed, sw=1.5, tones=('#cdbfa6', '#c2b396', '#b8a788', '#d6c9b0', '#ab9a7c'),
                 mortar='#6e5e46'):
    """Coursed stone: each block its own tone, lit on its top-left edge and shaded on the bottom-right."""
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, fill=mortar)]
    r = 0
    yy = y
    while yy < y + h:
        xx = x - (rnd.random() * blockw * 0.6 if r % 2 else 0)
        while xx < x + w:
            bw = blockw * (0.7 + rnd.random() * 0.6)
            bx0, bx1 = max(xx, x), min(xx + bw, x + w)
            by1 = min(yy + rowh, y + h)
            if bx1 - bx0 > 3:
                out.append(rect(bx0 + sw * 0.6, yy + sw * 0.6, bx1 - bx0 - sw * 1.2, by1 - yy - sw * 1.2, rx=sw,
                                fill=rnd.choice(tones)))
                out.append(path(f'M{f(bx0 + sw)},{f(by1 - sw)} L{f(bx0 + sw)},{f(yy + sw)} L{f(bx1 - sw)},{f(yy + sw)}',
                                fill='none', stroke='#fff6e4', stroke_width=f(sw * 0.8), opacity=0.5))
                out.append(path(f'M{f(bx1 - sw)},{f(yy + sw)} L{f(bx1 - sw)},{f(by1 - sw)} L{f(bx0 + sw)},{f(by1 - sw)}',
                                fill='none', stroke='#5a4a34', stroke_width=f(sw * 0.8), opacity=0.35))
                for _ in range(int((bx1 - bx0) * (by1 - yy) / 300)):
                    out.append(circle(bx0 + rnd.random() * (bx1 - bx0), yy + rnd.random() * (by1 - yy), sw * (0.3 + rnd.random() * 0.6),
                                      fill='#6e5e46', opacity=f(0.15 + rnd.random() * 0.2)))
            xx += bw
        yy += rowh
        r += 1
    return g(out)


def paving(d, x0, x1, top, bottom, vx, cols, rows, seed, spread=3.2, line_col='#b39c76', sw=1.2):
    """Terrace flagstones in perspective towards (vx, top): each flag a slightly different tone."""
    rnd = random.Random(seed)
    out = []
    ys = [top + (bottom - top) * ((k / rows) ** 1.6) for k in range(rows + 1)]
    def xat(c, y):
        t = (y - top) / (bottom - top)
        base = x0 + (x1 - x0) * c / cols
        return vx + (base - vx) * (1 / spread + (1 - 1 / spread) * t)
    for r in range(rows):
        for c in range(cols):
            a, b = ys[r], ys[r + 1]
            q = [(xat(c, a), a), (xat(c + 1, a), a), (xat(c + 1, b), b), (xat(c, b), b)]
            tone = rnd.choice(('#ffffff', '#fff4dc', '#8a7350', '#a08660', '#ffffff'))
            out.append(poly(q, fill=tone, opacity=f(0.05 + rnd.random() * 0.1)))
    for c in range(cols + 1):
        out.append(line(xat(c, top), top, xat(c, bottom), bottom, stroke=line_col, stroke_width=sw))
    for y in ys[1:-1]:
        out.append(line(x0 - 2000, y, x1 + 2000, y, stroke=line_col, stroke_width=sw))
    return in_view(d, out)


def tree_canopy(cx, cy, r, seed, dark='#24502c', mid='#3f7a3c', light='#72ad58', sw=1.4, ink=INK):
    """A round crown of leaves: a dark mass, lobes of mid green, sunlit lobes on the upper left."""
    rnd = random.Random(seed)
    out = [circle(cx, cy, r, fill=dark, stroke=ink, stroke_width=sw)]
    for k in range(7):
        a = math.radians(rnd.random() * 360)
        rr = r * (0.35 + rnd.random() * 0.25)
        out.append(circle(cx + math.cos(a) * r * 0.45, cy + math.sin(a) * r * 0.45, rr, fill=mid))
    for k in range(4):
        a = math.radians(200 + rnd.random() * 70)
        out.append(circle(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5, r * (0.18 + rnd.random() * 0.14), fill=light, opacity=0.85))
    return g(out)


def forest_band(d, x0, x1, y_top, y_bottom, r, seed, sw=1.4):
    """The summit's Atlantic forest: rows of crowns, the far ones paler."""
    rnd = random.Random(seed)
    out = []
    rows = 3
    for row in range(rows):
        y = y_top + (y_bottom - y_top) * row / rows
        rr = r * (0.7 + 0.3 * row / (rows - 1))
        x = x0 - rnd.random() * rr
        while x < x1 + rr:
            if row == 0:
                out.append(tree_canopy(x, y + rnd.random() * rr * 0.4, rr * (0.8 + rnd.random() * 0.4), rnd.randint(0, 9999),
                                       dark='#3c6e4c', mid='#558a5c', light='#86b478', sw=sw * 0.7, ink='#2e5a40'))
            else:
                out.append(tree_canopy(x, y + rnd.random() * rr * 0.4, rr * (0.8 + rnd.random() * 0.4), rnd.randint(0, 9999), sw=sw))
            x += rr * (1.1 + rnd.random() * 0.4)
    return in_view(d, out)


def palm(x, y, h, lean, seed, sw=1.5):
    """A palm: a ringed, curving trunk from (x, y) and a crown of arching fronds."""
    rnd = random.Random(seed)
    tx, ty = x + lean, y - h
    out = []
    trunk = f'M{f(x)},{f(y)} C{f(x + lean * 0.1)},{f(y - h * 0.4)} {f(x + lean * 0.6)},{f(y - h * 0.8)} {f(tx)},{f(ty)}'
    out.append(path(trunk, fill='none', stroke=INK, stroke_width=f(h * 0.06 + sw * 2), stroke_linecap='round'))
    out.append(path(trunk, fill='none', stroke='#8a6a44', stroke_width=f(h * 0.06), stroke_linecap='round'))
    out.append(path(trunk, fill='none', stroke='#6a4e30', stroke_width=f(h * 0.06), stroke_dasharray=f'{f(h * 0.012)} {f(h * 0.04)}'))
    for k in range(9):
        ang = -200 + k * 27 + rnd.uniform(-6, 6)
        ln = h * (0.42 + rnd.random() * 0.16)
        a = math.radians(ang)
        ex, ey = tx + ln * math.cos(a), ty + ln * math.sin(a) + ln * 0.35
        mx, my = tx + ln * 0.55 * math.cos(a), ty + ln * 0.55 * math.sin(a) - ln * 0.12
        # a frond: a leaf blade with leaflets cut along it
        px, py = -(ey - ty), (ex - tx)
        nrm = math.hypot(px, py) or 1
        px, py = px / nrm * ln * 0.09, py / nrm * ln * 0.09
        blade = (f'M{f(tx)},{f(ty)} Q{f(mx + px)},{f(my + py)} {f(ex)},{f(ey)} Q{f(mx - px)},{f(my - py)} {f(tx)},{f(ty)} Z')
        out.append(path(blade, fill='#3f8a40', stroke=INK, stroke_width=f(sw * 0.8), stroke_linejoin='round'))
        out.append(path(f'M{f(tx)},{f(ty)} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}', fill='none', stroke='#8ac46a', stroke_width=f(sw * 0.7)))
    out.append(circle(tx, ty, h * 0.035, fill='#6a5030', stroke=INK, stroke_width=f(sw * 0.6)))
    return g(out)


def shrub(cx, cy, r, seed, sw=1.4, flowers=None):
    """A low bush of the terrace's planting, with a few tropical flowers."""
    rnd = random.Random(seed)
    out = [ellipse(cx, cy + r * 0.85, r * 1.2, r * 0.22, fill='#000', opacity=0.18),
           tree_canopy(cx, cy, r, seed, sw=sw)]
    for k in range(int(r / 2.5)):
        a = math.radians(180 + rnd.random() * 180)
        lx, ly = cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.85
        out.append(path(f'M{f(lx)},{f(ly)} q{f(math.cos(a) * r * 0.3)},{f(math.sin(a) * r * 0.3 - r * 0.1)} {f(math.cos(a) * r * 0.45)},{f(math.sin(a) * r * 0.2)}',
                        fill='none', stroke='#2e6a34', stroke_width=f(sw * 1.4), stroke_linecap='round'))
    if flowers:
        for k in range(5):
            fx, fy = cx + rnd.uniform(-0.6, 0.6) * r, cy + rnd.uniform(-0.6, 0.2) * r
            out.append(circle(fx, fy, r * 0.09, fill=flowers, stroke=INK, stroke_width=f(sw * 0.4)))
    return g(out)


def rio_bay(d, horizon, sl_x, s, x0=0, x1=850, seed=3, sw=1.5, bottom=None):
    """The view from the summit: Niterói's hills across the water, Guanabara Bay, Sugarloaf and
    Urca with the cable car, Rio's hills and the city along the shore. `horizon` is the far shore,
    Sugarloaf stands at `sl_x` at scale `s`."""
    rnd = random.Random(seed)
    bottom = bottom if bottom is not None else horizon + 140 * s
    out = []
    # the far shore and its hills, blue with distance
    hz = d.lin([(0, '#9ab8cc'), (1, '#b8cedb')], 0, 0, 0, 1)
    dd = f'M{x0},{horizon}'
    x = x0
    while x < x1:
        w = 60 * s + rnd.random() * 90 * s
        dd += f' Q{f(x + w / 2)},{f(horizon - (10 + rnd.random() * 26) * s)} {f(x + w)},{f(horizon)}'
        x += w
    out.append(path(dd + f' L{x},{horizon + 2} L{x0},{horizon + 2} Z', fill=f'url(#{hz})'))
    # the bay
    bay = d.lin([(0, '#a6cfe0'), (0.4, '#78b0cc'), (1, '#4f86a8')], 0, 0, 0, 1)
    out.append(rect(x0, horizon, x1 - x0, bottom - horizon, fill=f'url(#{bay})'))
    for k in range(int((x1 - x0) / 14)):
        gx, gy = x0 + rnd.random() * (x1 - x0), horizon + 4 + rnd.random() * (bottom - horizon - 6)
        out.append(line(gx, gy, gx + (6 + rnd.random() * 14) * s, gy, stroke='#eaf6fb', stroke_width=f(0.8 * s + 0.4), opacity=f(0.3 + rnd.random() * 0.4)))
    # the sun's path on the water
    out.append(ellipse(sl_x - 220 * s, horizon + 20 * s, 90 * s, 6 * s, fill='#fff4d8', opacity=0.35))
    # Sugarloaf and Urca, each with a cap of green, the cable car strung between them
    rock = d.lin([(0, '#8aa59a'), (0.5, '#6f8c84'), (1, '#587670')], 0, 0, 1, 0)
    green = '#5f8a64'
    base = horizon + 10 * s
    sx, top = sl_x, horizon - 110 * s
    sugar = (f'M{f(sx - 44 * s)},{f(base)} C{f(sx - 40 * s)},{f(base - 60 * s)} {f(sx - 26 * s)},{f(top)} {f(sx + 2 * s)},{f(top)} '
             f'C{f(sx + 26 * s)},{f(top + 2 * s)} {f(sx + 36 * s)},{f(base - 70 * s)} {f(sx + 48 * s)},{f(base)} Z')
    out.append(path(sugar, fill=f'url(#{rock})', stroke='#40605a', stroke_width=f(sw)))
    out.append(path(f'M{f(sx + 8 * s)},{f(top + 4 * s)} C{f(sx + 24 * s)},{f(top + 30 * s)} {f(sx + 30 * s)},{f(base - 40 * s)} {f(sx + 40 * s)},{f(base)} '
                    f'L{f(sx + 48 * s)},{f(base)} C{f(sx + 36 * s)},{f(base - 70 * s)} {f(sx + 26 * s)},{f(top + 2 * s)} {f(sx + 2 * s)},{f(top)} Z',
                    fill='#3e5c58', opacity=0.35))
    out.append(path(f'M{f(sx - 20 * s)},{f(top + 14 * s)} C{f(sx - 30 * s)},{f(top + 40 * s)} {f(sx - 34 * s)},{f(base - 40 * s)} {f(sx - 38 * s)},{f(base - 10 * s)}',
                    fill='none', stroke='#c2d4ca', stroke_width=f(2 * s), opacity=0.6))
    out.append(path(f'M{f(sx - 46 * s)},{f(base)} C{f(sx - 40 * s)},{f(base - 24 * s)} {f(sx - 24 * s)},{f(base - 16 * s)} {f(sx - 10 * s)},{f(base - 22 * s)} '
                    f'C{f(sx + 10 * s)},{f(base - 16 * s)} {f(sx + 30 * s)},{f(base - 26 * s)} {f(sx + 52 * s)},{f(base)} Z', fill=green, stroke='#40605a', stroke_width=f(sw * 0.7)))
    ux = sx - 80 * s
    out.append(path(f'M{f(ux - 34 * s)},{f(base)} C{f(ux - 28 * s)},{f(base - 30 * s)} {f(ux - 10 * s)},{f(base - 42 * s)} {f(ux + 4 * s)},{f(base - 40 * s)} '
                    f'C{f(ux + 18 * s)},{f(base - 38 * s)} {f(ux + 30 * s)},{f(base - 20 * s)} {f(ux + 36 * s)},{f(base)} Z',
                    fill=green, stroke='#40605a', stroke_width=f(sw)))
    out.append(path(f'M{f(ux + 4 * s)},{f(base - 40 * s)} L{f(sx - 2 * s)},{f(top + 1 * s)}', fill='none', stroke='#3a4a50', stroke_width=f(0.6 * s + 0.3)))
    cx_, cy_ = ux + 4 * s + (sx - 2 * s - ux - 4 * s) * 0.55, base - 40 * s + (top + s - base + 40 * s) * 0.55
    out.append(rect(cx_ - 2.5 * s, cy_ + 1 * s, 5 * s, 3.5 * s, fill='#d84a2a'))
    # Rio's hills behind the city on the near shore, and the city along the water
    hills = d.lin([(0, '#6f9a7c'), (1, '#4e7a5e')], 0, 0, 0, 1)
    hx0 = ux - 60 * s
    out.append(path(f'M{f(x0)},{f(base + 16 * s)} L{f(x0)},{f(base - 30 * s)} C{f(x0 + 60 * s)},{f(base - 46 * s)} {f(hx0 - 120 * s)},{f(base - 20 * s)} '
                    f'{f(hx0 - 70 * s)},{f(base - 28 * s)} C{f(hx0 - 30 * s)},{f(base - 36 * s)} {f(hx0)},{f(base - 8 * s)} {f(hx0 + 30 * s)},{f(base + 16 * s)} Z',
                    fill=f'url(#{hills})', stroke='#40605a', stroke_width=f(sw * 0.7)))
    x = x0
    while x < hx0 + 20 * s:
        bw = (6 + rnd.random() * 8) * s
        bh = (6 + rnd.random() * 20) * s
        y0 = base + 16 * s - bh
        out.append(rect(x, y0, bw, bh, fill=rnd.choice(('#f4f0e6', '#e8e2d4', '#dcd6ca', '#f0e6d0')), stroke='#8a9298', stroke_width=f(0.3 * s + 0.2)))
        for wy in range(int(bh / (4 * s))):
            out.append(line(x + 1.5 * s, y0 + (2.5 + wy * 4) * s, x + bw - 1.5 * s, y0 + (2.5 + wy * 4) * s, stroke='#8aa2b4', stroke_width=f(0.9 * s), opacity=0.6))
        x += bw + rnd.random() * 2 * s
    out.append(rect(x0, base + 16 * s, hx0 + 30 * s - x0, 2 * s, fill='#e8dcc0'))
    # boats on the bay
    for k in range(4):
        bx, by = x0 + rnd.random() * (x1 - x0), horizon + (30 + rnd.random() * 70) * s
        if abs(bx - sx) < 60 * s:
            continue
        out.append(path(f'M{f(bx - 5 * s)},{f(by)} l{f(10 * s)},0 l{f(-2 * s)},{f(2 * s)} l{f(-6 * s)},0 z', fill='#f8f8f4'))
        out.append(path(f'M{f(bx)},{f(by - 1 * s)} l0,{f(-8 * s)} l{f(5 * s)},{f(7 * s)} z', fill='#ffffff', opacity=0.9))
        out.append(line(bx - 10 * s, by + 3 * s, bx + 10 * s, by + 3 * s, stroke='#eaf6fb', stroke_width=f(0.6 * s), opacity=0.7))
    return in_view(d, out)


def sky(d, x, y, w, h, sun=None):
    """The late-afternoon sky warming to peach at the horizon, the sun's glow low on the left."""
    out = [rect(x, y, w, h, fill=f'url(#{d.lin(SKY, 0, 0, 0, 1)})')]
    if sun:
        glow = d.rad([(0, '#fff8e0', 0.9), (0.3, '#ffe8b8', 0.45), (1, '#ffd8a0', 0)])
        out.append(circle(sun[0], sun[1], sun[2], fill=f'url(#{glow})'))
    return in_view(d, out)


def cloud2(x, y, s=1.0, op=0.9):
    """A fair-weather cloud: lit on top, a little grey underneath."""
    under = '#d8e2ee'
    return g([ellipse(x, y + 3 * s, 46 * s, 10 * s, fill=under, opacity=op),
              ellipse(x - 22 * s, y - 4 * s, 22 * s, 11 * s, fill='#ffffff', opacity=op),
              ellipse(x + 4 * s, y - 11 * s, 24 * s, 15 * s, fill='#ffffff', opacity=op),
              ellipse(x + 26 * s, y - 3 * s, 20 * s, 10 * s, fill='#ffffff', opacity=op),
              ellipse(x, y, 42 * s, 9 * s, fill='#ffffff', opacity=op),
              ellipse(x + 8 * s, y + 5 * s, 34 * s, 4 * s, fill=under, opacity=op * 0.8)])


def concrete_wall(d, x, y, w, h, seed, sw=1.5):
    """Painted concrete: a warm wash, stains run down from the top, pores and a few hairline cracks."""
    rnd = random.Random(seed)
    out = [speckles(x, y, w, h, int(w * h / 900), seed, ('#b8a67e', '#fff8ea', '#a89670'), 0.5 * sw, 1.8 * sw, 0.28)]
    for k in range(int(w / 40)):
        sx = x + rnd.random() * w
        sl = h * (0.15 + rnd.random() * 0.35)
        out.append(rect(sx, y, 3 * sw + rnd.random() * 6 * sw, sl, fill=f'url(#{d.lin([(0, "#9a8660", 0.16), (1, "#9a8660", 0)], 0, 0, 0, 1)})'))
    for k in range(2):
        cx, cy = x + rnd.random() * w, y + h * (0.5 + rnd.random() * 0.4)
        out.append(path(f'M{f(cx)},{f(cy)} l{f(6 * sw)},{f(-8 * sw)} l{f(-3 * sw)},{f(-7 * sw)} l{f(5 * sw)},{f(-9 * sw)}', fill='none',
                        stroke='#8a7856', stroke_width=f(sw * 0.6)))
    return g(out)


def city(d, xa, xb, shore, s, seed, hill=True, sw=1.5):
    """A stretch of Rio along the water: a green hill behind, pale towers with rows of windows, the
    beach's sand at their feet."""
    rnd = random.Random(seed)
    out = []
    if hill:
        hills = d.lin([(0, '#6f9a7c'), (1, '#4e7a5e')], 0, 0, 0, 1)
        dd = f'M{f(xa)},{f(shore)}'
        x = xa
        while x < xb:
            w = (50 + rnd.random() * 60) * s
            dd += f' Q{f(x + w / 2)},{f(shore - (30 + rnd.random() * 34) * s)} {f(x + w)},{f(shore - 6 * s)}'
            x += w
        out.append(path(dd + f' L{f(x)},{f(shore)} Z', fill=f'url(#{hills})', stroke='#40605a', stroke_width=f(sw * 0.6)))
    x = xa
    while x < xb:
        bw = (6 + rnd.random() * 8) * s
        bh = (6 + rnd.random() * 20) * s
        y0 = shore - bh
        out.append(rect(x, y0, bw, bh, fill=rnd.choice(('#f4f0e6', '#e8e2d4', '#dcd6ca', '#f0e6d0')), stroke='#8a9298', stroke_width=f(0.3 * s + 0.2)))
        out.append(rect(x + bw * 0.65, y0, bw * 0.35, bh, fill='#8a8878', opacity=0.2))
        for wy in range(int(bh / (4 * s))):
            out.append(line(x + 1.5 * s, y0 + (2.5 + wy * 4) * s, x + bw - 1.5 * s, y0 + (2.5 + wy * 4) * s, stroke='#8aa2b4', stroke_width=f(0.9 * s), opacity=0.6))
        x += bw + rnd.random() * 2 * s
    out.append(rect(xa, shore, xb - xa, 2.2 * s, fill='#efe2c4'))
    return in_view(d, out)
