"""The seven close-ups of chapter 13, each a larger view of its place in the rotunda."""
from svg import *
from objects import *


def marble_wall(d, floor_y=460, seed_x=0, disc=PORPHYRY[1]):
    """Wall of the rotunda seen close: pavonazzetto slabs in giallo frames over a granite dado,
    the patterned floor below."""
    o = [rect(0, 0, 850, floor_y, fill=vgrad(d, ('#efe4cc', '#e2d2b2', '#cdb996')))]
    for x0 in range(-60 + seed_x, 900, 300):
        o.append(rect(x0 + 12, 20, 276, floor_y - 110, fill=vgrad(d, PAVO), stroke=GIALLO[2], stroke_width=3))
        o.append(path(f'M{x0 + 30},{120} q90,-40 170,20 t90,-10', fill='none', stroke=PAVO[2], stroke_width=2, opacity=0.45))
        o.append(path(f'M{x0 + 40},{260} q60,30 140,-10 t100,20', fill='none', stroke=PAVO[2], stroke_width=1.6, opacity=0.35))
    o.append(rect(0, floor_y - 70, 850, 70, fill=vgrad(d, GRANITE), stroke=INK, stroke_width=2.4))
    o.append(rect(0, floor_y, 850, 540 - floor_y, fill=vgrad(d, ('#d8ccb8', '#c9baa0', '#b5a284'))))
    for i in range(-1, 6):
        x = i * 180 + 40
        o.append(poly([(x, floor_y + 4), (x + 150, floor_y + 4), (x + 170, 540), (x - 20, 540)], fill='#cfc1a6', stroke='#8e7e66', stroke_width=2))
        if i % 2 and disc:
            o.append(ellipse(x + 75, floor_y + (540 - floor_y) / 2 + 4, 60, (540 - floor_y) * 0.32, fill=disc, stroke=INK, stroke_width=2))
        else:
            o.append(poly([(x + 25, floor_y + 16), (x + 125, floor_y + 16), (x + 132, 528), (x + 18, 528)], fill=GRANITE[1], stroke=INK, stroke_width=2))
    o.append(rect(0, floor_y, 850, 5, fill='#6e6052', opacity=0.5))
    return o


def cu1(d, out):
    """The bronze jar on its pedestal with the sheet of paper on its mouth."""
    o = d.out
    o(g(marble_wall(d, 470)))
    # the turning column's ring and the pipe to it, at the left
    o(rect(-20, 0, 150, 470, fill=hgrad(d, PAVO), stroke=INK, stroke_width=3))
    o(ellipse(60, 480, 120, 26, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=3))
    o(path('M320,470 C220,470 200,500 140,492', fill='none', stroke=BRONZE[2], stroke_width=20))
    o(path('M320,470 C220,470 200,500 140,492', fill='none', stroke=BRONZE[0], stroke_width=8))
    o(rect(250, 500, 340, 40, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=3))
    o(g(krater(d, 2.2), transform='translate(420 200)'))
    o(named('water', jar_water(d, 2.2), 420, 200, hidden=True))
    o(named('water_full', jar_water(d, 2.2, full=True), 420, 200, hidden=True))
    o(named('btn_jar', tap_area(-150, -40, 300, 330), 420, 220, hidden=True))
    o(named('papper', paper(d, 1.25) + [tap_area(-90, -70, 180, 140)], 420, 200, extra='rotate(-7)'))
    d.write(out, 'Close-up 1 of chapter 13: the bronze jar and the sheet on its mouth. 850 x 540.')


def cu2(d, out):
    """The white marble urn; paper, sticks, wood and stone go in, the knife strikes a fire."""
    o = d.out
    bg = d.group_def('\n'.join(marble_wall(d, 430, 40)))
    o(use(bg))
    jx, jy, k = 425, 92, 1.75
    o(ellipse(jx, jy + 402, 170, 22, fill='#000', opacity=0.18))
    o(g(white_jar(d, k), transform=f'translate({jx} {jy})'))
    o(named('wood_sticks', [line(-30 + i * 8, 4, -70 + i * 10, -70 - i * 4, stroke='#d8b07a', stroke_width=8, stroke_linecap='round') for i in range(5)]
            + [line(-30 + i * 8, 4, -70 + i * 10, -70 - i * 4, stroke=INK, stroke_width=1.4, opacity=0.4) for i in range(5)], jx, jy, hidden=True))
    o(named('wood', [rect(10, -74, 26, 80, rx=10, fill=hgrad(d, WOOD), stroke=INK, stroke_width=3, transform='rotate(16)'),
                     ellipse(-2, -72, 13, 7, fill='#e8c08a', stroke=INK, stroke_width=2, transform='rotate(16)'),
                     rect(34, -56, 22, 64, rx=9, fill=hgrad(d, WOOD), stroke=INK, stroke_width=3, transform='rotate(30)'),
                     ellipse(10, -62, 11, 6, fill='#e8c08a', stroke=INK, stroke_width=2, transform='rotate(30)')], jx, jy, hidden=True))
    o(named('papper', [path('M-34,10 l8,-34 l20,12 l12,-30 l20,22 l16,-10 l6,40z', fill=vgrad(d, ('#fffaf0', '#efe2c4', '#cdb996')), stroke=INK, stroke_width=3),
                       path('M-20,-4 l12,-8 m14,-4 l10,10', stroke='#a89070', stroke_width=2, fill='none')], jx, jy, hidden=True))
    o(named('rock', stone(d, 1.1), jx + 44, jy + 2, hidden=True))
    box = d.clip(rect(-150, -100, 300, 500))
    o(named('broken_jar', [g(use(bg, transform=f'translate({-jx} {-jy})'), clip_path=f'url(#{box})'),
                           ellipse(0, 402, 170, 22, fill='#000', opacity=0.22), g(white_jar_broken(d, k))], jx, jy, hidden=True))
    o(named('fire_2', flames(d, 1.6, 80, 120, seed=7), jx, jy + 234, hidden=True))
    o(named('fire', flames(d, 2.6, 90, 150, seed=9), jx, jy + 400, hidden=True))
    o(named('missing_pieze', [ellipse(0, 36, 44, 8, fill='#000', opacity=0.25),
                              g(lock_tile(d, 70, 1, 0.9), transform='rotate(-12) translate(-35 -35)'),
                              g(sparkle(1.6), transform='translate(34 -34)')], 350, 400, hidden=True))
    o(named('btn_white_jar', tap_area(-150, -40, 300, 440), jx, jy))
    d.write(out, 'Close-up 2 of chapter 13: the white marble urn. 850 x 540.')


def cu3(d, out):
    """Inside the hatch of the turned column: kindling on a shelf, split logs below."""
    o = d.out
    o(rect(0, 0, 850, 540, fill=vgrad(d, ('#efe4cc', '#e2d2b2', '#cdb996'))))
    shaft = d.lin([(0, '#a89aa8'), (0.3, '#f7f3ee'), (0.6, '#e6dde0'), (1, '#9a8a98')], 0, 0, 1, 0)
    o(rect(60, -10, 730, 560, fill=f'url(#{shaft})', stroke=INK, stroke_width=3))
    for j in range(1, 9):
        o(line(60 + j * 81, 0, 60 + j * 81, 540, stroke='#9a8a98', stroke_width=3, opacity=0.6))
    inner = d.lin([(0, '#1c140e'), (0.5, '#4a3626'), (1, '#1c140e')], 0, 0, 1, 0)
    o(rect(150, 60, 520, 420, rx=16, fill='#3a2a1e', stroke=INK, stroke_width=3))
    o(rect(164, 74, 492, 392, rx=10, fill=f'url(#{inner})'))
    o(rect(164, 272, 492, 16, fill=hgrad(d, WOOD), stroke=INK, stroke_width=2.4))
    o(rect(164, 288, 492, 10, fill='#000', opacity=0.3))
    o(rect(164, 380, 492, 86, fill=vgrad(d, ('#6a4a30', '#4a3220', '#2a1c10')), stroke=INK, stroke_width=2))
    for x in range(200, 656, 70):
        o(line(x, 382, x - 20, 466, stroke='#2a1c10', stroke_width=2, opacity=0.6))
    o(ellipse(480, 386, 130, 12, fill='#000', opacity=0.3))
    o(ellipse(280, 274, 100, 6, fill='#000', opacity=0.25))
    # the open hatch swung out to the right on bronze hinges
    o(poly([(670, 60), (760, 36), (760, 510), (670, 480)], fill=hgrad(d, PAVO), stroke=INK, stroke_width=3))
    for y in (100, 420):
        o(rect(660, y, 18, 30, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=2))
    o(named('sticks', sticks(d, 1.8) + [tap_area(-100, -40, 200, 80)], 280, 240))
    o(named('wood', logs(d, 1.8) + [tap_area(-110, -60, 220, 120)], 480, 340))
    d.write(out, 'Close-up 3 of chapter 13: firewood in the hollow column. 850 x 540.')


POSTS = [123, 324, 525]   # posts' origins; a disc on post k stands at x + 101
DISC_Y = [386, 304, 222, 140]


def cu4(d, out):
    """The tower of four discs on three posts, on a granite board before a bronze cabinet."""
    o = d.out
    inside = d.lin([(0, '#8a7860'), (0.5, '#c2ae8e'), (1, '#7a684e')], 0, 0, 1, 0)
    o(rect(0, 0, 850, 540, fill=f'url(#{inside})'))
    o(rect(0, 440, 850, 100, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=3))
    for x in (20, 830):
        o(rect(x - 30, -10, 60, 460, fill=hgrad(d, PAVO), stroke=INK, stroke_width=3))
    # the cabinet behind the tower
    o(rect(130, 150, 590, 180, rx=6, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=3))
    o(line(425, 154, 425, 326, stroke=INK, stroke_width=3))
    for x0 in (150, 445):
        o(rect(x0, 168, 255, 144, fill='none', stroke=BRONZE[2], stroke_width=3))
        o(rect(x0 + 16, 184, 223, 112, fill='none', stroke=BRONZE[0], stroke_width=2))
    # the lamp plaque: two sockets, lit one after the other
    o(rect(330, 14, 190, 54, rx=10, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=3))
    for x, num in ((352, 'I'), (497, 'II')):
        o(text(x, 48, num, font_family='DejaVu Serif, serif', font_size=20, fill=BRONZE[2], text_anchor='middle', font_weight='bold'))
    for x in (395, 455):
        o(g(lamp(d, 1.2), transform=f'translate({x} 40)'))
    o(named('open_box', [rect(-295, -90, 590, 180, rx=6, fill='#1e120a', stroke=INK, stroke_width=3),
                         rect(-285, -80, 570, 160, fill=vgrad(d, ('#7a5632', '#4a3018', '#24160c'))),
                         rect(-285, 58, 570, 14, fill=hgrad(d, BRONZE), stroke=INK, stroke_width=2),
                         poly([(-295, -90), (-345, -110), (-345, 110), (-295, 90)], fill=hgrad(d, BRONZE), stroke=INK, stroke_width=3),
                         poly([(295, -90), (345, -110), (345, 110), (295, 90)], fill=hgrad(d, BRONZE), stroke=INK, stroke_width=3),
                         g(sparkle(2), transform='translate(200 -40)')], 425, 240, hidden=True))
    o(named('coup', cup(d, 1.8), 200, 250, hidden=True))
    o(named('vase', vase(d, 1.8), 450, 250, hidden=True))
    tower = []
    tower += tower_board(d, 110, 740, 425, 1.0)
    for x, num in ((224, 'I'), (626, 'II')):
        tower.append(text(x, 490, num, font_family='DejaVu Serif, serif', font_size=40, fill=GIALLO[1], stroke=INK, stroke_width=1.5, text_anchor='middle', font_weight='bold'))
    kids = []
    for i, x in enumerate(POSTS):
        kids.append(f'<g id="c{i + 1}" transform="translate({x} 0)">\n' + g(post(d, 1.0, 80, 428), transform='translate(101 0)')
                    + '\n' + tap_area(0, 56, 202, 380) + '\n</g>')
    for (name, col, w), y in zip(DISCS, DISC_Y[::-1]):
        kids.append(f'<g id="{name}" transform="translate(425 {y})">\n'
                    + g(disc(d, col, w), class_='state') + '\n'
                    + g(disc(d, col, w, lifted=True), class_='state', display='none') + '\n</g>')
    kids.append(named('green_1', lamp(d, 1.2, lit=True), 395, 40, hidden=True))
    kids.append(named('green_2', lamp(d, 1.2, lit=True), 455, 40, hidden=True))
    kids.append(named('hint_1', arrow_down(d, 1.0), 224, 52))
    o(named('puzzle', [g(tower)] + kids))
    d.write(out, 'Close-up 4 of chapter 13: the disc tower before the bronze cabinet. 850 x 540.')


GRID = (160, 110, 68, 74)   # first square's top-left, side, pitch


def cu5(d, out):
    """The marble chest whose front holds the sixteen round-or-square tiles."""
    o = d.out
    o(g(marble_wall(d, 450, 100)))
    o(circle(700, 130, 60, fill=vgrad(d, PORPHYRY), stroke=INK, stroke_width=3))
    o(circle(700, 130, 44, fill='none', stroke=GIALLO[0], stroke_width=3))
    o(ellipse(305, 470, 200, 22, fill='#000', opacity=0.2))
    o(rect(128, 70, 354, 28, rx=6, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=3))
    o(rect(138, 96, 334, 364, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=3))
    o(rect(148, 100, 314, 312, fill=GRANITE[2], stroke=INK, stroke_width=2))
    o(rect(138, 420, 334, 40, fill=MARBLE[2], stroke=INK, stroke_width=2))
    for x in (160, 450):
        o(circle(x, 440, 7, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=1.6))
    # the reset knob on its plate, a turning arrow on it
    o(rect(560, 200, 120, 120, rx=14, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=3))
    x0, y0, s, p = GRID
    for i in range(16):
        n = i + 1
        tx, ty = x0 + (i % 4) * p, y0 + (i // 4) * p
        o(f'<g id="sq{n}" transform="translate({tx} {ty})">\n'
          + g(floor_tile(d, s, True, 1.0), class_='state') + '\n'
          + g(floor_tile(d, s, False, 1.0), class_='state', display='none') + '\n</g>')
    o(named('btn_reset', [circle(0, 0, 40, fill=vgrad(d, GIALLO), stroke=INK, stroke_width=3),
                          path('M-20,-8 A22,22 0 1 1 -14,16', fill='none', stroke=INK, stroke_width=5, stroke_linecap='round'),
                          poly([(-30, -12), (-12, -14), (-22, 2)], fill=INK)], 620, 260))
    o(named('open_box', [rect(-167, -164, 334, 364, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=3),
                         rect(-150, -150, 300, 240, fill=vgrad(d, ('#5a4630', '#3a2c1e', '#1c140c')), stroke=INK, stroke_width=2),
                         rect(-150, 60, 300, 30, fill='#2a1e14'),
                         # the front panel with its tiles, lowered down in front
                         poly([(-167, 200), (167, 200), (190, 270), (-190, 270)], fill=vgrad(d, MARBLE), stroke=INK, stroke_width=3)], 305, 260, hidden=True))
    o(named('rock', stone(d, 1.5), 200, 360, hidden=True))
    o(named('knife', knife(d, 1.3), 360, 400, hidden=True))
    d.write(out, 'Close-up 5 of chapter 13: the chest of sixteen tiles. 850 x 540.')


def hint_card(d):
    """What the water is for: the vase dipped in the blue bath, then poured into the bronze jar, twice."""
    o = [rect(-250, -160, 500, 320, rx=18, fill=vgrad(d, ('#fffaf0', '#f4ead4', '#ddcca8')), stroke=INK, stroke_width=4),
         rect(-236, -146, 472, 292, rx=12, fill='none', stroke=GIALLO[1], stroke_width=3)]
    from scene import bath, bath_water
    o.append(g(bath(d, 0.7) + bath_water(d, 0.7), transform='translate(-150 40)'))
    o.append(g(vase(d, 1.1, full=True), transform='translate(-150 -30) rotate(10)'))
    o.append(path('M-70,-10 h60', stroke=INK, stroke_width=6, stroke_linecap='round'))
    o.append(poly([(-14, -24), (8, -10), (-14, 4)], fill=INK))
    o.append(g(krater(d, 0.8), transform='translate(110 -20)'))
    o.append(g(vase(d, 1.0, full=True), transform='translate(60 -70) rotate(60)'))
    o.append(text(110, 130, '× 2', font_family='DejaVu Sans', font_size=40, font_weight='bold', fill=INK, text_anchor='middle'))
    for x in (40, 180):
        o.append(g(vase(d, 0.5, full=True), transform=f'translate({x} 118)'))
    return o


def cu6(d, out):
    """The porphyry bath."""
    o = d.out
    o(g(marble_wall(d, 330, 20, disc=None)))
    from scene import bath, bath_water
    o(ellipse(425, 510, 320, 24, fill='#000', opacity=0.2))
    o(g(bath(d, 3.2), transform='translate(425 330)'))
    o(named('btn_bath', tap_area(-280, -30, 560, 180), 425, 360))
    o(named('blue_water', bath_water(d, 3.2) + [g(sparkle(1.6), transform='translate(140 -4)'), g(sparkle(1.2), transform='translate(-190 6)'),
                                               tap_area(-260, -26, 520, 54)], 425, 330, hidden=True))
    o(named('hint', hint_card(d), 425, 220, hidden=True))
    d.write(out, 'Close-up 6 of chapter 13: the porphyry bath. 850 x 540.')


TILES = (265, 110, 100, 110)
STARTS = [1, 1, 2, 2, 1, 1, 1, 2, 1]


def cu7(d, out):
    """The exit lock: nine tiles on a bronze plate beside the great door, one tile missing."""
    o = d.out
    o(g(marble_wall(d, 500, 200)))
    # the edge of the bronze door on the left
    o(rect(-10, 0, 200, 500, fill=hgrad(d, BRONZE), stroke=INK, stroke_width=3))
    for y in (40, 200, 360):
        o(rect(20, y, 140, 120, fill='none', stroke=BRONZE[2], stroke_width=4))
        for sx in (45, 135):
            o(circle(sx, y + 30, 6, fill=GIALLO[0], stroke=INK, stroke_width=1.4))
    o(rect(228, 40, 394, 452, rx=14, fill=vgrad(d, BRONZE), stroke=INK, stroke_width=3))
    o(text(425, 76, 'M·AGRIPPA·FECIT', font_family='DejaVu Serif, serif', font_size=24, font_weight='bold', fill=BRONZE[2], text_anchor='middle'))
    o(rect(250, 94, 350, 350, rx=6, fill='#241810', stroke=INK, stroke_width=2))
    x0, y0, s, p = TILES
    o(rect(x0 + 2 * p - 4, y0 + 2 * p - 4, s + 8, s + 8, rx=8, fill='#0e0806', stroke=GIALLO[0], stroke_width=2, stroke_dasharray='8 5'))
    for i in range(9):
        n = i + 1
        tx, ty = x0 + (i % 3) * p, y0 + (i // 3) * p
        states = [g(lock_tile(d, s, 1), class_='state', display=None if STARTS[i] == 1 else 'none'),
                  g(lock_tile(d, s, 2), class_='state', display=None if STARTS[i] == 2 else 'none')]
        hidden = ' display="none"' if n == 9 else ''
        o(f'<g id="p{n}" transform="translate({tx} {ty})"{hidden}>\n' + '\n'.join(states) + '\n</g>')
    o(named('btn_activate_puzzle', [tap_area(-50, -50, 100, 100), g(sparkle(1.4), transform='translate(30 -30)')], x0 + 2 * p + s / 2, y0 + 2 * p + s / 2))
    # the carved tablet: nine suns, or nine moons: all alike
    o(rect(650, 120, 170, 290, rx=10, fill=vgrad(d, MARBLE), stroke=INK, stroke_width=3))
    for i in range(9):
        o(g(sun(d, 13, 0.6), transform=f'translate({697 + (i % 3) * 38} {150 + (i // 3) * 34})'))
        o(g(moon(d, 13, 0.6), transform=f'translate({697 + (i % 3) * 38} {290 + (i // 3) * 34})'))
    o(text(735, 266, 'VEL', font_family='DejaVu Serif, serif', font_size=20, font_weight='bold', fill=GRANITE[2], text_anchor='middle'))
    d.write(out, 'Close-up 7 of chapter 13: the exit lock of nine tiles. 850 x 540.')


def build(out):
    for i, fn in enumerate([cu1, cu2, cu3, cu4, cu5, cu6, cu7], 1):
        fn(Doc(f'c{i}', (0, 0, 850, 540)), f'{out}/CloseupRoom13_{i}.svg')
