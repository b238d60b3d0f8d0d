"""Chapter 12's items, each about 70 x 70 around its centre, each its own shape and colour."""
from svg import *
import petra as P


def item(out, name, draw, comment):
    d = Doc(name[:6].lower(), (-40, -40, 80, 80))
    d.out(draw(d))
    d.write(f'{out}/{name}.svg', comment)


def build(out):
    item(out, 'ItemTiles', lambda d: P.tiles_item(d, 1.0), 'Three loose carved wall tiles, face down.')
    item(out, 'ItemGateKeyRoom12', lambda d: g(P.key_shape(d, 1.05, big=True), transform='rotate(-35)'),
         'The large iron gate key with a turquoise ring in its bow.')
    item(out, 'ItemKeyRoom12', lambda d: g(P.key_shape(d, 0.95), transform='rotate(35)'),
         'The small bronze key from the symbol box.')
    item(out, 'ItemFlute', lambda d: P.flute(d, 1.0), 'A reed flute banded in wine red.')
    item(out, 'ItemStickRoom12', lambda d: P.stick(d, 0.95), 'The carved stick with its turquoise head.')
