"""The eight close-ups of chapter 19, each 850 x 540 over the scene area."""
from svg import *
from common import *
import math

W, H = 850, 540
FONT = 'DejaVu Sans'


def doc():
    return Doc('c', (0, 0, W, H))


def digit_wheel(d, digit):
    drum = d.lin([(0, '#8c7f66'), (0.25, '#f3ead2'), (0.5, '#fffaf0'), (0.75, '#f3ead2'), (1, '#8c7f66')], 0, 0, 0, 1)
    return g([rect(-32, -46, 64, 92, rx=8, fill=f'url(#{drum})', stroke=INK, stroke_width=LW),
              text(0, -30, str((digit + 9) % 10), font_family=FONT, font_size=14, fill='#8a7c60', text_anchor='middle'),
              text(0, 18, str(digit), font_family=FONT, font_size=46, font_weight='bold', fill='#2a1a10', text_anchor='middle'),
              text(0, 40, str((digit + 1) % 10), font_family=FONT, font_size=14, fill='#8a7c60', text_anchor='middle'),
              line(-32, -22, 32, -22, stroke='#b0a080', stroke_width=1), line(-32, 26, 32, 26, stroke='#b0a080', stroke_width=1)])


def closeup1(out):
    """The strongbox on the platform: four digit wheels on its door."""
    d = doc()
    d.out(evening_wall(d))
    d.out(rect(0, 470, W, 70, fill='#3a271b'))
    body = d.lin([(0, '#7d826a'), (1, '#3a3d2a')], 0, 0, 0, 1)
    d.out(g([ellipse(425, 478, 250, 18, fill='#000', opacity=0.4),
             rect(190, 110, 470, 365, rx=14, fill=f'url(#{body})', stroke=INK, stroke_width=3),
             rect(212, 132, 426, 321, rx=8, fill='#241c16', stroke=INK, stroke_width=2),
             rect(226, 300, 398, 140, rx=6, fill=f'url(#{d.lin([(0, "#7a1f2a"), (1, "#3e0c14")], 0, 0, 0, 1)})', stroke=INK, stroke_width=1.6),
             ]))
    d.out(named('keys', [ellipse(0, 18, 70, 10, fill='#000', opacity=0.35), g(key(d, BRASS, 'round', 1.4), transform='translate(-40 0)'),
                         tap_area(-70, -35, 140, 70)], *KEY1))
    lid = d.lin([(0, '#90957a'), (1, '#4a4e38')], 0, 0, 0, 1)
    lidart = [rect(212, 132, 426, 321, rx=8, fill=f'url(#{lid})', stroke=INK, stroke_width=2.4),
              rect(228, 148, 394, 289, rx=6, fill='none', stroke='#a9ae92', stroke_width=1.5, opacity=0.7)]
    for (x, y) in ((230, 150), (620, 150), (230, 435), (620, 435)):
        lidart.append(rivet(x, y, 4))
    lidart += [g(key(d, BRASS, 'round', 0.9), transform='translate(380 395)', opacity=0.8),
               rect(560, 270, 26, 70, rx=8, fill=STEEL[1], stroke=INK, stroke_width=2)]
    d.out(named('lid', lidart))
    panel = [rect(240, 176, 370, 170, rx=10, fill='#2c2a22', stroke=BRASS[1], stroke_width=3),
             text(425, 200, 'QUATRE CHIFFRES', font_family=FONT, font_size=14, font_weight='bold', fill=BRASS[0], text_anchor='middle')]
    # the clue's pointer: the little telescope engraved under the wheels
    panel.append(g([path('M-22,-6 L18,-14 L22,-2 L-18,6 Z', fill=BRASS[1], stroke=INK, stroke_width=1.2),
                    line(0, 2, -8, 20, stroke=BRASS[1], stroke_width=2.5), line(0, 2, 8, 20, stroke=BRASS[1], stroke_width=2.5),
                    path('M28,-16 q16,-4 28,4', fill='none', stroke=BRASS[0], stroke_width=1.6, stroke_dasharray='3 3')], transform='translate(400 326)'))
    d.out(named('panel', panel))
    for i in range(4):
        states = [g(digit_wheel(d, s - 1), class_='state') for s in range(1, 11)]
        d.out(named(f'num{i + 1}', states, 305 + i * 80, 262))
    d.write(f'{out}/CloseupRoom19_1.svg', 'Chapter 19 close-up 1: the strongbox with the four-wheel number lock.')


def closeup2(out):
    """The tool crate's pegboard: the hammer hangs at the top, the screwdriver lies on the shelf."""
    d = doc()
    d.out(evening_wall(d))
    board = d.lin([(0, '#c79a66'), (1, '#8a6038')], 0, 0, 0, 1)
    out_ = [rect(140, 50, 570, 300, rx=8, fill=f'url(#{board})', stroke=INK, stroke_width=3)]
    for x in range(165, 700, 30):
        for y in range(72, 340, 30):
            out_.append(circle(x, y, 3, fill='#4a3018'))
    # outlines of the tools that are missing, and a spanner that stays
    out_.append(path('M250,110 l40,0 l0,170 l-40,0 z', fill='#000', opacity=0.15))
    out_.append(g([rect(-8, -70, 16, 140, rx=6, fill=STEEL[1], stroke=INK, stroke_width=2), circle(0, -74, 18, fill=STEEL[1], stroke=INK, stroke_width=2),
                   circle(0, -74, 8, fill=f'url(#{board})')], transform='translate(320 200) rotate(10)'))
    crate_wood = d.lin([(0, '#b48050'), (1, '#6e4a2a')], 0, 0, 0, 1)
    out_ += [rect(120, 350, 610, 34, rx=4, fill='#a9794a', stroke=INK, stroke_width=3),
             rect(130, 384, 590, 140, rx=4, fill=f'url(#{crate_wood})', stroke=INK, stroke_width=3),
             line(130, 430, 720, 430, stroke='#5a3a20', stroke_width=2), line(130, 476, 720, 476, stroke='#5a3a20', stroke_width=2),
             text(425, 462, 'OUTILS', font_family=FONT, font_size=26, font_weight='bold', fill='#4a2e16', text_anchor='middle', opacity=0.7)]
    d.out(g(out_))
    d.out(named('hammer', [circle(0, -48, 6, fill='#2a1a10'), g(hammer_shape(d, 1.7), transform='translate(0 10)')], *HAMMER))
    d.out(named('screwdriver', [ellipse(0, 16, 80, 8, fill='#000', opacity=0.3), g(screwdriver_shape(d, 1.5)), tap_area(-85, -30, 175, 60)], *SCREWDRIVER))
    d.write(f'{out}/CloseupRoom19_2.svg', 'Chapter 19 close-up 2: the tools on the pegboard over the crate.')


def closeup3(out):
    """The locker on the tower's leg: a brass-handled door, the lens inside."""
    d = doc()
    d.out(evening_wall(d))
    d.out(girder(d, 120, 0, 120, 540, 130, bays=5))
    d.out(girder(d, 740, 0, 740, 540, 130, bays=5))
    d.out(plate(d, 260, 80, 330, 380, IRON_DEEP, r=8))
    d.out(rect(290, 110, 270, 320, rx=4, fill='#160e08', stroke=INK, stroke_width=2))
    d.out(rect(300, 260, 250, 10, fill=IRON[1], stroke=INK, stroke_width=1.5))
    door = d.lin([(0, IRON[0]), (1, IRON[2])], 0, 0, 1, 1)
    d.out(g([rect(290, 110, 270, 320, rx=4, fill=f'url(#{door})', stroke=INK, stroke_width=2.4),
             rect(310, 130, 230, 130, rx=4, fill='none', stroke=IRON[0], stroke_width=2),
             rect(310, 280, 230, 130, rx=4, fill='none', stroke=IRON[0], stroke_width=2),
             g(lens_shape(d, 1.2), transform='translate(425 195)', opacity=0.35),
             rect(520, 240, 16, 60, rx=6, fill=BRASS[1], stroke=INK, stroke_width=2),
             text(425, 352, 'OPTIQUE', font_family=FONT, font_size=22, font_weight='bold', fill=BRASS[0], text_anchor='middle')]))
    d.out(named('open', [rect(290, 110, 270, 320, rx=4, fill='#160e08', stroke=INK, stroke_width=2),
                         rect(300, 260, 250, 10, fill=IRON[1], stroke=INK, stroke_width=1.5),
                         rect(300, 270, 250, 150, fill='#24170e'),
                         path('M290,110 L190,140 L190,460 L290,430 Z', fill=f'url(#{door})', stroke=INK, stroke_width=2.4),
                         rect(200, 260, 12, 50, rx=5, fill=BRASS[1], stroke=INK, stroke_width=1.6),
                         ellipse(425, 256, 90, 6, fill='#000', opacity=0.5)], hidden=True))
    d.out(named('lens', [ellipse(0, 36, 40, 6, fill='#000', opacity=0.4), g(lens_shape(d, 1.3))], *LENS, hidden=True))
    d.out(named('btn_lens_interaction', tap_area(280, 100, 290, 340)))
    d.write(f'{out}/CloseupRoom19_3.svg', 'Chapter 19 close-up 3: the optics locker and its lens.')


def rooftop_code(d, blurred):
    """The painted sign on the roof across the river, as the telescope shows it."""
    inner = [rect(-150, -48, 300, 96, rx=6, fill='#f3e3c0', stroke='#4a2e16', stroke_width=4),
             text(0, 26, ' '.join(CODE), font_family=FONT, font_size=62, font_weight='bold', fill='#8a1f24', text_anchor='middle')]
    if blurred:
        return g(inner, filter=f'url(#{d.blur(15)})', opacity=0.85)
    return g(inner)


def closeup4(out):
    """The coin telescope at the railing; its view of the rooftops once the lens is in."""
    d = doc()
    sky = d.lin([(0, SKY[1]), (0.6, SKY[3]), (1, SKY[4])], 0, 0, 0, 1)
    d.out(rect(0, 0, W, H, fill=f'url(#{sky})'))
    d.out(path('M0,420 L0,380 L90,380 L96,360 L150,360 L160,374 L260,374 L270,350 L330,350 L340,372 L500,372 L510,356 L600,356 L610,380 L850,376 L850,420 Z', fill=CITY[0]))
    d.out(rect(0, 420, W, 120, fill=IRON[2]))
    for x in range(0, W, 24):
        d.out(line(x, 420, x, 540, stroke=INK, stroke_width=4))
    d.out(rect(0, 414, W, 12, fill=IRON[1], stroke=INK, stroke_width=2))
    body = d.lin([(0, '#8ab07e'), (0.5, '#4f7a4a'), (1, '#2c4a2a')], 0, 0, 1, 0)
    d.out(g([rect(380, 360, 90, 180, fill=f'url(#{body})', stroke=INK, stroke_width=3),
             path('M170,200 Q425,110 680,200 L700,330 Q425,420 150,330 Z', fill=f'url(#{body})', stroke=INK, stroke_width=3),
             ellipse(320, 262, 62, 70, fill='#111a10', stroke=INK, stroke_width=3),
             ellipse(530, 262, 62, 70, fill='#111a10', stroke=INK, stroke_width=3),
             ellipse(320, 262, 48, 56, fill='none', stroke='#5a7a52', stroke_width=2),
             ellipse(530, 262, 48, 56, fill='none', stroke='#5a7a52', stroke_width=2),
             rect(405, 220, 40, 100, rx=6, fill=BRASS[1], stroke=INK, stroke_width=2),
             rect(416, 236, 18, 6, rx=2, fill='#1b120c'),
             text(425, 360, 'VUE DE PARIS', font_family=FONT, font_size=18, font_weight='bold', fill=BRASS[0], text_anchor='middle')]))
    rim = d.lin([(0, BRASS[0]), (1, BRASS[2])], 0, 0, 1, 1)
    gl = d.rad([(0, '#f4fbff'), (0.6, GLASS[0]), (1, GLASS[2])], cx=0.35, cy=0.3)
    d.out(named('lens', [g([ellipse(x, 262, 54, 62, fill=f'url(#{rim})', stroke=INK, stroke_width=2.4),
                            ellipse(x, 262, 42, 50, fill=f'url(#{gl})', stroke=BRASS[2], stroke_width=1.6),
                            path(f'M{x-24},{240} Q{x-18},{222} {x-4},{218}', fill='none', stroke='#fff', stroke_width=4, stroke_linecap='round')]) for x in (320, 530)], hidden=True))
    d.out(named('btn_telescope', tap_area(160, 150, 530, 250)))

    # the view: black vignette, one round field on the rooftops across the Seine
    vw = []
    clip = d.clip(circle(425, 260, 235))
    night = d.lin([(0, '#3a2e60'), (0.55, '#a05a78'), (1, '#e08a68')], 0, 0, 0, 1)
    field = [rect(180, 20, 490, 480, fill=f'url(#{night})'),
             path('M180,330 L230,330 L230,250 L320,250 L330,230 L520,230 L530,250 L620,250 L620,320 L670,320 L670,500 L180,500 Z', fill='#4a3a4e'),
             path('M300,250 L300,200 L550,200 L550,250 Z', fill='#5a4658'),
             path('M280,200 L425,150 L570,200 Z', fill='#3c2e40')]
    for x in range(250, 620, 40):
        field.append(rect(x, 300, 16, 24, rx=2, fill=WARM, opacity=0.8))
    field.append(path('M180,470 q120,-14 245,0 t245,-6 L670,500 L180,500 Z', fill='#2a3a5e'))
    vw.append(rect(0, 0, W, H, fill='#0b0810'))
    vw.append(g(field, clip_path=f'url(#{clip})'))
    vw.append(circle(425, 260, 235, fill='none', stroke='#000', stroke_width=18, opacity=0.6))
    vw.append(named('code_blurred', rooftop_code(d, True), 425, 270))
    vw.append(named('code', rooftop_code(d, False), 425, 270, hidden=True))
    knob_states = []
    for k in range(6):
        grips = [line(34 * math.cos(math.radians(a + k * 15)), 34 * math.sin(math.radians(a + k * 15)),
                      44 * math.cos(math.radians(a + k * 15)), 44 * math.sin(math.radians(a + k * 15)), stroke=INK, stroke_width=4)
                 for a in range(0, 360, 30)]
        knob_states.append(g([circle(0, 0, 46, fill=f'url(#{d.rad([(0, BRASS[0]), (1, BRASS[2])], cx=0.4, cy=0.35)})', stroke=INK, stroke_width=3),
                              g(grips), circle(0, 0, 18, fill=BRASS[2], stroke=INK, stroke_width=2),
                              line(0, 0, 30 * math.cos(math.radians(-90 + k * 15)), 30 * math.sin(math.radians(-90 + k * 15)), stroke='#fff', stroke_width=3)],
                             class_='state'))
    vw.append(named('adjuster', knob_states, 735, 420))
    vw.append(text(735, 490, 'MISE AU POINT', font_family=FONT, font_size=13, font_weight='bold', fill=BRASS[0], text_anchor='middle'))
    d.out(named('telescope_view', vw, hidden=True))
    # the code sign sits where the blurred one is: same centre
    d.write(f'{out}/CloseupRoom19_4.svg', 'Chapter 19 close-up 4: the coin telescope and its view of the rooftop sign.')


def closeup5(out):
    """The vent under the power panel: four bolts hold its grille."""
    d = doc()
    d.out(evening_wall(d))
    d.out(plate(d, 200, 70, 450, 350, IRON, r=8))
    d.out(rect(232, 100, 386, 290, rx=10, fill='#120b07', stroke=INK, stroke_width=3))
    d.out(path('M260,390 L330,180 L520,180 L590,390 Z', fill='#1f140c'))
    grille = [rect(232, 100, 386, 290, rx=10, fill=IRON[1], stroke=INK, stroke_width=3)]
    for y in range(130, 370, 26):
        grille.append(rect(262, y, 326, 14, rx=6, fill='#1b120c', stroke=IRON[2], stroke_width=1.2))
    d.out(g(grille))
    d.out(named('open', [rect(232, 100, 386, 290, rx=10, fill='#120b07', stroke=INK, stroke_width=3),
                         path('M262,390 L330,190 L520,190 L588,390 Z', fill='#24170e'),
                         path('M330,190 L520,190 L520,170 L330,170 Z', fill='#1a100a'),
                         g(grille, transform='translate(520 420) rotate(-8) scale(0.55) translate(-425 -245)')], hidden=True))
    d.out(named('keys', [ellipse(0, 24, 60, 8, fill='#000', opacity=0.45), g(key(d, STEEL, 'trefoil', 1.4), transform='translate(-36 0)'),
                         tap_area(-70, -35, 140, 70)], *KEY2, hidden=True))
    for i, (x, y) in enumerate(((252, 120), (598, 120), (252, 370), (598, 370)), 1):
        d.out(named(f'bolt{i}', [g(bolt(d, 15)), tap_area(-26, -26, 52, 52)], x, y))
    d.write(f'{out}/CloseupRoom19_5.svg', 'Chapter 19 close-up 5: the vent and its four bolts.')


def elec_cell(d, lit):
    if lit:
        grad = d.rad([(0, '#fff3b0'), (0.7, '#f2b83a'), (1, '#b8761a')], cx=0.4, cy=0.35)
        return g([rect(0, 0, CELL_SIZE, CELL_SIZE, rx=8, fill=f'url(#{grad})', stroke=INK, stroke_width=LW),
                  poly([(40, 10), (22, 38), (34, 38), (28, 60), (50, 30), (38, 30)], fill='#fffbe8', stroke='#8a5a10', stroke_width=1.6)])
    grad = d.lin([(0, '#3c5a70'), (1, '#1e2f3e')], 0, 0, 0, 1)
    return g([rect(0, 0, CELL_SIZE, CELL_SIZE, rx=8, fill=f'url(#{grad})', stroke=INK, stroke_width=LW),
              circle(35, 35, 12, fill='none', stroke='#6a8aa0', stroke_width=3)])


def arrow_button(d, rot):
    face = d.rad([(0, '#f4d892'), (1, '#9a7030')], cx=0.4, cy=0.35)
    return g([circle(0, 0, 25, fill=f'url(#{face})', stroke=INK, stroke_width=LW),
              g(poly([(-11, -8), (4, -8), (4, -15), (16, 0), (4, 15), (4, 8), (-11, 8)], fill='#3a2410'), transform=f'rotate({rot})')])


def panel_puzzle(d):
    out = [evening_wall(d), plate(d, 60, 30, 760, 480, IRON_DEEP, r=10),
           rect(GRID_X - 14, GRID_Y - 14, 4 * CELL_STEP + 22, 4 * CELL_STEP + 22, rx=10, fill='#15100c', stroke=BRASS[2], stroke_width=3)]
    # the cell in its clamp on the left, and the target engraved on the right
    out.append(g([rect(-48, -80, 96, 160, rx=10, fill='#1b120c', stroke=BRASS[2], stroke_width=2),
                  text(0, 100, 'CELLULE', font_family=FONT, font_size=14, font_weight='bold', fill=BRASS[0], text_anchor='middle')], transform=f'translate({CELL[0]} {CELL[1]})'))
    legend = [rect(0, 0, 150, 200, rx=8, fill='#2a1c12', stroke=BRASS[1], stroke_width=2),
              text(75, 24, 'COURANT', font_family=FONT, font_size=15, font_weight='bold', fill=BRASS[0], text_anchor='middle')]
    for i, s in enumerate(PANEL_TARGET):
        r, c = divmod(i, 4)
        legend.append(rect(19 + c * 29, 38 + r * 29, 25, 25, rx=4, fill='#f2b83a' if s == 2 else '#2a4050', stroke=INK, stroke_width=1.2))
        if s == 2:
            legend.append(poly([(19 + c * 29 + 14, 38 + r * 29 + 4), (19 + c * 29 + 8, 38 + r * 29 + 14), (19 + c * 29 + 13, 38 + r * 29 + 14),
                                (19 + c * 29 + 11, 38 + r * 29 + 21), (19 + c * 29 + 18, 38 + r * 29 + 11), (19 + c * 29 + 13, 38 + r * 29 + 11)], fill='#fffbe8'))
        else:
            legend.append(circle(19 + c * 29 + 12.5, 38 + r * 29 + 12.5, 5, fill='none', stroke='#6a8aa0', stroke_width=1.6))
    legend.append(text(75, 180, '⇒ cellule libre', font_family=FONT, font_size=13, fill=BRASS[0], text_anchor='middle'))
    out.append(g(legend, transform='translate(655 120)'))
    for i in range(16):
        r, c = divmod(i, 4)
        states = [g(elec_cell(d, False), class_='state'), g(elec_cell(d, True), class_='state')]
        out.append(named(f'elec{i + 1}', states, GRID_X + c * CELL_STEP, GRID_Y + r * CELL_STEP))
    for r in range(4):
        out.append(named(f'btn{r + 1}', [arrow_button(d, 0), tap_area(-28, -28, 56, 56)], GRID_X - 52, GRID_Y + r * CELL_STEP + CELL_SIZE / 2))
    for c in range(4):
        out.append(named(f'btn{c + 5}', [arrow_button(d, -90), tap_area(-28, -28, 56, 56)], GRID_X + c * CELL_STEP + CELL_SIZE / 2, GRID_Y + 4 * CELL_STEP + 34))
    cage = [line(x, -70, x, 70, stroke=STEEL[1], stroke_width=4) for x in (-30, -10, 10, 30)]
    out.append(named('cell', [g(power_cell(d, 1.6)), g(cage), rect(-40, -74, 80, 10, rx=3, fill=STEEL[2], stroke=INK, stroke_width=1.4),
                              rect(-40, 64, 80, 10, rx=3, fill=STEEL[2], stroke=INK, stroke_width=1.4)], *CELL))
    out.append(named('cell2', [g(power_cell(d, 1.6, glow=True)), tap_area(-44, -74, 88, 148)], *CELL, hidden=True))
    return out


def guess_puzzle(d):
    out = [evening_wall(d), plate(d, 60, 24, 730, 496, IRON_DEEP, r=10)]
    screen = d.lin([(0, '#2b1e3a'), (1, '#120c1c')], 0, 0, 0, 1)
    show_states = [g([rect(-70, -52, 140, 104, rx=8, fill=f'url(#{screen})', stroke='#6a5a8a', stroke_width=2)], class_='state')]
    for kind, col in SYMBOLS:
        show_states.append(g([rect(-70, -52, 140, 104, rx=8, fill=f'url(#{screen})', stroke='#6a5a8a', stroke_width=2),
                              g(symbol(d, kind, col, 1.3))], class_='state'))
    out.append(named('symbol_display', [rect(-90, -70, 180, 140, rx=12, fill=BRASS[1], stroke=INK, stroke_width=3),
                                        named('show_sym', show_states)], 425, 120))
    red = named('red', [g(lamp(d, True, 10, RED_LAMP))], 0, -62, hidden=True)
    off_face = d.rad([(0, '#8a8a80'), (1, '#3a3a34')], cx=0.4, cy=0.35)
    on_face = d.rad([(0, '#d9ffb8'), (0.6, '#4fbf3a'), (1, '#1f6a14')], cx=0.4, cy=0.35)
    out.append(named('start_button_off', [g(lamp(d, False, 10), transform='translate(0 -62)'),
                                          circle(0, 0, 42, fill=f'url(#{off_face})', stroke=INK, stroke_width=3),
                                          text(0, 7, 'START', font_family=FONT, font_size=18, font_weight='bold', fill='#2a2a26', text_anchor='middle'), red], 680, 130))
    out.append(named('start_button_on', [g(lamp(d, False, 10), transform='translate(0 -62)'),
                                         circle(0, 0, 56, fill=f'url(#{d.rad([(0, "#d9ffb8", 0.6), (1, "#4fbf3a", 0)])})'),
                                         circle(0, 0, 42, fill=f'url(#{on_face})', stroke=INK, stroke_width=3),
                                         text(0, 7, 'START', font_family=FONT, font_size=18, font_weight='bold', fill='#f4fff0', text_anchor='middle')], 680, 130, hidden=True))
    out.append(g([rect(110, 218, 630, 44, rx=8, fill='#2a1c12', stroke=BRASS[2], stroke_width=1.5),
                  text(425, 237, 'Retenez les symboles, appuyez sur START, puis trouvez', font_family=FONT, font_size=14, fill=BRASS[0], text_anchor='middle'),
                  text(425, 255, 'chaque symbole que montre l’écran. Une erreur : tout est mélangé.', font_family=FONT, font_size=14, fill=BRASS[0], text_anchor='middle'),
                  text(425, 503, 'Memorise the symbols · START · find each symbol the screen shows', font_family=FONT, font_size=13, fill='#d9b88a', text_anchor='middle')]))
    face = d.rad([(0, '#f4d892'), (1, '#9a7030')], cx=0.4, cy=0.35)
    for k in range(6):
        x = 175 + k * 100
        out.append(rect(x - 44, 280, 88, 196, rx=10, fill='#1b120c', stroke=IRON[2], stroke_width=2))
        sym_states = [g([circle(0, 0, 38, fill='#2b1e3a', stroke=BRASS[2], stroke_width=2)], class_='state')]
        for kind, col in SYMBOLS:
            sym_states.append(g([circle(0, 0, 38, fill='#2b1e3a', stroke=BRASS[2], stroke_width=2), g(symbol(d, kind, col, 0.95))], class_='state'))
        out.append(named(f'btn{k + 1}', [circle(0, 0, 34, fill=f'url(#{face})', stroke=INK, stroke_width=3),
                                         circle(0, 0, 24, fill='none', stroke='#7a5420', stroke_width=2), tap_area(-36, -36, 72, 72)], x, 430))
        out.append(named(f'sym{k + 1}', sym_states, x, 330))
    return out


def closeup6(out):
    """The electrical box behind its glass; its inside as a view of its own."""
    d = doc()
    d.out(evening_wall(d))
    d.out(plate(d, 230, 40, 390, 450, IRON_DEEP, r=12))
    d.out(path('M220,44 L630,44 L600,16 L250,16 Z', fill=IRON[1], stroke=INK, stroke_width=3))
    inside = d.lin([(0, '#5c4a40'), (1, '#2e2420')], 0, 0, 0, 1)
    d.out(rect(262, 78, 326, 380, rx=6, fill=f'url(#{inside})', stroke=INK, stroke_width=2.4))
    d.out(plate(d, 282, 96, 286, 176, (STEEL[1], STEEL[2], '#3e444a'), r=4, rivets=False))
    for (x, y) in ((298, 112), (552, 112), (298, 256), (552, 256)):
        d.out(g(bolt(d, 10), transform=f'translate({x} {y})'))
    d.out(text(425, 190, 'DANGER', font_family=FONT, font_size=26, font_weight='bold', fill='#f2d04a', text_anchor='middle'))
    d.out(path('M425,200 l-12,24 h10 l-6,20 l20,-28 h-10 l8,-16 z', fill='#f2d04a', stroke=INK, stroke_width=1.5))
    for i in range(4):
        d.out(g(lamp(d, False, 10), transform=f'translate({350 + i * 50} 300)'))
    for x in (360, 490):
        d.out(g([circle(0, 0, 22, fill=BRASS[1], stroke=INK, stroke_width=2), circle(0, -4, 6, fill='#1b120c'), rect(-3, -2, 6, 14, fill='#1b120c')], transform=f'translate({x} 380)'))
    d.out(named('panel_open', [rect(282, 96, 286, 176, rx=4, fill='#15100c', stroke=INK, stroke_width=2)] +
                [rect(300 + (i % 4) * 64, 108 + (i // 4) * 40, 56, 34, rx=4, fill='#f2b83a' if i < 8 else '#2a4050', stroke=INK, stroke_width=1.2) for i in range(16)], hidden=True))
    d.out(named('key1', g(key(d, BRASS, 'round', 0.9), transform='translate(360 380) rotate(90) translate(-14 0)'), hidden=True))
    d.out(named('key2', g(key(d, STEEL, 'trefoil', 0.9), transform='translate(490 380) rotate(90) translate(-14 0)'), hidden=True))
    for i in range(4):
        d.out(named(f'light{i + 1}', g(lamp(d, True, 10)), 350 + i * 50, 300, hidden=True))
    d.out(named('box_open', [rect(262, 78, 326, 380, rx=6, fill='#1a1410', stroke=INK, stroke_width=2.4),
                             rect(290, 100, 270, 120, rx=8, fill='#2b1e3a', stroke=BRASS[1], stroke_width=2),
                             g(symbol(d, 'star', '#f2d04a', 1.2), transform='translate(425 160)'),
                             path('M588,78 L640,100 L640,480 L588,458 Z', fill=IRON[1], stroke=INK, stroke_width=2)] +
                [circle(300 + k * 50, 300, 18, fill=BRASS[1], stroke=INK, stroke_width=2) for k in range(6)], hidden=True))
    d.out(g([rect(262, 78, 326, 380, rx=6, fill='#cfe3ee', opacity=0.16), path('M272,88 L340,88 L276,200 Z', fill='#fff', opacity=0.22),
             path('M560,300 L580,260 L580,330 Z', fill='#fff', opacity=0.15)]))
    d.out(named('broken', [rect(262, 78, 326, 380, rx=6, fill='#000', opacity=0.2),
                           path('M380,180 L280,90 M380,180 L520,84 M380,180 L586,250 M380,180 L300,452 M380,180 L470,456 M380,180 L264,300 M380,180 L586,420',
                                fill='none', stroke='#eef7fb', stroke_width=2.4),
                           path('M330,140 L440,130 L480,220 L400,270 L320,240 Z', fill='none', stroke='#eef7fb', stroke_width=1.8),
                           poly([(290, 400), (330, 440), (280, 456)], fill='#cfe3ee', opacity=0.5, stroke='#eef7fb', stroke_width=1)], hidden=True))
    d.out(named('btn_electrobox', tap_area(250, 60, 350, 420)))

    # --- the box's inside ---------------------------------------------------------------------
    bc = [evening_wall(d), plate(d, 150, 20, 550, 500, IRON_DEEP, r=12),
          rect(190, 36, 470, 250, rx=6, fill='#1b140e', stroke=INK, stroke_width=2)]
    cover = [plate(d, 200, 44, 450, 234, (STEEL[1], STEEL[2], '#3e444a'), r=6, rivets=False),
             text(425, 160, 'DANGER', font_family=FONT, font_size=40, font_weight='bold', fill='#f2d04a', text_anchor='middle'),
             path('M425,176 l-18,36 h15 l-9,30 l30,-42 h-15 l12,-24 z', fill='#f2d04a', stroke=INK, stroke_width=2)]
    bc.append(g(cover))
    rev = [rect(200, 44, 450, 234, rx=6, fill='#15100c', stroke=INK, stroke_width=2),
           rect(330, 64, 250, 190, rx=6, fill='#221a14', stroke=BRASS[2], stroke_width=2)]
    for i, s in enumerate(PANEL_START):
        r, c = divmod(i, 4)
        rev.append(rect(346 + c * 56, 76 + r * 44, 48, 36, rx=5, fill='#f2b83a' if s == 2 else '#2a4050', stroke=INK, stroke_width=1.4))
    rev.append(text(610, 270, '▸ toucher', font_family=FONT, font_size=13, fill=BRASS[0], text_anchor='end'))
    bc.append(named('panel_revealed', rev, hidden=True))
    bc.append(named('cell', [g(power_cell(d, 1.1))], 262, 160, hidden=True))
    for i, (x, y) in enumerate(((224, 66), (626, 66), (224, 256), (626, 256)), 1):
        bc.append(named(f'bolt{i}', [g(bolt(d, 15)), tap_area(-26, -26, 52, 52)], x, y))
    lower = [rect(190, 300, 470, 206, rx=6, fill='#3a2c24', stroke=INK, stroke_width=2),
             text(425, 420, 'DEUX CLÉS', font_family=FONT, font_size=16, font_weight='bold', fill=BRASS[0], text_anchor='middle')]
    for i in range(4):
        lower.append(g(lamp(d, False, 11), transform=f'translate({350 + i * 50} 330)'))
    bc.append(g(lower))
    for i in range(4):
        bc.append(named(f'light{i + 1}', g(lamp(d, True, 11)), 350 + i * 50, 330, hidden=True))
    for n, (x, metal, bow) in enumerate(((300, BRASS, 'round'), (550, STEEL, 'trefoil')), 1):
        bc.append(named(f'btn_key{n}', [circle(0, 0, 34, fill=metal[1], stroke=INK, stroke_width=3),
                                         circle(0, -6, 9, fill='#1b120c'), rect(-4, -4, 8, 20, fill='#1b120c'),
                                         g(key(d, metal, bow, 0.35, 1), transform='translate(-10 48)', opacity=0.7),
                                         tap_area(-36, -36, 72, 72)], x, 400))
        bc.append(named(f'key{n}', [circle(0, 0, 34, fill=metal[1], stroke=INK, stroke_width=3),
                                     g(key(d, metal, bow, 1.0), transform='rotate(-90) translate(-56 0)')], x, 400, hidden=True))
    bc.append(named('btn_box_open', [circle(0, 0, 36, fill=f'url(#{d.rad([(0, "#d9ffb8"), (0.6, "#4fbf3a"), (1, "#1f6a14")], cx=0.4, cy=0.35)})', stroke=INK, stroke_width=3),
                                     text(0, 6, 'OUVRIR', font_family=FONT, font_size=13, font_weight='bold', fill='#f4fff0', text_anchor='middle')], 425, 470, hidden=True))
    bc.append(named('box_open', [rect(190, 300, 470, 206, rx=6, fill='#1a1410', stroke=INK, stroke_width=2),
                                 rect(290, 320, 270, 80, rx=8, fill='#2b1e3a', stroke=BRASS[1], stroke_width=2)] +
                    [g(symbol(d, k, c, 0.5, 1.4), transform=f'translate({318 + i * 43} 360)') for i, (k, c) in enumerate(SYMBOLS)], hidden=True))
    bc.append(named('panel_puzzle', panel_puzzle(d), hidden=True))
    bc.append(named('guess_puzzle', guess_puzzle(d), hidden=True))
    d.out(named('box_closeup', bc, hidden=True))
    d.write(f'{out}/CloseupRoom19_6.svg', 'Chapter 19 close-up 6: the electrical box, its panel puzzle and its memory game.')


def closeup7(out):
    """The lift's power panel: the cell slot on the left, the lever on the right."""
    d = doc()
    d.out(evening_wall(d))
    d.out(plate(d, 190, 50, 470, 440, IRON_DEEP, r=12))
    d.out(text(425, 100, 'ASCENSEUR', font_family=FONT, font_size=26, font_weight='bold', fill=BRASS[0], text_anchor='middle'))
    # gauge and three lamps: power, cell, lever (lit art; dark under lights_off)
    d.out(g([circle(425, 170, 44, fill='#f4ead0', stroke=INK, stroke_width=3),
             path(arc_path(425, 170, 34, 200, 340), fill='none', stroke='#8a1f24', stroke_width=3),
             line(425, 170, 452, 146, stroke=INK, stroke_width=3), circle(425, 170, 5, fill=INK)]))
    d.out(rect(240, 170, 120, 200, rx=12, fill='#1b120c', stroke=BRASS[1], stroke_width=3))
    d.out(text(300, 400, 'CELLULE', font_family=FONT, font_size=16, font_weight='bold', fill=BRASS[0], text_anchor='middle'))
    d.out(rect(520, 170, 40, 220, rx=14, fill='#1b120c', stroke=BRASS[2], stroke_width=2))
    d.out(text(540, 420, 'LEVIER', font_family=FONT, font_size=16, font_weight='bold', fill=BRASS[0], text_anchor='middle'))
    d.out(text(590, 190, '▲', font_family=FONT, font_size=16, fill=BRASS[0]))
    d.out(text(590, 384, '▼', font_family=FONT, font_size=16, fill=BRASS[0]))
    lever = lambda y1, y2: g([line(540, 280, 540, y2, stroke=INK, stroke_width=14, stroke_linecap='round'),
                             line(540, 280, 540, y2, stroke=STEEL[1], stroke_width=9, stroke_linecap='round'),
                             circle(540, y2, 20, fill=f'url(#{d.rad([(0, RED_LAMP[0]), (1, RED_LAMP[2])], cx=0.4, cy=0.35)})', stroke=INK, stroke_width=3),
                             circle(540, 280, 12, fill=STEEL[2], stroke=INK, stroke_width=2)])
    d.out(lever(280, 190))
    for i, lbl in enumerate(('COURANT', 'CELLULE', 'LEVIER')):
        d.out(g([g(lamp(d, True, 10), transform=f'translate({300 + i * 125} 450)'),
                 text(300 + i * 125, 478, lbl, font_family=FONT, font_size=11, font_weight='bold', fill=BRASS[0], text_anchor='middle')]))
    d.out(named('cell', g(power_cell(d, 2.2)), 300, 270, hidden=True))
    d.out(named('power_pulled', [rect(520, 170, 40, 220, rx=14, fill='#1b120c', stroke=BRASS[2], stroke_width=2), lever(280, 370)], hidden=True))
    off = [path(arc_path(425, 170, 34, 200, 340), fill='none', stroke='#8a1f24', stroke_width=3),
           circle(425, 170, 44, fill='#7a7462', stroke=INK, stroke_width=3), line(425, 170, 398, 146, stroke=INK, stroke_width=3), circle(425, 170, 5, fill=INK)]
    for i in range(3):
        off.append(circle(300 + i * 125, 450, 25, fill='#2c1d12'))
        off.append(g(lamp(d, False, 10), transform=f'translate({300 + i * 125} 450)'))
    d.out(named('lights_off', off))
    d.out(named('btn_cell', tap_area(236, 164, 128, 210)))
    d.out(named('btn_power', tap_area(496, 160, 90, 240)))
    d.write(f'{out}/CloseupRoom19_7.svg', "Chapter 19 close-up 7: the lift's power panel with the cell slot and the lever.")


def closeup8(out):
    """The lift's gate; once the lift runs, its lit cabin waits behind it."""
    d = doc()
    d.out(evening_wall(d))
    d.out(plate(d, 200, 30, 450, 490, IRON_DEEP, r=10))
    d.out(rect(240, 100, 370, 410, fill='#120b07', stroke=INK, stroke_width=3))
    d.out(path('M330,80 A95,60 0 0 1 520,80', fill=BRASS[1], stroke=INK, stroke_width=3))
    for i, n in enumerate(('1', '2', '3')):
        a = math.radians(200 + i * 70)
        d.out(text(425 + 70 * math.cos(a), 84 + 42 * math.sin(a), n, font_family=FONT, font_size=14, font_weight='bold', fill='#2a1a10', text_anchor='middle'))
    d.out(line(425, 80, 400, 50, stroke=INK, stroke_width=3))
    cabin = d.lin([(0, '#ffe7b0'), (1, '#c8884a')], 0, 0, 0, 1)
    gate = []
    lat = d.lin([(0, '#c8a070'), (1, '#6a4428')], 0, 0, 1, 0)
    for x in range(250, 610, 24):
        gate.append(line(x, 102, x, 508, stroke='#b08658', stroke_width=5))
    gate.append(path(' '.join(f'M240,{y} L610,{y + 120}' for y in range(100, 400, 120)) + ' ' +
                     ' '.join(f'M610,{y} L240,{y + 120}' for y in range(100, 400, 120)), stroke='#8a6040', stroke_width=3, fill='none'))
    gate.append(line(425, 100, 425, 510, stroke=INK, stroke_width=5))
    d.out(g(gate))
    d.out(g([circle(630, 300, 24, fill=BRASS[1], stroke=INK, stroke_width=3), poly([(630, 286), (642, 304), (618, 304)], fill='#3a2410')]))
    # arrived: the gate folded back on a lit cabin, the call button glowing
    folded = [line(x, 102, x, 508, stroke='#b08658', stroke_width=5) for x in list(range(244, 280, 8)) + list(range(574, 610, 8))]
    d.out(named('elevator_on', [rect(240, 100, 370, 410, fill=f'url(#{cabin})', stroke=INK, stroke_width=3),
                                rect(290, 130, 270, 180, rx=6, fill='#f8e2b0', stroke='#a0703a', stroke_width=3),
                                rect(286, 410, 278, 10, fill=BRASS[1]), g(folded),
                                circle(630, 300, 44, fill=f'url(#{d.rad([(0, "#fff6d0", 0.9), (1, "#ffb040", 0)])})')], hidden=True))
    d.out(text(630, 350, 'APPEL', font_family=FONT, font_size=12, font_weight='bold', fill=BRASS[0], text_anchor='middle'))
    d.write(f'{out}/CloseupRoom19_8.svg', "Chapter 19 close-up 8: the lift's lattice gate.")


def build(out):
    for fn in (closeup1, closeup2, closeup3, closeup4, closeup5, closeup6, closeup7, closeup8):
        fn(out)
