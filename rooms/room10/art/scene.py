"""Room10.svg: a gilded salon of the palace. Left to right: the walnut door with the marble mourner
before it, the tall window over the gardens with the writing table in front of it, the
astronomical clock, and the king's portrait above the console with the casket and the picture box."""
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from palette import *
from objects import *
from garden import garden

FLOOR = 432
DOOR = (112, FLOOR)             # bottom centre of the door opening (140 × 282)
STATUE = (112, 352)             # the statue's feet on its pedestal
STATUE_MOVED = (268, 352)       # where the statue stands once it has moved aside
STATUE_S = 0.52
WINDOW = (290, 530, 150, 74)    # x0, x1, spring of the arch, arch height
CLOCK = (590, 440)
PAINTING = (722, 192)           # centre of the canvas (clear of the bar's buttons at the right)
CANVAS = (128, 160)
CONSOLE = (745, 364)
CASKET = (700, 358)
PICTURE_BOX = (792, 358)
TABLE = (410, 382)

BUTTONS = {
    'closeup_btn_1': (654, 298, 92, 68),    # the casket
    'closeup_btn_2': (750, 284, 90, 80),    # the picture box
    'closeup_btn_3': (58, 166, 108, 282),   # the statue
    'closeup_btn_4': (548, 112, 84, 330),   # the clock
    'closeup_btn_5': (646, 100, 152, 184),   # the portrait (shown once the sun is down)
    'closeup_btn_6': (332, 344, 156, 72),   # the writing table and its letter
}


def window_path():
    x0, x1, sy, ah = WINDOW
    r = (x1 - x0) / 2
    return f'M{x0},{FLOOR} L{x0},{sy} A{f(r)},{ah} 0 0 1 {x1},{sy} L{x1},{FLOOR}Z'


def window_glass(d, sunset):
    x0, x1, sy, ah = WINDOW
    cl = d.clip(path(window_path()), key='window')
    top = sy - ah
    return g([g(garden(d, x1 - x0, FLOOR - top, sunset), transform=f'translate({x0} {top})')], clip_path=f'url(#{cl})')


def window_frame(d):
    """Mullions, transoms and the frame of the French window, white and gold."""
    x0, x1, sy, ah = WINDOW
    gd = gold(d)
    o = [path(window_path(), fill='none', stroke='#f4ecd8', stroke_width=10),
         path(window_path(), fill='none', stroke=f'url(#{gd})', stroke_width=3),
         path(window_path(), fill='none', stroke=INK, stroke_width=1.2, transform='')]
    cl = d.clip(path(window_path()), key='window')
    bars = []
    for x in (350, 410, 470):
        bars.append(rect(x - 3, sy - ah, 6, FLOOR - sy + ah, fill='#f4ecd8', stroke='#b8a888', stroke_width=0.8))
    for y in (196, 244, 292, 340, 388):
        bars.append(rect(x0, y - 2.5, x1 - x0, 5, fill='#f4ecd8', stroke='#b8a888', stroke_width=0.8))
    bars.append(rect(x0, 150 - 4, x1 - x0, 8, fill='#f4ecd8', stroke='#b8a888', stroke_width=0.8))
    for k in range(1, 6):
        a = math.pi * k / 6
        bars.append(line(410, 150, 410 - math.cos(a) * 130, 150 - math.sin(a) * 80, stroke='#f4ecd8', stroke_width=5))
    bars.append(rect(406, 410, 8, 22, fill=f'url(#{gd})'))
    o.insert(0, g(bars, clip_path=f'url(#{cl})'))
    # a soft sheen on the glass
    o.insert(1, g([poly([(300, 440), (330, 440), (420, 80), (400, 80)], fill='#ffffff', opacity=0.07),
                   poly([(440, 440), (452, 440), (520, 150), (512, 150)], fill='#ffffff', opacity=0.07)], clip_path=f'url(#{cl})'))
    return o


def pilaster(d, x, w, top=60, bottom=FLOOR):
    ro = d.lin(ROSE, 0, 0, 1, 0)
    gd = gold(d)
    o = [rect(x, top + 22, w, bottom - top - 44, fill=f'url(#{ro})', stroke=INK, stroke_width=1.2)]
    rnd = random.Random(x)
    for _ in range(5):
        y = rnd.uniform(top + 40, bottom - 60)
        o.append(path(f'M{f(x + 2)},{f(y)} q{f(w / 2)},{f(rnd.uniform(10, 30))} {f(w - 4)},{f(rnd.uniform(20, 50))}', stroke='#e8a898', stroke_width=0.8, fill='none', opacity=0.5))
    o.append(rect(x - 4, top, w + 8, 22, fill=f'url(#{gd})', stroke=INK, stroke_width=1.2))
    for k in range(3):
        o.append(path(f'M{f(x + w * (k + 0.5) / 3 - 3)},{top + 18} q3,-12 6,0', fill='none', stroke='#7e5414', stroke_width=1))
    o.append(rect(x - 4, bottom - 22, w + 8, 22, fill=f'url(#{gd})', stroke=INK, stroke_width=1.2))
    o.append(rect(x + 3, top + 28, w - 6, bottom - top - 56, fill='none', stroke='#e8c060', stroke_width=1, opacity=0.7))
    return o


def room_back(d):
    """Everything behind the furniture and the statue: vault, cornice, walls, dado, floor, door."""
    o = []
    # painted vault: sky, clouds and gilt coffers
    vs = d.lin([(0, '#3a5aa0'), (1, '#8ab4e0')], 0, 0, 0, 1)
    o.append(rect(0, 0, 850, 46, fill=f'url(#{vs})'))
    for (x, y, s) in ((60, 22, 1.0), (220, 14, 1.3), (520, 24, 1.1), (700, 16, 1.4), (820, 28, 0.8)):
        o.append(ellipse(x, y, 40 * s, 8 * s, fill='#fff4e8', opacity=0.7))
        o.append(ellipse(x + 14 * s, y - 5 * s, 22 * s, 7 * s, fill='#ffe8d0', opacity=0.6))
    gd = gold(d)
    for x in range(0, 851, 170):
        o.append(rect(x - 6, 0, 12, 46, fill=f'url(#{gd})', stroke=INK, stroke_width=1))
    o.append(rect(0, 44, 850, 8, fill=f'url(#{gd})', stroke=INK, stroke_width=1.2))
    o.append(rect(0, 52, 850, 8, fill='#f4ecd8', stroke=INK, stroke_width=1))
    for x in range(6, 850, 16):
        o.append(rect(x, 53, 8, 6, fill=f'url(#{gd})'))
    # ivory marble wall with gilt mouldings
    iv = d.lin(IVORY, 0, 0, 0, 1)
    o.append(rect(0, 60, 850, FLOOR - 60, fill=f'url(#{iv})'))
    for (x0, x1) in ((254, 286), (534, 572), (800, 836)):
        o.append(rect(x0 + 4, 80, x1 - x0 - 8, 290, rx=4, fill='none', stroke=f'url(#{gd})', stroke_width=2.2))
        o.append(rect(x0 + 9, 85, x1 - x0 - 18, 280, rx=3, fill='none', stroke='#c8b48a', stroke_width=0.8))
    # dado of green marble
    gm = d.lin(GREEN_MARBLE, 0, 0, 0, 1)
    o.append(rect(0, 384, 850, FLOOR - 384, fill=f'url(#{gm})'))
    o.append(rect(0, 380, 850, 6, fill=f'url(#{gd})', stroke=INK, stroke_width=1))
    for x in range(10, 850, 60):
        o.append(rect(x, 394, 44, 28, rx=2, fill='none', stroke='#c4912e', stroke_width=1, opacity=0.8))
    o.append(rect(0, FLOOR - 6, 850, 6, fill='#2a1a0e'))
    # pilasters
    for (x, w) in ((0, 14), (220, 30), (576, 30), (836, 14)):
        o += pilaster(d, x, w)
    # the window
    o += [path(window_path(), fill='#f4ecd8', stroke=INK, stroke_width=1.4, transform='translate(0 0) scale(1)')]
    o.append(window_glass(d, False))
    o += window_frame(d)
    # parquet de Versailles: squares with an interlaced lattice, in perspective
    o += parquet(d)
    # the door
    o.append(g(door_frame(d) + door_leaves(d), transform=f'translate({DOOR[0]} {DOOR[1]})'))
    return o


def parquet(d):
    vp = (425, 250)
    o = [rect(0, FLOOR, 850, 540 - FLOOR, fill=PARQUET[0])]
    ys = [FLOOR]
    y = FLOOR
    step = 14
    while y < 560:
        y += step
        step *= 1.35
        ys.append(y)
    xs = list(range(-600, 1500, 110))
    def xat(xb, yy):
        t = (yy - vp[1]) / (540 - vp[1])
        return vp[0] + (xb - vp[0]) * t
    dark, light = [], []
    lines = []
    for i in range(len(ys) - 1):
        for j in range(len(xs) - 1):
            a = (xat(xs[j], ys[i]), ys[i]); b = (xat(xs[j + 1], ys[i]), ys[i])
            c = (xat(xs[j + 1], ys[i + 1]), ys[i + 1]); e = (xat(xs[j], ys[i + 1]), ys[i + 1])
            (dark if (i + j) % 2 else light).append('M' + ' L'.join(f'{f(p[0])},{f(p[1])}' for p in (a, b, c, e)) + 'Z')
            lines.append(f'M{f(a[0])},{f(a[1])} L{f(c[0])},{f(c[1])} M{f(b[0])},{f(b[1])} L{f(e[0])},{f(e[1])}')
            m1 = ((a[0] + b[0]) / 2, a[1]); m2 = ((b[0] + c[0]) / 2, (b[1] + c[1]) / 2)
            m3 = ((c[0] + e[0]) / 2, c[1]); m4 = ((a[0] + e[0]) / 2, (a[1] + e[1]) / 2)
            lines.append('M' + ' L'.join(f'{f(p[0])},{f(p[1])}' for p in (m1, m2, m3, m4)) + 'Z')
    o.append(path(''.join(light), fill=PARQUET[1]))
    o.append(path(''.join(dark), fill=PARQUET[2]))
    o.append(path(''.join(lines), fill='none', stroke=PARQUET[3], stroke_width=1, opacity=0.6))
    sheen = d.lin([(0, '#ffffff', 0.18), (1, '#ffffff', 0)], 0, 0, 0, 1)
    o.append(rect(0, FLOOR, 850, 108, fill=f'url(#{sheen})'))
    return o


def painting(d, sunset):
    """The king's portrait in its frame; at noon the sun glares on its varnish."""
    w, h = CANVAS
    s = w / 160
    o = [g(picture_frame(d, w, h, t=12), transform=f'translate({PAINTING[0]} {PAINTING[1]})'),
         g(portrait(d), transform=f'translate({PAINTING[0]} {PAINTING[1]}) scale({f(s)})')]
    if sunset:
        warm = d.lin([(0, '#ff9a4a', 0.22), (1, '#ff6a3a', 0.1)], 0, 0, 1, 1)
        o.append(rect(PAINTING[0] - w / 2, PAINTING[1] - h / 2, w, h, fill=f'url(#{warm})'))
    else:
        glare = d.rad([(0, '#ffffff', 0.97), (0.45, '#fffbe8', 0.9), (0.8, '#fff4d0', 0.55), (1, '#fff4d0', 0.25)], 0.42, 0.45, 0.62)
        cl = d.clip(rect(PAINTING[0] - w / 2, PAINTING[1] - h / 2, w, h), key='canvas_glare')
        shine = [rect(PAINTING[0] - w / 2, PAINTING[1] - h / 2, w, h, fill=f'url(#{glare})')]
        for k in range(4):
            shine.append(line(PAINTING[0] - w / 2 + 4 + k * 30, PAINTING[1] + h / 2, PAINTING[0] - w / 2 + 44 + k * 30, PAINTING[1] - h / 2, stroke='#ffffff', stroke_width=6, opacity=0.35))
        o.append(g(shine, clip_path=f'url(#{cl})'))
    return o


def furniture(d):
    o = []
    o.append(g(console(d, 190), transform=f'translate({CONSOLE[0]} {CONSOLE[1]})'))
    o.append(g(casket_small(d), transform=f'translate({CASKET[0]} {CASKET[1]})'))
    o.append(g(picture_box_small(d), transform=f'translate({PICTURE_BOX[0]} {PICTURE_BOX[1]})'))
    o.append(ellipse(CLOCK[0], CLOCK[1] + 2, 52, 7, fill='#000000', opacity=0.25))
    o.append(g(clock(d), transform=f'translate({CLOCK[0]} {CLOCK[1]})'))
    return o


def front_of_window(d):
    """What stands in front of the window: the chandelier and the writing table."""
    return [ellipse(TABLE[0], TABLE[1] + 74, 80, 7, fill='#000000', opacity=0.22),
            g(writing_table(d), transform=f'translate({TABLE[0]} {TABLE[1]})'),
            g(chandelier(d, 1.0), transform='translate(410 52)')]


def statue_at(d, x, y):
    return [ellipse(x, 446, 58, 7, fill='#000000', opacity=0.25),
            g(pedestal(d), transform=f'translate({x} {y})'),
            g(statue(d, sw=2.4), transform=f'translate({x} {y}) scale({STATUE_S})')]


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    back = d.group_def('\n'.join(room_back(d)))
    d.out(use(back))
    d.out('\n'.join(painting(d, False)))
    d.out('\n'.join(furniture(d)))
    d.out('\n'.join(front_of_window(d)))
    d.out('\n'.join(statue_at(d, *STATUE)))
    # the sun goes down over the Grand Canal; its low light falls across the floor and the portrait
    sun = []
    sun.append(window_glass(d, True))
    sun += window_frame(d)
    glow = d.lin([(0, '#ffb060', 0.55), (1, '#ff8040', 0.1)], 0, 0, 0, 1)
    sun.append(poly([(292, FLOOR), (528, FLOOR), (640, 540), (250, 540)], fill=f'url(#{glow})'))
    sun += front_of_window(d)
    sun += painting(d, True)
    sun.append(rect(0, 0, 850, 44, fill='#ff8a4a', opacity=0.12))
    d.out(named('sun_down', sun, hidden=True))
    # the statue moved aside: the door behind it painted again, the statue beside the window
    cl = d.clip(rect(54, 160, 118, 296))
    moved = [g([use(back)], clip_path=f'url(#{cl})')] + statue_at(d, *STATUE_MOVED)
    d.out(named('statue_moved', moved, hidden=True))
    for name, (x, y, w, h) in BUTTONS.items():
        d.out(named(name, [tap_area(-w / 2, -h / 2, w, h)], x + w / 2, y + h / 2, hidden=(name == 'closeup_btn_5')))
    d.out(named('doorOpen', door_open(d) + [tap_area(-70, -282, 140, 282)], *DOOR, hidden=True))
    d.write(out, 'Chapter 10 scene: a gilded salon of Versailles. Written by rooms/room10/art/make_art.py.')


if __name__ == '__main__':
    build(sys.argv[1] if len(sys.argv) > 1 else '/tmp/Room10.svg')
