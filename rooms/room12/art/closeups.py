"""Chapter 12's seven close-ups, each a nearer view of one part of the hall."""
from svg import *
import petra as P
import game

# Where the rules' items set off from, and the objects drawn around those points.
TILES_AT = (540, 200)        # close-up 1, the loose tiles
GATE_KEY_AT = (400, 250)     # close-up 7, behind the pairs wall
KEY_AT = (390, 200)          # close-up 6, in the opened box
FLUTE_AT = (400, 220)        # close-up 2, in the opened chest
STICK_AT = (400, 260)        # close-up 3, behind the painting
GAME_AT = (61, 23)           # close-up 3, the picture-swap game's top-left

# The disc lock: b1 never turns; the clue shows where each disc must point.
DISC_START = {1: 90, 2: 180, 3: -90, 4: 0}
DISC_TARGET = {1: 90, 2: 180, 3: 0, 4: 180}
SYMBOL_ORDER = (3, 1, 4, 2)

# The pairs wall, four tiles by three, pN centred on its square.
TILE = 100
def tile_at(n):
    c, r = (n - 1) % 4, (n - 1) // 4
    return 260 + c * 110, 160 + r * 110


def background(d, seed, floor_y=None):
    out = [P.rock(d, 0, 0, 850, 540 if floor_y is None else floor_y + 10, seed=seed)]
    if floor_y is not None:
        out.append(P.floor(d, floor_y, seed=seed + 1))
    vig = d.rad([(0.6, '#000', 0.0), (1, P.ROSE_DEEP, 0.45)], cx=0.5, cy=0.5, r=0.75)
    out.append(rect(0, 0, 850, 540, fill=f'url(#{vig})'))
    return '\n'.join(out)


def plate(d, x, y, w, h):
    br = d.lin([(0, '#c99a52'), (0.5, P.BRONZE), (1, '#7a5424')], 0, 0, 1, 1)
    out = [rect(x, y, w, h, rx=18, fill=f'url(#{br})', stroke=P.OUT, stroke_width=P.SW),
           rect(x + 14, y + 14, w - 28, h - 28, rx=12, fill='none', stroke=P.BRONZE_DARK, stroke_width=3)]
    for cx, cy in [(x + 30, y + 30), (x + w - 30, y + 30), (x + 30, y + h - 30), (x + w - 30, y + h - 30)]:
        out.append(circle(cx, cy, 8, fill=P.BRONZE_LIGHT, stroke=P.OUT, stroke_width=1.5))
    return '\n'.join(out)


# ---- 1: the niche with the loose tiles and the sealed panel ------------------------------

def disc_clue(d):
    """Four carved circles whose arrows point as the chest's discs must: right, down, up, down.
    The first, in rose like the chest's fixed disc, shows which way round to read them."""
    out = [rect(-120, -86, 240, 172, rx=10, fill='#f2d0ae', stroke=P.OUT, stroke_width=P.SW)]
    # a little chest carved above the row, so the clue reads as the chest's
    out.append(g(P.chest(d, 0.32), transform='translate(0 -34)'))
    for i in range(4):
        x = -84 + i * 56
        col = P.ROSE_DARK if i == 0 else P.TEAL
        out.append(g(P.arrow_circle(22, DISC_TARGET[i + 1], col, ring=P.BRONZE_DARK), transform=f'translate({x} 34)'))
    # a glow: the seal's magic has just worn away
    out.append(rect(-120, -86, 240, 172, rx=10, fill='none', stroke=P.TEAL_LIGHT, stroke_width=4, opacity=0.8))
    return '\n'.join(out)


def closeup1(out):
    d = Doc('c1', (0, 0, 850, 540))
    d.add_def('<linearGradient id="ndark" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2e1310" stop-opacity="0.8"/>'
              '<stop offset="1" stop-color="#2e1310" stop-opacity="0.25"/></linearGradient>')
    d.out(background(d, 21))
    d.out(P.crow_steps(92, 758, 26, st=8, pitch=60))
    d.out(P.carved_frame(110, 50, 630, 400, depth=18, fill_in=P.ROSE_DARK))
    d.out(rect(110, 50, 630, 400, fill='url(#ndark)'))
    # the niche's floor shelf and a ledge on the right
    d.out(poly([(92, 420), (758, 420), (790, 480), (60, 480)], fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=P.SW))
    d.out(rect(470, 228, 200, 20, fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=P.SW))
    d.out(rect(470, 248, 200, 10, fill=P.ROSE_DEEP, opacity=0.5))
    d.out(P.cracks(31, 130, 70, 590, 340, n=8))
    d.out(g(P.oil_lamp(1.6), transform='translate(640 410)'))
    # the panel on the back wall: the seal lies over the carving it hides
    d.out(P.carved_frame(200, 140, 260, 220, depth=10, fill_in='#e0aa86'))
    d.out(named('hint_1', disc_clue(d), 330, 250, hidden=True))
    d.out(named('wand', [P.wand_seal(d, 80)], 330, 250))
    tx, ty = TILES_AT
    d.out(named('hint_2', [P.shadow(0, 20, 60, 10), P.tiles_item(d, 1.6),
                           rect(-60, -50, 120, 80, fill='#000', fill_opacity=0)], tx, ty))
    d.out(named('btn_magic', tap_area(-130, -110, 260, 220), 330, 250))
    d.write(f'{out}/CloseupRoom12_1.svg', 'Chapter 12, close-up 1: the niche with the loose tiles and the sealed panel.')


# ---- 2: the chest and its disc lock ------------------------------------------------------

def closeup2(out):
    d = Doc('c2', (0, 0, 850, 540))
    d.out(background(d, 22, floor_y=400))
    d.out(P.crow_steps(0, 850, 40, st=9, pitch=70))
    for x in (90, 760):
        d.out(rect(x - 22, 60, 44, 345, fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=P.SW))
        d.out(rect(x - 30, 58, 60, 16, fill=P.ROSE_PALE, stroke=P.OUT, stroke_width=P.SW))
        d.out(rect(x + 8, 74, 14, 331, fill=P.ROSE_DARK, opacity=0.5))
    cx, cy, s = 425, 440, 2.2
    d.out(g(P.chest(d, s), transform=f'translate({cx} {cy})'))
    d.out(named('chest_open', [P.chest(d, s, open_=True)], cx, cy, hidden=True))
    # the lock plate on the chest's front; the flute lies above it once the chest is open
    d.out(named('btn_lock', tap_area(-70, -70, 140, 140), cx, cy - 198 + 40))
    fx, fy = FLUTE_AT
    d.out(named('flute', [P.flute(d, 2.0), rect(-70, -40, 140, 80, fill='#000', fill_opacity=0)], fx, fy, hidden=True))
    # the disc lock, a view of its own
    lock = [rect(0, 0, 850, 540, fill=P.ROSE_DEEP, opacity=0.7), plate(d, 80, 110, 690, 320)]
    for i in range(4):
        x = 200 + i * 150
        lock.append(circle(x, 280, 76, fill=P.BRONZE_DARK, stroke=P.OUT, stroke_width=P.SW))
        for j in range(4):
            a = j * 90
            lock.append(g(poly([(-7, -90), (7, -90), (0, -80)], fill=P.BRONZE_LIGHT, stroke=P.OUT, stroke_width=1),
                          transform=f'translate({x} 280) rotate({a})'))
    for n in range(1, 5):
        x = 200 + (n - 1) * 150
        lock.append(named(f'b{n}', P.disc(d, 64, fixed=(n == 1)), x, 280, extra=f'rotate({DISC_START[n]})'))
    # a pin under the first disc: it never turns
    lock.append(circle(200, 370, 9, fill=P.ROSE_DARK, stroke=P.OUT, stroke_width=1.5))
    lock.append(g(P.chest(d, 0.35), transform='translate(425 410)'))
    d.out(named('lock_puzzle', lock, hidden=True))
    d.write(f'{out}/CloseupRoom12_2.svg', 'Chapter 12, close-up 2: the chest and its disc lock.')


# ---- 3: the painting that holds the picture-swap game ------------------------------------

def closeup3(out):
    d = Doc('c3', (0, 0, 850, 540))
    d.out(background(d, 23))
    gx, gy = GAME_AT
    w, h = game.W + 2, game.H
    t = 16
    d.out(rect(gx - t, gy - t + 2, w + 2 * t, h + 2 * t, fill=P.ROSE_DEEP, opacity=0.4, transform='translate(6 8)'))
    d.out(rect(gx - t, gy - t, w + 2 * t, h + 2 * t, rx=4, fill=P.BRONZE_DARK, stroke=P.OUT, stroke_width=P.SW))
    d.out(rect(gx - t + 5, gy - t + 5, w + 2 * t - 10, h + 2 * t - 10, rx=3, fill=P.GOLD, stroke=P.OUT, stroke_width=1.2))
    d.out(rect(gx - 3, gy - 3, w + 6, h + 6, fill='#3a1a14'))
    # behind the painting: the recess it swings away from
    rec = [rect(gx, gy, w, h, fill='#2e1310'),
           poly([(gx, gy + h), (gx + w, gy + h), (gx + w - 60, gy + h - 60), (gx + 60, gy + h - 60)], fill=P.ROSE_DARK),
           poly([(gx, gy), (gx + 60, gy + 60), (gx + 60, gy + h - 60), (gx, gy + h)], fill=P.ROSE_DEEP),
           poly([(gx + w, gy), (gx + w - 60, gy + 60), (gx + w - 60, gy + h - 60), (gx + w, gy + h)], fill='#4a1c18'),
           g([P.rock(d, gx + 60, gy + 60, w - 120, h - 120, seed=33), rect(gx + 60, gy + 60, w - 120, h - 120, fill='#2e1310', opacity=0.62)]),
           rect(gx + 120, STICK_AT[1] + 40, w - 240, 16, fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=1.5)]
    # the painting's canvas, swung open on its left hinge
    rec.append(poly([(gx, gy), (gx - 44, gy - 10), (gx - 44, gy + h + 10), (gx, gy + h)], fill='#7e6a52', stroke=P.OUT, stroke_width=P.SW))
    for k in range(1, 4):  # the stretcher bars on the canvas's back
        yy = gy + h * k / 4
        rec.append(line(gx - 42, yy - 6 * (2 - k) / 2, gx - 2, yy, stroke='#5a4630', stroke_width=5))
    d.out(named('painting_open', rec, hidden=True))
    sx, sy = STICK_AT
    d.out(named('wand', [P.stick(d, 2.2), rect(-50, -80, 100, 160, fill='#000', fill_opacity=0)], sx, sy, hidden=True))
    d.write(f'{out}/CloseupRoom12_3.svg', 'Chapter 12, close-up 3: the painting; the picture-swap game lies over it.')


# ---- 4: the snake before the gate --------------------------------------------------------

def closeup4(out):
    d = Doc('c4', (0, 0, 850, 540))
    d.out(background(d, 24, floor_y=470))
    d.out(P.crow_steps(0, 850, 20, st=6, pitch=50))
    d.out(g(P.oil_lamp(1.3), transform='translate(680 462)'))
    gw, gh = 300, 360
    d.out(g([P.doorway(d, gw, gh), P.gate_bars(d, gw, gh)], transform=f'translate(425 470)'))
    d.out(named('key', [g(P.key_shape(d, 1.0), transform='rotate(90)')], 425, 470 - gh / 2 + 30, hidden=True))
    d.out(named('btn_gate_closeup', tap_area(-gw / 2, -gh, gw, gh), 425, 470, hidden=True))
    d.out(named('snake_asleep', P.snake_asleep(d, 1.3), 215, 470, hidden=True))
    d.out(named('snake_awake', P.snake_standing(d, 1.6), 425, 488))
    # the gate's lock, near
    gv = [rect(0, 0, 850, 540, fill='#2d1512'), P.rock(d, 0, 0, 850, 540, seed=44)]
    gv.append(plate(d, 245, 40, 360, 440))
    gv.append(circle(425, 230, 34, fill='#1a0b08', stroke=P.OUT, stroke_width=P.SW))
    gv.append(poly([(410, 240), (440, 240), (452, 330), (398, 330)], fill='#1a0b08', stroke=P.OUT, stroke_width=P.SW))
    gv.append(circle(425, 260, 110, fill='none', stroke=P.BRONZE_DARK, stroke_width=6))
    for i in range(8):
        gv.append(g(P.symbol((i % 4) + 1, 12, col=P.BRONZE_DARK, fill=P.BRONZE_LIGHT), transform=f'rotate({i*45} 425 260) translate(425 125)'))
    gv.append(named('gate_key', [g(P.key_shape(d, 3.0, big=True), transform='rotate(90)')], 425, 300, hidden=True))
    gv.append(named('btn_lock', tap_area(-110, -130, 220, 260), 425, 270))
    d.out(named('gate_closeup', gv, hidden=True))
    d.write(f'{out}/CloseupRoom12_4.svg', 'Chapter 12, close-up 4: the snake before the gate, and the gate\'s lock.')


# ---- 5: the inscription: the symbol order ------------------------------------------------

def closeup5(out):
    d = Doc('c5', (0, 0, 850, 540))
    d.out(background(d, 25))
    t = [P.carved_frame(-330, -190, 660, 380, depth=20, fill_in='#f0c9a6')]
    t.append(P.cracks(55, -300, -170, 600, 340, n=5))
    for i, k in enumerate(SYMBOL_ORDER):
        x = -240 + i * 160
        t.append(circle(x, -30, 62, fill='#e6b592', stroke=P.ROSE_DEEP, stroke_width=3))
        t.append(g(P.symbol(k, 46, col=P.ROSE_DEEP, fill=P.ROSE_DARK), transform=f'translate({x} -30)'))
        for j in range(i + 1):
            t.append(circle(x - i * 12 + j * 24, 80, 8, fill=P.ROSE_DEEP))
        if i < 3:
            t.append(poly([(x + 72, -40), (x + 88, -30), (x + 72, -20)], fill=P.ROSE_DEEP))
    t.append(path('M-300,140 H300', stroke=P.ROSE_DEEP, stroke_width=3, opacity=0.5))
    d.out(named('hint', t, 425, 270))
    d.write(f'{out}/CloseupRoom12_5.svg', 'Chapter 12, close-up 5: the inscription that gives the symbol order.')


# ---- 6: the stone box with four symbols --------------------------------------------------

def symbol_button(d, k):
    raised = [circle(0, 6, 50, fill=P.ROSE_DEEP, opacity=0.5), circle(0, 0, 50, fill='#f4dcc2', stroke=P.OUT, stroke_width=P.SW),
              circle(0, 0, 40, fill='none', stroke=P.ROSE_LIGHT, stroke_width=3),
              P.symbol(k, 32, col=P.ROSE_DEEP, fill=P.ROSE_DARK)]
    pressed = [circle(0, 4, 50, fill='#3a1a14'), circle(0, 6, 46, fill='#d9b08e', stroke=P.OUT, stroke_width=P.SW),
               circle(0, 6, 46, fill='none', stroke=P.TEAL, stroke_width=5),
               g(P.symbol(k, 30, col=P.OUT, fill=P.TEAL), transform='translate(0 6)')]
    return g(raised, class_='state') + '\n' + g(pressed, class_='state')


def closeup6(out):
    d = Doc('c6', (0, 0, 850, 540))
    d.out(background(d, 26, floor_y=470))
    stone = d.lin([(0, '#f2d3b4'), (1, '#c99070')], 0, 0, 0, 1)
    d.out(ellipse(425, 470, 330, 26, fill=P.ROSE_DEEP, opacity=0.35))
    d.out(rect(145, 215, 560, 250, rx=6, fill=f'url(#{stone})', stroke=P.OUT, stroke_width=P.SW))
    d.out(P.carved_frame(185, 270, 480, 140, depth=8))
    d.out(poly([(135, 215), (715, 215), (690, 180), (160, 180)], fill='#f6dcc0', stroke=P.OUT, stroke_width=P.SW))
    d.out(rect(130, 205, 590, 18, fill='#f2d3b4', stroke=P.OUT, stroke_width=P.SW))
    # open: the lid stands up behind, the compartment shows, the front's sockets are empty
    bo = [poly([(160, 195), (690, 195), (660, 70), (190, 70)], fill='#e8c09e', stroke=P.OUT, stroke_width=P.SW),
          poly([(180, 190), (670, 190), (645, 88), (205, 88)], fill='#d9a987', opacity=0.6),
          rect(130, 190, 590, 36, fill='#f2d3b4', stroke=P.OUT, stroke_width=P.SW),
          poly([(175, 196), (675, 196), (660, 222), (190, 222)], fill='#2e1310')]
    for i in range(4):
        bo.append(circle(245 + i * 120, 340, 44, fill='#7a4a3a', stroke=P.OUT, stroke_width=P.SW))
        bo.append(circle(245 + i * 120, 346, 36, fill='#3a1a14'))
    d.out(named('box_open', bo, hidden=True))
    kx, ky = KEY_AT
    d.out(named('key', [P.key_shape(d, 1.8), rect(-70, -30, 140, 60, fill='#000', fill_opacity=0)], kx, ky, hidden=True))
    for n in range(1, 5):
        d.out(named(f's{n}', symbol_button(d, n), 245 + (n - 1) * 120, 340))
    d.write(f'{out}/CloseupRoom12_6.svg', 'Chapter 12, close-up 6: the stone box and its four symbols.')


# ---- 7: the pairs wall -------------------------------------------------------------------

def closeup7(out):
    d = Doc('c7', (0, 0, 850, 540))
    d.out(background(d, 27))
    # the carved surround, below everything the player touches
    fr = [P.carved_frame(190, 90, 470, 360, depth=26)]
    for x in (150, 700):
        fr.append(rect(x - 18, 70, 36, 400, fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=P.SW))
        fr.append(rect(x - 26, 58, 52, 18, fill=P.ROSE_PALE, stroke=P.OUT, stroke_width=P.SW))
    fr.append(rect(110, 40, 630, 22, fill=P.ROSE_PALE, stroke=P.OUT, stroke_width=P.SW))
    d.out(named('closeup_frame', fr))
    # the niche behind the slab, and the gate key in it
    d.out(rect(190, 90, 470, 360, fill='#2e1310'))
    d.out(poly([(190, 450), (660, 450), (620, 410), (230, 410)], fill=P.ROSE_DARK))
    kx, ky = GATE_KEY_AT
    d.out(named('key', [P.key_shape(d, 2.6, big=True), rect(-90, -45, 180, 90, fill='#000', fill_opacity=0)], kx, ky))
    slab = d.lin([(0, P.ROSE_LIGHT), (1, P.ROSE)], 0, 0, 0, 1)
    d.out(named('door', [rect(190, 90, 470, 360, fill=f'url(#{slab})', stroke=P.OUT, stroke_width=P.SW),
                         P.cracks(71, 200, 100, 450, 340, n=6)]
                + [rect(tile_at(n)[0] - 52, tile_at(n)[1] - 52, 104, 104, rx=8, fill='#3a1a14', stroke=P.OUT, stroke_width=1.5)
                   for n in range(1, 13)]))
    for n in range(1, 13):
        x, y = tile_at(n)
        states = [g(P.face(d, k, TILE), class_='state') for k in range(1, 7)] + [g(P.tile_back(d, TILE), class_='state')]
        d.out(named(f'p{n}', states, x, y))
    d.out(named('btn_activate_puzzle', tap_area(-235, -180, 470, 360), 425, 270))
    d.write(f'{out}/CloseupRoom12_7.svg', 'Chapter 12, close-up 7: the pairs wall over the gate key\'s niche.')


def build(out):
    for fn in (closeup1, closeup2, closeup3, closeup4, closeup5, closeup6, closeup7):
        fn(out)
