"""The Pantheon's pieces, drawn around their own origin so that the scene and the close-ups share
them at different sizes: marble, porphyry, giallo antico, grey granite and old bronze."""
import math, random
from svg import *

INK = '#3f3026'          # outline colour everywhere
MARBLE = ('#f4ecdc', '#e4d6bc', '#c8b596')
GIALLO = ('#efc873', '#d9a64c', '#a97a2e')
PORPHYRY = ('#9a3d48', '#74283a', '#4e1826')
GRANITE = ('#a3a3aa', '#7f8088', '#5c5d66')
PAVO = ('#f5f0ea', '#ddd2d6', '#8a6a86')
BRONZE = ('#e5b263', '#b47e35', '#74491c')
SERPENTINE = ('#5f9a6a', '#3e7450', '#264c34')
WATER = ('#9fe3ff', '#3fa8e0', '#1f5fa8')
WOOD = ('#c98b4f', '#93582c', '#5e3518')

# The discs of the tower, smallest first: face colours and widths in close-up units.
DISCS = [('b1', GIALLO, 76), ('b2', PORPHYRY, 114), ('b3', SERPENTINE, 152), ('b4', GRANITE, 190)]
DISC_H = 70

# The square grid's target, the floor patch under the oculus shows it: True = a round porphyry
# inlay (state 1), False = a square giallo inlay (state 2); row by row from the top.
GRID_TARGET = [i in (3, 6, 11, 16) for i in range(1, 17)]


def sw(k):
    """Outline weight at scale k (close-ups 3, scene about 1.6)."""
    return f(max(1.2, 2.6 * min(k, 1.4)))


def vgrad(d, c, x1=0, y1=0, x2=0, y2=1):
    return f'url(#{d.lin([(0, c[0]), (0.55, c[1]), (1, c[2])], x1, y1, x2, y2)})'


def hgrad(d, c):
    return f'url(#{d.lin([(0, c[1]), (0.35, c[0]), (1, c[2])], 0, 0, 1, 0)})'


# --- tower --------------------------------------------------------------------------------------
def disc(d, colours, w, k=1.0, lifted=False):
    """A stone disc centred on its origin, w wide; lifted it floats up with a gold glow."""
    w, h = w * k, DISC_H * k
    dy = -22 * k if lifted else 0
    o = []
    if lifted:
        glow = d.rad([(0, '#fff2b0', 0.9), (0.6, '#ffd866', 0.35), (1, '#ffd866', 0)])
        o.append(ellipse(0, dy, w * 0.72, h * 0.95, fill=f'url(#{glow})'))
        o.append(ellipse(0, h * 0.42, w * 0.42, h * 0.12, fill='#000', opacity=0.18))
    r = h * 0.32
    o.append(rect(-w / 2, dy - h / 2 + 4 * k, w, h - 8 * k, rx=r, fill=hgrad(d, colours), stroke=INK, stroke_width=sw(k)))
    o.append(rect(-w / 2 + 6 * k, dy - h / 2 + 10 * k, w - 12 * k, h * 0.16, rx=h * 0.08, fill='#fff', opacity=0.28))
    o.append(line(-w / 2 + r * 0.6, dy + h * 0.18, w / 2 - r * 0.6, dy + h * 0.18, stroke=colours[2], stroke_width=sw(k * 0.6), opacity=0.6))
    # the hole the post runs through
    o.append(rect(-7 * k, dy - h / 2 + 4 * k, 14 * k, h - 8 * k, fill='#2a1d16', opacity=0.35))
    if lifted:
        o.append(rect(-w / 2 - 3 * k, dy - h / 2 + 1 * k, w + 6 * k, h - 2 * k, rx=r + 3 * k, fill='none', stroke='#ffd24a', stroke_width=f(3 * k)))
    return o


def post(d, k=1.0, top=80, bottom=430):
    """A bronze post, its axis at x 0, running from `top` to `bottom` (in its own units)."""
    pole = d.lin([(0, BRONZE[2]), (0.4, BRONZE[0]), (1, BRONZE[2])], 0, 0, 1, 0)
    return [rect(-8 * k, top, 16 * k, bottom - top, rx=4 * k, fill=f'url(#{pole})', stroke=INK, stroke_width=sw(k)),
            circle(0, top, 12 * k, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=sw(k))]


def tower_board(d, x0, x1, y, k=1.0):
    """The granite board the three posts stand in."""
    return [rect(x0, y, x1 - x0, 22 * k, rx=5 * k, fill=vgrad(d, GRANITE), stroke=INK, stroke_width=sw(k)),
            rect(x0 + 10 * k, y + 22 * k, x1 - x0 - 20 * k, 10 * k, fill=GRANITE[2], stroke=INK, stroke_width=sw(k * 0.7))]


def lamp(d, k=1.0, lit=False):
    """A round lamp socket; lit it glows green (with a tick, for colour-blind eyes)."""
    o = [circle(0, 0, 16 * k, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=sw(k))]
    if lit:
        gl = d.rad([(0, '#e9ffd8'), (0.45, '#6fe06a'), (1, '#1f8a3a')])
        halo = d.rad([(0, '#9dff8a', 0.6), (1, '#9dff8a', 0)])
        o = [circle(0, 0, 32 * k, fill=f'url(#{halo})')] + o
        o.append(circle(0, 0, 11 * k, fill=f'url(#{gl})', stroke=INK, stroke_width=sw(k * 0.6)))
        o.append(path(f'M{f(-5 * k)},0 l{f(4 * k)},{f(4 * k)} l{f(7 * k)},{f(-8 * k)}', fill='none', stroke='#1c4a22', stroke_width=f(2.4 * k), stroke_linecap='round', stroke_linejoin='round'))
    else:
        o.append(circle(0, 0, 11 * k, fill='#3b3a36', stroke=INK, stroke_width=sw(k * 0.6)))
        o.append(circle(-3 * k, -3 * k, 3 * k, fill='#fff', opacity=0.25))
    return o


def arrow_down(d, k=1.0):
    """A gilded arrow pointing down at a post, framed by two laurel sprigs: 'the tower goes here'."""
    gold = vgrad(d, GIALLO)
    o = [path(f'M{f(-16 * k)},{f(-30 * k)} h{f(32 * k)} v{f(26 * k)} h{f(14 * k)} l{f(-30 * k)},{f(34 * k)} l{f(-30 * k)},{f(-34 * k)} h{f(14 * k)}z',
              fill=gold, stroke=INK, stroke_width=sw(k), stroke_linejoin='round')]
    for s in (-1, 1):
        for i in range(4):
            y = -26 * k + i * 11 * k
            o.append(ellipse(s * (30 + i * 2) * k, y, 8 * k, 4 * k, fill=SERPENTINE[0], stroke=INK, stroke_width=sw(k * 0.5),
                             transform=f'rotate({s * 35} {f(s * (30 + i * 2) * k)} {f(y)})'))
    return o


# --- grid tiles ---------------------------------------------------------------------------------
def floor_tile(d, s, round_, k=1.0):
    """A square floor tile of side s, top-left at (0, 0): a porphyry disc on granite (round) or a
    giallo square inlay on pavonazzetto (square), as the Pantheon's floor alternates them."""
    o = []
    if round_:
        o.append(rect(0, 0, s, s, rx=3 * k, fill=vgrad(d, GRANITE), stroke=INK, stroke_width=sw(k)))
        o.append(circle(s / 2, s / 2, s * 0.36, fill=vgrad(d, PORPHYRY), stroke=INK, stroke_width=sw(k)))
        o.append(circle(s / 2 - s * 0.1, s / 2 - s * 0.12, s * 0.1, fill='#fff', opacity=0.22))
    else:
        o.append(rect(0, 0, s, s, rx=3 * k, fill=vgrad(d, PAVO), stroke=INK, stroke_width=sw(k)))
        o.append(path(f'M{f(s * 0.1)},{f(s * 0.3)} q{f(s * 0.3)},{f(-s * 0.12)} {f(s * 0.8)},{f(s * 0.05)}', fill='none', stroke=PAVO[2], stroke_width=f(1.2 * k), opacity=0.5))
        o.append(rect(s * 0.17, s * 0.17, s * 0.66, s * 0.66, fill=vgrad(d, GIALLO), stroke=INK, stroke_width=sw(k)))
        o.append(rect(s * 0.22, s * 0.22, s * 0.56, s * 0.1, fill='#fff', opacity=0.25))
    return o


def grid_sketch(d, s, k=1.0, ink='#4a3a6a'):
    """The square grid's target drawn in ink, 4 x 4 cells of side s from (0, 0)."""
    o = []
    for i, rnd_ in enumerate(GRID_TARGET):
        x, y = (i % 4) * s, (i // 4) * s
        o.append(rect(x, y, s, s, fill='none', stroke=ink, stroke_width=f(1.4 * k)))
        if rnd_:
            o.append(circle(x + s / 2, y + s / 2, s * 0.33, fill=ink, opacity=0.85))
        else:
            o.append(rect(x + s * 0.25, y + s * 0.25, s * 0.5, s * 0.5, fill='none', stroke=ink, stroke_width=f(1.2 * k)))
    return o


# --- exit-lock tiles ----------------------------------------------------------------------------
def sun(d, r, k=1.0):
    o = []
    for i in range(12):
        a = math.radians(i * 30)
        o.append(poly([(math.cos(a - 0.13) * r * 0.62, math.sin(a - 0.13) * r * 0.62), (math.cos(a) * r, math.sin(a) * r),
                       (math.cos(a + 0.13) * r * 0.62, math.sin(a + 0.13) * r * 0.62)], fill=GIALLO[0], stroke=INK, stroke_width=sw(k * 0.6)))
    o.append(circle(0, 0, r * 0.56, fill=vgrad(d, GIALLO), stroke=INK, stroke_width=sw(k * 0.8)))
    o.append(circle(-r * 0.16, -r * 0.16, r * 0.16, fill='#fff', opacity=0.35))
    return o


def moon(d, r, k=1.0):
    m = d.lin([(0, '#f2f4ff'), (1, '#9aa6c8')])
    return [path(f'M{f(r * 0.2)},{f(-r * 0.78)} A{f(r * 0.8)},{f(r * 0.8)} 0 1 0 {f(r * 0.2)},{f(r * 0.78)} '
                 f'A{f(r * 0.62)},{f(r * 0.62)} 0 1 1 {f(r * 0.2)},{f(-r * 0.78)}Z', fill=f'url(#{m})', stroke=INK, stroke_width=sw(k * 0.8)),
            circle(r * 0.55, -r * 0.45, r * 0.07, fill='#f2f4ff'), circle(r * 0.7, r * 0.1, r * 0.05, fill='#f2f4ff')]


def lock_tile(d, s, state, k=1.0):
    """A bronze tile of side s, top-left at (0, 0): state 1 a gold sun on warm bronze, state 2 a
    silver crescent on night blue."""
    if state == 1:
        o = [rect(0, 0, s, s, rx=8 * k, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=sw(k))]
        o.append(g(sun(d, s * 0.4, k), transform=f'translate({f(s / 2)} {f(s / 2)})'))
    else:
        night = d.lin([(0, '#3c4f8a'), (1, '#18224a')])
        o = [rect(0, 0, s, s, rx=8 * k, fill=f'url(#{night})', stroke=INK, stroke_width=sw(k))]
        for (x, y) in [(0.2, 0.22), (0.78, 0.2), (0.22, 0.8), (0.84, 0.7)]:
            o.append(circle(s * x, s * y, 1.6 * k, fill='#dfe6ff', opacity=0.8))
        o.append(g(moon(d, s * 0.36, k), transform=f'translate({f(s / 2)} {f(s / 2)})'))
    o.append(rect(4 * k, 4 * k, s - 8 * k, s - 8 * k, rx=5 * k, fill='none', stroke='#fff', stroke_width=f(1.2 * k), opacity=0.3))
    return o


# --- vessels ------------------------------------------------------------------------------------
def krater(d, k=1.0):
    """The bronze jar, its mouth centred on the origin (rx 44k)."""
    body = d.lin([(0, BRONZE[2]), (0.3, BRONZE[0]), (0.6, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 0)
    s = sw(k)
    o = [path(f'M{f(-44 * k)},0 C{f(-40 * k)},{f(16 * k)} {f(-30 * k)},{f(22 * k)} {f(-34 * k)},{f(34 * k)} '
              f'C{f(-64 * k)},{f(48 * k)} {f(-62 * k)},{f(104 * k)} {f(-22 * k)},{f(122 * k)} L{f(-18 * k)},{f(134 * k)} '
              f'L{f(-30 * k)},{f(146 * k)} L{f(30 * k)},{f(146 * k)} L{f(18 * k)},{f(134 * k)} L{f(22 * k)},{f(122 * k)} '
              f'C{f(62 * k)},{f(104 * k)} {f(64 * k)},{f(48 * k)} {f(34 * k)},{f(34 * k)} C{f(30 * k)},{f(22 * k)} {f(40 * k)},{f(16 * k)} {f(44 * k)},0Z',
              fill=f'url(#{body})', stroke=INK, stroke_width=s)]
    for sx in (-1, 1):
        o.append(path(f'M{f(sx * 40 * k)},{f(40 * k)} c{f(sx * 22 * k)},{f(-6 * k)} {f(sx * 26 * k)},{f(16 * k)} {f(sx * 14 * k)},{f(28 * k)}',
                      fill='none', stroke=BRONZE[2], stroke_width=f(7 * k), stroke_linecap='round'))
        o.append(path(f'M{f(sx * 40 * k)},{f(40 * k)} c{f(sx * 22 * k)},{f(-6 * k)} {f(sx * 26 * k)},{f(16 * k)} {f(sx * 14 * k)},{f(28 * k)}',
                      fill='none', stroke=BRONZE[0], stroke_width=f(3 * k), stroke_linecap='round'))
    # a band of meander round the shoulder
    o.append(path(f'M{f(-52 * k)},{f(58 * k)} Q0,{f(70 * k)} {f(52 * k)},{f(58 * k)}', fill='none', stroke=BRONZE[2], stroke_width=f(6 * k)))
    for i in range(-4, 5):
        o.append(rect(i * 11 * k - 3 * k, 58 * k + (1 - (i / 5) ** 2) * 9 * k, 6 * k, 5 * k, fill=GIALLO[0], opacity=0.9))
    o.append(path(f'M{f(-20 * k)},{f(50 * k)} q{f(-14 * k)},{f(30 * k)} {f(0)},{f(60 * k)}', fill='none', stroke='#fff4d0', stroke_width=f(4 * k), opacity=0.45, stroke_linecap='round'))
    o += krater_mouth(d, k)
    return o


def krater_mouth(d, k=1.0):
    """The rim and the dark inside of the bronze jar's mouth."""
    inside = d.lin([(0, '#1e140c'), (1, '#5a3a1c')])
    return [ellipse(0, 0, 44 * k, 11 * k, fill=BRONZE[1], stroke=INK, stroke_width=sw(k)),
            ellipse(0, 1 * k, 37 * k, 8 * k, fill=f'url(#{inside})', stroke=BRONZE[2], stroke_width=sw(k * 0.6))]


def jar_water(d, k=1.0, full=False):
    """Water seen in the bronze jar's mouth: low and dark, or up to the brim."""
    if full:
        wg = d.lin([(0, WATER[0]), (1, WATER[1])])
        return [ellipse(0, 1 * k, 37 * k, 8 * k, fill=f'url(#{wg})', stroke=WATER[2], stroke_width=sw(k * 0.6)),
                ellipse(-10 * k, -1 * k, 12 * k, 2.2 * k, fill='#fff', opacity=0.7),
                path(f'M{f(30 * k)},{f(4 * k)} q{f(10 * k)},{f(8 * k)} {f(6 * k)},{f(24 * k)}', fill='none', stroke=WATER[0], stroke_width=f(3 * k), stroke_linecap='round', opacity=0.9)]
    wg = d.lin([(0, WATER[2]), (1, '#163e6e')])
    return [ellipse(0, 3 * k, 30 * k, 5 * k, fill=f'url(#{wg})', opacity=0.95),
            ellipse(-8 * k, 2 * k, 9 * k, 1.4 * k, fill='#bfe8ff', opacity=0.55)]


def white_jar(d, k=1.0):
    """The tall white marble urn, its mouth centred on the origin (rx 30k), 230k tall."""
    body = d.lin([(0, '#bdb6ae'), (0.25, '#fbf8f3'), (0.55, '#ece6dc'), (1, '#a49c92')], 0, 0, 1, 0)
    o = [path(f'M{f(-30 * k)},0 L{f(-24 * k)},{f(22 * k)} C{f(-26 * k)},{f(40 * k)} {f(-76 * k)},{f(56 * k)} {f(-78 * k)},{f(112 * k)} '
              f'C{f(-80 * k)},{f(160 * k)} {f(-44 * k)},{f(196 * k)} {f(-26 * k)},{f(206 * k)} L{f(-38 * k)},{f(230 * k)} '
              f'L{f(38 * k)},{f(230 * k)} L{f(26 * k)},{f(206 * k)} C{f(44 * k)},{f(196 * k)} {f(80 * k)},{f(160 * k)} {f(78 * k)},{f(112 * k)} '
              f'C{f(76 * k)},{f(56 * k)} {f(26 * k)},{f(40 * k)} {f(24 * k)},{f(22 * k)} L{f(30 * k)},0Z',
              fill=f'url(#{body})', stroke=INK, stroke_width=sw(k))]
    # carved acanthus leaves round the belly and veins of the marble
    for i in range(-3, 4):
        x = i * 19 * k
        o.append(path(f'M{f(x)},{f(200 * k)} q{f(-10 * k)},{f(-34 * k)} 0,{f(-62 * k)} q{f(10 * k)},{f(28 * k)} 0,{f(62 * k)}z',
                      fill='#e6dfd3', stroke='#a49c92', stroke_width=f(1.2 * k)))
    o.append(path(f'M{f(-70 * k)},{f(96 * k)} Q0,{f(112 * k)} {f(70 * k)},{f(96 * k)}', fill='none', stroke='#b9b0a4', stroke_width=f(3 * k)))
    o.append(path(f'M{f(-40 * k)},{f(70 * k)} q{f(20 * k)},{f(10 * k)} {f(30 * k)},{f(40 * k)} t{f(20 * k)},{f(30 * k)}', fill='none', stroke='#b8a8b8', stroke_width=f(1.1 * k), opacity=0.6))
    o.append(path(f'M{f(-46 * k)},{f(80 * k)} q{f(-16 * k)},{f(40 * k)} 0,{f(90 * k)}', fill='none', stroke='#fff', stroke_width=f(5 * k), opacity=0.5, stroke_linecap='round'))
    inside = d.lin([(0, '#2a2420'), (1, '#6a6058')])
    o += [ellipse(0, 0, 30 * k, 8 * k, fill='#f3efe8', stroke=INK, stroke_width=sw(k)),
          ellipse(0, 1 * k, 24 * k, 5.5 * k, fill=f'url(#{inside})')]
    return o


def white_jar_broken(d, k=1.0):
    """The urn's lower half with a jagged, scorched top, and shards on the floor around it."""
    body = d.lin([(0, '#9d958c'), (0.25, '#ebe6de'), (0.55, '#d8d0c4'), (1, '#8a8278')], 0, 0, 1, 0)
    o = [path(f'M{f(-76 * k)},{f(128 * k)} l{f(14 * k)},{f(-14 * k)} l{f(12 * k)},{f(18 * k)} l{f(16 * k)},{f(-24 * k)} l{f(12 * k)},{f(20 * k)} '
              f'l{f(14 * k)},{f(-12 * k)} l{f(14 * k)},{f(16 * k)} l{f(16 * k)},{f(-22 * k)} l{f(14 * k)},{f(18 * k)} l{f(20 * k)},{f(-6 * k)} l{f(8 * k)},{f(14 * k)} '
              f'C{f(80 * k)},{f(160 * k)} {f(44 * k)},{f(196 * k)} {f(26 * k)},{f(206 * k)} L{f(38 * k)},{f(230 * k)} L{f(-38 * k)},{f(230 * k)} '
              f'L{f(-26 * k)},{f(206 * k)} C{f(-44 * k)},{f(196 * k)} {f(-80 * k)},{f(160 * k)} {f(-76 * k)},{f(128 * k)}Z',
              fill=f'url(#{body})', stroke=INK, stroke_width=sw(k))]
    o.append(path(f'M{f(-70 * k)},{f(130 * k)} Q0,{f(150 * k)} {f(70 * k)},{f(130 * k)}', fill='none', stroke='#3a2a22', stroke_width=f(8 * k), opacity=0.45))
    rnd = random.Random(13)
    for (x, y, a) in [(-120, 222, 20), (-96, 236, -30), (104, 226, 60), (132, 238, -10), (-150, 240, 80), (80, 242, 140)]:
        sz = rnd.uniform(10, 18) * k
        o.append(poly([(0, -sz), (sz * 1.3, -sz * 0.2), (sz * 0.6, sz * 0.7), (-sz * 0.8, sz * 0.4)], fill='#ece6dc', stroke=INK, stroke_width=sw(k * 0.7),
                      transform=f'translate({f(x * k)} {f(y * k)}) rotate({a})'))
    return o


def flames(d, k=1.0, w=60, h=90, seed=1):
    """A fire of layered tongues, its base centred on the origin."""
    rnd = random.Random(seed)
    outer = d.lin([(0, '#ffe27a'), (0.5, '#ff9a2e'), (1, '#d8401e')], 0, 1, 0, 0)
    inner = d.lin([(0, '#fff8d0'), (1, '#ffc84a')], 0, 1, 0, 0)
    halo = d.rad([(0, '#ffb84a', 0.55), (1, '#ff8a2a', 0)])
    o = [ellipse(0, -h * 0.45 * k, w * 1.1 * k, h * 0.8 * k, fill=f'url(#{halo})')]
    for layer, (fill, sc) in enumerate([(f'url(#{outer})', 1.0), (f'url(#{inner})', 0.55)]):
        n = 5 if layer == 0 else 3
        for i in range(n):
            x = (i - (n - 1) / 2) * w * 0.36 * sc * k
            hh = h * sc * k * rnd.uniform(0.7, 1.0) * (1 - abs(i - (n - 1) / 2) * 0.15)
            ww = w * 0.34 * sc * k
            o.append(path(f'M{f(x - ww)},0 C{f(x - ww)},{f(-hh * 0.5)} {f(x - ww * 0.2)},{f(-hh * 0.6)} {f(x + rnd.uniform(-ww, ww) * 0.4)},{f(-hh)} '
                          f'C{f(x + ww * 0.3)},{f(-hh * 0.6)} {f(x + ww)},{f(-hh * 0.5)} {f(x + ww)},0Z',
                          fill=fill, stroke='#b8321a' if layer == 0 else 'none', stroke_width=f(1.2 * k)))
    return o


def paper(d, k=1.0, sketch=True):
    """A sheet of paper centred on the origin (140k x 100k), with the grid's pattern sketched on it."""
    o = [path(f'M{f(-70 * k)},{f(-46 * k)} L{f(68 * k)},{f(-52 * k)} L{f(72 * k)},{f(48 * k)} L{f(-66 * k)},{f(52 * k)}Z',
              fill=vgrad(d, ('#fffaf0', '#f4ead4', '#ddcca8')), stroke=INK, stroke_width=sw(k)),
         path(f'M{f(40 * k)},{f(49 * k)} L{f(72 * k)},{f(48 * k)} L{f(70 * k)},{f(20 * k)}Z', fill='#d8c7a2', stroke=INK, stroke_width=sw(k * 0.6))]
    if sketch:
        o.append(g(grid_sketch(d, 18 * k, k), transform=f'translate({f(-58 * k)} {f(-38 * k)}) rotate(-2)'))
        # an arrow to a little chest: "the tiles of the chest"
        o.append(path(f'M{f(22 * k)},{f(-2 * k)} h{f(14 * k)}', stroke='#4a3a6a', stroke_width=f(2 * k), fill='none'))
        o.append(path(f'M{f(32 * k)},{f(-7 * k)} l{f(6 * k)},{f(5 * k)} l{f(-6 * k)},{f(5 * k)}', stroke='#4a3a6a', stroke_width=f(2 * k), fill='none'))
        o.append(rect(42 * k, -14 * k, 22 * k, 20 * k, fill='none', stroke='#4a3a6a', stroke_width=f(1.6 * k)))
        o.append(path(f'M{f(42 * k)},{f(-8 * k)} h{f(22 * k)}', stroke='#4a3a6a', stroke_width=f(1.2 * k)))
    return o


def vase(d, k=1.0, full=False):
    """The small terracotta vase centred on the origin, 70k tall; full, blue water brims at its mouth."""
    body = d.lin([(0, '#8a3e1e'), (0.35, '#e0874a'), (0.65, '#c8652e'), (1, '#7a3216')], 0, 0, 1, 0)
    o = [path(f'M{f(-10 * k)},{f(-32 * k)} L{f(-8 * k)},{f(-20 * k)} C{f(-26 * k)},{f(-12 * k)} {f(-28 * k)},{f(18 * k)} {f(-10 * k)},{f(28 * k)} '
              f'L{f(-12 * k)},{f(36 * k)} L{f(12 * k)},{f(36 * k)} L{f(10 * k)},{f(28 * k)} C{f(28 * k)},{f(18 * k)} {f(26 * k)},{f(-12 * k)} {f(8 * k)},{f(-20 * k)} L{f(10 * k)},{f(-32 * k)}Z',
              fill=f'url(#{body})', stroke=INK, stroke_width=sw(k))]
    o.append(path(f'M{f(-22 * k)},{f(2 * k)} Q0,{f(8 * k)} {f(22 * k)},{f(2 * k)}', fill='none', stroke='#2a1a12', stroke_width=f(3 * k)))
    for i in range(-2, 3):
        o.append(circle(i * 8 * k, 11 * k, 1.8 * k, fill='#2a1a12'))
    o.append(path(f'M{f(-8 * k)},{f(-28 * k)} c{f(-14 * k)},{f(2 * k)} {f(-20 * k)},{f(14 * k)} {f(-12 * k)},{f(20 * k)}', fill='none', stroke='#7a3216', stroke_width=f(3.5 * k)))
    o.append(ellipse(0, -32 * k, 12 * k, 3.5 * k, fill='#c8652e', stroke=INK, stroke_width=sw(k * 0.7)))
    if full:
        o.append(ellipse(0, -32 * k, 9 * k, 2.4 * k, fill=WATER[1]))
        o.append(ellipse(-2 * k, -32.6 * k, 4 * k, 0.9 * k, fill='#fff', opacity=0.8))
        for (x, y) in [(14, -26), (-15, -20)]:
            o.append(path(f'M{f(x * k)},{f(y * k)} q{f(3 * k)},{f(5 * k)} 0,{f(7 * k)} q{f(-3 * k)},{f(-2 * k)} 0,{f(-7 * k)}z', fill=WATER[0], stroke=WATER[2], stroke_width=f(0.8 * k)))
    else:
        o.append(ellipse(0, -32 * k, 9 * k, 2.4 * k, fill='#2a1a12'))
    o.append(path(f'M{f(-16 * k)},{f(-6 * k)} q{f(-4 * k)},{f(14 * k)} {f(4 * k)},{f(26 * k)}', fill='none', stroke='#fff', stroke_width=f(2.4 * k), opacity=0.35, stroke_linecap='round'))
    return o


def cup(d, k=1.0):
    """A bronze cup of fizzing blue-green liquid, centred on the origin."""
    liq = d.lin([(0, '#9ffff0'), (1, '#18a89a')])
    o = [path(f'M{f(-24 * k)},{f(-14 * k)} C{f(-24 * k)},{f(10 * k)} {f(-12 * k)},{f(16 * k)} {f(-4 * k)},{f(18 * k)} L{f(-5 * k)},{f(28 * k)} '
              f'L{f(-16 * k)},{f(32 * k)} L{f(16 * k)},{f(32 * k)} L{f(5 * k)},{f(28 * k)} L{f(4 * k)},{f(18 * k)} C{f(12 * k)},{f(16 * k)} {f(24 * k)},{f(10 * k)} {f(24 * k)},{f(-14 * k)}Z',
              fill=hgrad(d, BRONZE), stroke=INK, stroke_width=sw(k)),
         ellipse(0, -14 * k, 24 * k, 6 * k, fill=BRONZE[1], stroke=INK, stroke_width=sw(k * 0.8)),
         ellipse(0, -13 * k, 20 * k, 4.4 * k, fill=f'url(#{liq})')]
    for (x, y, r) in [(-6, -18, 2.2), (4, -22, 1.6), (9, -16, 1.9), (-1, -27, 1.3)]:
        o.append(circle(x * k, y * k, r * k, fill='#d8fff8', stroke='#18a89a', stroke_width=f(0.6 * k)))
    for sx in (-1, 1):
        o.append(path(f'M{f(sx * 23 * k)},{f(-8 * k)} c{f(sx * 12 * k)},{f(0)} {f(sx * 12 * k)},{f(14 * k)} {f(sx * 2 * k)},{f(14 * k)}', fill='none', stroke=BRONZE[2], stroke_width=f(3.4 * k)))
    return o


def logs(d, k=1.0):
    """Three split logs, a small stack centred on the origin."""
    o = []
    for (x, y, ln, r) in [(-18, 10, 90, 12), (18, 10, 84, 11), (0, -10, 88, 12)]:
        bark = d.lin([(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])])
        o.append(rect(x * k - ln * k / 2, y * k - r * k, ln * k, 2 * r * k, rx=r * k * 0.5, fill=f'url(#{bark})', stroke=INK, stroke_width=sw(k)))
        for j in range(3):
            o.append(line(x * k - ln * k / 2 + (12 + j * 24) * k, y * k - r * k * 0.5, x * k - ln * k / 2 + (30 + j * 24) * k, y * k - r * k * 0.3, stroke=WOOD[2], stroke_width=f(1.2 * k)))
        ex = x * k + ln * k / 2
        o.append(ellipse(ex, y * k, r * k * 0.55, r * k, fill='#e8c08a', stroke=INK, stroke_width=sw(k * 0.8)))
        o.append(ellipse(ex, y * k, r * k * 0.25, r * k * 0.5, fill='none', stroke=WOOD[1], stroke_width=f(1 * k)))
    return o


def sticks(d, k=1.0):
    """A bundle of thin kindling sticks tied with twine, centred on the origin."""
    o = []
    for i in range(7):
        a = -8 + i * 2.6
        o.append(g([rect(-48 * k, -3 * k, 96 * k, 6 * k, rx=3 * k, fill='#d8b07a', stroke=INK, stroke_width=sw(k * 0.6)),
                    line(-40 * k, 0, 36 * k, 0, stroke='#a87a48', stroke_width=f(1 * k))],
                   transform=f'translate(0 {f((i - 3) * 4.5 * k)}) rotate({f(a)})'))
    for x in (-18, 18):
        o.append(rect(x * k - 4 * k, -20 * k, 8 * k, 40 * k, rx=3 * k, fill='#7a5a2e', stroke=INK, stroke_width=sw(k * 0.6)))
    return o


def knife(d, k=1.0):
    """A knife lying at a slant, centred on the origin."""
    blade = d.lin([(0, '#f4f8fb'), (0.5, '#b8c2cc'), (1, '#7a8692')])
    return [g([path(f'M{f(-6 * k)},{f(-5 * k)} L{f(44 * k)},{f(-6 * k)} Q{f(58 * k)},{f(-2 * k)} {f(62 * k)},{f(6 * k)} L{f(-6 * k)},{f(6 * k)}Z',
                    fill=f'url(#{blade})', stroke=INK, stroke_width=sw(k)),
               line(0, 1 * k, 50 * k, 1 * k, stroke='#fff', stroke_width=f(1.2 * k), opacity=0.7),
               rect(-14 * k, -9 * k, 8 * k, 18 * k, rx=2 * k, fill=BRONZE[1], stroke=INK, stroke_width=sw(k)),
               rect(-56 * k, -6 * k, 42 * k, 12 * k, rx=5 * k, fill=hgrad(d, WOOD), stroke=INK, stroke_width=sw(k)),
               circle(-44 * k, 0, 2 * k, fill=BRONZE[0]), circle(-26 * k, 0, 2 * k, fill=BRONZE[0])],
              transform='rotate(-24)')]


def stone(d, k=1.0):
    """A grey flint striking stone with a bright chipped face."""
    fl = d.lin([(0, '#c8ccd2'), (0.5, '#8a9098'), (1, '#4e545c')])
    return [path(f'M{f(-30 * k)},{f(6 * k)} L{f(-18 * k)},{f(-20 * k)} L{f(10 * k)},{f(-26 * k)} L{f(30 * k)},{f(-8 * k)} L{f(26 * k)},{f(16 * k)} L{f(-6 * k)},{f(24 * k)}Z',
                 fill=f'url(#{fl})', stroke=INK, stroke_width=sw(k), stroke_linejoin='round'),
            path(f'M{f(-18 * k)},{f(-20 * k)} L{f(4 * k)},{f(-4 * k)} L{f(30 * k)},{f(-8 * k)}', fill='none', stroke='#4e545c', stroke_width=f(1.4 * k)),
            path(f'M{f(-10 * k)},{f(-14 * k)} L{f(6 * k)},{f(-20 * k)} L{f(2 * k)},{f(-8 * k)}Z', fill='#eef2f6', opacity=0.7)]


def sparkle(k=1.0, col='#fff6c8'):
    return path(f'M0,{f(-9 * k)} L{f(2 * k)},{f(-2 * k)} L{f(9 * k)},0 L{f(2 * k)},{f(2 * k)} L0,{f(9 * k)} L{f(-2 * k)},{f(2 * k)} L{f(-9 * k)},0 L{f(-2 * k)},{f(-2 * k)}Z', fill=col)


def ladder(d, x0, y0, x1, y1, w=30, k=1.0):
    """A wooden ladder from its foot (x0, y0) to its top (x1, y1)."""
    ln = math.hypot(x1 - x0, y1 - y0)
    a = math.degrees(math.atan2(y1 - y0, x1 - x0))
    o = []
    for j in range(1, int(ln / (22 * k))):
        o.append(rect(j * 22 * k - 2.5 * k, -w / 2, 5 * k, w, fill=WOOD[1], stroke=INK, stroke_width=sw(k * 0.6)))
    for s in (-1, 1):
        o.append(rect(0, s * w / 2 - 3.5 * k, ln, 7 * k, rx=2 * k, fill=hgrad(d, WOOD) if False else WOOD[0], stroke=INK, stroke_width=sw(k * 0.8)))
    return [g(o, transform=f'translate({f(x0)} {f(y0)}) rotate({f(a)})')]
