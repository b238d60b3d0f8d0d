"""CloseupRoom8_7.svg: the carved tablet on the left wall. It shows the disc of circles as it must
stand: the three gold rays in one line under the sun, condor, puma and serpent upright."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from rings import solved_disc
from layout import *

K = 5.0
CENTRE = (425, 276)
R = 150


def tablet(doc, r, s):
    """The tablet around its centre: a granite slab, a frame of steps, the finished disc."""
    st = doc.lin([(0, '#e2d9c4'), (0.5, '#c3b8a0'), (1, '#8f846e')], 0, 0, 1, 1)
    w, h = r * 3.0, r * 2.72
    o = [rect(-w / 2 + 5 * s, -h / 2 + 7 * s, w, h, rx=12 * s, fill='#000', opacity=0.3),
         rect(-w / 2, -h / 2, w, h, rx=12 * s, fill=f'url(#{st})', stroke=LINE, stroke_width=SW * s)]
    o.append(rect(-w / 2 + 14 * s, -h / 2 + 14 * s, w - 28 * s, h - 28 * s, rx=6 * s, fill='none', stroke='#6c6352', stroke_width=2 * s))
    dd = ''
    for i in range(int((w - 40 * s) / (16 * s))):
        x = -w / 2 + 20 * s + i * 16 * s
        dd += f'M{f(x)},{f(h / 2 - 24 * s)} h{f(4 * s)} v{f(-5 * s)} h{f(4 * s)} v{f(5 * s)} h{f(8 * s)} '
    o.append(path(dd, stroke='#6c6352', stroke_width=1.6 * s, fill='none'))
    o.append(g(solved_disc(doc, r, s), transform=f'translate(0 {f(r * 0.1)}) scale(0.78)'))
    return o


def build(out):
    d = Doc('t', (0, 0, 850, 540))
    o = d.out
    o(ashlar(d, 0, 0, 850, 540, 71, row=(70, 90), block=(140, 240), s=1.0, sw=1.7))
    o(g(tablet(d, R, 2.2), transform=f'translate({CENTRE[0]} {CENTRE[1]})'))
    d.write(out, 'Close-up 7 of chapter 8: the carved tablet with the solved disc of circles (the clue). No interaction. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
