"""The eight dial symbols and the three ring marks, each drawn round (0, 0) within a radius of about
24 units; `s` scales them. Silhouettes differ first, colours second."""
import math
from svg import *
from palette import *


def _gold(d):
    return d.lin(GOLD, 0, 0, 0, 1)


def sun(d, s=1.0, sw=1.6, face=True):
    g_ = d.rad([(0, '#fff6c8'), (0.6, '#f6c640'), (1, '#d08a18')], 0.45, 0.4, 0.6)
    o = []
    rays = []
    for k in range(16):
        a = math.radians(k * 22.5 - 90)
        r1 = 24 if k % 2 == 0 else 19
        w = 0.17 if k % 2 == 0 else 0.13
        rays.append((math.cos(a - w) * 11, math.sin(a - w) * 11))
        rays.append((math.cos(a) * r1, math.sin(a) * r1))
        rays.append((math.cos(a + w) * 11, math.sin(a + w) * 11))
    o.append(poly(rays, fill='#f2a81e', stroke='#8a4a08', stroke_width=sw * 0.7, stroke_linejoin='round'))
    o.append(circle(0, 0, 12.5, fill=f'url(#{g_})', stroke='#8a4a08', stroke_width=sw))
    if face:
        o.append(path('M-6,-3 q2,-2 4,0 M2,-3 q2,-2 4,0', stroke='#8a4a08', stroke_width=sw * 0.8, fill='none', stroke_linecap='round'))
        o.append(path('M-5,4 q5,4 10,0', stroke='#8a4a08', stroke_width=sw * 0.8, fill='none', stroke_linecap='round'))
    return g(o, transform=f'scale({f(s)})')


def fleur(d, s=1.0, sw=1.6, fill=None):
    c = fill or d.lin([(0, '#6a86e0'), (1, '#1e2e86')], 0, 0, 0, 1)
    fc = c if fill else f'url(#{c})'
    st = '#101a50' if not fill else INK
    petal = 'M0,-24 C7,-15 8,-5 3.5,4 L-3.5,4 C-8,-5 -7,-15 0,-24Z'
    side = 'M4,3 C6,-8 15,-15 21,-9 C25,-5 22,2 17,1 C19,-3 16,-7 12,-4 C8,-1 7,3 6,6Z'
    foot = 'M-3.5,10 L3.5,10 L6,21 C3.5,17 1.5,17 0,21 C-1.5,17 -3.5,17 -6,21Z'
    o = [path(petal, fill=fc, stroke=st, stroke_width=sw, stroke_linejoin='round'),
         path(side, fill=fc, stroke=st, stroke_width=sw, stroke_linejoin='round'),
         path(side, fill=fc, stroke=st, stroke_width=sw, stroke_linejoin='round', transform='scale(-1 1)'),
         path(foot, fill=fc, stroke=st, stroke_width=sw, stroke_linejoin='round'),
         rect(-11, 3.5, 22, 6.5, rx=2, fill='#f0cd6a', stroke=st, stroke_width=sw)]
    o.append(path('M0,-19 C3,-13 4,-6 1.5,1', stroke='#c8d4ff', stroke_width=sw * 0.9, fill='none', opacity=0.8, stroke_linecap='round'))
    return g(o, transform=f'scale({f(s)})')


def crown(d, s=1.0, sw=1.6):
    gd = _gold(d)
    o = [path('M-21,10 L-23,-12 L-12,-2 L-6,-18 L0,-6 L6,-18 L12,-2 L23,-12 L21,10Z', fill=f'url(#{gd})', stroke='#6a4008', stroke_width=sw, stroke_linejoin='round'),
         rect(-22, 9, 44, 9, rx=2, fill=f'url(#{gd})', stroke='#6a4008', stroke_width=sw)]
    for x, y in ((-23, -12), (-6, -18), (6, -18), (23, -12), (0, -6)):
        o.append(circle(x, y - 2.5, 3, fill='#fff4d0', stroke='#6a4008', stroke_width=sw * 0.7))
    for x, c in ((-12, '#c8283a'), (0, '#2a58c8'), (12, '#c8283a')):
        o.append(ellipse(x, 13.5, 3.4, 2.8, fill=c, stroke='#4a1010', stroke_width=sw * 0.6))
    o.append(circle(0, 2, 3.2, fill='#2aa86a', stroke='#0a3a20', stroke_width=sw * 0.6))
    return g(o, transform=f'scale({f(s)})')


def moon(d, s=1.0, sw=1.6):
    mg = d.lin([(0, '#ffffff'), (0.6, '#c8d8f0'), (1, '#7a90b8')], 0, 0, 1, 1)
    o = [path('M4,-22 A22,22 0 1 0 18,14 A17,17 0 1 1 4,-22Z', fill=f'url(#{mg})', stroke='#2a3a60', stroke_width=sw, stroke_linejoin='round'),
         circle(-8, 1, 1.8, fill='#2a3a60'),
         path('M-13,9 q4,3 8,1', stroke='#2a3a60', stroke_width=sw * 0.8, fill='none', stroke_linecap='round')]
    return g(o, transform=f'scale({f(s)})')


def star(d, s=1.0, sw=1.6):
    sg = d.lin([(0, '#fff8c0'), (0.6, '#f8d838'), (1, '#d89a10')], 0, 0, 0, 1)
    ps = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 24 if k % 2 == 0 else 10
        ps.append((math.cos(a) * r, math.sin(a) * r + 1.5))
    return g([poly(ps, fill=f'url(#{sg})', stroke='#7a5008', stroke_width=sw, stroke_linejoin='round'),
              path('M0,-16 L3,-5', stroke='#ffffff', stroke_width=sw, opacity=0.8, stroke_linecap='round')],
             transform=f'scale({f(s)})')


def heart(d, s=1.0, sw=1.6):
    hg = d.lin([(0, '#ff7a8a'), (0.55, '#d8203a'), (1, '#8a0a1e')], 0, 0, 0, 1)
    return g([path('M0,21 C-10,12 -23,3 -23,-8 C-23,-17 -16,-22 -10,-22 C-5,-22 -1,-19 0,-14 C1,-19 5,-22 10,-22 C16,-22 23,-17 23,-8 C23,3 10,12 0,21Z',
                   fill=f'url(#{hg})', stroke='#5a0610', stroke_width=sw, stroke_linejoin='round'),
              path('M-15,-12 C-14,-17 -9,-18 -6,-15', stroke='#ffd0d8', stroke_width=sw * 1.2, fill='none', stroke_linecap='round')],
             transform=f'scale({f(s)})')


def lyre(d, s=1.0, sw=1.6):
    lg = d.lin([(0, '#e8b070'), (0.5, '#b0702e'), (1, '#6a3a10')], 0, 0, 1, 0)
    arm = 'M-5,16 C-18,12 -22,-2 -15,-12 C-12,-17 -17,-21 -20,-19 C-16,-25 -8,-22 -10,-13 C-13,-5 -11,6 -2,11Z'
    o = [path(arm, fill=f'url(#{lg})', stroke='#4a2608', stroke_width=sw, stroke_linejoin='round'),
         path(arm, fill=f'url(#{lg})', stroke='#4a2608', stroke_width=sw, stroke_linejoin='round', transform='scale(-1 1)'),
         rect(-15, -15, 30, 4, rx=2, fill='#f0cd6a', stroke='#4a2608', stroke_width=sw * 0.8),
         path('M-9,13 L9,13 L7,21 L-7,21Z', fill=f'url(#{lg})', stroke='#4a2608', stroke_width=sw, stroke_linejoin='round')]
    for x in (-6, -2, 2, 6):
        o.append(line(x, -11, x * 0.8, 13, stroke='#fff4d8', stroke_width=sw * 0.6))
    return g(o, transform=f'scale({f(s)})')


def mirror(d, s=1.0, sw=1.6):
    gd = _gold(d)
    gl = d.lin([(0, '#e8f4ff'), (0.5, '#8ab8e8'), (1, '#4a78b8')], 0, 0, 1, 1)
    o = [path('M-3,8 L3,8 L4,22 Q0,25 -4,22Z', fill=f'url(#{gd})', stroke='#6a4008', stroke_width=sw, stroke_linejoin='round'),
         ellipse(0, -7, 15, 17, fill=f'url(#{gd})', stroke='#6a4008', stroke_width=sw),
         ellipse(0, -7, 10.5, 12.5, fill=f'url(#{gl})', stroke='#6a4008', stroke_width=sw * 0.7),
         path('M-6,-12 L0,-17 M-6,-6 L4,-15', stroke='#ffffff', stroke_width=sw * 0.9, opacity=0.85, stroke_linecap='round'),
         circle(0, -25, 2.6, fill=f'url(#{gd})', stroke='#6a4008', stroke_width=sw * 0.6)]
    return g(o, transform=f'scale({f(s)})')


DRAW = {'sun': sun, 'fleur': fleur, 'crown': crown, 'moon': moon, 'star': star, 'heart': heart,
        'lyre': lyre, 'mirror': mirror}


def symbol(d, name, s=1.0, sw=1.6, fill=None):
    """A symbol by name; `fill` (the lily only) paints it in one flat colour, as on a robe."""
    if fill:
        return fleur(d, s, sw, fill)
    return DRAW[name](d, s, sw)

