"""The ten items of chapter 7, each about 70 x 70 and centred on its origin, looking like the thing
in the scene: the short sword, the rope, the pike, the hammer, the four gems (each its own cut),
the dirty red gem and the bronze key."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *

ITEM_SW = 2.0        # outline weight of every item, in item units


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff0c8', 0.6), (0.7, '#fff0c8', 0.2), (1, '#fff0c8', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 36, 36, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def scaled(art, s, rot=0, dx=0, dy=0):
    return g(art, transform=f'translate({dx} {dy}) rotate({rot}) scale({s})')


def build(out_dir):
    item('ItemSwordRoom7', lambda d: scaled(gladius(d, ITEM_SW / 0.2), 0.2, -45, 1, 1), out_dir,
         'Item: the gladiator\'s short sword (steel blade, bronze guard and pommel, bone grip).')
    item('ItemRopeRoom7', lambda d: scaled(rope_coil(d, ITEM_SW / 0.5), 0.5, 0, -2, -2), out_dir,
         'Item: the coil of rope cut from the jib.')
    item('ItemPike', lambda d: scaled(pike(d, 330, ITEM_SW / 0.2, thick=30, head=1.9), 0.2, -135, 6, 6), out_dir,
         'Item: the long pike with its leaf-shaped iron head.')
    item('ItemHammerRoom7', lambda d: scaled(hammer(d, ITEM_SW / 0.27), 0.27, 35, 2, 4), out_dir,
         'Item: the iron mallet with its bronze band and leather grip.')
    for colour in ('red', 'blue', 'green', 'yellow'):
        item(f'ItemGem{colour}', lambda d, c=colour: g([gem(d, c, 27, ITEM_SW)], transform=f'translate(0 {3 if c == "yellow" else 0})'), out_dir,
             f'Item: the {colour} gem ({GEMS[colour]["cut"]} cut).')
    item('ItemRedDirty', lambda d: gem(d, 'red', 27, ITEM_SW, dirty=True), out_dir,
         'Item: the red gem from the lantern, caked with dirt.')
    item('ItemKeyRoom7', lambda d: scaled(key(d, ITEM_SW / 0.85), 0.85, 40, 0, 0), out_dir,
         'Item: the bronze key from the shrine.')
