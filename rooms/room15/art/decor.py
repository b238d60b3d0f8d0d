"""The hall's decorative art at close-up scale: veined and lit marble, carved panels and blind
arches, pietra dura borders, the cornice's frieze, the inlaid floor, jali screens and soft shadows.
Nothing here is touched by the player; it only sets the stage around the named children."""
import math, random
from common import *

SHADOW = '#3a2a1a'
CARVE_LIGHT, CARVE_DARK = '#ffffff', '#b3a893'


def soft_shadow(d, cx, cy, rx, ry, a=0.25):
    """A shadow that fades out at its edge, cast on the floor or the wall."""
    gr = d.rad([(0, SHADOW, a), (0.6, SHADOW, a * 0.55), (1, SHADOW, 0)])
    return ellipse(cx, cy, rx, ry, fill=f'url(#{gr})')


def veins(d, x, y, w, h, seed, n=5):
    """Soft grey veining: each vein a wide faint wash with a fine darker thread inside it."""
    rng = random.Random(seed)
    cl = d.clip(rect(x, y, w, h), key=('veins', x, y, w, h))
    o = []
    for _ in range(n):
        sx, sy = x + rng.uniform(-0.1, 0.9) * w, y + rng.uniform(-0.1, 0.4) * h
        ex, ey = sx + rng.uniform(0.2, 0.7) * w, sy + rng.uniform(0.5, 1.2) * h
        c1 = (sx + (ex - sx) * 0.3 + rng.uniform(-0.2, 0.2) * w, sy + (ey - sy) * 0.3)
        c2 = (sx + (ex - sx) * 0.7 + rng.uniform(-0.2, 0.2) * w, sy + (ey - sy) * 0.7)
        dd = f'M{f(sx)},{f(sy)} C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(ex)},{f(ey)}'
        o.append(path(dd, fill='none', stroke='#b9b09e', stroke_width=rng.uniform(7, 14), stroke_opacity=0.07, stroke_linecap='round'))
        o.append(path(dd, fill='none', stroke='#a99f8c', stroke_width=rng.uniform(0.8, 1.6), stroke_opacity=0.32, stroke_linecap='round'))
        # a short branch off the vein
        bx, by = (sx + ex) / 2 + (c1[0] - c2[0]) * 0.2, (sy + ey) / 2
        o.append(path(f'M{f(bx)},{f(by)} q{f(rng.uniform(-40, 40))},{f(rng.uniform(10, 40))} {f(rng.uniform(-70, 70))},{f(rng.uniform(40, 90))}',
                      fill='none', stroke='#a99f8c', stroke_width=0.9, stroke_opacity=0.25))
    return g(o, clip_path=f'url(#{cl})')


def marble_wall(d, x, y, w, h, seed=1, light=0.5):
    """White marble lit from the great arch: warm in the light, cooler and greyer toward the edges."""
    base = d.lin([(0, '#fdfbf6'), (0.6, '#f3efe6'), (1, '#e4ddcf')], 0, 0, 0.2, 1)
    o = [rect(x, y, w, h, fill=f'url(#{base})'), veins(d, x, y, w, h, seed)]
    warm = d.rad([(0, '#fff7e2', 0.75), (0.5, '#fff7e2', 0.3), (1, '#fff7e2', 0)])
    o.append(ellipse(x + w * light, y + h * 0.45, w * 0.55, h * 0.7, fill=f'url(#{warm})'))
    edge = d.lin([(0, '#8a7c66', 0.16), (0.18, '#8a7c66', 0), (0.82, '#8a7c66', 0), (1, '#8a7c66', 0.16)], 0, 0, 1, 0)
    o.append(rect(x, y, w, h, fill=f'url(#{edge})'))
    return g(o)


def cornice(d, w=850):
    """Red sandstone cornice with white lozenges over a lapis rule, and under it a marble frieze of
    small carved arches with a brass line: the hall's top edge as the scene shows it."""
    o = [rect(0, 0, w, 30, fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=W_CLOSE)]
    for k in range(0, w, 34):
        o.append(path(f'M{k + 17},6 l9,9 l-9,9 l-9,-9 Z', fill='#f6efe2'))
        o.append(path(f'M{k + 17},10 l5,5 l-5,5 l-5,-5 Z', fill=CARNELIAN, fill_opacity=0.8))
    o.append(rect(0, 30, w, 7, fill=LAPIS, stroke=INK, stroke_width=1.5))
    o.append(rect(0, 37, w, 19, fill=f'url(#{d.lin([(0, "#f6f2ea"), (1, "#d9d1c1")])})'))
    for k in range(0, w + 20, 20):
        o.append(path(f'M{k + 2},54 V47 q0,-5 4,-6 q4,-1 4,-5 q0,4 4,5 q4,1 4,6 V54 Z', fill='#d9d0be', stroke='#a89c86', stroke_width=0.8))
        o.append(path(f'M{k + 3.5},54 V47.5 q0,-3.5 3,-4.5', fill='none', stroke=SHADOW, stroke_width=1.2, stroke_opacity=0.25))
        o.append(circle(k, 42, 1.6, fill=CARNELIAN, fill_opacity=0.8))
    o.append(rect(0, 54, w, 3, fill='#c9a04a'))
    o.append(line(0, 57.5, w, 57.5, stroke=INK, stroke_width=1.2))
    sh = d.lin([(0, SHADOW, 0.16), (1, SHADOW, 0)])
    o.append(rect(0, 58, w, 14, fill=f'url(#{sh})'))
    return g(o)


def bevel(x, y, w, h, depth=5, sw=1.2):
    """The lit and shaded edges of a carved recess (light from the top left)."""
    return g([
        path(f'M{f(x)},{f(y + h)} V{f(y)} H{f(x + w)} l{f(-depth)},{f(depth)} H{f(x + depth)} V{f(y + h - depth)} Z', fill=SHADOW, fill_opacity=0.16),
        path(f'M{f(x + w)},{f(y)} V{f(y + h)} H{f(x)} l{f(depth)},{f(-depth)} H{f(x + w - depth)} V{f(y + depth)} Z', fill=CARVE_LIGHT, fill_opacity=0.7),
        rect(x, y, w, h, fill='none', stroke=CARVE_DARK, stroke_width=sw),
    ])


def vine_band(x0, y0, x1, y1, s=1.0, seed=0):
    """Pietra dura along a straight band: a malachite stem winding between small carnelian, amber
    and lapis blossoms with leaves, set in white marble between two dark fillets."""
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    nx, ny = -uy, ux
    hw = 9 * s
    o = [poly([(x0 + nx * hw, y0 + ny * hw), (x1 + nx * hw, y1 + ny * hw), (x1 - nx * hw, y1 - ny * hw), (x0 - nx * hw, y0 - ny * hw)],
              fill='#fbf8f1', stroke=INK, stroke_width=1.1)]
    step = 26 * s
    n = max(1, int(L // step))
    step = L / n
    pts_ = []
    for i in range(n * 4 + 1):
        t = i * step / 4
        a = math.sin(i / 4 * math.pi) * hw * 0.45
        pts_.append((x0 + ux * t + nx * a, y0 + uy * t + ny * a))
    o.append(path('M' + ' L'.join(f'{f(px)},{f(py)}' for px, py in pts_), fill='none', stroke=LEAF_DARK, stroke_width=1.3 * s))
    cols = [CARNELIAN, AMBER, LAPIS]
    for i in range(n):
        t = (i + 0.5) * step
        cx, cy = x0 + ux * t, y0 + uy * t
        side = 1 if i % 2 else -1
        lx, ly = cx + nx * side * hw * 0.45, cy + ny * side * hw * 0.45
        ang = math.degrees(math.atan2(uy, ux))
        o.append(ellipse(lx - ux * 6 * s, ly - uy * 6 * s, 4.2 * s, 1.8 * s, fill=MALACHITE, transform=f'rotate({f(ang + 30 * side)} {f(lx - ux * 6 * s)} {f(ly - uy * 6 * s)})'))
        fx, fy = cx - nx * side * hw * 0.35, cy - ny * side * hw * 0.35
        c = cols[(i + seed) % 3]
        for k in range(5):
            a = math.radians(k * 72 + ang)
            o.append(circle(fx + math.cos(a) * 2.6 * s, fy + math.sin(a) * 2.6 * s, 2.1 * s, fill=c))
        o.append(circle(fx, fy, 1.4 * s, fill=AMBER if c != AMBER else CARNELIAN))
    return g(o)


def pietra_frame(x, y, w, h, s=1.0, seed=0):
    """A rectangle framed by the inlaid vine band, with a rosette at each corner."""
    o = [vine_band(x, y, x + w, y, s, seed), vine_band(x, y + h, x + w, y + h, s, seed + 1),
         vine_band(x, y, x, y + h, s, seed + 2), vine_band(x + w, y, x + w, y + h, s, seed)]
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        o.append(rect(cx - 10 * s, cy - 10 * s, 20 * s, 20 * s, fill='#fbf8f1', stroke=INK, stroke_width=1.1))
        for k in range(4):
            o.append(ellipse(cx, cy - 5 * s, 2.6 * s, 4.6 * s, fill=CARNELIAN if k % 2 else LAPIS, transform=f'rotate({k * 90 + 45} {f(cx)} {f(cy)})'))
        o.append(circle(cx, cy, 2.4 * s, fill=AMBER))
    return g(o)


def carved_flower(cx, cy, s, petals=(CARNELIAN, AMBER)):
    """An inlaid flower sitting in a carved marble field: a soft shadow under it sets it in relief."""
    return g([g(inlay_flower(cx + 2.5, cy + 3, s, petals=('#9c917c', '#9c917c')), opacity=0.35), inlay_flower(cx, cy, s, petals=petals)])


def blind_arch(d, x0, x1, yb, ys, yt, flower=True, vase=False):
    """A carved blind arch: a recessed pointed arch in a rectangular frame, inlaid spandrels."""
    o = []
    o.append(rect(x0 - 16, yt - 16, x1 - x0 + 32, yb - yt + 16, fill=f'url(#{d.lin([(0, "#f7f3ea"), (1, "#e6dfd0")])})', stroke=CARVE_DARK, stroke_width=1.4))
    o.append(bevel(x0 - 16, yt - 16, x1 - x0 + 32, yb - yt + 16, 4))
    rec = d.lin([(0, '#d9d0be'), (0.35, '#ece6da'), (1, '#f4f0e8')])
    o.append(path(mughal_arch(x0, x1, yb, ys, yt), fill=f'url(#{rec})', stroke=INK, stroke_width=1.6))
    o.append(path(mughal_arch(x0 + 5, x1 - 5, yb, ys + 2, yt + 7), fill='none', stroke=CARVE_LIGHT, stroke_width=2.2, stroke_opacity=0.8))
    o.append(path(mughal_arch(x0 - 6, x1 + 6, yb, ys, yt - 7), fill='none', stroke=LAPIS, stroke_width=1.6, stroke_opacity=0.7))
    sx = (x1 - x0) * 0.2
    if sx > 14:
        for cx in (x0 - 3, x1 + 3):
            o.append(circle(cx, yt + 2, min(5, sx * 0.25), fill=CARNELIAN, stroke=INK, stroke_width=0.8))
    if flower:
        w = x1 - x0
        o.append(carved_flower((x0 + x1) / 2, yb - (yb - ys) * 0.55, w / 70))
    return g(o)


def dado(d, floor, x0=0, x1=850, h=104, n=None):
    """The carved dado along the wall's foot: marble panels, each with its flower, between a
    moulded rail and a sandstone skirting."""
    top = floor - h
    o = [rect(x0, top, x1 - x0, h, fill=f'url(#{d.lin([(0, "#ece6da"), (1, "#d6cebd")])})', stroke=INK, stroke_width=W_CLOSE)]
    n = n or max(1, round((x1 - x0) / 140))
    pw = (x1 - x0) / n
    for k in range(n):
        px = x0 + k * pw + 9
        o.append(rect(px, top + 14, pw - 18, h - 26, fill='#f6f2ea'))
        o.append(bevel(px, top + 14, pw - 18, h - 26, 5))
        o.append(rect(px + 10, top + 22, pw - 38, h - 42, fill='none', stroke=CARNELIAN, stroke_width=1.2, stroke_opacity=0.6))
        o.append(carved_flower(px + (pw - 18) / 2, top + h * 0.54, 1.4))
    for k in range(1, n):
        o.append(vine_band(x0 + k * pw, top + 10, x0 + k * pw, floor - 12, 0.75, k))
    o.append(rect(x0, top - 6, x1 - x0, 12, rx=4, fill=f'url(#{d.lin([(0, "#ffffff"), (0.5, "#efe9dc"), (1, "#c9bfac")])})', stroke=INK, stroke_width=2))
    o.append(rect(x0, floor - 8, x1 - x0, 8, fill=f'url(#{d.lin(SANDSTONE)})'))
    return g(o)


def floor(d, top, bottom=540, vy=-260, tile=70, light_x=425):
    """The inlaid marble floor in perspective: alternating white and pale grey slabs with a
    sandstone strip along the wall, shadowed at the wall and lit where the arch's light falls."""
    o = [rect(0, top, 850, bottom - top, fill='#efe9dd')]
    vx = 425
    depth = top - vy
    rows = [top]
    y, k = top, 0
    while y < bottom:
        k += 1
        y = top + (bottom - top) * (k / 6) ** 1.4 if bottom - top > 150 else top + (bottom - top) * (k / 3) ** 1.3
        rows.append(min(y, bottom + 60))
    def X(u, yy):
        return vx + u * (yy - vy) / depth
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        for c in range(-14, 14):
            u0, u1 = c * tile, (c + 1) * tile
            if X(u1, yb) < -10 or X(u0, yb) > 860:
                continue
            fill = '#f7f3ec' if (r + c) % 2 == 0 else '#e3dccd'
            o.append(poly([(X(u0, ya), ya), (X(u1, ya), ya), (X(u1, yb), yb), (X(u0, yb), yb)], fill=fill, stroke='#c9bfac', stroke_width=1.2))
            if (r + c) % 2 == 1:
                mx, my = (X(u0, ya) + X(u1, yb)) / 2, (ya + yb) / 2
                sx, sy = (X(u1, my) - X(u0, my)) * 0.22, (yb - ya) * 0.22
                o.append(path(f'M{f(mx)},{f(my - sy)} L{f(mx + sx)},{f(my)} L{f(mx)},{f(my + sy)} L{f(mx - sx)},{f(my)} Z', fill=SANDSTONE[1][1], fill_opacity=0.35))
    o.append(rect(0, top, 850, 12, fill=f'url(#{d.lin(SANDSTONE)})'))
    for k in range(0, 850, 30):
        o.append(path(f'M{k + 15},{top + 2} l4,4 l-4,4 l-4,-4 Z', fill='#f6efe2'))
    o.append(line(0, top + 12, 850, top + 12, stroke=INK, stroke_width=1.2))
    ao = d.lin([(0, SHADOW, 0.22), (1, SHADOW, 0)])
    o.append(rect(0, top + 12, 850, min(40, bottom - top), fill=f'url(#{ao})'))
    glow = d.rad([(0, '#fff8e6', 0.55), (1, '#fff8e6', 0)])
    o.append(ellipse(light_x, (top + bottom) / 2 + 20, 300, (bottom - top) * 0.5, fill=f'url(#{glow})'))
    o.append(line(0, top, 850, top, stroke=INK, stroke_width=W_CLOSE))
    return g(o)


def light_beam(d, x0, x1, y0, x2, x3, y1, a=0.22):
    """A shaft of garden light falling through the arch."""
    gr = d.lin([(0, '#fff6d8', a), (1, '#fff6d8', 0)])
    return poly([(x0, y0), (x1, y0), (x3, y1), (x2, y1)], fill=f'url(#{gr})')


def jali_screen(d, x, y, w, h, cell=30, arch_top=None, behind='#4a3c2e', sw=W_CLOSE):
    """A pierced marble screen of eight-pointed stars; what lies behind shows through its holes.
    With arch_top the screen is cut to a pointed arch that peaks there."""
    shape = mughal_arch(x, x + w, y + h, y + (arch_top if arch_top is not None else 0) + w * 0.45, y) if arch_top is not None else None
    cl = d.clip(path(shape) if shape else rect(x, y, w, h), key=('jali2', x, y, w, h, arch_top))
    o = [rect(x, y, w, h, fill=behind)]
    lat_sh, lat = [], []
    yy = y
    while yy <= y + h + cell:
        xx = x
        while xx <= x + w + cell:
            r = cell * 0.36
            star = []
            for i in range(16):
                a = math.radians(i * 22.5)
                rr = r if i % 2 == 0 else r * 0.62
                star.append((xx + rr * math.cos(a), yy + rr * math.sin(a)))
            ds = 'M' + ' L'.join(f'{f(px)},{f(py)}' for px, py in star) + ' Z'
            lat.append(path(ds, fill='none', stroke='#f6f2ea', stroke_width=cell * 0.11))
            lat_sh.append(path(ds, fill='none', stroke='#2a2018', stroke_width=cell * 0.11, transform='translate(2 2)'))
            xx += cell
        yy += cell
    for k in range(int(w // cell) + 2):
        gx = x + k * cell - cell / 2
        lat.append(line(gx, y, gx, y + h, stroke='#f6f2ea', stroke_width=cell * 0.16))
        lat_sh.append(line(gx + 2, y, gx + 2, y + h, stroke='#2a2018', stroke_width=cell * 0.16))
    for k in range(int(h // cell) + 2):
        gy = y + k * cell - cell / 2
        lat.append(line(x, gy, x + w, gy, stroke='#f6f2ea', stroke_width=cell * 0.16))
        lat_sh.append(line(x, gy + 2, x + w, gy + 2, stroke='#2a2018', stroke_width=cell * 0.16))
    o += [g(lat_sh, opacity=0.5), g(lat)]
    shade = d.lin([(0, SHADOW, 0), (1, SHADOW, 0.18)])
    o.append(rect(x, y, w, h, fill=f'url(#{shade})'))
    inner = g(o, clip_path=f'url(#{cl})')
    frame = path(shape, fill='none', stroke=INK, stroke_width=sw) if shape else rect(x, y, w, h, fill='none', stroke=INK, stroke_width=sw)
    return g([inner, frame])


def framed_jali(d, x, y, w, h, cell=30, behind='#4a3c2e'):
    """A jali window set in a carved marble frame with an inlaid border and a sandstone sill."""
    o = [rect(x - 30, y - 30, w + 60, h + 60, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=2)]
    o.append(bevel(x - 30, y - 30, w + 60, h + 60, 5))
    o.append(pietra_frame(x - 16, y - 16, w + 32, h + 32, 0.8))
    o.append(jali_screen(d, x, y, w, h, cell, arch_top=0, behind=behind))
    o.append(rect(x - 40, y + h + 26, w + 80, 16, rx=3, fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=2))
    return g(o)


def garden_behind(d):
    """What shows through a screen on the garden side: sky, cypress green and the pool's glint."""
    return d.lin([(0, '#bcd6ea'), (0.5, '#e6eef0'), (0.62, '#5c8a4e'), (1, '#3f6a3a')])
