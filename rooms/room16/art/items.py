"""The seven items of chapter 16, each about 70 x 70 and centred on its origin, drawn with the same
shapes the scene and close-ups use."""
from svg import *
from world import *


def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#e8fbff', 0.6), (0.7, '#e8fbff', 0.2), (1, '#e8fbff', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def scaled(fn, s, extra=''):
    return lambda d: g(fn(d, s), transform=f'scale({s}){extra}')


def build(out):
    item('ItemCanRoom16', scaled(spray_can, 1.1, ' translate(0 2)'), out, 'A can of red spray paint')
    item('ItemPhoneRoom16', scaled(handset, 0.68, ' rotate(-30) translate(-4 -4)'), out, 'The service phone\'s handset')
    item('ItemKeyRoom16', scaled(key, 1.05, ' rotate(-30) translate(4 0)'), out, 'The small brass suitcase key')
    item('ItemScissorsRoom16', scaled(scissors, 0.95, ' rotate(-40) translate(2 0)'), out, 'Orange-handled scissors')
    item('ItemTapeRoom16', scaled(tape_roll, 1.05, ' translate(-2 -3)'), out, 'A roll of silver duct tape')
    item('ItemTapePieces', scaled(tape_pieces, 1.05), out, 'Strips cut from the duct tape')
    item('ItemCardRoom16', scaled(card, 1.0, ' rotate(-12)'), out, 'The pale blue access card')
