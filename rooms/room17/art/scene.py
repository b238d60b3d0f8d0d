"""Room17: a hall of the Kremlin palace, red brick under a painted vault, white stone portals and
gilt furniture. Positions of the scene's objects live in BOX; the close-ups magnify the same things."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from things import *

S = 0.34  # the scene draws the close-ups' things at about a third of their size

# Where each thing stands in the scene (x, y, w, h).
CLOSET = (30, 168, 116, 226)
GATE = (176, 118, 140, 282)
NICHE = (352, 150, 146, 245)
PANEL = (528, 90, 126, 86)
PEDESTAL = (548, 262, 46, 134)
SLAB = (600, 226, 54, 160)    # the stone slab with the plate and the symbols, right of the pedestal
CUPBOARD = (676, 292, 110, 104)
CHEST = (566, 440, 150, 58)      # the body; the lid stands on it
BUTTON = (258, 470)
SCEPTRE_AT = (731, 270)

OPENERS = {  # closeup_btn_N: top-left, size
    1: (26, 150, 124, 254), 2: (160, 418, 200, 112), 3: (672, 236, 118, 46), 4: (670, 282, 122, 124),
    5: (540, 184, 116, 222), 6: (346, 140, 158, 262), 7: (556, 408, 172, 104), 8: (526, 84, 130, 98),
    9: (170, 104, 152, 300),
}


def vault(d):
    band = f'url(#{d.lin([(0, "#e9c98a"), (1, "#c99a52")])})'
    o = [rect(0, 0, 850, 64, fill=band),
         rect(0, 60, 850, 8, fill=gold_v(d), stroke=INK, stroke_width=1.2)]
    for k in range(9):
        cx = 48 + k * 94
        o.append(path(f'M{f(cx - 44)},{f(60)} Q{f(cx)},{f(-6)} {f(cx + 44)},{f(60)}', fill='none', stroke=VELVET,
                      stroke_width=3, opacity=0.7))
        o.append(circle(cx, 34, 8, fill=GREEN, stroke=GOLD_DARK, stroke_width=1.5))
        for a in range(0, 360, 45):
            o.append(ellipse(cx, 22, 3, 7, fill=VELVET, opacity=0.75, transform=f'rotate({a} {cx} 34)'))
    return g(o)


def pilaster(d, x):
    fill = f'url(#{d.lin([(0, STONE), (0.6, STONE), (1, STONE_SHADE)], 0, 0, 1, 0)})'
    return g([rect(x - 9, 68, 18, 332, fill=fill, stroke=INK, stroke_width=1.2),
              rect(x - 12, 68, 24, 10, fill=STONE, stroke=INK, stroke_width=1.2),
              rect(x - 12, 386, 24, 14, fill=STONE, stroke=INK, stroke_width=1.2)])


def floor(d):
    tile = d.add_def(lambda i: (
        f'<pattern id="{i}" width="60" height="30" patternUnits="userSpaceOnUse">'
        f'<rect width="60" height="30" fill="#caa57a"/><rect width="30" height="15" fill="#b88e5e"/>'
        f'<rect x="30" y="15" width="30" height="15" fill="#b88e5e"/></pattern>'))
    shade = d.lin([(0, '#000', 0.25), (0.3, '#000', 0.05), (1, '#000', 0.2)])
    return g([rect(0, 396, 850, 144, fill=f'url(#{tile})'), rect(0, 396, 850, 144, fill=f'url(#{shade})'),
              rect(0, 394, 850, 6, fill=STONE_SHADE, stroke=INK, stroke_width=1),
              # a red carpet runner from the gate
              poly([(200, 400), (292, 400), (330, 540), (150, 540)], fill=VELVET, opacity=0.9),
              poly([(208, 400), (284, 400), (318, 540), (162, 540)], fill='none', stroke=GOLD, stroke_width=2)])


def closet(d):
    x, y, w, h = CLOSET
    return [g(cabinet_body(d, x, y, w, h, S)), g(cabinet_doors(d, x, y, w, h, S))]


def closet_open(d):
    x, y, w, h = CLOSET
    return g([cabinet_inside(d, x, y, w, h, S, shelves=(0.28,)), open_leaves(d, x, y, w, h, S)])


def cupboard(d):
    x, y, w, h = CUPBOARD
    return [cabinet_body(d, x, y, w, h, S), cabinet_doors(d, x, y, w, h, S)]


def cupboard_open(d):
    x, y, w, h = CUPBOARD
    return g([cabinet_inside(d, x, y, w, h, S, shelves=(0.62,)), open_leaves(d, x, y, w, h, S)])


def plaque(d, cx, y, w, size):
    return g([rect(cx - w / 2, y, w, size * 2.1, rx=3, fill=gold_fill(d), stroke=INK, stroke_width=1.2),
              text(cx, y + size * 1.45, 'GRAND KREMLIN PALACE', font_family='DejaVu Sans', font_size=size,
                   font_weight='bold', fill=VELVET_DARK, text_anchor='middle')])


def build(path_out):
    d = Doc('r', (0, 0, 850, 540))
    o = [brick_wall(d, 0, 0, 850, 400, bw=30, bh=11), vault(d), floor(d)]
    for x in (160, 334, 516, 662):
        o.append(pilaster(d, x))
    # the gate: portal, plaque, leaves; the open doorway and the key in the lock over them
    gx, gy, gw, gh = GATE
    o.append(stone_frame(d, gx, gy, gw, gh, 12))
    o.append(gate(d, gx, gy, gw, gh, S))
    o.append(plaque(d, gx + gw / 2, 82, 150, 9))
    o.append(named('doorOpen', [outside(d, gx, gy, gw, gh, S),
                                g(door_leaf(d, gx, gy + gw / 2, 16, gh - gw / 2, S)),
                                g(door_leaf(d, gx + gw - 16, gy + gw / 2, 16, gh - gw / 2, S)),
                                path(arch_path(gx, gy, gw, gh), fill='none', stroke=INK, stroke_width=1.4)],
                   hidden=True))
    o.append(named('key_gate', g(gate_key(d, 0.34), transform='rotate(90)'), gx + gw / 2, gy + gh * 0.62 + 6,
                   hidden=True))
    # the closet on the left
    o += closet(d)
    o.append(named('cableft_open', closet_open(d), hidden=True))
    o.append(named('duster_opened', g(duster(d, 0.42), transform='rotate(-12)'), 88, 300, hidden=True))
    # the altar niche and its defence grid
    nx, ny, nw, nh = NICHE
    o.append(stone_frame(d, nx, ny, nw, nh, 11))
    o.append(niche(d, nx, ny, nw, nh, S))
    o.append(named('red_highlight', laser_grid(d, nx, ny, nw, nh, S)))
    # the letter panel
    px, py, pw, ph = PANEL
    o.append(rect(px, py, pw, ph, rx=6, fill=gold_fill(d), stroke=INK, stroke_width=1.6))
    o.append(rect(px + 6, py + 6, pw - 12, ph - 12, rx=4, fill=VELVET_DARK, stroke=INK, stroke_width=1))
    o.append(text(px + pw / 2, py + 24, 'GRAND KREMLIN', font_family='DejaVu Sans', font_size=9, font_weight='bold',
                  fill=GOLD_LIGHT, text_anchor='middle'))
    for k in range(6):
        o.append(wheel_drum(d, px + 20 + k * 17.2, py + 52, 13, 26, S))
    # the pedestal of the sceptre holder, its plate and the sceptre set in it
    qx, qy, qw, qh = PEDESTAL
    o.append(pedestal(d, qx, qy, qw, qh, S * 1.2))
    sx, sy, sw, sh = SLAB
    o.append(rect(sx, sy, sw, sh, rx=3, fill=f'url(#{d.lin([(0, STONE), (1, STONE_SHADE)], 0, 0, 1, 1)})', stroke=INK,
                  stroke_width=1.2))
    o.append(rect(sx + 3, sy + 3, sw - 6, sh - 6, rx=2, fill='none', stroke=GOLD, stroke_width=1))
    pcx, pcy = sx + sw / 2, sy + sh / 2
    for k in range(8):
        a = math.radians(-90 + k * 45)
        o.append(circle(pcx + 20 * math.cos(a), pcy + 22 * math.sin(a), 4, fill=STONE_SHADE, stroke=INK, stroke_width=0.8))
    o.append(rect(pcx - 12, pcy - 9, 24, 18, rx=2, fill='#c9bb9c', stroke=INK, stroke_width=1))
    o.append(named('scepter_placed', sceptre_complete(d, 0.22), qx + qw / 2, qy - 30, hidden=True))
    # the cupboard on the right, the cushion on it with the sceptre
    o += cupboard(d)
    o.append(named('cabright_open', cupboard_open(d), hidden=True))
    o.append(named('ornament', ornament(d, 0.34), 718, 338, hidden=True))
    cx, cy = SCEPTRE_AT
    o.append(g([ellipse(cx, cy + 6, 50, 12, fill=VELVET, stroke=INK, stroke_width=1.4),
                ellipse(cx, cy + 2, 44, 7, fill='#b82a3a', opacity=0.7),
                circle(cx - 48, cy + 10, 4, fill=GOLD), circle(cx + 48, cy + 10, 4, fill=GOLD)]))
    o.append(named('scepter', g(sceptre_rod(d, 0.3), transform='rotate(90)'), cx, cy))
    # the chest on the floor
    chx, chy, chw, chh = CHEST
    o.append(ellipse(chx + chw / 2, chy + chh + 4, chw * 0.55, 8, fill='#000', opacity=0.25))
    o.append(chest_body(d, chx, chy, chw, chh, S))
    o.append(chest_lid(d, chx - 3, chy - 30, chw + 6, 30, S))
    o.append(lock_plate(d, chx + chw / 2, chy + 14, S))
    o.append(named('chest_open', [chest_open_inside(d, chx - 3, chy, chw + 6, S), lock_plate(d, chx + chw / 2, chy + 14, S)],
                   hidden=True))
    o.append(named('key_chest', key_whole(d, 0.3), chx + chw / 2 + 10, chy + 12, hidden=True))
    # the floor button under the dust
    bx, by = BUTTON
    o.append(named('red_button', [ellipse(0, 0, 16, 7, fill=gold_fill(d), stroke=INK, stroke_width=1.2),
                                  ellipse(0, -3, 11, 5, fill='#d8283a', stroke=INK, stroke_width=1),
                                  ellipse(-3, -4.5, 4, 1.6, fill='#ff9aa4')], bx, by))
    o.append(named('button_pressed', [ellipse(0, 0, 16, 7, fill=gold_fill(d), stroke=INK, stroke_width=1.2),
                                      ellipse(0, 0, 11, 4.5, fill='#8a1422', stroke=INK, stroke_width=1)], bx, by,
                   hidden=True))
    dust = d.rad([(0, '#7a7164', 1), (0.65, '#948a7a', 0.9), (1, '#948a7a', 0)])
    o.append(named('dust', [ellipse(0, 0, 62, 20, fill=f'url(#{dust})'), ellipse(-30, 6, 26, 9, fill=f'url(#{dust})'),
                            ellipse(34, -4, 24, 8, fill=f'url(#{dust})')], bx, by))
    # the openers: invisible areas over the things themselves
    for n, (x, y, w, h) in OPENERS.items():
        o.append(named(f'closeup_btn_{n}', tap_area(0, 0, w, h), x, y))
    d.out(g(o))
    d.write(path_out, 'Room17: a hall of the Kremlin palace (generated by rooms/room17/art/scene.py).')


if __name__ == '__main__':
    build(sys.argv[1])
