"""CloseupRoom4_3.svg: the middle pane, where the circle cutter goes on and the glass comes out."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
from world import world
from scene import hole_view, decal, HOLE, HOLE_R, HELI, HELI_S, STEEL, GOLD
from closeup1 import window_back

K = 2.2                                  # close-up scale of the pane
C = (425, 250)                           # the circle's centre (scene HOLE)
R = HOLE_R * K                           # 145
WORLD_TF = 'translate(425 70) scale(1.3) translate(-460 -191)'
HELI_AT = (C[0] + (HELI[0] - HOLE[0]) * K, C[1] + (HELI[1] - HOLE[1]) * K)
HELI_K = HELI_S * K
CUT_FRAMES = 24


def to_c(x, y):
    return (C[0] + (x - HOLE[0]) * K, C[1] + (y - HOLE[1]) * K)


def cutter_head(d):
    """The diamond in a little brass holder at the end of the rod, its point on the glass."""
    brass = d.lin(GOLD, 0, 0, 1, 0)
    return '\n'.join([rect(-12, -12, 24, 24, rx=4, fill=f'url(#{brass})', stroke=INK, stroke_width=2.4),
                      circle(0, 0, 4, fill='#7f5618'),
                      g(diamond(d, 0.62), transform='translate(0 2)')])


def arm(d, angle):
    """The rod with the diamond at its end, turned to `angle` degrees round the cup."""
    return g([g(rod(d, R - 8, thick=12), transform='translate(8 0)'), g(cutter_head(d), transform=f'translate({f(R)} 0)')],
             transform=f'rotate({f(angle)})')


def score(angle, final=False):
    """The scored line the diamond has drawn so far, with a spark at its tip."""
    o = []
    if angle >= 360:
        o.append(circle(0, 0, R, fill='none', stroke='#ffffff', stroke_width=3.2, opacity=0.95))
        o.append(circle(0, 0, R + 3, fill='none', stroke='#9ad8f0', stroke_width=1.4, opacity=0.8))
        o.append(circle(0, 0, R - 3, fill='none', stroke='#9ad8f0', stroke_width=1.4, opacity=0.8))
    elif angle > 0:
        o.append(path(arc_path(0, 0, R, 0, angle), stroke='#ffffff', stroke_width=3.2, fill='none', opacity=0.95, stroke_linecap='round'))
        o.append(path(arc_path(0, 0, R + 3, 0, angle), stroke='#9ad8f0', stroke_width=1.4, fill='none', opacity=0.8))
    if 0 < angle < 360:
        a = math.radians(angle)
        x, y = R * math.cos(a), R * math.sin(a)
        o.append(circle(x, y, 16, fill='#ffffff', opacity=0.35))
        for k in range(6):
            b = a + k * math.pi / 3
            o.append(line(x, y, x + 14 * math.cos(b), y + 14 * math.sin(b), stroke='#fff6c0', stroke_width=2, stroke_linecap='round'))
    return '\n'.join(o)


def build(out):
    d = Doc('f', (0, 0, 850, 540))
    W = world(d)
    heli = helicopter(d)
    o = d.out
    o(in_view(d, use(W, transform=WORLD_TF)))
    o(named('helicopter', use(heli, transform=f'scale({f(HELI_K)})'), *HELI_AT, hidden=True))
    # the glass: tint, long reflections, the two mullions of the pane and the cutter decal
    glass = window_back(d, W, 'scale(0)', [(159, 26), (665, 26)])[1:]
    o(in_view(d, glass))
    o(rect(0, 0, 850, 540, fill='#9ad4ea', opacity=0.13))
    dx, dy = to_c(354, 322)
    o(decal(d, dx, dy, 0.4 * K))
    o(named('ven', suction_cup_face(d, 40), *C, hidden=True))
    o(named('stick', g(rod(d, R - 8, thick=12), transform='translate(8 0)'), *C, hidden=True))
    o(named('diamond', cutter_head(d), C[0] + R, C[1], hidden=True))
    # the cut: the cup stays put under the states; states 1 and 2 show the arm at rest, from
    # state 3 it goes round once, scoring the glass behind it
    states = [arm(d, 0), arm(d, 0)]
    for k in range(1, CUT_FRAMES + 1):
        ang = 360 * k / CUT_FRAMES
        states.append(score(ang) + '\n' + arm(d, ang % 360))
    movie = suction_cup_face(d, 40) + '\n' + ''.join(f'<g class="state">\n{s}\n</g>\n' for s in states)
    o(f'<g id="animation_movie" transform="translate({f(C[0])} {f(C[1])})" display="none">\n{movie}</g>')
    tf = f'translate({-C[0]} {-C[1]}) {WORLD_TF}'
    o(named('glass_broken_novert', hole_view(d, W, R, tf), *C, hidden=True))
    hx, hy = HELI_AT[0] - C[0], HELI_AT[1] - C[1]
    inside = use(heli, transform=f'translate({f(hx)} {f(hy)}) scale({f(HELI_K)})')
    ladder = rope_ladder(hx, hy + 22 * HELI_K, 4, R + 4, width=28, rung_every=18, sw=1.6)
    o(named('glass_broken_vert', [hole_view(d, W, R, tf, inside), ladder], *C, hidden=True))
    o(named('btn_glass_interaction', tap_area(-240, -250, 480, 540), *C))
    d.write(out, 'Close-up 3 of chapter 4: the middle pane with the circle cutter, the cut and the hole. 850 x 540.')

