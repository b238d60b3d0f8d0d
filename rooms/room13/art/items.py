"""The nine items of chapter 13, each about 70 x 70 and centred on its origin."""
from svg import *
from objects import *


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff0c8', 0.55), (0.7, '#fff0c8', 0.18), (1, '#fff0c8', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), g(draw(d))], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def build(out):
    item('ItemPapperRoom13', lambda d: g(paper(d, 0.5), transform='rotate(-8)'), out, 'Item: the sheet with the tile pattern sketched on it.')
    item('ItemLiquid', lambda d: g(cup(d, 1.0), transform='translate(0 -2)'), out, 'Item: the bronze cup of fizzing blue-green liquid.')
    item('ItemVaseRoom13', lambda d: vase(d, 0.95), out, 'Item: the empty terracotta vase.')
    item('ItemVaseFull', lambda d: vase(d, 0.95, full=True), out, 'Item: the terracotta vase brimming with blue water.')
    item('ItemKnifeRoom13', lambda d: g(knife(d, 0.6), transform='translate(4 0)'), out, 'Item: the knife with its wooden handle.')
    item('ItemStoneRoom13', lambda d: stone(d, 1.05), out, 'Item: the grey flint striking stone.')
    item('ItemWoodRoom13', lambda d: g(logs(d, 0.62), transform='translate(-4 0) rotate(-20)'), out, 'Item: three split logs.')
    item('ItemSticksRoom13', lambda d: g(sticks(d, 0.68), transform='rotate(35)'), out, 'Item: a bundle of kindling tied with twine.')
    item('ItemPuzzleRoom13', lambda d: g(lock_tile(d, 60, 1, 0.8), transform='rotate(-8) translate(-30 -30)'), out, 'Item: the missing sun tile of the exit lock.')
