"""CloseupRoom8_2.svg: the granite mortar on the grass at the foot of the right wall, and the clump
of mountain mint growing beside it."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from objects import mortar, herb, chops, powder_heap
from layout import *

K = 3.4
WALL_Y = 129                 # the wall's foot in this close-up
MORTAR_S = 2.3
HERB_S = 2.4


def build(out):
    d = Doc('b', (0, 0, 850, 540))
    o = d.out
    o(ashlar(d, 0, 0, 850, WALL_Y, 21, row=(62, 80), block=(120, 220), s=1.0, sw=1.6))
    o(rect(0, WALL_Y - 4, 850, 8, fill='#4a4236', opacity=0.6))
    o(g(ground(d, 0, WALL_Y, 850, 540 - WALL_Y, seed=23, s=3.0)))
    px, py = PLANT_2
    o(named('plant', [shadow(d, 10, 100, 110, 18, 0.4)] + herb(d, HERB_S) + [tap_area(-90, -110, 180, 210)], px, py))
    mx, my = POT_2
    o(named('pot', mortar(d, MORTAR_S), mx, my))
    o(named('chops', chops(d, MORTAR_S), mx, my, hidden=True))
    o(named('powder', powder_heap(d, MORTAR_S), mx, my, hidden=True))
    o(named('btn_pot', [tap_area(-130, -40, 260, 150)], mx, my))
    d.write(out, 'Close-up 2 of chapter 8: the mortar (pot, btn_pot, chops, powder) and the mint (plant). 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
