"""The five items of chapter 20, each about 70 x 70 and centred on its origin."""
from svg import *
from common import *


def item(name, draw, out_dir, comment):
    d = Doc('def_i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff6d8', 0.55), (0.7, '#fff6d8', 0.18), (1, '#fff6d8', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), g(draw(d))], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def build(out):
    item('ItemPieceRoom20', lambda d: g(tape_strip(d, 0.95), transform='rotate(-20)'), out, 'Item: a clear strip torn off the tape roll.')
    item('ItemDarkPieceRoom20', lambda d: g(tape_strip(d, 0.95, print_=True), transform='rotate(-20)'), out,
         'Item: the tape strip with the dark fingerprint lifted off the glass.')
    item('ItemPartRoom20', lambda d: g(clock_key(d, 0.85), transform='translate(0 -10) rotate(-30)'), out, "Item: the clock's brass winding key.")
    item('ItemKeyRoom20', lambda d: g(small_key(d, 1.15), transform='rotate(-35)'), out, 'Item: the small gilt key from the box on the chair.')
    item('ItemBottleRoom20', lambda d: g(bottle(d, 0.52), transform='rotate(15)'), out, 'Item: the full bottle of water from the closet.')
