"""The six items of chapter 19, each about 70 x 70 and centred on its origin."""
from svg import *
from common import *


def item(out_dir, name, draw, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#ffe2a0', 0.55), (0.7, '#ffe2a0', 0.18), (1, '#ffe2a0', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def build(out_dir):
    item(out_dir, 'ItemHammerRoom19', lambda d: g(hammer_shape(d, 0.6, 1.8), transform='rotate(35) translate(6 -2)'), 'Item: the claw hammer from the pegboard, ash handle, steel head.')
    item(out_dir, 'ItemScrewDriverRoom19', lambda d: g(screwdriver_shape(d, 0.62, 1.8), transform='rotate(-40) translate(-2 0)'), 'Item: the green-handled screwdriver.')
    item(out_dir, 'ItemLensRoom19', lambda d: g(lens_shape(d, 1.05, 1.8)), "Item: the telescope's brass-rimmed lens.")
    item(out_dir, 'ItemKey1Room19', lambda d: g(key(d, BRASS, 'round', 0.9, 1.8), transform='rotate(-35) translate(-20 0)'), 'Item: the round-bowed brass key from the strongbox.')
    item(out_dir, 'ItemKey2Room19', lambda d: g(key(d, STEEL, 'trefoil', 0.88, 1.8), transform='rotate(35) translate(-18 0)'), 'Item: the trefoil steel key from the vent.')
    item(out_dir, 'ItemCellRoom19', lambda d: g(power_cell(d, 0.72, 1.8), transform='rotate(20)'), 'Item: the copper power cell with its lightning band.')
