"""Chapter 11's palette, the positions the rules give, and the pieces several entries draw
(gears, bolts, the bell, the padlock, the glass door)."""
import math
from svg import *

# --- palette: Elizabeth Tower's honey limestone, gilt and Prussian blue, the clock's dark green
# iron and brass, oak beams, the bell's bronze -------------------------------------------------
STONE = ('#e3d1a6', '#cdb687', '#a88f63')
STONE_DARK = '#8a7350'
GILT = ('#f3d27a', '#d9a640', '#9c6e1e')
PRUSSIAN = ('#3d5f8f', '#25416a', '#152a48')
IRON = ('#56605f', '#343c3c', '#1e2424')
CLOCK_GREEN = ('#4d6d58', '#2f4a3b', '#1b2c23')
BRASS = ('#f5d98a', '#d4a84a', '#8f6a22')
STEEL = ('#e2e7ea', '#a9b3ba', '#5f6a72')
VERDIGRIS = ('#a8dcc0', '#4f9a74', '#245a40')
COPPER = ('#f2b48a', '#c8703f', '#7d3d1c')
OAK = ('#a4764a', '#7a5232', '#4e321c')
BRONZE = ('#e9c27a', '#b08040', '#6b4a1f')
GLASS = ('#fbf6e6', '#efe3bf', '#d6c48f')
INK = '#1f1a14'          # outline colour
LW = 2.2                 # outline weight at scene scale

# --- the clock view: eight pegs and the five wheels' offsets -----------------------------------
# Pegs btn_1 … btn_8. The wheels' target pegs are marked on the plate with rings of their size.
PEGS = [(130, 110), (220, 292), (250, 480), (388, 258), (448, 176), (547, 202), (700, 455), (713, 238)]
LARGE_PEGS = [(220, 292), (713, 238)]
MEDIUM_PEGS = [(388, 258), (547, 202)]
SMALL_PEG = (448, 176)
WHEEL_OFFSET = {1: 110, 2: 110, 3: 50, 4: 50, 5: 40}
# Pitch radius drawn for each size; teeth reach a little further so neighbours mesh.
WHEEL_R = {110: 108, 50: 52, 40: 38}
WHEEL_TEETH = {110: 28, 50: 14, 40: 11}
# Where the hidden wheels wait before they are mounted: nowhere near a target.
WHEEL_START = {1: (10, 10), 2: (30, 10), 3: (60, 20), 4: (80, 20), 5: (100, 20)}
SCREW_DRIVER = (500, 400)

# --- close-up 4: the wall gears (origins are the items' flight points) and their sizes ---------
WALL_GEARS = {1: ((360, 200), 'small'), 2: ((380, 320), 'large'), 3: ((430, 170), 'medium'),
              4: ((300, 50), 'large'), 5: ((450, 280), 'medium')}
# The gear each wall gear becomes in the inventory.
WALL_ITEM = {1: 'ItemGear11_5', 2: 'ItemGear11_1', 3: 'ItemGear11_3', 4: 'ItemGear11_2', 5: 'ItemGear11_4'}
# Item look per type: size, metal, spoke style.
GEAR_LOOK = {'ItemGear11_1': ('large', BRASS, 'spokes6'), 'ItemGear11_2': ('large', GILT, 'holes'),
             'ItemGear11_3': ('medium', STEEL, 'spokes4'), 'ItemGear11_4': ('medium', VERDIGRIS, 'star'),
             'ItemGear11_5': ('small', COPPER, 'plain')}

# The bell's hidden figures: the padlock's code in the clock's own numerals.
CODE = '4529'
CODE_ROMAN = ['IV', 'V', 'II', 'IX']


def gear_path(r_root, r_tip, teeth, phase=0.0):
    """A toothed wheel outline centred on (0, 0): trapezoid teeth between root and tip radius."""
    pts_ = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = phase + i * step
        for da, r in ((-0.30, r_root), (-0.17, r_tip), (0.17, r_tip), (0.30, r_root)):
            pts_.append((r * math.cos(a + da * step * 1.6), r * math.sin(a + da * step * 1.6)))
    return 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts_) + 'Z'


def gear(d, r, teeth, metal, style='spokes6', sw=LW, selected=False, phase=0.0):
    """A flat-shaded gear wheel centred on (0, 0); r is its pitch radius."""
    hi, mid, lo = metal
    tooth = max(4.0, r * 0.13)
    body = d.rad([(0, hi), (0.65, mid), (1, lo)], cx=0.38, cy=0.32, r=0.75)
    rim = d.lin([(0, hi), (1, lo)], 0, 0, 1, 1)
    out = []
    if selected:
        glow = d.rad([(0, '#fff4b8', 0.9), (0.7, '#ffe27a', 0.55), (1, '#ffd24a', 0)])
        out.append(circle(0, 0, r + tooth + 16, fill=f'url(#{glow})'))
    out.append(path(gear_path(r - tooth * 0.6, r + tooth * 0.7, teeth, phase), fill=f'url(#{rim})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    out.append(circle(0, 0, r - tooth * 0.9, fill=f'url(#{body})', stroke=lo, stroke_width=sw * 0.8))
    inner = r - tooth * 2.0
    hub = max(6.0, r * 0.2)
    if style in ('spokes6', 'spokes4') and inner > hub + 6:
        n = 6 if style == 'spokes6' else 4
        out.append(circle(0, 0, inner, fill=lo, opacity=0.85))
        for i in range(n):
            a = math.radians(i * 360 / n + 15)
            w = max(3.0, r * 0.09)
            x, y = math.cos(a), math.sin(a)
            nx, ny = -y * w, x * w
            out.append(poly([(nx, ny), (x * inner + nx * 1.4, y * inner + ny * 1.4), (x * inner - nx * 1.4, y * inner - ny * 1.4), (-nx, -ny)],
                            fill=mid, stroke=lo, stroke_width=sw * 0.5))
        out.append(circle(0, 0, inner, fill='none', stroke=hi, stroke_width=sw * 0.9, opacity=0.7))
    elif style == 'holes' and inner > hub + 6:
        hr = (inner - hub) * 0.42
        for i in range(5):
            a = math.radians(i * 72 - 90)
            cr = (inner + hub) / 2
            out.append(circle(cr * math.cos(a), cr * math.sin(a), hr, fill=lo, stroke=INK, stroke_width=sw * 0.5))
    elif style == 'star':
        for i in range(8):
            a = math.radians(i * 45)
            out.append(line(0, 0, inner * math.cos(a), inner * math.sin(a), stroke=lo, stroke_width=max(1.5, r * 0.05)))
    out.append(circle(0, 0, hub, fill=hi, stroke=INK, stroke_width=sw * 0.8))
    out.append(circle(0, 0, hub * 0.45, fill='#2a2218'))
    out.append(path(arc_path(0, 0, r - tooth * 1.3, 200, 290), fill='none', stroke='#ffffff', stroke_width=max(1.5, r * 0.04), opacity=0.45, stroke_linecap='round'))
    return g(out)


def bolt(d, r=11, sw=LW):
    """A hex bolt head seen from the front."""
    hexa = [(r * math.cos(math.radians(30 + 60 * i)), r * math.sin(math.radians(30 + 60 * i))) for i in range(6)]
    grad = d.lin([(0, STEEL[0]), (1, STEEL[2])], 0, 0, 1, 1)
    return g([circle(1.5, 2.5, r * 1.05, fill='#000', opacity=0.25),
              circle(0, 0, r * 1.15, fill=STEEL[1], stroke=INK, stroke_width=sw * 0.7),
              poly(hexa, fill=f'url(#{grad})', stroke=INK, stroke_width=sw * 0.8),
              line(-r * 0.5, 0, r * 0.5, 0, stroke='#3a3f44', stroke_width=max(1.5, r * 0.18), stroke_linecap='round')])


def nut_stud(d, r=8, sw=LW):
    """A bare stud where a gear was: a threaded post on the plate."""
    return g([circle(0, 0, r * 1.6, fill='#000', opacity=0.22), circle(0, 0, r, fill=STEEL[1], stroke=INK, stroke_width=sw * 0.7),
              circle(0, 0, r * 0.55, fill=STEEL[2]), circle(-r * 0.3, -r * 0.3, r * 0.25, fill='#fff', opacity=0.6)])


def rivets(pts_list, r=2.6, fill=None):
    return g([circle(x, y, r, fill=fill or IRON[0], stroke=INK, stroke_width=0.8) for x, y in pts_list])


def bell(d, k=1.0, sw=LW, dirty=True):
    """The great bell, its crown at (0, 0), mouth 200k wide at y 180k; bronze with soot."""
    body = d.lin([(0, BRONZE[2]), (0.25, BRONZE[1]), (0.45, BRONZE[0]), (0.62, BRONZE[1]), (1, BRONZE[2])], 0, 0, 1, 0)
    P = lambda x, y: f'{f(x * k)},{f(y * k)}'
    outline = (f'M{P(-30, 18)} C{P(-44, 20)} {P(-58, 40)} {P(-62, 80)} C{P(-66, 120)} {P(-76, 150)} {P(-100, 168)} '
               f'L{P(-104, 182)} L{P(104, 182)} L{P(100, 168)} C{P(76, 150)} {P(66, 120)} {P(62, 80)} '
               f'C{P(58, 40)} {P(44, 20)} {P(30, 18)} Z')
    out = [rect(-22 * k, -4 * k, 44 * k, 24 * k, rx=6 * k, fill=f'url(#{body})', stroke=INK, stroke_width=sw),   # crown
           path(outline, fill=f'url(#{body})', stroke=INK, stroke_width=sw, stroke_linejoin='round'),
           path(f'M{P(-98, 166)} L{P(98, 166)}', stroke=BRONZE[2], stroke_width=3 * k),
           path(f'M{P(-64, 100)} C{P(-20, 106)} {P(20, 106)} {P(64, 100)}', fill='none', stroke=BRONZE[2], stroke_width=2.2 * k),
           path(f'M{P(-62, 112)} C{P(-20, 118)} {P(20, 118)} {P(62, 112)}', fill='none', stroke=BRONZE[2], stroke_width=1.5 * k),
           path(f'M{P(-48, 40)} C{P(-52, 80)} {P(-58, 130)} {P(-80, 160)}', fill='none', stroke='#fff1c8', stroke_width=5 * k, opacity=0.35, stroke_linecap='round'),
           ellipse(0, 182 * k, 104 * k, 9 * k, fill='#2a1c0e', stroke=INK, stroke_width=sw)]
    if dirty:
        soot = d.rad([(0, '#3b3526', 0.85), (0.7, '#4a4230', 0.55), (1, '#4a4230', 0)])
        for (x, y, rx, ry) in ((-12, 142, 62, 20), (42, 136, 30, 16), (-48, 150, 28, 12), (22, 92, 16, 12), (-36, 76, 12, 16), (58, 160, 20, 10), (4, 126, 40, 10)):
            out.append(ellipse(x * k, y * k, rx * k, ry * k, fill=f'url(#{soot})'))
        for (x, y) in ((-20, 90), (14, 100), (40, 118), (-44, 130), (8, 140), (-30, 108)):
            out.append(circle(x * k, y * k, 3 * k, fill='#2f2a1d', opacity=0.6))
    return g(out)


def roman_band(d, k, y, size):
    """The bell's cleaned band: the code in Roman numerals, as cast into the bronze."""
    xs = [-50, -17, 11, 44]
    out = []
    for x, s in zip(xs, CODE_ROMAN):
        out.append(text(x * k + 1, y + 1, s, font_family='DejaVu Serif', font_weight='bold', font_size=size, text_anchor='middle', fill='#fff3cc', opacity=0.6))
        out.append(text(x * k, y, s, font_family='DejaVu Serif', font_weight='bold', font_size=size, text_anchor='middle', fill='#4a2e10'))
    for x in (-30, -2.5, 24):
        out.append(circle(x * k, y - size * 0.33, max(1.2, size * 0.08), fill='#4a2e10'))
    return g(out)


def clean_patch(d, k, sw=LW):
    """The polished band of the bell once the soot is washed off, with the cast numerals."""
    shine = d.lin([(0, '#c89a52'), (0.35, '#f7dc98'), (0.55, '#fff0c0'), (0.75, '#eac47a'), (1, '#b8863e')], 0, 0, 1, 0)
    band = (f'M{f(-67 * k)},{f(118 * k)} C{f(-22 * k)},{f(125 * k)} {f(22 * k)},{f(125 * k)} {f(67 * k)},{f(118 * k)} '
            f'L{f(76 * k)},{f(158 * k)} C{f(24 * k)},{f(166 * k)} {f(-24 * k)},{f(166 * k)} {f(-76 * k)},{f(158 * k)} Z')
    return g([path(band, fill=f'url(#{shine})', stroke=BRONZE[2], stroke_width=sw * 0.8),
              roman_band(d, k, 152 * k, 21 * k),
              path(f'M{f(-62 * k)},{f(125 * k)} C{f(-20 * k)},{f(131 * k)} {f(20 * k)},{f(131 * k)} {f(62 * k)},{f(125 * k)}', fill='none', stroke='#fff', stroke_width=2 * k, opacity=0.55)])


def padlock(d, k=1.0, sw=LW, open_=False):
    """A brass padlock, its body's centre at (0, 0)."""
    body = d.lin([(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])], 0, 0, 1, 1)
    sh = d.lin([(0, STEEL[0]), (1, STEEL[2])], 0, 0, 1, 0)
    lift = -14 * k if open_ else 0
    shackle = (f'M{f(-20 * k)},{f(-14 * k)} L{f(-20 * k)},{f(-34 * k + lift)} A{f(20 * k)},{f(20 * k)} 0 0 1 {f(20 * k)},{f(-34 * k + lift)} '
               f'L{f(20 * k)},{f((-14 if not open_ else -40) * k)}')
    return g([path(shackle, fill='none', stroke=INK, stroke_width=11 * k), path(shackle, fill='none', stroke=f'url(#{sh})', stroke_width=7 * k),
              rect(-30 * k, -16 * k, 60 * k, 48 * k, rx=8 * k, fill=f'url(#{body})', stroke=INK, stroke_width=sw),
              rect(-24 * k, -2 * k, 48 * k, 16 * k, rx=3 * k, fill='#2a2014'),
              g([rect((-22 + 12 * i) * k, 0, 9 * k, 12 * k, rx=1.5 * k, fill='#f6ecd0') for i in range(4)]),
              path(arc_path(0, 8 * k, 24 * k, 200, 330), fill='none', stroke='#fff', stroke_width=2 * k, opacity=0.4)])


def london_view(d, w, h, night=True):
    """What lies beyond the tower's windows: dusk over Westminster, drawn in a w x h box at (0, 0)."""
    sky = d.lin([(0, '#1b2a4c'), (0.55, '#5a4a72'), (0.85, '#e08a5a'), (1, '#f4c070')], 0, 0, 0, 1)
    out = [rect(0, 0, w, h, fill=f'url(#{sky})')]
    import random
    rnd = random.Random(11)
    for _ in range(int(w * h / 2500)):
        out.append(circle(rnd.uniform(0, w), rnd.uniform(0, h * 0.45), rnd.uniform(0.5, 1.3), fill='#fff', opacity=rnd.uniform(0.3, 0.8)))
    hz = h * 0.78
    # the London Eye and rooftops
    ex, ey, er = w * 0.72, hz - h * 0.16, h * 0.15
    out.append(circle(ex, ey, er, fill='none', stroke='#c9b6d8', stroke_width=max(1, h * 0.008), opacity=0.8))
    for i in range(16):
        a = math.radians(i * 22.5)
        out.append(line(ex, ey, ex + er * math.cos(a), ey + er * math.sin(a), stroke='#c9b6d8', stroke_width=0.6, opacity=0.6))
        out.append(circle(ex + er * math.cos(a), ey + er * math.sin(a), max(1.2, h * 0.008), fill='#ffe6a0'))
    x = 0
    while x < w:
        bw = rnd.uniform(w * 0.04, w * 0.1)
        bh = rnd.uniform(h * 0.04, h * 0.12)
        out.append(rect(x, hz - bh, bw + 1, bh + 2, fill='#2a2440'))
        for _ in range(int(bw * bh / 120)):
            out.append(rect(x + rnd.uniform(2, bw - 3), hz - bh + rnd.uniform(2, bh - 2), 2, 2.4, fill='#ffd27a', opacity=0.8))
        x += bw
    river = d.lin([(0, '#3b3a60'), (1, '#1e2140')], 0, 0, 0, 1)
    out.append(rect(0, hz, w, h - hz, fill=f'url(#{river})'))
    for i in range(int(w / 30)):
        xx = rnd.uniform(0, w)
        out.append(line(xx, hz + rnd.uniform(4, h - hz - 2), xx + rnd.uniform(8, 24), hz + rnd.uniform(4, h - hz - 2), stroke='#f0a870', stroke_width=1, opacity=0.5))
    return g(out)


def stone_wall(d, x, y, w, h, course=34, block=70, seed=1):
    """Honey limestone ashlar filling a rectangle."""
    import random
    rnd = random.Random(seed)
    grad = d.lin([(0, STONE[0]), (1, STONE[1])], 0, 0, 0, 1)
    out = [rect(x, y, w, h, fill=f'url(#{grad})')]
    row = 0
    yy = y
    while yy < y + h:
        off = (block / 2) * (row % 2)
        xx = x - off
        while xx < x + w:
            bw = block * rnd.uniform(0.8, 1.2)
            tone = rnd.choice(['#e8d7ae', '#dcc699', '#d4bc8c', '#e2cfa2'])
            out.append(rect(max(xx, x), yy, min(bw, x + w - max(xx, x)), min(course, y + h - yy), fill=tone, stroke=STONE[2], stroke_width=1.1))
            xx += bw
        yy += course
        row += 1
    return g(out)
