"""The nine items of chapter 8, each about 70 x 70 and centred on its origin, drawn with the same
shapes the scene and close-ups use."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from objects import *
import picture
from picture import CELL, cell_origin


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff3c8', 0.55), (0.7, '#fff3c8', 0.18), (1, '#fff3c8', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def sprig(d):
    return g(herb(d, 0.78, seed=31, stems=4), transform='rotate(28) translate(0 -2)')


def cubes(d):
    pic = d.add_def(lambda i: f'<g id="{i}">' + '\n'.join(picture.art(d)) + '</g>')
    clip = d.clip(rect(0, 0, CELL, CELL))
    o = []
    for (dx, dy, frag) in ((-16, 12, 1), (17, 13, 2), (0, -15, 7)):
        paint = picture.fragment(pic, clip, frag)
        o.append(g(cube(d, 0.82, '#cfc4ad', '#9d927c', '#e4dccb', paint=paint), transform=f'translate({dx} {dy})'))
    return g(o)


def build(out):
    item('ItemKnifeRoom8', lambda d: g(tumi(d, 0.86), transform='rotate(-18) translate(0 5)'), out,
         'Item: the tumi, a half-moon copper blade under a gold handle.')
    item('ItemByrkalka', lambda d: g(pestle(d, 0.92), transform='rotate(32)'), out,
         'Item: the byrkalka, a green-grey grinding stone with a red and cream cord grip.')
    item('ItemPlant', sprig, out, 'Item: the cut mint, three stems with lilac flowers.')
    item('ItemPowder', lambda d: g(powder_bowl(d, 1.05), transform='translate(0 -2)'), out,
         'Item: the ground mint, a green heap in a small clay bowl.')
    item('ItemPotion', lambda d: g(potion(d, 1.0), transform='translate(0 2)'), out,
         'Item: the tonic, a flask of glowing blue with a cork and a red strap.')
    item('ItemCubes', cubes, out, 'Item: the three painted cubes missing from the picture.')
    item('ItemCrystal', lambda d: g(crystal(d, 0.95), transform='translate(0 4)'), out,
         'Item: the crystal, violet and cyan points on a stone foot.')
    item('ItemCog1', lambda d: g(cog1(d, 1.12)), out, 'Item: the first cog, bright bronze with eight teeth and a sun hub.')
    item('ItemCog2', lambda d: g(cog2(d, 1.12)), out, 'Item: the second cog, verdigris green with twelve teeth and a moon hub.')


if __name__ == '__main__':
    build(sys.argv[1])
