"""Room15: a white marble hall of the Taj Mahal's gateway; through its great arch the mausoleum
stands across the garden behind a closed brass-and-marble screen gate."""
from common import *
import objects as ob

SW = W_SCENE
ARCH = (335, 515, 440, 210, 92)     # x0, x1, base, spring, point of the great arch's opening
GATE_TOP = 296                      # the screen gate's top edge

# Tap areas of the close-up openers (x, y, w, h), each over its object.
BUTTONS = {
    'closeup_btn_1': (214, 262, 92, 86),    # the wall niche with the pin
    'closeup_btn_2': (516, 352, 56, 92),    # the saw leaning on the arch's pier
    'closeup_btn_3': (704, 222, 76, 156),   # the tall jar with the arrow (left of the bar's buttons)
    'closeup_btn_4': (182, 444, 124, 64),   # the floor under the rope
    'closeup_btn_5': (40, 56, 112, 168),    # the hanging cage
    'closeup_btn_6': (200, 30, 84, 212),    # the rope with the roll
    'closeup_btn_7': (622, 40, 124, 94),    # the bow on its pegs, above the mechanism
    'closeup_btn_8': (574, 138, 112, 200),  # the wall mechanism
    'closeup_btn_9': (578, 380, 146, 116),  # the chest
    'closeup_btn_10': (30, 228, 172, 212),  # the colour bar on its console
}


def wall(d):
    o = [marble(d, 0, 0, 850, 440, sw=0, veins=0)]
    # vertical panelling with carved flowers in the dado
    for x0, x1 in ((0, 300), (550, 850)):
        o.append(rect(x0, 330, x1 - x0, 100, fill=f'url(#{d.lin(MARBLE_SHADE)})', stroke=INK, stroke_width=SW))
        n = int((x1 - x0) // 70)
        for k in range(n):
            px = x0 + 8 + k * (x1 - x0 - 16) / n
            pw = (x1 - x0 - 16) / n - 8
            o.append(rect(px, 340, pw, 80, fill='#f4f0e8', stroke='#bdb3a0', stroke_width=1.2))
            o.append(inlay_flower(px + pw / 2, 386, 1.05))
    # cornice: red sandstone with white lozenges
    o.append(rect(0, 0, 850, 26, fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=SW))
    for k in range(0, 850, 24):
        o.append(path(f'M{k + 12},5 l7,8 l-7,8 l-7,-8 Z', fill='#f6efe2'))
    o.append(rect(0, 26, 850, 6, fill=LAPIS, stroke=INK, stroke_width=1))
    # great frame of the pishtaq with its inlaid border
    o.append(rect(300, 40, 250, 400, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    o.append(inlay_border(310, 50, 230, 390))
    for cx, cy in ((330, 78), (520, 78)):
        o.append(inlay_flower(cx, cy + 8, 0.9))
    return g(o)


def floor(d):
    o = [rect(0, 440, 850, 100, fill='#ece6da', stroke=INK, stroke_width=SW)]
    for k in range(-6, 7):
        x = 425 + k * 90
        o.append(line(x * 0.8 + 85, 440, 425 + k * 150, 540, stroke='#cfc6b4', stroke_width=1.4))
    for y in (462, 492, 526):
        o.append(line(0, y, 850, y, stroke='#cfc6b4', stroke_width=1.4))
    o.append(rect(0, 440, 850, 8, fill=f'url(#{d.lin(SANDSTONE)})'))
    o.append(path('M425,452 l60,20 l-60,20 l-60,-20 Z', fill='none', stroke=CARNELIAN, stroke_width=2))
    o.append(path('M425,458 l40,14 l-40,14 l-40,-14 Z', fill=AMBER, fill_opacity=0.5, stroke=INK, stroke_width=1))
    return g(o)


def arch_view(d, inner_clip):
    sky = d.lin(SKY)
    return g([rect(335, 92, 180, 348, fill=f'url(#{sky})'), taj_view(d, 425, 378, 0.62, sw=SW)], clip_path=f'url(#{inner_clip})')


def gate_leaf(d, x, w):
    br = d.lin(BRASS, 0, 0, 1, 1)
    return g([jali(d, x + 6, GATE_TOP + 6, w - 12, 434 - GATE_TOP, sw=SW, cell=13, ground=0.45),
              rect(x, GATE_TOP, w, 440 - GATE_TOP, fill='none', stroke=f'url(#{br})', stroke_width=7),
              rect(x, GATE_TOP, w, 440 - GATE_TOP, fill='none', stroke=INK, stroke_width=1.2)])


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    x0, x1, yb, ys, yt = ARCH
    ac = d.clip(path(mughal_arch(x0, x1, yb, ys, yt)), key='arch')
    d.out(wall(d))
    d.out(floor(d))
    d.out(arch_view(d, ac))
    d.out(path(mughal_arch(x0, x1, yb, ys, yt), fill='none', stroke=INK, stroke_width=SW + 1))
    d.out(path(mughal_arch(x0 - 8, x1 + 8, yb, ys, yt - 12), fill='none', stroke=LAPIS, stroke_width=3))
    # the closed gate: two jali leaves and a brass ring lock (unnamed: doorOpen covers it)
    d.out(gate_leaf(d, 337, 88))
    d.out(gate_leaf(d, 425, 88))
    d.out(circle(425, 368, 9, fill='none', stroke='#b08630', stroke_width=4))

    # left: the hanging cage with its chain
    d.out(line(96, 32, 96, 62, stroke='#8a6422', stroke_width=2.5, stroke_dasharray='4 2'))
    d.out(g(ob.cage(d, 0.78, SW), transform='translate(96 132)'))
    d.out(named('cage_cut', g(ob.cage(d, 0.78, SW, cut=True)), 96, 132, hidden=True))
    d.out(named('cage_paper', g([rect(-14, -6, 28, 12, fill=f'url(#{d.lin(PAPER)})', stroke=INK, stroke_width=1, transform='rotate(-8)')]), 96, 176, hidden=True))

    # the rope on its wooden cylinder; below it, the cut end once the roll is shot down
    d.out(rect(214, 34, 8, 16, fill='#8a6422', stroke=INK, stroke_width=1))
    d.out(rect(262, 34, 8, 16, fill='#8a6422', stroke=INK, stroke_width=1))
    d.out(named('cyllinder', [rect(-36, -7, 72, 14, rx=7, fill=f'url(#{d.lin(WOOD)})', stroke=INK, stroke_width=SW),
                               ellipse(-36, 0, 4, 7, fill='#a87a4a', stroke=INK, stroke_width=1)], 242, 50))
    d.out(path('M242,57 q-3,10 0,22', fill='none', stroke='#b8905a', stroke_width=3.5))
    rope = 'M242,57 q-4,40 0,80 q4,40 0,70'
    d.out(named('rope_intact', [path(rope, fill='none', stroke='#8a6a3a', stroke_width=4.5),
                                 path(rope, fill='none', stroke='#c9a46a', stroke_width=2.5, stroke_dasharray='3 3'),
                                 g(ob.roll(d, 0.9, SW), transform='translate(242 216)')], 0, 0))

    # the niche with the pin
    d.out(path(mughal_arch(222, 298, 338, 290, 266), fill='#e2dccd', stroke=INK, stroke_width=SW))
    d.out(path(mughal_arch(230, 290, 338, 294, 276), fill='#d2c9b6', stroke='none'))
    d.out(inlay_flower(260, 310, 0.8))
    d.out(rect(216, 336, 88, 8, fill=f'url(#{d.lin(SANDSTONE)})', stroke=INK, stroke_width=SW))
    d.out(named('pin', g(ob.pin(d, 0.5, SW)), 262, 331))

    # the console with the colour bar and the scrolls
    wd = d.lin(MARBLE, 0, 0, 1, 1)
    d.out(rect(40, 330, 150, 12, fill=f'url(#{wd})', stroke=INK, stroke_width=SW))
    d.out(path('M52,342 v88 M178,342 v88', stroke=INK, stroke_width=SW + 3, fill='none'))
    d.out(path('M52,342 v88 M178,342 v88', stroke='#f4f0e8', stroke_width=SW + 1, fill='none'))
    d.out(rect(150, 236, 26, 94, rx=11, fill='#e6f2f8', fill_opacity=0.5, stroke=INK, stroke_width=SW))
    d.out(rect(154, 300, 18, 26, rx=7, fill='#c9c0b0', fill_opacity=0.6))
    d.out(rect(146, 230, 34, 8, rx=3, fill=f'url(#{d.lin(BRASS)})', stroke=INK, stroke_width=1.5))
    d.out(line(148, 272, 178, 272, stroke='#e2bf62', stroke_width=2))
    for k, (col, kind, _) in enumerate(POTS):
        x, y = 58 + (k % 3) * 26, 306 + (k // 3) * 14
        d.out(g(ob.pot(d, col, kind, 0.34, SW), transform=f'translate({x} {y})'))
    d.out(named('scroll_new', g(ob.roll(d, 0.5, SW), transform='rotate(-6)'), 92, 324))
    d.out(named('scroll_hint', g(ob.roll(d, 0.5, SW, tied=False), transform='rotate(8)'), 160, 344 - 6, hidden=True))

    # the floor under the rope: the fallen roll, then the unrolled sheet
    d.out(named('paper', g(ob.roll(d, 0.7, SW), transform='rotate(12)'), 244, 476, hidden=True))
    d.out(named('paper_unfolded', [g(ob.scroll_open(d, 76, 30, SW), transform='rotate(4)'),
                                    text(0, 5, '1 · 7 · 4', font_family='DejaVu Sans', font_size=9, font_weight='bold', text_anchor='middle', fill=INK)],
                244, 476, hidden=True))

    # the saw on the pier
    d.out(named('saw', g(ob.saw(d, 0.62, SW), transform='rotate(-72)'), 544, 398))

    # the wall mechanism: twelve little lotus lights round a slab
    d.out(rect(580, 146, 100, 186, rx=6, fill=f'url(#{d.lin(MARBLE_SHADE, 0, 0, 1, 1)})', stroke=INK, stroke_width=SW))
    d.out(inlay_border(586, 152, 88, 174, s=0.6))
    import math
    for k in range(1, 13):
        a = math.radians(-90 + 30 * k)
        d.out(g(lotus_button(9, k, sw=1.2), transform=f'translate({f(630 + 34 * math.cos(a))} {f(210 + 34 * math.sin(a))})'))
    d.out(circle(630, 210, 14, fill='#e2bf62', stroke=INK, stroke_width=1.5))
    d.out(rect(600, 262, 60, 56, rx=4, fill=f'url(#{d.lin(MARBLE)})', stroke=INK, stroke_width=SW))
    d.out(inlay_flower(630, 296, 0.8))
    d.out(named('secret_revealed', [rect(-30, -28, 60, 56, rx=4, fill='#3e3226', stroke=INK, stroke_width=SW)] +
                [rect(-27 + 14 * k, -22, 12, 12, fill='#f6f0e2', stroke=INK, stroke_width=1) for k in range(4)] +
                [circle(-24 + 12 * k, 10, 4.5, fill=AMBER, stroke=INK, stroke_width=0.8) for k in range(5)], 630, 290, hidden=True))
    d.out(named('secret_open', [rect(-30, -28, 60, 56, rx=4, fill='#2a2018', stroke=INK, stroke_width=SW),
                                 rect(-14, 2, 28, 12, fill='#7a5618', stroke=INK, stroke_width=1),
                                 rect(-6, 4, 12, 6, fill='#1a120a')], 630, 290, hidden=True))

    # the bow on two pegs
    for px in (652, 716):
        d.out(circle(px, 90, 4, fill='#8a6422', stroke=INK, stroke_width=1))
    d.out(named('bow', g(ob.bow(d, 0.75, SW), transform='rotate(-80)'), 684, 100))

    # the tall jar holding the arrow
    d.out(named('arrow', g(ob.arrow(d, 0.8, SW), transform='rotate(-78)'), 750, 270))
    jar = d.lin([(0, '#5a86c8'), (0.5, LAPIS), (1, '#1a2e66')], 0, 0, 1, 0)
    d.out(path('M726,300 C702,330 706,410 724,436 L776,436 C794,410 798,330 774,300 Z', fill=f'url(#{jar})', stroke=INK, stroke_width=SW))
    d.out(rect(722, 292, 56, 10, rx=3, fill='#e2bf62', stroke=INK, stroke_width=1.5))
    d.out(inlay_flower(750, 372, 1.0, petals=('#f6efe2', AMBER)))

    # the chest, and its open copy
    d.out(g(ob.chest(d, 0.56, SW), transform='translate(650 448)'))
    d.out(named('chest_open', [rect(-72, -34, 144, 84, fill='#ece6da'), g(ob.chest(d, 0.56, SW, open_=True))], 650, 448, hidden=True))

    # the open gate: the view where the leaves stood and the leaves swung back against the jambs
    sky = d.lin(SKY)
    d.out(named('doorOpen', [
        g([rect(-90, -80, 180, 160, fill=f'url(#{sky})'), g(taj_view(d, 425, 378, 0.62, sw=SW), transform='translate(-425 -368)')],
          clip_path=f'url(#{d.clip(rect(-89, -74, 178, 146))})'),
        poly([(-90, -76), (-70, -66), (-70, 64), (-90, 72)], fill='#5a4a3c', stroke=INK, stroke_width=SW),
        poly([(90, -76), (70, -66), (70, 64), (90, 72)], fill='#5a4a3c', stroke=INK, stroke_width=SW),
        line(-80, -70, -80, 68, stroke='#e2bf62', stroke_width=4), line(80, -70, 80, 68, stroke='#e2bf62', stroke_width=4),
        rect(-88, -74, 176, 146, fill='#000', fill_opacity=0)], 425, 368, hidden=True))

    for name, (x, y, w, h) in BUTTONS.items():
        d.out(named(name, tap_area(0, 0, w, h), x, y))
    d.write(out, 'Chapter 15, Taj Mahal: the marble gateway hall before the mausoleum.')
