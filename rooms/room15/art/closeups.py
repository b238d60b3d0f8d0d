"""Chapter 15's ten close-ups, each a nearer view of one corner of the marble hall."""
import math
from common import *
import objects as ob
import decor as dc

SW = W_CLOSE
FLOOR = 440          # where wall meets floor in the close-ups that show one


def backdrop(d, floor=FLOOR, dado=True, light=0.5, seed=3):
    """The hall as the close-ups see it: lit and veined marble under the sandstone cornice and its
    frieze, the carved dado along the wall's foot and the inlaid floor in front."""
    o = [dc.marble_wall(d, 0, 0, 850, floor, seed=seed, light=light), dc.cornice(d)]
    if dado and floor < 540:
        o.append(dc.dado(d, floor))
    if floor < 540:
        o.append(dc.floor(d, floor, light_x=850 * light))
    return g(o)


def tap(w, h, cx=0, cy=0):
    return tap_area(cx - w / 2, cy - h / 2, w, h)


def niche(d, x0, x1, yb, ys, yt, frame=True):
    """A wall niche: a recessed pointed arch with a marble moulding, set in a rectangular carved
    frame whose spandrels carry inlaid flowers; the recess darkens toward its hood."""
    o = []
    if frame:
        fx0, fx1, fy0 = x0 - 40, x1 + 40, yt - 44
        o.append(rect(fx0, fy0, fx1 - fx0, yb - fy0, fill=f'url(#{d.lin([(0, "#fbf8f2"), (1, "#e9e2d4")])})', stroke=INK, stroke_width=2))
        o.append(dc.bevel(fx0, fy0, fx1 - fx0, yb - fy0, 5))
        o.append(dc.pietra_frame(fx0 + 14, fy0 + 14, fx1 - fx0 - 28, yb - fy0 - 14, 0.75 if x1 - x0 < 150 else 0.9))
        if x1 - x0 > 150:
            for cx in (x0 + 2, x1 - 2):
                o.append(dc.carved_flower(cx, fy0 + 44, 0.9))
    o.append(path(mughal_arch(x0 - 18, x1 + 18, yb, ys, yt - 18), fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    o.append(path(mughal_arch(x0 - 9, x1 + 9, yb, ys, yt - 9), fill='none', stroke=LAPIS, stroke_width=2.5))
    o.append(path(mughal_arch(x0, x1, yb, ys, yt), fill=f'url(#{d.lin([(0, "#b7ab94"), (0.45, "#d6cdbb"), (1, "#e6dfd1")])})', stroke=INK, stroke_width=SW))
    # the recess's depth: its left wall in shade, a lit edge on the right, the hood's shadow
    w = x1 - x0
    o.append(path(mughal_arch(x0, x0 + w * 0.16, yb, ys + 10, ys - (ys - yt) * 0.2), fill=dc.SHADOW, fill_opacity=0.14))
    o.append(path(f'M{f(x1 - 4)},{f(yb)} V{f(ys)}', stroke='#ffffff', stroke_width=3, stroke_opacity=0.7))
    o.append(path(mughal_arch(x0 + 6, x1 - 6, yb, ys + 4, yt + 8), fill='none', stroke=dc.SHADOW, stroke_width=6, stroke_opacity=0.12))
    return g(o)


# 1: the niche with the pin on its sill
def build_1(out):
    d = Doc('a', (0, 0, 850, 540))
    d.out(backdrop(d, light=0.8, seed=11))
    # the great arch's frame at the right, where the niche stands beside it
    d.out(rect(770, 57, 80, 279, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 0)})', stroke=INK, stroke_width=SW))
    d.out(dc.vine_band(800, 72, 800, 330, 1.2))
    d.out(dc.light_beam(d, 770, 850, 60, 560, 850, 540, 0.2))
    d.out(niche(d, 430, 710, 262, 150, 112))
    d.out(dc.carved_flower(570, 200, 2.4))
    for x in (90, 245):
        d.out(dc.blind_arch(d, x - 48, x + 48, 300, 200, 122, flower=False))
        d.out(dc.carved_flower(x, 256, 1.3, petals=(LAPIS, AMBER)))
    # the sill: a moulded sandstone ledge with its shadow on the wall below
    d.out(dc.soft_shadow(d, 570, 290, 190, 16, 0.22))
    d.out(rect(400, 258, 340, 22, fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=SW))
    d.out(rect(400, 258, 340, 5, fill='#e0906e', fill_opacity=0.7))
    d.out(rect(412, 280, 316, 8, fill=f'url(#{d.lin([(0, "#8a3a26"), (1, "#6a2a1a")])})', stroke=INK, stroke_width=1.5))
    for k in range(9):
        d.out(path(f'M{422 + k * 37},262 l5,5 l-5,5 l-5,-5 Z', fill='#f6efe2', fill_opacity=0.8))
    d.out(dc.soft_shadow(d, 560, 258, 110, 6, 0.3))
    d.out(named('pin', [g(ob.pin(d, 2.0, SW), transform='translate(10 0)'), tap(220, 60)], 570, 236))
    d.write(out, 'Close-up 1: the wall niche, a brass hairpin on its sill.')


# 2: the arch's pier with the saw leaning on it
def build_2(out):
    d = Doc('b', (0, 0, 850, 540))
    d.out(backdrop(d, light=0.2, seed=5))
    # the screen gate's right leaf: garden light through the lattice inside a brass frame
    d.out(rect(-10, 57, 540, 383, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    # the edge of the left leaf, its brass stile meeting this one's at the gate's middle
    d.out(dc.jali_screen(d, -20, 150, 70, 280, cell=34, behind=f'url(#{dc.garden_behind(d)})'))
    d.out(rect(-20, 144, 76, 292, fill='none', stroke=f'url(#{d.lin(BRASS, 0, 0, 1, 1)})', stroke_width=12))
    d.out(rect(-20, 138, 82, 304, fill='none', stroke=INK, stroke_width=2))
    d.out(dc.jali_screen(d, 110, 150, 370, 280, cell=34, behind=f'url(#{dc.garden_behind(d)})'))
    d.out(rect(104, 144, 382, 292, fill='none', stroke=f'url(#{d.lin(BRASS, 0, 0, 1, 1)})', stroke_width=12))
    d.out(rect(98, 138, 394, 304, fill='none', stroke=INK, stroke_width=2))
    for y in (200, 300, 400):
        d.out(rect(470, y - 14, 26, 28, rx=5, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=2))
    d.out(path('M80,138 V140 C80,100 200,84 295,66 C390,84 510,100 510,140 Z', fill=f'url(#{d.lin(MARBLE_SHADE)})', stroke=INK, stroke_width=2))
    d.out(path('M96,136 C100,106 210,94 295,80 C380,94 490,106 494,136', fill='none', stroke=LAPIS, stroke_width=2.2))
    d.out(dc.carved_flower(295, 108, 1.6))
    d.out(dc.light_beam(d, 110, 480, 440, 60, 560, 540, 0.35))
    # the pier: a marble face with an inlaid panel and the vine border
    d.out(rect(560, 57, 290, 383, fill=f'url(#{d.lin([(0, "#fbf8f2"), (0.5, "#efe9dd"), (1, "#d8d0c0")], 0, 0, 1, 0)})', stroke=INK, stroke_width=SW))
    d.out(dc.veins(d, 560, 57, 290, 383, 21, 4))
    d.out(dc.pietra_frame(600, 90, 220, 330, 1.1))
    d.out(rect(630, 120, 160, 270, fill='#f8f5ee'))
    d.out(dc.bevel(630, 120, 160, 270, 6))
    d.out(path(mughal_arch(650, 770, 380, 200, 140), fill='none', stroke=LAPIS, stroke_width=2.2, stroke_opacity=0.8))
    d.out(dc.carved_flower(710, 290, 2.6))
    d.out(rect(556, 57, 10, 383, fill=dc.SHADOW, fill_opacity=0.15))
    d.out(dc.soft_shadow(d, 555, 446, 110, 14, 0.3))
    d.out(named('saw', [g(ob.saw(d, 2.4, SW), transform='rotate(-62)'), tap(120, 230)], 570, 300))
    d.write(out, "Close-up 2: the saw leaning on the great arch's pier.")


# 3: the tall lapis jar with the arrow in it
def build_3(out):
    d = Doc('c', (0, 0, 850, 540))
    d.out(backdrop(d, light=0.15, seed=8))
    # the mechanism's panel at the left: the ring of lotus lights seen edge-on beside the jar
    d.out(rect(40, 90, 300, 300, rx=10, fill=f'url(#{d.lin(MARBLE_SHADE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    d.out(dc.pietra_frame(58, 108, 264, 264, 0.9))
    d.out(circle(190, 240, 100, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=2))
    d.out(circle(190, 240, 90, fill='none', stroke=LAPIS, stroke_width=2))
    for k in range(12):
        a = math.radians(-90 + 30 * k)
        d.out(g(lotus_button(14, (k or 12), sw=1.6), transform=f'translate({f(190 + 72 * math.cos(a))} {f(240 + 72 * math.sin(a))})'))
    d.out(circle(190, 240, 28, fill=f'url(#{d.rad([(0, "#fff0b8"), (1, "#b08630")])})', stroke=INK, stroke_width=2))
    d.out(dc.soft_shadow(d, 350, 240, 14, 150, 0.2))
    d.out(dc.blind_arch(d, 380, 460, 300, 190, 120, flower=True))
    d.out(dc.soft_shadow(d, 590, 520, 190, 26, 0.35))
    d.out(named('arrow', [g(ob.arrow(d, 2.4, SW), transform='rotate(-70)'), tap(90, 300)], 570, 220))
    jar = d.lin([(0, '#5a86c8'), (0.5, LAPIS), (1, '#1a2e66')], 0, 0, 1, 0)
    body = 'M500,320 C420,380 430,490 490,528 L650,528 C710,490 720,380 640,320 Z'
    d.out(path(body, fill=f'url(#{jar})', stroke=INK, stroke_width=SW))
    jc = d.clip(path(body))
    d.out(g([rect(420, 346, 300, 10, fill=f'url(#{d.lin(BRASS)})'), rect(420, 500, 300, 10, fill=f'url(#{d.lin(BRASS)})'),
             *[path(f'M{x},356 q8,14 0,28 q-8,14 0,28', fill='none', stroke='#f6efe2', stroke_width=2, stroke_opacity=0.6) for x in range(440, 720, 26)],
             ellipse(505, 410, 18, 60, fill='#ffffff', fill_opacity=0.18), ellipse(498, 400, 5, 36, fill='#ffffff', fill_opacity=0.35),
             ellipse(690, 440, 40, 110, fill='#0a1430', fill_opacity=0.25)], clip_path=f'url(#{jc})'))
    d.out(circle(570, 440, 52, fill='#f6efe2', fill_opacity=0.18, stroke='#f6efe2', stroke_width=2, stroke_opacity=0.6))
    d.out(rect(488, 300, 164, 26, rx=8, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=SW))
    d.out(rect(496, 304, 148, 5, rx=2, fill='#fff8d8', fill_opacity=0.7))
    d.out(inlay_flower(570, 440, 2.6, petals=('#f6efe2', AMBER)))
    d.write(out, 'Close-up 3: the lapis jar, an arrow standing in it.')


def hint_drawing(d):
    """The light sequence: the ring of twelve lotus lights, three of them lit and joined in order,
    and the three lotus buttons with their numbers written out beneath."""
    o = []
    cx, cy, r = -130, -10, 80
    o.append(circle(cx, cy, r + 16, fill='none', stroke='#8a6a3a', stroke_width=2, stroke_dasharray='5 4'))
    pos = {}
    for k in range(1, 13):
        a = math.radians(-90 + 30 * k)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        pos[k] = (x, y)
    o.append(path('M' + ' L'.join(f'{f(pos[k][0])},{f(pos[k][1])}' for k in LIGHT_ORDER), fill='none', stroke=CARNELIAN, stroke_width=4, stroke_dasharray='9 5'))
    for k in range(1, 13):
        x, y = pos[k]
        lit = k in LIGHT_ORDER
        o.append(circle(x, y, 13 if lit else 9, fill=AMBER if lit else '#fbf1d6', stroke=INK, stroke_width=2))
        if lit:
            o.append(text(x, y + 5, str(LIGHT_ORDER.index(k) + 1), font_family='DejaVu Sans', font_weight='bold', font_size=14, text_anchor='middle', fill=INK))
    for i, k in enumerate(LIGHT_ORDER):
        x = 40 + i * 90
        o.append(g(lotus_button(30, k, sw=2.5), transform=f'translate({x} -10)'))
        if i < 2:
            o.append(path(f'M{x + 34},-10 h20 l-8,-8 M{x + 54},-10 l-8,8', fill='none', stroke=CARNELIAN, stroke_width=4, stroke_linecap='round'))
    o.append(text(130, 70, '1  ·  7  ·  4', font_family='DejaVu Sans', font_weight='bold', font_size=30, text_anchor='middle', fill=INK))
    return g(o)


# 4: the floor under the rope, where the shot roll lands
def build_4(out):
    d = Doc('e', (0, 0, 850, 540))
    d.out(backdrop(d, floor=176, light=0.75, seed=14))
    # the console's marble legs at the left edge, as the scene has it beside the rope
    d.out(rect(-4, 50, 150, 16, rx=3, fill=f'url(#{d.lin(MARBLE)})', stroke=INK, stroke_width=2))
    for x in (8, 96):
        d.out(rect(x, 66, 26, 144, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 0)})', stroke=INK, stroke_width=2))
        d.out(dc.soft_shadow(d, x + 22, 212, 30, 8, 0.3))
    # the inlaid medallion: sandstone lozenge frame, a band of pietra dura, the flower rosette
    d.out(path('M425,196 l330,134 l-330,134 l-330,-134 Z', fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=2.5))
    d.out(path('M425,208 l300,122 l-300,122 l-300,-122 Z', fill='#fbf8f1', stroke=INK, stroke_width=1.5))
    for t in range(24):
        for (ax, ay), (bx, by) in (((425, 208), (725, 330)), ((725, 330), (425, 452)), ((425, 452), (125, 330)), ((125, 330), (425, 208))):
            u = (t + 0.5) / 24
            px, py = ax + (bx - ax) * u, ay + (by - ay) * u
            d.out(ellipse(px, py, 3.4, 2, fill=[CARNELIAN, MALACHITE, LAPIS, AMBER][t % 4]))
    d.out(path('M425,222 l266,108 l-266,108 l-266,-108 Z', fill='none', stroke=CARNELIAN, stroke_width=5))
    d.out(path('M425,236 l232,94 l-232,94 l-232,-94 Z', fill=AMBER, fill_opacity=0.3, stroke=INK, stroke_width=2))
    for a in range(0, 360, 45):
        d.out(g(ellipse(0, -40, 12, 30, fill=[CARNELIAN, MALACHITE][a // 45 % 2], stroke=INK, stroke_width=1.5), transform=f'translate(425 330) scale(1.6 0.7) rotate({a})'))
    for a in range(22, 360, 45):
        d.out(g(ellipse(0, -26, 6, 14, fill=LAPIS, stroke=INK, stroke_width=1.2), transform=f'translate(425 330) scale(1.6 0.7) rotate({a})'))
    d.out(ellipse(425, 330, 22, 14, fill=AMBER, stroke=INK, stroke_width=2))
    d.out(ellipse(420, 327, 8, 4, fill='#fff4c8', fill_opacity=0.8))
    d.out(dc.light_beam(d, 520, 700, 176, 560, 900, 540, 0.28))
    d.out(named('paper', [ellipse(0, 30, 110, 16, fill='#000', fill_opacity=0.15), g(ob.roll(d, 2.8, SW), transform='rotate(-8)')], 425, 320, hidden=True))
    d.out(named('paper_unfolded', [ellipse(0, 150, 300, 20, fill='#000', fill_opacity=0.12), g(ob.scroll_open(d, 560, 300, SW))], 425, 300, hidden=True))
    d.out(named('hint', hint_drawing(d), 425, 300, hidden=True))
    d.out(named('btn_roll', tap(260, 110), 425, 320, hidden=True))
    d.write(out, 'Close-up 4: the inlaid floor under the rope; the roll lands here and unrolls.')


def piston_clue(d):
    """The piston setting: five pistons drawn at their heights, high, low, middle, low, high, with
    their rings counted on the caps, on the back of the cage's note."""
    o = [text(0, -92, 'the chest', font_family='DejaVu Sans', font_style='italic', font_size=20, text_anchor='middle', fill='#8a6a3a')]
    for i, st in enumerate(PISTONS):
        o.append(g(piston(d, st, 0.55, sw=2.2), transform=f'translate({-120 + 60 * i} 70)'))
    o.append(line(-160, 92, 160, 92, stroke=INK, stroke_width=3))
    return g(o)


# 5: the birdcage
def build_5(out):
    d = Doc('f', (0, 0, 850, 540))
    d.out(backdrop(d, floor=540, light=0.6, seed=17))
    # a carved blind arch behind the cage; its plain recess is the marble the cut bars show
    d.out(rect(40, 76, 770, 450, fill=f'url(#{d.lin([(0, "#fbf8f2"), (1, "#e6dfd0")])})', stroke=INK, stroke_width=2))
    d.out(dc.bevel(40, 76, 770, 450, 6))
    d.out(dc.pietra_frame(62, 98, 726, 406, 1.2))
    d.out(path(mughal_arch(230, 620, 504, 230, 114), fill='none', stroke=LAPIS, stroke_width=3))
    d.out(path(mughal_arch(244, 606, 504, 236, 128), fill='#efece4', stroke=INK, stroke_width=2))
    d.out(path(mughal_arch(252, 598, 504, 240, 136), fill='none', stroke=dc.SHADOW, stroke_width=8, stroke_opacity=0.08))
    for x in (150, 700):
        d.out(dc.blind_arch(d, x - 50, x + 50, 470, 300, 200, flower=False))
        d.out(dc.carved_flower(x, 380, 1.8))
    for x in (170, 680):
        d.out(dc.carved_flower(x, 150, 1.1, petals=(LAPIS, AMBER)))
    # the hook in the cornice and the chain
    d.out(rect(405, 52, 40, 12, rx=4, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=2))
    d.out(line(425, 37, 425, 62, stroke='#8a6422', stroke_width=5, stroke_dasharray='8 4'))
    d.out(ellipse(445, 470, 150, 18, fill='#000', fill_opacity=0.10))
    d.out(named('no_shadow', [ellipse(20, 0, 152, 20, fill='#f1eee6')], 425, 470, hidden=True))
    s = 2.3
    d.out(g(ob.cage(d, s, SW), transform='translate(425 255)'))
    patch = rect(-16 * s, -20 * s, 32 * s, 62 * s, fill='#efece4')
    d.out(named('cage_cut', [patch, g(ob.cage(d, s, SW, cut=True))], 425, 255, hidden=True))
    d.out(named('paper', [g([rect(-40, -12, 80, 24, fill=f'url(#{d.lin(PAPER)})', stroke=INK, stroke_width=2),
                               line(-40, -12, 40, 12, stroke='#c8ae78', stroke_width=1.5)], transform='rotate(-6)')], 425, 370, hidden=True))
    d.out(named('paper_flip', [g(ob.scroll_open(d, 380, 230, SW)), piston_clue(d)], 425, 300, hidden=True))
    d.out(named('btn_cage', tap(260, 380), 425, 255))
    d.write(out, 'Close-up 5: the brass birdcage with a folded note inside.')


# 6: the rope on its cylinder, the roll tied at its end
def build_6(out):
    d = Doc('g', (0, 0, 850, 540))
    d.out(backdrop(d, floor=470, light=0.55, seed=23))
    for x in (80, 590):
        d.out(dc.framed_jali(d, x + 20, 128, 160, 192, cell=26, behind=f'url(#{dc.garden_behind(d)})'))
    d.out(dc.soft_shadow(d, 432, 124, 190, 20, 0.22))
    d.out(path('M431,116 q-10,80 0,150 q8,60 0,68', fill='none', stroke=dc.SHADOW, stroke_width=12, stroke_opacity=0.12))
    d.out(dc.soft_shadow(d, 434, 392, 140, 34, 0.16))
    for x in (290, 560):
        d.out(rect(x - 22, 56, 44, 14, rx=3, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=2))
        d.out(rect(x - 12, 40, 24, 54, fill=f'url(#{d.lin(WOOD, 0, 0, 1, 0)})', stroke=INK, stroke_width=SW))
        d.out(circle(x, 64, 4, fill='#e2bf62', stroke=INK, stroke_width=1))
    d.out(named('cylinder', [rect(-170, -24, 340, 48, rx=24, fill=f'url(#{d.lin(WOOD)})', stroke=INK, stroke_width=SW),
                              ellipse(-170, 0, 10, 24, fill='#a87a4a', stroke=INK, stroke_width=2),
                              path('M-14,-24 q-6,24 0,48 M14,-24 q6,24 0,48', fill='none', stroke='#c9a46a', stroke_width=8)], 425, 90))
    rope = 'M425,112 q-10,80 0,150 q8,60 0,68'
    d.out(path(rope, fill='none', stroke='#8a6a3a', stroke_width=12))
    d.out(path(rope, fill='none', stroke='#c9a46a', stroke_width=7, stroke_dasharray='7 6'))
    d.out(path('M425,326 l-8,14 M425,326 l8,14 M425,326 v16', stroke='#8a6a3a', stroke_width=4, fill='none'))
    d.out(named('roll', [g(ob.roll(d, 3.0, SW)), tap(230, 90)], 425, 370))
    d.write(out, 'Close-up 6: the rope on its wooden cylinder, a paper roll tied to its end.')


# 7: the bow on its pegs
def build_7(out):
    d = Doc('h', (0, 0, 850, 540))
    d.out(backdrop(d, floor=540, light=0.3, seed=29))
    # the great arch's inlaid frame at the left, as the bow hangs beside it in the hall
    d.out(rect(-10, 57, 74, 490, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 0)})', stroke=INK, stroke_width=SW))
    d.out(dc.vine_band(30, 72, 30, 560, 1.1))
    d.out(dc.light_beam(d, 64, 64, 57, 64, 300, 540, 0.18))
    d.out(dc.blind_arch(d, 150, 380, 300, 190, 120, flower=False))
    d.out(dc.carved_flower(265, 245, 2.2, petals=(LAPIS, AMBER)))
    d.out(niche(d, 540, 720, 250, 170, 128))
    d.out(dc.carved_flower(630, 208, 1.8))
    d.out(rect(490, 246, 280, 14, fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=2))
    # the top of the mechanism's panel below: its frame and the upper lotus lights of its ring
    d.out(dc.soft_shadow(d, 640, 330, 190, 30, 0.2))
    d.out(rect(470, 300, 320, 260, rx=8, fill=f'url(#{d.lin([(0, "#fbf8f2"), (1, "#e4ddcf")], 0, 0, 1, 1)})', stroke=INK, stroke_width=2))
    d.out(dc.pietra_frame(488, 318, 284, 260, 0.85))
    d.out(circle(630, 580, 150, fill=f'url(#{d.lin(MARBLE_SHADE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    d.out(circle(630, 580, 141, fill='none', stroke=LAPIS, stroke_width=3))
    for k in (10, 11, 12, 1, 2):
        a = math.radians(-90 + 30 * k)
        d.out(g(lotus_button(24, k, sw=2.5), transform=f'translate({f(630 + 112 * math.cos(a))} {f(580 + 112 * math.sin(a))})'))
    d.out(dc.soft_shadow(d, 275, 470, 150, 16, 0.22))
    for x in (170, 360):
        d.out(rect(x - 16, 400, 32, 8, rx=2, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=1.5))
        d.out(rect(x - 10, 408, 20, 20, rx=4, fill='#8a6422', stroke=INK, stroke_width=2))
        d.out(circle(x, 418, 4, fill='#e2bf62'))
    d.out(named('bow', [g(ob.bow(d, 2.0, SW), transform='rotate(-90)'), tap(260, 90, 0, -16)], 265, 456))
    d.write(out, 'Close-up 7: the lacquered bow resting on two pegs low on the wall.')


RING = (232, 272, 150)       # the light buttons' ring: centre and radius
PX = 610                     # the centre of the slab and of what opens behind it
SQUARES = [(PX - 111 + 74 * k, 170) for k in range(4)]
NUMERALS = {v: (PX - 120 + 60 * i, 330) for i, v in enumerate((1, 4, 5, 9, 10))}
SOCKET = (PX, 300)


def square_states():
    out = []
    for v in range(1, 12):
        inner = [rect(-28, -28, 56, 56, rx=6, fill='#fbf7ee', stroke=INK, stroke_width=SW)]
        if v <= 10:
            inner.append(roman_glyph(v, 26 if v < 7 else 20))
        else:
            inner.append(rect(-19, -19, 38, 38, rx=4, fill='none', stroke='#cfc6b4', stroke_width=2, stroke_dasharray='5 4'))
        out.append(f'<g class="state">{"".join(inner)}</g>')
    return ''.join(out)


def numeral_states(v):
    sel = [circle(0, 0, 34, fill=AMBER, fill_opacity=0.55, stroke='#b08630', stroke_width=4),
           circle(0, 0, 27, fill='#fffaf0', stroke=INK, stroke_width=SW), roman_glyph(v, 22 if v != 9 and v != 10 else 22)]
    norm = [circle(0, 0, 27, fill='#efe9dc', stroke=INK, stroke_width=SW), circle(0, 0, 22, fill='none', stroke=LAPIS, stroke_width=1.5),
            roman_glyph(v, 22), tap(60, 60)]
    return f'<g class="state">{"".join(sel + [tap(60, 60)])}</g><g class="state">{"".join(norm)}</g>'


def lever_box(d, pulled):
    o = []
    if pulled:
        o.append(g(ob.lever(d, 1.4, SW), transform='translate(0 20) rotate(60) translate(0 -30)'))
    else:
        o.append(g(ob.lever(d, 1.4, SW), transform='translate(0 -40)'))
    o.append(rect(-30, 6, 60, 26, rx=4, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=SW))
    return g(o)


# 8: the wall mechanism
def build_8(out):
    d = Doc('k', (0, 0, 850, 540))
    d.out(backdrop(d, floor=540, light=0.45, seed=31))
    cx, cy, r = RING
    # the carved panel that carries the mechanism, framed in pietra dura
    d.out(rect(10, 57, 830, 474, rx=6, fill=f'url(#{d.lin([(0, "#fbf8f2"), (1, "#e4ddcf")], 0, 0, 1, 1)})', stroke=INK, stroke_width=2))
    d.out(dc.bevel(10, 57, 830, 474, 5))
    d.out(dc.pietra_frame(24, 65, 802, 452, 0.85))
    d.out(dc.soft_shadow(d, cx + 10, cy + 14, r + 62, r + 62, 0.28))
    d.out(dc.soft_shadow(d, PX + 10, 284, 190, 222, 0.22))
    d.out(circle(cx, cy, r + 48, fill=f'url(#{d.lin(MARBLE_SHADE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    d.out(circle(cx, cy, r + 44, fill='none', stroke='#ffffff', stroke_width=3, stroke_opacity=0.7))
    for k in range(48):
        a = math.radians(k * 7.5)
        d.out(g(path('M0,-4 l3,4 l-3,4 l-3,-4 Z', fill=[CARNELIAN, MALACHITE, AMBER][k % 3]),
                transform=f'translate({f(cx + (r + 42) * math.cos(a))} {f(cy + (r + 42) * math.sin(a))}) rotate({f(k * 7.5 + 90)})'))
    d.out(circle(cx, cy, r + 36, fill='none', stroke=LAPIS, stroke_width=3))
    d.out(circle(cx, cy, r - 40, fill='none', stroke=dc.CARVE_DARK, stroke_width=1.5))
    d.out(circle(cx, cy, 66, fill=dc.SHADOW, fill_opacity=0.12))
    d.out(circle(cx, cy, 56, fill=f'url(#{d.rad([(0, "#fff0b8"), (1, "#b08630")])})', stroke=INK, stroke_width=SW))
    d.out(inlay_flower(cx, cy + 14, 1.8))
    glow = d.rad([(0, '#fff6c0'), (0.45, '#ffd850', 0.9), (1, '#ffb000', 0)])
    for k in range(1, 13):
        a = math.radians(-90 + 30 * k)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        d.out(f'<g id="l{k}" transform="translate({f(x)} {f(y)})" opacity="0">{circle(0, 0, 46, fill=f"url(#{glow})")}</g>')
    for k in range(1, 13):
        a = math.radians(-90 + 30 * k)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        d.out(named(f'b{k}', lotus_button(29, k, sw=SW), x, y))
    # the slab to the right, and what the light sequence opens behind it
    d.out(rect(PX - 170, 70, 340, 400, rx=8, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    d.out(dc.bevel(PX - 170, 70, 340, 400, 6))
    d.out(dc.pietra_frame(PX - 146, 94, 292, 352, 1.0))
    d.out(path(mughal_arch(PX - 110, PX + 110, 420, 230, 130), fill=f'url(#{d.lin([(0, "#e4ddcf"), (1, "#f6f2ea")])})', stroke=dc.CARVE_DARK, stroke_width=1.6))
    d.out(path(mughal_arch(PX - 118, PX + 118, 420, 230, 122), fill='none', stroke=LAPIS, stroke_width=2))
    d.out(dc.carved_flower(PX, 320, 3.4))
    recess = d.lin([(0, '#3a2e24'), (1, '#5a4a3a')])
    d.out(named('revealed', [rect(-170, -200, 340, 400, rx=8, fill=f'url(#{recess})', stroke=INK, stroke_width=SW),
                             rect(-170, -232, 340, 36, rx=6, fill=f'url(#{d.lin(MARBLE)})', stroke=INK, stroke_width=SW)], PX, 270, hidden=True))
    rp = [rect(-150, -170, 300, 300, rx=10, fill='#efe6d2', stroke=INK, stroke_width=SW)]
    rp.append(inlay_border(-138, -158, 276, 276, 1.0))
    for k in range(3):
        x = (SQUARES[k][0] + SQUARES[k + 1][0]) / 2 - PX
        rp.append(text(x, 180 - 270 + 8, '+', font_family='DejaVu Sans', font_weight='bold', font_size=22, text_anchor='middle', fill=INK))
    for k, (x, y) in enumerate(SQUARES, 1):
        rp.append(f'<g id="sqr{k}" transform="translate({f(x - PX)} {f(y - 270)})">{square_states()}</g>')
    rp.append(line(-130, 10, 130, 10, stroke='#b08630', stroke_width=2))
    for v, (x, y) in NUMERALS.items():
        rp.append(f'<g id="n{v}" transform="translate({f(x - PX)} {f(y - 270)})">{numeral_states(v)}</g>')
    d.out(f'<g id="rome_puzzle" transform="translate({PX} 270)" display="none">{"".join(rp)}</g>')
    d.out(named('opened', [rect(-170, -200, 340, 400, rx=8, fill=f'url(#{recess})', stroke=INK, stroke_width=SW),
                           rect(-110, -60, 220, 160, rx=8, fill=f'url(#{d.lin(WOOD)})', stroke=INK, stroke_width=SW),
                           rect(-44, 24, 88, 34, rx=6, fill='#1a120a', stroke='#b08630', stroke_width=3),
                           inlay_flower(-70, 0, 1.2), inlay_flower(70, 0, 1.2)], PX, 270, hidden=True))
    d.out(named('lever_placed', lever_box(d, False), SOCKET[0], SOCKET[1] + 10, hidden=True))
    d.out(named('lever_pulled', lever_box(d, True), SOCKET[0], SOCKET[1] + 10, hidden=True))
    d.out(named('btn_box', tap(200, 200, 0, -40), SOCKET[0], SOCKET[1], hidden=True))
    d.write(out, 'Close-up 8: the wall mechanism, twelve lotus lights and a marble slab.')


PISTON_X = [265, 345, 425, 505, 585]
PISTON_BASE = 390


# 9: the chest with its piston lock
def build_9(out):
    d = Doc('m', (0, 0, 850, 540))
    d.out(backdrop(d, floor=420, light=0.2, seed=37))
    # the gate's brass-framed edge at the left, the lapis jar's flank at the right
    d.out(rect(-10, 57, 60, 363, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 0)})', stroke=INK, stroke_width=SW))
    d.out(dc.vine_band(26, 70, 26, 410, 1.1))
    d.out(dc.light_beam(d, 50, 120, 420, 50, 420, 540, 0.3))
    for x in (180, 670):
        d.out(dc.blind_arch(d, x - 70, x + 70, 300, 190, 110, flower=False))
        d.out(dc.carved_flower(x, 240, 2.4))
    jar = d.lin([(0, '#5a86c8'), (0.5, LAPIS), (1, '#1a2e66')], 0, 0, 1, 0)
    d.out(dc.soft_shadow(d, 830, 500, 80, 24, 0.35))
    d.out(path('M860,150 C780,200 770,380 810,520 L860,520 Z', fill=f'url(#{jar})', stroke=INK, stroke_width=SW))
    d.out(path('M860,200 C812,220 800,300 806,330', fill='none', stroke='#e2bf62', stroke_width=8))
    s = 1.7
    d.out(dc.soft_shadow(d, 430, 474, 250, 30, 0.35))
    d.out(g(ob.chest(d, s, SW), transform='translate(425 330)'))
    d.out(named('btn_keyhole', tap(70, 80, 0, 20), 425, 330))
    d.out(named('chest_open', [g(ob.chest(d, s, SW, open_=True))], 425, 330, hidden=True))
    d.out(named('lever', [g(ob.lever(d, 1.3, SW), transform='rotate(84)'), tap(150, 60)], 420, 300, hidden=True))
    cp = [rect(-425, -270, 850, 540, fill='#2a2018', fill_opacity=0.55),
          rect(-250, -220, 500, 420, rx=18, fill=f'url(#{d.lin(BRASS, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW),
          rect(-230, -200, 460, 380, rx=12, fill='#3e3226', stroke=INK, stroke_width=SW)]
    for k in range(3):
        y = PISTON_BASE - 270 - 10 - 50 * k
        cp.append(line(-210, y - 20, 210, y - 20, stroke='#8a6a3a', stroke_width=1.5, stroke_dasharray='6 6'))
    for i, x in enumerate(PISTON_X, 1):
        cp.append(rect(x - 425 - 24, PISTON_BASE - 270, 48, 46, rx=4, fill='#1a120a', stroke='#b08630', stroke_width=3))
        states = ''.join(f'<g class="state">{piston(d, st, 1.0, SW)}{tap(60, 240, 0, -70)}</g>' for st in (1, 2, 3))
        cp.append(f'<g id="p{i}" transform="translate({f(x - 425)} {f(PISTON_BASE - 270)})">{states}</g>')
    cp.append(g(ob.pin(d, 1.2, SW), transform='translate(150 -170) rotate(8)'))
    d.out(f'<g id="chest_puzzle" transform="translate(425 270)" display="none">{"".join(cp)}</g>')
    d.write(out, 'Close-up 9: the inlaid chest and its five-piston lock.')


TUBE = (540, 456, 3.1)      # the colour bar: x, level-0 line, height of one level


def recipe_card(d):
    """The recipe pinned above the pots: the red circle pot and the green triangle pot, poured into
    the tube up to its gold band."""
    o = [g(ob.scroll_open(d, 280, 110, SW))]
    for i, k in enumerate(RECIPE):
        col, kind, _ = POTS[k - 1]
        x = -90 + i * 84
        o.append(g(ob.pot(d, col, kind, 0.9, 2.2), transform=f'translate({x} 0)'))
    o.append(text(-48, 10, '+', font_family='DejaVu Sans', font_weight='bold', font_size=30, text_anchor='middle', fill=INK))
    o.append(path('M36,0 h30 l-9,-9 M66,0 l-9,9', fill='none', stroke=INK, stroke_width=3.5, stroke_linecap='round'))
    o.append(rect(82, -36, 22, 72, rx=10, fill='#e6f2f8', stroke=INK, stroke_width=2))
    o.append(rect(85, -16, 16, 49, rx=6, fill='#c05a8a'))
    o.append(rect(80, -20, 26, 8, fill='#e2bf62', stroke=INK, stroke_width=1.5))
    return g(o)


def sum_scroll(d):
    o = [g(ob.scroll_open(d, 180, 250, SW))]
    for k in range(4):
        x, y = -44 + (k % 2) * 88, -70 + (k // 2) * 70
        o.append(rect(x - 22, y - 22, 44, 44, rx=5, fill='#fffaf0', stroke=INK, stroke_width=2.5))
    for x, y in ((0, -70), (0, 0), (0, -35)):
        o.append(text(x, y + 10, '+', font_family='DejaVu Sans', font_weight='bold', font_size=28, text_anchor='middle', fill=INK))
    o.append(text(0, 84, f'= {NUMERAL_SUM}', font_family='DejaVu Serif, DejaVu Sans', font_weight='bold', font_size=30, text_anchor='middle', fill=CARNELIAN))
    return g(o)


# 10: the colour bar on its console
def build_10(out):
    d = Doc('n', (0, 0, 850, 540))
    d.out(backdrop(d, floor=500, dado=False, light=0.7, seed=41))
    # the niche beside the console, as the scene has it, and a carved panel behind the tray
    d.out(niche(d, 640, 760, 330, 220, 170))
    d.out(dc.carved_flower(700, 290, 1.2))
    d.out(rect(620, 326, 160, 12, fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=2))
    d.out(dc.blind_arch(d, 470, 610, 400, 240, 150, flower=False))
    d.out(dc.soft_shadow(d, 262, 478, 250, 14, 0.3))
    d.out(dc.soft_shadow(d, 548, 478, 70, 10, 0.3))
    d.out(dc.soft_shadow(d, 300, 330, 260, 190, 0.14))
    d.out(rect(40, 470, 680, 30, fill=f'url(#{d.lin(MARBLE)})', stroke=INK, stroke_width=SW))
    d.out(dc.vine_band(52, 488, 708, 488, 0.9))
    d.out(rect(40, 470, 680, 5, fill='#ffffff', fill_opacity=0.8))
    d.out(named('colors', [rect(-220, -150, 440, 300, rx=16, fill=f'url(#{d.lin(MARBLE_SHADE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW),
                           inlay_border(-204, -134, 408, 268, 1.3)], 250, 316))
    d.out(g(recipe_card(d), transform='translate(250 100)'))
    for k, (col, kind, _) in enumerate(POTS, 1):
        x, y = 130 + ((k - 1) % 3) * 120, 262 + ((k - 1) // 3) * 112
        d.out(named(f'col{k}', [ellipse(0, 30, 40, 8, fill='#000', fill_opacity=0.15), ob.pot(d, col, kind, 1.55, SW)], x, y))
    x, base, unit = TUBE
    gl = d.lin([(0, '#ffffff', 0.6), (0.35, '#e6f2f8', 0.25), (1, '#b8d0dc', 0.5)], 0, 0, 1, 0)
    liquid = d.lin([(0, '#e07aa8'), (0.5, '#c05a8a'), (1, '#8a3a64')], 0, 0, 1, 0)
    bar = [rect(-36, -330, 72, 348, rx=30, fill='#dfe8ec', stroke=INK, stroke_width=SW)]
    masks = ''.join(f'<g class="state">{rect(-26, -unit * k, 52, unit * k + 6, rx=6, fill=f"url(#{liquid})")}</g>' for k in range(1, 101))
    bar.append(f'<g id="bar_mask">{masks}</g>')
    lo, hi = BAND
    band_marks = [rect(-40, -unit * hi, 80, unit * (hi - lo), fill='none', stroke='#b08630', stroke_width=3, stroke_dasharray='8 5'),
                  line(-48, -unit * 73, -38, -unit * 73, stroke='#b08630', stroke_width=4), line(38, -unit * 73, 48, -unit * 73, stroke='#b08630', stroke_width=4)]
    st1 = [rect(-44, -350, 88, 26, rx=6, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=SW)] + band_marks
    st2 = [rect(-44, -350, 88, 26, rx=6, fill=MALACHITE, stroke=INK, stroke_width=SW),
           path('M-12,-338 l8,8 l16,-16', fill='none', stroke='#ffffff', stroke_width=4),
           rect(-40, -unit * hi, 80, unit * (hi - lo), fill=MALACHITE, fill_opacity=0.25, stroke=MALACHITE, stroke_width=4)]
    st3 = [rect(-44, -350, 88, 26, rx=6, fill=CARNELIAN, stroke=INK, stroke_width=SW),
           path('M-10,-344 l20,14 M10,-344 l-20,14', stroke='#ffffff', stroke_width=4),
           path('M36,-322 q18,20 8,60 q-6,18 -2,40', fill='none', stroke='#c05a8a', stroke_width=8, stroke_linecap='round'),
           path('M-36,-322 q-16,30 -6,70', fill='none', stroke='#c05a8a', stroke_width=8, stroke_linecap='round'),
           ellipse(46, -200, 6, 9, fill='#c05a8a'), ellipse(-44, -230, 5, 8, fill='#c05a8a')] + band_marks
    bar.append(f'<g id="bar_color"><g class="state">{"".join(st1)}</g><g class="state">{"".join(st2)}</g><g class="state">{"".join(st3)}</g></g>')
    bar.append(rect(-36, -330, 72, 348, rx=30, fill=f'url(#{gl})', stroke=INK, stroke_width=SW))
    bar.append(rect(-50, 14, 100, 24, rx=6, fill=f'url(#{d.lin(MARBLE)})', stroke=INK, stroke_width=SW))
    d.out(f'<g id="progress_bar" transform="translate({x} {base})">{"".join(bar)}</g>')
    d.out(named("paper", sum_scroll(d), 694, 300, hidden=True))
    d.write(out, 'Close-up 10: the colour bar, six pigment pots and a glass tube.')


BUILDERS = {1: build_1, 2: build_2, 3: build_3, 4: build_4, 5: build_5, 6: build_6, 7: build_7, 8: build_8, 9: build_9, 10: build_10}
