"""CloseupRoom8_6.svg: the turning circles on their boulder, three push-stones that turn them and a
sun-stone that sets them back."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from objects import condor, puma, serpent
from rings import ring_nodes, stone_disc_frame

CENTRE = (425, 266)
R = 186
BUTTONS = {'btn1': (742, 152), 'btn2': (742, 272), 'btn3': (742, 392)}
RESET = (108, 272)
K = 3.0                      # line weight in this close-up


def knob(doc, emblem, dots):
    """A round push-stone with the animal of its ring and one, two or three dots."""
    st = doc.rad([(0, '#e2d9c4'), (0.7, '#b9ad95'), (1, '#857a64')], 0.4, 0.35, 0.7)
    o = [shadow(doc, 5, 8, 56, 52, 0.45), circle(0, 0, 46, fill='#7a705e', stroke=LINE, stroke_width=SW * K * 0.7),
         circle(0, -3, 42, fill=f'url(#{st})', stroke=LINE, stroke_width=SW * K * 0.6)]
    o.append(path(arc_path(0, -3, 38, 205, 320), stroke='#fbf6ea', stroke_width=2.4, fill='none', opacity=0.7, stroke_linecap='round'))
    o.append(g(emblem, transform='translate(0 -9)'))
    for i in range(dots):
        o.append(circle((i - (dots - 1) / 2) * 11, 24, 3.6, fill='#e8b33c', stroke='#6a4a10', stroke_width=1))
    return o


def reset_knob(doc):
    st = doc.rad([(0, '#fff3b8'), (0.6, '#e8b33c'), (1, '#9a6a14')], 0.4, 0.35, 0.7)
    o = [shadow(doc, 5, 8, 58, 54, 0.45), circle(0, 0, 48, fill='#7a705e', stroke=LINE, stroke_width=SW * K * 0.7),
         circle(0, -3, 44, fill='#cfc4ad', stroke=LINE, stroke_width=SW * K * 0.6)]
    o.append(circle(0, -3, 30, fill=f'url(#{st})', stroke='#6a4a10', stroke_width=1.6))
    # a turning-back arrow carved round the sun
    o.append(path(arc_path(0, -3, 20, -40, 230), stroke='#5a3c10', stroke_width=5, fill='none', stroke_linecap='round'))
    o.append(poly([(-26, -18), (-6, -22), (-18, -6)], fill='#5a3c10', transform='rotate(-8 -14 -14)'))
    o.append(circle(0, -3, 5, fill='#5a3c10'))
    return o


def boulder(doc):
    """The boulder the disc is carved into, lying in the grass (close-up units)."""
    bo = doc.lin([(0, '#cdc3ad'), (0.5, '#a99d86'), (1, '#7a6f5a')], 0, 0, 1, 1)
    cx, cy = CENTRE
    return [shadow(doc, cx + 10, 500, 300, 34, 0.5),
            path(f'M{cx - 270},{cy + 228} C{cx - 300},{cy + 80} {cx - 270},{cy - 180} {cx - 120},{cy - 236} C{cx - 40},{cy - 262} {cx + 60},{cy - 262} {cx + 140},{cy - 232} '
                 f'C{cx + 280},{cy - 170} {cx + 300},{cy + 80} {cx + 272},{cy + 228} C{cx + 120},{cy + 252} {cx - 120},{cy + 252} {cx - 270},{cy + 228}Z',
                 fill=f'url(#{bo})', stroke=LINE, stroke_width=SW * K),
            path(f'M{cx - 230},{cy - 120} C{cx - 200},{cy - 190} {cx - 140},{cy - 220} {cx - 80},{cy - 232}', stroke='#efe8d8', stroke_width=5, fill='none',
                 opacity=0.45, stroke_linecap='round')]


def build(out):
    d = Doc('s', (0, 0, 850, 540))
    o = d.out
    o(g(ground(d, 0, -20, 850, 560, seed=66, s=2.6)))
    cx, cy = CENTRE
    o(g(boulder(d)))
    o(g(stone_disc_frame(d, R, K), transform=f'translate({cx} {cy})'))
    o(g(ring_nodes(d, R, K), transform=f'translate({cx} {cy})'))
    # the push-stones: the animal of the ring each turns, and its count of dots
    ems = {'btn1': condor('#2f2a26', 0.9), 'btn2': puma('#a5452e', 1.05), 'btn3': serpent('#3f6a3a', 0.9, ln=40)}
    for i, (name, (bx, by)) in enumerate(BUTTONS.items()):
        o(named(name, knob(d, ems[name], i + 1) + [tap_area(-48, -50, 96, 100)], bx, by))
    o(named('btn_reset', reset_knob(d) + [tap_area(-50, -52, 100, 104)], *RESET))
    d.write(out, 'Close-up 6 of chapter 8: the three turning circles (c1 condor disc, c2 puma ring, c3 serpent ring), '
                 'the push-stones btn1..btn3 and the sun-stone btn_reset. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
