"""The box-pushing puzzle inside the electrical box: its panel (walls as the start layout has them,
the two sockets of the goal), its arrow buttons, its cover, and the three pieces."""
from svg import *
from palette import *
from objects import wiring_plate

FONT = 'DejaVu Sans'
S = SQUARE_SIDES


def cell(r, c):
    return PUZZLE_MAP_X + S * c, PUZZLE_MAP_Y + S * r


def plug(d, grad, pin, sw=3):
    """A plug seen from above, filling a cell from its top-left corner: its colour and pin shape."""
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    out = [rect(5, 5, S - 10, S - 10, rx=10, fill=f'url(#{grad})', **o),
           rect(10, 9, S - 20, 8, rx=4, fill='#ffffff', opacity=0.45)]
    if pin == 'round':
        out += [circle(S / 2 - 11, S / 2 + 3, 7, fill=INK), circle(S / 2 + 11, S / 2 + 3, 7, fill=INK)]
    else:
        out += [rect(S / 2 - 18, S / 2 - 4, 13, 13, fill=INK), rect(S / 2 + 5, S / 2 - 4, 13, 13, fill=INK)]
    return out


def build_pieces(out_dir):
    for name, grad, pin in (('Block_1', PLUG_1, 'round'), ('Block_2', PLUG_2, 'square')):
        d = Doc(name[-1] + 'p', (0, 0, S, S))
        d.out(g(plug(d, d.lin(grad, 0, 0, 1, 1), pin)))
        d.write(f'{out_dir}/{name}.svg', f'Box-pushing puzzle: plug {name[-1]}, its colour and pin shape repeated by its socket.')
    d = Doc('pp', (0, 0, S, S))
    p = d.rad(PLAYER, fx=0.4, fy=0.35)
    d.out(g([circle(S / 2, S / 2, 25, fill=f'url(#{p})', stroke=INK, stroke_width=3),
             path(f'M{S / 2 + 4},{S / 2 - 17} L{S / 2 - 9},{S / 2 + 2} L{S / 2 - 1},{S / 2 + 2} L{S / 2 - 5},{S / 2 + 17} '
                  f'L{S / 2 + 10},{S / 2 - 4} L{S / 2 + 2},{S / 2 - 4} Z', fill='#fff6c0', stroke=INK, stroke_width=2)]))
    d.write(f'{out_dir}/Player.svg', 'Box-pushing puzzle: the spark the player steers.')


def cover(d):
    """The inner cover of the box, over the whole panel until it is pressed open."""
    grey = d.lin(BOX_GREY, 0, 0, 1, 1)
    out = [rect(40, 60, 770, 440, rx=14, fill=f'url(#{grey})', stroke=INK, stroke_width=4),
           rect(60, 80, 730, 400, rx=10, fill='none', stroke='#5a6870', stroke_width=2.5)]
    for y in range(110, 470, 26):
        out.append(rect(560, y, 200, 10, rx=5, fill='#5a6870', opacity=0.6))
    out.append(wiring_plate(d, 110, 150, 380, 3))
    out.append(rect(110, 400, 380, 50, rx=8, fill='#ffd21e', stroke=INK, stroke_width=3))
    out.append(text(300, 434, 'PRESS TO OPEN', font_family=FONT, font_size=24, font_weight='bold', fill=INK, text_anchor='middle'))
    out.append(rect(770, 250, 22, 60, rx=4, fill='#2a3238'))
    return out


def build_cover(path_):
    d = Doc('k', (0, 0, 850, 540))
    d.out(g(cover(d)))
    d.write(path_, 'The electrical box\'s inner cover, with its wiring plate.')


def arrow(d, direction, sw=3):
    """An arrow button, centred: a rounded steel key with an arrow pointing its way."""
    st = d.lin(STEEL, 0, 0, 0, 1)
    rot = {'up': 0, 'right': 90, 'down': 180, 'left': 270}[direction]
    return [rect(-32, -32, 64, 64, rx=12, fill=f'url(#{st})', stroke=INK, stroke_width=sw),
            g(poly([(0, -18), (17, 4), (7, 4), (7, 18), (-7, 18), (-7, 4), (-17, 4)], fill='#2a3238'), transform=f'rotate({rot})')]


def build(path_):
    d = Doc('q', (0, 0, 850, 540))
    inner = d.lin([(0, '#3e4a52'), (1, '#1e262c')], 0, 0, 0, 1)
    grey = d.lin(BOX_GREY, 0, 0, 1, 1)
    d.out(rect(0, 0, 850, 540, fill='#7e8c94'))
    d.out(rect(20, 20, 810, 500, rx=14, fill=f'url(#{grey})', stroke=INK, stroke_width=4))
    d.out(rect(PUZZLE_MAP_X - 14, PUZZLE_MAP_Y - 14, S * MAP_COLUMNS + 28, S * MAP_ROWS + 28, rx=10, fill=f'url(#{inner})', stroke=INK, stroke_width=3))
    wall = d.lin([(0, '#9aa6ae'), (1, '#5e6a72')], 0, 0, 1, 1)
    for r in range(MAP_ROWS):
        for c in range(MAP_COLUMNS):
            x, y = cell(r, c)
            if PUZZLE_MAP[r][c] == 'W':
                d.out(rect(x + 1, y + 1, S - 2, S - 2, rx=5, fill=f'url(#{wall})', stroke=INK, stroke_width=2))
                d.out(line(x + 10, y + 12, x + S - 10, y + S - 12, stroke='#4a545a', stroke_width=2))
            else:
                d.out(rect(x + 3, y + 3, S - 6, S - 6, rx=5, fill='#2a343a', stroke='#1a2024', stroke_width=1.5))
    # the sockets at the goal: yellow with round holes, then blue with square holes, and the
    # cable from them to the lever
    for c, grad, pin in ((0, PLUG_1, 'round'), (1, PLUG_2, 'square')):
        x, y = cell(1, c)
        gr = d.lin(grad, 0, 0, 1, 1)
        d.out(rect(x + 4, y + 4, S - 8, S - 8, rx=8, fill='none', stroke=f'url(#{gr})', stroke_width=6, stroke_dasharray='10 5'))
        if pin == 'round':
            d.out(circle(x + S / 2 - 11, y + S / 2 + 3, 6, fill='none', stroke=f'url(#{gr})', stroke_width=3))
            d.out(circle(x + S / 2 + 11, y + S / 2 + 3, 6, fill='none', stroke=f'url(#{gr})', stroke_width=3))
        else:
            d.out(rect(x + S / 2 - 17, y + S / 2 - 3, 11, 11, fill='none', stroke=f'url(#{gr})', stroke_width=3))
            d.out(rect(x + S / 2 + 6, y + S / 2 - 3, 11, 11, fill='none', stroke=f'url(#{gr})', stroke_width=3))
    d.out(path(f'M{PUZZLE_MAP_X - 14},{PUZZLE_MAP_Y + S * 1.5} L36,{PUZZLE_MAP_Y + S * 1.5} L36,40 L600,40', fill='none', stroke='#c84a1a', stroke_width=5))
    d.out(text(PUZZLE_MAP_X + S * 4, PUZZLE_MAP_Y - 30, 'PUSH THE PLUGS INTO THEIR SOCKETS', font_family=FONT, font_size=20,
               font_weight='bold', fill=INK, text_anchor='middle'))
    # the buttons
    cx, cy = 720, 270
    for name, dx, dy in (('btn_up', 0, -72), ('btn_down', 0, 72), ('btn_left', -72, 0), ('btn_right', 72, 0)):
        d.out(named(name, arrow(d, name[4:]), cx + dx, cy + dy))
    red = d.lin([(0, '#ff8a6a'), (0.5, '#d8321a'), (1, '#8a1408')], 0, 0, 0, 1)
    d.out(named('btn_reset', [rect(-62, -26, 124, 52, rx=12, fill=f'url(#{red})', stroke=INK, stroke_width=3),
                              text(0, 8, 'RESET', font_family=FONT, font_size=22, font_weight='bold', fill='#ffffff', text_anchor='middle')],
                cx, 440))
    d.out(circle(cx, cy, 18, fill='#5a6870', stroke=INK, stroke_width=2.5))
    d.out(f'<g id="puzzleCover" data-include="BoxCover.svg"/>')
    d.write(path_, 'The box-pushing puzzle: the panel, its buttons and its cover.')
