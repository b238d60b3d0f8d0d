"""The four close-ups of Room20 and the views nested in them, each covering the scene area."""
from svg import *
from common import *


def backdrop(d, floor_y=330, leather=False):
    """The white panelled wall and, below `floor_y`, the desk's navy leather or the carpet."""
    o = [rect(0, 0, 850, floor_y, fill=vgrad(d, WHITE))]
    for x in range(30, 850, 200):
        o += moulding_panel(d, x, 40, 160, floor_y - 90, 1.2)
    o.append(rect(0, 0, 850, 22, fill=vgrad(d, GOLD)))
    top = d.lin([(0, NAVY[0] if leather else NAVY[1]), (1, NAVY[2])])
    o.append(rect(0, floor_y, 850, 540 - floor_y, fill=f'url(#{top})'))
    o.append(line(0, floor_y + 10, 850, floor_y + 10, stroke=GOLD[1], stroke_width=4))
    return o


def flat(colour=NAVY[1]):
    return [rect(0, 0, 850, 540, fill=colour)]


# --- close-up 1: the desk with the box, the note and the tape ----------------------------------
BOX1 = (250, 420)      # bottom middle of the box on the desk
NOTE1 = (520, 380)
TAPE1 = (700, 360)


def code_flap(d, k=1.0, open_=False):
    """The brass flap over the box's six code wheels, centred."""
    o = [rect(-62 * k, -24 * k, 124 * k, 48 * k, rx=5 * k, fill=GOLD[2], stroke=INK, stroke_width=sw(k))]
    if open_:
        for i in range(6):
            o.append(rect((-56 + i * 19) * k, -16 * k, 16 * k, 32 * k, rx=2 * k, fill=WHITE[0], stroke=INK, stroke_width=f(0.8 * k)))
            o.append(text((-48 + i * 19) * k, 6 * k, str(CODE_START[i]), font_family='DejaVu Sans', font_size=f(16 * k),
                          font_weight='bold', fill=INK, text_anchor='middle'))
        o.append(poly([(-62 * k, -24 * k), (62 * k, -24 * k), (56 * k, -44 * k), (-56 * k, -44 * k)], fill=vgrad(d, GOLD), stroke=INK, stroke_width=sw(k)))
    else:
        o.append(rect(-58 * k, -20 * k, 116 * k, 40 * k, rx=4 * k, fill=vgrad(d, GOLD), stroke=INK, stroke_width=sw(k * 0.8)))
        o.append(text(0, 7 * k, '· · · · · ·', font_family='DejaVu Sans', font_size=f(18 * k), fill=GOLD[2], text_anchor='middle'))
    return o


def keyhole(d, k=1.0):
    return [ellipse(0, 0, 20 * k, 28 * k, fill=vgrad(d, GOLD), stroke=INK, stroke_width=sw(k)),
            circle(0, -6 * k, 6 * k, fill=INK), poly([(-4 * k, -4 * k), (4 * k, -4 * k), (6 * k, 14 * k), (-6 * k, 14 * k)], fill=INK)]


def closeup1(out):
    d = Doc('def_a', (0, 0, 850, 540))
    art = backdrop(d, 300, leather=True)
    art.append(g(box(d, 260, 120, 1.5), transform=f'translate({BOX1[0]} {BOX1[1]})'))
    art.append(g(keyhole(d, 0.8), transform=f'translate({BOX1[0] - 60} {BOX1[1] - 60})'))
    art.append(g(code_flap(d, 0.8), transform=f'translate({BOX1[0] + 50} {BOX1[1] - 60})'))
    art.append(g(note(d, 1.6), transform=f'translate({NOTE1[0]} {NOTE1[1]}) rotate(-6)'))
    d.out(in_view(d, art))
    d.out(named('open_box', [poly([(-130, -122), (130, -122), (116, -190), (-116, -190)], fill=vgrad(d, WOOD), stroke=INK, stroke_width=2.4),
                             poly([(-118, -122), (118, -122), (106, -176), (-106, -176)], fill=NAVY[1], stroke=INK, stroke_width=1.4),
                             g(hand_plate(d, 0.42), transform='translate(0 -150)')], BOX1[0], BOX1[1], hidden=True))
    d.out(named('hint', [rect(-110, -70, 220, 140, fill=vgrad(d, PAPER), stroke=INK, stroke_width=2),
                         g(tile_grid(d, 34, 4, k=0.35), transform='translate(-55 -58)')], NOTE1[0], NOTE1[1], hidden=True, extra='rotate(-6)'))
    d.out(named('scotch', tape_roll(d, 1.4), TAPE1[0], TAPE1[1]))
    d.out(named('btn_box', tap_area(BOX1[0] - 140, BOX1[1] - 150, 280, 160)))
    d.out(named('btn_hint', tap_area(NOTE1[0] - 80, NOTE1[1] - 60, 160, 110)))
    d.out(named('btn_scotch', tap_area(TAPE1[0] - 60, TAPE1[1] - 60, 140, 120)))

    # the note, opened: the cabinet lock's nine tiles as they must stand
    d.out(named('closeup_hint', [
        *flat(NAVY[1]),
        named('hint_btn', [g(note(d, 3.6)), tap_area(-170, -110, 340, 220)], 425, 270),
        named('hint', [rect(-230, -215, 460, 430, fill=vgrad(d, PAPER), stroke=INK, stroke_width=3),
                       text(0, -176, 'For the cabinet, left door:', font_family='DejaVu Sans', font_size=22, font_weight='bold', fill=NAVY[2], text_anchor='middle'),
                       g(tile_grid(d, 100, 8, k=1.0), transform='translate(-158 -150)'),
                       text(0, 200, '— row by row —', font_family='DejaVu Sans', font_size=18, fill=NAVY[2], text_anchor='middle')],
              425, 275, hidden=True)], hidden=True))

    # the tape, close: its loose end hangs off the roll
    d.out(named('closeup_scotch', [
        *flat(NAVY[1]),
        named('btn_scotch', [g(tape_roll(d, 4.0)), tap_area(-150, -150, 420, 300)], 360, 250),
        named('scotch_invisible', [poly([(455, 290), (620, 370), (620, 470), (450, 400)], fill=NAVY[1]),
                                   g(tape_roll(d, 4.0, strip=False), transform='translate(360 250)')], hidden=True)], hidden=True))

    # the box, close: the keyhole, the code flap, then the hand inside
    bx, by = 425, 500
    d.out(named('closeup_box', [
        *backdrop(d, 330, leather=True),
        g(box(d, 560, 260, 3.0), transform=f'translate({bx} {by})'),
        named('box_open', [poly([(-280, -262), (280, -262), (250, -330), (-250, -330)], fill=vgrad(d, WOOD), stroke=INK, stroke_width=3),
                           poly([(-262, -262), (262, -262), (236, -316), (-236, -316)], fill=NAVY[2], stroke=INK, stroke_width=1.6)],
              bx, by, hidden=True),
        named('key_btn', [g(keyhole(d, 1.8)), tap_area(-40, -50, 80, 100)], 270, 360),
        named('key', [g(small_key(d, 1.6), transform='rotate(-90)')], 270, 350, hidden=True),
        named('code_open', [g(code_flap(d, 1.8, open_=True)), tap_area(-120, -80, 240, 130)], 560, 370, hidden=True),
        named('hand', [g(hand_plate(d, 0.95))], 425, 140, hidden=True),
        named('ducktape', [g(tape_strip(d, 0.9, print_=True), transform='rotate(-80)')], 402, 74, hidden=True),
    ], hidden=True))
    # the code flap while shut (under the opened one in depth order)
    d.write(f'{out}/CloseupRoom20_1.svg', 'Chapter 20, close-up 1: the writing desk. Generated by rooms/room20/art/closeups.py.')


# --- close-up 2: the drawer table -------------------------------------------------------------
def drawer_hint_card(d, k=1.0):
    """The card in the drawer: wind the clock, then press the lid's letters where the hand points."""
    o = [rect(-150 * k, -95 * k, 300 * k, 190 * k, fill=vgrad(d, PAPER), stroke=INK, stroke_width=sw(k))]
    o.append(g(clock(d, 0.5 * k, numbers=False), transform=f'translate({-80 * k} {-5 * k})'))
    o.append(g(clock_hand(d, 0.5 * k, 12), transform=f'translate({-80 * k} {-5 * k})'))
    o.append(g(clock_key(d, 0.5 * k), transform=f'translate({-55 * k} {20 * k})'))
    o.append(path(f'M{f(-10*k)},{f(-5*k)} L{f(40*k)},{f(-5*k)}', stroke=RED[1], stroke_width=f(4 * k), fill='none'))
    o.append(poly([(40 * k, -14 * k), (56 * k, -5 * k), (40 * k, 4 * k)], fill=RED[1]))
    o.append(circle(105 * k, -5 * k, 38 * k, fill=WOOD[1], stroke=INK, stroke_width=sw(k)))
    for h in range(1, 13):
        a = math.radians(h * 30 - 90)
        o.append(text(105 * k + 28 * k * math.cos(a), -5 * k + 28 * k * math.sin(a) + 4 * k, '•', font_family='DejaVu Sans', font_size=f(12 * k), fill=GOLD[0], text_anchor='middle'))
    o.append(text(0, 82 * k, 'Wind me. Follow my hand.', font_family='DejaVu Sans', font_size=f(18 * k), font_weight='bold', fill=NAVY[2], text_anchor='middle'))
    return o


def closeup2(out):
    d = Doc('def_b', (0, 0, 850, 540))
    art = backdrop(d, 420)
    x0, x1, top = 160, 690, 210
    for lx in (x0 + 30, x1 - 70):
        art.append(path(f'M{lx},{top + 150} L{lx + 40},{top + 150} L{lx + 30},540 L{lx + 10},540 Z', fill=hgrad(d, WOOD), stroke=INK, stroke_width=2.4))
    art.append(rect(x0 - 20, top, x1 - x0 + 40, 40, rx=8, fill=vgrad(d, WOOD), stroke=INK, stroke_width=2.6))
    art.append(rect(x0, top + 40, x1 - x0, 120, fill=hgrad(d, WOOD), stroke=INK, stroke_width=2.4))
    # the drawer front with its hexagon grate
    art.append(rect(x0 + 60, top + 54, x1 - x0 - 120, 92, rx=6, fill=WOOD[2], stroke=GOLD[1], stroke_width=2))
    for i, c in enumerate((STEEL, STEEL, WATER, STEEL, STEEL, WATER, STEEL)):
        art.append(poly(hex_pts(x0 + 120 + i * 50, top + 100, 22), fill=vgrad(d, c), stroke=INK, stroke_width=1.6))
    d.out(in_view(d, art))
    # the drawer, pulled out, with the card; the clock key lies in it
    d.out(named('hint', [poly([(x0 + 70, top + 60), (x1 - 70, top + 60), (x1 - 20, top + 250), (x0 + 20, top + 250)], fill=WOOD[2], stroke=INK, stroke_width=2.4),
                         rect(x0 + 20, top + 250, x1 - x0 - 40, 56, fill=hgrad(d, WOOD), stroke=INK, stroke_width=2.4),
                         rect(415 - 40, top + 268, 90, 18, rx=4, fill=GOLD[1], stroke=INK, stroke_width=1.4),
                         g(drawer_hint_card(d, 0.55), transform=f'translate({x0 + 170} {top + 160}) rotate(-4)')], hidden=True))
    d.out(named('clock_key', clock_key(d, 1.0), 560, top + 150, hidden=True, extra='rotate(70)'))
    # over the drawer, shut or pulled out
    d.out(named('btn_drawer', tap_area(x0 + 50, top + 44, x1 - x0 - 100, 112)))
    d.out(named('drawer_closeup', [
        *flat(WOOD[2]),
        rect(40, 30, 770, 480, rx=10, fill=WOOD[1], stroke=INK, stroke_width=3),
        rect(60, 50, 730, 440, rx=6, fill=f'url(#{d.lin([(0, WOOD[2]), (1, "#3a1b0d")])})'),
        g(drawer_hint_card(d, 1.3), transform='translate(300 270) rotate(-3)'),
        named('key_part', [g(clock_key(d, 2.2), transform='rotate(20)'), tap_area(-70, -50, 140, 140)], 660, 260),
    ], hidden=True))
    d.write(f'{out}/CloseupRoom20_2.svg', 'Chapter 20, close-up 2: the drawer table. Generated by rooms/room20/art/closeups.py.')


# --- close-up 3: the clock ----------------------------------------------------------------------
CLOCK3 = (425, 262)
KEY_HOLE = (478, 315)


def closeup3(out):
    d = Doc('def_c', (0, 0, 850, 540))
    art = backdrop(d, 520)
    art.append(g(clock(d, 2.0), transform=f'translate({CLOCK3[0]} {CLOCK3[1]})'))
    art.append(circle(KEY_HOLE[0], KEY_HOLE[1], 16, fill=GOLD[2], stroke=INK, stroke_width=2))
    art.append(rect(KEY_HOLE[0] - 6, KEY_HOLE[1] - 6, 12, 12, fill=INK))
    d.out(in_view(d, art))
    states = [g([clock_hand(d, 2.0, h)], class_='state') for h in range(1, 13)]
    d.out(named('arrow', states, CLOCK3[0], CLOCK3[1]))
    d.out(named('key', clock_key(d, 1.3), KEY_HOLE[0], KEY_HOLE[1], hidden=True))
    # the winding hole's button lies over the key, which turns in it
    d.out(named('btn_key', [circle(0, 0, 30, fill='#000', fill_opacity=0)], KEY_HOLE[0], KEY_HOLE[1]))
    d.write(f'{out}/CloseupRoom20_3.svg', 'Chapter 20, close-up 3: the wall clock. Generated by rooms/room20/art/closeups.py.')


# --- close-up 4: the chair and the cabinet --------------------------------------------------------
CHAIR4 = (250, 360)
CAB4 = (480, 40, 320, 460)


def letter_lid(d, k=1.0):
    """The box lid with its ring of twelve letters, centred."""
    o = [ellipse(0, 0, 130 * k, 60 * k, fill=vgrad(d, WOOD), stroke=INK, stroke_width=sw(k)),
         ellipse(0, 0, 96 * k, 42 * k, fill=NAVY[1], stroke=GOLD[1], stroke_width=f(2 * k))]
    for h in range(1, 13):
        a = math.radians(h * 30 - 90)
        o.append(text(80 * k * math.cos(a), 34 * k * math.sin(a) + 5 * k, LETTERS[h], font_family='DejaVu Sans', font_size=f(13 * k),
                      font_weight='bold', fill=GOLD[0], text_anchor='middle'))
    return o


def cabinet_front(d, x, y, w, h):
    o = [rect(x - 14, y - 10, w + 28, 24, fill=vgrad(d, WHITE), stroke=INK, stroke_width=2.4),
         rect(x, y + 14, w, h - 14, fill=hgrad(d, WHITE), stroke=INK, stroke_width=2.4)]
    for sx in (0, 1):
        o += moulding_panel(d, x + 10 + sx * (w / 2 - 5), y + 28, w / 2 - 15, h - 56, 1.2)
    return o


def cabinet_inside(d, x, y, w, h):
    inside = d.lin([(0, NAVY[1]), (1, NAVY[2])])
    return [rect(x + 10, y + 24, w - 20, h - 34, fill=f'url(#{inside})', stroke=INK, stroke_width=2),
            rect(x + 10, y + 190, w - 20, 12, fill=WOOD[1], stroke=INK, stroke_width=1.2)]


def closeup4(out):
    d = Doc('def_e', (0, 0, 850, 540))
    art = backdrop(d, 450)
    cx, cy = CHAIR4
    for lx in (cx - 120, cx + 96):
        art.append(rect(lx, cy + 50, 24, 540 - cy - 50, fill=hgrad(d, WOOD), stroke=INK, stroke_width=2))
    art.append(rect(cx - 110, cy - 300, 220, 300, rx=70, fill=vgrad(d, NAVY), stroke=INK, stroke_width=2.6))
    art.append(rect(cx - 86, cy - 276, 172, 240, rx=52, fill='none', stroke=GOLD[1], stroke_width=3))
    art.append(rect(cx - 150, cy, 300, 60, rx=16, fill=vgrad(d, NAVY), stroke=INK, stroke_width=2.6))
    art.append(rect(cx - 150, cy + 48, 300, 14, fill=GOLD[1], stroke=INK, stroke_width=1.4))
    x, y, w, h = CAB4
    art += cabinet_front(d, x, y, w, h)
    d.out(in_view(d, art))
    d.out(named('closed_box', [g(box(d, 170, 80, 1.2)), g(letter_lid(d, 0.55), transform='translate(0 -90)')], cx, cy + 4))
    d.out(named('btn_chair', tap_area(cx - 150, cy - 140, 300, 200)))
    d.out(named('btn_lock', [rect(-70, -70, 140, 140, rx=8, fill=vgrad(d, GOLD), stroke=INK, stroke_width=2),
                             g(tile_grid(d, 40, 3, order=[4, 8, 0, 6, 2, 7, 1, 5, 3], k=0.4), transform='translate(-61 -61)')],
                x + w / 2, y + 230))
    d.out(named('open_doors', [*cabinet_inside(d, x, y, w, h),
                               g(drinking_glass(d, 0.8), transform=f'translate({x + 100} {y + 125})'),
                               g(bottle(d, 1.1), transform=f'translate({x + 90} {y + 330})'),
                               g(bottle(d, 1.1, full=False), transform=f'translate({x + 210} {y + 330})'),
                               poly([(x + 10, y + 24), (x - 60, y + 4), (x - 60, y + h + 10), (x + 10, y + h - 10)], fill=hgrad(d, WHITE), stroke=INK, stroke_width=2.4),
                               poly([(x + w - 10, y + 24), (x + w + 40, y + 4), (x + w + 40, y + h + 10), (x + w - 10, y + h - 10)], fill=hgrad(d, WHITE), stroke=INK, stroke_width=2.4),
                               tap_area(x, y + 20, w, h - 30)], hidden=True))

    # the box on the chair: the lid's letter dial, then the key inside
    d.out(named('chair_closeup', [
        *backdrop(d, 300),
        rect(110, 24, 630, 330, rx=70, fill=NAVY[1], stroke=INK, stroke_width=3),
        rect(136, 48, 578, 282, rx=56, fill='none', stroke=GOLD[1], stroke_width=4),
        rect(60, 330, 730, 150, rx=40, fill=vgrad(d, NAVY), stroke=INK, stroke_width=3),
        rect(60, 462, 730, 18, fill=GOLD[1], stroke=INK, stroke_width=1.6),
        g(box(d, 420, 170, 2.6), transform='translate(425 480)'),
        named('btn_puzzle', [g(letter_lid(d, 1.7)), tap_area(-220, -110, 440, 220)], 425, 250),
        # the lid thrown back against the chair, the box's navy lining inside
        named('box_open', [rect(-235, -345, 470, 180, fill=NAVY[1]),
                           g(box(d, 420, 170, 2.6, lid_open=True))], 425, 480, hidden=True),
        named('key', [g(small_key(d, 2.2)), tap_area(-70, -40, 140, 80)], 440, 262, hidden=True),
    ], hidden=True))

    # the opened cabinet: the glass on the top shelf, the bottles below
    glass_at, closet_at = (300, 150), (470, 390)
    d.out(named('cabinet_closeup', [
        *flat(WHITE[2]),
        named('open_drawer', [*cabinet_inside(d, 120, 10, 610, 520),
                              rect(130, 225, 590, 16, fill=WOOD[1], stroke=INK, stroke_width=1.4),
                              g(drinking_glass(d, 1.1), transform=f'translate({glass_at[0]} {glass_at[1]})'),
                              g(fingerprint(d, 0.8), transform=f'translate({glass_at[0] + 10} {glass_at[1] - 4})'),
                              g(bottle(d, 1.5), transform=f'translate({closet_at[0] - 120} {closet_at[1]})'),
                              g(bottle(d, 1.5, full=False), transform=f'translate({closet_at[0] + 60} {closet_at[1]})'),
                              rect(closet_at[0] + 130, closet_at[1] - 50, 90, 60, fill=PAPER[0], stroke=INK, stroke_width=1.4),
                              text(closet_at[0] + 175, closet_at[1] - 15, '• • • • • •', font_family='DejaVu Sans', font_size=12, fill=INK, text_anchor='middle')]),
        named('grab_bottle', [rect(-40, -100, 80, 196, fill=NAVY[2]), ellipse(0, 88, 28, 6, fill='none', stroke=WATER[0], stroke_width=2, opacity=0.7)],
              closet_at[0] - 120, closet_at[1], hidden=True),
        named('grab_plug', [rect(-16, -102, 32, 20, fill=NAVY[2]), g(bottle_cork(d, 1.5), transform='translate(40 84) rotate(80)')],
              closet_at[0] + 60, closet_at[1], hidden=True),
        named('numbers_large', [rect(-32, -30, 64, 40, rx=6, fill=WATER[0], opacity=0.6),
                                text(0, 0, ''.join(map(str, CODE)), font_family='DejaVu Sans', font_size=16, font_weight='bold', fill=NAVY[2], text_anchor='middle')],
              closet_at[0] + 60, closet_at[1] + 30, hidden=True),
        named('btn_glass', tap_area(glass_at[0] - 90, glass_at[1] - 100, 180, 190)),
        named('btn_closet', tap_area(closet_at[0] - 200, closet_at[1] - 130, 440, 250)),
    ], hidden=True))

    # the glass, close: the fingerprint on it
    d.out(named('glass_closeup', [
        *flat(NAVY[2]),
        rect(0, 420, 850, 120, fill=WOOD[1]),
        g(drinking_glass(d, 3.0), transform='translate(425 250)'),
        named('fingerprint', fingerprint(d, 1.6), 440, 250),
        named('scotch', [g(tape_strip(d, 4.6), transform='rotate(-80)')], 440, 250, hidden=True),
        named('btn_glass', tap_area(-160, -220, 320, 440), 425, 250),
    ], hidden=True))

    # the closet: the full bottle, the corked flask before the digit card
    fx, fy = 520, 330
    d.out(named('closet_closeup', [
        *flat(NAVY[2]),
        rect(0, 470, 850, 70, fill=WOOD[1]),
        rect(fx - 110, fy - 150, 220, 150, fill=PAPER[0], stroke=INK, stroke_width=2, transform=f'rotate(3 {fx} {fy - 75})'),
        text(fx, fy - 60, ''.join(map(str, CODE)), font_family='DejaVu Sans', font_size=9, fill=INK, text_anchor='middle', opacity=0.6),
        named('btn_fullbottle', [g(bottle(d, 3.0)), tap_area(-70, -200, 140, 390)], 200, 290),
        named('grab_bottle', [ellipse(0, 180, 70, 14, fill='none', stroke=WATER[0], stroke_width=3, opacity=0.7)], 200, 290, hidden=True),
        named('btn_emptybottle', [g(flask(d, 1.0)), tap_area(-140, -250, 280, 420)], fx, fy),
        named('fill_bottle', flask_water(d, 1.0), fx, fy, hidden=True),
        named('numbers_blured', [g(text(0, 0, ''.join(map(str, CODE)), font_family='DejaVu Sans', font_size=40, font_weight='bold', fill=INK,
                                        text_anchor='middle', opacity=0.5), filter=f'url(#{d.blur(6)})')], fx, fy + 40),
        named('numbers_large', [text(0, 0, ' '.join(map(str, CODE)), font_family='DejaVu Sans', font_size=54, font_weight='bold', fill=NAVY[2],
                                     text_anchor='middle', stroke='#ffffff', stroke_width=1.5)], fx, fy + 50, hidden=True),
        named('grab_plug', [rect(-34, -262, 68, 44, fill=NAVY[2]), g(bottle_cork(d, 3.0), transform='translate(190 150) rotate(80)')], fx, fy, hidden=True),
    ], hidden=True))
    d.write(f'{out}/CloseupRoom20_4.svg', 'Chapter 20, close-up 4: the chair and the cabinet. Generated by rooms/room20/art/closeups.py.')


def bottle_cork(d, k=1.0):
    return [rect(-11 * k, -7 * k, 22 * k, 14 * k, rx=3 * k, fill=vgrad(d, WOOD), stroke=INK, stroke_width=f(1.2 * k))]


def flask(d, k=1.0):
    """The big round flask of clear glass, corked, centred on its belly."""
    glass = d.rad([(0, '#ffffff', 0.25), (0.8, GLASS[1], 0.35), (1, GLASS[2], 0.8)])
    return [ellipse(0, 160 * k, 130 * k, 16 * k, fill='#000', opacity=0.25),
            path(f'M{f(-26*k)},{f(-230*k)} L{f(-26*k)},{f(-120*k)} A{f(140*k)},{f(140*k)} 0 1 0 {f(26*k)},{f(-120*k)} L{f(26*k)},{f(-230*k)} Z',
                 fill=f'url(#{glass})', stroke=INK, stroke_width=sw(k)),
            path(f'M{f(-90*k)},{f(-60*k)} A{f(110*k)},{f(110*k)} 0 0 0 {f(-70*k)},{f(100*k)}', stroke='#fff', stroke_width=f(8 * k), fill='none', opacity=0.6),
            rect(-24 * k, -262 * k, 48 * k, 40 * k, rx=6 * k, fill=vgrad(d, WOOD), stroke=INK, stroke_width=sw(k))]


def flask_water(d, k=1.0):
    wat = d.lin([(0, WATER[0], 0.75), (1, WATER[2], 0.85)])
    return [path(f'M{f(-22*k)},{f(-180*k)} L{f(-22*k)},{f(-116*k)} A{f(134*k)},{f(134*k)} 0 1 0 {f(22*k)},{f(-116*k)} L{f(22*k)},{f(-180*k)} Z',
                 fill=f'url(#{wat})'),
            ellipse(0, -180 * k, 22 * k, 5 * k, fill=WATER[0])]


def build(out):
    closeup1(out)
    closeup2(out)
    closeup3(out)
    closeup4(out)
