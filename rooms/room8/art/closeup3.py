"""CloseupRoom8_3.svg: two niches high in the left wall; the left one holds the three painted cubes
missing from the picture."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from objects import cube
from layout import *
import picture
from picture import CELL, cell_origin

K = 6.0
NICHES = [dict(cx=320, top=52, bottom=228, wt=200, wb=260), dict(cx=640, top=52, bottom=228, wt=200, wb=260)]


def parts(doc, pic, clip, s=2.1):
    """Three stone cubes, each with a fragment of the sky and the sun on its face."""
    o = []
    for (dx, dy, frag) in ((-60, 26, 1), (54, 30, 2), (0, -34, 7)):
        paint = picture.fragment(pic, clip, frag)
        o.append(g(cube(doc, s, '#cfc4ad', '#9d927c', '#e4dccb', paint=paint), transform=f'translate({dx} {dy})'))
    return o


def build(out):
    d = Doc('c', (0, 0, 850, 540))
    pic = d.add_def(lambda i: f'<g id="{i}">' + '\n'.join(picture.art(d)) + '</g>')
    clip = d.clip(rect(0, 0, CELL, CELL))
    o = d.out
    o(ashlar(d, 0, 0, 850, 540, 31, row=(80, 100), block=(160, 260), s=1.0, sw=1.8))
    for n in NICHES:
        o(g(niche(d, n['cx'], n['top'], n['bottom'], n['wt'], n['wb'], s=K * 0.4, depth=22)))
    # moss on the sill of the empty niche
    o(path('M560,228 q20,-14 40,-2 q18,-12 36,0 q14,-8 30,2', stroke='#6b9c3a', stroke_width=6, fill='none', stroke_linecap='round'))
    # a carved band of steps along the wall under the niches
    o(rect(0, 300, 850, 40, fill='#c9c0ac', stroke=GRANITE_DARK, stroke_width=2))
    dd = ''
    for i in range(0, 850, 40):
        dd += f'M{i},330 h10 v-10 h10 v-10 h10 v20 h10 '
    o(path(dd, stroke='#6c6352', stroke_width=3, fill='none'))
    px, py = PARTS_3
    o(named('puzzle_parts', parts(d, pic, clip) + [tap_area(-110, -90, 220, 170)], px, py))
    d.write(out, 'Close-up 3 of chapter 8: two niches; puzzle_parts, the three missing cubes, in the left one. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
