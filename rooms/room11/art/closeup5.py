"""CloseupRoom11_5.svg: the glass door the lift revealed, braced by four bolts; open, the balcony."""
from svg import *
from common import *
import pieces as P


def build(out_dir):
    d = Doc('e', (0, 0, 850, 540))
    o = d.out
    o(stone_wall(d, 0, 0, 850, 540, course=46, block=92, seed=51))
    floor = d.lin([(0, OAK[1]), (1, OAK[2])], 0, 0, 0, 1)
    o(rect(0, 500, 850, 40, fill=f'url(#{floor})'))
    o(P.door_arch(d))
    o(P.glass_door(d, bolts=False))
    o(named('btn_glass', tap_area(-180, -210, 360, 420), 425, 290))
    for i, (x, y) in enumerate(P.DOOR_BOLTS, 1):
        o(named(f'bolt_{i}', P.door_clamp(d, i), x, y))
    o(named('doorOpen', P.door_open_art(d), hidden=True))
    d.write(f'{out_dir}/CloseupRoom11_5.svg', 'Close-up 5 of chapter 11: the glass door, held by four bolts; open, the way out. 850 x 540.')
