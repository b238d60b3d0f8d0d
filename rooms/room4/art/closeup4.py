"""CloseupRoom4_4.svg: the brass planter with its thirsty plant, which blooms when misted."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
from world import world
from scene import planter, plant_tag, wilted_plant, bloom, STEEL, GOLD
from closeup1 import window_back

K = 3.4
POT = (400, 459)                 # middle of the planter's rim


def build(out):
    d = Doc('h', (0, 0, 850, 540))
    W = world(d)
    b = window_back(d, W, 'translate(425 40) scale(1.3) translate(-640 -191)', [(200, 40)])
    back = d.group_def('\n'.join(b))
    o = d.out
    o(in_view(d, use(back)))
    px, py = POT
    pot = [g(planter(d, K), transform=f'translate({px} {py})'), g(plant_tag(d, 1.4), transform=f'translate({px} {py + 46})')]
    o(in_view(d, [g(wilted_plant(d, K), transform=f'translate({px} {py + 4})')] + pot))
    cl = d.clip(rect(-260, -400, 520, 490))
    o(named('flowers', [g(use(back, transform=f'translate({-px} {-py})'), clip_path=f'url(#{cl})'),
                        g(bloom(d, K), transform='translate(0 4)'),
                        in_view(d, [g(planter(d, K)), g(plant_tag(d, 1.4), transform='translate(0 46)')], at=(px, py))], px, py, hidden=True))
    o(named('diamond', diamond(d, 1.0), 370, 250, hidden=True))
    o(named('btn_flower_interaction', tap_area(-230, -300, 460, 400), 400, 390))
    d.write(out, 'Close-up 4 of chapter 4: the brass planter; misted, its flowers open on a diamond. 850 x 540.')

