"""Room20: a white-panelled state room of the White House, navy carpet with a gilt ring of stars,
gold drapes; the garden door in the middle, the wall clock, the writing desk with its box, note
and tape, the drawer table, and the chair and cabinet on the right."""
from svg import *
from common import *

# Where the scene's objects stand (the close-ups open from them).
DESK = (60, 330, 200)          # left, top, width of the writing desk
TABLE = (500, 345, 110)        # the drawer table
CLOCK = (255, 150)
DOOR = (365, 150, 120, 250)    # the garden door: left, top, width, height
CABINET = (700, 120, 130, 300)
CHAIR = (655, 330)


def wall(d):
    o = [rect(0, 0, 850, 410, fill=vgrad(d, WHITE))]
    # cornice and frieze
    o.append(rect(0, 0, 850, 34, fill=vgrad(d, GOLD), stroke=INK, stroke_width=1.4))
    for x in range(0, 850, 22):
        o.append(rect(x + 4, 38, 12, 10, fill=WHITE[2], opacity=0.8))
    o.append(line(0, 52, 850, 52, stroke=GOLD[1], stroke_width=2))
    # wall panels and the chair rail
    for x in (70, 170, 520, 620):
        o += moulding_panel(d, x, 80, 80, 180)
    o.append(rect(0, 300, 850, 10, fill=WHITE[2]))
    o.append(line(0, 300, 850, 300, stroke=GOLD[1], stroke_width=1.5))
    for x in (20, 120, 220, 520, 620):
        o += moulding_panel(d, x, 320, 80, 75, 0.7)
    # skirting
    o.append(rect(0, 395, 850, 16, fill=WHITE[2], stroke=INK, stroke_width=1))
    return o


def floor(d):
    carpet = d.lin([(0, NAVY[1]), (1, NAVY[2])])
    o = [rect(0, 410, 850, 130, fill=f'url(#{carpet})')]
    o.append(path('M0,424 L850,424', stroke=GOLD[1], stroke_width=4))
    o.append(ellipse(425, 478, 230, 46, fill='none', stroke=GOLD[1], stroke_width=5))
    o.append(ellipse(425, 478, 206, 38, fill=NAVY[0], opacity=0.35))
    for i in range(20):
        a = math.radians(i * 18)
        o.append(poly(star_pts(425 + 218 * math.cos(a), 478 + 42 * math.sin(a), 6, 2.6), fill=GOLD[0]))
    return o


def drape(d, x0, x1, top=0, bottom=420):
    cloth = d.lin([(0, GOLD[2]), (0.3, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])], 0, 0, 1, 0)
    o = [path(f'M{x0},{top} L{x1},{top} Q{x1 - 14},{(top + bottom) / 2} {x1 + 6},{bottom} L{x0},{bottom} Z',
              fill=f'url(#{cloth})', stroke=INK, stroke_width=1.6)]
    for i in range(1, 4):
        x = x0 + (x1 - x0) * i / 4
        o.append(path(f'M{f(x)},{top} Q{f(x - 6)},{(top + bottom) / 2} {f(x + 2)},{bottom}', stroke=GOLD[2], stroke_width=1.4, fill='none'))
    o.append(rect(x0, top + 200, x1 - x0 + 6, 10, fill=NAVY[1], stroke=INK, stroke_width=1))
    return o


def door(d, open_=False):
    x, y, w, h = DOOR
    o = [rect(x - 14, y - 26, w + 28, h + 26, fill=vgrad(d, WHITE), stroke=INK, stroke_width=1.8),
         path(f'M{x - 20},{y - 26} L{x + w / 2},{y - 56} L{x + w + 20},{y - 26} Z', fill=vgrad(d, WHITE), stroke=INK, stroke_width=1.8),
         poly(star_pts(x + w / 2, y - 36, 8), fill=GOLD[1], stroke=INK, stroke_width=0.8)]
    if not open_:
        for sx in (0, 1):
            lx = x + sx * w / 2
            o.append(rect(lx, y, w / 2, h, fill=vgrad(d, WHITE), stroke=INK, stroke_width=1.6))
            o += moulding_panel(d, lx + 8, y + 12, w / 2 - 16, 100, 0.6)
            o += moulding_panel(d, lx + 8, y + 130, w / 2 - 16, 105, 0.6)
        o.append(circle(x + w / 2 - 8, y + 125, 4, fill=GOLD[1], stroke=INK, stroke_width=1))
        o.append(circle(x + w / 2 + 8, y + 125, 4, fill=GOLD[1], stroke=INK, stroke_width=1))
    return o


def garden_door(d):
    """The exit: the door swung open on the sunlit garden."""
    x, y, w, h = DOOR
    sky = d.lin([(0, '#bfe6ff'), (1, '#fff6d8')])
    o = [rect(x, y, w, h, fill=f'url(#{sky})'),
         path(f'M{x},{y + 150} Q{x + 30},{y + 120} {x + 60},{y + 140} Q{x + 90},{y + 118} {x + w},{y + 146} L{x + w},{y + h} L{x},{y + h} Z', fill='#4f9a4e'),
         rect(x, y + 200, w, 50, fill='#7cc06a')]
    for i, c in enumerate(('#e0535a', '#f6dc8a', '#ffffff', '#e56aa8', '#e0535a')):
        o.append(circle(x + 14 + i * 23, y + 190 + (i % 2) * 6, 6, fill=c, stroke=INK, stroke_width=0.6))
    glow = d.rad([(0, '#fffbe0', 0.8), (1, '#fffbe0', 0)])
    o.append(ellipse(x + w / 2, y + h - 10, 90, 40, fill=f'url(#{glow})'))
    # the two leaves swung back into the room
    o.append(poly([(x, y), (x - 24, y - 8), (x - 24, y + h + 10), (x, y + h)], fill=vgrad(d, WHITE), stroke=INK, stroke_width=1.6))
    o.append(poly([(x + w, y), (x + w + 24, y - 8), (x + w + 24, y + h + 10), (x + w, y + h)], fill=vgrad(d, WHITE), stroke=INK, stroke_width=1.6))
    return o


def desk(d):
    x, y, w = DESK
    o = [ellipse(x + w / 2, 432, w * 0.6, 10, fill='#000', opacity=0.25)]
    for lx in (x + 10, x + w - 22):
        o.append(path(f'M{lx},{y + 14} L{lx + 12},{y + 14} L{lx + 9},430 L{lx + 3},430 Z', fill=hgrad(d, WOOD), stroke=INK, stroke_width=1.4))
    o.append(rect(x - 6, y, w + 12, 14, rx=3, fill=vgrad(d, WOOD), stroke=INK, stroke_width=1.6))
    o.append(rect(x + 6, y + 14, w - 12, 26, fill=hgrad(d, WOOD), stroke=INK, stroke_width=1.4))
    o.append(rect(x + w / 2 - 30, y + 20, 60, 14, rx=2, fill=WOOD[2], stroke=GOLD[1], stroke_width=1))
    o.append(rect(x + 2, y - 2, w - 4, 4, fill=NAVY[1]))   # tooled leather top
    return o


def table(d, open_=False):
    x, y, w = TABLE
    o = [ellipse(x + w / 2, 432, w * 0.6, 9, fill='#000', opacity=0.25)]
    for lx in (x + 8, x + w - 18):
        o.append(path(f'M{lx},{y + 10} L{lx + 10},{y + 10} L{lx + 7},430 L{lx + 3},430 Z', fill=hgrad(d, WOOD), stroke=INK, stroke_width=1.4))
    o.append(rect(x - 6, y, w + 12, 12, rx=3, fill=vgrad(d, WOOD), stroke=INK, stroke_width=1.6))
    o.append(rect(x + 4, y + 12, w - 8, 36, fill=hgrad(d, WOOD), stroke=INK, stroke_width=1.4))
    # the drawer front carries a hexagon grate: its lock
    o.append(rect(x + 16, y + 17, w - 32, 26, rx=2, fill=WOOD[2], stroke=INK, stroke_width=1))
    for i in range(3):
        o.append(poly(hex_pts(x + w / 2 - 16 + i * 16, y + 30, 6), fill=STEEL[1] if i != 1 else WATER[1], stroke=INK, stroke_width=0.6))
    return o


def table_open(d):
    x, y, w = TABLE
    o = [poly([(x + 12, y + 16), (x + w - 12, y + 16), (x + w + 2, y + 58), (x - 2, y + 58)], fill=WOOD[2], stroke=INK, stroke_width=1.4),
         rect(x - 2, y + 58, w + 4, 16, fill=hgrad(d, WOOD), stroke=INK, stroke_width=1.4),
         rect(x + w / 2 - 14, y + 62, 28, 8, rx=2, fill=GOLD[1], stroke=INK, stroke_width=0.8),
         rect(x + 20, y + 30, 34, 20, fill=PAPER[0], stroke=INK, stroke_width=0.8, transform=f'rotate(-6 {x + 37} {y + 40})')]
    return o


def cabinet(d, k=1.0):
    x, y, w, h = CABINET
    o = [rect(x - 8, y - 18, w + 16, 20, fill=vgrad(d, WHITE), stroke=INK, stroke_width=1.6),
         rect(x - 4, y - 24, w + 8, 8, fill=GOLD[1], stroke=INK, stroke_width=1),
         rect(x, y, w, h, fill=hgrad(d, WHITE), stroke=INK, stroke_width=1.6),
         rect(x - 6, y + h - 6, w + 12, 14, fill=vgrad(d, WHITE), stroke=INK, stroke_width=1.4)]
    for sx in (0, 1):
        lx = x + 6 + sx * (w / 2 - 3)
        o += moulding_panel(d, lx, y + 8, w / 2 - 9, h - 22, 0.6)
    # the colour lock between the doors: a small 3 x 3 of coloured tiles
    o.append(rect(x + w / 2 - 22, y + 110, 44, 44, rx=3, fill=GOLD[1], stroke=INK, stroke_width=1))
    o += [g(tile_grid(d, 12, 1, order=[4, 8, 0, 6, 2, 7, 1, 5, 3], k=0.12), transform=f'translate({x + w / 2 - 18} {y + 114})')]
    return o


def cabinet_open(d):
    x, y, w, h = CABINET
    inside = d.lin([(0, NAVY[1]), (1, NAVY[2])])
    o = [rect(x + 6, y + 8, w - 12, h - 20, fill=f'url(#{inside})', stroke=INK, stroke_width=1.4),
         rect(x + 6, y + 120, w - 12, 8, fill=WOOD[1]), rect(x + 6, y + 200, w - 12, 8, fill=WOOD[1])]
    o.append(g(drinking_glass(d, 0.3), transform=f'translate({x + 40} {y + 96})'))
    o.append(g(bottle(d, 0.55), transform=f'translate({x + 90} {y + 164})'))
    o.append(g(bottle(d, 0.55, full=False), transform=f'translate({x + 45} {y + 240})'))
    o.append(poly([(x + 6, y + 8), (x - 34, y - 4), (x - 34, y + h + 4), (x + 6, y + h - 12)], fill=hgrad(d, WHITE), stroke=INK, stroke_width=1.6))
    o.append(poly([(x + w - 6, y + 8), (x + w + 26, y - 4), (x + w + 26, y + h + 4), (x + w - 6, y + h - 12)], fill=hgrad(d, WHITE), stroke=INK, stroke_width=1.6))
    return o


def chair(d):
    x, y = CHAIR
    o = [ellipse(x, 432, 46, 8, fill='#000', opacity=0.25)]
    for lx in (x - 34, x + 26):
        o.append(rect(lx, y + 18, 8, 430 - y - 18, fill=hgrad(d, WOOD), stroke=INK, stroke_width=1.2))
    o.append(rect(x - 32, y - 90, 64, 92, rx=22, fill=vgrad(d, NAVY), stroke=INK, stroke_width=1.6))
    o.append(rect(x - 24, y - 80, 48, 70, rx=16, fill='none', stroke=GOLD[1], stroke_width=1.5))
    o.append(rect(x - 42, y, 84, 20, rx=6, fill=vgrad(d, NAVY), stroke=INK, stroke_width=1.6))
    o.append(rect(x - 42, y + 16, 84, 6, fill=GOLD[1], stroke=INK, stroke_width=0.8))
    return o


def build(path_out):
    d = Doc('def_r', (0, 0, 850, 540))
    art = wall(d) + floor(d) + drape(d, 0, 46) + drape(d, 804, 850, 0, 116)
    art += door(d)
    art.append(g(clock(d, 0.42), transform=f'translate({CLOCK[0]} {CLOCK[1]})'))
    art.append(g(clock_hand(d, 0.42, 12), transform=f'translate({CLOCK[0]} {CLOCK[1]})'))
    art += desk(d) + table(d) + cabinet(d) + chair(d)
    # on the desk: the box, the folded note
    art.append(g(box(d, 62, 34, 0.5), transform=f'translate({DESK[0] + 60} {DESK[1] - 1})'))
    art.append(g(note(d, 0.36), transform=f'translate({DESK[0] + 138} {DESK[1] - 10}) rotate(-8)'))
    d.out(in_view(d, art))
    d.out(named('closed_box', box(d, 50, 26, 0.45), CHAIR[0], CHAIR[1] - 2))
    d.out(named('hint_table', [rect(-26, -16, 52, 32, fill=vgrad(d, PAPER), stroke=INK, stroke_width=1),
                               g(tile_grid(d, 8, 1, k=0.1), transform='translate(-12 -13)')],
                DESK[0] + 138, DESK[1] - 12, hidden=True, extra='rotate(-8)'))
    d.out(named('scotch', tape_roll(d, 0.32), DESK[0] + 185, DESK[1] - 12))
    d.out(named('small_table_open', table_open(d), hidden=True))
    d.out(named('open_doors', cabinet_open(d), hidden=True))
    d.out(named('exit', garden_door(d), hidden=True))
    # the openers: over the objects themselves
    d.out(named('closeup_btn_1', tap_area(DESK[0] - 8, DESK[1] - 45, DESK[2] + 16, 100)))
    d.out(named('closeup_btn_2', tap_area(TABLE[0] - 8, TABLE[1] - 10, TABLE[2] + 16, 90)))
    d.out(named('closeup_btn_3', tap_area(CLOCK[0] - 55, CLOCK[1] - 55, 110, 110)))
    d.out(named('closeup_btn_4', tap_area(612, CABINET[1] - 24, 226, 306)))
    d.write(path_out, 'Chapter 20, White House: the state room. Generated by rooms/room20/art/scene.py.')
