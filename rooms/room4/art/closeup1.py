"""CloseupRoom4_1.svg: the console table with the mister and the emergency tablet; the tablet view."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
from world import world
from scene import PLACES, STEEL, GOLD

CELL = 100
GRID = (164, 140)           # top-left corner of the stick grid in the tablet view
SOS_AT = (600, 352)


def window_back(d, W, world_tf, mullions, sill=None):
    """Glass wall behind an object: the city, tinted glass with reflections and steel mullions."""
    o = [use(W, transform=world_tf)]
    tint = d.lin([(0, '#a8e0f0', 0.06), (1, '#7ab8d8', 0.2)], 0, 0, 0, 1)
    o.append(rect(0, 0, 850, 540, fill=f'url(#{tint})'))
    for k, x in enumerate(range(-200, 900, 260)):
        o.append(poly([(x + 60, 0), (x + 170, 0), (x + 40, 540), (x - 70, 540)], fill='#ffffff', opacity=0.045))
        o.append(poly([(x + 200, 0), (x + 226, 0), (x + 96, 540), (x + 70, 540)], fill='#ffffff', opacity=0.05))
    st = d.lin(STEEL, 0, 0, 1, 0)
    for (x, w) in mullions:
        o.append(rect(x, -10, w, 560, fill=f'url(#{st})', stroke='#2a3040', stroke_width=1.5))
        o.append(rect(x + w * 0.14, -10, w * 0.1, 560, fill='#ffffff', opacity=0.55))
    return o


def stick_states(d, kind):
    gold = d.lin([(0, '#fff0b8'), (0.45, '#f0c060'), (1, '#a8741e')], 0, 0, 0, 1)
    hot = d.lin([(0, '#ffffff'), (0.4, '#ffe08a'), (1, '#d89a2e')], 0, 0, 0, 1)
    rot = '' if kind == 'H' else 'rotate(90)'
    hit = tap_area(-36, -22, 72, 44)
    lying = [rect(-40, -4, 84, 12, rx=6, fill='#000000', opacity=0.35),
             rect(-42, -6, 84, 12, rx=6, fill=f'url(#{gold})', stroke='#5a3a10', stroke_width=2),
             rect(-36, -3.6, 60, 2.6, rx=1.3, fill='#fff8d8', opacity=0.8),
             circle(35, 0, 4.2, fill='#c0392b', stroke='#5a1a10', stroke_width=1.2), hit]
    picked = [rect(-38, 2, 84, 12, rx=6, fill='#000000', opacity=0.22),
              rect(-47, -14, 94, 22, rx=11, fill='#7ae8ff', opacity=0.28),
              rect(-44, -11, 88, 14, rx=7, fill=f'url(#{hot})', stroke='#7ae8ff', stroke_width=2.6),
              rect(-38, -8.4, 64, 2.8, rx=1.4, fill='#ffffff', opacity=0.9),
              circle(37, -4, 4.6, fill='#e8503a', stroke='#5a1a10', stroke_width=1.2), hit]
    empty = [rect(-40, -5, 80, 10, rx=5, fill='#0a1a30', opacity=0.5, stroke='#5a7aa8', stroke_width=1.4, stroke_dasharray='5 4'), hit]
    return ''.join(f'<g class="state">{g(s, transform=rot) if rot else chr(10).join(s)}</g>\n' for s in (lying, picked, empty))


def place_origin(kind, c, r):
    x, y = GRID[0] + c * CELL, GRID[1] + r * CELL
    return (x + CELL / 2, y) if kind == 'H' else (x, y + CELL / 2)


def tablet_view(d):
    """The emergency tablet as the player holds it: the stick puzzle and the locked SOS button."""
    o = [rect(0, 0, 850, 540, fill='#070a14', opacity=0.74)]
    bez = d.lin([(0, '#4a5266'), (0.5, '#262b38'), (1, '#12151e')], 0, 0, 0, 1)
    scr = d.lin([(0, '#142a4e'), (0.6, '#0d1d38'), (1, '#081228')], 0, 0, 0, 1)
    o.append(rect(104, 34, 642, 476, rx=34, fill='#000000', opacity=0.4))
    o.append(rect(110, 30, 630, 470, rx=32, fill=f'url(#{bez})', stroke='#8a94a6', stroke_width=3))
    o.append(rect(116, 36, 618, 458, rx=27, fill='none', stroke='#0a0c12', stroke_width=2))
    o.append(circle(425, 46, 3.2, fill='#2a3a5a', stroke='#5a6a8a', stroke_width=1))
    o.append(rect(134, 60, 582, 420, rx=8, fill=f'url(#{scr})'))
    # header
    hd = d.lin([(0, '#d8402e'), (1, '#8a1a14')], 0, 0, 1, 0)
    o.append(path('M134,68 Q134,60 142,60 L708,60 Q716,60 716,68 L716,102 L134,102Z', fill=f'url(#{hd})'))
    o.append(text(180, 89, 'EMERGENCY CALL', font_family='DejaVu Sans', font_size=20, font_weight='bold', fill='#ffffff'))
    o.append(path('M150,76 q-2,8 4,14 q6,6 14,4 l2,-5 -6,-4 -3,3 q-5,-2 -7,-7 l3,-3 -4,-6z', fill='#ffffff'))
    o.append(text(700, 88, 'LEVEL 148', font_family='DejaVu Sans', font_size=12, fill='#ffd8c8', text_anchor='end'))
    # the board
    o.append(rect(GRID[0] - 26, GRID[1] - 26, 3 * CELL + 52, 3 * CELL + 52, rx=14, fill='#0a1830', stroke='#2a4a7a', stroke_width=1.6))
    for k in range(4):
        for j in range(4):
            x, y = GRID[0] + k * CELL, GRID[1] + j * CELL
            o.append(circle(x, y, 6, fill='#3a4a6a', stroke='#8a9ac0', stroke_width=1.4))
            o.append(circle(x - 1.5, y - 1.5, 1.8, fill='#dfe8ff', opacity=0.8))
    # how to play it, in plain words and pictures
    o.append(rect(500, 122, 200, 132, rx=12, fill='#102446', stroke='#2a4a7a', stroke_width=1.4))
    o.append(text(600, 152, 'Move 3 sticks', font_family='DejaVu Sans', font_size=17, font_weight='bold', fill='#ffe08a', text_anchor='middle'))
    o.append(text(600, 176, 'to make', font_family='DejaVu Sans', font_size=14, fill='#cfe0ff', text_anchor='middle'))
    o.append(text(600, 200, '3 squares', font_family='DejaVu Sans', font_size=17, font_weight='bold', fill='#ffe08a', text_anchor='middle'))
    for k in range(3):
        x = 556 + k * 32
        o.append(rect(x, 214, 24, 24, fill='none', stroke='#f0c060', stroke_width=3.4, rx=2))
    # the SOS button's place, locked until the puzzle is solved
    sx, sy = SOS_AT
    o.append(circle(sx, sy, 66, fill='#1a2640', stroke='#3a4a6a', stroke_width=3))
    o.append(circle(sx, sy, 54, fill='#263450', stroke='#4a5a7a', stroke_width=2, stroke_dasharray='6 5'))
    o.append(path(f'M{sx - 14},{sy - 6} v-12 a14,14 0 0 1 28,0 v12', stroke='#8a9ac0', stroke_width=5, fill='none'))
    o.append(rect(sx - 20, sy - 8, 40, 32, rx=5, fill='#8a9ac0', stroke='#2a3a5a', stroke_width=1.6))
    o.append(circle(sx, sy + 6, 4.4, fill='#263450'))
    o.append(rect(sx - 1.8, sy + 6, 3.6, 10, fill='#263450'))
    o.append(text(sx, sy + 92, 'LOCKED', font_family='DejaVu Sans', font_size=13, font_weight='bold', fill='#6a7a9a', text_anchor='middle'))
    return o


def sos_button(d):
    red = d.rad([(0, '#ff8a6a'), (0.6, '#e8402e'), (1, '#9a1a14')], 0.45, 0.35, 0.7)
    ring = d.rad([(0, '#ff6a4a', 0), (0.7, '#ff6a4a', 0), (0.85, '#ff8a5a', 0.5), (1, '#ff8a5a', 0)])
    return [circle(0, 0, 84, fill=f'url(#{ring})'),
            circle(0, 0, 66, fill='#5a0e0a', stroke='#ffd0c0', stroke_width=3),
            circle(0, -3, 60, fill=f'url(#{red})', stroke='#7a1410', stroke_width=2),
            path('M-40,-30 A50,50 0 0 1 30,-44', stroke='#ffffff', stroke_width=6, fill='none', opacity=0.45, stroke_linecap='round'),
            text(0, 10, 'SOS', font_family='DejaVu Sans', font_size=36, font_weight='bold', fill='#ffffff', text_anchor='middle'),
            rect(-70, 76, 140, 24, rx=12, fill='#e8402e'),
            text(0, 93, 'TAP TO CALL', font_family='DejaVu Sans', font_size=13, font_weight='bold', fill='#ffffff', text_anchor='middle')]


def tablet_on_stand(d):
    """The tablet on its stand as close-up 1 shows it, about 260 x 190, centred on its origin."""
    body = d.lin([(0, '#4a5266'), (1, '#161a24')], 0, 0, 0, 1)
    scr = d.lin([(0, '#17345a'), (1, '#0a1628')], 0, 0, 0, 1)
    o = [ellipse(0, 84, 130, 14, fill='#0b1020', opacity=0.3),
         path('M-22,88 L-10,20 L10,20 L22,88Z', fill=f'url(#{d.lin(STEEL, 0, 0, 1, 0)})', stroke=INK, stroke_width=2.4),
         ellipse(0, 88, 44, 7, fill='#5a6474', stroke=INK, stroke_width=2.2),
         path('M-128,-78 L122,-90 L132,72 L-124,82 Z', fill=f'url(#{body})', stroke=INK, stroke_width=3, stroke_linejoin='round'),
         path('M-114,-66 L110,-77 L118,60 L-110,69 Z', fill=f'url(#{scr})'),
         path('M-114,-66 L110,-77 L111.6,-58 L-112.6,-47Z', fill='#c0392b')]
    o.append(text(-96, -52, 'EMERGENCY', font_family='DejaVu Sans', font_size=13, font_weight='bold', fill='#ffffff', transform='rotate(-2.8 -96 -52)'))
    for n, (kind, c, r) in PLACES.items():
        if n > 12:
            continue
        x, y = -92 + c * 34, -34 + r * 30
        el = rect(x + 2, y - 2.2, 30, 4.4, rx=2, fill='#f0c060') if kind == 'H' else rect(x - 2.2, y + 2, 4.4, 26, rx=2, fill='#f0c060')
        o.append(g(el, transform='rotate(-2.8)'))
    o.append(circle(66, 4, 24, fill='#3a4a6a', stroke='#8a9ac0', stroke_width=2))
    o.append(path('M58,2 v-6 a8,8 0 0 1 16,0 v6', stroke='#dfe4ec', stroke_width=3, fill='none'))
    o.append(rect(55, 1, 22, 15, rx=2.5, fill='#dfe4ec'))
    o.append(path('M-120,-70 L-60,-73 L-112,40Z', fill='#ffffff', opacity=0.07))
    return o


def build(out):
    d = Doc('c', (0, 0, 850, 540))
    W = world(d)
    o = d.out
    # the window behind the table: the world far away barely grows when we step closer
    o(in_view(d, window_back(d, W, 'translate(425 92) scale(1.25) translate(-200 -191)', [(66, 30), (744, 30)])))
    wall = d.lin([(0, '#b88a4e'), (0.6, '#d8b278'), (1, '#caa066')], 0, 0, 1, 0)
    o(rect(0, 0, 66, 540, fill=f'url(#{wall})'))
    o(rect(0, 120, 66, 3, fill='#8a6434', opacity=0.55))
    o(rect(0, 123, 66, 2, fill='#f4dcaa', opacity=0.6))
    # the table: white-gold marble top, brass band, steel legs
    marble = d.lin([(0, '#fbf6ea'), (0.5, '#f0e2c6'), (1, '#d8c29a')], 0, 0, 0, 1)
    st = d.lin(STEEL, 0, 0, 1, 0)
    t = []
    for x in (150, 640):
        t.append(path(f'M{x},400 L{x + 46},400 L{x + 60},560 L{x - 14},560Z', fill=f'url(#{st})', stroke=INK, stroke_width=3))
        t.append(rect(x + 8, 404, 6, 150, fill='#ffffff', opacity=0.4))
    t.append(rect(180, 470, 480, 12, fill='#8a94a6', stroke=INK, stroke_width=2.4))
    t.append(poly([(104, 292), (752, 292), (796, 374), (60, 374)], fill=f'url(#{marble})', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    for dd in ['M150,300 Q240,318 300,304 T460,322 T620,306', 'M90,356 Q200,340 330,352 T560,344 T780,360', 'M420,296 Q470,330 520,318 T640,350']:
        t.append(path(dd, stroke='#c8b088', stroke_width=1.8, fill='none', opacity=0.7))
        t.append(path(dd, stroke='#9a8a70', stroke_width=0.7, fill='none', opacity=0.6, transform='translate(3 2)'))
    t.append(rect(60, 374, 736, 30, fill=f'url(#{d.lin(GOLD, 0, 0, 0, 1)})', stroke=INK, stroke_width=3))
    t.append(rect(64, 378, 728, 3, fill='#fff3c8', opacity=0.75))
    t.append(ellipse(640, 346, 56, 10, fill='#0b1020', opacity=0.18))
    t.append(ellipse(300, 362, 120, 12, fill='#0b1020', opacity=0.14))
    o(in_view(d, t))
    o(named('ipad', tablet_on_stand(d), 300, 270))
    o(named('spray_bottle', spray_bottle(d), 640, 240))
    # the tablet view: the stick puzzle and the SOS button; the back button closes it first
    view = tablet_view(d)
    for n in range(1, 25):
        kind, c, r = PLACES[n]
        x, y = place_origin(kind, c, r)
        view.append(f'<g id="stick_{n}" transform="translate({f(x)} {f(y)})">\n{stick_states(d, kind)}</g>')
    view.append(named('SOS', sos_button(d), *SOS_AT, hidden=True))
    o(named('ipad_closeup', view, hidden=True))
    d.write(out, 'Close-up 1 of chapter 4: the console table with the mister and the emergency tablet; the tablet view with the stick puzzle. 850 x 540.')

