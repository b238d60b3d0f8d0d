"""The six items of chapter 9, each about 70 x 70 and centred on its origin: the drink token, the
chair's two parts and the chair they make, the can and the towel."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#e8f6f4', 0.6), (0.7, '#e8f6f4', 0.2), (1, '#e8f6f4', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 35, 35, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def build(out_dir):
    item('ItemCoin', lambda d: g(coin(d, 1.3)), out_dir, 'Item: the drink token, a twelve-sided brass coin with the tower on its silver centre.')
    item('ItemChairUnfolded', lambda d: g(chair_frame(d, 0.28), transform=f'translate(0 {f(-14 * 0.28)})'), out_dir,
         'Item: the folding chair, unfolded: steel legs, oak seat, two empty sockets for its back.')
    item('ItemChairBack', lambda d: g(chair_back(d, 0.32), transform=f'rotate(-18) translate(0 {f(-57 * 0.32)})'), out_dir,
         "Item: the chair's oak backrest on its two steel pegs.")
    item('ItemChair', lambda d: g(chair_frame(d, 0.22, back=True), transform=f'translate(0 {f(37 * 0.22)})'), out_dir,
         'Item: the whole folding chair, its back in place.')
    item('ItemCanRoom9', lambda d: g(can_shape(d, '#d8322c', 0.74), transform='rotate(14)'), out_dir,
         'Item: the red drink can from the vending machine.')
    item('ItemTowel', lambda d: g(cloth(d, 0.3), transform='rotate(-12)'), out_dir,
         'Item: the coral towel with white stripes, folded.')
