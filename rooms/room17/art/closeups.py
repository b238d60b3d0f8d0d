"""The nine close-ups of chapter 17, each a larger view of one part of the hall."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from things import *

W, H = 850, 540
FONT = 'DejaVu Sans'


def doc():
    return Doc('c', (0, 0, W, H))


def wall_and_floor(d, floor_y=430, bw=72, bh=26):
    tile = d.add_def(lambda i: (
        f'<pattern id="{i}" width="160" height="80" patternUnits="userSpaceOnUse">'
        f'<rect width="160" height="80" fill="#caa57a"/><rect width="80" height="40" fill="#b88e5e"/>'
        f'<rect x="80" y="40" width="80" height="40" fill="#b88e5e"/></pattern>'))
    shade = d.lin([(0, '#000', 0.3), (0.3, '#000', 0.05), (1, '#000', 0.2)])
    o = [brick_wall(d, 0, 0, W, floor_y, bw=bw, bh=bh)]
    if floor_y < H:
        o += [rect(0, floor_y, W, H - floor_y, fill=f'url(#{tile})'),
              rect(0, floor_y, W, H - floor_y, fill=f'url(#{shade})'),
              rect(0, floor_y - 4, W, 12, fill=STONE_SHADE, stroke=INK, stroke_width=2)]
    return g(o)


def write(d, o, name, comment, out):
    d.out(g(o))
    d.write(f'{out}/{name}.svg', comment)


# 1 --------------------------------------------------------------------------------------------
def closet(out):
    d = doc()
    x, y, w, h = 270, 50, 310, 430
    s = 1.0
    o = [wall_and_floor(d, 470), cabinet_body(d, x, y, w, h, s),
         cabinet_inside(d, x, y, w, h, s, shelves=(0.3,))]
    # the clue on the closet's back wall: the sceptre set in its holder, then eagle, crown, orb
    card = [rect(-118, -46, 236, 92, rx=6, fill='#f3e6c4', stroke=INK, stroke_width=2.4),
            rect(-110, -38, 220, 76, rx=4, fill='none', stroke=GOLD_DARK, stroke_width=1.5),
            g(sceptre_complete(d, 0.24), transform='translate(-88 6)'),
            path('M-70,0 h14 m-6,-6 l6,6 l-6,6', fill='none', stroke=INK, stroke_width=2.4),
            g(emblem(2, d, 0.95), transform='translate(-28 2)'), g(emblem(4, d, 0.95), transform='translate(28 2)'),
            g(emblem(8, d, 0.95), transform='translate(84 2)'),
            circle(0, -44, 4, fill='#8a8a8a', stroke=INK, stroke_width=1)]
    o.append(named('hint', [open_leaves(d, x, y, w, h, s), g(card, transform='translate(425 104)')], hidden=True))
    o.append(named('duster_opened', g(duster(d, 0.85), transform='rotate(-8) translate(0 30)'), 440, 230, hidden=True))
    o.append(named('btn_closet_click', [cabinet_doors(d, x, y, w, h, s)]))
    write(d, o, 'CloseupRoom17_1', 'The painted closet on the left of the hall.', out)


# 2 --------------------------------------------------------------------------------------------
def floor(out):
    d = doc()
    o = [wall_and_floor(d, 90)]
    o.append(poly([(260, 90), (590, 90), (700, 540), (150, 540)], fill=VELVET))
    o.append(poly([(278, 90), (572, 90), (676, 540), (174, 540)], fill='none', stroke=GOLD, stroke_width=5))
    for k in range(6):
        yy = 130 + k * 72
        o.append(path(f'M{f(300 - k * 14)},{f(yy)} q10,-10 20,0 q10,10 20,0', fill='none', stroke=GOLD, stroke_width=3,
                      opacity=0.6))
        o.append(path(f'M{f(530 + k * 14)},{f(yy)} q10,-10 20,0 q10,10 20,0', fill='none', stroke=GOLD, stroke_width=3,
                      opacity=0.6))
    bx, by = 425, 300
    o.append(g([ellipse(bx, by + 6, 110, 44, fill='#000', opacity=0.25),
                ellipse(bx, by, 104, 40, fill=gold_fill(d), stroke=INK, stroke_width=3.2),
                ellipse(bx, by - 10, 74, 28, fill='#d8283a', stroke=INK, stroke_width=3),
                ellipse(bx - 20, by - 18, 26, 8, fill='#ff9aa4', opacity=0.8)]))
    o.append(named('button_pressed', [ellipse(0, 0, 104, 40, fill=gold_fill(d), stroke=INK, stroke_width=3.2),
                                      ellipse(0, 0, 74, 26, fill='#8a1422', stroke=INK, stroke_width=3),
                                      ellipse(0, -6, 60, 14, fill='#000', opacity=0.2)], bx, by, hidden=True))
    dust = d.rad([(0, '#8f8576', 0.97), (0.6, '#a59b8a', 0.9), (1, '#a59b8a', 0)])
    fluff = [ellipse(0, 0, 190, 70, fill=f'url(#{dust})'), ellipse(-120, 30, 90, 34, fill=f'url(#{dust})'),
             ellipse(130, -14, 90, 32, fill=f'url(#{dust})'), ellipse(40, 50, 80, 26, fill=f'url(#{dust})')]
    for k in range(14):
        fx, fy = -150 + (k * 53) % 300, -30 + (k * 37) % 70
        fluff.append(path(f'M{fx},{fy} q8,-6 16,0 q6,4 12,-2', fill='none', stroke='#6e665a', stroke_width=2,
                          opacity=0.6))
    o.append(named('dust', fluff, bx, by))
    o.append(named('btn_floor', tap_area(-200, -90, 400, 180), bx, by))
    write(d, o, 'CloseupRoom17_2', 'The floor in front of the gate, a button under the dust.', out)


# 3 --------------------------------------------------------------------------------------------
def sceptre(out):
    d = doc()
    o = [wall_and_floor(d, H)]
    # the cupboard's top, seen close
    o.append(rect(60, 420, 730, 40, rx=8, fill=WOOD_LIGHT, stroke=INK, stroke_width=3.2))
    o.append(rect(60, 420, 730, 10, fill=GOLD, opacity=0.8))
    o.append(rect(80, 460, 690, 80, fill=WOOD, stroke=INK, stroke_width=3.2))
    o.append(painted_panel(d, 110, 470, 300, 80, 1))
    o.append(painted_panel(d, 440, 470, 300, 80, 1))
    cx, cy = 530, 370
    o.append(ellipse(cx - 100, cy + 48, 250, 20, fill='#000', opacity=0.25))
    o.append(path(f'M{cx - 330},{cy + 40} Q{cx - 340},{cy - 30} {cx - 100},{cy - 34} Q{cx + 140},{cy - 30} {cx + 130},{cy + 40} Z',
                  fill=f'url(#{d.lin([(0, "#c8344a"), (1, VELVET_DARK)])})', stroke=INK, stroke_width=3.2))
    for tx in (cx - 330, cx + 130):
        o.append(g([circle(tx, cy + 40, 10, fill=GOLD, stroke=INK, stroke_width=2),
                    path(f'M{tx - 8},{cy + 48} l-4,30 h24 l-4,-30 Z', fill=GOLD, stroke=INK, stroke_width=2)]))
    o.append(named('scepter', g(sceptre_rod(d, 1.0), transform='rotate(90)'), 530, 340))
    write(d, o, 'CloseupRoom17_3', 'The sceptre on its velvet cushion on top of the cupboard.', out)


# 4 --------------------------------------------------------------------------------------------
def cupboard(out):
    d = doc()
    x, y, w, h = 240, 110, 370, 350
    o = [wall_and_floor(d, 470), cabinet_body(d, x, y, w, h, 1.0), cabinet_doors(d, x, y, w, h, 1.0)]
    o.append(named('cupboard_open', [cabinet_inside(d, x, y, w, h, 1.0, shelves=(0.38, 0.74)),
                                     open_leaves(d, x, y, w, h, 1.0),
                                     # a folded cloth and a candle on the upper shelf
                                     rect(430, 190, 120, 26, rx=6, fill='#e8dcc0', stroke=INK, stroke_width=2),
                                     rect(470, 150, 14, 44, fill='#f4eede', stroke=INK, stroke_width=2)],
                   hidden=True))
    o.append(named('ornament', [ellipse(0, 32, 50, 8, fill='#000', opacity=0.3), ornament(d, 1.0)], 330, 330,
                   hidden=True))
    o.append(named('btn_cupboard', tap_area(x - 20, y - 20, w + 40, h + 40)))
    write(d, o, 'CloseupRoom17_4', 'The painted cupboard on the right of the hall.', out)


# 5 --------------------------------------------------------------------------------------------
SYM_CENTRE = (560, 270)
SYM_R = (205, 196)


def sym_at(k):
    a = math.radians(-90 + (k - 1) * 45)
    return SYM_CENTRE[0] + SYM_R[0] * math.cos(a), SYM_CENTRE[1] + SYM_R[1] * math.sin(a)


def holder(out):
    d = doc()
    o = [wall_and_floor(d, 480)]
    # the white stone slab set into the wall behind the symbols
    o.append(rect(330, 30, 460, 480, rx=10, fill=f'url(#{d.lin([(0, STONE), (1, STONE_SHADE)], 0, 0, 1, 1)})',
                  stroke=INK, stroke_width=3.2))
    o.append(rect(346, 46, 428, 448, rx=6, fill='none', stroke=GOLD, stroke_width=3))
    kx, ky = 550, 270
    o.append(rect(kx - 88, ky - 62, 176, 124, rx=6, fill='#3a1a10', stroke=INK, stroke_width=3))
    for k in range(1, 9):
        sx, sy = sym_at(k)
        o.append(g([circle(sx, sy, 36, fill=STONE_SHADE, stroke=INK, stroke_width=2.4),
                    circle(sx, sy, 28, fill='none', stroke=STONE_DARK, stroke_width=2)]))
    # the holder: a stone column on the left with a gilt socket at the top (below the key: unnamed
    # art above it would take its touches)
    o.append(pedestal(d, 150, 300, 150, 210, 1.0))
    o.append(named('key', key_bit_half(d, 2.2), kx - 56, ky - 16))
    plate = f'url(#{d.lin([(0, "#e4d8bc"), (1, "#a8977a")], 0, 0, 1, 1)})'
    o.append(named('plate', [rect(-96, -70, 192, 140, rx=8, fill=plate, stroke=INK, stroke_width=3.2),
                             rect(-82, -56, 164, 112, rx=5, fill='none', stroke=STONE_DARK, stroke_width=2),
                             circle(0, 0, 24, fill='none', stroke=GOLD_DARK, stroke_width=3),
                             circle(0, 0, 12, fill=STONE_DARK, opacity=0.5)], kx, ky))
    for k in range(1, 9):
        sx, sy = sym_at(k)
        o.append(named(f'sym{k}', medallion(d, k, 1.0), sx, sy, hidden=True))
    o.append(named('skepeter', sceptre_complete(d, 0.78), 225, 196, hidden=True))
    o.append(named('btn_skepeter', tap_area(-80, -70, 160, 140), 225, 300))
    write(d, o, 'CloseupRoom17_5', 'The sceptre holder and the stone plate among the eight symbols.', out)


# 6 --------------------------------------------------------------------------------------------
def altar(out):
    d = doc()
    x, y, w, h = 170, 24, 510, 516
    o = [wall_and_floor(d, H), stone_frame(d, x, y, w, h, 30), niche(d, x, y, w, h, 1.0)]
    o.append(ellipse(425, 322, 150, 16, fill=VELVET_DARK, stroke=INK, stroke_width=2.4))
    o.append(named('key_part', key_bow_half(d, 2.2), 420, 300))
    o.append(named('defence_grid', [laser_grid(d, x, y, w, h, 1.0),
                                    rect(x - 30, y + 120, 24, 40, rx=4, fill=gold_fill(d), stroke=INK, stroke_width=2.4),
                                    rect(x + w + 6, y + 120, 24, 40, rx=4, fill=gold_fill(d), stroke=INK, stroke_width=2.4),
                                    tap_area(x, y, w, h)]))
    write(d, o, 'CloseupRoom17_6', 'The altar niche behind its defence grid.', out)


# 7 --------------------------------------------------------------------------------------------
RINGS = {1: 222, 2: 176, 3: 130, 4: 86}   # outer radius of spin1..spin4
GEMS = {1: ('#e0283a', 'square'), 2: ('#2a9a5a', 'circle'), 3: ('#2a6ad8', 'triangle'), 4: ('#f4f4f4', 'diamond')}
LOCK = (425, 275)
BUTTONS = {1: (96, 175), 2: (96, 375), 3: (754, 175), 4: (754, 375)}


def gem(shape, colour, r):
    st = dict(fill=colour, stroke=INK, stroke_width=2.4)
    if shape == 'square':
        return rect(-r, -r, 2 * r, 2 * r, **st)
    if shape == 'circle':
        return circle(0, 0, r, **st)
    if shape == 'triangle':
        return poly([(0, -r * 1.2), (r * 1.1, r * 0.8), (-r * 1.1, r * 0.8)], **st)
    return poly([(0, -r * 1.25), (r, 0), (0, r * 1.25), (-r, 0)], **st)


def ring(d, k):
    ro = RINGS[k]
    ri = RINGS.get(k + 1, 46) + 4
    colour, shape = GEMS[k]
    face = d.rad([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.5, 0.5, 0.5)
    band = (f'M{-ro},0 A{ro},{ro} 0 1 1 {ro},0 A{ro},{ro} 0 1 1 {-ro},0 Z '
            f'M{-ri},0 A{ri},{ri} 0 1 0 {ri},0 A{ri},{ri} 0 1 0 {-ri},0 Z')
    o = [path(band, fill=(gold_fill(d) if k % 2 else f'url(#{d.lin([(0, "#c7912a"), (1, "#7a5210")], 0, 0, 1, 1)})'),
              fill_rule='evenodd', stroke=INK, stroke_width=3)]
    mid = (ro + ri) / 2
    for a in range(0, 360, 30):
        if a == 0:
            continue
        rad = math.radians(a - 90)
        o.append(circle(mid * math.cos(rad), mid * math.sin(rad), 3.2, fill=GOLD_DARK, opacity=0.8))
    o.append(g(gem(shape, colour, min(15, (ro - ri) * 0.36)), transform=f'translate(0 {f(-mid)})'))
    return g(o)


def ring_icon(d, k):
    """The face of button k: four rings, those it turns (k..4) with their gems, the others plain."""
    o = [circle(0, 0, 58, fill=gold_fill(d), stroke=INK, stroke_width=3.2),
         circle(0, 0, 50, fill=VELVET_DARK, stroke=INK, stroke_width=2)]
    for j in range(1, 5):
        r = 44 - (j - 1) * 10
        lit = j >= k
        o.append(circle(0, 0, r, fill='none', stroke=(GOLD_LIGHT if lit else '#6b3a3a'), stroke_width=(5 if lit else 2)))
        if lit:
            colour, shape = GEMS[j]
            o.append(g(gem(shape, colour, 4.6), transform=f'translate(0 {-r})'))
    return g(o)


def lock_key(d):
    """The key in the lock's centre: four states turning it a quarter round."""
    states = []
    for n, a in enumerate((0, 30, 60, 90)):
        states.append(f'<g class="state"{"" if n == 0 else " display=" + chr(34) + "none" + chr(34)}>'
                      + g([circle(0, 0, 42, fill='#3a1a10', stroke=INK, stroke_width=3),
                           g(key_whole(d, 1.1), transform=f'rotate({-90 + a}) translate(-16 0)')]) + '</g>')
    return ''.join(states)


def chest(out):
    d = doc()
    x, y, w, h = 170, 250, 510, 210
    o = [wall_and_floor(d, 330)]
    o.append(ellipse(425, y + h + 14, 290, 24, fill='#000', opacity=0.3))
    o.append(chest_body(d, x, y, w, h, 1.0))
    o.append(chest_lid(d, x - 8, y - 110, w + 16, 110, 1.0))
    # painted on the lid: the lock as it opens, every ring's gem in one line under the crown
    em = [circle(0, 0, 48, fill=VELVET_DARK, stroke=GOLD, stroke_width=3)]
    for j in range(1, 5):
        r = 42 - (j - 1) * 10
        colour, shape = GEMS[j]
        em.append(circle(0, 0, r, fill='none', stroke=GOLD_LIGHT, stroke_width=2.4))
        em.append(g(gem(shape, colour, 5), transform=f'translate(0 {-r})'))
    em.append(g(emblem(4, d, 0.45), transform='translate(0 -58)'))
    o.append(g(em, transform=f'translate(425 {y - 50})'))
    o.append(lock_plate(d, 425, 360, 2.0))
    o.append(named('chest_open', [chest_open_inside(d, x - 8, y, w + 16, 1.6), lock_plate(d, 425, 360, 2.0)],
                   hidden=True))
    o.append(named('gate_key', gate_key(d, 1.15), 420, 262, hidden=True))
    o.append(named('key', g(key_whole(d, 1.0), transform='translate(6 0)'), 425, 352, hidden=True))
    o.append(named('btn_lock', tap_area(-80, -90, 160, 180), 425, 360))
    # the lock's face, a view of its own
    lx, ly = LOCK
    lp = [rect(0, 0, W, H, fill='#1a0806', opacity=0.82),
          circle(lx, ly, 252, fill=f'url(#{d.rad([(0, "#6b3a1a"), (1, "#2a1008")])})', stroke=GOLD, stroke_width=6),
          circle(lx, ly, 234, fill='#2a1008', stroke=INK, stroke_width=3),
          # the crown over the face marks where every gem must stand
          g([poly([(-16, -6), (16, -6), (0, 18)], fill=GOLD, stroke=INK, stroke_width=2.4),
             g(emblem(4, d, 0.8), transform='translate(0 -24)')], transform=f'translate({lx} {ly - 250})')]
    for k in range(1, 5):
        lp.append(named(f'spin{k}', ring(d, k), lx, ly))
    for k in range(1, 5):
        bx, by = BUTTONS[k]
        lp.append(named(f'btn{k}', ring_icon(d, k), bx, by))
    lp.append(f'<g id="key__lock" transform="translate({lx} {ly})">{lock_key(d)}</g>')
    o.append(named('lock_puzzle', lp, hidden=True))
    write(d, o, 'CloseupRoom17_7', 'The chest and its ring lock.', out)


# 8 --------------------------------------------------------------------------------------------
def wheels(out):
    d = doc()
    o = [wall_and_floor(d, H)]
    o.append(rect(70, 50, 710, 440, rx=18, fill=gold_fill(d), stroke=INK, stroke_width=3.6))
    o.append(rect(92, 72, 666, 396, rx=12, fill=f'url(#{d.lin([(0, VELVET), (1, VELVET_DARK)])})', stroke=INK,
                  stroke_width=2.4))
    o.append(text(425, 150, 'GRAND KREMLIN', font_family=FONT, font_size=52, font_weight='bold', fill=GOLD_LIGHT,
                  text_anchor='middle', stroke=INK, stroke_width=1.5))
    for k in range(6):
        o.append(circle(140 + k * 114, 440, 6, fill=GOLD, stroke=INK, stroke_width=1.5))
    for i in range(1, 7):
        cx = 425 + (i - 3.5) * 100
        o.append(wheel_drum(d, cx, 300, 80, 150, 1.0))
        states = []
        for n, letter in enumerate(LETTERS):
            states.append(f'<g class="state"{"" if n == 0 else " display=" + chr(34) + "none" + chr(34)}>'
                          + text(0, 30, letter, font_family=FONT, font_size=84, font_weight='bold', fill=VELVET_DARK,
                                 text_anchor='middle') + '</g>')
        o.append(f'<g id="let{i}" transform="translate({f(cx)} 300)">'
                 + tap_area(-44, -80, 88, 160) + ''.join(states) + '</g>')
    write(d, o, 'CloseupRoom17_8', 'The panel of six letter wheels that switches the defence grid.', out)


# 9 --------------------------------------------------------------------------------------------
def gate_view(out):
    d = doc()
    x, y, w, h = 240, 100, 370, 440
    o = [wall_and_floor(d, H), stone_frame(d, x, y, w, h, 34), gate(d, x, y, w, h, 1.0)]
    o.append(rect(425 - 250, 22, 500, 56, rx=8, fill=gold_fill(d), stroke=INK, stroke_width=3))
    o.append(text(425, 62, 'GRAND KREMLIN PALACE', font_family=FONT, font_size=32, font_weight='bold',
                  fill=VELVET_DARK, text_anchor='middle'))
    o.append(named('doorOpen', [outside(d, x, y, w, h, 1.0),
                                door_leaf(d, x, y + w / 2, 40, h - w / 2, 1.0),
                                door_leaf(d, x + w - 40, y + w / 2, 40, h - w / 2, 1.0),
                                path(arch_path(x, y, w, h), fill='none', stroke=INK, stroke_width=3.2)], hidden=True))
    o.append(named('btn_gate', tap_area(x, y, w, h)))
    write(d, o, 'CloseupRoom17_9', 'The gate out of the hall.', out)


def build(out):
    for fn in (closet, floor, sceptre, cupboard, holder, altar, chest, wheels, gate_view):
        fn(out)
