"""The five close-ups of chapter 9 and the two views nested in them (the rune game on the vending
machine's display, the case's roll lock)."""
import math, random
from svg import *
from palette import *
from objects import *
import london, room, layout, scene


def backdrop(d, k):
    """The wall and the city behind close-up k, magnified from the scene."""
    W = london.london(d)
    B = room.back(d, W)
    d.out(in_view(d, g(use(B), transform=layout.back_tf(k))))
    return W, B


def veil(d, op=0.72):
    return rect(0, 0, 850, 540, fill='#0b1418', opacity=op)


# ---------------------------------------------------------------- 1: the magazine

MAG_SPINE = (430, 290)
PAGE_W, PAGE_H = 250, 330


def table_top(d):
    top = d.rad([(0, '#ffffff'), (0.75, '#eef1f1'), (1, '#cfd6d6')], 0.45, 0.4, 0.6)
    return [rect(0, 0, 850, 540, fill='#b99a70'),
            circle(425, 300, 520, fill='#1a1410', opacity=0.2),
            circle(425, 290, 500, fill=f'url(#{top})', **sw(4)),
            ellipse(300, 120, 220, 60, fill='#ffffff', opacity=0.5)]


def page(d, x, left, inner):
    """A page of the magazine, x its outer edge; `inner` drawn in the page's own frame (0..W, 0..H)."""
    y = MAG_SPINE[1] - PAGE_H / 2
    x0 = x if left else MAG_SPINE[0]
    paper = d.lin([(0, '#fdfbf4'), (0.85, '#f2ede0'), (1, '#d9d2c0')] if left else [(0, '#d9d2c0'), (0.15, '#f2ede0'), (1, '#fdfbf4')], 0, 0, 1, 0)
    return [rect(x0, y, PAGE_W, PAGE_H, fill=f'url(#{paper})', **sw(2.4)),
            g(inner, transform=f'translate({f(x0)} {f(y)})')]


def lines_of_text(x, y, w, n, gap=11, op=0.55):
    return [rect(x, y + k * gap, w * (0.7 if k == n - 1 else 1) - (k * 7) % 13, 3.2, fill='#6b6459', opacity=op) for k in range(n)]


def cover(d):
    """The closed magazine: its cover."""
    x, y = MAG_SPINE[0], MAG_SPINE[1] - PAGE_H / 2
    c = d.lin([(0, '#2f6f7c'), (1, '#173f4a')], 0, 0, 0, 1)
    sky = d.lin([(0, '#a9c6da'), (1, '#f5e6c6')], 0, 0, 0, 1)
    tower = d.lin([(0, '#5aa0ac'), (0.5, '#2f6f7c'), (1, '#1d4e5c')], 0, 0, 1, 0)
    o = [rect(x + 6, y + 8, PAGE_W, PAGE_H, fill='#1a1410', opacity=0.25),
         rect(x, y, PAGE_W, PAGE_H, fill=f'url(#{c})', **sw(2.6)),
         text(x + PAGE_W / 2, y + 46, 'CITY VIEW', font_family=FONT, font_size=34, font_weight='bold', fill='#ffffff', text_anchor='middle'),
         text(x + PAGE_W / 2, y + 66, 'LONDON FROM THE TOP · ISSUE 39', font_family=FONT, font_size=10, fill=LIME, text_anchor='middle'),
         rect(x + 24, y + 80, PAGE_W - 48, 200, rx=4, fill=f'url(#{sky})', stroke='#ffffff', stroke_width=2)]
    # the tower on the cover: the bullet shape with its spiral bands
    bx, by = x + PAGE_W / 2, y + 276
    shape = f'M{bx - 34},{by} C{bx - 48},{by - 70} {bx - 34},{by - 150} {bx},{by - 180} C{bx + 34},{by - 150} {bx + 48},{by - 70} {bx + 34},{by}Z'
    cl = d.clip(path(shape))
    bands = [path(f'M{bx - 60},{by - 20 - k * 40} Q{bx},{by - 50 - k * 40} {bx + 60},{by - 90 - k * 40} L{bx + 60},{by - 76 - k * 40} Q{bx},{by - 36 - k * 40} {bx - 60},{by - 6 - k * 40}Z', fill='#173f4a') for k in range(5)]
    grid = [line(bx - 60, by - k * 18, bx + 60, by - k * 18 - 40, stroke='#bfe0e4', stroke_width=0.7, opacity=0.6) for k in range(12)]
    grid += [line(bx - 60, by - k * 18 - 40, bx + 60, by - k * 18, stroke='#bfe0e4', stroke_width=0.7, opacity=0.6) for k in range(12)]
    o += [path(shape, fill=f'url(#{tower})'), g(bands + grid, clip_path=f'url(#{cl})'), path(shape, fill='none', **sw(2))]
    o += [rect(x + 24, y + 290, PAGE_W - 48, 3, fill=LIME),
          text(x + 24, y + 312, 'Inside: a free drink token', font_family=FONT, font_size=12, font_weight='bold', fill='#ffffff')]
    return o


def spread_one(d):
    """The first spread: the tower's story on the left with the token taped in, an advert for the
    machine's rune game on the right."""
    left = [rect(18, 18, PAGE_W - 36, 26, fill='#2f6f7c'),
            text(PAGE_W / 2, 37, '30 ST MARY AXE', font_family=FONT, font_size=15, font_weight='bold', fill='#ffffff', text_anchor='middle'),
            # the token's card, taped to the page
            rect(40, 50, 120, 112, rx=6, fill='#fff3c8', **sw(1.6)),
            text(100, 67, 'FREE DRINK', font_family=FONT, font_size=11, font_weight='bold', fill='#7a5618', text_anchor='middle'),
            circle(100, 115, 33, fill='none', stroke='#d9b860', stroke_width=1.4, stroke_dasharray='3 3'),
            text(100, 157, 'TOKEN · LEVEL 39', font_family=FONT, font_size=8.5, font_weight='bold', fill='#7a5618', text_anchor='middle'),
            text(170, 74, '180 m', font_family=FONT, font_size=12, font_weight='bold', fill='#2f6f7c'),
            text(170, 92, '41 floors', font_family=FONT, font_size=10, fill='#4a5a60'),
            text(170, 108, 'opened', font_family=FONT, font_size=10, fill='#4a5a60'),
            text(170, 122, '2004', font_family=FONT, font_size=10, fill='#4a5a60')]
    left += lines_of_text(20, 172, PAGE_W - 40, 12)
    right = [rect(16, 16, PAGE_W - 32, PAGE_H - 32, rx=8, fill='#276b3f', **sw(1.6)),
             text(PAGE_W / 2, 50, 'WIN A DRINK!', font_family=FONT, font_size=22, font_weight='bold', fill=LIME, text_anchor='middle'),
             text(PAGE_W / 2, 72, 'at the machine on level 39', font_family=FONT, font_size=11, fill='#e6f6c8', text_anchor='middle')]
    for i, n in enumerate((1, 2, 3, 4)):
        right.append(g(rune(d, n, 19), transform=f'translate({f(50 + i * 50)} 116)'))
    right += [text(PAGE_W / 2, 172, '1. Insert a token', font_family=FONT, font_size=12, font_weight='bold', fill='#ffffff', text_anchor='middle'),
              text(PAGE_W / 2, 194, '2. Watch the runes light up', font_family=FONT, font_size=12, font_weight='bold', fill='#ffffff', text_anchor='middle'),
              text(PAGE_W / 2, 216, '3. Tap them in the same order', font_family=FONT, font_size=12, font_weight='bold', fill='#ffffff', text_anchor='middle'),
              text(PAGE_W / 2, 248, 'Three rounds: 2, 3, then 4 runes', font_family=FONT, font_size=10.5, fill='#e6f6c8', text_anchor='middle'),
              text(PAGE_W / 2, 284, 'One mistake and you start again', font_family=FONT, font_size=10, fill='#c8f06a', text_anchor='middle')]
    return page(d, MAG_SPINE[0] - PAGE_W, True, left) + page(d, MAG_SPINE[0], False, right) + [
        line(MAG_SPINE[0], MAG_SPINE[1] - PAGE_H / 2, MAG_SPINE[0], MAG_SPINE[1] + PAGE_H / 2, stroke='#9a9488', stroke_width=2)]


def spread_two(d):
    """The second spread: an advert for the same aluminium case, its roll lock set to the owner's
    code, and the owner's note on the left page."""
    left = [text(PAGE_W / 2, 44, 'LOST &amp; FOUND', font_family=FONT, font_size=18, font_weight='bold', fill='#2f6f7c', text_anchor='middle')]
    left += lines_of_text(22, 62, PAGE_W - 44, 6)
    # a yellow note stuck on the page, written by hand
    left += [g([rect(-84, -64, 168, 128, fill='#fff07a', **sw(1.8)),
                rect(-84, -64, 168, 18, fill='#f2dc4a'),
                text(0, -18, 'my case:', font_family=FONT, font_size=17, fill='#1d3a8a', text_anchor='middle', font_style='italic'),
                text(0, 34, ' '.join(CODE_DIGITS), font_family=FONT, font_size=40, font_weight='bold', fill='#1d3a8a', text_anchor='middle'),
                path('M-70,46 Q0,58 70,44', fill='none', stroke='#1d3a8a', stroke_width=2.4)],
               transform=f'translate({PAGE_W / 2} 210) rotate(-4)')]
    right = [rect(16, 16, PAGE_W - 32, PAGE_H - 32, rx=8, fill='#e9eef0', **sw(1.6)),
             text(PAGE_W / 2, 46, 'TRAVEL SAFE', font_family=FONT, font_size=20, font_weight='bold', fill='#1d2a33', text_anchor='middle'),
             text(PAGE_W / 2, 64, 'four rolls · one code', font_family=FONT, font_size=11, fill='#4a5a60', text_anchor='middle'),
             g(case_closed(d), transform=f'translate({PAGE_W / 2} 150) scale(0.5)')]
    # the lock, large, showing the code
    lock = [rect(-92, -40, 184, 80, rx=10, fill=f'url(#{d.lin(ALU, 0, 0, 0, 1)})', **sw(2))]
    for i, ch in enumerate(CODE_DIGITS):
        lock += [rect(-80 + i * 41, -30, 36, 60, rx=5, fill=f'url(#{d.lin([(0, "#8a6020"), (0.45, "#fbe9b4"), (1, "#8a6020")], 0, 0, 0, 1)})', **sw(1.4)),
                 text(-62 + i * 41, 14, ch, font_family=FONT, font_size=32, font_weight='bold', fill='#2a1a04', text_anchor='middle')]
    right.append(g(lock, transform=f'translate({PAGE_W / 2} 250)'))
    return page(d, MAG_SPINE[0] - PAGE_W, True, left) + page(d, MAG_SPINE[0], False, right) + [
        line(MAG_SPINE[0], MAG_SPINE[1] - PAGE_H / 2, MAG_SPINE[0], MAG_SPINE[1] + PAGE_H / 2, stroke='#9a9488', stroke_width=2)]


def coaster(d, s=1.0):
    """A cork coaster with the tower's outline burnt in."""
    S = lambda v: v * s
    cork = d.rad([(0, '#e2c08c'), (1, '#b88a52')])
    return [circle(S(4), S(6), S(62), fill='#1a1410', opacity=0.2), circle(0, 0, S(60), fill=f'url(#{cork})', **sw(S(2.4))),
            circle(0, 0, S(50), fill='none', stroke='#8a5a2a', stroke_width=S(1.5)),
            path(f'M{f(S(-12))},{f(S(30))} C{f(S(-18))},{f(S(0))} {f(S(-12))},{f(S(-24))} 0,{f(S(-34))} C{f(S(12))},{f(S(-24))} {f(S(18))},{f(S(0))} {f(S(12))},{f(S(30))}Z',
                 fill='none', stroke='#7a4a1a', stroke_width=S(2.4))]


def pen(d):
    """A ballpoint pen, origin at its middle."""
    body = d.lin([(0, '#5a8fe0'), (0.5, '#1d3a8a'), (1, '#0f1f4a')], 0, 0, 0, 1)
    return [rect(-70, -7, 124, 14, rx=6, fill=f'url(#{body})', **sw(2)), path('M54,-7 L80,0 L54,7Z', fill='#e6e9ea', **sw(2)),
            rect(-60, -11, 40, 5, rx=2, fill='#c9d4d6', **sw(1.4))]


def closeup1(out):
    d = Doc('a', (0, 0, 850, 540))
    o = d.out
    o(in_view(d, table_top(d)))
    o(g(cover(d)))
    o(g(coaster(d), transform='translate(150 120)'))
    o(g(pen(d), transform='translate(770 330) rotate(-70)'))
    o(named('magazin_open', spread_one(d), hidden=True))
    o(named('coin', coin(d, 1.2), *COIN_AT, hidden=True))
    o(named('page_2', spread_two(d), hidden=True))
    x0, y0 = MAG_SPINE[0] - PAGE_W, MAG_SPINE[1] - PAGE_H / 2
    o(named('btn_magazin', tap_area(x0, y0, 2 * PAGE_W, PAGE_H)))
    d.write(out, 'Close-up 1 of chapter 9: the magazine on the coffee table; the token, then the second spread. 850 x 540.')


# ---------------------------------------------------------------- 2: the unfolded chair

def closeup2(out):
    d = Doc('b', (0, 0, 850, 540))
    backdrop(d, 2)
    d.out(in_view(d, g(scene.rug(d), transform=layout.back_tf(2))))
    d.out(named('chair', chair_frame(d), *CHAIR_AT))
    d.write(out, 'Close-up 2 of chapter 9: the folding chair, unfolded, without its back. 850 x 540.')


# ---------------------------------------------------------------- 3: the vending machine

MACHINE_FOOT = (330, 560)


def rune_view(d):
    """The machine's display, full size: four runes in their sockets."""
    o = [veil(d, 0.8)]
    frame_ = d.lin(MACHINE, 0, 0, 1, 1)
    scr = d.rad([(0, '#2a3d34'), (1, '#0f1a15')], 0.5, 0.45, 0.7)
    o += [rect(95, 50, 660, 440, rx=34, fill=f'url(#{frame_})', **sw(5)),
          rect(125, 80, 600, 380, rx=18, fill=f'url(#{scr})', **sw(4)),
          text(425, 122, 'WATCH THE RUNES, THEN TAP THEM IN THE SAME ORDER', font_family=FONT, font_size=17, font_weight='bold', fill=LIME, text_anchor='middle'),
          text(425, 432, 'ROUNDS OF 2 · 3 · 4 RUNES', font_family=FONT, font_size=15, fill='#a8d88a', text_anchor='middle')]
    for n in (1, 2, 3, 4):
        o.append(g(rune(d, n, 54, lit=False), transform=f'translate({RUNE_X[n - 1]} {RUNE_Y})'))
    for n in (1, 2, 3, 4):
        o.append(named(f'b{n}', rune(d, n, 54), RUNE_X[n - 1], RUNE_Y))
    return o


RUNE_X = (200, 350, 500, 650)
RUNE_Y = 275


def closeup3(out):
    d = Doc('c', (0, 0, 850, 540))
    backdrop(d, 3)
    o = d.out
    mx, my = MACHINE_FOOT
    k = layout.MACHINE_SCALE
    o(in_view(d, g(machine(d), transform=f'translate({mx} {my}) scale({k})')))
    sx, sy = SLOT
    o(named('btn_coin', tap_area(-56, -50, 112, 110), mx + sx * k, my + sy * k))
    o(named('lights', g(machine_lit_panel(d), transform=f'scale({k})'), mx, my, hidden=True))
    o(named('can', g(can_shape(d, '#d8322c', k), transform='rotate(90)'), *CAN_AT, hidden=True))
    o(named('vend_puzzle', rune_view(d), hidden=True))
    d.write(out, 'Close-up 3 of chapter 9: the vending machine; its display plays the rune game. 850 x 540.')


# ---------------------------------------------------------------- 4: the case

CASE_FRONT = (250, 390)


def lock_view(d):
    """The roll lock, large: four brass rolls in a steel plate, toothed wheels between them."""
    o = [veil(d, 0.75)]
    plate = d.lin(ALU, 0, 0, 0, 1)
    o += [rect(150, 120, 550, 330, rx=26, fill=f'url(#{plate})', **sw(5)),
          rect(172, 150, 506, 270, rx=14, fill='#2b3439', **sw(3))]
    # the wheels that join each roll to its neighbours
    for x in ((ROLL_X[i] + ROLL_X[i + 1]) / 2 for i in range(3)):
        o.append(gear(x, ROLL_Y - 96, 16, 9, fill=f'url(#{d.lin(BRASS, 0, 0, 1, 1)})', **sw(1.6)))
        o.append(circle(x, ROLL_Y - 96, 4, fill='#2b3439'))
        o.append(gear(x, ROLL_Y + 96, 16, 9, fill=f'url(#{d.lin(BRASS, 0, 0, 1, 1)})', **sw(1.6)))
        o.append(circle(x, ROLL_Y + 96, 4, fill='#2b3439'))
    # the reading line and the title lie below the rolls, so nothing but a roll takes their touches
    o += [rect(ROLL_X[0] - 60, ROLL_Y - 8, 10, 16, fill='#d8322c', **sw(1.2)),
          rect(ROLL_X[3] + 50, ROLL_Y - 8, 10, 16, fill='#d8322c', **sw(1.2)),
          text(425, 106, 'SET THE CODE', font_family=FONT, font_size=18, font_weight='bold', fill='#dfe6e8', text_anchor='middle')]
    for i in range(4):
        body = roll_body(d)
        states = [g(roll_state(d, s), class_='state', display=None if s == 1 else 'none') for s in range(1, 11)]
        o.append(named(f'roll_{i + 1}', body + states, ROLL_X[i], ROLL_Y))
    return o


def closeup4(out):
    d = Doc('e', (0, 0, 850, 540))
    backdrop(d, 4)
    o = d.out
    bx, by = CHAIR_BACK_AT
    o(named('chair', g(chair_back(d), transform='rotate(-10)'), bx, by))
    cx, cy = CASE_FRONT
    o(g(case_closed(d), transform=f'translate({cx} {cy})'))
    o(named('btn_lock', tap_area(-84, -12, 168, 74), cx, cy))
    o(named('case_open', case_open(d), cx, cy, hidden=True))
    o(named('cloth', cloth(d, 0.8), *CLOTH_AT, hidden=True))
    o(named('lock_puzzle', lock_view(d), hidden=True))
    d.write(out, 'Close-up 4 of chapter 9: the aluminium case with its roll lock, the chair back leaning on the glass. 850 x 540.')


# ---------------------------------------------------------------- 5: the window

WINDOW_AT = (425, 170)
CHAIR_SEAT_5 = (425, 455)


def closeup5(out):
    d = Doc('w', (0, 0, 850, 540))
    W, B = backdrop(d, 5)
    o = d.out
    s = layout.CLOSEUPS[5]['s']
    wx, wy = WINDOW_AT
    o(g(scene.break_sign(d, s), transform=f'translate({wx} {wy})'))
    o(named('window', scene.window_broken(d, W, s), wx, wy, hidden=True))
    o(named('towel', scene.towel_over(d, s), wx, wy, hidden=True))
    o(named('chair', g(chair_frame(d, back=True), transform=f'scale({f(s * layout.scale(2))})'), *CHAIR_SEAT_5, hidden=True))
    o(named('btn_window', tap_area(-80, -160, 160, 320), wx, wy))
    o(named('btn_chair', tap_area(-100, -76, 200, 150), 425, 458))
    d.write(out, 'Close-up 5 of chapter 9: the pane in front of the window cleaners\' cradle. 850 x 540.')
