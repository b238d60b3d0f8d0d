"""CloseupRoom8_5.svg: the wall of 24 painted cubes and, to its left, the serpent basin where the
crystal is made.

Each piece p_i (origin: top-left of its socket) is an animated symbol of 24 states; state k shows
fragment k of the picture, so the game can swap pictures between cubes by swapping states."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from objects import powder_heap, crystal as crystal_art
import picture
from picture import CELL, COLS, ROWS, W, H, cell_origin

X0, Y0 = 360, 120                 # top-left of p_1
BASIN = (150, 220)                # middle of the basin's mouth
CRYSTAL = (150, 174)


def piece(doc, i, pic_id, clip_id):
    states = []
    for k in range(1, 25):
        states.append(g(picture.fragment(pic_id, clip_id, k), class_='state'))
    # the cube's bevel, the same for every fragment
    bev = [path(f'M1.5,{CELL - 1.5} V1.5 H{CELL - 1.5}', stroke='#ffffff', stroke_width=3, fill='none', opacity=0.35),
           path(f'M{CELL - 1.5},1.5 V{CELL - 1.5} H1.5', stroke='#1a1408', stroke_width=3, fill='none', opacity=0.4),
           rect(0.5, 0.5, CELL - 1, CELL - 1, fill='none', stroke=LINE, stroke_width=1)]
    x, y = cell_origin(i)
    return named(f'p_{i}', states + bev, X0 + x, Y0 + y)


def snake(doc):
    """A stone serpent coiled over the basin's mouth, head raised."""
    st = doc.lin([(0, '#9fb494'), (0.5, '#6a8060'), (1, '#3e5238')], 0, 0, 1, 1)
    o = [path('M-70,6 C-70,-14 -30,-22 0,-20 C34,-18 70,-12 68,6 C66,20 30,24 0,22 C-28,20 -50,16 -48,4 C-46,-6 -20,-8 4,-6 '
              'C26,-4 40,0 36,8 C32,14 10,14 -4,10', stroke=f'url(#{st})', stroke_width=16, fill='none', stroke_linecap='round')]
    o.append(path('M-70,6 C-70,-14 -30,-22 0,-20 C34,-18 70,-12 68,6 C66,20 30,24 0,22 C-28,20 -50,16 -48,4 C-46,-6 -20,-8 4,-6 '
                  'C26,-4 40,0 36,8 C32,14 10,14 -4,10', stroke='#2a3a26', stroke_width=1.2, fill='none', stroke_dasharray='3 5', opacity=0.8))
    # the raised head
    o.append(path('M-70,6 C-80,-10 -86,-36 -72,-50', stroke=f'url(#{st})', stroke_width=15, fill='none', stroke_linecap='round'))
    o.append(path('M-84,-52 C-84,-64 -60,-66 -58,-54 C-56,-44 -84,-42 -84,-52Z', fill='#6a8060', stroke=LINE, stroke_width=1.6))
    o.append(circle(-66, -56, 2.4, fill='#f0c040', stroke=LINE, stroke_width=0.8))
    o.append(path('M-84,-50 l-8,-2 M-84,-50 l-8,3', stroke=RED, stroke_width=1.6))
    return o


def basin(doc):
    """A carved stone basin on a corbel jutting from the wall, a channel from it to the picture."""
    cx, cy = BASIN
    st = doc.lin([(0, '#d8cfba'), (0.5, '#aea38c'), (1, '#7a6f5a')], 0, 0, 1, 0.2)
    o = [shadow(doc, cx + 14, cy + 110, 90, 70, 0.3)]
    # the corbel: three stepped blocks narrowing downwards
    for i, (w, h) in enumerate(((150, 34), (118, 30), (84, 28))):
        y = cy + 46 + sum(hh for _, hh in ((150, 34), (118, 30), (84, 28))[:i])
        o.append(path(pillow(cx - w / 2, y, w, h, 6), fill=f'url(#{st})', stroke=LINE, stroke_width=SW * 2))
        o.append(path(f'M{cx - w / 2 + 8},{y + 4} h{w - 16}', stroke='#f0e8d8', stroke_width=2, opacity=0.5))
    o.append(path(f'M{cx - 86},{cy} C{cx - 86},{cy + 46} {cx - 40},{cy + 56} {cx},{cy + 56} C{cx + 40},{cy + 56} {cx + 86},{cy + 46} {cx + 86},{cy}Z',
                  fill=f'url(#{st})', stroke=LINE, stroke_width=SW * 2))
    d = ''
    for i in range(9):
        x = cx - 72 + i * 16
        d += f'M{x},{cy + 30} h6 v-7 h6 v-7 h4 '
    o.append(path(d, stroke='#5a5040', stroke_width=2, fill='none', opacity=0.7))
    o.append(ellipse(cx, cy, 86, 20, fill='#c4b9a2', stroke=LINE, stroke_width=SW * 2))
    inn = doc.lin([(0, '#2e2820'), (1, '#6e6250')], 0, 0, 0, 1)
    o.append(ellipse(cx, cy + 2, 72, 14, fill=f'url(#{inn})'))
    return o


def channel():
    dd = f'M{X0 - 26},{Y0 + 150} C{300},{Y0 + 150} {260},{BASIN[1] - 10} {BASIN[0] + 80},{BASIN[1] - 6}'
    return [path(dd, stroke='#4a4236', stroke_width=12, fill='none', stroke_linecap='round'),
            path(dd, stroke='#8a7e68', stroke_width=5, fill='none', stroke_linecap='round', opacity=0.8)]


def frame(doc):
    fr = doc.lin([(0, '#e0d7c2'), (0.5, '#b7ac94'), (1, '#857a64')], 0, 0, 1, 1)
    o = [rect(X0 - 26, Y0 - 26, W + 52, H + 52, rx=8, fill=f'url(#{fr})', stroke=LINE, stroke_width=SW * 2),
         rect(X0 - 10, Y0 - 10, W + 20, H + 20, rx=3, fill='#3a3328', stroke='#6c6352', stroke_width=2)]
    for i in range(1, 25):
        x, y = cell_origin(i)
        o.append(rect(X0 + x + 2, Y0 + y + 2, CELL - 4, CELL - 4, fill='#241f18', stroke='#4a4236', stroke_width=1.2))
    o.append(path(f'M{X0 - 20},{Y0 - 18} H{X0 + W + 18}', stroke='#fbf6ea', stroke_width=2.4, opacity=0.5))
    return o


def build(out):
    d = Doc('q', (0, 0, 850, 540))
    pic = d.add_def(lambda i: f'<g id="{i}">' + '\n'.join(picture.art(d)) + '</g>')
    clip = d.clip(rect(0, 0, CELL, CELL))
    o = d.out
    o(ashlar(d, 0, 0, 850, 540, 51, row=(46, 62), block=(90, 170), s=1.0, sw=1.4))
    o(g(channel()))
    o(g(frame(d)))
    for i in range(1, 25):
        o(piece(d, i, pic, clip))
    o(named('yellow_highlight', [rect(-3, -3, CELL + 6, CELL + 6, fill='none', stroke='#ffe14a', stroke_width=6, rx=3),
                                 rect(-6, -6, CELL + 12, CELL + 12, fill='none', stroke='#fff6b0', stroke_width=2, opacity=0.8, rx=5),
                                 rect(3, 3, CELL - 6, CELL - 6, fill='#ffe14a', opacity=0.15)], X0, Y0, hidden=True))
    o(g(basin(d)))
    bx, by = BASIN
    o(named('glow', [glow(d, 0, -30, 120, '#ffe9a0', 0.75), ellipse(0, 2, 70, 13, fill='#fff3b8', opacity=0.85)] +
            [path(f'M{-50 + 25 * k},-4 L{-60 + 30 * k},-120', stroke='#fff3b8', stroke_width=5, opacity=0.35, stroke_linecap='round') for k in range(5)],
            bx, by, hidden=True))
    o(named('snake', snake(d), bx, by - 4))
    o(named('powder', g(powder_heap(d, 1.7)), bx, by + 4, hidden=True))
    o(named('potion', [ellipse(0, 4, 66, 11, fill='#3fb8e6', opacity=0.85), ellipse(-10, 1, 30, 4, fill='#c8f4ff', opacity=0.7),
                       circle(-30, -4, 4, fill='#c8f4ff', opacity=0.8), circle(24, -8, 5, fill='#c8f4ff', opacity=0.6),
                       circle(6, -16, 3, fill='#c8f4ff', opacity=0.6), glow(d, 0, -10, 70, '#7fe0ff', 0.45)], bx, by, hidden=True))
    o(named('crystal', g(crystal_art(d, 1.6)), *CRYSTAL, hidden=True))
    o(named('btn_interaction', tap_area(-365, -165, 730, 330), 425, 255))
    d.write(out, 'Close-up 5 of chapter 8: the 24 painted cubes p_1..p_24 (24 states each, state k = fragment k), '
                 'the yellow highlight, the serpent basin with its glow, powder, potion and crystal. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
