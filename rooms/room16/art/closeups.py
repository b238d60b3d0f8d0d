"""Chapter 16's ten close-ups, drawn from the same things as the scene, larger."""
from svg import *
from world import *
from scene import place
from lobby import *

FONT = 'DejaVu Sans'


WALL_COLS, WALL_ROWS = 4, 2


def wall_and_floor(d, floor_y=420, window=None, sky=None):
    """The lobby's travertine wall and polished stone floor, with Lujiazui through the glass where
    asked; `sky` places the landmarks."""
    o = wall_layer(d, floor_y)
    view = None
    if window:
        x0, x1 = window
        cl = d.clip(rect(x0, 0, x1 - x0, floor_y), key=('win', x0, x1))
        view = g([g(dusk_skyline(d, x1 - x0, floor_y, **(sky or {})), transform=f'translate({x0} 0)'),
                  g(twisting_glass(d, x1 - x0 + 60, floor_y, max(2, round((x1 - x0) / 260)), lean=26), transform=f'translate({x0 - 30} 0)')],
                 clip_path=f'url(#{cl})')
        o.append(view)
        o.append(rect(x0, floor_y - 40, x1 - x0, 40, fill='#bfe3e2', opacity=0.14))
        o.append(rect(x0, floor_y - 44, x1 - x0, 7, fill='#c9d2d8', stroke=INK, stroke_width=1.2))
        o.append(rect(x0 - 2, -4, x1 - x0 + 4, floor_y + 4, fill='none', stroke='#3a4650', stroke_width=8))
        o.append(rect(x0 - 6, -8, x1 - x0 + 12, floor_y + 8, fill='none', stroke=INK, stroke_width=SW))
    o += stone_floor(d, floor_y, spacing=170)
    if view:
        o.append(reflection(d, view, floor_y, 0.3))
    o.append(evening_light(d, floor_y))
    return o


def wall_layer(d, floor_y):
    o = travertine(d, 0, 0, 850, floor_y, cols=WALL_COLS, rows=WALL_ROWS, seed=floor_y)
    for x in (106, 744):
        o.append(wall_wash(d, x, 0, 70, min(300, floor_y * 0.7)))
    return o


def evening_light(d, floor_y):
    return glow(d, 425, floor_y, 700, 360, '#ffb478', 0.14)


def wall_bit(d, x, y, w, h, floor_y, floor=False):
    """The wall (or the floor) re-laid over a box, for a part that covers what has moved away:
    the box itself, then the same stone, veins and light clipped to it."""
    cl = d.clip(rect(x, y, w, h))
    if floor:
        inner = stone_floor(d, floor_y, spacing=170)
    else:
        inner = wall_layer(d, floor_y)
    return [rect(x, y, w, h, fill=f'url(#{d.lin(WALL if not floor else FLOOR, 0, 0, 0, 1)})'),
            g(inner + [evening_light(d, floor_y)], clip_path=f'url(#{cl})')]


def oak_wall(d):
    """The lift cabin's oak panelling."""
    o = [rect(0, 0, 850, 540, fill=f'url(#{d.lin(OAK, 0, 0, 1, 0)})')]
    for x in range(0, 851, 170):
        o.append(rect(x + 8, 20, 154, 360, rx=4, fill='none', stroke='#8f5a2c', stroke_width=2))
        o.append(rect(x + 10, 22, 150, 356, rx=3, fill='none', stroke='#f0c890', stroke_width=1, opacity=0.6))
        o += wood_grain(x + 12, 26, 146, 350, seed=x, col='#7a4a22', n=24, op=0.3)
    # the cabin's ceiling light pours down the panels
    for x in (170, 425, 680):
        o.append(wall_wash(d, x, 0, 90, 260))
    o.append(rect(0, 0, 850, 14, fill='#3a2a1a'))
    o.append(rect(0, 12, 850, 3, fill='#fff0c8', opacity=0.9))
    # the floor: dark polished stone, the cabin mirrored in it
    fl = d.lin([(0, '#6a5444'), (1, '#2e2218')], 0, 400, 0, 540, user=True)
    o.append(rect(0, 400, 850, 140, fill=f'url(#{fl})'))
    o.append(reflection(d, [rect(x + 8, 20, 154, 360, rx=4, fill='#c28a4e') for x in range(0, 851, 170)], 400, 0.25))
    for x in range(-400, 1300, 150):
        o.append(line(425 + (x - 425) * 0.4, 400, x, 540, stroke='#1e160e', stroke_width=1, opacity=0.5))
    # the brushed-steel handrail along the panels
    o.append(rect(0, 300, 850, 12, rx=6, fill=f'url(#{d.lin(STEEL, 0, 0, 0, 1)})', stroke=INK, stroke_width=1.2))
    o.append(line(0, 302, 850, 302, stroke='#ffffff', stroke_width=1.5, opacity=0.8))
    for x in (40, 300, 560, 810):
        o.append(rect(x - 4, 312, 8, 16, fill='#7d8b95', stroke=INK, stroke_width=1))
    o.append(rect(0, 392, 850, 10, fill='#c9d2d8', stroke=INK, stroke_width=1.2))
    return o


# ------------------------------------------------------------------ 1: the magazine corner

def build_1(out):
    d = Doc('a', (0, 0, 850, 540))
    o = wall_and_floor(d, 330, window=(470, 850), sky=dict(pearl=0.2, jinmao=0.62, swfc=0.8, horizon=0.55))
    o.append(shadow(d, 110, 400, 90, 10, 0.4))
    o.append(place(armchair(d, 1.3), (110, 400), 1.3))
    tbl = [place(magazine_table(d, 4.2), (425, 380), 4.2)]
    o.append(shadow(d, 425, 540, 360, 14, 0.4))
    o += tbl
    o.append(place(wood_grain(-88, -5, 176, 14, seed=21, n=5, op=0.4), (425, 380), 4.2))
    o.append(path('M60,360 L790,360', stroke='#ffe2b0', stroke_width=3, opacity=0.5, stroke_linecap='round'))
    o.append(glow(d, 540, 362, 60, 8, '#3a2a1a', 0.35))
    o.append(place(orchid(d, 1.3), (540, 360), 1.3))
    o.append(place(magazine_page(d, 1.4), (190, 338), 1.4, ' rotate(-6)'))
    o.append(named('spray', place(spray_can(d, 1.6), (0, 0), 1.6), 400, 320))
    o.append(named('phone', place(handset(d, 1.5), (0, 0), 1.5, ' rotate(-8)'), 700, 340))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 1, the magazine corner')


# ------------------------------------------------------------------ 2: the hatch, its lock and the power handle

BUTTON_X = [275, 375, 475, 575]
STEP_Y = [150, 205, 260, 315]
GREEN_X = 205
HANDLE_AT = (425, 235)
BAR_AT = (225, 445)
BAR_W = 400


def build_2(out):
    d = Doc('b', (0, 0, 850, 540))
    st = d.lin(STEEL, 0, 0, 1, 1)
    o = wall_and_floor(d, 560)
    o.append(drop_shadow(d, 150, 14, 550, 512, 10, 8, 10, 0.4))
    o.append(rect(150, 14, 550, 512, rx=10, fill='#7d8b95', stroke=INK, stroke_width=SW))
    o += brushed(152, 16, 546, 508, seed=22, vertical=False, op=0.3)
    o += screws(150, 14, 550, 512, inset=11, r=4)
    # the lock on the hatch's face
    lp = [rect(170, 34, 510, 472, rx=6, fill=f'url(#{st})', stroke=INK, stroke_width=SW)]
    lp += brushed(172, 36, 506, 468, seed=23, vertical=False, op=0.35)
    lp.append(line(176, 38, 674, 38, stroke='#ffffff', stroke_width=2, opacity=0.8))
    lp.append(rect(180, 110, 470, 240, rx=8, fill='#1f282e', stroke=INK, stroke_width=SW))
    lp.append(path('M190,120 L400,120 L300,200 L190,260Z', fill='#ffffff', opacity=0.05))
    lp.append(text(425, 82, 'POWER BOX  ·  4 KEYS', font_family=FONT, font_size=20, font_weight='bold', fill='#2b353d', text_anchor='middle'))
    for s, y in enumerate(STEP_Y, 1):
        lp.append(circle(GREEN_X, y, 13, fill='#2b3a32', stroke='#5a6770', stroke_width=1.5))
        for x in BUTTON_X:
            lp.append(circle(x, y, 13, fill='#3a2a2a', stroke='#5a6770', stroke_width=1.5))
    for k, x in enumerate(BUTTON_X, 1):
        b = d.lin([(0, '#ffffff'), (1, '#b9c4cb')], 0, 0, 0, 1)
        art = [rect(-40, -36, 80, 72, rx=10, fill='#5a6770', stroke=INK, stroke_width=SW),
               rect(-34, -34, 68, 62, rx=8, fill=f'url(#{b})', stroke=INK, stroke_width=SW)] + pips(k, 6, 13)
        lp.append(named(f'btn_{k}', g(art, transform='translate(0 -3)'), x, 420))
    halo = d.rad([(0, '#aaffc8'), (0.5, LED), (1, '#1f8a4c')])
    for s, y in enumerate(STEP_Y, 1):
        lp.append(named(f'green_circle_{s}', [circle(0, 0, 20, fill=LED, opacity=0.25), circle(0, 0, 12, fill=f'url(#{halo})', stroke=INK, stroke_width=1.2)],
                        GREEN_X, y, hidden=s != 1))
    rh = d.rad([(0, '#ffd0c8'), (0.5, '#ff4a3a'), (1, '#8a1f1a')])
    for s, y in enumerate(STEP_Y, 1):
        for b, x in enumerate(BUTTON_X, 1):
            lp.append(named(f'red_{s}_{b}', [circle(0, 0, 20, fill='#ff4a3a', opacity=0.3), circle(0, 0, 12, fill=f'url(#{rh})', stroke=INK, stroke_width=1.2)],
                            x, y, hidden=True))
    o.append(named('lock_puzzle', lp))
    # behind the hatch: the power handle and its charge bar
    ep = [rect(170, 34, 510, 472, rx=6, fill='#1f282e', stroke=INK, stroke_width=SW),
          rect(186, 50, 478, 440, rx=4, fill='#2b353d'),
          text(425, 84, 'PULL IN RHYTHM', font_family=FONT, font_size=20, font_weight='bold', fill='#dfe6ea', text_anchor='middle')]
    # (drawn under the handle, so that nothing lies over it)
    ep.append(text(425, 500, '5 × OK = POWER', font_family=FONT, font_size=14, font_weight='bold', fill='#9aa8b0', text_anchor='middle'))
    # the hatch's leaf, swung to the left
    ep.append(poly([(170, 34), (120, 10), (120, 530), (170, 506)], fill=f'url(#{st})', stroke=INK, stroke_width=SW, stroke_linejoin='round'))
    hx, hy = HANDLE_AT
    R = 120
    ep.append(circle(hx, hy, R + 14, fill='#3a4650', stroke=INK, stroke_width=SW))
    # the dial: clockwise from straight up; the green band 270..325, the red one 325..360
    def band(a0, a1, col):
        return path(arc_path(hx, hy, R, a0 - 90, a1 - 90), stroke=col, stroke_width=18, fill='none')
    ep.append(band(0, 270, '#4a5660'))
    ep.append(band(270, 325, '#3fae5a'))
    ep.append(band(325, 360, '#e0413a'))
    for a in range(0, 360, 15):
        import math
        r0 = R + 10 if a % 45 == 0 else R + 6
        ep.append(line(hx + r0 * math.sin(math.radians(a)), hy - r0 * math.cos(math.radians(a)),
                       hx + (R + 14) * math.sin(math.radians(a)), hy - (R + 14) * math.cos(math.radians(a)), stroke='#dfe6ea', stroke_width=1.5))
    ep.append(text(hx - R - 44, hy - 40, 'OK', font_family=FONT, font_size=18, font_weight='bold', fill='#3fae5a', text_anchor='middle'))
    ep.append(text(hx - 78, hy - R + 6, 'MAX', font_family=FONT, font_size=14, font_weight='bold', fill='#e0413a', text_anchor='middle'))
    # the handle turns about its hub; its knob pulses while it waits
    arm = d.lin([(0, '#f4f7f8'), (1, '#8a9aa3')], 0, 0, 1, 0)
    kn = d.rad([(0, '#ffb0a8'), (0.6, '#e0413a'), (1, '#8a1f1a')], 0.35, 0.35, 0.7)
    states = []
    for i in range(16):
        t = abs(8 - i) / 8
        states.append(f'<g class="state">' + '\n'.join([
            circle(0, 0, R + 30, fill='#000', fill_opacity=0),     # the whole dial takes the tap
            rect(-9, -R + 6, 18, R - 6, rx=8, fill=f'url(#{arm})', stroke=INK, stroke_width=SW),
            circle(0, -R + 6, 30 + 4 * (1 - t), fill='#ff6a5a', opacity=0.15 + 0.2 * (1 - t)),
            circle(0, -R + 6, 22, fill=f'url(#{kn})', stroke=INK, stroke_width=SW),
            circle(0, 0, 22, fill='#b9c4cb', stroke=INK, stroke_width=SW), circle(0, 0, 7, fill='#47545e')]) + '</g>')
    ep.append(f'<g id="handle" transform="translate({hx} {hy})">\n' + '\n'.join(states) + '\n</g>')
    # the charge bar: 100 states, each a step more filled; a glass cover over it until the power is on
    bar = []
    fill = d.lin([(0, '#aaffc8'), (1, '#1f8a4c')], 0, 0, 0, 1)
    for k in range(1, 101):
        wfill = BAR_W * (k - 1) / 99
        inner = [rect(0, -20, BAR_W, 40, rx=8, fill='#10181c', stroke=INK, stroke_width=SW)]
        if wfill > 0:
            inner.append(rect(4, -16, max(6, wfill - 8), 32, rx=5, fill=f'url(#{fill})'))
        for q in range(1, 5):
            inner.append(line(q * BAR_W / 5, -20, q * BAR_W / 5, 20, stroke='#5a6770', stroke_width=1.5))
        bar.append('<g class="state">' + '\n'.join(inner) + '</g>')
    bar.append(named('glass', [rect(-4, -24, BAR_W + 8, 48, rx=10, fill='#bfe3e2', opacity=0.35, stroke=INK, stroke_width=SW),
                               line(20, -14, 120, -14, stroke='#ffffff', stroke_width=4, opacity=0.7, stroke_linecap='round')]))
    ep.append(f'<g id="progress_bar" transform="translate({BAR_AT[0]} {BAR_AT[1]})">\n' + '\n'.join(bar) + '\n</g>')
    o.append(named('electrical_puzzle', ep, hidden=True))
    o.append(named('door_lock', [rect(-16, -40, 32, 80, rx=5, fill='#dfe6ea', stroke=INK, stroke_width=SW), rect(-6, -30, 12, 60, rx=3, fill='#47545e')],
                   672, 270, hidden=True))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 2, the hatch with its four-button lock and the power handle')


# ------------------------------------------------------------------ 3: the sign and the board

def build_3(out):
    d = Doc('c', (0, 0, 850, 540))
    o = wall_and_floor(d, 470, window=(0, 850), sky=dict(pearl=0.93, jinmao=0.53, swfc=0.61, horizon=0.55))
    posts = [line(176, 420, 176, 500, stroke='#7d8b95', stroke_width=10), line(344, 420, 344, 500, stroke='#7d8b95', stroke_width=10),
             line(173, 420, 173, 500, stroke='#eef2f4', stroke_width=2), line(341, 420, 341, 500, stroke='#eef2f4', stroke_width=2)]
    o.append(reflection(d, posts, 500, 0.3))
    o.append(shadow(d, 176, 502, 26, 5, 0.45))
    o.append(shadow(d, 344, 502, 26, 5, 0.45))
    o += posts
    o.append(drop_shadow(d, 83, 164, 354, 252, 12, 6, 10, 0.35))
    o.append(place(blank_board(d, 1.7), (260, 290), 1.7))
    o.append(shadow(d, 800, 536, 50, 8, 0.45))
    o.append(place(plant(d, 1.0, seed=5), (800, 536), 1.0))
    o.append(named('sign_interaction', tap_rect(260, 290, 330, 230)))
    o.append(named('sprayed', place(stencil(d, 1.7), (0, 0), 1.7), 260, 290, hidden=True))
    o.append(place(key_hook(1.6), (640, 222), 1.6))
    o.append(named('key', place(key(d, 1.3), (0, 0), 1.3), 660, 230, hidden=True))
    o.append(named('spray_sign', place(wooden_sign(d, 1.3), (0, 0), 1.3), 660, 230))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 3, the oak sign and the frosted board')


# ------------------------------------------------------------------ 4: inside the lift

SUITCASE_AT = (360, 330)
KEY_IN_LOCK = (398, 363)


def build_4(out):
    d = Doc('e', (0, 0, 850, 540))
    o = oak_wall(d)
    mir = d.lin([(0, '#f4f8f8'), (0.5, '#cfdadc'), (1, '#9fb0b4')], 0, 0, 1, 1)
    o.append(drop_shadow(d, 560, 40, 220, 300, 6, 5, 7, 0.35))
    o.append(rect(552, 32, 236, 316, rx=8, fill='#c9a24a', stroke=INK, stroke_width=SW))
    o.append(rect(560, 40, 220, 300, rx=6, fill=f'url(#{mir})', stroke=INK, stroke_width=SW))
    # the mirror shows the cabin's oak and its light
    o.append(rect(566, 220, 208, 114, fill='#c28a4e', opacity=0.35))
    o.append(line(566, 220, 774, 220, stroke='#8f5a2c', stroke_width=2, opacity=0.4))
    o.append(line(590, 60, 660, 200, stroke='#ffffff', stroke_width=10, opacity=0.6))
    o.append(line(620, 60, 690, 200, stroke='#ffffff', stroke_width=4, opacity=0.45))
    o.append(drop_shadow(d, 80, 120, 60, 150, 6, 3, 5, 0.35))
    o.append(rect(80, 120, 60, 150, rx=6, fill=f'url(#{d.lin(STEEL, 0, 0, 1, 0)})', stroke=INK, stroke_width=SW))
    o += brushed(82, 122, 56, 146, seed=41)
    for i in range(4):
        o.append(circle(110, 145 + i * 32, 11, fill='#f4f6f7', stroke=INK, stroke_width=1.2))
        o.append(text(110, 150 + i * 32, str(121 - i), font_family=FONT, font_size=9, font_weight='bold', fill=INK, text_anchor='middle'))
    o.append(shadow(d, SUITCASE_AT[0], SUITCASE_AT[1] + 110, 200, 18, 0.45))
    o.append(place(suitcase(d, 3), SUITCASE_AT, 3))
    # the shell's gloss and its corner guards
    o.append(path(f'M{SUITCASE_AT[0] - 160},{SUITCASE_AT[1] - 96} Q{SUITCASE_AT[0]},{SUITCASE_AT[1] - 110} {SUITCASE_AT[0] + 160},{SUITCASE_AT[1] - 96}',
                  stroke='#ffffff', stroke_width=6, opacity=0.35, fill='none', stroke_linecap='round'))
    o.append(path(f'M{SUITCASE_AT[0] - 168},{SUITCASE_AT[1] - 70} L{SUITCASE_AT[0] - 168},{SUITCASE_AT[1] + 80}', stroke='#ffffff', stroke_width=5, opacity=0.25, stroke_linecap='round'))
    for cx in (-1, 1):
        for cy in (-1, 1):
            o.append(circle(SUITCASE_AT[0] + cx * 160, SUITCASE_AT[1] + (-88 if cy < 0 else 88), 10, fill='#2b353d', stroke=INK, stroke_width=1.2))
    o.append(named('btn_suitcase', tap_rect(SUITCASE_AT[0], SUITCASE_AT[1], 360, 230)))
    o.append(named('suitcase_open', place(suitcase_open(d, 3), (0, 0), 3), *SUITCASE_AT, hidden=True))
    o.append(named('key', place(key(d, 1.2), (0, 0), 1.2, ' rotate(180)'), *KEY_IN_LOCK, hidden=True))
    o.append(named('scissors', place(scissors(d, 1.5), (0, 0), 1.5, ' rotate(-20)'), 282, 215, hidden=True))
    o.append(named('card', place(card(d, 1.8), (0, 0), 1.8, ' rotate(8)'), 430, 180, hidden=True))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 4, the suitcase in the lift')


# ------------------------------------------------------------------ 5: the bin

def build_5(out):
    d = Doc('f', (0, 0, 850, 540))
    o = wall_and_floor(d, 300)
    o += ceiling(d, 850, 16, (300, 560, 800))
    st = d.lin([(0, '#7d8b95'), (0.3, '#eef2f4'), (0.6, '#b9c4cb'), (1, '#5a6770')], 0, 0, 1, 0)
    # the lift's steel frame beside the bin, and its call buttons
    fr = d.lin(STEEL_DARK, 0, 0, 1, 0)
    o.append(rect(-20, -10, 120, 312, fill=f'url(#{fr})', stroke=INK, stroke_width=SW))
    o += brushed(-18, -8, 116, 308, seed=51)
    o.append(reflection(d, [rect(-20, -10, 120, 312, fill='#47545e')], 300, 0.3))
    o.append(drop_shadow(d, 150, 120, 40, 90, 5, 3, 5, 0.35))
    o.append(rect(150, 120, 40, 90, rx=6, fill=f'url(#{d.lin(STEEL, 0, 0, 1, 0)})', stroke=INK, stroke_width=SW))
    for y in (145, 185):
        o.append(circle(170, y, 10, fill='#f4f6f7', stroke=INK, stroke_width=1.4))
    o.append(path('M164,149 L170,139 L176,149Z', fill='#47545e'))
    o.append(path('M164,181 L170,191 L176,181Z', fill='#47545e'))
    body = [path('M225,250 L255,520 L595,520 L625,250Z', fill=f'url(#{st})', stroke=INK, stroke_width=SW, stroke_linejoin='round')]
    o.append(reflection(d, g(body, transform='translate(0 -220)'), 300, 0.25))
    o.append(shadow(d, 425, 522, 200, 16, 0.45))
    o += body
    o += brushed(236, 256, 378, 262, seed=52, op=0.4)
    o.append(path('M300,262 L318,514', stroke='#ffffff', stroke_width=8, opacity=0.35, stroke_linecap='round'))
    o.append(path('M560,262 L548,514', stroke='#2b353d', stroke_width=6, opacity=0.2, stroke_linecap='round'))
    o.append(ellipse(425, 250, 200, 66, fill=f'url(#{st})', stroke=INK, stroke_width=SW))
    o.append(ellipse(425, 252, 184, 56, fill='#2b353d', stroke=INK, stroke_width=SW))
    import random
    rnd = random.Random(5)
    for _ in range(14):
        x, y = rnd.uniform(280, 570), rnd.uniform(228, 280)
        o.append(circle(x, y, rnd.uniform(18, 30), fill=rnd.choice(['#f4f3ef', '#e8e4da', '#dcd6c4']), stroke=INK, stroke_width=1.2))
        o.append(path(f'M{f(x - 8)},{f(y - 4)} l8,6 l6,-8', stroke='#b9b3a0', stroke_width=1.4, fill='none'))
    o.append(named('tape', place(tape_roll(d, 1.7), (0, 0), 1.7), 422, 268))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 5, the bin')


# ------------------------------------------------------------------ 6: the ladder

def build_6(out):
    d = Doc('g', (0, 0, 850, 540))
    o = wall_and_floor(d, 470)
    fr = d.lin(STEEL_DARK, 0, 0, 1, 0)
    o.append(rect(-20, -10, 150, 482, fill=f'url(#{fr})', stroke=INK, stroke_width=SW))
    o += brushed(-18, -8, 146, 478, seed=61)
    o.append(reflection(d, [rect(-20, -10, 150, 482, fill='#47545e')], 470, 0.3))
    o += brass_numbers('118', 560, 70, 40)
    o.append(line(520, 86, 600, 86, stroke='#a9b5bc', stroke_width=3))
    o.append(drop_shadow(d, 376, 31, 98, 98, 5, 4, 6, 0.35))
    o.append(place(small_door(d, 1.4), (425, 80), 1.4))
    o.append(reflection(d, [g(ladder(d, 7, 1.8), transform='translate(425 500) scale(1.8)')], 500, 0.2))
    o.append(shadow(d, 425, 500, 70, 9, 0.45))
    o.append(g(ladder(d, 7, 1.8), transform='translate(434 494) scale(1.8)'))
    o.append(g(ladder(d, 7, 1.8), transform='translate(425 500) scale(1.8)'))
    # the catch that frees the sliding sections, marked with an arrow up
    o.append(rect(385, 300, 80, 22, rx=6, fill='#f2d03a', stroke=INK, stroke_width=SW))
    o.append(path('M510,330 L510,270 M496,284 L510,266 L524,284', stroke='#e0413a', stroke_width=6, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    o.append(text(510, 354, 'PULL', font_family=FONT, font_size=16, font_weight='bold', fill='#e0413a', text_anchor='middle'))
    o.append(named('btn_ladder', tap_rect(425, 380, 120, 250)))
    fl = d.lin(FLOOR, 0, 470, 0, 540, user=True)
    # the sections slid up to the hatch; the catch is open
    o.append(named('ladder_extended', wall_bit(d, 376, 130, 98, 340, 470) + wall_bit(d, 376, 470, 98, 40, 470, floor=True) + [
                                       ellipse(425, 500, 70, 10, fill='#3a2a1a', opacity=0.3),
                                       g(ladder(d, 9, 1.8), transform='translate(425 500) scale(1.8)'),
                                       rect(385, 440, 80, 14, rx=5, fill='#f2d03a', stroke=INK, stroke_width=SW)], hidden=True))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 6, the folding ladder')


# ------------------------------------------------------------------ 7: the phone and its colour lines

PHONE_AT = (400, 240)
PHONE_S = 2.6
TILE_X = [175 + i * 100 for i in range(6)]
TILE_Y = 330


def colour_tile(k, size=80):
    col, sh = LINE_COLOURS[k - 1], LINE_SHAPES[k - 1]
    return [rect(-size / 2, -size / 2, size, size, rx=10, fill=col, stroke=INK, stroke_width=SW),
            rect(-size / 2 + 6, -size / 2 + 6, size - 12, 10, rx=5, fill='#ffffff', opacity=0.35),
            shape(sh, size * 0.24, '#ffffff')]


def build_7(out):
    d = Doc('h', (0, 0, 850, 540))
    o = wall_and_floor(d, 520)
    o += ceiling(d, 850, 18, (106, 425, 744))
    px, py = PHONE_AT
    # the cable runs down to its wall socket; it is cut halfway
    o.append(path(f'M{px},{py + 140} C{px},{py + 170} {px + 20},{py + 180} {px + 14},{py + 196}', stroke='#2b353d', stroke_width=8, fill='none', stroke_linecap='round'))
    o.append(path(f'M{px + 12},{py + 236} C{px + 6},{py + 250} {px + 30},{py + 262} {px + 40},{py + 272}', stroke='#2b353d', stroke_width=8, fill='none', stroke_linecap='round'))
    for i, c in enumerate(LINE_COLOURS):
        o.append(line(px + 8 + i * 2.4, py + 196, px + 4 + i * 3.2, py + 208 + (i % 2) * 4, stroke=c, stroke_width=2))
        o.append(line(px + 8 + i * 2.4, py + 236, px + 4 + i * 3.2, py + 226 - (i % 2) * 4, stroke=c, stroke_width=2))
    o.append(rect(px + 26, py + 268, 40, 26, rx=4, fill='#dfe6ea', stroke=INK, stroke_width=SW))
    o.append(named('btn_cable', tap_rect(px + 14, py + 216, 110, 90)))
    o.append(named('patched', [g(tape_pieces(d, 1.1), transform='scale(1.1)')], px + 12, py + 216, hidden=True))
    o.append(drop_shadow(d, px - 46 * PHONE_S, py - 56 * PHONE_S, 92 * PHONE_S, 112 * PHONE_S, 26, 6, 10, 0.35))
    o.append(place(wall_phone(d, PHONE_S), PHONE_AT, PHONE_S))
    o.append(path(f'M{px - 100},{py - 130} Q{px - 110},{py} {px - 100},{py + 120}', stroke='#ffffff', stroke_width=6, opacity=0.45, fill='none', stroke_linecap='round'))
    o.append(drop_shadow(d, 600, 130, 150, 250, 8, 4, 6, 0.3))
    # the line plate beside it: six lines, their colours and marks, in order
    o.append(rect(600, 130, 150, 250, rx=8, fill='#f4f3ef', stroke=INK, stroke_width=SW))
    o.append(text(675, 160, 'LINES', font_family=FONT, font_size=18, font_weight='bold', fill=INK, text_anchor='middle'))
    for i in range(6):
        y = 190 + i * 32
        o.append(text(630, y + 7, str(i + 1), font_family=FONT, font_size=18, font_weight='bold', fill=INK, text_anchor='middle'))
        o.append(g(shape(LINE_SHAPES[i], 10, LINE_COLOURS[i]), transform=f'translate(690 {y})'))
    sx, sy = px, py - 80    # the phone's screen
    o.append(named('phone_on', [circle(0, 0, 10, fill=LED, opacity=0.3), circle(0, 0, 5, fill=LED, stroke=INK, stroke_width=1.2)], px + 100, py - 120, hidden=True))
    o.append(named('phone_off', place(handset(d, PHONE_S * 0.8), (0, 0), PHONE_S * 0.8), px, py - 18, hidden=True))
    o.append(named('phone_unfinished', [rect(-70, -28, 140, 56, rx=6, fill=SCREEN)] +
                   [rect(-60 + i * 20, -12, 16, 24, rx=3, fill=LINE_COLOURS[k - 1]) for i, k in enumerate(COLOUR_STARTS)] +
                   [text(0, -16, 'SORT LINES', font_family=FONT, font_size=9, font_weight='bold', fill=LED, text_anchor='middle')], sx, sy, hidden=True))
    o.append(named('phone_finished', [rect(-70, -28, 140, 56, rx=6, fill=SCREEN),
                                      text(0, -8, 'DOOR CODE', font_family=FONT, font_size=11, font_weight='bold', fill=LED, text_anchor='middle'),
                                      text(0, 18, ' '.join(DOOR_CODE), font_family=FONT, font_size=24, font_weight='bold', fill=LED, text_anchor='middle')],
                   sx, sy, hidden=True))
    o.append(named('btn_phone', tap_rect(px, py, 250, 300)))
    # the phone's screen seen close: six tiles to put in the order of the wires above them
    pp = [rect(0, 0, 850, 540, fill='#0c1418', opacity=0.8),
          rect(100, 40, 650, 440, rx=18, fill='#f1efe8', stroke=INK, stroke_width=SW),
          rect(120, 60, 610, 400, rx=10, fill=SCREEN, stroke=INK, stroke_width=SW),
          text(425, 230, 'MATCH EACH TILE TO ITS WIRE', font_family=FONT, font_size=14, font_weight='bold', fill='#9ad8b0', text_anchor='middle')]
    for i, x in enumerate(TILE_X):
        pp.append(rect(x - 6, 246, 12, 30, fill=LINE_COLOURS[i], stroke=INK, stroke_width=1.2))
        pp.append(g(shape(LINE_SHAPES[i], 9, LINE_COLOURS[i], stroke='#dfe6ea'), transform=f'translate({x} 256)'))
        pp.append(rect(x - 46, TILE_Y - 46, 92, 92, rx=12, fill='#1f3a3a', stroke='#3a5a5a', stroke_width=2))
        pp.append(text(x, TILE_Y + 70, str(i + 1), font_family=FONT, font_size=16, font_weight='bold', fill='#9ad8b0', text_anchor='middle'))
    for i, x in enumerate(TILE_X, 1):
        states = ['<g class="state">' + '\n'.join(colour_tile(k)) + '</g>' for k in range(1, 7)]
        pp.append(f'<g id="col_{i}" transform="translate({x} {TILE_Y})">\n' + '\n'.join(states) + '\n</g>')
    pp.append(named('highlight', [rect(-50, -50, 100, 100, rx=14, fill='none', stroke='#fff27a', stroke_width=6),
                                  rect(-50, -50, 100, 100, rx=14, fill='none', stroke=INK, stroke_width=1.2)], TILE_X[0], TILE_Y, hidden=True))
    pp.append(named('phone_on__puzzle', [rect(-230, -56, 460, 112, rx=10, fill='#123a2a', stroke=LED, stroke_width=3),
                                 text(0, -14, 'LINES OK  ·  DOOR CODE', font_family=FONT, font_size=20, font_weight='bold', fill=LED, text_anchor='middle'),
                                 text(0, 38, '  '.join(DOOR_CODE), font_family=FONT, font_size=44, font_weight='bold', fill=LED, text_anchor='middle')],
                    425, 136, hidden=True))
    pp.append(named('overlay', rect(120, 60, 610, 400, rx=10, fill='#5dff9a', opacity=0.12), hidden=True))
    o.append(named('phone_puzzle', pp, hidden=True))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 7, the service phone')


# ------------------------------------------------------------------ 8: the left wall (hub)

def build_8(out):
    d = Doc('j', (0, 0, 850, 540))
    o = wall_and_floor(d, 450, window=(806, 880), sky=dict(pearl=0.3, jinmao=0.8, swfc=0.95, horizon=0.58))
    o += ceiling(d, 850, 14, (106, 425, 600))
    o.append(reflection(d, [rect(190 - 113, 255 - 191, 226, 383, fill='#47545e'),
                            place(magazine_table(d, 1.5), (680, 420), 1.5)], 450, 0.22))
    o.append(shadow(d, 190, 452, 120, 6, 0.35))
    o.append(shadow(d, 680, 510, 140, 10, 0.4))
    o.append(drop_shadow(d, 370 - 36, 250 - 66, 72, 132, 8, 3, 5, 0.35))
    o.append(drop_shadow(d, 540 - 55, 250 - 67, 110, 134, 12, 3, 5, 0.35))
    o.append(g([rect(-34, -12, 68, 24, rx=3, fill='#1f8a4c', stroke=INK, stroke_width=SW / 1.5),
                text(0, 5, 'EXIT', font_family=FONT, font_size=12, font_weight='bold', fill='#ffffff', text_anchor='middle')],
               transform='translate(190 36) scale(1.5)'))
    o.append(place(door(d, 1.45), (190, 255), 1.45))
    o.append(place(brushed(-66, -120, 132, 250, seed=81) + [glow(d, 0, -130, 70, 60, '#fff3d8', 0.35)], (190, 255), 1.45))
    o.append(place(console(d, 1.5), (370, 250), 1.5))
    o.append(path('M540,330 C540,370 520,390 548,430 C566,450 552,470 560,486', stroke='#2b353d', stroke_width=4, fill='none'))
    o.append(place(wall_phone(d, 1.2), (540, 250), 1.2))
    o.append(place(magazine_table(d, 1.5), (680, 420), 1.5))
    o.append(place(wood_grain(-88, -5, 176, 14, seed=82, n=4), (680, 420), 1.5))
    o.append(shadow(d, 440, 534, 34, 6, 0.45))
    o.append(place(plant(d, 0.8, seed=7), (440, 534), 0.8))
    o.append(named('can', place(spray_can(d, 1.1), (0, 0), 1.1), 720, 388))
    o.append(named('btn_door_closeup', tap_area(80, 60, 340, 400)))
    o.append(named('btn_phone_closeup', tap_rect(540, 270, 150, 200)))
    o.append(named('btn_magazin_closeup', tap_rect(680, 420, 280, 110)))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 8, the wall by the exit')


# ------------------------------------------------------------------ 9: the door console

KEY_AT = [(335, 250), (425, 250), (515, 250), (335, 320), (425, 320), (515, 320), (335, 390), (425, 390), (515, 390), (425, 460)]
DISPLAY_X = [335, 395, 455, 515]


def build_9(out):
    d = Doc('k', (0, 0, 850, 540))
    st = d.lin(STEEL, 0, 0, 1, 1)
    o = wall_and_floor(d, 600)
    o.append(rect(160, 0, 530, 540, fill='#7d8b95', stroke=INK, stroke_width=SW))
    o.append(rect(174, -10, 502, 560, fill=f'url(#{st})', stroke=INK, stroke_width=SW))
    o += brushed(176, -8, 498, 556, seed=91, op=0.4)
    o.append(drop_shadow(d, 250, 12, 350, 516, 16, 6, 8, 0.4))
    o.append(rect(250, 12, 350, 516, rx=16, fill='#dfe6ea', stroke=INK, stroke_width=SW))
    o += brushed(252, 14, 346, 512, seed=92, op=0.3)
    o.append(line(262, 16, 588, 16, stroke='#ffffff', stroke_width=2, opacity=0.9))
    for sx, sy in ((268, 30), (268, 510), (582, 510)):
        o += [circle(sx, sy, 5, fill='#c9d2d8', stroke=INK, stroke_width=0.8), line(sx - 3, sy - 3, sx + 3, sy + 3, stroke='#5a6770', stroke_width=0.9)]
    o.append(glow(d, 580, 40, 40, 40, LED, 0.3))
    o.append(rect(310, 54, 230, 30, rx=6, fill='#1a2228', stroke=INK, stroke_width=SW))
    o.append(rect(320, 66, 210, 6, rx=3, fill='#000000'))
    o.append(text(425, 108, 'INSERT CARD', font_family=FONT, font_size=12, font_weight='bold', fill='#47545e', text_anchor='middle'))
    o.append(named('btn_card', tap_rect(425, 70, 250, 64)))
    o.append(named('card', place(card(d, 2.6), (0, 0), 2.6), 425, 40, hidden=True))
    o.append(rect(300, 126, 250, 72, rx=8, fill=SCREEN, stroke=INK, stroke_width=SW))
    for x in DISPLAY_X:
        o.append(rect(x - 24, 134, 48, 56, rx=4, fill='#0a1c1c', stroke='#2a4a4a', stroke_width=1.5))
    for i, x in enumerate(DISPLAY_X, 1):
        o.append(f'<text id="t{i}" x="{x}" y="178" font-family="{FONT}" font-size="38" font-weight="bold" fill="{LED}" text-anchor="middle" display="none">0</text>')
    kb = d.lin([(0, '#ffffff'), (1, '#b9c4cb')], 0, 0, 0, 1)
    for k, (x, y) in enumerate(KEY_AT, 1):
        o.append(named(f'n{k}', [rect(-36, -26, 72, 56, rx=8, fill='#5a6770'),
                                  rect(-36, -30, 72, 56, rx=8, fill=f'url(#{kb})', stroke=INK, stroke_width=SW),
                                  text(0, 8, str(k), font_family=FONT, font_size=24, font_weight='bold', fill=INK, text_anchor='middle')], x, y))
    o.append(place(green_light(d, 1.6), (580, 40), 1.6))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 9, the door console')


# ------------------------------------------------------------------ 10: the lift core (hub)

def build_10(out):
    d = Doc('m', (0, 0, 850, 540))
    o = wall_and_floor(d, 470)
    el = (290, 262)
    o.append(reflection(d, [rect(el[0] - 114, el[1] - 189, 228, 378, fill='#47545e'), place(trash_can(d, 1.4), (530, 410), 1.4),
                            g(ladder(d, 6, 1.3), transform='translate(710 490) scale(1.3)')], 470, 0.22))
    o.append(shadow(d, el[0], 472, 120, 6, 0.35))
    o.append(shadow(d, 530, 472, 40, 7, 0.45))
    o.append(shadow(d, 710, 492, 34, 5, 0.45))
    o.append(place(elevator_closed(d, 1.5), el, 1.5))
    o.append(place(brushed(-63, -103, 126, 228, seed=101) + [line(0, -104, 0, 126, stroke='#2b353d', stroke_width=1.5), glow(d, 0, -126, 74, 50, '#fff3d8', 0.3)], el, 1.5))
    o.append(rect(424, 206, 22, 50, rx=4, fill=f'url(#{d.lin(STEEL, 0, 0, 1, 0)})', stroke=INK, stroke_width=1.4))
    o.append(circle(435, 221, 5, fill='#f4f6f7', stroke=INK, stroke_width=1))
    o.append(circle(435, 241, 5, fill='#f4f6f7', stroke=INK, stroke_width=1))
    o += brass_numbers('118', 800, 240, 30)
    o.append(place(sconce(d, 1.3), (800, 330), 1.3))
    o.append(named('elevator_open', [place(elevator_open(d, 1.5), (0, 0), 1.5), place(suitcase(d, 0.7), (0, 150), 0.7)], *el, hidden=True))
    o.append(named('suitcase_open', place(suitcase_open(d, 0.7), (0, 0), 0.7), el[0], el[1] + 150, hidden=True))
    o.append(place(trash_can(d, 1.4), (530, 410), 1.4))
    o.append(g(ladder(d, 20, 1.3), transform='translate(710 490) scale(1.3)'))
    o.append(named('ladder_closed', wall_bit(d, 670, 0, 80, 270, 470) + [
                                     g(ladder(d, 7, 1.3), transform='translate(716 486) scale(1.3)'),
                                     g(ladder(d, 7, 1.3), transform='translate(710 490) scale(1.3)'),
                                     rect(681, 346, 58, 12, rx=4, fill='#f2d03a', stroke=INK, stroke_width=SW * 0.7)]))
    o.append(place(small_door(d, 1.1), (710, 40), 1.1))
    o.append(shadow(d, 440, 532, 40, 7, 0.45))
    o.append(place(plant(d, 0.75, seed=9), (440, 532), 0.75))
    o.append(named('btn_elevator_closeup', tap_rect(*el, 230, 380)))
    o.append(named('btn_trash_can_closeup', tap_rect(530, 410, 100, 136)))
    o.append(named('btn_ladder_closeup', tap_area(655, 250, 110, 260)))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 close-up 10, the lift core')
