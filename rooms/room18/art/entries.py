"""Every library entry of chapter 18: the hall, its six close-ups, the mahjong board, the rabbit
puzzle and the matches."""
import math
from svg import *
from world import *
from hall import *
import tangram as T

W, H = 850, 540


def backdrop(doc, op=0.55):
    """A dimming veil over a whole close-up, under an overlay (it also takes the stray touches)."""
    return rect(0, 0, W, H, fill='#1a0804', opacity=op)


# ================================================================= Room18
def room(out):
    d = Doc('defr_', (0, 0, W, H))
    o = d.out
    o(g(wall(d) + ceiling(d) + floor(d)))
    o(g(column(d, 20) + column(d, 772)))
    o(g(palace_view(d, *WINDOW)))
    o(g(scroll(d, *SCROLL)))
    o(g(chick_screen(d, *PANEL)))
    # the fuse cord: along the beam from lantern to lantern, then down the right column to its hook
    cord = f'M150,74 H796 V{ROPE_HOOK[1]}'
    o(path(cord, stroke='#b8945a', stroke_width=4, fill='none', stroke_linejoin='round'))
    o(path(cord, stroke='#6a4a20', stroke_width=1, fill='none', stroke_dasharray='3 4'))
    o(g(rope(d, 796, 200, ROPE_HOOK[1], 0.8)))
    o(rect(784, ROPE_HOOK[1] - 4, 24, 8, rx=3, fill=grad(d, GOLD), stroke=LINE, stroke_width=1))
    for (x, y) in LANTERNS:
        o(g(lantern(d, 0.8), transform=f'translate({x} {y + 40})'))
        o(line(x, 74, x, y + 40, stroke='#6a4a20', stroke_width=2))
    o(named('lamps_on', [g(lantern(d, 0.8, lit=True), transform=f'translate({x} {y + 40})') for (x, y) in LANTERNS] +
            [path(cord, stroke='#2a1a10', stroke_width=4.5, fill='none', stroke_linejoin='round'),
             rect(790, 200, 12, ROPE_HOOK[1] - 196, fill='#2a1a10')] +
            [ellipse(796, ROPE_HOOK[1] + (8 + i * 10) * 0.8, 17.6, 7.2, fill='none', stroke='#2a1a10', stroke_width=7) for i in range(3)] +
            [path(f'M{796 + 12.8},{ROPE_HOOK[1] + 24} q6.4,16 -3.2,32', stroke='#2a1a10', stroke_width=8, fill='none', stroke_linecap='round'),
             ellipse(796, 436, 26, 5, fill='#3a3028', opacity=0.7)], hidden=True))
    o(named('lamps_hint', [g(rune(k, '#4a0e08', 6, 0.62), transform=f'translate({x} {y + 40 + 48})')
                            for (x, y), k in zip(LANTERNS, LANTERN_RUNES)], hidden=True))
    # the table and the chest
    o(g(table(d, CHEST[0], 392, 170)))
    o(g(chest(d, CHEST[0], CHEST[1] - 4, 1.0)))
    o(named('open_box', chest(d, CHEST[0], CHEST[1] - 4, 1.0, opened=True), hidden=True))
    # the rabbit puzzle's tray on its easel and the vase on its stand
    tx, ty, tw, th = TRAY[0] - 30, TRAY[1] - 44, 60, 96
    o(g([line(tx + 8, ty + th, tx - 2, ty + th + 40, stroke=RED_DARK, stroke_width=4), line(tx + tw - 8, ty + th, tx + tw + 2, ty + th + 40, stroke=RED_DARK, stroke_width=4)]
        + tangram_tray(d, tx, ty, tw, th, 1.0)))
    sk = tw / 300.0
    rabbit = [poly([(tx + (px - 120) * sk, ty + (py - 45) * sk) for px, py in pts_], fill='#3f9a4a', stroke='#1e4a24', stroke_width=0.6)
              for pts_ in T.solved_outline()]
    o(g(rabbit))
    cols = ['#c8402e', '#f0b92a', '#2d5a96', '#2f7f78', '#e6b53a', '#e06a9a', '#8a5ac8']
    o(named('rabbit_puzzle', [rect(tx, ty, tw, th, fill=grad(d, [(0, '#f4ead2'), (1, '#dccaa0')]))] +
            [poly([(tx + (px - 120) * sk, ty + (py - 45) * sk) for px, py in T.place(T.SHAPES[n], x - 330, y + 40, a)],
                  fill=cols[i], stroke=LINE, stroke_width=0.6) for i, (n, (x, y, a)) in enumerate(T.START.items())]))
    o(rect(VASE[0] - 50, 418, 100, 14, rx=3, fill=grad(d, WOOD), stroke=LINE, stroke_width=1.2))
    o(g(vase(d, VASE[0], VASE[1], 1.0)))
    o(named('vaze_open', vase(d, VASE[0], VASE[1], 1.0, opened=True), hidden=True))
    # the cabinet with the rune tablet
    o(g(cabinet(d, *CABINET, 1.0)))
    o(named('open_cabinet', cabinet(d, *CABINET, 1.0, opened=True), hidden=True))
    # openers over the things themselves
    for n, r in ((1, (262, 140, 236, 162)), (2, (236, 296, 166, 170)), (3, (412, 286, 196, 156)),
                 (4, (752, 252, 76, 190)), (5, (80, 158, 164, 164)), (6, (592, 150, 152, 324))):
        o(named(f'closeup_btn_{n}', [tap_area(*r)]))
    d.write(f'{out}/Room18.svg', 'Chapter 18, the Forbidden City: a lacquered hall with a moon window, lanterns on a fuse cord, '
                                 'the chick screen, the chest, the rabbit tray and vase, and the rune cabinet. 850 x 540.')


# ================================================================= close-ups
def closeup1(out):
    d = Doc('defa_', (0, 0, W, H))
    o = d.out
    o(rect(0, 0, W, H, fill=grad(d, [(0, '#b8321f'), (1, '#7a1812')])))
    o(g(palace_view(d, 560, 262, 210)))
    o(g(scroll(d, 90, 50, 210, 430, 3.0)))
    d.write(f'{out}/CloseupRoom18_1.svg', 'Close-up 1: the moon window onto the palace roofs and the scroll of four bamboo canes '
                                          '(leaning / | \\ |: the stick lock). No interaction.')


STICKS = [(245, 262), (365, 262), (485, 262), (605, 262)]


def closeup2(out):
    d = Doc('defb_', (0, 0, W, H))
    o = d.out
    k = 3.2
    o(g(closeup_room(d, 420)))
    o(g(table(d, 425, 392, 640, 2.2)))
    cx, cy = 425, 250
    o(g(chest(d, cx, cy, k, plate=False)))
    plate = [rect(cx - 30 * k, cy - 6 * k, 60 * k, 32 * k, rx=4 * k, fill=grad(d, GOLD), stroke=LINE, stroke_width=k),
             rect(cx - 27 * k, cy - 3 * k, 54 * k, 26 * k, rx=3 * k, fill='none', stroke=GOLD_DARK, stroke_width=1.2)]
    for i in range(4):
        plate.append(g(stick(d, 0, 40, 0.5), transform=f'translate({f(cx - 66 + i * 44)} {f(cy + 38)})'))
    o(named('btn_stick_puzzle', plate + [tap_area(cx - 100, cy - 24, 200, 110)]))
    o(named('open_box', chest(d, cx, cy, k, opened=True), hidden=True))
    o(named('btn_majong_puzzle', [glow(d, cx, cy - 150, 120, '#fff0b0', 0.35), tap_area(cx - 200, cy - 200, 400, 110)], hidden=True))
    # the lock, opened over the chest
    lock = [backdrop(d), shadow(d, 425, 440, 330, 20, 0.5),
            rect(110, 110, 630, 310, rx=18, fill=grad(d, GOLD, 1, 1), stroke=LINE, stroke_width=3),
            rect(126, 126, 598, 278, rx=12, fill=grad(d, RED, 0, 1), stroke=GOLD_DARK, stroke_width=2)]
    for i, (x, y) in enumerate(STICKS):
        lock += [circle(x, y, 62, fill='#5e120d', stroke=GOLD_DARK, stroke_width=2),
                 circle(x, y, 56, fill='none', stroke=GOLD_FLAT, stroke_width=1, stroke_dasharray='4 6')]
        for dots in range(i + 1):
            lock.append(circle(x - (i) * 7 + dots * 14, 372, 4.5, fill=GOLD_FLAT, stroke=LINE, stroke_width=0.8))
    for i, (x, y) in enumerate(STICKS, 1):
        states = [g(stick(d, (s - 1) * 45, 104, 1.3) + [tap_area(-60, -60, 120, 120)], class_='state') for s in range(1, 9)]
        lock.append(named(f'stick{i}', states, x, y))
    o(named('stick_puzzle', lock, hidden=True))
    d.write(f'{out}/CloseupRoom18_2.svg', 'Close-up 2: the red lacquer chest on its table; btn_stick_puzzle the gold lock plate, '
                                          'stick_puzzle the lock with stick1..stick4 (8 states: turned 0, 45 .. 315 degrees), '
                                          'open_box the opened chest with the mahjong board, btn_majong_puzzle over the board.')


def closeup3(out):
    d = Doc('defc_', (0, 0, W, H))
    o = d.out
    o(g(closeup_room(d, 430)))
    o(g(tangram_tray(d, 130, 52, 284, 478, 1.6)))
    o(g([poly(p, fill='#3f9a4a', stroke='#1e4a24', stroke_width=2) for p in T.solved_outline()] +
        [circle(372, 190, 5, fill='#1e4a24')]))
    o(rect(610, 386, 190, 26, rx=5, fill=grad(d, WOOD), stroke=LINE, stroke_width=2))
    o(g(vase(d, 705, 250, 2.1)))
    # the opened vase: the wall painted back where the lid stood
    wallg = d.lin([(0, '#b8321f'), (0.7, '#9a2218'), (1, '#7a1812')], 0, 0, 0, 540, user=True)
    o(named('open_vase', [rect(705 - 40, 250 - 160, 80, 48, fill=f'url(#{wallg})')] + vase(d, 705, 250, 2.1, opened=True), hidden=True))
    o(named('matches', matchbox(d, 1.15) + [tap_area(-40, -40, 84, 70)], 415, 177, hidden=True))
    d.write(f'{out}/CloseupRoom18_3.svg', 'Close-up 3: the rabbit tray (the finished rabbit under the puzzle) and the glazed vase; '
                                          'open_vase the vase with its lid off, matches the matchbox at (415, 177).')


def closeup4(out):
    d = Doc('defe_', (0, 0, W, H))
    o = d.out
    o(g(closeup_room(d, 440)))
    cg = d.lin([(0, '#7a1812'), (0.3, '#c8402e'), (0.55, '#a8281f'), (1, '#5e120d')], 0, 0, 1, 0)
    o(rect(330, 0, 190, 450, fill=f'url(#{cg})', stroke=LINE, stroke_width=3))
    o(rect(320, 40, 210, 26, fill=grad(d, GOLD), stroke=LINE, stroke_width=2))
    o(g(lantern(d, 1.3), transform='translate(130 -40)'))
    o(path('M130,-2 Q280,30 425,10', stroke='#b8945a', stroke_width=7, fill='none'))
    o(rect(395, 318, 60, 18, rx=6, fill=grad(d, GOLD), stroke=LINE, stroke_width=2))
    o(named('btn_rope', rope(d, 425, 0, 322, 2.6) + [tap_area(360, 0, 130, 470)]))
    flames = []
    for i, (x, y, s) in enumerate(((425, 360, 1.4), (400, 300, 1.0), (450, 250, 0.9), (425, 200, 0.7), (425, 400, 1.1))):
        flames.append(path(f'M{x},{y} c{-22 * s},{-20 * s} {-10 * s},{-50 * s} 0,{-70 * s} c{4 * s},{22 * s} {26 * s},{30 * s} {18 * s},{58 * s} z',
                           fill='#ff8a1a', stroke='#b83a08', stroke_width=1.5))
        flames.append(path(f'M{x},{y - 4} c{-10 * s},{-12 * s} {-4 * s},{-30 * s} 0,{-40 * s} c{3 * s},{12 * s} {12 * s},{18 * s} {8 * s},{36 * s} z', fill='#ffe27a'))
    o(named('fire', [glow(d, 425, 300, 190, '#ffb040', 0.6)] + flames, hidden=True))
    o(named('burned_rope', [rect(419, 300, 12, 22, fill='#2a1a10'), path('M425,300 l-6,-10 l10,-4 l-4,-8', stroke='#2a1a10', stroke_width=5, fill='none'),
                            path('M415,0 V300 h20 V0', fill='#1a0a04', opacity=0.35),
                            ellipse(425, 470, 70, 10, fill='#3a3028', opacity=0.7), ellipse(400, 468, 20, 4, fill='#6a6058')], hidden=True))
    d.write(f'{out}/CloseupRoom18_4.svg', 'Close-up 4: the hemp fuse on the column that climbs to the lanterns; btn_rope the rope, '
                                          'fire its flames, burned_rope the charred stub.')


CELL = 76
GRID = (235, 42)


def cell_centre(k):
    r, q = divmod(k - 1, 5)
    return GRID[0] + q * CELL + CELL / 2, GRID[1] + r * CELL + CELL / 2


def closeup5(out):
    d = Doc('deff_', (0, 0, W, H))
    o = d.out
    o(g(closeup_room(d, 448)))
    o(g(chick_screen(d, GRID[0], GRID[1], CELL * 5, CELL * 5, 2.6)))
    for k in range(1, 26):
        x, y = cell_centre(k)
        o(named(f'chick{k}', chick(d, 1.25), x, y + 4, hidden=True))
    for k in range(1, 26):
        x, y = cell_centre(k)
        o(named(f'b{k}', [tap_area(-CELL / 2, -CELL / 2, CELL, CELL)], x, y))
    bell = [shadow(d, 0, 48, 44, 8, 0.45), rect(-6, -52, 12, 18, fill=GOLD_DARK),
            path('M-36,30 C-36,-10 -26,-40 0,-40 C26,-40 36,-10 36,30 Z', fill=grad(d, GOLD, 1, 1), stroke=LINE, stroke_width=2.5),
            rect(-42, 28, 84, 10, rx=4, fill=grad(d, GOLD), stroke=LINE, stroke_width=2), circle(0, 44, 7, fill=GOLD_DARK, stroke=LINE, stroke_width=1.5),
            path('M-14,-4 a14,14 0 1 1 4,12', stroke=LINE, stroke_width=3.5, fill='none', stroke_linecap='round'),
            poly([(-20, 4), (-6, 6), (-14, 16)], fill=LINE), tap_area(-46, -56, 92, 110)]
    o(named('reset', bell, 730, 380))
    d.write(f'{out}/CloseupRoom18_5.svg', 'Close-up 5: the carved screen of 25 nest windows (b1..b25, row by row), '
                                          'chick1..chick25 in them, reset the gold bell.')


RUNE_AT = [(258 + (i % 4) * 112, 158 + (i // 4) * 112) for i in range(12)]


def closeup6(out):
    d = Doc('defh_', (0, 0, W, H))
    o = d.out
    o(g(closeup_room(d, 470)))
    o(g(cabinet(d, 230, 40, 390, 470, 3.0, tablet=False)))
    o(named('secret_tablet', rune_tablet_small(d, 425, 240, 2.6) + [tap_area(290, 136, 270, 208)]))
    o(named('door_open', cabinet(d, 230, 40, 390, 470, 3.0, opened=True) + [tap_area(250, 60, 350, 430)], hidden=True))
    tablet = [backdrop(d), shadow(d, 425, 470, 280, 18, 0.5),
              rect(176, 84, 498, 372, rx=16, fill=grad(d, GOLD, 1, 1), stroke=LINE, stroke_width=3),
              rect(190, 98, 470, 344, rx=10, fill=grad(d, JADE, 1, 1), stroke=LINE, stroke_width=2)]
    for i, (x, y) in enumerate(RUNE_AT, 1):
        tablet += [rect(x - 48, y - 48, 96, 96, rx=10, fill='#4f9a74', stroke='#1e4a34', stroke_width=1.5),
                   g(rune(i, '#1e4a34', 6, 1.25), transform=f'translate({x} {y})')]
    for i, (x, y) in enumerate(RUNE_AT, 1):
        tablet.append(named(f'sym{i}', [glow(d, 0, 0, 58, '#fff0a0', 0.75), rune(i, '#fff6c8', 9, 1.25), rune(i, '#e6a820', 5, 1.25)], x, y, hidden=True))
    for i, (x, y) in enumerate(RUNE_AT, 1):
        tablet.append(named(f'b{i}', [tap_area(-50, -50, 100, 100)], x, y))
    o(named('secret_puzzle', tablet, hidden=True))
    d.write(f'{out}/CloseupRoom18_6.svg', 'Close-up 6: the cabinet; secret_tablet the small jade tablet on its doors, secret_puzzle '
                                          'the tablet up close with runes b1..b12 (row by row) and their lit marks sym1..sym12, '
                                          'door_open the cabinet open onto a stair of light.')


# ================================================================= mini-games
MJ_POS = {}
for i in range(1, 5):
    MJ_POS[i] = (246 + 82 * (i - 1), 184)
for i in range(5, 10):
    MJ_POS[i] = (209 + 82 * (i % 5), 103)
for i in range(10, 15):
    MJ_POS[i] = (209 + 82 * (i % 5), 265)
for i in range(15, 21):
    MJ_POS[i] = (177 + 82 * (i % 15), 23)
for i in range(21, 27):
    MJ_POS[i] = (177 + 82 * (i % 21), 186)
for i in range(27, 33):
    MJ_POS[i] = (177 + 82 * (i % 27), 349)
MJ_FACES = [5, 7, 4, 5, 8, 6, 2, 1, 7, 4, 3, 5, 8, 2, 2, 5, 1, 7, 1, 2, 6, 3, 5, 6, 3, 7, 4, 6, 1, 5, 3, 4]
PLANK = (694, 252, 146, 264)      # below the inventory's round buttons (canvas x > 796, y < 245)


def majong(out):
    d = Doc('defm_', (0, 0, W, H))
    o = d.out
    o(backdrop(d, 0.6))
    o(rect(140, 6, 706, 528, rx=14, fill=grad(d, [(0, '#4a1a10'), (1, '#2a0c06')]), stroke=GOLD_FLAT, stroke_width=4))
    px, py, pw, ph = PLANK
    o(line(px - 8, 24, px - 8, 516, stroke=GOLD_DARK, stroke_width=3))
    # the picture the plank hides: the moon rune and the eye rune on blue silk
    o(g([rect(px + 6, py + 6, pw - 12, ph - 12, rx=6, fill=grad(d, GOLD), stroke=LINE, stroke_width=2),
         rect(px + 14, py + 14, pw - 28, ph - 28, rx=4, fill=grad(d, [(0, '#1e3e6a'), (1, '#13284a')]), stroke=LINE, stroke_width=1.2),
         g(rune(4, '#ffe7a0', 6, 1.3), transform=f'translate({px + pw / 2} {f(py + ph * 0.29)})'),
         g(rune(11, '#ffe7a0', 6, 1.3), transform=f'translate({px + pw / 2} {f(py + ph * 0.71)})'),
         circle(px + pw / 2, py + ph / 2, 4, fill='#ffe7a0')]))
    faces = {k: d.group_def('\n'.join(tile_body(d) + tile_face(d, k))) for k in range(1, 9)}
    for layer in (range(15, 33), range(5, 15), range(1, 5)):
        for i in layer:
            x, y = MJ_POS[i]
            states = [g([use(faces[k])], class_='state') for k in range(1, 9)]
            o(named(f'm{i}', states, x, y))
    hx, hy = MJ_POS[1][0] + 5, MJ_POS[1][1] + 3
    o(named('highlight', [rect(-10, -8, TILE_W + 10, TILE_H + 10, rx=12, fill='none', stroke='#fff0a0', stroke_width=7, opacity=0.6),
                          rect(-10, -8, TILE_W + 10, TILE_H + 10, rx=12, fill='#fff6c8', fill_opacity=0.18, stroke='#e6a820', stroke_width=3)],
            hx, hy, hidden=True))
    reset = [shadow(d, 0, 40, 40, 8, 0.5), circle(0, 0, 38, fill=grad(d, GOLD, 1, 1), stroke=LINE, stroke_width=2.5),
             circle(0, 0, 30, fill=grad(d, RED), stroke=GOLD_DARK, stroke_width=1.5),
             path('M-14,-8 a16,16 0 1 1 -2,14', stroke='#ffe7a0', stroke_width=5, fill='none', stroke_linecap='round'),
             poly([(-24, -12), (-8, -16), (-14, -2)], fill='#ffe7a0'), tap_area(-40, -40, 80, 80)]
    o(named('btn_reset', reset, 78, 90))
    plank = [rect(px + 4, py + 6, pw, ph, rx=6, fill='#1a0a04', opacity=0.4),
             rect(px, py, pw, ph, rx=6, fill=grad(d, WOOD, 1, 0), stroke=LINE, stroke_width=2.5)]
    for j in range(9):
        plank.append(path(f'M{px + 10 + j * 15},{py + 8} q{6 if j % 2 else -6},{ph / 2} 0,{ph - 16}', stroke='#5a3416', stroke_width=1.2, fill='none', opacity=0.6))
    for (nx, ny) in ((px + 18, py + 20), (px + pw - 18, py + 20), (px + 18, py + ph - 20), (px + pw - 18, py + ph - 20)):
        plank += [circle(nx, ny, 6, fill='#8a8a8a', stroke=LINE, stroke_width=1.2), circle(nx - 1.5, ny - 1.5, 2, fill='#e0e0e0')]
    o(named('woodplank', plank))
    d.write(f'{out}/MajongPuzzle.svg', 'The mahjong board in the chest: tiles m1..m32 (8 states, face k in state k), highlight, '
                                       'btn_reset, woodplank over a picture of two runes (the moon and the eye).')


PIECE_COLOURS = {'b1': '#c8402e', 'b2': '#f0b92a', 'b3': '#2d5a96', 'b4': '#2f7f78', 'b5': '#e6b53a', 'b6': '#e06a9a', 'b7': '#8a5ac8'}


def piece_by_piece(out):
    d = Doc('defp_', (0, 0, W, H))
    o = d.out
    o(g(tangram_tray(d, 130, 52, 284, 478, 1.6)))
    # the rabbit's shape to fill, pressed into the board
    o(g([poly(p, fill='#b8a47a', stroke='#8a7448', stroke_width=2, stroke_dasharray='6 4') for p in T.solved_outline()] +
        [circle(372, 190, 5, fill='#8a7448')]))
    rot = [shadow(d, 0, 38, 40, 8, 0.5), circle(0, 0, 36, fill=grad(d, JADE, 1, 1), stroke=LINE, stroke_width=2.5),
           path('M-16,-12 a20,20 0 1 1 -4,18', stroke='#123a28', stroke_width=6, fill='none', stroke_linecap='round'),
           poly([(-28, -16), (-8, -22), (-14, -2)], fill='#123a28'), tap_area(-40, -40, 80, 80)]
    o(named('rotate', rot, 745, 54))
    for n, (x, y, a) in T.START.items():
        pg = d.lin([(0, '#ffffff', 0.35), (1, '#000000', 0.15)], 0, 0, 1, 1)
        shape = T.SHAPES[n]
        art = [poly(shape, fill=PIECE_COLOURS[n], stroke=LINE, stroke_width=2, stroke_linejoin='round'),
               poly(shape, fill=f'url(#{pg})')]
        o(named(n, art, x, y, extra=f'rotate({a})' if a else ''))
    d.write(f'{out}/PieceByPiecePuzzle.svg', 'The rabbit puzzle: seven glazed pieces b1..b7 (origins at their turning points) '
                                             'beside the board with the rabbit pressed into it, and the rotate button.')


def items(out):
    d = Doc('defi_', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff3c8', 0.55), (0.7, '#fff3c8', 0.18), (1, '#fff3c8', 0)])
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), g(matchbox(d, 1.15), transform='translate(-2 6)')]))
    d.write(f'{out}/ItemMatchesRoom18.svg', 'Item: the matches, a red-and-gold box with its drawer open.')


def build(out):
    room(out)
    for fn in (closeup1, closeup2, closeup3, closeup4, closeup5, closeup6, majong, piece_by_piece, items):
        fn(out)
