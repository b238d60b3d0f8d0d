"""Room12: a rock-cut hall in Petra, its walls banded rose, cream and violet. The gate at the back
opens on the Siq and the Treasury; everything the player can use stands along the walls."""
from svg import *
import petra as P
import game

# Origins of the scene's objects (bottom centre for the gate, centre for the rest).
GATE = (425, 400)
GATE_W, GATE_H = 150, 226
SNAKE = (425, 424)
SNAKE_ASLEEP = (292, 452)
INSCRIPTION = (95, 112)      # close-up 5
PAINTING = (225, 178)        # close-up 3
RELIEF = (225, 72)           # hint_1: the painting's picture carved whole
NICHE = (132, 322)           # close-up 1
PAIRS = (650, 190)           # close-up 7
BOX = (735, 352)             # close-up 6
CHEST = (612, 488)           # close-up 2 (bottom centre)

PW, PH = 150, 90             # the painting in the scene


def walls(d):
    out = [P.rock(d, 0, 0, 850, 410, seed=5)]
    # side walls in shadow, meeting the back wall at a slant
    out.append(poly([(0, 0), (56, 0), (56, 400), (0, 430)], fill=P.ROSE_DEEP, opacity=0.35))
    out.append(poly([(850, 0), (796, 0), (796, 400), (850, 430)], fill=P.ROSE_DEEP, opacity=0.35))
    out.append(line(56, 0, 56, 400, stroke=P.OUT, stroke_width=1.2, opacity=0.5))
    out.append(line(796, 0, 796, 400, stroke=P.OUT, stroke_width=1.2, opacity=0.5))
    out.append(P.cracks(8, 60, 20, 730, 360, n=10))
    # tool marks left by the masons, in rows
    for row in range(5):
        for i in range(14):
            x, y = 70 + i * 52 + (row % 2) * 26, 30 + row * 74
            out.append(line(x, y, x + 18, y + 5, stroke=P.ROSE_DEEP, stroke_width=1, opacity=0.25))
    # a frieze of Nabataean crow-steps carved along the top of the back wall
    base, st = 28, 7
    out.append(rect(56, base, 740, 8, fill=P.ROSE_PALE, stroke=P.OUT, stroke_width=1.5))
    out.append(rect(56, base + 8, 740, 4, fill=P.ROSE_DEEP, opacity=0.45))
    for i in range(14):
        x = 80 + i * 53
        w = [20, 13, 6]
        steps = [(x - w[0], base), (x - w[0], base - st), (x - w[1], base - st), (x - w[1], base - 2 * st),
                 (x - w[2], base - 2 * st), (x - w[2], base - 3 * st), (x + w[2], base - 3 * st), (x + w[2], base - 2 * st),
                 (x + w[1], base - 2 * st), (x + w[1], base - st), (x + w[0], base - st), (x + w[0], base)]
        out.append(poly(steps, fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=1.2))
        out.append(poly([(x + w[2], base - 3 * st), (x + w[2], base - 2 * st), (x + w[1], base - 2 * st), (x + w[1], base - st),
                         (x + w[0], base - st), (x + w[0], base), (x + w[0] - 4, base), (x + w[0] - 4, base - st + 3),
                         (x + w[1] - 4, base - st + 3), (x + w[1] - 4, base - 2 * st + 3), (x + w[2] - 4, base - 2 * st + 3),
                         (x + w[2] - 4, base - 3 * st + 3)], fill=P.ROSE_DARK, opacity=0.6))
    vig = d.lin([(0, P.ROSE_DEEP, 0.55), (1, P.ROSE_DEEP, 0.0)], 0, 0, 0, 1)
    out.append(rect(0, 0, 850, 70, fill=f'url(#{vig})'))
    out.append(P.floor(d, 400, seed=9))
    # light falling in through the gate's bars across the floor
    out.append(poly([(350, 400), (500, 400), (560, 540), (290, 540)], fill='#fff0c8', opacity=0.12))
    return '\n'.join(out)


def inscription(d):
    """The small carved tablet on the left wall (close-up 5 shows it large)."""
    w, h = 110, 72
    out = [P.carved_frame(-w / 2, -h / 2, w, h, depth=6, fill_in='#efc6a4')]
    for i, k in enumerate((3, 1, 4, 2)):
        x = -w / 2 + 16 + i * 26
        out.append(g(P.symbol(k, 9, col=P.ROSE_DEEP, fill=P.ROSE_DARK), transform=f'translate({x} -8)'))
        for j in range(i + 1):
            out.append(circle(x - (i * 3) + j * 6, 16, 2, fill=P.ROSE_DEEP))
    return '\n'.join(out)


def jumbled_painting(d, w, h, order):
    """The painting in its frame, its tiles out of place."""
    pic = d.group_def(game.picture(d)) if 'pic' not in d.cache else d.cache['pic']
    d.cache['pic'] = pic
    s = w / game.W
    tw, th = game.W / 5, game.H / 3
    cl = d.clip(rect(0, 0, tw, th), key=('tile', tw, th))
    out = []
    for pos, tile in enumerate(order):
        c, r = pos // 3, pos % 3
        tc, tr = tile // 3, tile % 3
        out.append(g(use(pic, transform=f'translate({f(-tc*tw)} {f(-tr*th)})'), clip_path=f'url(#{cl})',
                     transform=f'translate({f(c*tw)} {f(r*th)})'))
        out.append(rect(c * tw, r * th, tw, th, fill='none', stroke=P.OUT, stroke_width=3, opacity=0.6))
    return g(out, transform=f'translate({f(-w/2)} {f(-h/2)}) scale({f(s)})')


def frame(w, h, t=9):
    return '\n'.join([rect(-w / 2 - t, -h / 2 - t, w + 2 * t, h + 2 * t, rx=3, fill='none', stroke=P.BRONZE_DARK, stroke_width=t + 4),
                      rect(-w / 2 - t, -h / 2 - t, w + 2 * t, h + 2 * t, rx=3, fill='none', stroke=P.GOLD, stroke_width=t - 2),
                      rect(-w / 2 - t * 1.5, -h / 2 - t * 1.5, w + 3 * t, h + 3 * t, rx=4, fill='none', stroke=P.OUT, stroke_width=P.SW)])


def painting_open(d, w, h, t=9):
    """The painting swung out on its left hinge, a dark recess behind it."""
    out = [rect(-w / 2 - t, -h / 2 - t, w + 2 * t, h + 2 * t, fill=P.ROSE_DEEP, stroke=P.OUT, stroke_width=P.SW),
           rect(-w / 2, -h / 2, w, h, fill='#2e1310'),
           poly([(-w / 2, h / 2), (w / 2, h / 2), (w / 2 - 12, h / 2 - 14), (-w / 2 + 12, h / 2 - 14)], fill=P.ROSE_DARK)]
    # the swung panel, seen edge-on to the left
    sw = 0.16 * w
    out.append(poly([(-w / 2 - t, -h / 2 - t), (-w / 2 - t - sw, -h / 2 - t - 12), (-w / 2 - t - sw, h / 2 + t + 12),
                     (-w / 2 - t, h / 2 + t)], fill=P.BRONZE_DARK, stroke=P.OUT, stroke_width=P.SW))
    out.append(poly([(-w / 2 - t - 4, -h / 2 - t + 4), (-w / 2 - t - sw + 5, -h / 2 - t - 6),
                     (-w / 2 - t - sw + 5, h / 2 + t + 6), (-w / 2 - t - 4, h / 2 + t - 4)], fill='#7e6a52'))
    return '\n'.join(out)


def niche(d, w=150, h=110):
    """The rock niche: a shelf at the bottom, a sealed panel on its back wall."""
    out = [P.carved_frame(-w / 2, -h / 2, w, h, depth=8, fill_in=P.ROSE_DARK)]
    out.append(rect(-w / 2, -h / 2, w, h, fill='url(#nichedark)'))
    out.append(poly([(-w / 2 - 10, h / 2 - 16), (w / 2 + 10, h / 2 - 16), (w / 2 + 16, h / 2 + 6), (-w / 2 - 16, h / 2 + 6)],
                    fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=P.SW))
    out.append(P.carved_frame(-34, -44, 68, 56, depth=4, fill_in='#e6b592'))
    return '\n'.join(out)


def pairs_wall(d, missing=(1, 2, 4)):
    """The wall of twelve small tiles, three sockets empty."""
    out = [P.carved_frame(-75, -60, 150, 120, depth=8, fill_in=P.ROSE_DARK)]
    for n in range(1, 13):
        c, r = (n - 1) % 4, (n - 1) // 4
        x, y = -54 + c * 36, -36 + r * 36
        if n in missing:
            # an empty socket, and the tile that the close-up sets into it
            out.append(rect(x - 15, y - 15, 30, 30, rx=3, fill='#2e1310', stroke=P.OUT, stroke_width=1.2))
            out.append(named(f'p{n}', P.tile_back(d, 30), x, y, hidden=True))
        else:
            out.append(g(P.tile_back(d, 30), transform=f'translate({x} {y})'))
    return '\n'.join(out)


def pairs_open(d):
    out = [P.carved_frame(-75, -60, 150, 120, depth=8, fill_in='#2e1310')]
    out.append(poly([(-75, 60), (75, 60), (62, 46), (-62, 46)], fill=P.ROSE_DARK))
    out.append(poly([(-75, -60), (-62, -46), (-62, 46), (-75, 60)], fill=P.ROSE_DEEP))
    # the slab slid down into the floor, its top edge showing
    out.append(rect(-75, 60, 150, 10, fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=1.5))
    return '\n'.join(out)


def stone_box(d, open_=False, w=96, h=56):
    stone = d.lin([(0, '#f2d3b4'), (1, '#c99070')], 0, 0, 0, 1)
    out = []
    if open_:
        out.append(poly([(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2 - 6, -h / 2 - 34), (-w / 2 + 6, -h / 2 - 34)], fill='#e8c09e',
                        stroke=P.OUT, stroke_width=P.SW))
    out.append(rect(-w / 2, -h / 2, w, h, fill=f'url(#{stone})', stroke=P.OUT, stroke_width=P.SW))
    if open_:
        out.append(rect(-w / 2 + 6, -h / 2, w - 12, 12, fill='#3a1a14'))
        for i in range(4):
            out.append(circle(-w / 2 + 18 + i * 20, 6, 7, fill='#a8765a', stroke=P.OUT, stroke_width=1))
    else:
        out.append(rect(-w / 2 - 4, -h / 2 - 10, w + 8, 12, fill='#f6dcc0', stroke=P.OUT, stroke_width=P.SW))
    return '\n'.join(out)


def pedestal():
    return '\n'.join([poly([(-40, 0), (40, 0), (46, 70), (-46, 70)], fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=P.SW),
                      rect(-50, -6, 100, 10, fill=P.ROSE_PALE, stroke=P.OUT, stroke_width=P.SW),
                      rect(-52, 66, 104, 10, fill=P.ROSE_DARK, stroke=P.OUT, stroke_width=P.SW)])


def build(out_path):
    d = Doc('r12', (0, 0, 850, 540))
    d.add_def(f'<linearGradient id="nichedark" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2e1310" stop-opacity="0.75"/>'
              f'<stop offset="1" stop-color="#2e1310" stop-opacity="0.15"/></linearGradient>')
    d.out(walls(d))
    # the gate's carved surround, closed gate (the open exit lies over it)
    gx, gy = GATE
    d.out(g([P.doorway(d, GATE_W, GATE_H), P.gate_bars(d, GATE_W, GATE_H)], transform=f'translate({gx} {gy})'))
    # inscription, painting with the relief above it, niche
    d.out(g(inscription(d), transform=f'translate({INSCRIPTION[0]} {INSCRIPTION[1]})'))
    px, py = PAINTING
    d.out(g([jumbled_painting(d, PW, PH, [7, 12, 3, 0, 14, 9, 5, 1, 10, 13, 2, 6, 11, 4, 8]), frame(PW, PH)],
            transform=f'translate({px} {py})'))
    rx, ry = RELIEF
    d.out(named('hint_1', [P.carved_frame(-52, -31, 104, 62, depth=5, fill_in='#f0c9a6'),
                           g(use(d.cache['pic'], transform=f'scale({f(100/game.W)})', opacity=0.9),
                             transform='translate(-50 -30)'),
                           rect(-50, -30, 100, 60, fill=P.ROSE, opacity=0.25)], *RELIEF))
    d.out(named('painting_open', painting_open(d, PW, PH), px, py, hidden=True))
    nx, ny = NICHE
    d.out(g(niche(d), transform=f'translate({nx} {ny})'))
    # the discs' clue, small, under the seal that hides it
    clue = [rect(-30, -24, 60, 48, fill='#f2d0ae', stroke=P.OUT, stroke_width=1)]
    for i, deg in enumerate((90, 180, 0, 180)):
        clue.append(g(P.arrow_circle(6, deg, P.ROSE_DARK if i == 0 else P.TEAL, ring=P.BRONZE_DARK),
                      transform=f'translate({-21 + i * 14} 6)'))
    d.out(g(clue, transform=f'translate({nx} {ny - 16})'))
    # the loose tiles on the shelf, a sketch at this size (gone once taken in the close-up)
    d.out(named('hint_2', P.tiles_item(d, 0.55), nx + 44, ny + 40))
    d.out(named('wand', P.wand_seal(d, 26), nx, ny - 16))
    # the pairs wall
    d.out(named('wallpuzzle_tablets', pairs_wall(d), *PAIRS))
    d.out(named('wallpuzzle_open', pairs_open(d), *PAIRS, hidden=True))
    # the symbol box on its pedestal
    bx, by = BOX
    d.out(g(pedestal(), transform=f'translate({bx} {by + 30})'))
    d.out(g(stone_box(d, False), transform=f'translate({bx} {by})'))
    d.out(named('symbols', [circle(-36 + i * 24, 6, 9, fill='#f4dcc2', stroke=P.OUT, stroke_width=1.2) + '\n' +
                            g(P.symbol(k, 7, col=P.ROSE_DEEP, fill=P.ROSE_DARK), transform=f'translate({-36 + i * 24} 6)')
                            for i, k in enumerate((1, 2, 3, 4))], bx, by))
    d.out(named('symbol_open', stone_box(d, True), bx, by, hidden=True))
    d.out(named('key', P.key_shape(d, 0.5), bx, by - 24, hidden=True))
    # the chest
    cx, cy = CHEST
    d.out(g(P.chest(d, 0.82), transform=f'translate({cx} {cy})'))
    d.out(named('chest_open', [rect(-90, -130, 180, 130, fill='none'), P.chest(d, 0.82, open_=True)], cx, cy, hidden=True))
    # the exit, open (covers the closed gate)
    d.out(named('doorOpen', [P.gate_open(d, GATE_W, GATE_H), rect(-GATE_W / 2, -GATE_H, GATE_W, GATE_H + 30, fill='#000', fill_opacity=0)],
                gx, gy, hidden=True))
    # the snake, awake before the gate or asleep to the side
    d.out(named('snake_standing', P.snake_standing(d, 0.8), *SNAKE))
    d.out(named('snake_asleep', P.snake_asleep(d, 0.68), *SNAKE_ASLEEP, hidden=True))
    # openers: over the objects themselves
    openers = [(1, NICHE, 170, 130), (2, (CHEST[0], CHEST[1] - 50), 180, 120), (3, PAINTING, 176, 116),
               (4, (425, 310), 190, 240), (5, INSCRIPTION, 128, 90), (6, (BOX[0], BOX[1] + 20), 110, 120),
               (7, PAIRS, 168, 138)]
    for n, (x, y), w, h in sorted(openers):
        d.out(named(f'closeup_btn_{n}', tap_area(-w / 2, -h / 2, w, h), x, y))
    d.write(out_path, 'Chapter 12, Petra: the rock-cut hall. Generated by rooms/room12/art/make_art.py.')
