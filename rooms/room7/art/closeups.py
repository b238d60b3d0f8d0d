"""The close-ups of chapter 7 (all but the gate, which has its own file): the altar, the cup, the
lantern, the pike, the rope, the glowing stone, the sword and the blue gem."""
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *

# Origins the rules give (the items fly from these points) and those the art chose round them.
ALTAR1 = (440, 232)           # middle of the altar's top
SHRINE1 = (450, 232)
SHRINE1_S = 1.4
KEY1 = (460, 200)             # "ItemKeyRoom7" flies from here
CUP2 = (210, 260)             # the water's surface; "ItemGemred" flies from here
GREEN2 = (560, 160)           # "ItemGemgreen"
LANTERN4 = (140, 356)         # middle of the lantern's body
GEM4 = (140, 360)             # "ItemRedDirty"
HAMMER4 = (530, 200)          # "ItemHammerRoom7"
PIKE5 = (420, 60)             # "ItemPike"; the rope is tied round the shaft here
PIKE5_ANGLE = 8
ROPE6 = (400, 200)            # "ItemRopeRoom7"
PULLEY6 = (412, 86)
RING6 = (404, 462)
STONE7 = (425, 300)
YELLOW7 = (420, 220)          # "ItemGemyellow"
SWORD8 = (450, 250)           # "ItemSwordRoom7"
BLUE8 = (220, 100)            # "ItemGemblue"
SHIELD8 = (470, 300)


def backdrop(d, floor=480, seed=1, bh=72, bw=176):
    """The arena wall close up and the sand at its foot."""
    o = [wall(d, 0, 0, 850, floor, bh=bh, bw=bw, seed=seed),
         rect(0, floor - 18, 850, 18, fill='#b89a6a'), rect(0, floor - 18, 850, 3, fill='#f0e2c0', opacity=0.6),
         sand(d, 0, floor, 850, 540, seed=seed + 10)]
    sh = d.lin([(0, '#5a3a1a', 0.4), (1, '#5a3a1a', 0)], 0, floor, 0, floor + 40, user=True)
    o.append(rect(0, floor, 850, 40, fill=f'url(#{sh})'))
    return '\n'.join(o)


def write(d, out, comment):
    d.write(out, comment)


# ---------------------------------------------------------------------------------------------

def altar_closeup(out):
    d = Doc('a', (0, 0, 850, 540))
    o = d.out
    o(in_view(d, backdrop(d, 478, seed=21)))
    ax, ay = ALTAR1
    o(g(altar(d), transform=f'translate({ax} {ay})'))
    o(g(shrine(d, False, SW / SHRINE1_S), transform=f'translate({SHRINE1[0]} {SHRINE1[1]}) scale({SHRINE1_S})'))
    for colour, (x, y) in SOCKETS.items():
        o(named(colour, gem(d, colour, 30), ax + x, ay + y, hidden=True))
    o(named('btn_altar', tap_area(-236, 60, 472, 170), ax, ay))
    o(named('artifact_open', g(shrine(d, True, SW / SHRINE1_S), transform=f'scale({SHRINE1_S})'), *SHRINE1, hidden=True))
    o(named('key', [g(key(d, SW / 1.15), transform='rotate(-90) scale(1.15)'), tap_area(-50, -32, 100, 64)], *KEY1, hidden=True))
    write(d, out, 'Close-up 1 of chapter 7: the altar with its four shaped sockets and the bronze shrine. 850 x 540.')


def cup_closeup(out):
    d = Doc('c', (0, 0, 850, 540))
    o = d.out
    o(in_view(d, backdrop(d, 470, seed=31)))
    cx, cy = CUP2
    lion = (cx, cy - 128)
    o(g(lion_spout(d), transform=f'translate({lion[0]} {lion[1]})'))
    o(water_stream(lion[0], lion[1] + 2, cy + 4, 1.3))
    o(in_view(d, g(pedestal(d, 250, 120), transform=f'translate({cx} {cy + 186})')))
    o(g(kantharos(d), transform=f'translate({cx} {cy})'))
    # the niche with the green gem on its plinth
    nx, ny = GREEN2[0], GREEN2[1] - 30
    o(g(niche_big(d), transform=f'translate({nx} {ny})'))
    o(named('green_gem', [gem(d, 'green', 32), tap_area(-44, -44, 88, 88)], *GREEN2))
    # a carved relief beside the niche: water poured over a gem, the cup's use
    o(g(wash_relief(d), transform='translate(736 346)'))
    o(named('gem_clean', [gem(d, 'red', 30),
                          path('M-38,8 Q0,22 38,8 L38,14 Q0,30 -38,14Z', fill='#6ac0d4', opacity=0.6),
                          ellipse(0, 10, 52, 9, fill='none', stroke='#e8fbff', stroke_width=2, opacity=0.8),
                          sparkle(26, -30, 10), sparkle(-30, -20, 7)], *CUP2, hidden=True))
    o(named('btn_cup', tap_area(-170, -80, 340, 210), cx, cy + 10))
    write(d, out, 'Close-up 2 of chapter 7: the bronze cup under the lion spout and the niche with the green gem. 850 x 540.')


def niche_big(d, sw=SW):
    """A round-headed niche, origin at the middle of its opening."""
    inside = d.rad([(0, '#9a7a54'), (1, '#4a3420')], 0.5, 0.3, 0.8)
    m = d.lin(MARBLE, 0, 0, 0, 1)
    return '\n'.join([
        path('M-96,110 L-96,-20 A96,96 0 0 1 96,-20 L96,110Z', fill='#d8c49a', stroke=INK, stroke_width=sw),
        path('M-78,100 L-78,-20 A78,78 0 0 1 78,-20 L78,100Z', fill=f'url(#{inside})', stroke=INK, stroke_width=sw * 0.8),
        path('M-60,-40 A60,60 0 0 1 60,-40', stroke='#6e5434', stroke_width=3, fill='none', opacity=0.5),
        rect(-60, 60, 120, 22, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.8),
        rect(-50, 82, 100, 18, fill='#cdbd9a', stroke=INK, stroke_width=sw * 0.6),
        rect(-110, 100, 220, 18, fill=f'url(#{m})', stroke=INK, stroke_width=sw * 0.8),
    ])


def wash_relief(d, sw=SW):
    """A small marble relief: a hand pours water from a jug over a dull stone that comes out red
    and shining. Origin at its middle, 190 x 150."""
    m = d.lin(MARBLE, 0, 0, 0, 1)
    o = [rect(-95, -75, 190, 150, rx=6, fill=f'url(#{m})', stroke=INK, stroke_width=sw),
         rect(-86, -66, 172, 132, rx=4, fill='#efe6d2', stroke='#b8a882', stroke_width=1.4)]
    # jug tipping water
    o.append(path('M-70,-50 L-40,-56 L-30,-34 Q-34,-14 -56,-12 Q-74,-16 -74,-34Z', fill='#c0642c', stroke=INK, stroke_width=1.6))
    o.append(path('M-40,-56 L-24,-58 L-30,-50', fill='#c0642c', stroke=INK, stroke_width=1.4))
    o.append(path('M-24,-56 Q-14,-40 -16,-6', stroke='#4aa8c0', stroke_width=4, fill='none', stroke_linecap='round'))
    # dull stone, arrow, clean gem
    o.append(g(gem(d, 'red', 13, 1.4, dirty=True), transform='translate(-16 14)'))
    o.append(path('M8,14 L34,14 M28,8 L34,14 L28,20', stroke='#3a2414', stroke_width=2.4, fill='none', stroke_linecap='round'))
    o.append(g(gem(d, 'red', 13, 1.4), transform='translate(58 14)'))
    # a little cup under the stream
    o.append(path('M-40,34 Q-40,52 -16,54 Q8,52 8,34Z', fill='#d9a24e', stroke=INK, stroke_width=1.4))
    o.append(ellipse(-16, 34, 24, 5, fill='#6ac0d4', stroke=INK, stroke_width=1.2))
    return '\n'.join(o)


def lantern_closeup(out):
    d = Doc('l', (0, 0, 850, 540))
    o = d.out
    back = []
    back.append(backdrop(d, 500, seed=41))
    # the marble bench the lantern stands on
    m = d.lin(MARBLE, 0, 0, 0, 1)
    back += [rect(-10, 454, 360, 26, fill=f'url(#{m})', stroke=INK, stroke_width=SW), rect(-10, 454, 360, 6, fill='#ffffff', opacity=0.5),
             path('M10,480 L30,520 L310,520 L330,480Z', fill='#cdbd9a', stroke=INK, stroke_width=SW * 0.8),
             rect(40, 520, 260, 20, fill='#5a3a1a', opacity=0.3)]
    # pegs for the hammer, and a shelf of oil jars further right
    hx, hy = HAMMER4
    for dx in (-34, 34):
        back.append(rect(hx + dx - 7, hy - 54, 14, 18, rx=3, fill='#6e4424', stroke=INK, stroke_width=SW * 0.7))
    back.append(rect(640, 330, 200, 16, fill=f'url(#{d.lin(WOOD, 0, 0, 0, 1)})', stroke=INK, stroke_width=SW))
    for x in (660, 820):
        back.append(path(f'M{x},346 L{x},380 L{x + (20 if x < 700 else -20)},346Z', fill='#6e4424', stroke=INK, stroke_width=SW * 0.7))
    for k, x in enumerate((680, 730, 780)):
        back.append(g(oil_jar(d, 0.8 + 0.1 * (k % 2)), transform=f'translate({x} 330)'))
    bk = d.group_def('\n'.join(back))
    o(in_view(d, use(bk)))
    lx, ly = LANTERN4
    o(g(lantern(d, False), transform=f'translate({lx} {ly})'))
    o(named('opened', [g(use(bk, transform=f'translate({-lx} {-ly})'), clip_path=f'url(#{d.clip(rect(-100, -100, 200, 200))})'),
                       lantern(d, True)], lx, ly, hidden=True))
    o(named('gem', gem(d, 'red', 28, dirty=True), *GEM4, hidden=True))
    o(named('hammer', g(hammer(d), transform='translate(0 10)'), hx, hy))
    o(named('btn_interaction', tap_area(-95, -170, 190, 280), lx, ly))
    write(d, out, 'Close-up 4 of chapter 7: the bronze lantern on the bench and the hammer on its pegs. 850 x 540.')


def oil_jar(d, s=1.0):
    tc = d.lin([(0, '#e89a5a'), (0.5, '#c0642c'), (1, '#7a3414')], 0, 0, 1, 0)
    S = lambda v: f(v * s)
    return '\n'.join([
        path(f'M{S(-10)},{S(-70)} L{S(10)},{S(-70)} L{S(12)},{S(-56)} Q{S(30)},{S(-44)} {S(28)},{S(-20)} Q{S(26)},0 {S(14)},0 L{S(-14)},0 Q{S(-26)},0 {S(-28)},{S(-20)} Q{S(-30)},{S(-44)} {S(-12)},{S(-56)}Z',
             fill=f'url(#{tc})', stroke=INK, stroke_width=SW * s),
        path(f'M{S(-24)},{S(-30)} Q0,{S(-24)} {S(24)},{S(-30)}', stroke='#3a1a08', stroke_width=2 * s, fill='none'),
        rect(-13 * s, -76 * s, 26 * s, 7 * s, rx=2 * s, fill='#c0642c', stroke=INK, stroke_width=SW * s * 0.7),
    ])


def pike_closeup(out):
    d = Doc('p', (0, 0, 850, 540))
    o = d.out
    rnd = random.Random(51)
    back = []
    # the brick face of the tiers above the podium, a vault opening, the podium's cornice below
    back.append(rect(0, 0, 850, 380, fill='#9c5030'))
    bricks = {c: [] for c in BRICK}
    for r, y in enumerate(range(0, 380, 16)):
        x = -(r % 2) * 22
        while x < 850:
            c = BRICK[rnd.randrange(len(BRICK))]
            bricks[c].append(f'M{x + 1},{y + 1}h42v14h-42z')
            x += 44
    for c, ds in bricks.items():
        back.append(path(''.join(ds), fill=c))
    back.append(rect(0, 0, 850, 380, fill=f'url(#{d.lin([(0, "#3a1a08", 0.35), (1, "#3a1a08", 0)], 0, 0, 0, 1)})'))
    back.append(path('M90,380 L90,220 A80,80 0 0 1 250,220 L250,380Z', fill='#3a2418', stroke='#5a3020', stroke_width=3))
    for k in range(9):
        a = math.pi + k * math.pi / 8
        back.append(poly([(170 + 81 * math.cos(a - 0.17), 220 + 81 * math.sin(a - 0.17)), (170 + 104 * math.cos(a - 0.17), 220 + 104 * math.sin(a - 0.17)),
                          (170 + 104 * math.cos(a + 0.17), 220 + 104 * math.sin(a + 0.17)), (170 + 81 * math.cos(a + 0.17), 220 + 81 * math.sin(a + 0.17))],
                         fill=BRICK[k % 4], stroke='#6e3a22', stroke_width=1.5))
    # travertine blocks of the balustrade course
    back.append(wall(d, 0, 300, 850, 380, bh=40, bw=150, seed=52))
    back.append(cornice(d, 0, 850, 380, 44, sw=SW))
    for x in range(10, 850, 46):
        back.append(rect(x, 356, 18, 24, fill='#e8dcc0', stroke='#8a7a5a', stroke_width=1))
    back.append(rect(0, 348, 850, 9, fill='#f2e8d0', stroke='#8a7a5a', stroke_width=1))
    back.append(wall(d, 0, 436, 850, 540, bh=60, bw=170, seed=53))
    # the crack the pike's head is driven into
    px, py = PIKE5
    a = math.radians(PIKE5_ANGLE)
    hx, hy = px + 300 * math.cos(a), py + 300 * math.sin(a)
    back.append(path(f'M{f(hx - 40)},{f(hy - 34)} L{f(hx - 14)},{f(hy - 12)} L{f(hx + 40)},{f(hy - 18)} L{f(hx + 16)},{f(hy + 6)} L{f(hx + 30)},{f(hy + 44)} L{f(hx - 10)},{f(hy + 18)} L{f(hx - 36)},{f(hy + 30)} L{f(hx - 22)},{f(hy + 4)}Z', fill='#2a140a'))
    bk = d.group_def('\n'.join(back))
    o(in_view(d, use(bk)))
    o(named('pike', [g(pike(d, 640, thick=20), transform=f'rotate({PIKE5_ANGLE})'),
                     # the tip of the head is lost in the crack behind a broken brick
                     g(poly([(300, -22), (352, -26), (356, 4), (336, 24), (302, 18)], fill=BRICK[2], stroke='#5a2a14', stroke_width=2), transform=f'rotate({PIKE5_ANGLE})')], px, py))
    rope = [rope_line(d, [(-8, -2), (-14, 40), (-6, 120), (-18, 220), (-10, 320), (-20, 420), (-12, 470)], 12),
            ellipse(-2, 0, 14, 18, fill='none', stroke=INK, stroke_width=14 + SW), ellipse(-2, 0, 14, 18, fill='none', stroke='#c8a266', stroke_width=12),
            ellipse(-2, 0, 14, 18, fill='none', stroke='#8a6434', stroke_width=8, stroke_dasharray='4 6'),
            frayed(-12, 470, 95, 1.2, 12),
            tap_area(-48, -20, 80, 500)]
    o(named('rope', rope, px, py, hidden=True))
    write(d, out, 'Close-up 5 of chapter 7: the pike driven into the brick of the tiers above the podium. 850 x 540.')


def rope_closeup(out):
    d = Doc('r', (0, 0, 850, 540))
    o = d.out
    back = [wall(d, 0, 60, 850, 540, bh=80, bw=190, seed=61), cornice(d, 0, 850, 0, 60, sw=SW)]
    # the left half of the gate at the right, as the scene has it beside the rope
    import gate as G
    gs = 0.97
    gcl = d.clip(rect(0, 60, 850, 480))
    back.append(g(g([G.arch(d, SW / gs), G.doors_and_lock(d, SW / gs), G.hooks(SW / gs), G.bar_in_place(d, SW / gs), G.hasp(d, SW / gs)],
                    transform=f'translate(770 478) scale({gs})'), clip_path=f'url(#{gcl})'))
    # the jib: a beam out of the wall with a brace, the pulley at its end
    wd = d.lin(WOOD, 0, 0, 0, 1)
    px, py = PULLEY6
    back.append(rect(180, py - 30, px - 150, 34, fill=f'url(#{wd})', stroke=INK, stroke_width=SW))
    back.append(path(f'M200,{py + 4} L200,{py + 150} L230,{py + 150} L230,{py + 60} L300,{py + 4}Z', fill=f'url(#{wd})', stroke=INK, stroke_width=SW))
    for x in (200, 240):
        back.append(circle(x, py - 14, 5, fill='#3a3e48'))
    back.append(rect(px - 12, py - 36, 24, 40, fill='#4a4e58', stroke=INK, stroke_width=SW * 0.8))
    back.append(circle(px, py, 28, fill=f'url(#{d.rad([(0, "#c08850"), (1, "#6e4424")], 0.4, 0.4, 0.7)})', stroke=INK, stroke_width=SW))
    back.append(circle(px, py, 22, fill='none', stroke='#4a2a14', stroke_width=3))
    back.append(circle(px, py, 6, fill='#3a3e48', stroke=INK, stroke_width=1.4))
    # the ring on the wall by the floor
    rx, ry = RING6
    back.append(rect(rx - 14, ry - 28, 28, 22, rx=3, fill='#4a4e58', stroke=INK, stroke_width=SW * 0.8))
    back.append(circle(rx, ry + 8, 22, fill='none', stroke=INK, stroke_width=12 + SW))
    back.append(circle(rx, ry + 8, 22, fill='none', stroke=f'url(#{d.lin(IRON, 0, 0, 1, 1)})', stroke_width=12))
    bk = d.group_def('\n'.join(back))
    o(in_view(d, use(bk)))
    ox, oy = ROPE6
    top = (px + 26 - ox, py - oy)
    knot = (rx - ox, ry + 26 - oy)
    o(named('rope', [rope_line(d, [top, (top[0] - 2, 60), (top[0] - 8, 160), knot], 14),
                     ellipse(knot[0], knot[1] - 4, 16, 12, fill='#c8a266', stroke=INK, stroke_width=SW),
                     tap_area(top[0] - 40, top[1], 80, knot[1] - top[1] + 10)], ox, oy))
    o(named('rope_cut', [rope_line(d, [top, (top[0] - 1, top[1] + 90)], 14), frayed(top[0] - 1, top[1] + 90, 90, 1.4, 14),
                         rope_line(d, [knot, (knot[0] + 2, knot[1] - 60)], 14), frayed(knot[0] + 2, knot[1] - 60, -90, 1.4, 14),
                         ellipse(knot[0], knot[1] - 4, 16, 12, fill='#c8a266', stroke=INK, stroke_width=SW)], ox, oy, hidden=True))
    write(d, out, 'Close-up 6 of chapter 7: the rope from the jib on the podium down to its ring. 850 x 540.')


def stone_closeup(out):
    d = Doc('t', (0, 0, 850, 540))
    o = d.out
    back = [wall(d, 0, 0, 850, 150, bh=74, bw=180, seed=71), rect(0, 132, 850, 18, fill='#b89a6a'),
            sand(d, 0, 150, 850, 540, seed=72)]
    back.append(rect(0, 150, 850, 40, fill=f'url(#{d.lin([(0, "#5a3a1a", 0.4), (1, "#5a3a1a", 0)], 0, 0, 0, 1)})'))
    for (x, y, r) in ((120, 440, 10), (700, 470, 8), (760, 260, 6), (90, 250, 7)):
        back.append(ellipse(x, y, r * 1.4, r, fill='#d8c096', stroke=INK, stroke_width=1.2))
    bk = d.group_def('\n'.join(back))
    o(in_view(d, use(bk)))
    sx, sy = STONE7
    o(named('stone', g(stone_block(d, SW / 1.25), transform='scale(1.25)'), sx, sy))
    o(named('glow', g(stone_glow(d, SW / 1.25), transform='scale(1.25)'), sx, sy))
    o(named('rubble', [g(use(bk, transform=f'translate({-sx} {-sy})'), clip_path=f'url(#{d.clip(rect(-260, -200, 520, 360))})'),
                       rubble_heap(d)], sx, sy, hidden=True))
    # the pike driven into the notch at the top of the block, head down
    notch = (sx, sy - 78 * 1.25)
    ang = 104
    L = 160
    o(named('pike', g(pike(d, 2 * L, thick=18), transform=f'rotate({ang}) translate({-L - 2} 0)'), notch[0] - 4, notch[1] + 14, hidden=True))
    o(named('yellow', [gem(d, 'yellow', 40), tap_area(-44, -44, 88, 88)], *YELLOW7, hidden=True))
    o(named('btn_interaction', tap_area(-230, -250, 460, 410), sx, sy))
    write(d, out, 'Close-up 7 of chapter 7: the glowing travertine block on the sand. 850 x 540.')


def rubble_heap(d, sw=SW):
    """The split block as a heap of chunks whose top cradles the gem (80 units above the origin)."""
    rnd = random.Random(29)
    face = d.lin([(0, '#f2e4c2'), (1, '#b8986a')], 0, 0, 0, 1)
    o = [ellipse(0, 148, 250, 30, fill='#5a3a1a', opacity=0.32)]
    rows = [(140, 7, 250, 44), (92, 6, 200, 44), (40, 4, 140, 42), (-12, 3, 90, 38), (-52, 2, 60, 30)]
    for (y, n, half, r) in rows:
        for k in range(n):
            x = (-half + (2 * half) * k / max(1, n - 1) if n > 1 else 0) + rnd.uniform(-14, 14)
            y_ = y + rnd.uniform(-8, 8)
            r_ = r * rnd.uniform(0.8, 1.25)
            m = rnd.randint(5, 7)
            ps = []
            for j in range(m):
                a = 2 * math.pi * j / m + rnd.uniform(-0.3, 0.3)
                rr = r_ * rnd.uniform(0.75, 1.1)
                ps.append((x + rr * math.cos(a), y_ + rr * 0.72 * math.sin(a)))
            o.append(poly(ps, fill=f'url(#{face})', stroke=INK, stroke_width=sw * 0.9, stroke_linejoin='round'))
            o.append(line(ps[0][0], ps[0][1], ps[m // 2][0], ps[m // 2][1], stroke='#9a7e54', stroke_width=1.4, opacity=0.6))
    o.append(ellipse(-5, -72, 40, 12, fill='#6e5434', stroke=INK, stroke_width=sw * 0.7))
    o.append(ellipse(-5, -72, 30, 8, fill='#ffcf4a', opacity=0.45))
    for (x, y) in ((-290, 130), (300, 120), (-120, 170), (200, 176), (-330, 160), (340, 168)):
        o.append(ellipse(x, y, 10, 6, fill='#d8c096', stroke=INK, stroke_width=1))
    return '\n'.join(o)


def sword_closeup(out):
    d = Doc('w', (0, 0, 850, 540))
    o = d.out
    rnd = random.Random(81)
    back = [sand(d, 0, 0, 850, 540, seed=82)]
    # footprints crossing the sand
    for k in range(7):
        x, y = 560 + k * 36 + (12 if k % 2 else -12), 520 - k * 62
        back.append(ellipse(x, y, 10, 17, fill='#b8894c', opacity=0.45, transform=f'rotate(-30 {x} {y})'))
    # an amphora lying on its side at the top left, its mouth chipped; the blue gem rolled out of it
    import gate as G
    back.append(ellipse(130, 192, 120, 30, fill='#5a3a1a', opacity=0.28))
    back.append(g(G.symbol(d, 'amphora', sw=SW / 2.4), transform='translate(122 166) rotate(72) scale(2.4)'))
    back.append(ellipse(218, 136, 16, 10, fill='#3a1a08', transform='rotate(-18 218 136)'))
    for (x, y, a) in ((262, 150, 20), (300, 92, -30), (250, 40, 60), (330, 140, 10)):
        back.append(path(f'M{x - 14},{y} L{x + 8},{y - 9} L{x + 15},{y + 5} L{x - 4},{y + 10}Z', fill='#c0642c', stroke=INK, stroke_width=SW * 0.8, transform=f'rotate({a} {x} {y})'))
    back.append(path('M200,126 Q210,114 222,108', stroke='#b8894c', stroke_width=5, fill='none', opacity=0.5, stroke_linecap='round'))
    # a gladiator's helmet on its side at the right
    back.append(g(helmet(d), transform='translate(730 150) rotate(-14)'))
    for _ in range(14):
        x, y, r = rnd.uniform(20, 830), rnd.uniform(20, 520), rnd.uniform(3, 7)
        back.append(ellipse(x, y, r * 1.4, r, fill='#d8c096', stroke=INK, stroke_width=1))
    bk = d.group_def('\n'.join(back))
    o(in_view(d, use(bk)))
    o(g(scutum(d, SW / 1.35), transform=f'translate({SHIELD8[0]} {SHIELD8[1]}) scale(1.35)'))
    o(named('sword', [ellipse(8, 16, 190, 20, fill='#3a2414', opacity=0.25), gladius(d)], *SWORD8, extra='rotate(-14)'))
    o(named('blue_gem', [ellipse(4, 30, 40, 10, fill='#5a3a1a', opacity=0.3), gem(d, 'blue', 44), tap_area(-50, -50, 100, 100)], *BLUE8))
    write(d, out, 'Close-up 8 of chapter 7: a shield and a short sword on the sand, the blue gem by a broken jar. 850 x 540.')


def helmet(d, sw=SW):
    """A bronze gladiator's helmet with a wide brim, a grilled visor and a crest."""
    b = d.lin(BRONZE, 0, 0, 1, 1)
    o = [ellipse(0, 60, 110, 22, fill='#5a3a1a', opacity=0.3),
         path('M-100,40 Q-90,20 -60,24 Q-60,-50 0,-56 Q60,-50 60,24 Q90,20 100,40 Q0,60 -100,40Z', fill=f'url(#{b})', stroke=INK, stroke_width=sw),
         path('M-34,24 Q-34,-20 0,-24 Q34,-20 34,24Z', fill='#2a1a0a', stroke=INK, stroke_width=sw * 0.8)]
    for k in range(-3, 4):
        o.append(line(k * 9, -20, k * 9, 24, stroke='#c9a050', stroke_width=2.2))
    for y in (-8, 8):
        o.append(line(-32, y, 32, y, stroke='#c9a050', stroke_width=2.2))
    o.append(path('M-10,-56 Q0,-96 40,-100 Q20,-80 16,-54Z', fill='#a32a1e', stroke=INK, stroke_width=sw * 0.8))
    return '\n'.join(o)
