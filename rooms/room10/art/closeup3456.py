"""CloseupRoom10_3 (the statue before the door, with the statue's face as a nested view),
CloseupRoom10_4 (the clock's base: a slide cover over three rings), CloseupRoom10_5 (the king's
portrait) and CloseupRoom10_6 (the clockmaker's letter on the writing table)."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from palette import *
from objects import *
from symbols import symbol
from scene import pilaster, parquet, STATUE_S
from closeup12 import heart_diamond

# close-up 3
C3_DOOR = (400, 500)        # bottom centre of the door opening
C3_S = 1.55                 # the scene's door and statue, 1.55 times larger
C3_STATUE_X = 400
C3_MOVED_X = 690
C3_FACE = (425, 230)        # where the statue's face sits in the nested view
C3_FACE_S = 1.0
# close-up 4
RINGS = [(255, 322), (425, 322), (595, 322)]
RING_R = (40, 68)
# close-up 5
C5_CANVAS = (380, 475)
C5_DIAMOND = (350, 260)


def rot(x, y, a, cx, cy):
    r = math.radians(a)
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(r) - dy * math.sin(r), cy + dx * math.sin(r) + dy * math.cos(r)


# ------------------------------------------------------------------ close-up 3: the statue

def c3_wall(d):
    iv = d.lin(IVORY, 0, 0, 0, 1)
    gd = gold(d)
    gm = d.lin(GREEN_MARBLE, 0, 0, 0, 1)
    o = [rect(0, 0, 850, 540, fill=f'url(#{iv})')]
    for (x0, x1) in ((10, 104), (736, 840)):
        o.append(rect(x0, 40, x1 - x0, 330, rx=5, fill='none', stroke=f'url(#{gd})', stroke_width=3.4))
        o.append(rect(x0 + 9, 49, x1 - x0 - 18, 312, rx=4, fill='none', stroke='#c8b48a', stroke_width=1.2))
    o.append(rect(0, 400, 850, 100, fill=f'url(#{gm})'))
    o.append(rect(0, 394, 850, 8, fill=f'url(#{gd})', stroke=INK, stroke_width=1.4))
    for x in range(14, 850, 90):
        o.append(rect(x, 414, 66, 70, rx=3, fill='none', stroke='#c4912e', stroke_width=1.4, opacity=0.8))
    o += pilaster(d, 120, 44, top=-30, bottom=500)
    o += pilaster(d, 640, 44, top=-30, bottom=500)
    return o


def c3_floor(d):
    vp = (425, 300)
    o = [rect(0, 500, 850, 40, fill=PARQUET[0])]
    for k in range(-12, 13):
        o.append(line(vp[0] + k * 20, 500, vp[0] + k * 76, 540, stroke=PARQUET[3], stroke_width=1.2, opacity=0.6))
    o.append(line(0, 516, 850, 516, stroke=PARQUET[3], stroke_width=1.2, opacity=0.6))
    o.append(rect(0, 494, 850, 6, fill='#2a1a0e'))
    return o


def c3_statue(d, x):
    ped_top = C3_DOOR[1] - 80 * C3_S
    return [ellipse(x, C3_DOOR[1] + 20, 90, 10, fill='#000000', opacity=0.25),
            g(pedestal(d, sw=1.6), transform=f'translate({x} {f(ped_top)}) scale({C3_S})'),
            g(statue(d, sw=2.2 / (STATUE_S * C3_S) * 0.8), transform=f'translate({x} {f(ped_top)}) scale({f(STATUE_S * C3_S)})')]


def statue_face_view(d):
    """The statue's bowed head, seen close, against the dark door."""
    wd = d.rad([(0, '#7a4a26'), (0.7, '#3a2010'), (1, '#1a0c04')], 0.5, 0.45, 0.7)
    o = [rect(0, 0, 850, 540, fill=f'url(#{wd})')]
    gd = gold(d)
    for x in (150, 700):
        o.append(rect(x - 90, 30, 180, 480, rx=6, fill='none', stroke=f'url(#{gd})', stroke_width=4, opacity=0.5))
    fx, fy = C3_FACE
    cl = d.clip(rect(0, 0, 850, 540), key='view')
    o.append(g([g(bust(d), transform=f'translate({fx} {fy}) scale({C3_FACE_S})')], clip_path=f'url(#{cl})'))
    vig = d.rad([(0, '#000000', 0), (0.75, '#000000', 0), (1, '#000000', 0.45)], 0.5, 0.5, 0.72)
    o.append(rect(0, 0, 850, 540, fill=f'url(#{vig})'))
    return o


def tear_in_face():
    """Where the hollow on the statue's cheek lands in the nested view."""
    x, y = rot(*BUST_TEAR, -6, 0, 0)
    return C3_FACE[0] + x * C3_FACE_S, C3_FACE[1] + y * C3_FACE_S


def build_3(out):
    d = Doc('c', (0, 0, 850, 540))
    dx, dy = C3_DOOR
    bg = c3_wall(d) + c3_floor(d)
    bg.append(g(door_frame(d) + door_leaves(d), transform=f'translate({dx} {dy}) scale({C3_S})'))
    back = d.group_def('\n'.join(bg))
    d.out(named('background', [use(back)] + c3_statue(d, C3_STATUE_X)))
    cl = d.clip(rect(C3_STATUE_X - 100, 60, 200, 480))
    d.out(named('statue_moved', [g([use(back)], clip_path=f'url(#{cl})')] + c3_statue(d, C3_MOVED_X), hidden=True))
    d.out(named('btn_statue', [tap_area(-80, -430, 160, 470)], C3_STATUE_X, dy))
    # the open door lies over the statue's old place, so a tap there leaves the palace
    d.out(named('doorOpen', [g(door_open(d), transform=f'scale({C3_S})'), tap_area(-70 * C3_S, -282 * C3_S, 140 * C3_S, 282 * C3_S)], dx, dy, hidden=True))
    tx, ty = tear_in_face()
    view = statue_face_view(d)
    view.append(named('tear', [g(crystal_tear(d, 9 * C3_FACE_S, 1.8), transform='rotate(-6)'),
                               circle(0, -6, 24 * C3_FACE_S, fill='#bff4ff', opacity=0.18)], tx, ty, hidden=True))
    view.append(named('btn_tear', [tap_area(-70, -80, 140, 140)], tx, ty))
    d.out(named('statue_closeup', view, hidden=True))
    d.write(out, 'Chapter 10, close-up 3: the statue before the door. Written by rooms/room10/art/make_art.py.')


# ------------------------------------------------------------------ close-up 4: the clock's rings

def ring_states(d, mark):
    """A gilt ring with eight engraved ticks and its mark; state k turns the mark (k − 1) × 45°
    clockwise from the top. The mark itself stays upright so it reads at every position."""
    r0, r1 = RING_R
    gd = d.rad([(0, '#fff2bc'), (0.55, '#e8c060'), (0.8, '#b8862a'), (1, '#7e5414')], 0.5, 0.5, 0.5)
    ann = (f'M{-r1},0 A{r1},{r1} 0 1 0 {r1},0 A{r1},{r1} 0 1 0 {-r1},0Z '
           f'M{-r0},0 A{r0},{r0} 0 1 1 {r0},0 A{r0},{r0} 0 1 1 {-r0},0Z')
    out = ''
    for k in range(8):
        a = k * 45
        o = [path(ann, fill=f'url(#{gd})', stroke=INK, stroke_width=2, fill_rule='evenodd')]
        for t in range(8):
            if t == 0:
                continue
            aa = math.radians(a + t * 45 - 90)
            o.append(line(math.cos(aa) * (r0 + 6), math.sin(aa) * (r0 + 6), math.cos(aa) * (r1 - 6), math.sin(aa) * (r1 - 6), stroke='#7e5414', stroke_width=2.2, stroke_linecap='round'))
        am = math.radians(a - 90)
        mx, my = math.cos(am) * (r0 + r1) / 2, math.sin(am) * (r0 + r1) / 2
        o.append(circle(mx, my, 17, fill='#182660', stroke=INK, stroke_width=1.6))
        o.append(g(symbol(d, mark, 0.62, 2.4), transform=f'translate({f(mx)} {f(my)})'))
        # the knurled grip on the ring's rim
        for t in range(48):
            aa = math.radians(t * 7.5)
            o.append(line(math.cos(aa) * (r1 - 1), math.sin(aa) * (r1 - 1), math.cos(aa) * (r1 - 4), math.sin(aa) * (r1 - 4), stroke='#7e5414', stroke_width=0.8, opacity=0.6))
        o.append(tap_area(-r1, -r1, 2 * r1, 2 * r1))
        out += f'<g class="state">{chr(10).join(o)}</g>\n'
    return out


def build_4(out):
    d = Doc('e', (0, 0, 850, 540))
    iv = d.lin(IVORY, 0, 0, 0, 1)
    gd = gold(d)
    gh = gold(d, False)
    bl = d.lin(BLUE, 0, 0, 0, 1)
    o = [rect(0, 0, 850, 540, fill=f'url(#{iv})')]
    o += pilaster(d, 380, 90, top=-40, bottom=560)
    o.append(rect(0, 470, 850, 70, fill=PARQUET[1]))
    for k in range(-10, 11):
        o.append(line(425 + k * 40, 470, 425 + k * 90, 540, stroke=PARQUET[3], stroke_width=1.2, opacity=0.6))
    o.append(rect(0, 466, 850, 6, fill='#2a1a0e'))
    # the lower case: glass, the pendulum's bob, gilt scrolls
    glass = d.lin([(0, '#3a2a4a'), (1, '#1a1424')], 0, 0, 1, 0)
    o.append(path('M262,-10 L588,-10 C596,60 600,120 610,176 L240,176 C250,120 254,60 262,-10Z', fill=f'url(#{gh})', stroke=INK, stroke_width=2.4))
    o.append(path('M300,-10 L550,-10 C556,50 560,110 566,160 L284,160 C290,110 294,50 300,-10Z', fill=f'url(#{glass})', stroke=INK, stroke_width=2))
    o.append(line(425, -10, 425, 60, stroke='#f0cd6a', stroke_width=5))
    o.append(circle(425, 88, 34, fill=f'url(#{gd})', stroke=INK, stroke_width=2))
    o.append(g(symbol(d, 'sun', 1.05, 1.6), transform='translate(425 88)'))
    o.append(path('M320,0 L352,150', stroke='#ffffff', stroke_width=8, opacity=0.08))
    for s_ in (-1, 1):
        o.append(path(f'M{425 + s_ * 175},176 C{425 + s_ * 200},130 {425 + s_ * 180},80 {425 + s_ * 166},20', fill='none', stroke=INK, stroke_width=12, stroke_linecap='round'))
        o.append(path(f'M{425 + s_ * 175},176 C{425 + s_ * 200},130 {425 + s_ * 180},80 {425 + s_ * 166},20', fill='none', stroke=f'url(#{gd})', stroke_width=8, stroke_linecap='round'))
    # the base: gilt bronze round a recessed compartment
    o.append(ellipse(425, 474, 330, 12, fill='#000000', opacity=0.3))
    o.append(path('M120,470 L100,440 L130,176 L720,176 L750,440 L730,470Z', fill=f'url(#{gh})', stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    o.append(rect(150, 196, 550, 252, rx=10, fill='#0a1030', stroke=INK, stroke_width=2))
    for x in (132, 718):
        o.append(g(symbol(d, 'fleur', 0.6, 2.4, '#7e5414'), transform=f'translate({x} 456)'))
    d.out('\n'.join(o))
    # the compartment behind the cover: night-blue enamel with stars, three bezels with index dots
    ob = [rect(158, 204, 534, 236, rx=8, fill=f'url(#{bl})')]
    for (x, y) in ((190, 226), (300, 236), (380, 216), (520, 232), (660, 222), (680, 420), (210, 420), (470, 430), (360, 426)):
        ob.append(g(symbol(d, 'star', 0.14, 4), transform=f'translate({x} {y})'))
    for (cx, cy) in RINGS:
        ob.append(circle(cx, cy, 86, fill='#0c1440', stroke=f'url(#{gd})', stroke_width=3))
        for t in range(8):
            a = math.radians(t * 45 - 90)
            if t:
                ob.append(circle(cx + math.cos(a) * 78, cy + math.sin(a) * 78, 3.2, fill="#f0cd6a"))
        ob.append(path(f'M{cx},{cy - 74} l-6,-10 l12,0z', fill='#f0cd6a', stroke=INK, stroke_width=1))
        ob.append(circle(cx, cy, RING_R[0], fill='#050a28', stroke='#3a4a8a', stroke_width=1.4))
        ob.append(circle(cx, cy, 10, fill=f'url(#{gd})', stroke=INK, stroke_width=1.4))
    # the cover, slid away into the right side of the base
    ob.append(rect(676, 204, 16, 236, fill=f'url(#{bl})', stroke=INK, stroke_width=1.6))
    ob.append(rect(678, 300, 10, 44, rx=4, fill=f'url(#{gd})', stroke=INK, stroke_width=1))
    d.out(named('open_box', ob, hidden=True))
    for i, ((cx, cy), mark) in enumerate(zip(RINGS, RING_MARKS), 1):
        d.out(f'<g id="ring_{i}" transform="translate({cx} {cy})" display="none">\n{ring_states(d, mark)}</g>')
    # the slide cover: enamel with the Sun King's emblem, a grip at its right edge, a groove to slide in
    cv = [rect(158, 204, 534, 236, rx=8, fill=f'url(#{bl})', stroke=INK, stroke_width=2),
          rect(172, 218, 506, 208, rx=6, fill='none', stroke=f'url(#{gd})', stroke_width=3),
          g(symbol(d, 'sun', 2.6, 1.2), transform='translate(425 322)')]
    for s_ in (-1, 1):
        cv.append(g(symbol(d, 'fleur', 1.1, 1.8, '#f0cd6a'), transform=f'translate({425 + s_ * 170} 322)'))
    cv.append(rect(650, 288, 22, 68, rx=8, fill=f'url(#{gd})', stroke=INK, stroke_width=1.6))
    for y in (300, 312, 324, 336):
        cv.append(line(654, y, 668, y, stroke='#7e5414', stroke_width=1.6))
    cv.append(path('M600,262 L640,262 M632,254 L642,262 L632,270', stroke='#f0cd6a', stroke_width=2.6, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    cv.append(path('M600,382 L640,382 M632,374 L642,382 L632,390', stroke='#f0cd6a', stroke_width=2.6, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    d.out(named('background', cv))
    d.write(out, "Chapter 10, close-up 4: the clock's base, a slide cover over three rings. Written by rooms/room10/art/make_art.py.")


# ------------------------------------------------------------------ close-up 5: the portrait

def build_5(out):
    d = Doc('f', (0, 0, 850, 540))
    iv = d.lin(IVORY, 0, 0, 0, 1)
    w, h = C5_CANVAS
    s = w / 160
    o = [rect(0, 0, 850, 540, fill=f'url(#{iv})')]
    o += pilaster(d, 20, 60, top=-40, bottom=580)
    o += pilaster(d, 770, 60, top=-40, bottom=580)
    o.append(g(picture_frame(d, w, h, sw=2.4, t=24), transform='translate(425 270)'))
    o.append(g(portrait(d, bulge=True), transform=f'translate(425 270) scale({f(s)})'))
    warm = d.lin([(0, '#ff9a4a', 0.2), (1, '#ff6a3a', 0.08)], 0, 0, 1, 1)
    o.append(rect(425 - w / 2, 270 - h / 2, w, h, fill=f'url(#{warm})'))
    d.out('\n'.join(o))
    # the cut in the canvas: two flaps curling back over a dark hollow in the wall
    hx, hy = C5_DIAMOND
    hole = [path('M-52,-6 C-40,-46 40,-50 54,-4 C44,40 -40,44 -52,-6Z', fill='#120804', stroke='#3a2414', stroke_width=2),
            ellipse(0, 0, 36, 26, fill='#2a1408'),
            path('M-52,-6 C-40,-46 40,-50 54,-4 C30,-20 -26,-22 -52,-6Z', fill='#1a2a6a', stroke='#0a1030', stroke_width=1.6),
            path('M-52,-6 C-40,-30 30,-28 54,-4', stroke='#e8dcc0', stroke_width=3, fill='none'),
            path('M-52,-6 C-40,40 44,40 54,-4 C28,20 -28,18 -52,-6Z', fill='#23357a', stroke='#0a1030', stroke_width=1.6),
            path('M-52,-6 C-30,22 30,22 54,-4', stroke='#e8dcc0', stroke_width=3, fill='none')]
    for (x, y) in ((-40, -14), (-10, -24), (24, -20), (44, -8), (-30, 12), (6, 16), (36, 8)):
        hole.append(path(f'M{x},{y} l4,1', stroke='#e8dcc0', stroke_width=1.2))
    d.out(named('hole', hole, hx, hy, hidden=True))
    d.out(named('diamond', heart_diamond(d, 0.7), hx, hy - 2, hidden=True))
    d.out(named('btn_interaction', [tap_area(-w / 2, -h / 2, w, h)], 425, 270))
    d.write(out, "Chapter 10, close-up 5: the king's portrait. Written by rooms/room10/art/make_art.py.")


# ------------------------------------------------------------------ close-up 6: the letter

def parchment(d, w, h):
    pg = d.lin([(0, '#fbf2d8'), (0.6, '#f0e0b8'), (1, '#dcc894')], 0, 0, 1, 1)
    return [rect(-w / 2 + 6, -h / 2 + 8, w, h, rx=4, fill='#000000', opacity=0.3),
            path(f'M{-w / 2},{-h / 2} L{w / 2},{-h / 2} L{w / 2},{h / 2 - 10} Q{w / 2 - 6},{h / 2} {w / 2 - 20},{h / 2} L{-w / 2},{h / 2}Z', fill=f'url(#{pg})', stroke='#8a7040', stroke_width=1.6),
            rect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, fill='none', stroke='#c8a868', stroke_width=1, opacity=0.6)]


def scribble(x, y, w, seed):
    rnd = __import__('random').Random(seed)
    dd = f'M{x},{y}'
    cx = x
    while cx < x + w:
        step = rnd.uniform(5, 9)
        dd += f' q{f(step / 2)},{f(rnd.uniform(-4, 2))} {f(step)},0'
        cx += step
        if rnd.random() < 0.12:
            cx += 6
            dd += f' m6,0'
    return path(dd, stroke='#5a3418', stroke_width=1.2, fill='none', opacity=0.75, stroke_linecap='round')


def build_6(out):
    d = Doc('h', (0, 0, 850, 540))
    lt = d.lin([(0, '#4a7a4a'), (1, '#2a4a2a')], 0, 0, 1, 1)
    wd = d.lin(WALNUT, 0, 0, 0, 1)
    gd = gold(d)
    o = [rect(0, 0, 850, 540, fill=f'url(#{wd})'),
         rect(30, 20, 790, 470, rx=6, fill=f'url(#{lt})', stroke='#c4912e', stroke_width=3),
         rect(44, 34, 762, 442, rx=4, fill='none', stroke='#d8b050', stroke_width=1.4, stroke_dasharray='10 4 2 4'),
         rect(0, 496, 850, 44, fill=f'url(#{gd})', stroke=INK, stroke_width=2)]
    for x in range(40, 850, 80):
        o.append(path(f'M{x},518 q20,-14 40,0 q20,14 40,0', stroke='#7e5414', stroke_width=2, fill='none'))
    # left sheet: the casket with its eight symbols, as they must be set
    s1 = parchment(d, 380, 260)
    s1.append(scribble(-160, -96, 200, 1))
    s1.append(scribble(-160, -78, 140, 2))
    bl = d.lin(BLUE, 0, 0, 0, 1)
    s1.append(rect(-170, -50, 340, 120, rx=10, fill=f'url(#{bl})', stroke='#3a2414', stroke_width=1.6, opacity=0.9))
    s1.append(path('M-160,-50 L-146,-74 L146,-74 L160,-50Z', fill=f'url(#{bl})', stroke='#3a2414', stroke_width=1.6, opacity=0.9))
    for i, st in enumerate(DIAL_TARGET):
        x = -147 + i * 42
        s1.append(circle(x, 0, 19, fill='#fbf4e2', stroke='#c4912e', stroke_width=2.4))
        s1.append(g(symbol(d, SYMBOLS[st - 1], 0.62, 2.4), transform=f'translate({f(x)} 0)'))
        s1.append(circle(x, 42, 7, fill='#f0cd6a', stroke='#3a2414', stroke_width=1))
    s1.append(scribble(-160, 96, 250, 3))
    o.append(g(s1, transform='translate(230 180) rotate(-3)'))
    # right sheet: the clock, its three rings set for sunset, and the sun going down over the canal
    s2 = parchment(d, 390, 300)
    s2.append(scribble(-170, -122, 180, 4))
    s2.append(g(clock(d, sw=1.4), transform='translate(-150 60) scale(0.42)'))
    s2.append(path('M-130,40 q40,-20 70,-4', stroke='#5a3418', stroke_width=1.6, fill='none', stroke_dasharray='4 3'))
    for i, (mark, st) in enumerate(zip(RING_MARKS, RING_TARGET)):
        cx, cy = -34 + i * 86, -20
        s2.append(circle(cx, cy, 34, fill='none', stroke='#8a5a2a', stroke_width=7, opacity=0.85))
        s2.append(circle(cx, cy, 34, fill='none', stroke='#e8c060', stroke_width=4))
        s2.append(path(f'M{cx},{cy - 44} l-5,-8 l10,0z', fill='#8a5a2a'))
        a = math.radians((st - 1) * 45 - 90)
        mx, my = cx + math.cos(a) * 34, cy + math.sin(a) * 34
        s2.append(circle(mx, my, 13, fill='#182660', stroke='#3a2414', stroke_width=1.4))
        s2.append(g(symbol(d, mark, 0.45, 2.8), transform=f'translate({f(mx)} {f(my)})'))
    # the sun setting at the end of the canal, the same ring marks' order below it
    sy = 86
    s2.append(line(-60, sy, 170, sy, stroke='#5a3418', stroke_width=1.6))
    s2.append(path(f'M35,{sy} A28,28 0 0 1 91,{sy}Z', fill='#f8b040', stroke='#8a4a08', stroke_width=1.6))
    for k in range(7):
        a = math.radians(180 + k * 30)
        s2.append(line(63 + math.cos(a) * 34, sy + math.sin(a) * 34, 63 + math.cos(a) * 44, sy + math.sin(a) * 44, stroke='#e08a18', stroke_width=2, stroke_linecap='round'))
    s2.append(poly([(58, sy), (68, sy), (110, sy + 40), (16, sy + 40)], fill='#7ab4e4', stroke='#3a6a9a', stroke_width=1.2))
    s2.append(path(f'M40,{sy + 40} L58,{sy} M86,{sy + 40} L68,{sy}', stroke='#3a6a9a', stroke_width=1))
    o.append(g(s2, transform='translate(600 250) rotate(4)'))
    # inkwell, quill and a stick of sealing wax
    o.append(ellipse(744, 424, 40, 14, fill='#000000', opacity=0.3))
    o.append(rect(708, 386, 70, 40, rx=8, fill=f'url(#{gd})', stroke=INK, stroke_width=2))
    o.append(ellipse(743, 388, 22, 8, fill='#10080a', stroke=INK, stroke_width=1.6))
    o.append(path('M744,388 C760,330 790,270 826,236 C812,280 790,330 750,390Z', fill='#ffffff', stroke='#8a8478', stroke_width=1.4))
    o.append(path('M744,388 C770,330 800,280 826,236', stroke='#b8b2a8', stroke_width=1.2, fill='none'))
    o.append(g([rect(0, -7, 110, 14, rx=3, fill='#b8202a', stroke='#5a0610', stroke_width=1.6), rect(0, -7, 14, 14, rx=2, fill='#f0cd6a', stroke='#5a0610', stroke_width=1)], transform='translate(80 440) rotate(-8)'))
    d.out('\n'.join(o))
    d.write(out, "Chapter 10, close-up 6: the clockmaker's letter on the writing table. Written by rooms/room10/art/make_art.py.")
