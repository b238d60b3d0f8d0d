"""CloseupRoom11_4.svg: the lift's gear wall; five gears cover a bolted box, the box's own view."""
from svg import *
from common import *
import pieces as P

BOX_VIEW_BOLTS = [(150, 88), (700, 88), (150, 452), (700, 452)]
PART_AT = (200, 200)      # where the machine part lies in the open box


def box_view(d):
    body = d.lin([(0, PRUSSIAN[0]), (1, PRUSSIAN[2])], 0, 0, 0.4, 1)
    door = d.lin([(0, PRUSSIAN[0]), (1, PRUSSIAN[1])], 0, 0, 1, 1)
    o = [rect(0, 0, 850, 540, fill=IRON[2]),
         rect(100, 40, 650, 460, rx=16, fill=f'url(#{body})', stroke=INK, stroke_width=LW * 1.6),
         rect(140, 78, 570, 384, rx=8, fill=f'url(#{door})', stroke=INK, stroke_width=LW * 1.3),
         rect(180, 118, 490, 304, rx=6, fill='none', stroke=GILT[1], stroke_width=4),
         rect(620, 230, 26, 80, rx=6, fill=GILT[1], stroke=INK, stroke_width=LW),
         text(425, 280, 'V.R.', font_family='DejaVu Serif', font_weight='bold', font_size=48, text_anchor='middle', fill=GILT[1], opacity=0.85)]
    o.append(named('btn_box_door', tap_area(-285, -192, 570, 384), 425, 270))
    inside = d.lin([(0, '#0d1626'), (1, '#23364f')], 0, 0, 0, 1)
    openb = [rect(140, 78, 570, 384, rx=8, fill=f'url(#{inside})', stroke=INK, stroke_width=LW * 1.3),
             rect(140, 250, 570, 16, fill=OAK[1], stroke=INK, stroke_width=1.5),
             rect(140, 420, 570, 16, fill=OAK[1], stroke=INK, stroke_width=1.5),
             g([rect(470 + i * 60, 190, 40, 60, rx=4, fill=OAK[0], stroke=INK, stroke_width=1.2) for i in range(3)]),   # oil tins
             g([text(490 + i * 60, 228, 'OIL', font_family='DejaVu Sans', font_weight='bold', font_size=11, text_anchor='middle', fill='#2a1d10') for i in range(3)]),
             poly([(140, 82), (40, 50), (40, 500), (140, 458)], fill=f'url(#{door})', stroke=INK, stroke_width=LW * 1.3)]
    o.append(named('open_box__view', openb, hidden=True))   # a second node named open_box
    o.append(named('mechanical_part', g(P.machine_part(d, 1.7), transform='translate(22 -26)'), *PART_AT, hidden=True))
    for i, (x, y) in enumerate(BOX_VIEW_BOLTS, 1):
        o.append(named(f'bolt_{i}', [bolt(d, 22), circle(0, 0, 30, fill='#000', fill_opacity=0)], x, y))
    return o


def build(out_dir):
    d = Doc('c', (0, 0, 850, 540))
    o = d.out
    o(stone_wall(d, 0, 0, 850, 540, course=46, block=92, seed=41))
    o(P.wall_plate(d))
    o(P.box_closed(d))
    o(P.wall_studs(d))
    bx0, by0, bx1, by1 = P.BOX
    cx, cy = (bx0 + bx1) / 2, (by0 + by1) / 2
    o(named('open_box', g(P.box_open(d), transform=f'translate({-cx} {-cy})'), cx, cy, hidden=True))
    o(named('mechanism_part', g(P.machine_part(d, 1.6), transform='translate(0 -14)'), cx, cy + 4, hidden=True))
    o(named('btn_box', tap_area(-(bx1 - bx0) / 2 - 4, -(by1 - by0) / 2 - 4, bx1 - bx0 + 8, by1 - by0 + 8), cx, cy, hidden=True))
    for n in range(1, 6):
        (x, y), size, metal, style = P.gear_look(n)
        r = P.WALL_R[size]
        o(named(f'gear_{n}', [gear(d, r, P.WALL_TEETH[size], metal, style), circle(0, 0, r, fill='#000', fill_opacity=0),
                              # its nut, for the wrench
                              g(bolt(d, max(7, r * 0.26)))], x, y))
    o(named('box_closeup', box_view(d), hidden=True))
    d.write(f'{out_dir}/CloseupRoom11_4.svg', 'Close-up 4 of chapter 11: the gear wall and the bolted box behind it; the box view. 850 x 540.')
