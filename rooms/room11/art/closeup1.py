"""CloseupRoom11_1.svg: the clockwork. The hatch opens the rag view (and from it the clock view with
the gear puzzle), the pail opens the bucket view, the cabinet opens the lift machine's arrow panel."""
import math
from svg import *
from common import *
import pieces as P

PLATE_IN_RAG = 0.72                       # the rag view shows the wheel plate at this scale
RAG_AT = (425 - 425 * PLATE_IN_RAG, 262 - 270 * PLATE_IN_RAG)
ARROW_COLS, ARROW_ROWS = (245, 365, 485, 605), (150, 250, 350)
ARROWS = [(x, y) for y in ARROW_ROWS for x in ARROW_COLS]       # arrow_1 … arrow_12, row by row
LEFT_BTN, RIGHT_BTN = (330, 462), (520, 462)
WHEEL_METAL = {110: BRASS, 50: STEEL, 40: COPPER}


def brass_plate(d):
    """The clock view's wheel plate: brass, with rings engraved round the pegs the wheels belong on."""
    plate = d.lin([(0, '#e8c877'), (0.5, '#d2a851'), (1, '#b58a3a')], 0, 0, 1, 1)
    out = [rect(0, 0, 850, 540, fill=CLOCK_GREEN[2]),
           rect(24, 18, 802, 504, rx=22, fill=f'url(#{plate})', stroke=INK, stroke_width=LW * 1.5)]
    for i in range(40):   # brushed lines
        out.append(line(30, 30 + i * 12.3, 820, 24 + i * 12.3, stroke='#fff3cc', stroke_width=0.8, opacity=0.25))
    out.append(rivets([(48, 42), (802, 42), (48, 498), (802, 498)], 6, BRASS[2]))
    # the engraved rings: a wheel's outline around each peg it belongs on
    for (x, y), off in [(p, 110) for p in LARGE_PEGS] + [(p, 50) for p in MEDIUM_PEGS] + [(SMALL_PEG, 40)]:
        r = WHEEL_R[off] + 5
        out.append(circle(x, y, r, fill='#a87c2e', opacity=0.28))
        out.append(circle(x, y, r, fill='none', stroke='#6e4c14', stroke_width=3, stroke_dasharray='10 7'))
        out.append(circle(x, y, r * 0.55, fill='none', stroke='#6e4c14', stroke_width=1.5, opacity=0.6))
    # the maker's cartouche
    out += [rect(185, 34, 230, 66, rx=10, fill='#c09548', stroke='#6e4c14', stroke_width=2),
            text(300, 62, 'GOING TRAIN', font_family='DejaVu Serif', font_weight='bold', font_size=20, text_anchor='middle', fill='#4a3008'),
            text(300, 88, 'each wheel to its ring', font_family='DejaVu Serif', font_size=15, text_anchor='middle', fill='#4a3008', font_style='italic')]
    # the screwdriver's recess
    sx, sy = SCREW_DRIVER
    out += [rect(sx - 72, sy - 30, 144, 60, rx=8, fill='#3a2a12', stroke=INK, stroke_width=LW)]
    return g(out)


def peg(d):
    grad = d.rad([(0, STEEL[0]), (1, STEEL[2])], cx=0.35, cy=0.35)
    return g([circle(3, 4, 15, fill='#000', opacity=0.3), circle(0, 0, 15, fill=STEEL[2], stroke=INK, stroke_width=LW),
              circle(0, 0, 10, fill=f'url(#{grad})', stroke=INK, stroke_width=1.2), circle(-3, -3, 3, fill='#fff', opacity=0.7)])


def wheel_art(d, off, selected):
    r = WHEEL_R[off]
    return g(gear(d, r, WHEEL_TEETH[off], WHEEL_METAL[off], 'spokes6' if off == 110 else ('spokes4' if off == 50 else 'plain'), selected=selected),
             transform=f'translate({off} {off})')


def screwdriver(d, k=1.0):
    """A screwdriver lying flat, centred on (0, 0): red handle on the left."""
    hand = d.lin([(0, '#ff7a66'), (0.5, '#d23a2a'), (1, '#7a1a10')], 0, 0, 0, 1)
    st = d.lin([(0, STEEL[0]), (1, STEEL[2])], 0, 0, 0, 1)
    return g([rect(-60, -12, 56, 24, rx=10, fill=f'url(#{hand})', stroke=INK, stroke_width=LW),
              g([line(-52 + i * 10, -9, -52 + i * 10, 9, stroke='#8a2014', stroke_width=2) for i in range(5)]),
              rect(-6, -7, 8, 14, rx=2, fill=STEEL[1], stroke=INK, stroke_width=1.4),
              rect(2, -4, 50, 8, fill=f'url(#{st})', stroke=INK, stroke_width=1.4),
              poly([(52, -4), (62, -2), (62, 2), (52, 4)], fill=STEEL[2], stroke=INK, stroke_width=1.2)], transform=f'scale({k})')


def screw_driver_states(d, n=6):
    """State 1: the recess shut; the shutter slides down; last: open, the screwdriver inside."""
    states = []
    for i in range(n):
        t = i / (n - 1)
        shutter_h = 60 * (1 - t)
        parts = []
        if i == n - 1:
            parts.append(screwdriver(d, 1.0))
        if shutter_h > 0:
            sh = d.lin([(0, BRASS[0]), (1, BRASS[2])], 0, 0, 0, 1)
            parts.append(rect(-72, -30, 144, shutter_h, rx=6, fill=f'url(#{sh})', stroke=INK, stroke_width=LW))
            if shutter_h > 20:
                parts.append(g([line(-60, -30 + j * 9, 60, -30 + j * 9, stroke=BRASS[2], stroke_width=1.4) for j in range(1, int(shutter_h / 9))]))
        else:
            parts.append(rect(-72, -34, 144, 6, rx=2, fill=BRASS[1], stroke=INK, stroke_width=1.2))
        parts.append(rect(-72, -30, 144, 60, fill='#000', fill_opacity=0))
        states.append(g(parts, class_='state'))
    return states


def motion_marks(d):
    """Shown once the train runs: curved arrows round every wheel, and its lamp glowing."""
    out = []
    spin = 1
    for (x, y), off in [(LARGE_PEGS[0], 110), (MEDIUM_PEGS[0], 50), (SMALL_PEG, 40), (MEDIUM_PEGS[1], 50), (LARGE_PEGS[1], 110)]:
        r = WHEEL_R[off] + 16
        a0, a1 = (200, 290) if spin > 0 else (290, 200)
        out.append(path(arc_path(x, y, r, min(a0, a1), max(a0, a1)), fill='none', stroke='#fff6c0', stroke_width=5, stroke_linecap='round', opacity=0.9))
        end = math.radians(a1)
        ex, ey = x + r * math.cos(end), y + r * math.sin(end)
        tang = end + (math.pi / 2 if spin > 0 else -math.pi / 2)
        tip = (ex + 12 * math.cos(tang), ey + 12 * math.sin(tang))
        side = (math.cos(end) * 8, math.sin(end) * 8)
        out.append(poly([tip, (ex + side[0], ey + side[1]), (ex - side[0], ey - side[1])], fill='#fff6c0'))
        spin = -spin
    glow = d.rad([(0, '#9dff9d', 0.9), (1, '#3ed16a', 0)])
    out += [circle(640, 66, 26, fill=f'url(#{glow})'), circle(640, 66, 10, fill='#3ed16a', stroke=INK, stroke_width=1.5)]
    return g(out)


def clock_view(d):
    o = [brass_plate(d)]
    o.append(circle(640, 66, 10, fill='#334', stroke=INK, stroke_width=1.5))   # the train's lamp, unlit
    for i, (x, y) in enumerate(PEGS, 1):
        o.append(named(f'btn_{i}', [peg(d), rect(-30, -30, 60, 60, fill='#000', fill_opacity=0)], x, y))
    for n in range(1, 6):
        off = WHEEL_OFFSET[n]
        x, y = WHEEL_START[n]
        o.append(named(f'wheel_{n}', [g(wheel_art(d, off, False), class_='state'), g(wheel_art(d, off, True), class_='state')], x, y, hidden=True))
    o.append(named('g', motion_marks(d), hidden=True))
    o.append(named('screw_driver', screw_driver_states(d), *SCREW_DRIVER))
    return o


def rag_art(d):
    """A grubby cotton rag draped over the plate."""
    cloth = d.lin([(0, '#efe6cf'), (1, '#c9b98f')], 0, 0, 1, 1)
    return g([path('M-120,-40 C-80,-70 -20,-30 30,-60 C80,-80 120,-40 130,-10 C120,30 140,60 100,80 C40,70 0,100 -50,80 C-100,70 -140,40 -120,-40 Z',
                   fill=f'url(#{cloth})', stroke=INK, stroke_width=LW),
              path('M-100,-30 C-60,-50 0,-10 60,-40', fill='none', stroke='#3d5f8f', stroke_width=6, opacity=0.8),
              path('M-110,10 C-60,-10 10,30 110,0', fill='none', stroke='#3d5f8f', stroke_width=6, opacity=0.8),
              path('M-60,60 C-30,30 10,50 40,20', fill='none', stroke='#a89670', stroke_width=2),
              ellipse(30, 10, 26, 14, fill='#6b5a3a', opacity=0.35), ellipse(-50, 30, 18, 10, fill='#6b5a3a', opacity=0.3)])


def rag_view(d):
    k = PLATE_IN_RAG
    dx, dy = RAG_AT
    frame = d.lin([(0, CLOCK_GREEN[0]), (1, CLOCK_GREEN[2])], 0, 0, 1, 1)
    mini = d.group_def(brass_plate(d))
    o = [rect(0, 0, 850, 540, fill=f'url(#{frame})'),
         g([use(mini), g([g(peg(d), transform=f'translate({x} {y})') for x, y in PEGS]),
            g([rect(-72, -30, 144, 60, rx=6, fill=BRASS[1], stroke=INK, stroke_width=LW)], transform=f'translate({SCREW_DRIVER[0]} {SCREW_DRIVER[1]})')],
           transform=f'translate({f(dx)} {f(dy)}) scale({k})'),
         # the open hatch door, swung to the left
         poly([(dx - 6, dy - 6), (dx - 70, dy - 40), (dx - 70, dy + 540 * k + 40), (dx - 6, dy + 540 * k + 6)], fill=CLOCK_GREEN[1], stroke=INK, stroke_width=LW),
         rect(dx, dy, 850 * k, 540 * k, fill='none', stroke=INK, stroke_width=LW * 2)]
    # the wheels as they stand once mounted, in the rag view's scale
    where = {1: LARGE_PEGS[0], 2: LARGE_PEGS[1], 3: MEDIUM_PEGS[1], 4: MEDIUM_PEGS[0], 5: SMALL_PEG}
    for n in range(1, 6):
        off = WHEEL_OFFSET[n]
        px, py = where[n]
        o.append(named(f'gear_{n}', g(gear(d, WHEEL_R[off] * k, WHEEL_TEETH[off], WHEEL_METAL[off], 'spokes6' if off == 110 else ('spokes4' if off == 50 else 'plain'), sw=LW * 0.8)),
                       dx + px * k, dy + py * k, hidden=True))
    o.append(named('rag', rag_art(d), 400, 250))
    o.append(named('btn_interaction', tap_area(-306, -194, 612, 388), dx + 425 * k, dy + 270 * k))
    return o


def wet_rag_art(d):
    cloth = d.lin([(0, '#9fb3bf'), (1, '#5f7b8c')], 0, 0, 1, 1)
    return g([path('M-90,-20 C-60,-40 0,-10 40,-30 C70,-40 96,-20 96,0 L86,70 C70,90 60,60 50,80 C30,100 10,70 -10,90 C-30,70 -60,90 -70,60 Z',
                   fill=f'url(#{cloth})', stroke=INK, stroke_width=LW),
              path('M-80,-10 C-40,-26 10,0 80,-10', fill='none', stroke='#2b4a74', stroke_width=6),
              g([path(f'M{x},{y} q4,8 0,12 q-4,-4 0,-12', fill='#8cc0e0', stroke='#2e5a7a', stroke_width=1) for x, y in ((-40, 96), (20, 104), (70, 92))])])


def bucket_view(d):
    back = d.lin([(0, STONE[1]), (1, STONE[2])], 0, 0, 0, 1)
    floor = d.lin([(0, OAK[1]), (1, OAK[2])], 0, 0, 0, 1)
    o = [stone_wall(d, 0, 0, 850, 400, seed=3), rect(0, 400, 850, 140, fill=f'url(#{floor})'),
         g(P.bucket(d), transform='translate(425 250) scale(2.6)')]
    o.append(named('wet_rag', wet_rag_art(d), 400, 300, hidden=True))
    o.append(named('bucket_interaction', tap_area(-150, -180, 300, 430), 425, 330))   # over the pail and the rag on it
    return o


def arrow_states(d, round_):
    """An arrow dial; states 1 up, 2 right, 3 down, 4 left. Odd dials are round, even ones square."""
    face = d.rad([(0, '#fbf2d8'), (1, '#d8c590')], cx=0.4, cy=0.35)
    if round_:
        base = [circle(0, 0, 46, fill=GILT[1], stroke=INK, stroke_width=LW), circle(0, 0, 38, fill=f'url(#{face})', stroke=INK, stroke_width=1.4)]
    else:
        base = [rect(-46, -46, 92, 92, rx=6, fill=PRUSSIAN[1], stroke=INK, stroke_width=LW), rect(-38, -38, 76, 76, rx=4, fill=f'url(#{face})', stroke=INK, stroke_width=1.4)]
    arrow = 'M0,-30 L22,-4 L9,-4 L9,28 L-9,28 L-9,-4 L-22,-4 Z'
    return [g(base + [path(arrow, fill='#1f2f4a', stroke='#0b1220', stroke_width=1.5, transform=f'rotate({a})')], class_='state') for a in (0, 90, 180, 270)]


def machine_view(d):
    x0, x1 = 150, 700
    body = d.lin([(0, OAK[0]), (1, OAK[2])], 0, 0, 1, 1)
    o = [rect(0, 0, 850, 540, fill=OAK[2]), rect(x0, 20, x1 - x0, 510, rx=14, fill=f'url(#{body})', stroke=INK, stroke_width=LW * 1.5),
         rect(x0 + 30, 90, x1 - x0 - 60, 320, rx=8, fill='#2a1d10', stroke=GILT[1], stroke_width=3)]
    # the maker's plate: how the dials stand when the lift is set to rise
    o += [rect(x0 + 60, 30, x1 - x0 - 120, 52, rx=6, fill=GILT[1], stroke=INK, stroke_width=LW),
          text(300, 63, 'SET FOR LIFT', font_family='DejaVu Serif', font_weight='bold', font_size=19, text_anchor='middle', fill='#3a250a')]
    o.append(rect(440, 35, 176, 42, rx=4, fill='#2a1d10'))
    for i in range(12):
        cx, cy = 462 + (i % 4) * 44, 38 + (i // 4) * 13
        o.append(path(f'M{cx},{cy} l6,6 l-3,0 l0,5 l-6,0 l0,-5 l-3,0 Z', fill=GILT[0]))
    for i, (x, y) in enumerate(ARROWS, 1):
        o.append(named(f'arrow_{i}', arrow_states(d, i % 2 == 1), x, y))
    # the buttons: round turns the round dials, square the square ones
    def button(round_, lit):
        cap = d.rad([(0, '#fff2b0' if lit else '#ff8a7a'), (1, GILT[2] if lit else '#8a1a10')], cx=0.4, cy=0.35)
        shape = circle(0, 0, 40, fill=f'url(#{cap})', stroke=INK, stroke_width=LW) if round_ else rect(-38, -38, 76, 76, rx=8, fill=f'url(#{cap})', stroke=INK, stroke_width=LW)
        ring = circle(0, 4, 50, fill=IRON[1], stroke=INK, stroke_width=LW) if round_ else rect(-48, -44, 96, 96, rx=10, fill=IRON[1], stroke=INK, stroke_width=LW)
        return [ring, shape]
    for (x, y), r in ((LEFT_BTN, True), (RIGHT_BTN, False)):
        o.append(g(button(r, False), transform=f'translate({x} {y})'))
    o.append(named('red_buttons', [g(button(True, False) + [line(-16, -16, 16, 16, stroke='#5a0c06', stroke_width=5), line(16, -16, -16, 16, stroke='#5a0c06', stroke_width=5)], transform=f'translate({LEFT_BTN[0] - 425} {LEFT_BTN[1] - 462})'),
                                   g(button(False, False) + [line(-16, -16, 16, 16, stroke='#5a0c06', stroke_width=5), line(16, -16, -16, 16, stroke='#5a0c06', stroke_width=5)], transform=f'translate({RIGHT_BTN[0] - 425} {RIGHT_BTN[1] - 462})')], 425, 462))
    o.append(named('left_btn', button(True, True) + [path('M-14,-12 A18,18 0 1 0 14,-12', fill='none', stroke='#3a250a', stroke_width=4), poly([(14, -22), (20, -8), (6, -8)], fill='#3a250a')], *LEFT_BTN, hidden=True))
    o.append(named('right_btn', button(False, True) + [path('M-14,-12 A18,18 0 1 0 14,-12', fill='none', stroke='#3a250a', stroke_width=4), poly([(14, -22), (20, -8), (6, -8)], fill='#3a250a')], *RIGHT_BTN, hidden=True))
    return o


def build(out_dir):
    d = Doc('a', (0, 0, 850, 540))
    o = d.out
    floor = d.lin([(0, OAK[1]), (1, OAK[2])], 0, 0, 0, 1)
    boards = [line(-300 + i * 160, 540, 120 + i * 90, 434, stroke=OAK[2], stroke_width=1.8) for i in range(10)]
    glow = d.rad([(0, '#fff3c8', 0.35), (1, '#fff3c8', 0)])
    o(g([stone_wall(d, 0, 0, 850, 440, seed=7), ellipse(330, 60, 360, 170, fill=f'url(#{glow})'),   # light from the dial above
         rect(0, 430, 850, 110, fill=f'url(#{floor})'), g(boards), line(0, 480, 850, 480, stroke=OAK[2], stroke_width=1.2, opacity=0.6),
         rect(0, 426, 850, 8, fill=STONE[2], stroke=INK, stroke_width=1.2)]))
    o(P.movement(d))
    o(P.cabinet(d))
    o(g(P.bucket(d), transform=f'translate({P.BUCKET[0]} {P.BUCKET[1] - 60})'))
    hx, hy = P.HATCH
    o(named('btn_rag', tap_area(-90, -66, 180, 132), hx, hy))
    o(named('btn_bucket', tap_area(-66, -56, 132, 100), P.BUCKET[0], P.BUCKET[1] - 36))
    cx0, cy0, cx1, cy1 = P.CABINET
    o(named('btn_machine_puzzle', tap_area(-(cx1 - cx0) / 2, -(cy1 - cy0 - 50) / 2, cx1 - cx0, cy1 - cy0 - 50), (cx0 + cx1) / 2, (cy0 + cy1) / 2 + 25))
    sx, sy = P.SOCKET
    o(named('btn_machine_part', tap_area(-44, -42, 88, 84), sx, sy))
    o(named('machine_part', P.machine_part(d), sx, sy, hidden=True))
    o(named('red', P.red_lamp(d)))
    o(named('rag_closeup', rag_view(d), hidden=True))
    o(named('clock_closeup', clock_view(d), hidden=True))
    o(named('bucket_closeup', bucket_view(d), hidden=True))
    o(named('machine_puzzle', machine_view(d), hidden=True))
    d.write(f'{out_dir}/CloseupRoom11_1.svg', 'Close-up 1 of chapter 11: the clockwork, its hatch, pail and lift cabinet, with their four views. 850 x 540.')
