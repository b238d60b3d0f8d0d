"""Room11.svg: the clock room high in the tower: the dial's lit glass, the clockwork and its lift
cabinet, the bell, the padlocked window, the gear wall that hides a glass door."""
import math
from svg import *
from common import *
import pieces as P

# Where each close-up's frame lands in the scene (scale, dx, dy): the close-up's objects drawn
# again, small, so the two always agree.
WIN_T = (0.385, 531.5, 32.3)
WALL_T = (0.4, 525, 270)
DOOR_T = (0.46, 499.4, 234.4)
WORK_T = (0.42, 14.8, 247)
BELL_AT, BELL_K = (440, 52), 0.95

OPENERS = {  # closeup_btn_N: x, y, w, h of its tap area
    1: (36, 262, 320, 206),
    2: (338, 30, 204, 210),
    3: (596, 22, 190, 228),
    4: (578, 256, 234, 206),
    5: (578, 256, 234, 206),
}


def tf(t):
    k, dx, dy = t
    return f'translate({f(dx)} {f(dy)}) scale({f(k)})'


def dial_back(d, cx, cy, r):
    """The back of a clock dial: opal glass lit from outside, iron tracery, numerals reversed."""
    glow = d.rad([(0, '#fffbe8'), (0.7, '#f6ebc4'), (1, '#e4cf92')])
    halo = d.rad([(0, '#fff3c8', 0.6), (1, '#fff3c8', 0)])
    out = [circle(cx, cy, r + 40, fill=f'url(#{halo})'),
           circle(cx, cy, r + 12, fill=IRON[1], stroke=INK, stroke_width=LW * 1.4),
           circle(cx, cy, r, fill=f'url(#{glow})', stroke=INK, stroke_width=LW)]
    for rr in (r * 0.36, r * 0.62, r * 0.84):
        out.append(circle(cx, cy, rr, fill='none', stroke=IRON[1], stroke_width=4))
    for i in range(24):
        a = math.radians(i * 15)
        r0 = r * 0.36 if i % 2 == 0 else r * 0.62
        out.append(line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), stroke=IRON[1], stroke_width=3))
    numerals = ['XII', 'I', 'II', 'III', 'IIII', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI']
    for i, s in enumerate(numerals):
        a = math.radians(-90 - i * 30)        # seen from behind the hours run anticlockwise
        x, y = cx + r * 0.73 * math.cos(a), cy + r * 0.73 * math.sin(a)
        out.append(text(0, 0, s, font_family='DejaVu Serif', font_weight='bold', font_size=r * 0.12, text_anchor='middle', fill='#3a3426', opacity=0.55,
                        transform=f'translate({f(x)} {f(y + r * 0.04)}) scale(-1 1)'))
    out += [circle(cx, cy, 12, fill=BRASS[1], stroke=INK, stroke_width=1.6),
            line(cx, cy, cx - r * 0.42, cy - r * 0.35, stroke=IRON[2], stroke_width=7, stroke_linecap='round', opacity=0.5),
            line(cx, cy, cx + r * 0.1, cy - r * 0.7, stroke=IRON[2], stroke_width=5, stroke_linecap='round', opacity=0.5)]
    return g(out)


def room_back(d):
    out = [P.stone_wall(d, 0, 0, 850, 440, seed=11)] if hasattr(P, 'stone_wall') else [stone_wall(d, 0, 0, 850, 440, seed=11)]
    # Prussian blue and gilt frieze under the beams
    out += [rect(0, 26, 850, 16, fill=PRUSSIAN[1]), g([circle(20 + i * 40, 34, 4, fill=GILT[1]) for i in range(22)])]
    # oak beams and braces
    oak = d.lin([(0, OAK[0]), (1, OAK[2])], 0, 0, 0, 1)
    out += [rect(0, 0, 850, 28, fill=f'url(#{oak})', stroke=INK, stroke_width=LW),
            poly([(300, 26), (330, 26), (380, 70), (364, 80)], fill=f'url(#{oak})', stroke=INK, stroke_width=LW),
            poly([(580, 26), (550, 26), (500, 70), (516, 80)], fill=f'url(#{oak})', stroke=INK, stroke_width=LW)]
    # the dial's back on the left wall
    out.append(dial_back(d, 170, 150, 104))
    # floor
    floor = d.lin([(0, OAK[1]), (1, OAK[2])], 0, 0, 0, 1)
    out += [rect(0, 440, 850, 100, fill=f'url(#{floor})'), rect(0, 436, 850, 8, fill=STONE[2], stroke=INK, stroke_width=1.2)]
    for i in range(9):
        out.append(line(-200 + i * 140, 540, 240 + i * 75, 444, stroke=OAK[2], stroke_width=1.6))
    for y in (470, 505):
        out.append(line(0, y, 850, y, stroke=OAK[2], stroke_width=1.2, opacity=0.6))
    return g(out)


def bell_yoke(d):
    x, y = BELL_AT
    oak = d.lin([(0, OAK[0]), (1, OAK[2])], 0, 0, 0, 1)
    return g([rect(x - 70, 24, 140, 22, rx=3, fill=f'url(#{oak})', stroke=INK, stroke_width=LW),
              rect(x - 8, 40, 16, y - 34, fill=IRON[1], stroke=INK, stroke_width=1.5),
              # the hammer beside the bell
              line(x + 120, 60, x + 108, 172, stroke=IRON[1], stroke_width=6), rect(x + 96, 166, 26, 30, rx=4, fill=IRON[0], stroke=INK, stroke_width=LW)])


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    o = d.out
    o(room_back(d))
    # window, closed and padlocked
    o(g([P.window_frame(d), P.window_padlock(d)], transform=tf(WIN_T)))
    # gear wall, box behind the gears
    o(g([P.wall_plate(d), P.box_closed(d), P.wall_gears(d)], transform=tf(WALL_T)))
    # clockwork and cabinet
    o(rect(164, 250, 12, 80, fill=STEEL[2], stroke=INK, stroke_width=1.2))   # the leading-off rod from dial to clockwork
    o(g([P.movement(d, detail=False, rod=False), P.cabinet(d), P.red_lamp(d), g(P.bucket(d), transform=f'translate({P.BUCKET[0]} {P.BUCKET[1] - 60})')], transform=tf(WORK_T)))
    # bell
    o(bell_yoke(d))
    o(g(bell(d, BELL_K), transform=f'translate({BELL_AT[0]} {BELL_AT[1]})'))

    o(named('clean_bell', clean_patch(d, BELL_K), BELL_AT[0], BELL_AT[1], hidden=True))
    o(named('open_window', g([P.window_open(d)], transform=tf(WIN_T)), hidden=True))
    o(named('gears_hidden', g([P.wall_plate(d), P.box_closed(d), P.wall_studs(d)], transform=tf(WALL_T)), hidden=True))
    bx = (P.BOX[0] + P.BOX[2]) / 2 * WALL_T[0] + WALL_T[1]
    by = (P.BOX[1] + P.BOX[3]) / 2 * WALL_T[0] + WALL_T[2]
    cxb, cyb = (P.BOX[0] + P.BOX[2]) / 2, (P.BOX[1] + P.BOX[3]) / 2
    o(named('open_box', g(P.box_open(d), transform=f'scale({WALL_T[0]}) translate({-cxb} {-cyb})'), bx, by, hidden=True))
    o(named('mechanism_part', g(P.machine_part(d, WALL_T[0] * 1.6), transform=f'translate(0 {-14 * WALL_T[0]})'), bx, by + 4, hidden=True))
    o(named('all_gears_hidden', g([g(stone_wall(d, 0, 0, 850, 440, seed=11), clip_path=f'url(#{d.clip(rect(576, 252, 240, 186))})'), g([P.door_arch(d), P.glass_door(d, bolts=False),
                                   g([g(P.door_clamp(d, i), transform=f'translate({x} {y})') for i, (x, y) in enumerate(P.DOOR_BOLTS, 1)])], transform=tf(DOOR_T))]), hidden=True))
    o(named('doorOpen', g([g(stone_wall(d, 0, 0, 850, 440, seed=11), clip_path=f'url(#{d.clip(rect(576, 252, 240, 186))})'),
                            g([P.door_arch(d), P.door_open_art(d)], transform=tf(DOOR_T))]), hidden=True))
    for n, (x, y, w, h) in OPENERS.items():
        o(named(f'closeup_btn_{n}', tap_area(-w / 2, -h / 2, w, h), x + w / 2, y + h / 2, hidden=(n == 5)))
    d.write(out, 'Chapter 11 scene: the clock room of the tower. 850 x 540.')
