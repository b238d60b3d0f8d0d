"""The four items of chapter 10, each about 70 × 70 and centred on its origin."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import crystal_tear
from closeup12 import heart_diamond, picture_piece_tile, knife
from picture import picture_def


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff2c8', 0.6), (0.7, '#fff2c8', 0.2), (1, '#fff2c8', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 36, 36, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def build(out_dir):
    item('ItemPartRoom10', lambda d: g(picture_piece_tile(d, picture_def(d), 16, 0.72), transform='rotate(-8)'), out_dir,
         "Item: the loose piece of the palace picture (the king on horseback), on its gilt-edged tile.")
    item('ItemKnifeRoom10', lambda d: g(knife(d, 0.4), transform='rotate(-45) translate(-41 0)'), out_dir,
         'Item: the paper knife with its royal-blue grip and gilt guard.')
    item('ItemHeart', lambda d: g(heart_diamond(d, 0.98), transform='translate(0 2)'), out_dir,
         'Item: the heart-shaped ruby-red diamond from behind the portrait.')
    item('ItemTear', lambda d: g(crystal_tear(d, 15, 2.2), transform='translate(0 11)'), out_dir,
         "Item: the crystal tear from the casket's lid.")
