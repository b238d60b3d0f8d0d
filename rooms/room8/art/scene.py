"""Room8.svg: a walled court of the citadel at midday, Huayna Picchu over the wall. Left: two niches,
the carved tablet and the grated shaft with the knife and the byrkalka; centre: the gate with its
crystal slot, cog niches and barred doorway; right: the painted cubes with the serpent basin, the
mortar and the mint; in the grass, the boulder with the disc of circles.

Everything a close-up shows is drawn here with the close-up's own drawing, scaled down into the
rectangle that close-up magnifies (layout.REGION)."""
import os, sys, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from layout import *
import objects
import closeup1 as c1, closeup2 as c2, closeup3 as c3, closeup4 as c4, closeup5 as c5, closeup6 as c6, closeup7 as c7
import picture
from rings import ring_nodes, stone_disc_frame


def region(n, art):
    """Art drawn in close-up n's units, shown where that close-up's rectangle lies in the scene."""
    ox, oy, kk = REGION[n]
    return g(art, transform=f'translate({f(ox)} {f(oy)}) scale({f(1 / kk)})')


def obj(n, x, y, art):
    """Art drawn around (0, 0) in close-up units, placed at close-up point (x, y): for named children."""
    return g(art, transform=f'scale({f(1 / k(n))})'), to_scene(n, x, y)


def named_obj(name, n, x, y, art, hidden=False):
    inner, (sx, sy) = obj(n, x, y, art)
    return named(name, inner, sx, sy, hidden=hidden)


def named_abs(name, n, x, y, art, hidden=False):
    """Art drawn in close-up n's own coordinates, as a child whose origin is close-up point (x, y)."""
    sx, sy = to_scene(n, x, y)
    return named(name, g(art, transform=f'scale({f(1 / k(n))}) translate({f(-x)} {f(-y)})'), sx, sy, hidden=hidden)


def no_taps(art):
    """The close-ups' drawings less their invisible tap areas (the scene's buttons take the presses)."""
    return [a for a in art if 'fill-opacity="0"' not in a]


def back(d):
    o = [sky(d, 0, 0, 850, WALL_TOP + 20)]
    o.append(cloud(120, 46, 0.9))
    o.append(cloud(410, 30, 0.7))
    o.append(cloud(800, 70, 0.6))
    o += peaks(d, 200, 62, 0.7)
    # a thatched house behind the wall on the left, a terrace edge on the right
    o.append(poly([(24, WALL_TOP + 2), (110, 84), (196, WALL_TOP + 2)], fill='#c9a25a', stroke='#6a4a1c', stroke_width=SW))
    for i in range(9):
        o.append(line(110, 86, 30 + i * 20, WALL_TOP, stroke='#a07a34', stroke_width=1, opacity=0.7))
    o.append(path(f'M20,{WALL_TOP + 2} L110,80 L200,{WALL_TOP + 2}', stroke='#8a6a2c', stroke_width=3, fill='none'))
    o.append(poly([(96, 96), (110, 82), (124, 96), (124, WALL_TOP), (96, WALL_TOP)], fill='#bdb39e', stroke=LINE, stroke_width=SW * 0.7))
    return o


def wall(d):
    o = [ashlar(d, 0, WALL_TOP, 850, WALL_BASE - WALL_TOP, 7, row=(22, 30), block=(34, 72), s=1.0, sw=1.0)]
    # coping stones and the grass growing on them
    o.append(rect(0, WALL_TOP - 4, 850, 7, fill='#a99d86', stroke=GRANITE_DARK, stroke_width=1))
    o.append(grass_tufts(0, 850, WALL_TOP - 2, 0.7, seed=4, n=40))
    o.append(rect(0, WALL_BASE - 6, 850, 6, fill='#3a3328', opacity=0.35))
    # weeds and small flowers along the wall's foot, moss in a few joints
    o.append(grass_tufts(0, 850, WALL_BASE + 3, 1.3, seed=19, n=70, col='#5d8a34'))
    rnd = random.Random(23)
    for _ in range(26):
        x = rnd.uniform(10, 840)
        if 60 < x < 200 or 500 < x < 620:
            continue                       # not in front of the shaft or the doorway
        o.append(circle(x, WALL_BASE + rnd.uniform(-4, 2), rnd.uniform(1.4, 2.2), fill=rnd.choice(['#f4e27a', '#ffffff', '#e9a0c8'])))
    for (x, y, w) in ((262, 214, 18), (700, 190, 22), (44, 250, 14), (388, 330, 16), (770, 330, 12)):
        o.append(path(f'M{x},{y} q{w / 4},-3 {w / 2},0 q{w / 4},-3 {w / 2},0', stroke='#6b9c3a', stroke_width=2.2, fill='none', stroke_linecap='round', opacity=0.8))
    return o


def left_side(d):
    o = []
    for n in c3.NICHES:
        o.append(region(3, niche(d, n['cx'], n['top'], n['bottom'], n['wt'], n['wb'], s=c3.K * 0.4, depth=22)))
    o.append(region(7, g(c7.tablet(d, c7.R, 2.2), transform=f'translate({c7.CENTRE[0]} {c7.CENTRE[1]})')))
    o.append(region(1, c1.frame(d)))
    o.append(region(1, c1.pit(d, axles=False)))
    return o


def gate(d):
    dc = DOOR_4
    nc = (NICHE_4['top'] + NICHE_4['bottom']) / 2
    art = [g(c4.window(d), transform=f'translate({c4.WINDOW_4[0]} {c4.WINDOW_4[1]})'),
           g(c4.door_outline(d), transform=f'translate({dc["cx"]} {dc["top"]})'),
           g(c4.door_dark(d), transform=f'translate({dc["cx"]} {dc["top"]})')]
    for (x, _), kind in ((COG1_4, 'crystal'), (COG2_4, 'circles')):
        art.append(g(c4.cog_niche(d), transform=f'translate({x} {nc})'))
        art.append(g(c4.sign(d, kind), transform=f'translate({x} {NICHE_4["top"] - 48})'))
    art.append(g(c4.sign(d, 'cogs'), transform=f'translate({dc["cx"]} {dc["top"] - 53})'))
    art.append(g(no_taps(c4.slot(d)), transform=f'translate({SLOT_4[0]} {SLOT_4[1]})'))
    return [region(4, art)]


def gate_children(d):
    dc = DOOR_4
    nc = (NICHE_4['top'] + NICHE_4['bottom']) / 2
    return [named_obj('crystal', 4, *SLOT_4, [g(objects.crystal(d, 1.25), transform='translate(0 -4)')], hidden=True),
            named_obj('fence_3', 4, COG1_4[0], nc, c4.niche_fence(d)),
            named_obj('fence_1', 4, COG2_4[0], nc, c4.niche_fence(d)),
            named_obj('grid', 4, dc['cx'], dc['top'], c4.door_grid(d)),
            named_obj('doorOpen', 4, dc['cx'], dc['top'], c4.door_open(d, (WALL_BASE - REGION[4][1]) * k(4) - dc['top']), hidden=True),
            named_obj('fence_2', 4, dc['cx'], dc['top'], c4.door_fence(d))]


def cubes_panel(d):
    """The painted cubes seen from across the court: faded, in no particular order, too small to read."""
    pic = d.add_def(lambda i: f'<g id="{i}">' + '\n'.join(picture.art(d)) + '</g>', key='pic')
    clip = d.clip(rect(0, 0, picture.CELL, picture.CELL), key='cell')
    order = [9, 17, 4, 22, 1, 13, 20, 6, 11, 24, 2, 15, 7, 19, 23, 3, 12, 18, 5, 21, 10, 14, 8, 16]
    art = c5.frame(d)
    for i in range(1, 25):
        x, y = picture.cell_origin(i)
        art.append(g([picture.fragment(pic, clip, order[i - 1]),
                      rect(0, 0, picture.CELL, picture.CELL, fill='#c9c0ac', opacity=0.45),
                      rect(0.5, 0.5, picture.CELL - 1, picture.CELL - 1, fill='none', stroke=LINE, stroke_width=2)],
                     transform=f'translate({c5.X0 + x} {c5.Y0 + y})'))
    # the basin from below: its mouth, and whatever lies in it, out of sight
    art = c5.channel() + art + c5.basin(d)[:-2]
    return [region(5, art)]


def court(d):
    o = ground(d, 0, WALL_BASE, 850, 540 - WALL_BASE, seed=15, s=1.0)
    o.append(region(6, c6.boulder(d)))
    o.append(g(stone_disc_frame(d, MINI_R, 0.45, sun=True), transform=f'translate({MINI[0]} {MINI[1]})'))
    o.append(region(2, [g(objects.mortar(d, c2.MORTAR_S), transform=f'translate({POT_2[0]} {POT_2[1]})')]))
    return o


def buttons():
    """The close-up openers: invisible, each over the thing it opens."""
    spots = {1: (22, 262, 236, 132), 2: (640, 372, 200, 132), 3: (44, 166, 112, 54), 4: (300, 168, 316, 226),
             5: (620, 264, 208, 106), 6: (198, 408, 96, 88), 7: (160, 162, 92, 88)}
    return [named(f'closeup_btn_{n}', [tap_area(x, y, w, h)]) for n, (x, y, w, h) in spots.items()]


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    o = d.out
    o(g(back(d)))
    o(g(wall(d)))
    o(g(left_side(d)))
    # the shaft: the bare floor under the grate, the flask behind it, the grate (with the floor) on top
    o(named_abs('shaft_floor', 1, SHAFT['cx'], SHAFT_FLOOR_Y, c1.planks(d), hidden=True))
    o(named_obj('shaft_potion', 1, *POTION_1, objects.potion(d, 1.9)))
    o(named_abs('shaft', 1, SHAFT['cx'], SHAFT_FLOOR_Y, c1.planks(d) + c1.grate(d)))
    o(region(1, c1.ledge(d) + c1.peg(d)))
    o(named_obj('knife', 1, *KNIFE_1, [g(objects.tumi(d, 2.0), transform='rotate(-12) translate(0 4)')]))
    o(named_obj('byrkalka', 1, *BYRKALKA_1, no_taps(c1.hanging_byrkalka(d))))
    o(g(gate(d)))
    o(g(cubes_panel(d)))
    o(g(court(d)))
    # named children above all plain art near them: a plain layer takes touches over its whole
    # bounding box, so none may lie above the doorway
    o(g(gate_children(d)))
    o(named('miniPuzzle', ring_nodes(d, MINI_R, 0.45), *MINI))
    o(named_obj('plant', 2, *PLANT_2, [shadow(d, 10, 100, 110, 18, 0.4)] + objects.herb(d, c2.HERB_S)))
    o(named_obj('cup_chops', 2, *POT_2, objects.chops(d, c2.MORTAR_S), hidden=True))
    o(named_obj('cup_powder', 2, *POT_2, objects.powder_heap(d, c2.MORTAR_S), hidden=True))
    o(g(buttons()))
    d.write(out, 'Chapter 8 scene: a court of the citadel under Huayna Picchu. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
