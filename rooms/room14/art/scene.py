"""Room14: the summit terrace under the statue, the service hut on the left, the wall on the right."""
from svg import *
from palette import *
from objects import *
from decor import *

# Where the scene's objects stand (each close-up opens from the object it shows).
DOOR = (118, 232, 96, 168)       # x, y, w, h of the hut's door
BOX = (244, 246, 52, 70)         # the electrical box
CHEST = (392, 492)               # bottom centre of the chest
WALL = (668, 196, 170, 226)      # the old wall by the path
STAIR = (488, 426)               # bottom-left of the rolling stair


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    d.out(sky(d, 0, 0, 850, 340, sun=(250, 230, 190)))
    d.out(cloud2(210, 70, 1.2))
    d.out(cloud2(420, 40, 0.8, 0.75))
    d.out(cloud2(760, 96, 1.0))
    d.out(cloud2(330, 128, 0.55, 0.6))
    d.out(rio_bay(d, 226, 452, 1.0, bottom=340, seed=5))
    d.out(city(d, 604, 850, 268, 1.0, 11))
    d.out(city(d, 300, 352, 262, 1.0, 12, hill=False))

    # the summit's forest, falling away below the terrace, and the statue on its pedestal over it
    # the summit under the pedestal: granite with the forest climbing it
    rockg = d.lin([(0, '#9a9a88'), (0.5, '#7a7c6a'), (1, '#5a5e50')], 0, 0, 1, 0)
    d.out(path('M430,320 C470,300 490,262 512,252 L608,252 C632,262 660,296 700,318 Z', fill=f'url(#{rockg})', stroke=INK, stroke_width=1.4))
    d.out(path('M520,258 C516,276 508,290 498,304 M596,258 C604,276 616,292 632,306', fill='none', stroke='#4a4c40', stroke_width=1.1, opacity=0.7))
    for (cx, cy, r) in ((470, 300, 14), (492, 284, 11), (640, 290, 12), (664, 304, 14), (508, 300, 10), (618, 302, 10)):
        d.out(tree_canopy(cx, cy, r, cx, sw=1.2))
    d.out(forest_band(d, 300, 850, 300, 336, 13, 21))
    d.out(ellipse(560, 258, 70, 10, fill='#1e3a24', opacity=0.35))
    d.out(g(pedestal(d, 92, 96, 1.6), transform='translate(560 160)'))
    d.out(g(statue(d, 1.6), transform='translate(560 162) scale(0.8)'))

    # the terrace's flagstones and its balustrade
    ter = d.lin(TERRACE, 0, 0, 0, 1)
    d.out(rect(0, 330, 850, 210, fill=f'url(#{ter})'))
    d.out(paving(d, -150, 1000, 340, 540, 425, 12, 5, 31, spread=2.2))
    d.out(speckles(0, 340, 850, 200, 260, 32, ('#8a7350', '#fff8e8'), 0.8, 2.6, 0.3))
    bal = d.lin(CONCRETE, 0, 0, 0, 1)
    balv = d.lin([(0, '#f3ebd8'), (0.55, '#ddd0b4'), (1, '#a8966e')], 0, 0, 1, 0)
    d.out(rect(300, 356, 550, 6, fill='#6e5e40', opacity=0.25))
    d.out(rect(300, 318, 550, 12, fill=f'url(#{bal})', stroke=INK, stroke_width=1.5))
    d.out(rect(300, 328, 550, 3, fill='#6e5e40', opacity=0.3))
    for k in range(22):
        x = 308 + k * 25
        if 488 < x < 612:
            continue
        d.out(path(f'M{x},330 c-4,8 -4,16 0,22 l8,0 c4,-6 4,-14 0,-22 z', fill=f'url(#{balv})', stroke=INK, stroke_width=1))
    d.out(rect(300, 350, 188, 8, fill=f'url(#{bal})', stroke=INK, stroke_width=1.5))
    d.out(rect(612, 350, 238, 8, fill=f'url(#{bal})', stroke=INK, stroke_width=1.5))

    # the steps up to the pedestal, free once the stair is rolled away
    for k in range(6):
        y = 424 - k * 16
        wdt = 124 - k * 8
        d.out(rect(550 - wdt / 2, y - 16, wdt, 16, fill=f'url(#{bal})', stroke=INK, stroke_width=1.4))
        d.out(rect(550 - wdt / 2 + 1, y - 5, wdt - 2, 4, fill='#8a7654', opacity=0.3))
        d.out(line(550 - wdt / 2 + 2, y - 14, 550 + wdt / 2 - 2, y - 14, stroke='#fffaf0', stroke_width=1.2, opacity=0.8))
    d.out(speckles(488, 328, 124, 96, 50, 33, ('#8a7350',), 0.6, 1.8, 0.35))

    # a palm and the summit's shrubs behind the balustrade
    d.out(palm(646, 330, 128, -20, 41, 1.3))
    # the old wall on the right, a bricked-up arch in it
    wx, wy, ww, wh = WALL
    d.out(poly([(wx + ww, wy + wh), (wx + ww + 12, wy + wh), (wx + ww + 12, wy + 30), (wx + ww, wy + 14)], fill='#000', opacity=0.12))
    d.out(stone_blocks(d, wx, wy, ww, wh, 32, 52, 51, 1.2))
    d.out(rect(wx, wy, ww, wh, fill=f'url(#{d.lin([(0, "#fff4d8", 0.15), (1, "#3a2a14", 0.25)], 0, 0, 1, 0)})', stroke=INK, stroke_width=1.8))
    arch = f'M{wx + 45},{wy + wh} L{wx + 45},{wy + 110} A40,40 0 0 1 {wx + 125},{wy + 110} L{wx + 125},{wy + wh}'
    ac = d.clip(path(arch + ' Z'))
    d.out(path(arch, fill='#9a8a70', stroke='none'))
    d.out(g(stone_blocks(d, wx + 45, wy + 70, 80, wh - 70, 12, 24, 52, 0.9, tones=('#a8987c', '#9a8a70', '#b0a084', '#92826a')),
            clip_path=f'url(#{ac})'))
    d.out(path(f'M{wx + 45},{wy + 110} A40,40 0 0 1 {wx + 125},{wy + 110} L{wx + 118},{wy + 114} A33,33 0 0 0 {wx + 52},{wy + 114} Z', fill='#000', opacity=0.2))
    d.out(path(arch, fill='none', stroke=INK, stroke_width=1.6))
    d.out(path(f'M{wx + 70},{wy + 120} l10,20 l-6,16 l12,22', fill='none', stroke=INK, stroke_width=1.4))
    # ivy over the wall's top and down its left side
    d.out(shrub(wx + 14, wy + 6, 13, 53, 1.2))
    d.out(shrub(wx + 156, wy + 4, 11, 54, 1.2))
    for k in range(9):
        d.out(ellipse(wx + 6 + (k % 2) * 6, wy + 22 + k * 12, 5, 3.5, fill='#3f7a3c', stroke=INK, stroke_width=0.8, transform=f'rotate({-30 + (k % 3) * 25} {wx + 6 + (k % 2) * 6} {wy + 22 + k * 12})'))

    # the service hut, its shadow thrown to the right by the low sun
    d.out(poly([(314, 410), (314, 392), (366, 396), (384, 414)], fill='#3a2a14', opacity=0.16))
    con = d.lin(CONCRETE, 0, 0, 1, 0)
    d.out(rect(14, 150, 300, 260, fill=f'url(#{con})', stroke=INK, stroke_width=2))
    d.out(concrete_wall(d, 16, 156, 296, 252, 61, 1.0))
    d.out(rect(14, 380, 300, 30, fill=f'url(#{d.lin([(0, "#8a7654", 0), (1, "#8a7654", 0.35)], 0, 0, 0, 1)})'))
    d.out(rect(14, 156, 300, 10, fill='#3a2a14', opacity=0.18))
    d.out(rect(6, 138, 316, 18, fill=f'url(#{d.lin(CONCRETE_DARK, 0, 0, 0, 1)})', stroke=INK, stroke_width=2))
    d.out(line(8, 141, 320, 141, stroke='#fff4dc', stroke_width=1.2, opacity=0.7))
    # the window: a steel frame, the sky caught in its panes, a sill under it
    glass = d.lin([(0, '#a9cde8'), (0.5, '#6e9ab4'), (1, '#4a6e84')], 0, 0, 1, 1)
    d.out(rect(30, 196, 68, 58, fill='#cfc0a0', stroke=INK, stroke_width=1.6))
    d.out(rect(34, 200, 60, 50, fill=f'url(#{glass})', stroke=INK, stroke_width=1.6))
    d.out(line(64, 200, 64, 250, stroke=INK, stroke_width=1.4))
    d.out(line(34, 225, 94, 225, stroke=INK, stroke_width=1.2))
    for px in (38, 68):
        d.out(path(f'M{px + 4},{203} l10,0 l-14,18 l0,-10 z', fill='#ffffff', opacity=0.45))
    d.out(rect(26, 252, 76, 6, fill='#e8dcc0', stroke=INK, stroke_width=1.4))
    d.out(rect(28, 258, 72, 4, fill='#3a2a14', opacity=0.15))
    x, y, w, h = DOOR
    inner = d.lin(INTERIOR, 0, 0, 0, 1)
    d.out(rect(x - 4, y - 42, w + 8, 24, rx=3, fill='#2f6a5a', stroke=INK, stroke_width=1.5))
    d.out(text(x + w / 2, y - 25, 'MANUTENÇÃO', font_family='DejaVu Sans', font_size=12, font_weight='bold', fill='#f4f0e2', text_anchor='middle'))
    d.out(ellipse(160, 414, 170, 10, fill='#000', opacity=0.15))
    d.out(rect(x - 6, y - 6, w + 12, h + 6, fill='#cfc0a0', stroke=INK, stroke_width=2))
    d.out(line(x - 4, y - 4, x + w + 4, y - 4, stroke='#fff4dc', stroke_width=1.2, opacity=0.8))
    d.out(rect(x + w, y - 4, 5, h + 4, fill='#6e5e40', opacity=0.25))
    d.out(rect(x, y, w, h, fill=f'url(#{inner})', stroke=INK, stroke_width=1.6))
    d.out(line(x + 4, y + 60, x + w - 4, y + 60, stroke='#5a4a38', stroke_width=3))
    d.out(line(x + 4, y + 110, x + w - 4, y + 110, stroke='#5a4a38', stroke_width=3))
    d.out(rect(x + 10, y + 40, 22, 20, fill='#8a6a40', stroke=INK, stroke_width=1))
    d.out(rect(x + 40, y + 44, 16, 16, fill='#5a6e50', stroke=INK, stroke_width=1))
    d.out(rect(x + 64, y + 92, 12, 18, rx=2, fill='#b8443a', stroke=INK, stroke_width=1))
    d.out(rect(x + 14, y + 88, 26, 22, fill='#8a6a40', stroke=INK, stroke_width=1))
    d.out(rect(x, y, 10, h, fill='#000', opacity=0.25))
    d.out(named('rope', g(rope_coil(d, 20, 1.2), transform='scale(1 1)'), x + 60, y + 140))
    d.out(named('board', door_leaf(d, w, h, 1.6), x, y))

    # the electrical box and the wire from it to the door's lock
    bx, by, bw, bh = BOX
    # what is left of the wire once a length is cut away: a stub at the box and one at the lock
    d.out(cable(f'M{bx + 26},{by + bh} L{bx + 26},{by + bh + 12}', 3.5))
    d.out(cable(f'M{x + w + 10},{y + 80} L{x + w - 2},{y + 80}', 3.5))
    d.out(circle(bx + 26, by + bh + 13, 2, fill=COPPER))
    d.out(circle(x + w + 11, y + 80, 2, fill=COPPER))
    d.out(named('wire', cable(f'M{bx + 26},{by + bh} L{bx + 26},{by + bh + 30} L{x + w + 14},{by + bh + 30} L{x + w + 14},{y + 80} L{x + w - 2},{y + 80}', 3.5)))
    d.out(named('electricity', sparks([(bx + 26, by + bh + 14), (bx + 4, by + bh + 30), (x + w + 26, by + bh + 30), (x + w + 14, y + 110)], 7)))
    grey = d.lin(BOX_GREY, 0, 0, 1, 1)
    d.out(rect(bx, by, bw, bh, rx=2, fill='#4a565e', stroke=INK, stroke_width=1.6))
    for r in range(3):
        for c in range(5):
            d.out(rect(bx + 5 + c * 9, by + 14 + r * 14, 7, 7, fill='#6a7880' if (r, c) not in ((1, 0), (1, 1)) else '#f2c21e'))
    d.out(named('elBoxDoor', elbox_front(d, bw, bh, 1.4), bx, by))
    # the lever on the box's side: up, or (under it) down
    d.out(rect(bx + bw + 2, by + 18, 10, 36, rx=2, fill=f'url(#{d.lin(STEEL, 0, 0, 1, 0, user=False)})', stroke=INK, stroke_width=1.2))
    d.out(line(bx + bw + 7, by + 36, bx + bw + 7, by + 58, stroke=INK, stroke_width=2.4, stroke_linecap='round'))
    d.out(circle(bx + bw + 7, by + 59, 3.5, fill='#d83a2a', stroke=INK, stroke_width=1))
    d.out(named('box_lever', g([rect(bx + bw + 2, by + 36, 10, 18, rx=2, fill='#c6ced4', stroke=INK, stroke_width=1.2),
                               line(bx + bw + 7, by + 36, bx + bw + 7, by + 14, stroke=INK, stroke_width=2.4, stroke_linecap='round'),
                               circle(bx + bw + 7, by + 13, 3.5, fill='#d83a2a', stroke=INK, stroke_width=1)])))
    d.out(circle(bx + bw / 2, by - 6, 6, fill=f'url(#{d.rad(DARK_LAMP)})', stroke=INK, stroke_width=1.2))
    d.out(named('elBoxLight', g([circle(0, 0, 14, fill='#ff3a1a', opacity=0.3),
                                  circle(0, 0, 6, fill=f'url(#{d.rad(RED_LAMP)})', stroke=INK, stroke_width=1.2)]),
                bx + bw / 2, by - 6, hidden=True))

    # shrubs and flowering bushes at the foot of the hut and of the wall
    for (cx, cy, r, fl) in ((28, 396, 24, '#e84a6a'), (60, 404, 18, None), (296, 400, 16, '#f2a21e'), (660, 410, 21, '#e84a6a'), (688, 418, 14, None)):
        d.out(shrub(cx, cy, r, int(cx), 1.4, flowers=fl))
    # the chest on the terrace, its shadow falling to the right
    d.out(poly([(CHEST[0] + 52, CHEST[1] - 2), (CHEST[0] + 54, CHEST[1] - 16), (CHEST[0] + 92, CHEST[1] - 10), (CHEST[0] + 104, CHEST[1] - 1)], fill='#3a2a14', opacity=0.16))
    d.out(g(chest(d, 110, 78, 1.4, plate=False, grain_seed=7), transform=f'translate({CHEST[0]} {CHEST[1]})'))

    # the rolling stair across the steps
    d.out(named('stair', rolling_stair(d, 108, 150, 1.6), STAIR[0], STAIR[1]))

    # what a finger opens: the object itself
    d.out(named('closeup_btn_1', tap_area(x - 6, y - 8, w + 12, h + 8)))
    d.out(named('closeup_btn_2', tap_area(bx - 4, by - 14, bw + 22, bh + 18)))
    d.out(named('closeup_btn_3', tap_area(CHEST[0] - 62, CHEST[1] - 80, 124, 84)))
    d.out(named('closeup_btn_4', tap_area(wx, wy, ww, wh)))
    d.out(named('closeup_btn_5', tap_area(STAIR[0] - 4, STAIR[1] - 160, 130, 164)))
    d.write(out, 'Chapter 14 scene: the terrace at the foot of the statue, the service hut and the old wall.')
