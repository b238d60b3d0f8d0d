"""The eight items of chapter 17, each about 70 x 70 and centred on its origin, drawn with the same
shapes as the scene and close-ups."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff3c8', 0.55), (0.7, '#fff3c8', 0.18), (1, '#fff3c8', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def build(out):
    item('ItemDuster', lambda d: g(duster(d, 0.38), transform='rotate(35) translate(0 -8)'), out,
         'Item: the feather duster, grey-white plume on a turned wooden handle.')
    item('ItemScepter', lambda d: g(sceptre_rod(d, 0.27, thick=1.9), transform='rotate(45) translate(0 4)'), out,
         'Item: the gold sceptre rod, its cup empty.')
    item('ItemOrnament', lambda d: g(ornament(d, 0.9), transform='translate(0 6)'), out,
         'Item: the sceptre ornament, a pale diamond in a gold crown mount.')
    item('ItemScepterComplete', lambda d: g(sceptre_complete(d, 0.2, thick=2.1), transform='rotate(45) translate(0 16)'), out,
         'Item: the complete sceptre, the diamond ornament on the gold rod.')
    item('ItemKeyPiece1Room17', lambda d: g(key_bow_half(d, 0.95), transform='rotate(-30) translate(20 0)'), out,
         'Item: the key half with the trefoil bow.')
    item('ItemKeyPiece2Room17', lambda d: g(key_bit_half(d, 1.3), transform='rotate(-30) translate(-34 -10)'), out,
         'Item: the key half with the toothed bit.')
    item('ItemKeyRoom17', lambda d: g(key_whole(d, 0.7), transform='rotate(-30) translate(4 -4)'), out,
         'Item: the chest key, both halves joined.')
    item('ItemGateKeyRoom17', lambda d: g(gate_key(d, 0.68), transform='rotate(-35) translate(9 -4)'), out,
         'Item: the great bronze gate key.')
