"""CloseupRoom4_2.svg: the floor lamp by the corner column, and a suction cup left on the floor."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
from world import world
from scene import lamp_parts, lamp_upper, fallen_parts, STEEL, GOLD
from closeup1 import window_back

LAMP = (200, 200)             # origin of the lamp's states; the rod flies from here
BASE = (200, 462)
COUPLING = (200, 284)
SILL, FLOOR = 364, 388


def room_back(d, W):
    o = window_back(d, W, 'translate(425 100) scale(1.2) translate(-760 -191)', [(300, 26), (820, 26)])
    col = d.lin([(0, '#3a4256'), (0.25, '#6a7488'), (0.5, '#4a5468'), (1, '#262c3a')], 0, 0, 1, 0)
    o.append(rect(326, -10, 104, SILL + 10, fill=f'url(#{col})', stroke='#1a1e2a', stroke_width=2))
    o.append(rect(352, -10, 4, SILL + 10, fill='#c9963f'))
    o.append(rect(353, -10, 1.2, SILL + 10, fill='#fff0c0', opacity=0.8))
    for y in range(20, SILL, 46):
        o.append(rect(326, y, 104, 1.2, fill='#1a1e2a', opacity=0.5))
    st = d.lin(STEEL, 0, 0, 0, 1)
    o.append(rect(-10, SILL, 870, FLOOR - SILL, fill=f'url(#{st})', stroke='#2a3040', stroke_width=1.5))
    o.append(rect(-10, SILL + 8, 870, 4, fill='#c9963f'))
    fl = d.lin([(0, '#3a3048'), (0.5, '#241e32'), (1, '#16121f')], 0, FLOOR, 0, 540, user=True)
    o.append(rect(-10, FLOOR, 870, 160, fill=f'url(#{fl})'))
    refl = d.lin([(0, '#f3a06a', 0.32), (0.6, '#b86a8a', 0.1), (1, '#6a4a86', 0)], 0, FLOOR, 0, 540, user=True)
    o.append(poly([(0, FLOOR), (300, FLOOR), (260, 540), (-60, 540)], fill=f'url(#{refl})'))
    o.append(poly([(430, FLOOR), (820, FLOOR), (900, 540), (470, 540)], fill=f'url(#{refl})'))
    o.append(rect(-10, 452, 870, 3, fill='#c9963f', opacity=0.6))
    for k in range(-4, 8):
        o.append(line(425 + k * 120, FLOOR, 425 + k * 260, 540, stroke='#5a4e6a', stroke_width=1.6, opacity=0.5))
    o.append(g(lamp_parts(d, 1.0), transform=f'translate({BASE[0]} {BASE[1]})'))
    return o


def build(out):
    d = Doc('e', (0, 0, 850, 540))
    W = world(d)
    back = d.group_def('\n'.join(room_back(d, W)))
    o = d.out
    o(in_view(d, use(back)))
    # what the lamp has given up lies on the floor; the lamp's first states cover it again
    o(in_view(d, g(fallen_parts(d, 1.0), transform=f'translate({BASE[0]} {BASE[1]})')))
    lx, ly = LAMP
    up = (COUPLING[0] - lx, COUPLING[1] - ly)
    shade_spot = d.clip(rect(300 - lx, 386 - ly, 200, 124))
    head_spot = d.clip(rect(200 - lx, 450 - ly, 146, 90))
    patch = lambda c: g(use(back, transform=f'translate({-lx} {-ly})'), clip_path=f'url(#{c})')
    o(named('lamp1', [patch(shade_spot), patch(head_spot), g(lamp_upper(d, 1.0), transform=f'translate({up[0]} {up[1]})')], lx, ly))
    o(named('lamp2', [patch(head_spot), g(lamp_upper(d, 1.0, shade=False), transform=f'translate({up[0]} {up[1]})')], lx, ly, hidden=True))
    o(named('lamp3', [g(lamp_upper(d, 1.0, shade=False, head=False, loose=True), transform=f'translate({up[0]} {up[1]})')], lx, ly, hidden=True))
    o(named('ven', suction_cup_side(d, 1.0), 500, 380))
    o(named('btn_lamp', tap_area(-85, -150, 170, 420), lx, ly))
    d.write(out, 'Close-up 2 of chapter 4: the floor lamp (taken apart in three taps) and the suction cup. 850 x 540.')

