"""The things of chapter 8, each centred on its origin and drawn at item size when s = 1 (about
70 units across), so the scene, the close-ups and the inventory share one drawing."""
import math, random
from svg import *
from world import *


def tumi(doc, s=1.0):
    """The ceremonial knife: a half-moon copper blade under a gold handle topped by a little figure."""
    bl = doc.lin([(0, '#f6d2a0'), (0.5, '#d08a52'), (1, '#8a4a22')], 0, 0, 0, 1)
    gd = doc.lin(GOLD, 0, 0, 1, 0)
    o = []
    # the blade: a wide crescent edge
    o.append(path(f'M{f(-26 * s)},{f(12 * s)} C{f(-24 * s)},{f(32 * s)} {f(24 * s)},{f(32 * s)} {f(26 * s)},{f(12 * s)} '
                  f'C{f(14 * s)},{f(16 * s)} {f(-14 * s)},{f(16 * s)} {f(-26 * s)},{f(12 * s)}Z', fill=f'url(#{bl})', stroke=LINE, stroke_width=SW * s))
    o.append(path(f'M{f(-20 * s)},{f(20 * s)} C{f(-10 * s)},{f(27 * s)} {f(10 * s)},{f(27 * s)} {f(20 * s)},{f(20 * s)}', stroke='#fff0d8',
                  stroke_width=1.4 * s, fill='none', opacity=0.8))
    # neck and handle
    o.append(path(f'M{f(-5 * s)},{f(15 * s)} L{f(-4 * s)},{f(-16 * s)} L{f(4 * s)},{f(-16 * s)} L{f(5 * s)},{f(15 * s)}Z', fill=f'url(#{gd})', stroke=LINE, stroke_width=SW * s))
    for yy in (-8, 0, 8):
        o.append(rect(-6 * s, yy * s, 12 * s, 3 * s, rx=1 * s, fill='#9a6a14', stroke=LINE, stroke_width=0.6 * s))
    # the little standing figure with a fan headdress
    o.append(rect(-7 * s, -26 * s, 14 * s, 11 * s, rx=2 * s, fill=f'url(#{gd})', stroke=LINE, stroke_width=SW * s))
    o.append(circle(-2.5 * s, -21 * s, 1.3 * s, fill=LINE))
    o.append(circle(2.5 * s, -21 * s, 1.3 * s, fill=LINE))
    o.append(path(f'M{f(-11 * s)},{f(-26 * s)} L{f(-8 * s)},{f(-36 * s)} L{f(-3 * s)},{f(-29 * s)} L{f(0)},{f(-38 * s)} L{f(3 * s)},{f(-29 * s)} L{f(8 * s)},{f(-36 * s)} L{f(11 * s)},{f(-26 * s)}Z',
                  fill=f'url(#{gd})', stroke=LINE, stroke_width=SW * s, stroke_linejoin='round'))
    o.append(circle(0, -33 * s, 2 * s, fill='#2f8a6a'))
    return o


def pestle(doc, s=1.0):
    """The byrkalka: a long grinding stone of dark green-grey with a knobbed end and a cord grip."""
    st = doc.lin([(0, '#a4b0a0'), (0.45, '#6f7d6c'), (1, '#3a453a')], 0, 0, 1, 0)
    o = []
    o.append(path(f'M{f(-6 * s)},{f(-30 * s)} C{f(-9 * s)},{f(-38 * s)} {f(9 * s)},{f(-38 * s)} {f(6 * s)},{f(-30 * s)} '
                  f'L{f(9 * s)},{f(14 * s)} C{f(16 * s)},{f(20 * s)} {f(15 * s)},{f(36 * s)} {f(0)},{f(36 * s)} '
                  f'C{f(-15 * s)},{f(36 * s)} {f(-16 * s)},{f(20 * s)} {f(-9 * s)},{f(14 * s)}Z', fill=f'url(#{st})', stroke=LINE, stroke_width=SW * s))
    o.append(ellipse(-4 * s, 24 * s, 3 * s, 6 * s, fill='#dfe6da', opacity=0.45))
    o.append(line(-3 * s, -28 * s, -4 * s, 10 * s, stroke='#dfe6da', stroke_width=1.4 * s, opacity=0.45))
    # red and cream cord wound round the grip
    for i in range(5):
        yy = (-22 + i * 5) * s
        o.append(path(f'M{f(-7.5 * s)},{f(yy)} Q{f(0)},{f(yy + 4 * s)} {f(7.8 * s)},{f(yy + 1 * s)}', stroke=RED if i % 2 == 0 else CREAM,
                      stroke_width=3 * s, fill='none', stroke_linecap='round'))
    o.append(path(f'M{f(-7 * s)},{f(-2 * s)} q{f(-8 * s)},{f(6 * s)} {f(-4 * s)},{f(14 * s)}', stroke=RED, stroke_width=2 * s, fill='none', stroke_linecap='round'))
    return o


def leaf_shape(cx, cy, ln, wd, ang, fill, vein='#3d6a24', s=1.0):
    a = math.radians(ang)
    ex, ey = cx + ln * math.cos(a), cy + ln * math.sin(a)
    nx, ny = -math.sin(a) * wd, math.cos(a) * wd
    mx, my = (cx + ex) / 2, (cy + ey) / 2
    d = (f'M{f(cx)},{f(cy)} Q{f(mx + nx)},{f(my + ny)} {f(ex)},{f(ey)} Q{f(mx - nx)},{f(my - ny)} {f(cx)},{f(cy)}Z')
    return [path(d, fill=fill, stroke=LINE, stroke_width=SW * 0.6 * s, stroke_linejoin='round'),
            line(cx, cy, cx + (ex - cx) * 0.85, cy + (ey - cy) * 0.85, stroke=vein, stroke_width=0.9 * s, opacity=0.8)]


def herb(doc, s=1.0, seed=8, flowers=True, stems=7):
    """A clump of muña, the mountain mint: upright stems with paired leaves and pale lilac flowers.
    Origin in the middle of the clump; the stems rise from y = +40 s."""
    rnd = random.Random(seed)
    lf = [doc.lin([(0, '#a6d26a'), (1, '#4f8a30')], 0, 0, 1, 1), doc.lin([(0, '#8cc25a'), (1, '#3e7428')], 0, 0, 1, 1)]
    o = []
    for i in range(stems):
        bx = (-12 + 24 * i / max(1, stems - 1)) * s
        ang = -90 + (i - (stems - 1) / 2) * 12 + rnd.uniform(-5, 5)
        ln = rnd.uniform(62, 80) * s
        a = math.radians(ang)
        tx, ty = bx + ln * math.cos(a), 40 * s + ln * math.sin(a)
        o.append(path(f'M{f(bx)},{f(40 * s)} Q{f(bx + (tx - bx) * 0.3)},{f(40 * s + (ty - 40 * s) * 0.6)} {f(tx)},{f(ty)}', stroke='#4a7a2a',
                      stroke_width=2.2 * s, fill='none', stroke_linecap='round'))
        for k in range(4):
            t = 0.3 + k * 0.2
            px, py = bx + (tx - bx) * t, 40 * s + (ty - 40 * s) * t
            sz = (16 - k * 2.5) * s
            o += leaf_shape(px, py, sz, sz * 0.42, ang - 55, f'url(#{rnd.choice(lf)})', s=s)
            o += leaf_shape(px, py, sz, sz * 0.42, ang + 55, f'url(#{rnd.choice(lf)})', s=s)
        if flowers:
            for k in range(4):
                o.append(circle(tx + rnd.uniform(-3, 3) * s, ty + rnd.uniform(-3, 4) * s, rnd.uniform(2.2, 3.2) * s,
                                fill=rnd.choice(['#d8c4f0', '#c0a6e6', '#efe4fa']), stroke='#6a4a8a', stroke_width=0.5 * s))
    return o


def mortar(doc, s=1.0):
    """The pot: a round granite mortar bowl on a flat foot, its rim carved with a step pattern.
    Origin at the middle of the mouth."""
    st = doc.lin([(0, '#d7cdb8'), (0.5, '#a89c84'), (1, '#6e6452')], 0, 0, 1, 0.3)
    o = [shadow(doc, 0, 46 * s, 60 * s, 10 * s, 0.45)]
    o.append(path(f'M{f(-56 * s)},{f(0)} C{f(-56 * s)},{f(34 * s)} {f(-30 * s)},{f(44 * s)} {f(-18 * s)},{f(44 * s)} L{f(18 * s)},{f(44 * s)} '
                  f'C{f(30 * s)},{f(44 * s)} {f(56 * s)},{f(34 * s)} {f(56 * s)},{f(0)}Z', fill=f'url(#{st})', stroke=LINE, stroke_width=SW * s))
    o.append(rect(-24 * s, 40 * s, 48 * s, 8 * s, rx=3 * s, fill='#8c8170', stroke=LINE, stroke_width=SW * 0.8 * s))
    # carved band of steps
    d = ''
    for i in range(8):
        x = (-44 + i * 11) * s
        d += f'M{f(x)},{f(20 * s)} h{f(4 * s)} v{f(-4 * s)} h{f(4 * s)} v{f(-4 * s)} h{f(3 * s)} '
    o.append(path(d, stroke='#5a5040', stroke_width=1.3 * s, fill='none', opacity=0.8))
    o.append(path(f'M{f(-46 * s)},{f(8 * s)} C{f(-44 * s)},{f(26 * s)} {f(-32 * s)},{f(36 * s)} {f(-22 * s)},{f(38 * s)}', stroke='#f0e8d8',
                  stroke_width=2 * s, fill='none', opacity=0.5, stroke_linecap='round'))
    # the mouth
    o.append(ellipse(0, 0, 56 * s, 13 * s, fill='#b9ad95', stroke=LINE, stroke_width=SW * s))
    inn = doc.lin([(0, '#3e372c'), (1, '#7a6e5a')], 0, 0, 0, 1)
    o.append(ellipse(0, 1.5 * s, 47 * s, 9.5 * s, fill=f'url(#{inn})'))
    return o


def chops(doc, s=1.0):
    """Chopped leaves lying in the mortar's mouth."""
    rnd = random.Random(21)
    o = []
    for _ in range(26):
        x, y = rnd.uniform(-38, 38) * s, rnd.uniform(-5, 6) * s
        if (x / (40 * s)) ** 2 + (y / (8 * s)) ** 2 > 1:
            continue
        o.append(ellipse(x, y, rnd.uniform(3, 6) * s, rnd.uniform(1.5, 2.6) * s, fill=rnd.choice(['#7fbf4a', '#5e9c36', '#a8d46a']),
                         stroke='#2f5a1c', stroke_width=0.5 * s, transform=f'rotate({rnd.randint(-40, 40)} {f(x)} {f(y)})'))
    return o


def powder_heap(doc, s=1.0):
    """Fine green powder heaped in the mortar's mouth."""
    gr = doc.rad([(0, '#c8e89a'), (0.6, '#8cc25a'), (1, '#5e9a3a')], 0.45, 0.3, 0.7)
    o = [path(f'M{f(-40 * s)},{f(3 * s)} C{f(-26 * s)},{f(-6 * s)} {f(-12 * s)},{f(-14 * s)} {f(0)},{f(-14 * s)} C{f(12 * s)},{f(-14 * s)} {f(26 * s)},{f(-6 * s)} {f(40 * s)},{f(3 * s)} '
              f'C{f(20 * s)},{f(9 * s)} {f(-20 * s)},{f(9 * s)} {f(-40 * s)},{f(3 * s)}Z', fill=f'url(#{gr})', stroke='#3f6a24', stroke_width=SW * 0.6 * s)]
    rnd = random.Random(4)
    for _ in range(18):
        o.append(circle(rnd.uniform(-30, 30) * s, rnd.uniform(-8, 3) * s, 0.9 * s, fill='#eaf6d0', opacity=0.8))
    return o


def powder_bowl(doc, s=1.0):
    """The powder as an item: a little clay bowl with a green heap."""
    cl = doc.lin(CLAY, 0, 0, 1, 0.4)
    o = [path(f'M{f(-30 * s)},{f(0)} C{f(-30 * s)},{f(20 * s)} {f(-16 * s)},{f(26 * s)} {f(0)},{f(26 * s)} C{f(16 * s)},{f(26 * s)} {f(30 * s)},{f(20 * s)} {f(30 * s)},{f(0)}Z',
              fill=f'url(#{cl})', stroke=LINE, stroke_width=SW * s)]
    o.append(path(f'M{f(-22 * s)},{f(10 * s)} h{f(44 * s)}', stroke=CREAM, stroke_width=2.4 * s))
    for i in range(7):
        o.append(path(f'M{f((-19 + i * 6) * s)},{f(14 * s)} l{f(3 * s)},{f(4 * s)} l{f(3 * s)},{f(-4 * s)}', stroke=CREAM, stroke_width=1.2 * s, fill='none'))
    gr = doc.rad([(0, '#d8f0a8'), (0.6, '#8cc25a'), (1, '#4e8a2e')], 0.45, 0.3, 0.7)
    o.append(path(f'M{f(-30 * s)},{f(0)} C{f(-20 * s)},{f(-10 * s)} {f(-10 * s)},{f(-24 * s)} {f(0)},{f(-24 * s)} C{f(10 * s)},{f(-24 * s)} {f(20 * s)},{f(-10 * s)} {f(30 * s)},{f(0)}Z',
                  fill=f'url(#{gr})', stroke='#3f6a24', stroke_width=SW * 0.8 * s))
    o.append(ellipse(0, 0, 30 * s, 5 * s, fill='#e0a070', stroke=LINE, stroke_width=SW * 0.8 * s))
    o.append(path(f'M{f(-29 * s)},{f(0)} C{f(-18 * s)},{f(-8 * s)} {f(18 * s)},{f(-8 * s)} {f(29 * s)},{f(0)}Z', fill=f'url(#{gr})'))
    for dx, dy in ((-8, -16), (4, -12), (-2, -6), (10, -6)):
        o.append(circle(dx * s, dy * s, 1.2 * s, fill='#f0fae0'))
    return o


def potion(doc, s=1.0):
    """A small flask of glowing blue tonic with a cork and a woven strap."""
    liq = doc.lin([(0, '#9ef0ff'), (0.5, '#2fb6e0'), (1, '#1560a8')], 0, 0, 1, 1)
    gl = doc.lin([(0, '#e8fbff', 0.6), (1, '#bfe8f5', 0.25)], 0, 0, 1, 0)
    o = [glow(doc, 0, 8 * s, 34 * s, '#7fe0ff', 0.35)]
    o.append(path(f'M{f(-7 * s)},{f(-22 * s)} L{f(-7 * s)},{f(-8 * s)} C{f(-26 * s)},{f(-2 * s)} {f(-26 * s)},{f(28 * s)} {f(0)},{f(30 * s)} '
                  f'C{f(26 * s)},{f(28 * s)} {f(26 * s)},{f(-2 * s)} {f(7 * s)},{f(-8 * s)} L{f(7 * s)},{f(-22 * s)}Z', fill=f'url(#{gl})', stroke=LINE, stroke_width=SW * s))
    o.append(path(f'M{f(-19 * s)},{f(6 * s)} C{f(-22 * s)},{f(22 * s)} {f(-10 * s)},{f(28 * s)} {f(0)},{f(28 * s)} C{f(10 * s)},{f(28 * s)} {f(22 * s)},{f(22 * s)} {f(19 * s)},{f(6 * s)} '
                  f'C{f(8 * s)},{f(10 * s)} {f(-8 * s)},{f(2 * s)} {f(-19 * s)},{f(6 * s)}Z', fill=f'url(#{liq})'))
    o.append(circle(-6 * s, 16 * s, 2 * s, fill='#e8fbff', opacity=0.8))
    o.append(circle(5 * s, 20 * s, 1.4 * s, fill='#e8fbff', opacity=0.7))
    o.append(path(f'M{f(-14 * s)},{f(0)} C{f(-18 * s)},{f(8 * s)} {f(-17 * s)},{f(16 * s)} {f(-13 * s)},{f(20 * s)}', stroke='#ffffff', stroke_width=2 * s, fill='none', opacity=0.7, stroke_linecap='round'))
    o.append(rect(-8 * s, -31 * s, 16 * s, 10 * s, rx=2 * s, fill='#b07a44', stroke=LINE, stroke_width=SW * 0.8 * s))
    o.append(path(f'M{f(-9 * s)},{f(-14 * s)} h{f(18 * s)}', stroke=RED, stroke_width=3.2 * s))
    o.append(path(f'M{f(-9 * s)},{f(-14 * s)} C{f(-20 * s)},{f(-18 * s)} {f(-22 * s)},{f(-30 * s)} {f(-12 * s)},{f(-34 * s)}', stroke=RED, stroke_width=2 * s, fill='none'))
    return o


def cube(doc, s, face, side, top, paint=None, cell=68):
    """A stone cube seen from a little above the right: three faces and a painted front."""
    o = [poly([(-14 * s, -6 * s), (14 * s, -6 * s), (14 * s, 22 * s), (-14 * s, 22 * s)], fill=face, stroke=LINE, stroke_width=SW * 0.8 * s, stroke_linejoin='round'),
         poly([(14 * s, -6 * s), (22 * s, -14 * s), (22 * s, 14 * s), (14 * s, 22 * s)], fill=side, stroke=LINE, stroke_width=SW * 0.8 * s, stroke_linejoin='round'),
         poly([(-14 * s, -6 * s), (-6 * s, -14 * s), (22 * s, -14 * s), (14 * s, -6 * s)], fill=top, stroke=LINE, stroke_width=SW * 0.8 * s, stroke_linejoin='round')]
    if paint:
        o.append(g(paint, transform=f'translate({f(-12 * s)} {f(-4 * s)}) scale({f(24 * s / cell)})'))
    return o


def crystal(doc, s=1.0):
    """The crystal: a cluster of violet and cyan points on a rough stone foot."""
    o = [glow(doc, 0, -4 * s, 40 * s, '#c6a8ff', 0.55)]
    fc = [doc.lin([(0, '#f2e8ff'), (0.5, '#b28af0'), (1, '#6a3ab8')], 0, 0, 1, 1),
          doc.lin([(0, '#e6fbff'), (0.5, '#8ad8f0'), (1, '#3a8ab8')], 0, 0, 1, 1)]
    for (bx, ang, ln, wd, k) in [(-12, -24, 30, 7, 1), (12, 22, 30, 7, 1), (-4, -8, 44, 9, 0), (6, 8, 38, 8, 0)]:
        a = math.radians(ang - 90)
        tx, ty = bx * s + ln * s * math.cos(a), 16 * s + ln * s * math.sin(a)
        nx, ny = -math.sin(a) * wd * s, math.cos(a) * wd * s
        mx, my = bx * s + (tx - bx * s) * 0.78, 16 * s + (ty - 16 * s) * 0.78
        o.append(poly([(bx * s - nx, 16 * s - ny), (mx - nx, my - ny), (tx, ty), (mx + nx, my + ny), (bx * s + nx, 16 * s + ny)],
                      fill=f'url(#{fc[k]})', stroke='#3a1e6a', stroke_width=SW * 0.8 * s, stroke_linejoin='round'))
        o.append(line(bx * s, 16 * s, tx, ty, stroke='#ffffff', stroke_width=1.2 * s, opacity=0.55))
    o.append(path(f'M{f(-22 * s)},{f(22 * s)} C{f(-20 * s)},{f(12 * s)} {f(20 * s)},{f(12 * s)} {f(22 * s)},{f(22 * s)} C{f(12 * s)},{f(28 * s)} {f(-12 * s)},{f(28 * s)} {f(-22 * s)},{f(22 * s)}Z',
                  fill='#8a8070', stroke=LINE, stroke_width=SW * 0.8 * s))
    for dx, dy in ((-16, -20), (18, -26), (2, -38)):
        o.append(path(f'M{f(dx * s)},{f((dy - 4) * s)} l{f(1 * s)},{f(3 * s)} l{f(3 * s)},{f(1 * s)} l{f(-3 * s)},{f(1 * s)} l{f(-1 * s)},{f(3 * s)} l{f(-1 * s)},{f(-3 * s)} l{f(-3 * s)},{f(-1 * s)} l{f(3 * s)},{f(-1 * s)}Z',
                      fill='#ffffff', opacity=0.9))
    return o


def cog1(doc, s=1.0):
    """The first cog: bright bronze, eight broad teeth, a sun on its hub."""
    return cog(doc, 30 * s, 8, BRONZE, s, 'sun')


def cog2(doc, s=1.0):
    """The second cog: green with age, twelve narrow teeth, a moon on its hub."""
    return cog(doc, 30 * s, 12, VERDIGRIS, s, 'moon', hub_col='#1e4a3e')


# --- the serpent, the condor and the puma: the three worlds carved on the turning circles ---

def condor(col, s=1.0, sw=0.0):
    """A condor with spread wings, seen from below, head up."""
    d = (f'M0,{f(-20 * s)} C{f(4 * s)},{f(-20 * s)} {f(5 * s)},{f(-14 * s)} {f(3 * s)},{f(-11 * s)} L{f(8 * s)},{f(-8 * s)} '
         f'L{f(34 * s)},{f(-14 * s)} L{f(30 * s)},{f(-8 * s)} L{f(36 * s)},{f(-6 * s)} L{f(30 * s)},{f(-1 * s)} L{f(33 * s)},{f(2 * s)} L{f(8 * s)},{f(4 * s)} '
         f'L{f(10 * s)},{f(18 * s)} L{f(3 * s)},{f(13 * s)} L0,{f(20 * s)} L{f(-3 * s)},{f(13 * s)} L{f(-10 * s)},{f(18 * s)} L{f(-8 * s)},{f(4 * s)} '
         f'L{f(-33 * s)},{f(2 * s)} L{f(-30 * s)},{f(-1 * s)} L{f(-36 * s)},{f(-6 * s)} L{f(-30 * s)},{f(-8 * s)} L{f(-34 * s)},{f(-14 * s)} L{f(-8 * s)},{f(-8 * s)} '
         f'L{f(-3 * s)},{f(-11 * s)} C{f(-5 * s)},{f(-14 * s)} {f(-4 * s)},{f(-20 * s)} 0,{f(-20 * s)}Z')
    o = [path(d, fill=col, stroke=LINE if sw else 'none', stroke_width=sw, stroke_linejoin='round')]
    o.append(path(f'M{f(-5 * s)},{f(-10 * s)} Q0,{f(-6 * s)} {f(5 * s)},{f(-10 * s)}', stroke=CREAM, stroke_width=2.4 * s, fill='none'))
    o.append(circle(0, -16 * s, 1.3 * s, fill=CREAM))
    return o


def puma(col, s=1.0, sw=0.0):
    """A striding puma seen from the side, head to the right, tail curled up."""
    d = (f'M{f(-22 * s)},{f(-2 * s)} C{f(-14 * s)},{f(-8 * s)} {f(8 * s)},{f(-8 * s)} {f(14 * s)},{f(-6 * s)} L{f(18 * s)},{f(-12 * s)} '
         f'L{f(20 * s)},{f(-8 * s)} L{f(24 * s)},{f(-11 * s)} L{f(26 * s)},{f(-4 * s)} L{f(22 * s)},{f(0)} L{f(17 * s)},{f(0)} '
         f'L{f(16 * s)},{f(12 * s)} L{f(12 * s)},{f(12 * s)} L{f(11 * s)},{f(3 * s)} L{f(-10 * s)},{f(4 * s)} L{f(-12 * s)},{f(12 * s)} '
         f'L{f(-16 * s)},{f(12 * s)} L{f(-17 * s)},{f(3 * s)} C{f(-26 * s)},{f(2 * s)} {f(-30 * s)},{f(-8 * s)} {f(-26 * s)},{f(-16 * s)} '
         f'L{f(-23 * s)},{f(-14 * s)} C{f(-26 * s)},{f(-8 * s)} {f(-25 * s)},{f(-4 * s)} {f(-22 * s)},{f(-2 * s)}Z')
    o = [path(d, fill=col, stroke=LINE if sw else 'none', stroke_width=sw, stroke_linejoin='round')]
    o.append(circle(21 * s, -6 * s, 1.2 * s, fill=CREAM))
    for dx in (-8, -2, 4):
        o.append(circle(dx * s, -3 * s, 1.2 * s, fill=CREAM, opacity=0.8))
    return o


def serpent(col, s=1.0, sw=0.0, ln=60):
    """A zigzag serpent, head to the right."""
    n = 6
    d = f'M{f(-ln / 2 * s)},0'
    for i in range(n):
        x0 = -ln / 2 + ln * (i + 0.5) / n
        d += f' Q{f(x0 * s)},{f((-9 if i % 2 else 9) * s)} {f((-ln / 2 + ln * (i + 1) / n) * s)},0'
    o = [path(d, stroke=col, stroke_width=6 * s, fill='none', stroke_linecap='round')]
    o.append(ellipse((ln / 2 + 3) * s, 0, 6 * s, 4.4 * s, fill=col))
    o.append(circle((ln / 2 + 5) * s, -1.2 * s, 1.1 * s, fill=CREAM))
    o.append(path(f'M{f((ln / 2 + 9) * s)},0 l{f(4 * s)},{f(-2 * s)} M{f((ln / 2 + 9) * s)},0 l{f(4 * s)},{f(2 * s)}', stroke=RED, stroke_width=1 * s))
    return o
