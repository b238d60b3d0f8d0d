"""Chapter 12's palette and the pieces drawn more than once: the rose sandstone with its swirling
strata, the Treasury's facade, the gate, the snake, the chest, the symbols, the pairs faces, the
disc lock's discs and the items. Everything is drawn around (0, 0) of its own group."""
import math, random
from svg import *

# Petra's rock: rose and salmon sandstone banded with cream, wine and violet-grey layers.
ROSE = '#c96f58'
ROSE_LIGHT = '#eaa587'
ROSE_PALE = '#f4c9a8'
ROSE_DARK = '#94453a'
ROSE_DEEP = '#5e2722'
WINE = '#7d3440'
VIOLET = '#8a6177'
CREAM = '#f6dfc0'
SAND = '#e6b388'
SAND_DARK = '#c58a63'
OUT = '#4a1f18'          # every outline
SW = 2                   # outline weight, everywhere
BRONZE = '#b5803a'
BRONZE_LIGHT = '#e3b463'
BRONZE_DARK = '#6f4a1c'
GOLD = '#e8be52'
TEAL = '#2f9c90'
TEAL_LIGHT = '#7ee0cf'
SKY = '#8cc7ec'
SKY_LIGHT = '#d7eefa'
PALM = '#4f8a3c'

STRATA = ['#e39a7c', '#b95c4a', '#f1c49f', '#9c4b45', '#d98a6e', '#8a6177', '#eab08e', '#a9554a']


def wave_band(x0, x1, y, amp, period, phase, thick):
    """A wavy band between two sinusoid lines, as a closed path."""
    top, bot = [], []
    n = max(8, int((x1 - x0) / 12))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        t = (x - x0) / period * 2 * math.pi + phase
        yt = y + amp * math.sin(t) + amp * 0.4 * math.sin(2.3 * t + 1)
        yb = yt + thick * (0.7 + 0.3 * math.sin(1.7 * t + phase))
        top.append((x, yt))
        bot.append((x, yb))
    d = 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in top)
    d += ' L' + ' L'.join(f'{f(x)},{f(y)}' for x, y in reversed(bot)) + ' Z'
    return d


def rock(d, x, y, w, h, seed=1, tilt=0.0, base=None):
    """A face of rose sandstone with its swirling strata."""
    rnd = random.Random(seed)
    gr = d.lin([(0, base or ROSE_LIGHT), (1, ROSE)], 0, 0, 0, 1)
    out = [rect(x, y, w, h, fill=f'url(#{gr})')]
    yy = y - 20
    while yy < y + h + 20:
        thick = rnd.uniform(8, 26)
        col = rnd.choice(STRATA)
        op = rnd.uniform(0.35, 0.75)
        out.append(path(wave_band(x - 10, x + w + 10, yy, rnd.uniform(3, 11), rnd.uniform(140, 320),
                                  rnd.uniform(0, 6), thick), fill=col, opacity=f(op)))
        yy += thick * rnd.uniform(0.8, 1.6)
    # soft shading from the top
    sh = d.lin([(0, '#000', 0.0), (1, ROSE_DEEP, 0.28)], 0, 0, 0, 1)
    out.append(rect(x, y, w, h, fill=f'url(#{sh})'))
    c = d.clip(rect(x, y, w, h))
    return g(out, clip_path=f'url(#{c})')


def cracks(seed, x, y, w, h, n=6):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        px, py = rnd.uniform(x, x + w), rnd.uniform(y, y + h)
        pts_ = [(px, py)]
        for _ in range(rnd.randint(2, 4)):
            px += rnd.uniform(-18, 18)
            py += rnd.uniform(6, 22)
            pts_.append((px, py))
        out.append(path('M' + ' L'.join(f'{f(a)},{f(b)}' for a, b in pts_), fill='none', stroke=ROSE_DEEP,
                        stroke_width=1.2, opacity=0.5))
    return '\n'.join(out)


def floor(d, y0, w=850, h=540, seed=3):
    """Sand-strewn floor from y0 down, with pebbles."""
    gr = d.lin([(0, SAND_DARK), (0.25, SAND), (1, '#f0c79d')], 0, 0, 0, 1)
    out = [rect(0, y0, w, h - y0, fill=f'url(#{gr})')]
    rnd = random.Random(seed)
    for _ in range(26):
        px, py = rnd.uniform(0, w), rnd.uniform(y0 + 10, h)
        r = rnd.uniform(2, 6) * (0.5 + (py - y0) / (h - y0))
        out.append(ellipse(px, py, r * 1.6, r, fill=rnd.choice([ROSE_DARK, SAND_DARK, ROSE]), opacity=0.6))
    for i in range(4):
        yy = y0 + 18 + i * (h - y0) / 4.5
        out.append(path(f'M0,{f(yy)} Q{f(w/3)},{f(yy-8)} {f(w*0.6)},{f(yy+4)} T{f(w)},{f(yy-2)}', fill='none',
                        stroke='#fbe0c0', stroke_width=2, opacity=0.45))
    out.append(rect(0, y0, w, 6, fill=ROSE_DEEP, opacity=0.35))
    return '\n'.join(out)


def carved_frame(x, y, w, h, depth=8, fill_in=None):
    """A relief frame cut into the rock: lit on the top and left, in shadow bottom and right."""
    out = []
    if fill_in:
        out.append(rect(x, y, w, h, fill=fill_in, stroke=OUT, stroke_width=SW))
    out.append(poly([(x - depth, y - depth), (x + w + depth, y - depth), (x + w, y), (x, y)], fill=ROSE_PALE))
    out.append(poly([(x - depth, y - depth), (x, y), (x, y + h), (x - depth, y + h + depth)], fill=ROSE_LIGHT))
    out.append(poly([(x + w + depth, y - depth), (x + w + depth, y + h + depth), (x + w, y + h), (x + w, y)],
                    fill=ROSE_DARK))
    out.append(poly([(x - depth, y + h + depth), (x + w + depth, y + h + depth), (x + w, y + h), (x, y + h)],
                    fill=ROSE_DEEP))
    out.append(rect(x - depth, y - depth, w + 2 * depth, h + 2 * depth, fill='none', stroke=OUT, stroke_width=SW))
    return '\n'.join(out)


def crow_steps(x0, x1, base, st=7, pitch=53):
    """A frieze of Nabataean crow-steps standing on a cornice at `base`."""
    out = [rect(x0, base, x1 - x0, st + 1, fill=ROSE_PALE, stroke=OUT, stroke_width=1.5),
           rect(x0, base + st + 1, x1 - x0, st * 0.6, fill=ROSE_DEEP, opacity=0.45)]
    w = [pitch * 0.38, pitch * 0.25, pitch * 0.12]
    x = x0 + pitch / 2
    while x < x1 - pitch / 3:
        ps = [(x - w[0], base), (x - w[0], base - st), (x - w[1], base - st), (x - w[1], base - 2 * st),
              (x - w[2], base - 2 * st), (x - w[2], base - 3 * st), (x + w[2], base - 3 * st), (x + w[2], base - 2 * st),
              (x + w[1], base - 2 * st), (x + w[1], base - st), (x + w[0], base - st), (x + w[0], base)]
        out.append(poly(ps, fill=ROSE_LIGHT, stroke=OUT, stroke_width=1.2))
        out.append(poly([(x + w[2], base - 3 * st), (x + w[2], base - 2 * st), (x + w[1], base - 2 * st), (x + w[1], base - st),
                         (x + w[0], base - st), (x + w[0], base), (x + w[0] - st * 0.5, base), (x + w[0] - st * 0.5, base - st * 0.6),
                         (x + w[1] - st * 0.5, base - st * 0.6), (x + w[1] - st * 0.5, base - 1.6 * st),
                         (x + w[2] - st * 0.5, base - 1.6 * st), (x + w[2] - st * 0.5, base - 2.6 * st)], fill=ROSE_DARK, opacity=0.6))
        x += pitch
    return '\n'.join(out)


def oil_lamp(s=1.0):
    """A Nabataean clay lamp with its flame."""
    return '\n'.join([ellipse(0, 0, 22 * s, 9 * s, fill='#c47a52', stroke=OUT, stroke_width=SW),
                      path(f'M{f(16*s)},{f(-3*s)} L{f(32*s)},{f(-6*s)} L{f(30*s)},{f(2*s)} Z', fill='#c47a52', stroke=OUT, stroke_width=1.5),
                      circle(0, -2 * s, 5 * s, fill='#8a4a2c'),
                      ellipse(32 * s, -16 * s, 10 * s, 14 * s, fill='#ffe9a0', opacity=0.45),
                      path(f'M{f(31*s)},{f(-6*s)} C{f(26*s)},{f(-14*s)} {f(32*s)},{f(-20*s)} {f(33*s)},{f(-26*s)} '
                           f'C{f(37*s)},{f(-18*s)} {f(38*s)},{f(-12*s)} {f(31*s)},{f(-6*s)} Z', fill='#ffb43c', stroke='#c8641e', stroke_width=1)])


def shadow(cx, cy, rx, ry, op=0.3):
    return ellipse(cx, cy, rx, ry, fill=ROSE_DEEP, opacity=op)


# ---- the Treasury ------------------------------------------------------------------------

def treasury(d, w=300, h=300, lit=True):
    """The Treasury's rock-cut facade, its bottom centre at (0, 0), `w` wide, `h` high."""
    s = w / 300.0
    face = d.lin([(0, '#f2b48e'), (0.6, '#e39a78'), (1, '#c97760')], 0, 0, 0, 1)
    shade = '#b2614e'
    out = []
    def R(x, y, ww, hh, **a):
        return rect(x * s, -y * s, ww * s, hh * s, **a)
    # lower storey: six columns under a pediment
    top_low = 150
    out.append(R(-150, top_low, 300, top_low, fill=f'url(#{face})', stroke=OUT, stroke_width=SW))
    for i in range(6):
        cx = -125 + i * 50
        out.append(R(cx - 8, top_low - 14, 16, top_low - 24, fill='#f7c7a3', stroke=OUT, stroke_width=1.2))
        out.append(R(cx - 12, top_low - 10, 24, 10, fill='#e8a984', stroke=OUT, stroke_width=1.2))  # capital
        out.append(R(cx - 11, 10, 22, 10, fill='#d8906f', stroke=OUT, stroke_width=1.2))  # base
    # doorway between the middle columns
    out.append(R(-20, 92, 40, 92, fill=ROSE_DEEP, stroke=OUT, stroke_width=1.5))
    out.append(R(-150, top_low + 8, 300, 12, fill='#f7c9a6', stroke=OUT, stroke_width=1.5))
    out.append(poly([(-95 * s, -(top_low + 8) * s), (95 * s, -(top_low + 8) * s), (0, -(top_low + 40) * s)],
                    fill='#eeb08c', stroke=OUT, stroke_width=1.5))
    out.append(circle(0, -(top_low + 22) * s, 6 * s, fill=shade, stroke=OUT, stroke_width=1))
    # upper storey: the tholos between two broken pediments
    base_up = top_low + 40
    out.append(R(-140, base_up + 120, 280, 120, fill=f'url(#{face})', stroke=OUT, stroke_width=SW))
    for cx in (-125, -85, 85, 125):
        out.append(R(cx - 6, base_up + 100, 12, 96, fill='#f7c7a3', stroke=OUT, stroke_width=1.2))
    # broken pediments
    out.append(poly([(-140 * s, -(base_up + 120) * s), (-70 * s, -(base_up + 120) * s), (-70 * s, -(base_up + 146) * s)],
                    fill='#eeb08c', stroke=OUT, stroke_width=1.5))
    out.append(poly([(140 * s, -(base_up + 120) * s), (70 * s, -(base_up + 120) * s), (70 * s, -(base_up + 146) * s)],
                    fill='#eeb08c', stroke=OUT, stroke_width=1.5))
    # the round tholos with its cone roof and the urn
    out.append(R(-38, base_up + 128, 76, 128, fill='#f2b995', stroke=OUT, stroke_width=SW))
    for cx in (-28, -9, 9, 28):
        out.append(R(cx - 4, base_up + 116, 8, 108, fill='#f9d0b0', stroke=OUT, stroke_width=1))
    out.append(R(-20, base_up + 90, 40, 50, fill=shade, opacity=0.55))
    out.append(poly([(-44 * s, -(base_up + 128) * s), (44 * s, -(base_up + 128) * s), (0, -(base_up + 160) * s)],
                    fill='#e6a17f', stroke=OUT, stroke_width=1.5))
    # the urn at the top
    uy = base_up + 160
    out.append(path(f'M{f(-9*s)},{f(-uy*s)} C{f(-14*s)},{f(-(uy+14)*s)} {f(-6*s)},{f(-(uy+26)*s)} 0,{f(-(uy+28)*s)} '
                    f'C{f(6*s)},{f(-(uy+26)*s)} {f(14*s)},{f(-(uy+14)*s)} {f(9*s)},{f(-uy*s)} Z',
                    fill='#f2b995', stroke=OUT, stroke_width=1.2))
    # figures in the intercolumns
    for cx in (-105, 105, -55, 55):
        out.append(ellipse(cx * s, -(base_up + 60) * s, 7 * s, 22 * s, fill=shade, opacity=0.6))
    # weathering
    out.append(R(-150, top_low, 300, top_low, fill=ROSE_DEEP, opacity=0.0 if lit else 0.25))
    return '\n'.join(out)


# ---- gate and exit -----------------------------------------------------------------------

def doorway(d, w=170, h=240):
    """The carved doorway's surround, its bottom centre at (0, 0)."""
    out = []
    jamb = d.lin([(0, ROSE_PALE), (1, ROSE_LIGHT)], 0, 0, 1, 0)
    out.append(rect(-w / 2 - 22, -h - 40, w + 44, h + 40, fill=f'url(#{jamb})', stroke=OUT, stroke_width=SW))
    # pilasters with capitals
    for sx in (-1, 1):
        x = sx * (w / 2 + 11)
        out.append(rect(x - 10, -h, 20, h, fill='#f7cfae', stroke=OUT, stroke_width=1.5))
        out.append(rect(x - 14, -h - 10, 28, 12, fill=ROSE_LIGHT, stroke=OUT, stroke_width=1.5))
    out.append(rect(-w / 2 - 30, -h - 46, w + 60, 14, fill='#f7cfae', stroke=OUT, stroke_width=1.5))
    out.append(poly([(-w / 2 - 20, -h - 46), (w / 2 + 20, -h - 46), (0, -h - 86)], fill=ROSE_LIGHT, stroke=OUT,
                    stroke_width=1.5))
    out.append(circle(0, -h - 62, 9, fill=ROSE_DARK, stroke=OUT, stroke_width=1.2))
    return '\n'.join(out)


def gate_bars(d, w=170, h=240):
    """The closed bronze gate that fills the doorway, its bottom centre at (0, 0)."""
    out = [rect(-w / 2, -h, w, h, fill='#2d1512')]
    br = d.lin([(0, BRONZE_LIGHT), (0.5, BRONZE), (1, BRONZE_DARK)], 0, 0, 1, 0)
    n = 7
    for i in range(n):
        x = -w / 2 + 10 + i * (w - 20) / (n - 1)
        out.append(rect(x - 4, -h + 4, 8, h - 8, fill=f'url(#{br})', stroke=OUT, stroke_width=1.2))
        out.append(poly([(x - 6, -h + 8), (x + 6, -h + 8), (x, -h - 4)], fill=BRONZE_LIGHT, stroke=OUT, stroke_width=1))
    for yy in (-h + 30, -h / 2, -24):
        out.append(rect(-w / 2 + 2, yy - 5, w - 4, 10, fill=f'url(#{br})', stroke=OUT, stroke_width=1.2))
    # the lock plate in the middle of the gate
    out.append(rect(-22, -h / 2 - 26, 44, 52, rx=6, fill=BRONZE, stroke=OUT, stroke_width=1.5))
    out.append(circle(0, -h / 2 - 6, 6, fill='#2d1512'))
    out.append(poly([(-4, -h / 2 - 4), (4, -h / 2 - 4), (6, -h / 2 + 12), (-6, -h / 2 + 12)], fill='#2d1512'))
    return '\n'.join(out)


def gate_open(d, w=170, h=240):
    """The doorway open on the sunlit Siq and the Treasury beyond, bottom centre at (0, 0)."""
    out = []
    sky = d.lin([(0, SKY), (1, SKY_LIGHT)], 0, 0, 0, 1)
    out.append(rect(-w / 2, -h, w, h, fill=f'url(#{sky})'))
    cl = d.clip(rect(-w / 2, -h, w, h))
    inner = [treasury(d, w * 0.86, h * 0.85)]
    inner[0] = g(inner[0], transform=f'translate(0 {f(-h*0.06)})')
    inner.append(poly([(-w / 2, -h), (-w / 2 + 34, -h), (-w / 2 + 22, -h * 0.4), (-w / 2 + 30, 0), (-w / 2, 0)], fill=ROSE_DARK))
    inner.append(poly([(w / 2, -h), (w / 2 - 30, -h), (w / 2 - 18, -h * 0.5), (w / 2 - 28, 0), (w / 2, 0)], fill=ROSE_DARK))
    inner.append(rect(-w / 2, -18, w, 18, fill='#f3cfa4'))
    inner.append(rect(-w / 2, -h, w, h, fill='#fff6d8', opacity=0.18))
    out.append(g(inner, clip_path=f'url(#{cl})'))
    # the gate swung open against the left jamb
    br = d.lin([(0, BRONZE_DARK), (1, BRONZE)], 0, 0, 1, 0)
    out.append(poly([(-w / 2, -h), (-w / 2 + 26, -h + 16), (-w / 2 + 26, -10), (-w / 2, 0)], fill=f'url(#{br})',
                    stroke=OUT, stroke_width=1.5))
    for i in range(4):
        x = -w / 2 + 5 + i * 6
        out.append(line(x, -h + 4 + i * 4, x, -4 - i * 2, stroke=BRONZE_LIGHT, stroke_width=1.5))
    out.append(rect(-w / 2, -h, w, h, fill='none', stroke=OUT, stroke_width=SW))
    # sunlight spilling onto the floor
    out.append(poly([(-w / 2, 0), (w / 2, 0), (w / 2 + 40, 40), (-w / 2 - 40, 40)], fill='#fff3c8', opacity=0.45))
    return '\n'.join(out)


# ---- the snake ---------------------------------------------------------------------------

def snake_standing(d, s=1.0):
    """A reared desert cobra, hood spread, its coils' centre at (0, 0)."""
    body = d.lin([(0, '#d8b15a'), (1, '#8c6a2a')], 0, 0, 1, 0)
    hood = d.rad([(0, '#f0cf7a'), (1, '#a07a30')])
    out = [shadow(0, 8 * s, 70 * s, 14 * s, 0.35)]
    out.append(ellipse(0, -4 * s, 62 * s, 20 * s, fill=f'url(#{body})', stroke=OUT, stroke_width=SW))
    out.append(ellipse(6 * s, -16 * s, 44 * s, 15 * s, fill=f'url(#{body})', stroke=OUT, stroke_width=SW))
    out.append(path(f'M{f(10*s)},{f(-24*s)} C{f(30*s)},{f(-60*s)} {f(-20*s)},{f(-80*s)} {f(0)},{f(-118*s)} '
                    f'L{f(16*s)},{f(-116*s)} C{f(0)},{f(-84*s)} {f(46*s)},{f(-60*s)} {f(28*s)},{f(-22*s)} Z',
                    fill=f'url(#{body})', stroke=OUT, stroke_width=SW))
    out.append(path(f'M{f(8*s)},{f(-100*s)} C{f(-34*s)},{f(-110*s)} {f(-30*s)},{f(-160*s)} {f(8*s)},{f(-168*s)} '
                    f'C{f(46*s)},{f(-160*s)} {f(50*s)},{f(-110*s)} {f(8*s)},{f(-100*s)} Z',
                    fill=f'url(#{hood})', stroke=OUT, stroke_width=SW))
    out.append(path(f'M{f(8*s)},{f(-108*s)} C{f(-10*s)},{f(-120*s)} {f(-8*s)},{f(-148*s)} {f(8*s)},{f(-152*s)} '
                    f'C{f(24*s)},{f(-148*s)} {f(26*s)},{f(-120*s)} {f(8*s)},{f(-108*s)} Z', fill='#f6e2a4', opacity=0.8))
    for yy in (-116, -126, -136):
        out.append(line(0, yy * s, 16 * s, yy * s, stroke='#9a7a34', stroke_width=1.2))
    # head
    out.append(path(f'M{f(-12*s)},{f(-168*s)} C{f(-12*s)},{f(-186*s)} {f(28*s)},{f(-186*s)} {f(28*s)},{f(-168*s)} '
                    f'C{f(28*s)},{f(-158*s)} {f(18*s)},{f(-154*s)} {f(8*s)},{f(-154*s)} C{f(-2*s)},{f(-154*s)} {f(-12*s)},{f(-158*s)} {f(-12*s)},{f(-168*s)} Z',
                    fill='#c69a45', stroke=OUT, stroke_width=SW))
    for ex in (-1, 17):
        out.append(ellipse(ex * s, -171 * s, 4 * s, 3.2 * s, fill='#f6e2a4', stroke=OUT, stroke_width=1))
        out.append(ellipse(ex * s, -171 * s, 1.2 * s, 2.8 * s, fill='#1b0d08'))
    out.append(path(f'M{f(8*s)},{f(-154*s)} l0,{f(10*s)} l{f(-4*s)},{f(5*s)} m{f(4*s)},{f(-5*s)} l{f(4*s)},{f(5*s)}',
                    fill='none', stroke='#c0392b', stroke_width=1.8))
    # bands on the coils
    for x in (-40, -20, 20, 40):
        out.append(path(f'M{f(x*s)},{f(-20*s)} q{f(4*s)},{f(16*s)} 0,{f(34*s)}', fill='none', stroke='#7a5a22',
                        stroke_width=2, opacity=0.7))
    return '\n'.join(out)


def snake_asleep(d, s=1.0):
    """The cobra coiled flat and asleep, its centre at (0, 0)."""
    body = d.rad([(0, '#d8b15a'), (1, '#8c6a2a')])
    out = [shadow(0, 10 * s, 78 * s, 16 * s, 0.35)]
    for i, (rx, ry, dy) in enumerate([(70, 22, 0), (52, 17, -12), (34, 12, -22)]):
        out.append(ellipse(0, dy * s, rx * s, ry * s, fill=f'url(#{body})', stroke=OUT, stroke_width=SW))
    out.append(ellipse(26 * s, -30 * s, 15 * s, 9 * s, fill='#c69a45', stroke=OUT, stroke_width=SW))
    out.append(path(f'M{f(20*s)},{f(-31*s)} q{f(4*s)},{f(3*s)} {f(8*s)},0', fill='none', stroke='#1b0d08', stroke_width=1.6))
    out.append(path(f'M{f(30*s)},{f(-31*s)} q{f(4*s)},{f(3*s)} {f(8*s)},0', fill='none', stroke='#1b0d08', stroke_width=1.6))
    # "z z" of sleep
    for i, (x, y, z) in enumerate([(48, -52, 10), (62, -70, 13), (80, -92, 16)]):
        out.append(path(f'M{f(x*s)},{f(y*s)} h{f(z*s)} l{f(-z*s)},{f(z*s)} h{f(z*s)}', fill='none', stroke='#fff6e0',
                        stroke_width=2.4, stroke_linejoin='round'))
    return '\n'.join(out)


# ---- the chest ---------------------------------------------------------------------------

def chest(d, s=1.0, open_=False):
    """A cedar chest bound in bronze, bottom centre at (0, 0), 200 × 130 at scale 1."""
    wood = d.lin([(0, '#9a5a34'), (1, '#5e3218')], 0, 0, 0, 1)
    lidg = d.lin([(0, '#b06a3e'), (1, '#7a4220')], 0, 0, 0, 1)
    br = d.lin([(0, BRONZE_LIGHT), (1, BRONZE_DARK)], 0, 0, 0, 1)
    W, H = 200 * s, 90 * s
    out = [shadow(0, 4 * s, 120 * s, 16 * s, 0.35)]
    if open_:
        # lid thrown back, the red-lined inside showing
        out.append(path(f'M{f(-W/2)},{f(-H)} L{f(-W/2+10*s)},{f(-H-70*s)} Q0,{f(-H-96*s)} {f(W/2-10*s)},{f(-H-70*s)} '
                        f'L{f(W/2)},{f(-H)} Z', fill=f'url(#{lidg})', stroke=OUT, stroke_width=SW))
        out.append(path(f'M{f(-W/2+12*s)},{f(-H-6*s)} L{f(-W/2+20*s)},{f(-H-62*s)} Q0,{f(-H-84*s)} {f(W/2-20*s)},{f(-H-62*s)} '
                        f'L{f(W/2-12*s)},{f(-H-6*s)} Z', fill='#8e2a2a', stroke=OUT, stroke_width=1.2))
        out.append(rect(-W / 2, -H, W, H, fill=f'url(#{wood})', stroke=OUT, stroke_width=SW))
        out.append(poly([(-W / 2 + 8 * s, -H), (W / 2 - 8 * s, -H), (W / 2 - 18 * s, -H + 22 * s), (-W / 2 + 18 * s, -H + 22 * s)],
                        fill='#2a140b', stroke=OUT, stroke_width=1.2))
    else:
        out.append(rect(-W / 2, -H, W, H, fill=f'url(#{wood})', stroke=OUT, stroke_width=SW))
        out.append(path(f'M{f(-W/2)},{f(-H)} Q0,{f(-H-54*s)} {f(W/2)},{f(-H)} Z', fill=f'url(#{lidg})', stroke=OUT,
                        stroke_width=SW))
        # bronze bands over the curved lid
        for x in (-W / 2 + 24 * s, W / 2 - 24 * s):
            top = []
            for xx in (x - 8 * s, x + 8 * s):
                t = (xx / (W / 2) + 1) / 2
                top.append((xx, -H - 54 * s * 2 * t * (1 - t)))
            out.append(poly([(x - 8 * s, -H), top[0], top[1], (x + 8 * s, -H)], fill=BRONZE, stroke=OUT, stroke_width=1.2))
    for x in (-W / 2 + 24 * s, W / 2 - 24 * s):
        out.append(rect(x - 8 * s, -H, 16 * s, H, fill=f'url(#{br})', stroke=OUT, stroke_width=1.2))
    for x in (-W / 2 + 24 * s, W / 2 - 24 * s):
        for yy in (-H + 14 * s, -18 * s):
            out.append(circle(x, yy, 3 * s, fill=BRONZE_LIGHT, stroke=OUT, stroke_width=0.8))
    out.append(rect(-W / 2 - 4 * s, -10 * s, W + 8 * s, 10 * s, fill=f'url(#{br})', stroke=OUT, stroke_width=1.2))
    if not open_:
        # lock plate with four small discs marked on it
        out.append(rect(-26 * s, -H - 8 * s, 52 * s, 56 * s, rx=6 * s, fill=f'url(#{br})', stroke=OUT, stroke_width=1.5))
        for i in range(4):
            out.append(circle((-15 + i * 10) * s, -H + 6 * s, 3.6 * s, fill=BRONZE_DARK, stroke=OUT, stroke_width=0.6))
        out.append(circle(0, -H + 22 * s, 5 * s, fill='#2a140b'))
        out.append(poly([(-3 * s, -H + 24 * s), (3 * s, -H + 24 * s), (5 * s, -H + 38 * s), (-5 * s, -H + 38 * s)], fill='#2a140b'))
    return '\n'.join(out)


# ---- symbols, faces, discs ---------------------------------------------------------------

SYMBOL_NAMES = {1: 'sun', 2: 'moon', 3: 'star', 4: 'obelisk'}  # the star has five points, the sun rays


def symbol(k, r, col=OUT, fill=None):
    """Glyph k (1 sun, 2 crescent moon, 3 five-pointed star, 4 obelisk) inside radius r."""
    fill = fill or col
    if k == 1:
        out = [circle(0, 0, r * 0.42, fill=fill, stroke=col, stroke_width=1)]
        for i in range(8):
            a = math.radians(i * 45)
            out.append(line(math.cos(a) * r * 0.58, math.sin(a) * r * 0.58, math.cos(a) * r * 0.9, math.sin(a) * r * 0.9,
                            stroke=col, stroke_width=max(2, r * 0.12), stroke_linecap='round'))
        return '\n'.join(out)
    if k == 2:
        # outer circle 0.85r about the centre, less a circle of 0.8r further right
        a, b = 0.35 * r, 0.775 * r
        return path(f'M{f(a)},{f(-b)} A{f(r*0.85)},{f(r*0.85)} 0 1 0 {f(a)},{f(b)} '
                    f'A{f(r*0.8)},{f(r*0.8)} 0 0 1 {f(a)},{f(-b)} Z', fill=fill, stroke=col, stroke_width=1)
    if k == 3:
        ps = []
        for i in range(10):
            a = math.radians(i * 36 - 90)
            rr = r * (0.95 if i % 2 == 0 else 0.4)
            ps.append((math.cos(a) * rr, math.sin(a) * rr + r * 0.08))
        return poly(ps, fill=fill, stroke=col, stroke_width=1, stroke_linejoin='round')
    # obelisk on its base
    return '\n'.join([poly([(-r * 0.22, r * 0.62), (r * 0.22, r * 0.62), (r * 0.14, -r * 0.6), (0, -r * 0.88), (-r * 0.14, -r * 0.6)],
                           fill=fill, stroke=col, stroke_width=1),
                      rect(-r * 0.46, r * 0.62, r * 0.92, r * 0.24, fill=fill, stroke=col, stroke_width=1)])


FACE_COLOURS = {1: ('#f6d36b', '#c8901e'), 2: ('#cfe3f7', '#5c7fb0'), 3: ('#e3b27a', '#8a5a2c'),
                4: ('#a8d88a', '#3f7a30'), 5: ('#f2a07a', '#a8452c'), 6: ('#d3b4e6', '#6e4690')}


def face(d, k, size=100):
    """Pairs-tile face k on a square tile centred at (0, 0): sun, moon, camel, palm, urn, eagle."""
    hi, lo = FACE_COLOURS[k]
    bg = d.rad([(0, '#fff4e2'), (1, '#f0d2b0')])
    h = size / 2
    out = [rect(-h, -h, size, size, rx=8, fill=f'url(#{bg})', stroke=OUT, stroke_width=SW),
           rect(-h + 6, -h + 6, size - 12, size - 12, rx=5, fill='none', stroke=lo, stroke_width=2)]
    r = size * 0.36
    if k == 1:
        out.append(symbol(1, r, col=lo, fill=hi))
    elif k == 2:
        out.append(symbol(2, r, col=lo, fill=hi))
        out.append(circle(r * 0.5, -r * 0.5, r * 0.1, fill=lo))
    elif k == 3:  # camel
        out.append(path(f'M{f(-r*0.9)},{f(r*0.1)} C{f(-r*0.9)},{f(-r*0.3)} {f(-r*0.5)},{f(-r*0.2)} {f(-r*0.35)},{f(-r*0.5)} '
                        f'C{f(-r*0.15)},{f(-r*0.75)} {f(r*0.05)},{f(-r*0.3)} {f(r*0.2)},{f(-r*0.3)} '
                        f'C{f(r*0.35)},{f(-r*0.3)} {f(r*0.45)},{f(-r*0.7)} {f(r*0.6)},{f(-r*0.85)} '
                        f'L{f(r*0.9)},{f(-r*0.75)} L{f(r*0.72)},{f(-r*0.6)} C{f(r*0.6)},{f(-r*0.2)} {f(r*0.6)},{f(r*0.1)} {f(r*0.45)},{f(r*0.15)} '
                        f'L{f(r*0.45)},{f(r*0.85)} L{f(r*0.32)},{f(r*0.85)} L{f(r*0.3)},{f(r*0.2)} L{f(-r*0.5)},{f(r*0.2)} '
                        f'L{f(-r*0.55)},{f(r*0.85)} L{f(-r*0.68)},{f(r*0.85)} L{f(-r*0.72)},{f(r*0.15)} Z',
                        fill=hi, stroke=lo, stroke_width=2, stroke_linejoin='round'))
    elif k == 4:  # palm
        out.append(path(f'M{f(-r*0.05)},{f(r*0.85)} Q{f(r*0.15)},{f(0)} {f(0)},{f(-r*0.45)}', fill='none', stroke='#8a5a2c',
                        stroke_width=r * 0.16, stroke_linecap='round'))
        for a in (-160, -125, -90, -55, -20):
            t = math.radians(a)
            ex, ey = math.cos(t) * r * 0.95, -r * 0.45 + math.sin(t) * r * 0.6 + r * 0.25
            out.append(path(f'M0,{f(-r*0.45)} Q{f(ex*0.5)},{f(-r*0.45 + math.sin(t)*r*0.7)} {f(ex)},{f(ey)}',
                            fill='none', stroke=lo, stroke_width=r * 0.2, stroke_linecap='round'))
        out.append(circle(-r * 0.12, -r * 0.3, r * 0.09, fill='#8a5a2c'))
        out.append(circle(r * 0.1, -r * 0.28, r * 0.09, fill='#8a5a2c'))
    elif k == 5:  # urn
        out.append(path(f'M{f(-r*0.3)},{f(-r*0.8)} L{f(r*0.3)},{f(-r*0.8)} L{f(r*0.2)},{f(-r*0.55)} '
                        f'C{f(r*0.8)},{f(-r*0.4)} {f(r*0.75)},{f(r*0.45)} {f(r*0.25)},{f(r*0.6)} L{f(r*0.35)},{f(r*0.85)} '
                        f'L{f(-r*0.35)},{f(r*0.85)} L{f(-r*0.25)},{f(r*0.6)} C{f(-r*0.75)},{f(r*0.45)} {f(-r*0.8)},{f(-r*0.4)} '
                        f'{f(-r*0.2)},{f(-r*0.55)} Z', fill=hi, stroke=lo, stroke_width=2, stroke_linejoin='round'))
        out.append(path(f'M{f(-r*0.62)},{f(0)} Q0,{f(r*0.2)} {f(r*0.62)},{f(0)}', fill='none', stroke=lo, stroke_width=2))
        out.append(path(f'M{f(-r*0.55)},{f(-r*0.2)} Q0,{f(0)} {f(r*0.55)},{f(-r*0.2)}', fill='none', stroke=lo, stroke_width=2))
    else:  # eagle with spread wings
        out.append(path(f'M0,{f(-r*0.35)} C{f(-r*0.3)},{f(-r*0.7)} {f(-r*0.7)},{f(-r*0.75)} {f(-r*0.95)},{f(-r*0.45)} '
                        f'L{f(-r*0.6)},{f(-r*0.38)} L{f(-r*0.85)},{f(-r*0.18)} L{f(-r*0.45)},{f(-r*0.12)} L{f(-r*0.62)},{f(r*0.08)} '
                        f'L{f(-r*0.2)},{f(r*0.05)} L{f(-r*0.18)},{f(r*0.5)} L{f(-r*0.35)},{f(r*0.85)} L{f(r*0.35)},{f(r*0.85)} '
                        f'L{f(r*0.18)},{f(r*0.5)} L{f(r*0.2)},{f(r*0.05)} L{f(r*0.62)},{f(r*0.08)} L{f(r*0.45)},{f(-r*0.12)} '
                        f'L{f(r*0.85)},{f(-r*0.18)} L{f(r*0.6)},{f(-r*0.38)} L{f(r*0.95)},{f(-r*0.45)} '
                        f'C{f(r*0.7)},{f(-r*0.75)} {f(r*0.3)},{f(-r*0.7)} 0,{f(-r*0.35)} Z',
                        fill=hi, stroke=lo, stroke_width=2, stroke_linejoin='round'))
        out.append(circle(0, -r * 0.5, r * 0.17, fill=hi, stroke=lo, stroke_width=2))
    return '\n'.join(out)


def tile_back(d, size=100):
    """A pairs tile face down: carved stone with a rosette."""
    st = d.lin([(0, ROSE_LIGHT), (1, ROSE_DARK)], 0, 0, 1, 1)
    h = size / 2
    out = [rect(-h, -h, size, size, rx=8, fill=f'url(#{st})', stroke=OUT, stroke_width=SW),
           rect(-h + 7, -h + 7, size - 14, size - 14, rx=5, fill='none', stroke=ROSE_DEEP, stroke_width=1.5, opacity=0.7)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(ellipse(math.cos(a) * size * 0.16, math.sin(a) * size * 0.16, size * 0.09, size * 0.045,
                           transform=f'rotate({i*45} {f(math.cos(a)*size*0.16)} {f(math.sin(a)*size*0.16)})',
                           fill=ROSE_PALE, stroke=ROSE_DEEP, stroke_width=1))
    out.append(circle(0, 0, size * 0.08, fill=ROSE_DARK, stroke=ROSE_DEEP, stroke_width=1))
    return '\n'.join(out)


def disc(d, r, fixed=False):
    """A disc of the chest lock: a bronze wheel with a turquoise arrow pointing up at angle 0."""
    rim = d.rad([(0, BRONZE_LIGHT), (0.8, BRONZE), (1, BRONZE_DARK)])
    out = [circle(0, 0, r, fill=f'url(#{rim})', stroke=OUT, stroke_width=SW),
           circle(0, 0, r * 0.8, fill='none', stroke=BRONZE_DARK, stroke_width=2)]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line(math.cos(a) * r * 0.82, math.sin(a) * r * 0.82, math.cos(a) * r * 0.94, math.sin(a) * r * 0.94,
                        stroke=BRONZE_DARK, stroke_width=2))
    col, light = (ROSE_DARK, ROSE_LIGHT) if fixed else (TEAL, TEAL_LIGHT)
    out.append(poly([(0, -r * 0.72), (r * 0.3, -r * 0.25), (r * 0.12, -r * 0.25), (r * 0.12, r * 0.5), (-r * 0.12, r * 0.5),
                     (-r * 0.12, -r * 0.25), (-r * 0.3, -r * 0.25)], fill=col, stroke=OUT, stroke_width=1.5))
    out.append(poly([(0, -r * 0.62), (r * 0.14, -r * 0.36), (-r * 0.14, -r * 0.36)], fill=light))
    out.append(circle(0, 0, r * 0.12, fill=BRONZE_DARK, stroke=OUT, stroke_width=1))
    return '\n'.join(out)


def arrow_circle(r, deg, col, ring=OUT):
    """A carved circle holding an arrow turned `deg` clockwise from straight up."""
    return g([circle(0, 0, r, fill='none', stroke=ring, stroke_width=max(2, r * 0.1)),
              poly([(0, -r * 0.72), (r * 0.36, -r * 0.2), (r * 0.14, -r * 0.2), (r * 0.14, r * 0.6), (-r * 0.14, r * 0.6),
                    (-r * 0.14, -r * 0.2), (-r * 0.36, -r * 0.2)], fill=col, transform=f'rotate({f(deg)})')])


# ---- items -------------------------------------------------------------------------------

def tiles_item(d, s=1.0):
    """Three loose face-down wall tiles, stacked askew."""
    out = []
    for dx, dy, a in [(-10, 10, -14), (8, 4, 10), (-2, -8, -3)]:
        out.append(g(tile_back(d, 38 * s), transform=f'translate({f(dx*s)} {f(dy*s)}) rotate({a})'))
    return '\n'.join(out)


def key_shape(d, s=1.0, big=False):
    """A bronze key lying right: bow on the left, bit on the right."""
    br = d.lin([(0, BRONZE_LIGHT), (1, BRONZE_DARK)], 0, 0, 0, 1)
    if big:
        c = d.lin([(0, '#d4dde2'), (1, '#6f8491')], 0, 0, 0, 1)
        fill = f'url(#{c})'
    else:
        fill = f'url(#{br})'
    L = 30 * s
    out = [circle(-L * 0.7, 0, 11 * s, fill=fill, stroke=OUT, stroke_width=SW),
           circle(-L * 0.7, 0, 4.5 * s, fill='#2a140b')]
    out.append(rect(-L * 0.35, -3.5 * s, L * 1.3, 7 * s, fill=fill, stroke=OUT, stroke_width=SW))
    if big:
        out.append(path(f'M{f(L*0.55)},{f(3.5*s)} v{f(10*s)} h{f(6*s)} v{f(-5*s)} h{f(4*s)} v{f(8*s)} h{f(6*s)} v{f(-13*s)} Z',
                        fill=fill, stroke=OUT, stroke_width=SW))
        out.append(circle(-L * 0.7, 0, 8 * s, fill='none', stroke=TEAL, stroke_width=2 * s))
    else:
        out.append(path(f'M{f(L*0.6)},{f(3.5*s)} v{f(9*s)} h{f(8*s)} v{f(-9*s)} Z', fill=fill, stroke=OUT, stroke_width=SW))
    return '\n'.join(out)


def flute(d, s=1.0):
    """A reed flute lying slanted, with finger holes."""
    reed = d.lin([(0, '#f1dca0'), (1, '#b8903e')], 0, 0, 0, 1)
    L = 34 * s
    out = [g([rect(-L, -5 * s, 2 * L, 10 * s, rx=5 * s, fill=f'url(#{reed})', stroke=OUT, stroke_width=SW),
              rect(-L + 8 * s, -5 * s, 4 * s, 10 * s, fill=WINE),
              rect(L - 12 * s, -5 * s, 4 * s, 10 * s, fill=WINE)]
             + [circle(-L * 0.35 + i * 9 * s, 0, 2.2 * s, fill='#3a2210') for i in range(5)],
             transform='rotate(-30)')]
    return '\n'.join(out)


def stick(d, s=1.0):
    """The carved acacia stick with a turquoise-banded head: the magic stick."""
    wood = d.lin([(0, '#a8703e'), (1, '#5e3a1a')], 0, 0, 1, 0)
    L = 34 * s
    return g([rect(-4 * s, -L, 8 * s, 2 * L, rx=4 * s, fill=f'url(#{wood})', stroke=OUT, stroke_width=SW),
              circle(0, -L, 8 * s, fill=TEAL, stroke=OUT, stroke_width=SW),
              circle(-2 * s, -L - 2 * s, 3 * s, fill=TEAL_LIGHT),
              rect(-5 * s, -L + 10 * s, 10 * s, 4 * s, fill=TEAL, stroke=OUT, stroke_width=1),
              rect(-5 * s, -L + 18 * s, 10 * s, 4 * s, fill=GOLD, stroke=OUT, stroke_width=1)],
             transform='rotate(35)')


def wand_seal(d, r, glow=True):
    """The glowing seal on the niche's panel, marked with the stick that breaks it."""
    gl = d.rad([(0, TEAL_LIGHT, 0.9), (0.6, TEAL, 0.55), (1, TEAL, 0.0)])
    disc_ = d.rad([(0, '#f4e3c4'), (1, '#c9a070')])
    out = []
    if glow:
        out.append(circle(0, 0, r * 1.35, fill=f'url(#{gl})'))
    out.append(circle(0, 0, r, fill=f'url(#{disc_})', stroke=OUT, stroke_width=SW))
    out.append(circle(0, 0, r * 0.82, fill='none', stroke=TEAL, stroke_width=max(1.5, r * 0.06), stroke_dasharray=f'{f(r*0.2)} {f(r*0.12)}'))
    # the stick drawn on the seal, its turquoise head up
    out.append(g([rect(-r * 0.07, -r * 0.45, r * 0.14, r * 1.0, rx=r * 0.06, fill='#7a4a22', stroke=OUT, stroke_width=1),
                  circle(0, -r * 0.5, r * 0.15, fill=TEAL, stroke=OUT, stroke_width=1)], transform='rotate(35)'))
    for i in range(4):
        a = math.radians(-60 + i * 30)
        out.append(line(math.cos(a) * r * 0.3 + r * 0.28, math.sin(a) * r * 0.3 - r * 0.42, math.cos(a) * r * 0.5 + r * 0.28,
                        math.sin(a) * r * 0.5 - r * 0.42, stroke=GOLD, stroke_width=max(1.5, r * 0.05), stroke_linecap='round'))
    return '\n'.join(out)
