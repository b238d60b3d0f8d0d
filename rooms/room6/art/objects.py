"""Chapter 6's objects, each drawn round its own origin at a given scale, so the scene and the
close-ups draw the same things at their own sizes. Palette: the tower's white, its 1962 gold
("galaxy gold") and teal, warm wood, Washington apples and pears."""
import math
from svg import *

INK = '#23304a'
WHITE = [(0, '#ffffff'), (0.6, '#f1ede4'), (1, '#d6d0c2')]
GOLD = [(0, '#ffd58e'), (0.45, '#f4a23e'), (1, '#c96f1c')]
TEAL = [(0, '#7fd3cb'), (0.5, '#2f9c9c'), (1, '#1d6a6e')]
WOOD = [(0, '#e9b47a'), (0.5, '#c98a4b'), (1, '#8e5a2c')]
STEEL = [(0, '#f4f6f8'), (0.5, '#c3cad4'), (1, '#7f8a98')]
APPLE_RED, PEAR_GREEN = '#d7372c', '#a6c93c'

# The switch panel's layout: two rows of seven, numbered along the rows.
SWITCH_COLS = 7
ON_SWITCHES = (1, 5, 9, 12, 14)          # the ones that stand up (visual state 2) in the right pattern
CODE = '5659'


def apple(d, r=40, outline=True):
    """A red apple centred on its origin, about 2r across: two lobes on top, a stem and a leaf."""
    body = d.rad([(0, '#ff8a6a'), (0.45, '#e0402f'), (1, '#9c1f1a')], 0.38, 0.35, 0.75)
    sw = max(0.6, r / 22) if outline else 0
    k = r / 40
    p = (f'M0,{f(-26 * k)} C{f(12 * k)},{f(-38 * k)} {f(40 * k)},{f(-32 * k)} {f(40 * k)},{f(-2 * k)} '
         f'C{f(40 * k)},{f(24 * k)} {f(22 * k)},{f(42 * k)} {f(10 * k)},{f(40 * k)} C{f(5 * k)},{f(39 * k)} {f(-5 * k)},{f(39 * k)} {f(-10 * k)},{f(40 * k)} '
         f'C{f(-22 * k)},{f(42 * k)} {f(-40 * k)},{f(24 * k)} {f(-40 * k)},{f(-2 * k)} C{f(-40 * k)},{f(-32 * k)} {f(-12 * k)},{f(-38 * k)} 0,{f(-26 * k)}Z')
    o = [path(p, fill=f'url(#{body})', stroke=INK if outline else 'none', stroke_width=sw, stroke_linejoin='round'),
         path(f'M{f(-26 * k)},{f(-16 * k)} C{f(-32 * k)},{f(-4 * k)} {f(-30 * k)},{f(10 * k)} {f(-22 * k)},{f(20 * k)}', stroke='#ffd2c0', stroke_width=4 * k, fill='none', stroke_linecap='round', opacity=0.7),
         ellipse(-14 * k, -18 * k, 6 * k, 3.4 * k, fill='#ffffff', opacity=0.6, transform=f'rotate(-30 {f(-14 * k)} {f(-18 * k)})'),
         path(f'M0,{f(-24 * k)} Q{f(2 * k)},{f(-36 * k)} {f(7 * k)},{f(-44 * k)}', stroke='#5a3a1c', stroke_width=3.2 * k, fill='none', stroke_linecap='round'),
         path(f'M{f(4 * k)},{f(-36 * k)} C{f(12 * k)},{f(-50 * k)} {f(28 * k)},{f(-48 * k)} {f(32 * k)},{f(-42 * k)} C{f(24 * k)},{f(-32 * k)} {f(12 * k)},{f(-30 * k)} {f(4 * k)},{f(-36 * k)}Z',
              fill='#4f9a3a', stroke=INK if outline else 'none', stroke_width=sw * 0.8),
         path(f'M{f(6 * k)},{f(-36 * k)} Q{f(18 * k)},{f(-42 * k)} {f(30 * k)},{f(-42 * k)}', stroke='#2f6a26', stroke_width=1 * k, fill='none')]
    return '\n'.join(o)


def pear(d, r=40, outline=True):
    """A green pear centred on its origin, about 2r tall: a round bottom, a narrow neck, a long stem."""
    body = d.rad([(0, '#f2f6a0'), (0.5, '#b5d248'), (1, '#6e9226')], 0.4, 0.6, 0.7)
    sw = max(0.6, r / 22) if outline else 0
    k = r / 40
    p = (f'M0,{f(-34 * k)} C{f(10 * k)},{f(-34 * k)} {f(14 * k)},{f(-22 * k)} {f(16 * k)},{f(-10 * k)} '
         f'C{f(18 * k)},{f(0 * k)} {f(34 * k)},{f(8 * k)} {f(33 * k)},{f(24 * k)} C{f(32 * k)},{f(40 * k)} {f(16 * k)},{f(44 * k)} 0,{f(44 * k)} '
         f'C{f(-16 * k)},{f(44 * k)} {f(-32 * k)},{f(40 * k)} {f(-33 * k)},{f(24 * k)} C{f(-34 * k)},{f(8 * k)} {f(-18 * k)},{f(0 * k)} {f(-16 * k)},{f(-10 * k)} '
         f'C{f(-14 * k)},{f(-22 * k)} {f(-10 * k)},{f(-34 * k)} 0,{f(-34 * k)}Z')
    o = [path(p, fill=f'url(#{body})', stroke=INK if outline else 'none', stroke_width=sw, stroke_linejoin='round'),
         path(f'M{f(-22 * k)},{f(12 * k)} C{f(-28 * k)},{f(22 * k)} {f(-24 * k)},{f(34 * k)} {f(-14 * k)},{f(38 * k)}', stroke='#fbffd0', stroke_width=4 * k, fill='none', stroke_linecap='round', opacity=0.7),
         ellipse(-7 * k, -18 * k, 3.4 * k, 6 * k, fill='#ffffff', opacity=0.5)]
    for (x, y) in [(8, 20), (16, 30), (-4, 30), (20, 14), (4, 36), (-12, 24), (10, 4)]:
        o.append(circle(x * k, y * k, 1.1 * k, fill='#7a6a2a', opacity=0.6))
    o.append(path(f'M0,{f(-32 * k)} Q{f(-2 * k)},{f(-44 * k)} {f(-8 * k)},{f(-50 * k)}', stroke='#5a3a1c', stroke_width=3 * k, fill='none', stroke_linecap='round'))
    o.append(path(f'M{f(-2 * k)},{f(-42 * k)} C{f(-12 * k)},{f(-54 * k)} {f(-28 * k)},{f(-50 * k)} {f(-30 * k)},{f(-44 * k)} C{f(-22 * k)},{f(-36 * k)} {f(-10 * k)},{f(-36 * k)} {f(-2 * k)},{f(-42 * k)}Z',
                  fill='#4f9a3a', stroke=INK if outline else 'none', stroke_width=sw * 0.8))
    return '\n'.join(o)


def fruit(d, n, r=40, outline=True):
    """Piece n of the apple puzzle: apples 1 to 6, pears 7 to 12."""
    return apple(d, r, outline) if n <= 6 else pear(d, r, outline)


def gold_key(d, s=1.0):
    """A brass key whose bow is the tower's silhouette (saucer, waist, legs); origin at its middle,
    about 84 long at s = 1, lying along x."""
    gl = d.lin(GOLD, 0, 0, 0, 1)
    o = []
    # the bow: the tower standing on its side, the saucer at the far left
    bow = (f'M-42,-1 L-40,-11 L-26,-14 L-24,-9 L-20,-5 L-8,-3 L-8,3 L-20,5 L-24,9 L-26,14 L-40,11 L-42,1Z')
    o.append(path(bow, fill=f'url(#{gl})', stroke=INK, stroke_width=1.6, stroke_linejoin='round', transform=f'scale({f(s)})'))
    o.append(ellipse(-33 * s, 0, 3 * s, 5.5 * s, fill='#7a4210', opacity=0.8))
    o.append(rect(-8 * s, -3 * s, 48 * s, 6 * s, rx=1.5 * s, fill=f'url(#{gl})', stroke=INK, stroke_width=1.6 * s))
    o.append(path(f'M{f(22 * s)},{f(3 * s)} v{f(8 * s)} h{f(5 * s)} v{f(-4 * s)} h{f(4 * s)} v{f(5 * s)} h{f(5 * s)} v{f(-9 * s)}',
                  fill=f'url(#{gl})', stroke=INK, stroke_width=1.4 * s, stroke_linejoin='round'))
    o.append(rect(-6 * s, -2 * s, 44 * s, 1.4 * s, fill='#fff0c8', opacity=0.8))
    return '\n'.join(o)


def toggle(d, state, s=1.0, lit=True):
    """One light switch of the panel, centred on its origin: a white plate (60 x 100 at s = 1), a lamp
    on top and a lever. State 1: lever down, lamp dark; state 2: lever up, lamp lit."""
    pl = d.lin(WHITE, 0, 0, 1, 1)
    up = state == 2
    o = [rect(-30 * s, -50 * s, 60 * s, 100 * s, rx=8 * s, fill=f'url(#{pl})', stroke=INK, stroke_width=1.8 * s),
         rect(-24 * s, -44 * s, 48 * s, 88 * s, rx=6 * s, fill='none', stroke='#ffffff', stroke_width=1.2 * s, opacity=0.8)]
    # the lamp
    if up:
        glow = d.rad([(0, '#fff6c0', 1), (0.4, '#ffc85a', 0.9), (1, '#ff9a2a', 0)])
        o.append(circle(0, -30 * s, 16 * s, fill=f'url(#{glow})'))
        o.append(circle(0, -30 * s, 8.5 * s, fill='#ffd24a', stroke=INK, stroke_width=1.4 * s))
        o.append(circle(-2.5 * s, -32.5 * s, 2.6 * s, fill='#ffffff', opacity=0.9))
        for a in range(0, 360, 45):
            c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))
            o.append(line(c * 11 * s, -30 * s + sn * 11 * s, c * 14.5 * s, -30 * s + sn * 14.5 * s, stroke='#e08a1c', stroke_width=1.4 * s, stroke_linecap='round'))
    else:
        o.append(circle(0, -30 * s, 8.5 * s, fill='#5a6270', stroke=INK, stroke_width=1.4 * s))
        o.append(circle(-2.5 * s, -32.5 * s, 2.2 * s, fill='#8a929e', opacity=0.9))
    # the slot and the lever
    o.append(rect(-7 * s, -8 * s, 14 * s, 46 * s, rx=7 * s, fill='#3a4256', stroke=INK, stroke_width=1.2 * s))
    lev = d.lin(GOLD if up else STEEL, 0, 0, 1, 0)
    if up:
        o.append(path(f'M{f(-4.5 * s)},{f(15 * s)} L{f(-7 * s)},{f(-14 * s)} L{f(7 * s)},{f(-14 * s)} L{f(4.5 * s)},{f(15 * s)}Z', fill=f'url(#{lev})', stroke=INK, stroke_width=1.4 * s, stroke_linejoin='round'))
        o.append(rect(-10 * s, -22 * s, 20 * s, 10 * s, rx=5 * s, fill=f'url(#{lev})', stroke=INK, stroke_width=1.4 * s))
        o.append(path(f'M0,{f(36 * s)} l{f(-5 * s)},{f(-6 * s)} h{f(10 * s)}z', fill='#8a929e'))
    else:
        o.append(path(f'M{f(-4.5 * s)},{f(15 * s)} L{f(-7 * s)},{f(44 * s)} L{f(7 * s)},{f(44 * s)} L{f(4.5 * s)},{f(15 * s)}Z', fill=f'url(#{lev})', stroke=INK, stroke_width=1.4 * s, stroke_linejoin='round'))
        o.append(rect(-10 * s, 38 * s, 20 * s, 10 * s, rx=5 * s, fill=f'url(#{lev})', stroke=INK, stroke_width=1.4 * s))
        o.append(path(f'M0,{f(-6 * s)} l{f(-5 * s)},{f(6 * s)} h{f(10 * s)}z', fill='#8a929e'))
    o.append(circle(0, 15 * s, 3 * s, fill='#c3cad4', stroke=INK, stroke_width=1 * s))
    return '\n'.join(o)


def switch_xy(k, x0, y0, dx, dy):
    c, r = (k - 1) % SWITCH_COLS, (k - 1) // SWITCH_COLS
    return x0 + c * dx, y0 + r * dy


def pattern_card(d, s=1.0):
    """The pattern's clue: a printed card "HALO LIGHTS - NIGHT", 300 x 190 at s = 1 centred on its
    origin, showing the panel's two rows of seven switches with 1, 5, 9, 12 and 14 up and lit."""
    o = [rect(-150, -95, 300, 190, rx=8, fill='#fbf6ea', stroke=INK, stroke_width=2),
         rect(-150, -95, 300, 36, rx=8, fill='#1f6f73'), rect(-150, -67, 300, 8, fill='#1f6f73'),
         text(0, -70, 'HALO LIGHTS · NIGHT', font_family='DejaVu Sans', font_size=17, font_weight='bold', fill='#ffffff', text_anchor='middle')]
    for k in range(1, 15):
        x, y = switch_xy(k, -114, -22, 38, 62)
        o.append(g(toggle(d, 2 if k in ON_SWITCHES else 1, 0.3), transform=f'translate({f(x)} {f(y)})'))
        o.append(text(x, y + 26, str(k), font_family='DejaVu Sans', font_size=9, font_weight='bold', fill='#3a4256', text_anchor='middle'))
    o.append(text(0, 88, 'set these up at dusk', font_family='DejaVu Sans', font_size=10, fill='#5a4a3a', text_anchor='middle', font_style='italic'))
    return g(o, transform=f'scale({f(s)})')


def code_card(d, s=1.0):
    """The elevator's service plate: "ELEVATOR SERVICE CODE" and 5 6 5 9, 240 x 150 at s = 1, centred."""
    pl = d.lin(GOLD, 0, 0, 0, 1)
    o = [rect(-120, -75, 240, 150, rx=10, fill=f'url(#{pl})', stroke=INK, stroke_width=2.4),
         rect(-110, -65, 220, 130, rx=7, fill='none', stroke='#fff0c8', stroke_width=1.4, opacity=0.8),
         text(0, -40, 'ELEVATOR', font_family='DejaVu Sans', font_size=19, font_weight='bold', fill='#5a2e08', text_anchor='middle'),
         text(0, -20, 'SERVICE CODE', font_family='DejaVu Sans', font_size=13, font_weight='bold', fill='#5a2e08', text_anchor='middle'),
         rect(-92, -8, 184, 62, rx=6, fill='#23304a')]
    for i, ch in enumerate(CODE):
        x = -69 + i * 46
        o.append(rect(x - 19, -2, 38, 50, rx=4, fill='#fbf6ea'))
        o.append(text(x, 38, ch, font_family='DejaVu Sans', font_size=38, font_weight='bold', fill='#23304a', text_anchor='middle'))
    for (x, y) in [(-108, -63), (108, -63), (-108, 63), (108, 63)]:
        o.append(circle(x, y, 3.4, fill='#c3cad4', stroke=INK, stroke_width=1))
    return g(o, transform=f'scale({f(s)})')


def fruit_bowl_back(d, s=1.0):
    """The back half of the teal bowl; origin at the middle of its rim (150 wide at s = 1)."""
    inside = d.lin([(0, '#165458'), (1, '#2f8c8c')], 0, 0, 0, 1)
    return ellipse(0, 0, 75 * s, 18 * s, fill=f'url(#{inside})', stroke=INK, stroke_width=2 * s)


def fruit_bowl_front(d, s=1.0):
    """The bowl's front and foot, drawn over whatever lies in it."""
    bw = d.lin(TEAL, 0, 0, 0, 1)
    o = [path(f'M{f(-75 * s)},0 A{f(75 * s)},{f(18 * s)} 0 0 0 {f(75 * s)},0 C{f(70 * s)},{f(36 * s)} {f(40 * s)},{f(52 * s)} 0,{f(52 * s)} '
              f'C{f(-40 * s)},{f(52 * s)} {f(-70 * s)},{f(36 * s)} {f(-75 * s)},0Z', fill=f'url(#{bw})', stroke=INK, stroke_width=2 * s, stroke_linejoin='round'),
         path(f'M{f(-60 * s)},{f(18 * s)} C{f(-40 * s)},{f(34 * s)} {f(40 * s)},{f(34 * s)} {f(60 * s)},{f(18 * s)}', stroke='#f4a23e', stroke_width=4 * s, fill='none'),
         path(f'M{f(-62 * s)},{f(8 * s)} C{f(-56 * s)},{f(24 * s)} {f(-40 * s)},{f(34 * s)} {f(-26 * s)},{f(40 * s)}', stroke='#bff0ea', stroke_width=3 * s, fill='none', opacity=0.6, stroke_linecap='round'),
         path(f'M{f(-22 * s)},{f(50 * s)} L{f(-30 * s)},{f(62 * s)} L{f(30 * s)},{f(62 * s)} L{f(22 * s)},{f(50 * s)}Z', fill='#1d6a6e', stroke=INK, stroke_width=2 * s, stroke_linejoin='round')]
    return '\n'.join(o)


def apples_heap(d, s=1.0):
    """Four red apples piled in the bowl (the rim's middle is the origin)."""
    o = []
    for (x, y, r) in [(-40, -6, 24), (40, -4, 24), (-12, -14, 26), (16, -34, 24)]:
        o.append(g(apple(d, r * s), transform=f'translate({f(x * s)} {f(y * s)})'))
    return '\n'.join(o)


def keypad(d, s=1.0, display=True):
    """The elevator keypad: a brushed steel plate 220 x 330 at s = 1 centred on its origin, a display
    at the top, keys 1-9 in rows and 0 below, a green lamp's dark socket."""
    pl = d.lin(STEEL, 0, 0, 1, 1)
    o = [rect(-110 * s, -165 * s, 220 * s, 330 * s, rx=14 * s, fill=f'url(#{pl})', stroke=INK, stroke_width=2.4 * s),
         rect(-102 * s, -157 * s, 204 * s, 314 * s, rx=10 * s, fill='none', stroke='#ffffff', stroke_width=1.4 * s, opacity=0.7)]
    if display:
        o.append(rect(-88 * s, -146 * s, 176 * s, 50 * s, rx=6 * s, fill='#4f86a0', stroke=INK, stroke_width=2 * s))
        o.append(rect(-84 * s, -142 * s, 168 * s, 8 * s, rx=3 * s, fill='#ffffff', opacity=0.18))
    for n, (x, y) in key_positions(s).items():
        o.append(key_cap(d, n, s, x, y))
    return '\n'.join(o)


def key_positions(s=1.0):
    pos = {}
    for n in range(1, 10):
        c, r = (n - 1) % 3, (n - 1) // 3
        pos[n] = ((-60 + c * 60) * s, (-56 + r * 56) * s)
    pos[0] = (0, 112 * s)
    return pos


def key_cap(d, n, s, x, y):
    cap = d.lin([(0, '#ffffff'), (0.5, '#e9e4da'), (1, '#bdb6a8')], 0, 0, 0, 1)
    return '\n'.join([rect(x - 24 * s, y - 22 * s + 3 * s, 48 * s, 44 * s, rx=10 * s, fill='#5a6270'),
                      rect(x - 24 * s, y - 22 * s, 48 * s, 44 * s, rx=10 * s, fill=f'url(#{cap})', stroke=INK, stroke_width=1.6 * s),
                      text(x, y + 10 * s, str(n), font_family='DejaVu Sans', font_size=28 * s, font_weight='bold', fill='#23304a', text_anchor='middle')])


def lamp(d, lit, s=1.0):
    """A round signal lamp in a steel ring (r 14 at s = 1): dark, or lit green with a glow."""
    o = [circle(0, 0, 14 * s, fill='#8a929e', stroke=INK, stroke_width=1.6 * s)]
    if lit:
        glow = d.rad([(0, '#eaffd8', 1), (0.35, '#6ee06a', 0.9), (1, '#2fbf4a', 0)])
        o.insert(0, circle(0, 0, 34 * s, fill=f'url(#{glow})'))
        o.append(circle(0, 0, 10 * s, fill='#5ee05a', stroke=INK, stroke_width=1.2 * s))
        o.append(circle(-3 * s, -3 * s, 3.2 * s, fill='#ffffff', opacity=0.9))
        o.append(path(f'M{f(-4.5 * s)},0 l{f(3 * s)},{f(3.5 * s)} l{f(6 * s)},{f(-7 * s)}', stroke='#1f5a22', stroke_width=1.8 * s, fill='none', stroke_linecap='round'))
    else:
        o.append(circle(0, 0, 10 * s, fill='#2f4a38', stroke=INK, stroke_width=1.2 * s))
        o.append(circle(-3 * s, -3 * s, 2.6 * s, fill='#6a8a74', opacity=0.8))
    return '\n'.join(o)


def needle_icon(s=1.0, fill='#23304a'):
    """The tower's silhouette, 40 tall at s = 1, its foot at the origin."""
    p = ('M-1,-40 L1,-40 L1.4,-33 L9,-31 L11,-28 L4,-26 L2.2,-20 L4,-6 L9,0 L5,0 L1.5,-7 L-1.5,-7 L-5,0 L-9,0 L-4,-6 '
         'L-2.2,-20 L-4,-26 L-11,-28 L-9,-31 L-1.4,-33Z')
    return path(p, fill=fill, transform=f'scale({f(s)})')
