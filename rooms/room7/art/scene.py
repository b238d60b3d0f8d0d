"""Room7.svg: on the arena floor of the Colosseum, facing a gate in the podium wall, the ruined
tiers and arcades curving round above under a Roman afternoon sky."""
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
import gate as G
from closeups import rubble_heap

PODIUM_TOP = 182           # the marble cornice on top of the arena wall
FLOOR = 425                # where the wall meets the sand
SW_SCENE = 1.3             # outline weight in the scene, in canvas units

# Where each object of the scene stands (origin) and how large it is against its close-up.
GATE = (475, FLOOR)
GATE_S = 0.44
ALTAR = (252, 352)         # middle of the altar's top
ALTAR_S = 0.3
SHRINE = (ALTAR[0] + 5 * ALTAR_S, ALTAR[1])
LANTERN = (86, 318)        # middle of the lantern's body
LANTERN_S = 0.36
HAMMER = (158, 300)
HAMMER_S = 0.34
ROPE_X = 348               # the rope hangs from the jib's pulley to a ring by the floor
ROPE_TOP, ROPE_RING = 208, 396
PIKE = (650, 142)          # middle of the pike stuck in the tier wall
PIKE_ANGLE = -16
PIKE_S = 0.3
CUP = (742, 352)           # middle of the water's surface
CUP_S = 0.3
NICHE = (806, 316)         # the green gem's niche
STONE = (600, 468)
STONE_S = 0.34
SHIELD = (335, 492)
SWORD = (345, 488)
BLUE = (252, 478)


def S(v):
    return v


def sky_and_cavea(d):
    """Sky, the outer wall's arcades with the sky through their top arches, the ruined seating."""
    rnd = random.Random(77)
    o = []
    sky = d.lin([(0, '#5a9ad8'), (0.55, '#9cc8ec'), (1, '#e6f0ee')], 0, 0, 0, 170, user=True)
    o.append(rect(0, 0, 850, 200, fill=f'url(#{sky})'))
    for (cx, cy, w) in ((120, 30, 120), (560, 18, 160), (760, 52, 110), (330, 62, 80)):
        cl = d.lin([(0, '#ffffff', 0.95), (1, '#dbe8f2', 0.8)], 0, 0, 0, 1)
        o.append(path(f'M{cx - w / 2},{cy} q{w * 0.1},-14 {w * 0.25},-8 q{w * 0.12},-16 {w * 0.3},-6 q{w * 0.15},-10 {w * 0.25},2 q{w * 0.12},2 {w * 0.2},12Z', fill=f'url(#{cl})'))
    # the outer wall: higher on the left (the standing north side), broken and stepped on the right
    curve = lambda x: 0.00022 * (x - 425) ** 2
    top = lambda x: 8 if x < 470 else (8 + (x - 470) * 0.35 if x < 560 else 40 + (x - 560) * 0.02 if x < 700 else 64)
    levels = [(14, 44, 'attic'), (44, 86, 'arch'), (86, 126, 'arch')]
    for (y0, y1, kind) in levels:
        n = 22
        for i in range(n):
            xa = -20 + i * 900 / n
            xb = xa + 900 / n
            xm = (xa + xb) / 2
            ya = y0 - curve(xm) * 1.0
            yb = y1 - curve(xm) * 1.0
            if ya < top(xm):
                ya = top(xm) + rnd.uniform(0, 4)
                if ya > yb - 6:
                    continue
            col = '#e4cf9e' if kind == 'attic' else '#dcc494'
            o.append(rect(xa, ya, xb - xa + 0.6, yb - ya, fill=col))
            w = (xb - xa) * 0.56
            if kind == 'attic':
                if yb - ya > 20:
                    o.append(rect(xm - w * 0.25, ya + 8, w * 0.5, 10, fill='#7ea8cf'))
            else:
                ah = yb - ya - 8
                if ah > 10:
                    # open arch: sky seen through the wall's outer arcade
                    o.append(path(f'M{f(xm - w / 2)},{f(yb)} L{f(xm - w / 2)},{f(yb - ah + w / 2)} A{f(w / 2)},{f(w / 2)} 0 0 1 {f(xm + w / 2)},{f(yb - ah + w / 2)} L{f(xm + w / 2)},{f(yb)}Z',
                                  fill='#a8cbe6' if y0 < 60 else '#6a5a48'))
            o.append(rect(xa, yb - 3, xb - xa + 0.6, 3, fill='#b89a68'))
            o.append(rect(xa, ya, 2.4, yb - ya, fill='#c8ae7c'))
        # the cornice of each storey
        o.append(path(f'M-10,{f(y1 - curve(-10))} ' + ' '.join(f'L{x},{f(y1 - curve(x) - 1)}' for x in range(0, 860, 20)) + f' L860,{f(y1 + 3 - curve(860))} '
                      + ' '.join(f'L{x},{f(y1 + 3 - curve(x))}' for x in range(840, -20, -20)) + 'Z', fill='#f0e2c0'))
    # the broken edge of the wall on the right: brick cores showing on the stepped break
    brk = []
    for x in range(470, 860, 6):
        brk.append(f'M{x},{f(top(x + 3) - rnd.uniform(0, 3))}h6.4v{f(5 + rnd.uniform(0, 4))}h-6.4z')
    o.append(path(''.join(brk), fill='#a85a36'))
    # seating: the ruined brick vaults and radial walls of the cavea, stepping down to the arena
    cav = d.lin([(0, '#b8764c'), (1, '#8a4e30')], 0, 120, 0, PODIUM_TOP, user=True)
    o.append(path(f'M-10,{f(126 - curve(-10))} ' + ' '.join(f'L{x},{f(126 - curve(x))}' for x in range(0, 860, 20)) + f' L860,{PODIUM_TOP} L-10,{PODIUM_TOP}Z', fill=f'url(#{cav})'))
    for k in range(3):
        y = 138 + k * 14
        o.append(path(f'M-10,{f(y - curve(-10) * 0.6)} ' + ' '.join(f'L{x},{f(y - curve(x) * 0.6)}' for x in range(0, 860, 20)), stroke='#e8cfa0', stroke_width=3, fill='none', opacity=0.7))
    for i in range(-12, 13):
        x = 425 + i * 38 + i * abs(i) * 1.2
        o.append(path(f'M{f(x)},{f(128 - curve(x))} L{f(x + i * 1.6)},{PODIUM_TOP}', stroke='#6e3a22', stroke_width=4, opacity=0.55))
        o.append(path(f'M{f(x + 2)},{f(128 - curve(x))} L{f(x + 2 + i * 1.6)},{PODIUM_TOP}', stroke='#d89a6a', stroke_width=1.2, opacity=0.5))
    # small dark vault openings along the seating
    for i in range(-10, 11):
        x = 425 + i * 40 + i * abs(i) * 1.2 + 18
        y = 160 - curve(x) * 0.5
        o.append(path(f'M{f(x - 7)},{f(y + 10)} L{f(x - 7)},{f(y)} A7,7 0 0 1 {f(x + 7)},{f(y)} L{f(x + 7)},{f(y + 10)}Z', fill='#4a2a18', opacity=0.75))
    return '\n'.join(o)


def podium(d):
    """The arena wall: large travertine blocks with a marble cornice, and the sand in front."""
    o = [wall(d, 0, PODIUM_TOP + 14, 850, FLOOR, bh=38, bw=96, seed=5)]
    o.append(cornice(d, 0, 850, PODIUM_TOP, 16, sw=1.2))
    # a low balustrade on the cornice
    for x in range(6, 850, 22):
        o.append(rect(x, PODIUM_TOP - 10, 8, 10, fill='#e8dcc0', stroke='#8a7a5a', stroke_width=0.6))
    o.append(rect(0, PODIUM_TOP - 14, 850, 5, fill='#f2e8d0', stroke='#8a7a5a', stroke_width=0.6))
    # the foot of the wall: a darker plinth course and the shadow on the sand
    o.append(rect(0, FLOOR - 12, 850, 12, fill='#b89a6a'))
    o.append(rect(0, FLOOR - 12, 850, 2, fill='#f0e2c0', opacity=0.6))
    o.append(sand(d, 0, FLOOR, 850, 540, seed=9))
    sh = d.lin([(0, '#5a3a1a', 0.35), (1, '#5a3a1a', 0)], 0, FLOOR, 0, FLOOR + 26, user=True)
    o.append(rect(0, FLOOR, 850, 26, fill=f'url(#{sh})'))
    # footprints crossing the arena towards the gate, and pebbles
    for k in range(9):
        x, y = 700 - k * 26 + (5 if k % 2 else -5), 532 - k * 11
        o.append(ellipse(x, y, 4.2 - k * 0.15, 7 - k * 0.3, fill='#b8894c', opacity=0.4, transform=f'rotate(60 {f(x)} {f(y)})'))
    rnd = random.Random(31)
    for _ in range(26):
        x, y = rnd.uniform(100, 840), rnd.uniform(FLOOR + 14, 535)
        if 200 < x < 440 and y > 440:
            continue
        r = rnd.uniform(1.6, 3.4) * (0.6 + (y - FLOOR) / 160)
        o.append(ellipse(x, y, r * 1.4, r, fill='#dcc49a', stroke='#7a5a30', stroke_width=0.6))
    return '\n'.join(o)


def at(x, y, s, inner, rot=0):
    r = f' rotate({f(rot)})' if rot else ''
    return g(inner, transform=f'translate({f(x)} {f(y)}){r} scale({f(s)})')


def gate_tf(inner):
    return g(inner, transform=f'translate({GATE[0]} {GATE[1]}) scale({GATE_S})')


def build(out):
    d = Doc('s', (0, 0, 850, 540))
    o = d.out
    sw_g = SW_SCENE / GATE_S
    back = d.group_def('\n'.join([sky_and_cavea(d), podium(d)]))
    o(in_view(d, use(back)))
    # --- the gate ---
    o(gate_tf([G.arch(d, sw_g), G.doors_and_lock(d, sw_g), G.hooks(sw_g)]))
    o(gate_tf(G.bar_in_place(d, sw_g) + G.hasp(d, sw_g)))
    # lock_open: the hasp swung up off the open lock
    o(named('lock_open', G.lock_opened(d, sw_g), GATE[0], GATE[1], hidden=True, extra=f'scale({GATE_S})'))
    # bar_lifted: the bar on its hooks over the arch, the doors ajar behind empty brackets
    bar_clip = d.clip(rect(-G.BAR_X - 24, G.BAR_Y - G.BAR_H / 2 - 16, 2 * G.BAR_X + 48, G.BAR_H + 40))
    o(named('bar_lifted', [g(use(back, transform=f'scale({1 / GATE_S}) translate({-GATE[0]} {-GATE[1]})'), clip_path=f'url(#{bar_clip})'),
                           G.arch(d, sw_g), G.doors_and_lock(d, sw_g, ajar=14, lock_opened=True, key_in=True), G.empty_brackets(sw_g), G.bar_lifted_art(d, sw_g)],
            GATE[0], GATE[1], hidden=True, extra=f'scale({GATE_S})'))
    # --- the lantern on its ledge, the hammer on a peg ---
    o(g([rect(28, 356, 158, 12, fill='#efe6d2', stroke=INK, stroke_width=SW_SCENE), rect(28, 356, 158, 3, fill='#ffffff', opacity=0.5),
         path('M40,368 L48,384 L166,384 L174,368Z', fill='#cdbd9a', stroke=INK, stroke_width=SW_SCENE * 0.8),
         rect(52, 384, 18, FLOOR - 384, fill='#ddd0b4', stroke=INK, stroke_width=SW_SCENE * 0.8),
         rect(144, 384, 18, FLOOR - 384, fill='#ddd0b4', stroke=INK, stroke_width=SW_SCENE * 0.8),
         rect(52, 384, 18, 5, fill='#8a7a5a', opacity=0.4), rect(144, 384, 18, 5, fill='#8a7a5a', opacity=0.4),
         rect(HAMMER[0] - 15, HAMMER[1] - 21, 6, 5, rx=1, fill='#6e4424', stroke=INK, stroke_width=0.6),
         rect(HAMMER[0] + 9, HAMMER[1] - 21, 6, 5, rx=1, fill='#6e4424', stroke=INK, stroke_width=0.6)]))
    o(banner(d, 250, PODIUM_TOP + 12, 44, 100))
    o(banner(d, 622, PODIUM_TOP + 12, 40, 92))
    o(at(*LANTERN, LANTERN_S, lantern(d, False, SW_SCENE / LANTERN_S)))
    o(named('lantern_open', at(0, 0, LANTERN_S, lantern(d, True, SW_SCENE / LANTERN_S)), *LANTERN, hidden=True))
    o(named('red_dirty', at(0, 0, LANTERN_S, gem(d, 'red', 28, SW_SCENE / LANTERN_S, dirty=True)), LANTERN[0], LANTERN[1] + 4, hidden=True))
    o(named('hammer', at(0, 0, HAMMER_S, hammer(d, SW_SCENE / HAMMER_S)), *HAMMER))
    # --- the altar with its shrine and sockets ---
    o(at(*ALTAR, ALTAR_S, altar(d, SW_SCENE / ALTAR_S)))
    o(at(*SHRINE, ALTAR_S, shrine(d, False, SW_SCENE / ALTAR_S)))
    o(named('artifact_open', at(0, 0, ALTAR_S, shrine(d, True, SW_SCENE / ALTAR_S)), *SHRINE, hidden=True))
    o(named('key', at(0, 0, ALTAR_S * 0.9, key(d, SW_SCENE / ALTAR_S)), ALTAR[0] + 15 * ALTAR_S, ALTAR[1] - 40 * ALTAR_S, hidden=True))
    for colour, (x, y) in SOCKETS.items():
        o(named(f'{colour}_placed', at(0, 0, ALTAR_S, gem(d, colour, 28, SW_SCENE / ALTAR_S)), ALTAR[0] + x * ALTAR_S, ALTAR[1] + y * ALTAR_S, hidden=True))
    # --- the rope: a wooden jib with a pulley on the cornice, the rope down to a ring ---
    o(g([rect(ROPE_X - 30, PODIUM_TOP + 8, 44, 9, fill=f'url(#{d.lin(WOOD, 0, 0, 0, 1)})', stroke=INK, stroke_width=SW_SCENE),
         path(f'M{ROPE_X - 26},{PODIUM_TOP + 17} L{ROPE_X - 26},{PODIUM_TOP + 40} L{ROPE_X - 6},{PODIUM_TOP + 17}', stroke=INK, stroke_width=4.6, fill='none'),
         path(f'M{ROPE_X - 26},{PODIUM_TOP + 17} L{ROPE_X - 26},{PODIUM_TOP + 40} L{ROPE_X - 6},{PODIUM_TOP + 17}', stroke='#8a5a30', stroke_width=3, fill='none'),
         circle(ROPE_X, PODIUM_TOP + 22, 7, fill='#8a5a30', stroke=INK, stroke_width=SW_SCENE), circle(ROPE_X, PODIUM_TOP + 22, 2, fill=INK),
         circle(ROPE_X, ROPE_RING + 6, 6, fill='none', stroke=INK, stroke_width=4.4), circle(ROPE_X, ROPE_RING + 6, 6, fill='none', stroke='#6a707c', stroke_width=2.6),
         rect(ROPE_X - 3, ROPE_RING - 3, 6, 5, fill='#3a3e48')]))
    o(named('rope', rope_line(d, [(ROPE_X + 7, PODIUM_TOP + 22), (ROPE_X + 5, 300), (ROPE_X + 2, ROPE_RING + 2)], 5, SW_SCENE), 0, 0))
    o(named('rope_cut', [rope_line(d, [(ROPE_X + 7, PODIUM_TOP + 22), (ROPE_X + 7, PODIUM_TOP + 50)], 5, SW_SCENE), frayed(ROPE_X + 7, PODIUM_TOP + 50, 90, 0.5, 4),
                         rope_line(d, [(ROPE_X + 2, ROPE_RING + 4), (ROPE_X + 4, ROPE_RING - 10)], 5, SW_SCENE), frayed(ROPE_X + 4, ROPE_RING - 10, -90, 0.5, 4)], 0, 0, hidden=True))
    # --- the pike stuck in the tier wall over the podium ---
    o(g([ellipse(PIKE[0] + 70, PIKE[1] - 22, 9, 6, fill='#4a2a18')]))
    o(named('pike', at(0, 0, PIKE_S, pike(d, 560, SW_SCENE / PIKE_S), PIKE_ANGLE), *PIKE))
    o(named('rope_on_pike', [rope_line(d, [(-6, 2), (-2, 10), (-8, 40), (-4, 90), (-6, PODIUM_TOP + 60 - PIKE[1])], 5, SW_SCENE),
                             ellipse(-6, 1, 6, 9, fill='none', stroke=INK, stroke_width=4.2), ellipse(-6, 1, 6, 9, fill='none', stroke='#c8a266', stroke_width=2.6)],
            *PIKE, hidden=True))
    # --- the cup under the lion spout, the niche with the green gem ---
    lion = (CUP[0], CUP[1] - 74)
    o(at(*lion, CUP_S, lion_spout(d, SW_SCENE / CUP_S)))
    o(water_stream(lion[0], lion[1] + 1, CUP[1] + 2, 0.45))
    o(at(CUP[0], CUP[1] + 188 * CUP_S - 2, CUP_S, pedestal(d, 240, 110, SW_SCENE / CUP_S)))
    o(at(*CUP, CUP_S, kantharos(d, SW_SCENE / CUP_S)))
    o(named('redgem_clean', at(0, 0, CUP_S, gem(d, 'red', 26, SW_SCENE / CUP_S)), CUP[0], CUP[1] + 1, hidden=True))
    o(at(*NICHE, 1, niche(d, 0.3, SW_SCENE)))
    o(named('green_gem', at(0, 0, CUP_S, gem(d, 'green', 34, SW_SCENE / CUP_S)), NICHE[0], NICHE[1] + 2))
    # --- the glowing stone on the sand ---
    o(named('stone_block_art', [], 0, 0) if False else at(*STONE, STONE_S, stone_block(d, SW_SCENE / STONE_S)))
    o(at(*STONE, STONE_S, stone_glow(d, SW_SCENE / STONE_S)))
    k = STONE_S / 1.25          # the close-up draws the block at 1.25
    o(named('rubble', [g(use(back, transform=f'translate({-STONE[0]} {-STONE[1]})'), clip_path=f'url(#{d.clip(rect(-88, -64, 176, 122))})'),
                       at(0, 0, k, rubble_heap(d, SW_SCENE / k))], *STONE, hidden=True))
    o(named('pike_placed', g(g(pike(d, 320, SW_SCENE / k, thick=18), transform='rotate(104) translate(-162 0)'), transform=f'scale({f(k)})'),
            STONE[0] - 4 * k, STONE[1] - 78 * STONE_S + 14 * k, hidden=True))
    o(named('yellow_gem', at(0, 0, k, gem(d, 'yellow', 40, SW_SCENE / k)), STONE[0] - 5 * k, STONE[1] - 80 * k, hidden=True))
    # --- shield, sword and the blue gem on the sand ---
    o(at(*SHIELD, 0.3, scutum(d, SW_SCENE / 0.3)))
    o(named('sword', at(0, 0, 0.3, gladius(d, SW_SCENE / 0.3), -8), *SWORD))
    o(named('blue_gem', at(0, 0, 0.3, gem(d, 'blue', 50, SW_SCENE / 0.3)), *BLUE))
    # --- openers: invisible areas over the objects ---
    o(named('closeup_btn_1', tap_area(-66, -60, 132, 140), ALTAR[0], ALTAR[1] - 10))
    o(named('closeup_btn_2', tap_area(-64, -96, 164, 196), CUP[0] - 6, CUP[1] - 4))
    o(named('closeup_btn_3', tap_area(-96, -210, 192, 212), GATE[0], GATE[1]))
    o(named('closeup_btn_4', tap_area(-66, -80, 150, 170), LANTERN[0] + 16, LANTERN[1] - 6))
    o(named('closeup_btn_5', tap_area(-76, -40, 152, 80), *PIKE))
    o(named('closeup_btn_6', tap_area(-24, -110, 48, 230), ROPE_X + 4, (ROPE_TOP + ROPE_RING) / 2 - 2))
    o(named('closeup_btn_7', tap_area(-66, -50, 132, 96), *STONE))
    o(named('closeup_btn_8', tap_area(-110, -36, 220, 76), SHIELD[0] - 20, SHIELD[1]))
    # doorOpen, above the openers so that a press on the open gate leaves: both leaves swung in, daylight down the passage; the exit
    o(named('doorOpen', [door_open_art(d, sw_g), tap_area(-G.HALF, -G.HALF + G.SPRING, 2 * G.HALF, G.HALF - G.SPRING)],
            GATE[0], GATE[1], hidden=True, extra=f'scale({GATE_S})'))
    d.write(out, 'Chapter 7, The Colosseum: the arena floor before a barred gate in the podium wall. 850 x 540.')


def banner(d, x, y, w, h):
    """A red cloth banner with a gold fringe and SPQR, hung from a rod under the cornice."""
    red = d.lin([(0, '#8a1a14'), (0.3, '#c23a2a'), (0.7, '#b02a20'), (1, '#7a1410')], 0, 0, 1, 0)
    o = [path(f'M{x - w / 2},{y} L{x + w / 2},{y} L{x + w / 2},{y + h} L{x},{y + h - 12} L{x - w / 2},{y + h}Z', fill=f'url(#{red})', stroke=INK, stroke_width=SW_SCENE),
         path(f'M{x - w / 2 + 4},{y + h - 6} L{x},{y + h - 17} L{x + w / 2 - 4},{y + h - 6}', stroke='#f0c050', stroke_width=2, fill='none'),
         rect(x - w / 2 - 5, y - 3, w + 10, 5, rx=2, fill='#8a5a30', stroke=INK, stroke_width=0.8),
         text(x, y + 30, 'SPQR', font_family='DejaVu Sans', font_size=w * 0.27, font_weight='bold', fill='#f0c050', text_anchor='middle'),
         g(sparkle(x, y + 52, 10, '#f0c050', 1)), circle(x, y + 52, 3, fill='#f0c050')]
    for k in range(-1, 2):
        o.append(path(f'M{x + k * w / 4},{y + 6} L{x + k * w / 4},{y + h - 20}', stroke='#5a0e0a', stroke_width=0.8, opacity=0.4))
    return '\n'.join(o)


def niche(d, s, sw):
    """An arched niche in the wall with a little marble plinth, centred on its origin."""
    o = [path(f'M{f(-60 * s)},{f(70 * s)} L{f(-60 * s)},{f(-20 * s)} A{f(60 * s)},{f(60 * s)} 0 0 1 {f(60 * s)},{f(-20 * s)} L{f(60 * s)},{f(70 * s)}Z',
              fill=f'url(#{d.rad([(0, "#8a6a44"), (1, "#4a3420")], 0.5, 0.3, 0.8)})', stroke=INK, stroke_width=sw),
         rect(-44 * s, 52 * s, 88 * s, 18 * s, fill=f'url(#{d.lin(MARBLE, 0, 0, 0, 1)})', stroke=INK, stroke_width=sw * 0.8),
         path(f'M{f(-66 * s)},{f(-20 * s)} A{f(66 * s)},{f(66 * s)} 0 0 1 {f(66 * s)},{f(-20 * s)}', stroke='#f0e2c0', stroke_width=6 * s, fill='none')]
    return '\n'.join(o)


def door_open_art(d, sw):
    """The opening with both leaves swung back into the passage and the light of the way out."""
    r = G.HALF - 16
    cl = d.clip(path(G.opening_path(r)), key=('opening', r))
    tunnel = d.lin([(0, '#2a1a0e'), (0.5, '#5a3a20'), (1, '#2a1a0e')], 0, 0, 1, 0)
    day = d.rad([(0, '#fffbe8'), (0.4, '#ffe9a8'), (1, '#e8b060', 0)], 0.5, 0.5, 0.5)
    wd = d.lin([(0, '#5a3418'), (1, '#9a6438')], 0, 0, 1, 0)
    inner = [path(G.opening_path(r), fill=f'url(#{tunnel})'),
             path('M-70,0 L-70,-200 A70,70 0 0 1 70,-200 L70,0Z', fill='#f8e6b0'),
             ellipse(0, -120, 120, 160, fill=f'url(#{day})'),
             poly([(-70, 0), (70, 0), (r, 0), (-r, 0)], fill='#d8b070'),
             poly([(-r, 0), (-70, -2), (70, -2), (r, 0), (r + 60, 40), (-r - 60, 40)], fill='#f0d090', opacity=0.6),
             # the leaves, folded back against the passage walls
             poly([(-r, 0), (-r, -330), (-110, -290), (-110, -16)], fill=f'url(#{wd})', stroke=INK, stroke_width=sw * 0.8),
             poly([(r, 0), (r, -330), (110, -290), (110, -16)], fill=f'url(#{wd})', stroke=INK, stroke_width=sw * 0.8)]
    for k in range(1, 4):
        x = -r + k * (r - 110) / 4
        inner.append(line(x, -326 + k * 9, x, -4 - k * 3, stroke='#3e2410', stroke_width=2))
        inner.append(line(-x, -326 + k * 9, -x, -4 - k * 3, stroke='#3e2410', stroke_width=2))
    return '\n'.join([g(inner, clip_path=f'url(#{cl})'), path(G.opening_path(r), fill='none', stroke=INK, stroke_width=sw)])
