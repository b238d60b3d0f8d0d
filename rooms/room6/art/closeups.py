"""The five close-ups of chapter 6 and their sub-views."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
from world import world
import scene, device
from scene import glass_band, lower_wall, counter_front, drawer_closed, drawer_open, cabinet, juice_glass, pillar

FONT = 'DejaVu Sans'


def view_behind(d, W, at, k, top=0, sill=540, mullions=(), world_k=1.3):
    """The window seen from nearer: the scene point `at` lies at the close-up's (425, 270) scaled by
    k; the far city grows only by `world_k`."""
    ax, ay = at
    tf = f'translate(425 270) scale({world_k}) translate({-ax} {-ay})'
    ms = [425 + (x - ax) * k for x in mullions]
    return glass_band(d, W, tf, 0, 850, top, sill, ms, scene.LEAN, 425 + (425 - ax) * k, 12 * k * 0.8,
                      rail_y=270 + (scene.SILL - (scene.SILL - scene.CEIL) * 0.2 - ay) * k)


# ---- close-up 1: the drawer ------------------------------------------------------------------

def closeup1(out):
    d = Doc('a', (0, 0, 850, 540))
    W = world(d)
    o = d.out
    k = 3.2
    at = scene.DRAWER
    bg = [view_behind(d, W, (at[0], at[1] - 90), k, 0, 120, scene.MULLIONS),
          counter_front(d, -40, 890, 110, 600)]
    o(in_view(d, bg))
    dr = (425, 300)
    gl = d.lin(GOLD, 0, 0, 1, 1)
    for x in (130, 720):      # the bar's gold medallions with the tower
        o(g([circle(0, 0, 46, fill=f'url(#{gl})', stroke=INK, stroke_width=2.4), circle(0, 0, 38, fill='none', stroke='#fff0c8', stroke_width=1.6),
             g(needle_icon(1.5, '#5a2e08'), transform='translate(0 30)')], transform=f'translate({x} 300)'))
    o(rect(-10, 470, 870, 80, fill='#c96f1c', stroke=INK, stroke_width=2))
    o(g(drawer_closed(d, 2.4, dr)))
    oy, depth, s = 180, 110, 2.0
    o(named('openDrawer', drawer_open(d, s, (0, 0), card=True, depth=depth, card_s=0.6, squash=0.8), dr[0], oy, hidden=True))
    # the key standing in the open drawer's keyhole, only its bow and shank showing below the hole
    hole_y = oy + (depth - 24 + 44) * s
    kc = d.clip(rect(-40, -6, 80, 120))
    o(named('key', g(g(gold_key(d, 1.2), transform='rotate(-90) translate(-10 0)'), clip_path=f'url(#{kc})'), 425, hole_y, hidden=True))
    o(named('btn', tap_area(-200, -72, 400, 144), *dr))
    d.write(out, 'Close-up 1 of chapter 6: the juice bar\'s locked drawer; the key opens it on the lights card. 850 x 540.')


# ---- close-up 2: the fruit press ---------------------------------------------------------------

def closeup2(out):
    d = Doc('b', (0, 0, 850, 540))
    W = world(d)
    o = d.out
    k = 3.33
    at = scene.PRESS
    bg = [view_behind(d, W, at, k, -20, 520, scene.MULLIONS),
          rect(-10, 508, 870, 40, fill=f'url(#{d.lin([(0, "#fbf6ea"), (1, "#d6d0c2")], 0, 0, 0, 1)})', stroke=INK, stroke_width=2)]
    # the bowl's edge and the glass at the counter's right, as in the scene
    bg.append(g(juice_glass(d, 1.1, True), transform='translate(800 512)'))
    o(in_view(d, bg))
    px, py = 409, 300
    # the tray behind the window, in press units: 0.32 of the puzzle's tray with its corner at (276, 341)
    bx, by = device.SMALL_AT[0] - px, device.SMALL_AT[1] - py
    tray = g(device.board_art(d), transform=f'translate({f(bx)} {f(by)}) scale({device.SMALL}) translate(0 -90)')
    o(g(device.press(d, 1.0, tray), transform=f'translate({px} {py})'))
    for r, row in enumerate(device.START):
        for c, n in enumerate(row):
            if not n:
                continue
            x, y = device.piece_origin(c, r)
            sx = device.SMALL_AT[0] + (x - device.GRID[0]) * device.SMALL
            sy = device.SMALL_AT[1] + (y - device.GRID[1]) * device.SMALL
            o(named(f'item{n}', g(device.piece_art(d, n, 1), transform=f'scale({device.SMALL})'), sx, sy, hidden=n in (3, 4, 5, 6)))
    o(g(device.press_glass(d), transform=f'translate({px} {py})'))
    o(named('resetBtn', [g(device.reset_art(d, False, 0.56), class_='state'), g(device.reset_art(d, True, 0.56), class_='state')], px, 489))
    o(named('btn', tap_area(-186, -252, 372, 462), px, py))
    o(named('btn2', tap_area(-58, -78, 116, 156), px + 255, py + 137))
    o(named('subcam1', juice_view(d), hidden=True))
    # The tray keeps the puzzle's own units (cells of 119 from (0, 90)) at 0.9 of the canvas, so that
    # its right-hand column stays clear of the inventory's round buttons.
    o(named('subcam2', puzzle_view(d), *PUZZLE_AT, hidden=True, extra=f'scale({PUZZLE_SCALE})'))
    d.write(out, 'Close-up 2 of chapter 6: the fruit press with its tray of apples and pears, the juice hatch, and the puzzle. 850 x 540.')


def juice_view(d):
    """The juice hatch opened wide: the spout, a drip grill, a little shelf; juice and key come later."""
    wh = d.lin(WHITE, 0, 0, 1, 1)
    inside = d.lin([(0, '#1e2a3e'), (1, '#3a4a62')], 0, 0, 0, 1)
    st = d.lin(STEEL, 0, 0, 1, 0)
    gl = d.lin(GOLD, 0, 0, 0, 1)
    o = [rect(0, 0, 850, 540, fill=f'url(#{wh})'),
         rect(0, 20, 850, 18, fill=f'url(#{gl})', stroke=INK, stroke_width=1.6),
         text(425, 34.5, 'NEEDLE  PRESS  ·  JUICE', font_family=FONT, font_size=13, font_weight='bold', fill='#5a2e08', text_anchor='middle'),
         rect(150, 64, 540, 440, rx=36, fill='#d6d0c2', stroke=INK, stroke_width=3),
         rect(176, 88, 488, 392, rx=24, fill=f'url(#{inside})', stroke=INK, stroke_width=2.4),
         # the door swung open on the right
         poly([(690, 80), (800, 40), (800, 520), (690, 490)], fill=f'url(#{wh})', stroke=INK, stroke_width=3, stroke_linejoin='round'),
         poly([(706, 110), (786, 82), (786, 470), (706, 458)], fill='#9fd4e8', opacity=0.45, stroke=INK, stroke_width=1.6),
         rect(740, 250, 26, 70, rx=8, fill=f'url(#{gl})', stroke=INK, stroke_width=1.8),
         # the spout
         rect(510, 88, 100, 30, fill=f'url(#{st})', stroke=INK, stroke_width=2),
         path('M540,118 L580,118 L572,170 L548,170Z', fill=f'url(#{st})', stroke=INK, stroke_width=2, stroke_linejoin='round'),
         ellipse(560, 170, 12, 4, fill='#23304a'),
         path('M560,176 q-5,10 0,15 q5,-5 0,-15z', fill='#f4b63e', stroke=INK, stroke_width=1),
         # the drip grill
         rect(440, 440, 220, 22, rx=6, fill=f'url(#{st})', stroke=INK, stroke_width=2)]
    for x in range(452, 650, 16):
        o.append(rect(x, 446, 8, 10, rx=2, fill='#5a6270'))
    # the shelf where the key drops
    o += [rect(300, 282, 200, 18, rx=5, fill=f'url(#{gl})', stroke=INK, stroke_width=2),
          rect(308, 300, 184, 8, fill='#3a2a14', opacity=0.4),
          text(400, 330, 'KEY TRAY', font_family=FONT, font_size=15, font_weight='bold', fill='#c3cad4', text_anchor='middle'),
          g(needle_icon(1.8, '#8a98a8'), transform='translate(240 440)')]
    o.append(named('juice', [juice_glass(d, 1.5, True)], 560, 441, hidden=True))
    o.append(named('key', [gold_key(d, 1.6), tap_area(-70, -32, 140, 64)], 410, 262, hidden=True))
    return '\n'.join(o)


PUZZLE_AT = (22, 24)       # the puzzle view's origin in the close-up
PUZZLE_SCALE = 0.9


def puzzle_view(d):
    """The tray in the puzzle's own units (its origin at PUZZLE_AT, scaled): the goal sign,
    the board, the twelve pieces in two states each, and the reset button."""
    bgc = d.lin([(0, '#1f6f73'), (1, '#154e52')], 0, 0, 0, 1)
    # the backdrop covers the whole close-up, in the view's own units
    x0, y0 = -PUZZLE_AT[0] / PUZZLE_SCALE, -PUZZLE_AT[1] / PUZZLE_SCALE
    w, h = 850 / PUZZLE_SCALE, 540 / PUZZLE_SCALE
    o = [rect(x0, y0, w, h, fill=f'url(#{bgc})'),
         rect(x0, y0, w, h, fill='none', stroke='#f4a23e', stroke_width=8 / PUZZLE_SCALE),
         device.goal_sign(d), device.board_art(d)]
    for r, row in enumerate(device.START):
        for c, n in enumerate(row):
            if not n:
                continue
            x, y = device.piece_origin(c, r)
            o.append(named(f'item{n}__puzzle', [g(device.piece_art(d, n, 1), class_='state'), g(device.piece_art(d, n, 2), class_='state')], x, y))
    o.append(named('resetBtn__puzzle', [device.reset_art(d, True, 1.0), tap_area(-34, -34, 68, 68)], 416, 494))
    o.append(text(470, 502, 'RESET', font_family=FONT, font_size=20, font_weight='bold', fill='#fbf6ea'))
    return '\n'.join(o)


# ---- close-up 3: the lights cabinet ------------------------------------------------------------

SMALL_SW = dict(x0=-78, y0=-46, dx=26, dy=92, s=0.4)
BIG_SW = dict(x0=155, y0=212, dx=90, dy=194, s=1.2)


def closeup3(out):
    d = Doc('c', (0, 0, 850, 540))
    W = world(d)
    o = d.out
    k = 1.4 / scene.CABINET_S
    at = scene.CABINET
    cx, cy, cs = 425, 278, 1.42
    bg = [view_behind(d, W, at, k * 0.5, -40, 600, []), pillar(d, 250, 600, -10, 560)]
    o(in_view(d, bg))
    o(g(cabinet(d, 1.0, small_switches=False), transform=f'translate({cx} {cy}) scale({cs})'))
    for n in range(1, 15):
        x, y = switch_xy(n, SMALL_SW['x0'], SMALL_SW['y0'], SMALL_SW['dx'], SMALL_SW['dy'])
        s = SMALL_SW['s'] * cs
        o(named(f'item{n}', [g(toggle(d, 1, s), class_='state'), g(toggle(d, 2, s), class_='state')], cx + x * cs, cy + y * cs))
    o(named('btn', tap_area(-150, -240, 300, 470), cx, cy))
    o(named('subcam1', switch_view(d), hidden=True))
    o(named('subcam2', open_cabinet_view(d), hidden=True))
    d.write(out, 'Close-up 3 of chapter 6: the halo lights cabinet with its fourteen switches; set right, it opens on the elevator code. 850 x 540.')


def panel_backdrop(d):
    wh = d.lin(WHITE, 0, 0, 1, 1)
    return [rect(0, 0, 850, 540, fill='#23304a'),
            rect(40, 24, 770, 496, rx=26, fill=f'url(#{wh})', stroke=INK, stroke_width=3),
            rect(110, 44, 630, 56, rx=10, fill='#1f6f73'),
            text(425, 83, 'HALO LIGHTS', font_family=FONT, font_size=30, font_weight='bold', fill='#ffffff', text_anchor='middle')]


def switch_view(d):
    """The fourteen switches large, in two rows of seven, numbered; each takes a tap on its `btn`."""
    o = panel_backdrop(d)
    o.append(rect(100, 120, 650, 384, rx=14, fill='#3a4256', stroke=INK, stroke_width=2.4))
    for n in range(1, 15):
        x, y = switch_xy(n, BIG_SW['x0'], BIG_SW['y0'], BIG_SW['dx'], BIG_SW['dy'])
        o.append(text(x, y + 84, str(n), font_family=FONT, font_size=16, font_weight='bold', fill='#fbf6ea', text_anchor='middle'))
        o.append(named(f'item{n}__big', [g(toggle(d, 1, BIG_SW['s']), class_='state'), g(toggle(d, 2, BIG_SW['s']), class_='state'),
                                     named(f'btn__{n}', tap_area(-42, -64, 84, 130))], x, y))
    return '\n'.join(o)


def open_cabinet_view(d):
    """The cabinet's front swung open: wiring, and the elevator's service plate with the code."""
    o = panel_backdrop(d)
    o.append(rect(100, 120, 650, 384, rx=14, fill='#1a2232', stroke=INK, stroke_width=2.4))
    # wires and a relay strip
    for k, col in enumerate(['#d7372c', '#f4a23e', '#2f9c9c', '#a6c93c', '#fbf6ea']):
        y = 150 + k * 12
        o.append(path(f'M120,{y} C220,{y + 30} 260,{y + 270} 170,{y + 300}', stroke=col, stroke_width=4, fill='none'))
        o.append(path(f'M730,{y} C640,{y + 40} 600,{y + 270} 690,{y + 300}', stroke=col, stroke_width=4, fill='none'))
    for x in range(300, 560, 40):
        o.append(rect(x, 138, 28, 34, rx=4, fill='#5a6270', stroke=INK, stroke_width=1.4))
        o.append(circle(x + 14, 148, 4, fill='#5ee05a'))
    o.append(g(code_card(d, 1.35), transform='translate(425 330)'))
    return '\n'.join(o)


# ---- close-up 4: the elevator keypad -----------------------------------------------------------

KEYPAD_AT = (410, 290)
KEYPAD_K = 1.42


def closeup4(out):
    d = Doc('e', (0, 0, 850, 540))
    o = d.out
    core = d.lin([(0, '#e2ddd2'), (1, '#fbf8f2')], 0, 0, 1, 0)
    gl = d.lin(GOLD, 0, 0, 1, 0)
    dr = d.lin(STEEL, 0, 0, 1, 0)
    bg = [rect(0, 0, 850, 540, fill=f'url(#{core})'),
          # the elevator's frame and door at the left
          rect(0, 0, 150, 540, fill=f'url(#{gl})', stroke=INK, stroke_width=2.4),
          rect(0, 0, 118, 540, fill=f'url(#{dr})', stroke=INK, stroke_width=2),
          line(60, 0, 60, 540, stroke='#ffffff', stroke_width=2, opacity=0.6),
          # the gold trim of the core's edge at the right
          rect(800, 0, 20, 540, fill='#f4a23e'), rect(820, 0, 40, 540, fill='#d6d0c2'),
          # the core's panel seams
          line(230, 0, 230, 540, stroke='#d6d0c2', stroke_width=3), line(780, 0, 780, 540, stroke='#d6d0c2', stroke_width=3),
          rect(150, 0, 650, 14, fill='#1f6f73'),
          # the call lamp and what the keypad wants
          rect(600, 60, 120, 250, rx=14, fill='#fbf6ea', stroke=INK, stroke_width=2),
          text(660, 92, 'DOOR', font_family=FONT, font_size=20, font_weight='bold', fill='#1f6f73', text_anchor='middle'),
          g(lamp(d, False, 1.6), transform='translate(660 140)'),
          line(616, 190, 704, 190, stroke='#d6d0c2', stroke_width=2),
          text(660, 222, 'SERVICE', font_family=FONT, font_size=15, font_weight='bold', fill='#5a6270', text_anchor='middle'),
          text(660, 242, 'CODE', font_family=FONT, font_size=15, font_weight='bold', fill='#5a6270', text_anchor='middle'),
          g([circle(x, 0, 5, fill='#5a6270') for x in (-21, -7, 7, 21)], transform='translate(660 266)'),
          text(660, 292, '4 digits', font_family=FONT, font_size=13, fill='#5a6270', text_anchor='middle'),
          # the floor plate: this is the top of the tower
          rect(600, 340, 120, 120, rx=14, fill=f'url(#{gl})', stroke=INK, stroke_width=2),
          g(needle_icon(2.2, '#5a2e08'), transform='translate(660 432)'),
          text(660, 452, '520 FT', font_family=FONT, font_size=13, font_weight='bold', fill='#5a2e08', text_anchor='middle'),
          ellipse(KEYPAD_AT[0] + 10, KEYPAD_AT[1] + 10, 170, 250, fill='#3a2a14', opacity=0.12)]
    o(in_view(d, bg))
    kx, ky = KEYPAD_AT
    o(g(keypad(d, 1.0, display=True), transform=f'translate({kx} {ky}) scale({KEYPAD_K})'))
    # the digits, each a key over the plate's art
    for n, (x, y) in key_positions(KEYPAD_K).items():
        o(named(f'btn{n}', [g(key_cap(d, n, KEYPAD_K, 0, 0)), tap_area(-36, -32, 72, 68)], kx + x, ky + y))
    # the display's text: white while typing, black for a wrong code
    o(f'<text id="tb" x="{kx}" y="{f(ky + (-121 + 15) * KEYPAD_K)}" font-family="{FONT}" font-size="44" font-weight="bold" fill="#ffffff" text-anchor="middle"></text>')
    o(named('greenLight', lamp(d, True, 1.6), 660, 140, hidden=True))
    d.write(out, 'Close-up 4 of chapter 6: the elevator keypad. 850 x 540.')


# ---- close-up 5: the fruit bowl ----------------------------------------------------------------

def closeup5(out):
    d = Doc('f', (0, 0, 850, 540))
    W = world(d)
    o = d.out
    k = 2.7
    at = scene.BOWL
    top = d.lin([(0, '#fbf6ea'), (1, '#d6d0c2')], 0, 0, 0, 1)
    bg = [view_behind(d, W, at, k, -40, 270 + (scene.SILL - at[1]) * k, scene.MULLIONS),
          lower_wall(d, 270 + (scene.SILL - at[1]) * k, 600),
          rect(-10, 430, 870, 120, fill=f'url(#{top})', stroke=INK, stroke_width=2),
          g(juice_glass(d, 1.3, True), transform='translate(720 470)'),
          g(device.press(d, 1.0), transform='translate(-40 262) scale(0.82)')]
    o(in_view(d, bg))
    bx, by = 425, 352
    s = 2.4
    o(g(fruit_bowl_back(d, s), transform=f'translate({bx} {by})'))
    o(named('apples', apples_heap(d, s), bx, by))
    o(g(fruit_bowl_front(d, s), transform=f'translate({bx} {by})'))
    d.write(out, 'Close-up 5 of chapter 6: the teal fruit bowl with its red apples. 850 x 540.')


# ---- items -------------------------------------------------------------------------------------

def item(name, draw, out_dir, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#fff2c8', 0.55), (0.7, '#fff2c8', 0.18), (1, '#fff2c8', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def items(out_dir):
    def apples(d):
        return '\n'.join([g(apple(d, 15), transform='translate(-14 10)'), g(apple(d, 15), transform='translate(16 12)'),
                          g(apple(d, 16), transform='translate(1 -12)')])
    item('ItemApple6', apples, out_dir, 'Item: three red apples from the bowl.')
    item('ItemKey6', lambda d: g(gold_key(d, 0.94), transform='rotate(-40)'), out_dir, "Item: the press's brass key, its bow the tower's silhouette.")
