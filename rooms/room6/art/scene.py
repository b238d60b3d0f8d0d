"""Room6.svg: the observation level at the top of the Needle on a clear afternoon, Seattle below."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
from world import world
import device

CEIL = 58
SILL = 352
FLOOR = 428
MULLIONS = [214, 300, 466, 632, 734]       # at the sill; they lean outward going up, as the saucer's glass does
LEAN = 0.07

# Where things stand in the scene
PRESS = (352, 286)
PRESS_S = 0.3
BOWL = (548, 334)
BOWL_S = 0.44
COUNTER = (250, 650)                  # its front's left and right ends
COUNTER_TOP = 356
DRAWER = (552, 410)                   # the drawer front's middle
ELEVATOR = (96, 306)                  # the doors' middle
ELEV_S = 0.8
KEYPAD = (192, 262)
KEYPAD_S = 0.17
CABINET = (730, 228)
CABINET_S = 0.36


def mullion_top(x, y_top=CEIL):
    return x + (x - 425) * LEAN * (SILL - y_top) / (SILL - CEIL)


def glass_band(doc, W, world_tf='', x0=0, x1=850, top=CEIL, sill=SILL, mullions=MULLIONS, lean=LEAN, centre=425, width=12, rail_y=None):
    """The view through the slanted glass: the city, a tint, reflections, the outdoor deck's glass
    rail and the mullions. In the coordinates it is drawn in."""
    o = [g(use(W, transform=world_tf) if world_tf else use(W))]
    tint = doc.lin([(0, '#bfe6f6', 0.06), (1, '#7ab8d8', 0.16)], 0, top, 0, sill, user=True)
    o.append(rect(x0, top, x1 - x0, sill - top, fill=f'url(#{tint})'))
    # the outdoor deck beyond the glass: its rail posts and glass
    ry = rail_y if rail_y is not None else sill - (sill - top) * 0.2
    o.append(rect(x0, ry, x1 - x0, sill - ry, fill='#dff2fa', opacity=0.22))
    o.append(rect(x0, ry - 3, x1 - x0, 3, fill='#e8eef2', opacity=0.9))
    step = (sill - top) * 0.42
    xx = x0 + 20
    while xx < x1:
        o.append(rect(xx, ry - 3, 3, sill - ry + 3, fill='#c3cad4', opacity=0.8))
        xx += step
    st = doc.lin(WHITE, 0, 0, 1, 0)
    for x in mullions:
        tx = x + (x - centre) * lean
        o.append(poly([(tx - width / 2, top), (tx + width / 2, top), (x + width / 2, sill), (x - width / 2, sill)], fill=f'url(#{st})', stroke=INK, stroke_width=width / 10))
        o.append(poly([(tx - width * 0.1 + 18, top), (tx + 34, top), (x + 14, sill), (x + 4, sill)], fill='#ffffff', opacity=0.07))
    return '\n'.join(o)


def ceiling(doc, top=0, bottom=CEIL, cx=425, w=850):
    """The round room's ceiling: white, radial ribs, a gold ring and a band of lights."""
    c = doc.lin([(0, '#e9e4da'), (1, '#fbf8f2')], 0, top, 0, bottom, user=True)
    o = [rect(cx - w / 2 - 200, top - 100, w + 400, bottom - top + 100, fill=f'url(#{c})')]
    for k in range(-9, 10):
        o.append(line(cx + k * 20, top - 60, cx + k * 110, bottom, stroke='#d6d0c2', stroke_width=2))
    o.append(rect(cx - w / 2 - 200, bottom - 12, w + 400, 8, fill='#f4a23e'))
    o.append(rect(cx - w / 2 - 200, bottom - 4, w + 400, 4, fill='#c96f1c'))
    for k in range(-8, 9):
        o.append(ellipse(cx + k * 106, bottom - 26, 14, 4, fill='#fff7dc'))
        o.append(ellipse(cx + k * 106, bottom - 26, 22, 7, fill='#ffe7a8', opacity=0.3))
    return '\n'.join(o)


def floor(doc, top=FLOOR, bottom=540, cx=425):
    """Warm terrazzo with rings round the tower's core."""
    fl = doc.lin([(0, '#d9c3a4'), (1, '#b8987a')], 0, top, 0, bottom, user=True)
    o = [rect(-200, top, 1300, bottom - top + 20, fill=f'url(#{fl})')]
    for k, col in enumerate(['#c96f1c', '#2f9c9c', '#c96f1c']):
        ry = 40 + k * 42
        o.append(ellipse(cx, top + 160 + k * 30, 700 + k * 160, 140 + ry, fill='none', stroke=col, stroke_width=3, opacity=0.55))
    return '\n'.join(o)


def glass_floor(doc, cx=470, cy=528, rx=300, ry=44):
    """The turning glass floor in front of the bar, with the city 500 feet straight down through it:
    streets, roofs and trees seen from above, under tinted glass with steel ribs."""
    import random
    rnd = random.Random(62)
    cl = doc.clip(ellipse(cx, cy, rx, ry))
    ground = doc.lin([(0, '#6f8a72'), (1, '#4f6e56')], 0, cy - ry, 0, cy + ry, user=True)
    inner = [rect(cx - rx, cy - ry, 2 * rx, 2 * ry, fill=f'url(#{ground})')]
    for k in range(-8, 9):      # streets seen from above, converging slightly with the view
        inner.append(line(cx + k * 36, cy - ry, cx + k * 40, cy + ry, stroke='#c9c2b4', stroke_width=3))
    for y in range(int(cy - ry) + 10, int(cy + ry), 22):
        inner.append(line(cx - rx, y, cx + rx, y, stroke='#c9c2b4', stroke_width=3))
    cols = ['#d8cfc0', '#a8b4c0', '#b98a74', '#e2dcd0', '#9aa4b0']
    for _ in range(120):
        x, y = rnd.uniform(cx - rx, cx + rx), rnd.uniform(cy - ry, cy + ry)
        if rnd.random() < 0.35:
            inner.append(circle(x, y, rnd.uniform(3, 6), fill=rnd.choice(['#2f5e44', '#3f7452'])))
        else:
            inner.append(rect(x, y, rnd.uniform(8, 16), rnd.uniform(5, 10), fill=rnd.choice(cols)))
    # the tower's own shadow falling across the ground
    inner.append(path(f'M{cx - 20},{cy - ry} L{cx + 4},{cy - ry} L{cx + 90},{cy + ry} L{cx + 40},{cy + ry}Z', fill='#1f2e28', opacity=0.35))
    tint = doc.rad([(0, '#bfe6f6', 0.15), (1, '#5a8aa8', 0.45)])
    o = [ellipse(cx, cy + 3, rx + 14, ry + 6, fill='#8a7a66', opacity=0.5),
         g(inner, clip_path=f'url(#{cl})'),
         ellipse(cx, cy, rx, ry, fill=f'url(#{tint})')]
    for a in range(0, 180, 30):
        c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
        o.append(line(cx - c * rx, cy - s_ * ry, cx + c * rx, cy + s_ * ry, stroke='#dfe4ec', stroke_width=2.4, opacity=0.8))
    o.append(ellipse(cx, cy, rx * 0.5, ry * 0.5, fill='none', stroke='#dfe4ec', stroke_width=2.4, opacity=0.8))
    o.append(ellipse(cx, cy, rx, ry, fill='none', stroke='#c3cad4', stroke_width=6))
    o.append(ellipse(cx, cy, rx + 4, ry + 3, fill='none', stroke=INK, stroke_width=1.6))
    o.append(path(f'M{cx - rx * 0.7},{cy - ry * 0.5} Q{cx - rx * 0.3},{cy - ry * 0.95} {cx + rx * 0.1},{cy - ry * 0.9}', stroke='#ffffff', stroke_width=4, fill='none', opacity=0.5))
    return '\n'.join(o)


def lower_wall(doc, top=SILL, bottom=FLOOR, x0=-100, x1=950):
    """The sill ledge and the teal panels under the windows."""
    ledge = doc.lin(WHITE, 0, 0, 0, 1)
    pn = doc.lin([(0, '#3aa5a2'), (1, '#1f6f73')], 0, top, 0, bottom, user=True)
    o = [rect(x0, top, x1 - x0, bottom - top, fill=f'url(#{pn})'),
         rect(x0, top, x1 - x0, 14, fill=f'url(#{ledge})', stroke=INK, stroke_width=1.2),
         rect(x0, top + 14, x1 - x0, 3, fill='#f4a23e')]
    for x in range(int(x0) + 40, int(x1), 80):
        o.append(rect(x, top + 24, 2, bottom - top - 30, fill='#175a5e', opacity=0.6))
    o.append(rect(x0, bottom - 6, x1 - x0, 6, fill='#175a5e'))
    return '\n'.join(o)


def elevator(doc, s=1.0):
    """The elevator in its white core, origin at the doors' middle: doors 112 x 290 at s = 1, a gold
    frame, an arched indicator with the dark signal lamp above."""
    wh = doc.lin(WHITE, 0, 0, 1, 0)
    dr = doc.lin(STEEL, 0, 0, 1, 0)
    gl = doc.lin(GOLD, 0, 0, 0, 1)
    o = [rect(-96, -250, 192, 404, fill=f'url(#{wh})', stroke=INK, stroke_width=2),
         rect(-66, -154, 132, 310, rx=4, fill=f'url(#{gl})', stroke=INK, stroke_width=2),
         rect(-56, -145, 112, 292, fill='#3a4256'),
         rect(-56, -145, 55, 292, fill=f'url(#{dr})', stroke=INK, stroke_width=1.4),
         rect(1, -145, 55, 292, fill=f'url(#{dr})', stroke=INK, stroke_width=1.4),
         line(-28, -130, -28, 130, stroke='#ffffff', stroke_width=1.4, opacity=0.6),
         line(28, -130, 28, 130, stroke='#ffffff', stroke_width=1.4, opacity=0.6),
         # the indicator arch
         path('M-52,-160 A52,30 0 0 1 52,-160Z', fill='#fbf6ea', stroke=INK, stroke_width=2),
         path(arc_path(0, -160, 40, 200, 340), stroke='#c96f1c', stroke_width=2, fill='none')]
    for k, a in enumerate(range(205, 340, 27)):
        c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))
        o.append(circle(c * 40, -160 + sn * 22, 2.4, fill='#c96f1c'))
    o.append(line(0, -160, -30, -176, stroke=INK, stroke_width=2.4, stroke_linecap='round'))
    o.append(g(lamp(doc, False, 0.9), transform='translate(0 -214)'))
    return g(o, transform=f'scale({f(s)})') if s != 1 else '\n'.join(o)


def elevator_open(doc, s=1.0):
    """The doors slid into the walls: a warm lit cabin with a handrail and a floor."""
    cab = doc.lin([(0, '#fff1cc'), (1, '#f0c27a')], 0, 0, 0, 1)
    dr = doc.lin(STEEL, 0, 0, 1, 0)
    o = [rect(-56, -145, 112, 292, fill=f'url(#{cab})'),
         poly([(-56, -145), (-36, -125), (-36, 120), (-56, 147)], fill='#e2a95a'),
         poly([(56, -145), (36, -125), (36, 120), (56, 147)], fill='#e2a95a'),
         rect(-36, -125, 72, 245, fill='#fff6dc', opacity=0.6),
         poly([(-56, 147), (-36, 120), (36, 120), (56, 147)], fill='#b98a5a'),
         rect(-36, 40, 72, 5, rx=2, fill='#c96f1c'),
         rect(-58, -145, 6, 292, fill=f'url(#{dr})', stroke=INK, stroke_width=1),
         rect(52, -145, 6, 292, fill=f'url(#{dr})', stroke=INK, stroke_width=1),
         g(needle_icon(1.6, '#c96f1c'), transform='translate(0 -40)')]
    return g(o, transform=f'scale({f(s)})') if s != 1 else '\n'.join(o)


def counter_front(doc, x0, x1, top, bottom, drawer_at=None, drawer_s=1.0, with_drawer=True):
    """The juice bar: a honey-wood front with vertical slats and a gold kick plate, and its top."""
    wd = doc.lin(WOOD, 0, 0, 0, 1)
    topc = doc.lin([(0, '#fbf6ea'), (1, '#d6d0c2')], 0, 0, 0, 1)
    h = bottom - top
    o = [rect(x0, top, x1 - x0, h, fill=f'url(#{wd})', stroke=INK, stroke_width=2)]
    for x in range(int(x0) + 20, int(x1), 26):
        o.append(rect(x, top + 4, 2, h - 12, fill='#8e5a2c', opacity=0.5))
    o.append(rect(x0, bottom - h * 0.12, x1 - x0, h * 0.12, fill='#c96f1c', stroke=INK, stroke_width=1.6))
    th = min(h * 0.14, 26)
    o.append(rect(x0 - 8, top - th, x1 - x0 + 16, th, rx=3, fill=f'url(#{topc})', stroke=INK, stroke_width=2))
    if drawer_at and with_drawer:
        o.append(drawer_closed(doc, drawer_s, drawer_at))
    return '\n'.join(o)


def drawer_closed(doc, s, at):
    """The locked drawer's front, 170 x 60 at s = 1, with a gold pull and a keyhole."""
    x, y = at
    wd = doc.lin([(0, '#f0c08a'), (1, '#a86e38')], 0, 0, 0, 1)
    gl = doc.lin(GOLD, 0, 0, 0, 1)
    return g([rect(-85, -30, 170, 60, rx=5, fill='#5a3818'),
              rect(-82, -28, 164, 56, rx=4, fill=f'url(#{wd})', stroke=INK, stroke_width=2),
              rect(-40, -16, 80, 10, rx=5, fill=f'url(#{gl})', stroke=INK, stroke_width=1.6),
              circle(0, 10, 9, fill=f'url(#{gl})', stroke=INK, stroke_width=1.6),
              path('M-2.2,7 a2.6,2.6 0 1 1 4.4,0 l1.4,8 h-7.2z', fill='#23304a')],
             transform=f'translate({f(x)} {f(y)}) scale({f(s)})')


def drawer_open(doc, s, at, card=True, depth=64, card_s=0.5, squash=0.62):
    """The drawer pulled out: its inside seen from above with the pattern card lying in it, the front
    lower and nearer; `depth` is how far the inside runs down to the front (64 at s = 1)."""
    x, y = at
    wd = doc.lin([(0, '#f0c08a'), (1, '#a86e38')], 0, 0, 0, 1)
    gl = doc.lin(GOLD, 0, 0, 0, 1)
    inside = doc.lin([(0, '#3a2410'), (1, '#6a4220')], 0, 0, 0, 1)
    b = depth - 24
    o = [rect(-85, -30, 170, 60, rx=5, fill='#1e140a'),
         poly([(-82, -24), (82, -24), (100, b), (-100, b)], fill=f'url(#{inside})', stroke=INK, stroke_width=2),
         poly([(-100, b), (-82, -24), (-88, -24), (-108, b + 4)], fill='#8e5a2c', stroke=INK, stroke_width=1.2),
         poly([(100, b), (82, -24), (88, -24), (108, b + 4)], fill='#8e5a2c', stroke=INK, stroke_width=1.2)]
    if card:
        o.append(g(pattern_card(doc, card_s), transform=f'translate(0 {f(b / 2 - 12)}) scale(1 {f(squash)})'))
    o += [rect(-106, b, 212, 70, rx=5, fill=f'url(#{wd})', stroke=INK, stroke_width=2),
          rect(-50, b + 12, 100, 12, rx=6, fill=f'url(#{gl})', stroke=INK, stroke_width=1.6),
          circle(0, b + 44, 11, fill=f'url(#{gl})', stroke=INK, stroke_width=1.6),
          path(f'M-2.6,{f(b + 40.5)} a3,3 0 1 1 5.2,0 l1.6,9 h-8.4z', fill='#23304a')]
    return g(o, transform=f'translate({f(x)} {f(y)}) scale({f(s)})')


def cabinet(doc, s=1.0, small_switches=True):
    """The lights cabinet on the pillar: a white box 220 x 330 at s = 1 centred on its origin, a teal
    title plate "HALO LIGHTS", two rows of seven switches behind glass, a gold lock plate."""
    wh = doc.lin(WHITE, 0, 0, 1, 1)
    o = [rect(-110, -165, 220, 330, rx=12, fill=f'url(#{wh})', stroke=INK, stroke_width=2.4),
         rect(-96, -150, 192, 40, rx=6, fill='#1f6f73'),
         text(0, -123, 'HALO LIGHTS', font_family='DejaVu Sans', font_size=19, font_weight='bold', fill='#ffffff', text_anchor='middle'),
         rect(-96, -96, 192, 190, rx=8, fill='#3a4256', stroke=INK, stroke_width=2)]
    if small_switches:
        for k in range(1, 15):
            x, y = switch_xy(k, -78, -48, 26, 96)
            o.append(g(toggle(doc, 1, 0.38), transform=f'translate({f(x)} {f(y)})'))
    o += [rect(-40, 110, 80, 40, rx=6, fill=f'url(#{doc.lin(GOLD, 0, 0, 0, 1)})', stroke=INK, stroke_width=2),
          circle(0, 130, 8, fill='#5a2e08'),
          g(needle_icon(0.9, '#1f6f73'), transform='translate(-78 150)'),
          g(needle_icon(0.9, '#1f6f73'), transform='translate(78 150)')]
    return g(o, transform=f'scale({f(s)})') if s != 1 else '\n'.join(o)


def pillar(doc, x0, x1, top, bottom):
    wh = doc.lin([(0, '#d6d0c2'), (0.3, '#ffffff'), (1, '#cfc8b8')], 0, 0, 1, 0)
    return '\n'.join([rect(x0, top, x1 - x0, bottom - top, fill=f'url(#{wh})', stroke=INK, stroke_width=1.6),
                      rect(x0 + 6, top, 4, bottom - top, fill='#f4a23e', opacity=0.9),
                      rect(x1 - 10, top, 4, bottom - top, fill='#f4a23e', opacity=0.9)])


def background(d, W):
    """Everything of the scene behind its named children, as one group (patches reuse it)."""
    o = []
    o.append(glass_band(d, W))
    o.append(ceiling(d))
    o.append(lower_wall(d))
    o.append(floor(d))
    o.append(glass_floor(d))
    # the elevator core on the left
    core = d.lin([(0, '#e2ddd2'), (1, '#fbf8f2')], 0, 0, 1, 0)
    o.append(rect(0, CEIL, 210, FLOOR - CEIL + 8, fill=f'url(#{core})', stroke=INK, stroke_width=1.6))
    o.append(rect(0, CEIL, 210, 10, fill='#1f6f73'))
    o.append(rect(204, CEIL, 6, FLOOR - CEIL + 8, fill='#f4a23e'))
    o.append(g(elevator(d), transform=f'translate({ELEVATOR[0]} {ELEVATOR[1]}) scale({ELEV_S})'))
    o.append(text(ELEVATOR[0], 92, '520 FT', font_family='DejaVu Sans', font_size=11, font_weight='bold', fill='#1f6f73', text_anchor='middle'))
    # the keypad beside the doors
    o.append(g(keypad(d, 1.0), transform=f'translate({KEYPAD[0]} {KEYPAD[1]}) scale({KEYPAD_S})'))
    # the pillar with the lights cabinet
    o.append(pillar(d, 686, 774, CEIL, FLOOR + 4))
    o.append(g(cabinet(d), transform=f'translate({CABINET[0]} {CABINET[1]}) scale({CABINET_S})'))
    # the counter, the press and the bowl on it
    o.append(ellipse(450, FLOOR + 30, 230, 16, fill='#6a4a2a', opacity=0.3))
    o.append(counter_front(d, COUNTER[0], COUNTER[1], COUNTER_TOP + 10, FLOOR + 22, DRAWER, 0.56))
    o.append(g(device.press(d, PRESS_S, device.press_glass(d)), transform=f'translate({PRESS[0]} {PRESS[1]})'))
    # a juice glass and a stack of cups: the bar is a juice bar
    o.append(g(juice_glass(d, 0.34, True), transform='translate(612 350)'))
    return d.group_def('\n'.join(o))


def juice_glass(d, s, full=True):
    """A tall glass, 60 x 120 at s = 1, its foot at the origin: full of golden apple juice with a slice."""
    jc = d.lin([(0, '#ffd36a'), (1, '#e8901e')], 0, 0, 0, 1)
    o = [path('M-30,-120 L30,-120 L24,0 L-24,0Z', fill='#e8f6fc', opacity=0.6, stroke=INK, stroke_width=2.4, stroke_linejoin='round')]
    if full:
        o.append(path('M-27,-96 L27,-96 L22.5,-4 L-22.5,-4Z', fill=f'url(#{jc})'))
        o.append(ellipse(0, -96, 27, 4, fill='#ffe69a'))
        o.append(path('M12,-126 A20,20 0 0 1 34,-104 L12,-104Z', fill='#fff4d0', stroke='#d7372c', stroke_width=3))
    o.append(path('M-20,-110 L-16,-12', stroke='#ffffff', stroke_width=4, opacity=0.6, stroke_linecap='round'))
    return g(o, transform=f'scale({f(s)})')


def build(out):
    d = Doc('s', (0, 0, 850, 540))
    W = world(d)
    B = background(d, W)
    o = d.out
    o(in_view(d, use(B)))
    # the bowl of apples on the counter (outside the background, so the patch below can leave them out)
    o(g([fruit_bowl_back(d, BOWL_S), apples_heap(d, BOWL_S), fruit_bowl_front(d, BOWL_S)], transform=f'translate({BOWL[0]} {BOWL[1]})'))
    # the lamp over the elevator, lit once the code is right
    lamp_at = (ELEVATOR[0], ELEVATOR[1] - 214 * ELEV_S)
    o(named('greenLight', lamp(d, True, 0.9 * ELEV_S), *lamp_at, hidden=True))
    # the elevator open
    o(named('openDoor', g(elevator_open(d), transform=f'scale({ELEV_S})'), *ELEVATOR, hidden=True))
    # the bowl emptied: the background again, clipped round the apples, and the empty bowl
    bx, by = BOWL
    cl = d.clip(rect(-36, -40, 72, 42))
    o(named('noApples', [g(use(B, transform=f'translate({-bx} {-by})'), clip_path=f'url(#{cl})'),
                         fruit_bowl_back(d, BOWL_S), fruit_bowl_front(d, BOWL_S)], bx, by, hidden=True))
    # the drawer pulled out
    # (the key stays in its lock, as close-up 1 shows it)
    kc = d.clip(rect(-12, -2, 24, 40))
    key_in_lock = g(g(gold_key(d, 0.5), transform='rotate(-90) translate(-4 0)'), clip_path=f'url(#{kc})', transform=f'translate(0 {f(84 * 0.56)})')
    o(named('openDrawer', [drawer_open(d, 0.56, (0, 0)), key_in_lock], *DRAWER, hidden=True))
    # openers: invisible areas over the objects, above the art
    o(named('closeup_btn_1', tap_area(-56, -26, 112, 64), *DRAWER))
    o(named('closeup_btn_2', tap_area(-62, -78, 160, 146), *PRESS))
    o(named('closeup_btn_3', tap_area(-44, -64, 88, 128), *CABINET))
    o(named('closeup_btn_4', tap_area(-24, -36, 48, 72), *KEYPAD))
    o(named('closeup_btn_5', tap_area(-40, -36, 80, 60), *BOWL))
    # the way out: the open elevator, topmost
    o(named('doorOpen', tap_area(-45, -116, 90, 234), *ELEVATOR, hidden=True))
    d.write(out, 'Chapter 6, Space Needle: the observation level on a clear afternoon, Mount Rainier over Seattle. 850 x 540.')
