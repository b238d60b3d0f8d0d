"""The four items of chapter 4, each about 70 x 70 and centred on its origin."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *

def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#ffe7b0', 0.55), (0.7, '#ffe7b0', 0.18), (1, '#ffe7b0', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)

def build(out_dir):
    item('ItemSpray', lambda d: g(spray_bottle(d), transform='translate(4 0) scale(0.3)'), out_dir, 'Item: the plant mister (brass trigger head, green bottle with a leaf label).')
    item('ItemDiamond', lambda d: g(diamond(d, 1.0), transform='translate(0 2)'), out_dir, 'Item: the diamond from the flowers.')
    item('ItemStickRoom3', lambda d: g(rod(d, 150, thick=12, sw=1.6), transform='rotate(-45) translate(-44 0) scale(0.6)'), out_dir, "Item: the lamp's upper rod, a steel tube with a threaded end.")
    item('ItemVen', lambda d: g(suction_cup_side(d, 0.68), transform='translate(0 -4)'), out_dir, 'Item: the suction cup with its gold lever.')
