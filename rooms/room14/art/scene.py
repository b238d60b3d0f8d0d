"""Room14: the summit terrace under the statue, the service hut on the left, the wall on the right."""
from svg import *
from palette import *
from objects import *

# Where the scene's objects stand (each close-up opens from the object it shows).
DOOR = (118, 232, 96, 168)       # x, y, w, h of the hut's door
BOX = (244, 246, 52, 70)         # the electrical box
CHEST = (392, 492)               # bottom centre of the chest
WALL = (668, 196, 170, 226)      # the old wall by the path
STAIR = (488, 426)               # bottom-left of the rolling stair


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    sky = d.lin(SKY, 0, 0, 0, 1)
    d.out(rect(0, 0, 850, 340, fill=f'url(#{sky})'))
    d.out(circle(120, 250, 70, fill='#fff4d0', opacity=0.35))
    d.out(cloud(210, 70, 1.2))
    d.out(cloud(420, 40, 0.8, 0.7))
    d.out(cloud(760, 90, 1.0))
    d.out(sugarloaf(d))

    # the statue on its pedestal over the forest of the summit
    forest = d.lin(FOREST, 0, 0, 0, 1)
    d.out(path('M300,340 C360,290 420,262 480,256 L640,256 C700,262 760,290 850,330 L850,340 Z', fill=f'url(#{forest})', stroke=INK, stroke_width=1.5))
    for k in range(9):
        x = 330 + k * 58
        d.out(circle(x, 300 - 25 * (1 - abs(k - 4) / 4), 20, fill='#3d7440', opacity=0.6))
    d.out(g(pedestal(d, 92, 96, 1.6), transform='translate(560 160)'))
    d.out(g(statue(d, 1.6), transform='translate(560 162) scale(0.8)'))

    # the terrace and its balustrade
    ter = d.lin(TERRACE, 0, 0, 0, 1)
    d.out(rect(0, 330, 850, 210, fill=f'url(#{ter})'))
    for k in range(1, 9):
        d.out(line(425 + (k - 4.5) * 40, 340, 425 + (k - 4.5) * 230, 540, stroke='#b9a27c', stroke_width=1.2))
    for y in (372, 420, 480):
        d.out(line(0, y, 850, y, stroke='#b9a27c', stroke_width=1.2))
    bal = d.lin(CONCRETE, 0, 0, 0, 1)
    d.out(rect(300, 318, 550, 12, fill=f'url(#{bal})', stroke=INK, stroke_width=1.5))
    for k in range(22):
        x = 308 + k * 25
        if 488 < x < 612:
            continue
        d.out(path(f'M{x},330 c-4,8 -4,16 0,22 l8,0 c4,-6 4,-14 0,-22 z', fill=f'url(#{bal})', stroke=INK, stroke_width=1))
    d.out(rect(300, 350, 188, 8, fill=f'url(#{bal})', stroke=INK, stroke_width=1.5))
    d.out(rect(612, 350, 238, 8, fill=f'url(#{bal})', stroke=INK, stroke_width=1.5))

    # the steps up to the pedestal, free once the stair is rolled away
    for k in range(6):
        y = 424 - k * 16
        wdt = 124 - k * 8
        d.out(rect(550 - wdt / 2, y - 16, wdt, 16, fill=f'url(#{bal})', stroke=INK, stroke_width=1.4))

    # a palm and the summit's shrubs behind the balustrade
    d.out(path('M646,330 C650,280 640,240 628,204', fill='none', stroke=INK, stroke_width=8, stroke_linecap='round'))
    d.out(path('M646,330 C650,280 640,240 628,204', fill='none', stroke='#8a6a44', stroke_width=5, stroke_linecap='round'))
    for ang, ln in ((-160, 60), (-120, 52), (-70, 56), (-20, 62), (30, 48), (-200, 44)):
        import math
        ex, ey = 628 + ln * math.cos(math.radians(ang)), 204 + ln * math.sin(math.radians(ang))
        mx, my = 628 + ln * 0.5 * math.cos(math.radians(ang - 12)), 204 + ln * 0.5 * math.sin(math.radians(ang - 12)) - 10
        d.out(path(f'M628,204 Q{f(mx)},{f(my)} {f(ex)},{f(ey)}', fill='none', stroke='#2e6a34', stroke_width=9, stroke_linecap='round'))
        d.out(path(f'M628,204 Q{f(mx)},{f(my)} {f(ex)},{f(ey)}', fill='none', stroke='#5aa050', stroke_width=5, stroke_linecap='round'))
    # the old wall on the right, a bricked-up arch in it
    wx, wy, ww, wh = WALL
    stone = d.lin(STONE, 0, 0, 1, 1)
    d.out(rect(wx, wy, ww, wh, fill=f'url(#{stone})', stroke=INK, stroke_width=1.8))
    for r in range(7):
        y = wy + r * 32
        off = 0 if r % 2 else 28
        d.out(line(wx, y, wx + ww, y, stroke='#7e6c52', stroke_width=1))
        for c in range(4):
            x = wx + off + c * 56
            if x < wx + ww:
                d.out(line(x, y, x, y + 32, stroke='#7e6c52', stroke_width=1))
    d.out(path(f'M{wx + 45},{wy + wh} L{wx + 45},{wy + 110} A40,40 0 0 1 {wx + 125},{wy + 110} L{wx + 125},{wy + wh}',
               fill='#9a8a70', stroke=INK, stroke_width=1.6, opacity=0.9))
    d.out(path(f'M{wx + 70},{wy + 120} l10,20 l-6,16 l12,22', fill='none', stroke=INK, stroke_width=1.4))

    # the service hut
    con = d.lin(CONCRETE, 0, 0, 1, 0)
    d.out(rect(14, 150, 300, 260, fill=f'url(#{con})', stroke=INK, stroke_width=2))
    d.out(rect(6, 138, 316, 18, fill=f'url(#{d.lin(CONCRETE_DARK, 0, 0, 0, 1)})', stroke=INK, stroke_width=2))
    d.out(rect(34, 200, 60, 50, fill='#5a7e90', stroke=INK, stroke_width=1.6))
    d.out(line(64, 200, 64, 250, stroke=INK, stroke_width=1.4))
    x, y, w, h = DOOR
    inner = d.lin(INTERIOR, 0, 0, 0, 1)
    d.out(rect(x - 4, y - 42, w + 8, 24, rx=3, fill='#2f6a5a', stroke=INK, stroke_width=1.5))
    d.out(text(x + w / 2, y - 25, 'MANUTENÇÃO', font_family='DejaVu Sans', font_size=12, font_weight='bold', fill='#f4f0e2', text_anchor='middle'))
    d.out(ellipse(160, 414, 170, 10, fill='#000', opacity=0.15))
    d.out(rect(x - 6, y - 6, w + 12, h + 6, fill='#cfc0a0', stroke=INK, stroke_width=2))
    d.out(rect(x, y, w, h, fill=f'url(#{inner})', stroke=INK, stroke_width=1.6))
    d.out(line(x + 4, y + 60, x + w - 4, y + 60, stroke='#5a4a38', stroke_width=3))
    d.out(line(x + 4, y + 110, x + w - 4, y + 110, stroke='#5a4a38', stroke_width=3))
    d.out(rect(x + 10, y + 40, 22, 20, fill='#8a6a40', stroke=INK, stroke_width=1))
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

    # shrubs at the foot of the hut and of the wall
    for (cx, cy, r) in ((28, 398, 22), (56, 404, 18), (296, 400, 16), (660, 412, 20), (684, 418, 14)):
        d.out(circle(cx, cy, r, fill=f'url(#{forest})', stroke=INK, stroke_width=1.4))
        d.out(circle(cx - r * 0.3, cy - r * 0.35, r * 0.35, fill='#6aa85a', opacity=0.7))
    # the chest on the terrace
    d.out(g(chest(d, 110, 78, 1.4, plate=False), transform=f'translate({CHEST[0]} {CHEST[1]})'))

    # the rolling stair across the steps
    d.out(named('stair', rolling_stair(d, 108, 150, 1.6), STAIR[0], STAIR[1]))

    # what a finger opens: the object itself
    d.out(named('closeup_btn_1', tap_area(x - 6, y - 8, w + 12, h + 8)))
    d.out(named('closeup_btn_2', tap_area(bx - 4, by - 14, bw + 22, bh + 18)))
    d.out(named('closeup_btn_3', tap_area(CHEST[0] - 62, CHEST[1] - 80, 124, 84)))
    d.out(named('closeup_btn_4', tap_area(wx, wy, ww, wh)))
    d.out(named('closeup_btn_5', tap_area(STAIR[0] - 4, STAIR[1] - 160, 130, 164)))
    d.write(out, 'Chapter 14 scene: the terrace at the foot of the statue, the service hut and the old wall.')
