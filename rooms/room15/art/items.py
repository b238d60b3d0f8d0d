"""The six items of chapter 15, each about 70 × 70 and centred on its origin."""
from svg import *
from common import *
import objects as ob


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff6dc', 0.6), (0.7, '#fff6dc', 0.2), (1, '#fff6dc', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 36, 36, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def build(out):
    item('ItemPinRoom15', lambda d: g(ob.pin(d, 0.68, 2.4), transform='rotate(-45) translate(2 0)'), out,
         'Item: the brass hairpin with its carnelian head.')
    item('ItemSawRoom15', lambda d: g(ob.saw(d, 0.62, 2.4), transform='rotate(-30) translate(-2 0)'), out,
         'Item: the little saw with its dark wooden handle.')
    item('ItemArrow', lambda d: g(ob.arrow(d, 0.58, 2.4), transform='rotate(-45)'), out,
         'Item: the arrow with green and red fletching.')
    item('ItemBow', lambda d: g(ob.bow(d, 0.56, 2.4), transform='rotate(30) translate(-4 0)'), out,
         'Item: the lacquered recurved bow.')
    item('ItemBowAndArrow', lambda d: g([g(ob.bow(d, 0.56, 2.4), transform='translate(-6 0)'),
                                         g(ob.arrow(d, 0.5, 2.4), transform='translate(-4 0)')], transform='rotate(-45)'), out,
         'Item: the bow with the arrow nocked on its string.')
    item('ItemLeverRoom15', lambda d: g(ob.lever(d, 0.62, 2.4), transform='rotate(30) translate(0 6)'), out,
         'Item: the brass lever with its lapis knob.')
