"""CloseupRoom8_7.svg: the carved tablet on the left wall. It shows the disc of circles as it must
stand: the three gold rays in one line under the sun, condor, puma and serpent upright."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from rings import solved_disc
from objects import condor, puma, serpent
from layout import *

K = 5.0
CENTRE = (425, 276)
R = 150


def tablet(doc, r, s):
    """The tablet around its centre: a granite slab, a frame of steps, the finished disc."""
    st = doc.lin([(0, '#e2d9c4'), (0.5, '#c3b8a0'), (1, '#8f846e')], 0, 0, 1, 1)
    w, h = r * 3.3, r * 2.72
    o = [rect(-w / 2 + 5 * s, -h / 2 + 7 * s, w, h, rx=12 * s, fill='#000', opacity=0.3),
         rect(-w / 2, -h / 2, w, h, rx=12 * s, fill=f'url(#{st})', stroke=LINE, stroke_width=SW * s)]
    o.append(rect(-w / 2 + 14 * s, -h / 2 + 14 * s, w - 28 * s, h - 28 * s, rx=6 * s, fill='none', stroke='#6c6352', stroke_width=2 * s))
    dd = ''
    for i in range(int((w - 40 * s) / (16 * s))):
        x = -w / 2 + 20 * s + i * 16 * s
        dd += f'M{f(x)},{f(h / 2 - 24 * s)} h{f(4 * s)} v{f(-5 * s)} h{f(4 * s)} v{f(5 * s)} h{f(8 * s)} '
    o.append(path(dd, stroke='#6c6352', stroke_width=1.6 * s, fill='none'))
    o.append(g(solved_disc(doc, r, s), transform=f'translate(0 {f(r * 0.1)}) scale(0.78)'))
    carve = dict(stroke='#5a5040', fill='none', stroke_width=1.6 * s / 2.2 * 1.4)
    # left: which dots turn which ring, one dot for the centre, three for the rim
    disc = r * 1.12 * 0.78
    lx = -(disc + w / 2 - 14 * s) / 2
    for k, rr in enumerate((10, 20, 30)):
        o.append(circle(lx, 0, rr * s / 2.2 * 1.4, **carve))
        for j in range(k + 1):
            a = math.radians(-90 + (j - k / 2) * 22)
            o.append(circle(lx + rr * s / 2.2 * 1.4 * math.cos(a), rr * s / 2.2 * 1.4 * math.sin(a), 3.8 * s / 2.2, fill='#c08a18', stroke='#6a4a10', stroke_width=0.8))
    # right: the three animals standing upright, each under a small ray
    rx = (disc + w / 2 - 14 * s) / 2
    sc = s / 2.2
    for k, (fig, yy) in enumerate(((condor('#5a5040', 0.75 * sc), -62), (puma('#5a5040', 0.85 * sc), 0), (serpent('#5a5040', 0.7 * sc, ln=40), 58))):
        o.append(g(fig, transform=f'translate({f(rx)} {f(yy * sc * 1.2)})'))
        o.append(poly([(rx - 4 * sc, (yy - 26) * sc * 1.2), (rx + 4 * sc, (yy - 26) * sc * 1.2), (rx, (yy - 34) * sc * 1.2)], fill='#c08a18'))
    return o


def build(out):
    d = Doc('t', (0, 0, 850, 540))
    o = d.out
    o(ashlar(d, 0, 0, 850, 540, 71, row=(70, 90), block=(140, 240), s=1.0, sw=1.7))
    o(g(tablet(d, R, 2.2), transform=f'translate({CENTRE[0]} {CENTRE[1]})'))
    d.write(out, 'Close-up 7 of chapter 8: the carved tablet with the solved disc of circles (the clue). No interaction. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
