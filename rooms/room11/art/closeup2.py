"""CloseupRoom11_2.svg: the great bell, sooty; the wet towel cleans its band and shows the numerals."""
from svg import *
from common import *

BELL_AT, BELL_K = (425, 58), 2.3


def build(out_dir):
    d = Doc('b', (0, 0, 850, 540))
    o = d.out
    oak = d.lin([(0, OAK[0]), (1, OAK[2])], 0, 0, 0, 1)
    o(g([stone_wall(d, 0, 0, 850, 540, course=48, block=96, seed=21),
         rect(0, 0, 850, 40, fill=f'url(#{oak})', stroke=INK, stroke_width=LW),
         rect(260, 30, 330, 36, rx=4, fill=f'url(#{oak})', stroke=INK, stroke_width=LW),
         rect(408, 60, 34, 20, fill=IRON[1], stroke=INK, stroke_width=LW),
         # the hammer on its arm, right of the bell
         line(760, 40, 716, 360, stroke=IRON[1], stroke_width=12), rect(690, 350, 56, 64, rx=8, fill=IRON[0], stroke=INK, stroke_width=LW)]))
    o(g(bell(d, BELL_K, sw=LW * 1.4), transform=f'translate({BELL_AT[0]} {BELL_AT[1]})'))
    o(named('clean_place', clean_patch(d, BELL_K, sw=LW * 1.4), *BELL_AT, hidden=True))
    o(named('btn_bell', tap_area(-230, -40, 460, 470), BELL_AT[0], BELL_AT[1] + 20))
    d.write(f'{out_dir}/CloseupRoom11_2.svg', 'Close-up 2 of chapter 11: the great bell, its band grimy until washed. 850 x 540.')
