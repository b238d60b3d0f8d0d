"""Room9.svg: a floor high in the Gherkin. The vending machine at the left, the unfolded chair, the
round coffee table with the magazine, the pane with the window cleaners' cradle outside it, the
aluminium case with the chair back leaning on the glass."""
import math, random
from svg import *
from palette import *
from objects import *
import london, room, layout

MACHINE_AT = (100, 470)
TABLE_AT = (405, 426)        # middle of the table top
MAG_AT = (398, 423)          # the magazine's spine on the table
CHAIR_SEAT = (250, 452)
CASE_AT = (735, 458)


def machine_glow(doc):
    """Close to the machine: the display lit and the front glowing lime (machine units)."""
    glow = doc.rad([(0, LIME, 0.0), (0.7, LIME, 0.18), (1, LIME, 0)])
    return [rect(-360, -1140, 720, 1200, rx=120, fill=f'url(#{glow})'),
            rect(-272, -940, 384, 700, rx=10, fill=LIME, opacity=0.12)] + machine_lit_panel(doc)


def window_broken(doc, W, s=1.0):
    """The pane smashed: the city clear through it, jagged glass left in the frame, cracks, and
    shards on the floor below. Origin at the pane's centre, in scene units (times s)."""
    cx, cy = room.window_centre()
    pane = room.window_poly()
    inset = [(cx + (x - cx) * 0.84, cy + (y - cy) * 0.91) for x, y in pane]
    cl = doc.clip(path(room.poly_d([(x - cx, y - cy) for x, y in inset])), key=('pane', 'inset'))
    outside = [use(W, transform=f'translate({f(-cx)} {f(-cy)})'),
               g(room.cradle(doc, room.CRADLE_S), transform=f'translate(0 {room.CRADLE_DY})')]
    rnd = random.Random(99)
    o = [g(outside, clip_path=f'url(#{cl})')]
    # jagged glass left along the frame: teeth pointing in from the edges
    teeth = []
    n = len(inset)
    for k in range(0, n, 3):
        if rnd.random() < 0.35:
            continue
        x0, y0 = inset[k][0] - cx, inset[k][1] - cy
        x1, y1 = inset[(k + 3) % n][0] - cx, inset[(k + 3) % n][1] - cy
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        depth = rnd.uniform(0.1, 0.24)
        teeth.append(poly([(x0, y0), (mx * (1 - depth), my * (1 - depth)), (x1, y1)]))
    o.append(g(teeth, fill='#d8f2f6', fill_opacity=0.5, stroke='#ffffff', stroke_width=0.9, stroke_linejoin='round'))
    for a in (20, 80, 150, 215, 290, 340):
        r0, r1 = rnd.uniform(10, 20), rnd.uniform(26, 40)
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a)) * 2.1
        o.append(line(ca * r0 * 0.5, sa * r0 * 0.5, ca * r1, sa * r1, stroke='#ffffff', stroke_width=0.7, opacity=0.7))
    o += shards(rnd, 0, 212, 40, 14)
    return g(o, transform=f'scale({f(s)})') if s != 1 else g(o)


def break_sign(doc, s=1.0):
    """The red sign on the pane: the glass may be broken to reach the cradle outside. Origin at
    the pane's centre (scene units times s)."""
    S = lambda v: v * s
    return [rect(S(-20), S(-56), S(40), S(30), rx=S(3), fill='#d8322c', **sw(S(1.1))),
            rect(S(-17.5), S(-53.5), S(35), S(25), rx=S(2), fill='none', stroke='#ffffff', stroke_width=S(0.7)),
            text(0, S(-46.5), 'IN EMERGENCY', font_family=FONT, font_size=S(4.6), font_weight='bold', fill='#ffffff', text_anchor='middle'),
            text(0, S(-39.5), 'BREAK GLASS', font_family=FONT, font_size=S(5.6), font_weight='bold', fill='#ffffff', text_anchor='middle'),
            text(0, S(-32), 'TO THE CRADLE', font_family=FONT, font_size=S(3.9), font_weight='bold', fill='#ffffff', text_anchor='middle')]


def towel_over(doc, s=1.0):
    """The towel laid over the lower edge of the broken pane, hanging down inside; origin at the
    pane's centre (scene units times s)."""
    cx, cy = room.window_centre()
    pane = [(x - cx, y - cy) for x, y in room.window_poly()]
    low = max(y for _, y in pane)
    coral = doc.lin([(0, '#ff9a7a'), (0.6, '#ee6a52'), (1, '#c2483a')], 0, 0, 0, 1)
    # over the lower edges of the opening, hanging a little down on the inside
    d = (f'M-34,{f(low - 44)} Q-16,{f(low - 50)} 0,{f(low - 47)} Q18,{f(low - 52)} 35,{f(low - 43)} '
         f'L30,{f(low - 10)} Q24,{f(low + 10)} 16,{f(low + 20)} Q0,{f(low + 25)} -16,{f(low + 20)} Q-24,{f(low + 10)} -30,{f(low - 10)}Z')
    o = [path(d, fill=f'url(#{coral})', **sw(1.2))]
    for x in (-17, -11, 11, 17):
        o.append(path(f'M{x},{f(low - 49)} Q{f(x * 0.9)},{f(low - 10)} {f(x * 0.8)},{f(low + 22)}', fill='none', stroke='#ffffff', stroke_width=2, opacity=0.9))
    o.append(path(f'M-30,{f(low - 40)} Q0,{f(low - 47)} 31,{f(low - 39)}', fill='none', stroke='#ffd0c0', stroke_width=1.3, opacity=0.8))
    o.append(path(f'M-16,{f(low + 20)} Q0,{f(low + 25)} 16,{f(low + 20)} L14,{f(low + 23)} Q0,{f(low + 28)} -14,{f(low + 23)}Z', fill='#b23e32'))
    return g(o, transform=f'scale({f(s)})') if s != 1 else g(o)


def rug(doc):
    """A round rug under the table: deep teal with a lime ring and the diagrid's diamonds."""
    tx, ty = TABLE_AT[0], 496
    base = doc.rad([(0, '#2f6f7c'), (0.8, '#1d4e5c'), (1, '#173f4a')])
    o = [ellipse(tx, ty + 3, 236, 38, fill='#1a1410', opacity=0.18),
         ellipse(tx, ty, 232, 36, fill=f'url(#{base})', **sw(1.4)),
         ellipse(tx, ty, 204, 30, fill='none', stroke=LIME, stroke_width=2.4, opacity=0.85),
         ellipse(tx, ty, 190, 27, fill='none', stroke='#bfe0e4', stroke_width=0.8, opacity=0.7)]
    for k in range(18):
        a = math.radians(k * 20)
        x, y = tx + 218 * math.cos(a), ty + 33 * math.sin(a)
        o.append(poly([(x, y - 3), (x + 5, y), (x, y + 3), (x - 5, y)], fill='#bfe0e4', opacity=0.8))
    return o


def table(doc):
    """The round white coffee table on its chrome pedestal (scene units)."""
    tx, ty = TABLE_AT
    top = doc.lin([(0, '#ffffff'), (1, '#dfe4e4')], 0, 0, 0, 1)
    chrome = doc.lin(ALU, 0, 0, 1, 0)
    return [ellipse(tx, ty + 62, 72, 9, fill='#1a1410', opacity=0.25),
            rect(tx - 7, ty + 6, 14, 50, fill=f'url(#{chrome})', **sw(1.2)),
            ellipse(tx, ty + 57, 40, 7, fill=f'url(#{chrome})', **sw(1.2)),
            path(f'M{tx - 80},{ty} L{tx - 80},{ty + 7} A80,18 0 0 0 {tx + 80},{ty + 7} L{tx + 80},{ty}Z', fill='#b9c2c4', **sw(1.3)),
            ellipse(tx, ty, 80, 18, fill=f'url(#{top})', **sw(1.3)),
            ellipse(tx - 20, ty - 5, 40, 7, fill='#ffffff', opacity=0.6)]


def magazine_small(doc, kind):
    """The magazine on the table, seen from the room: 'closed' (the cover), 'open' (the first
    spread) or 'page2' (the second); origin at the spine."""
    cover = doc.lin([(0, '#2f6f7c'), (1, '#1d4e5c')], 0, 0, 0, 1)
    page = '#fbf8f0'
    R_ = lambda x0, x1: poly([(x0, -9), (x1, -9), (x1 + 4, 9), (x0 + 3, 9)])
    if kind == 'closed':
        return [poly([(0, -9), (44, -9), (48, 9), (3, 9)], fill=f'url(#{cover})', **sw(1.1)),
                poly([(4, -7), (40, -7), (41, -3), (5, -3)], fill='#ffffff', opacity=0.9),
                path('M22,-1 C26,-1 27,6 24,8 L21,8 C18,6 19,-1 22,-1Z', fill=LIME, opacity=0.9)]
    o = [poly([(-44, -9), (0, -9), (3, 9), (-48, 9)], fill=page, **sw(1.1)),
         poly([(0, -9), (44, -9), (48, 9), (3, 9)], fill=page, **sw(1.1)),
         line(0, -9, 3, 9, stroke='#9a9488', stroke_width=1)]
    if kind == 'open':
        o += [poly([(-38, -7), (-8, -7), (-7, 0), (-39, 0)], fill='#9fc9d6'),
              path('M-24,-6 C-21,-6 -20,-1 -22,0 L-26,0 C-28,-1 -27,-6 -24,-6Z', fill='#2f6f7c')]
        for k in range(3):
            o.append(line(-40 + k * 0.5, 3 + k * 2, -10, 3 + k * 2, stroke='#9a9488', stroke_width=0.8))
            o.append(line(8 + k * 0.5, -5 + k * 3, 40 + k * 0.5, -5 + k * 3, stroke='#9a9488', stroke_width=0.8))
    else:
        o += [poly([(8, -7), (40, -7), (42, 4), (9, 4)], fill='#d6dde0', **sw(0.6)),
              rect(20, -3, 12, 4, fill='#b3852c'),
              poly([(-38, -7), (-8, -7), (-6, 6), (-38, 6)], fill='#fff3a0', **sw(0.5)),
              text(-22, 3, CODE_DIGITS, font_family=FONT, font_size=6.5, font_weight='bold', fill='#1d2a33', text_anchor='middle')]
    return o


def build(out):
    d = Doc('s', (0, 0, 850, 540))
    W = london.london(d)
    B = room.back(d, W)
    o = d.out
    o(in_view(d, use(B)))
    ox, oy = MACHINE_AT
    ms = 0.25
    # the vending machine and its lit state
    o(g(machine(d), transform=f'translate({ox} {oy}) scale({ms})'))
    o(named('machine_on', g(machine_glow(d), transform=f'scale({ms})'), ox, oy, hidden=True))
    cx_, cy_ = layout.to_scene(3, *CAN_AT)
    o(named('can', g(can_shape(d, '#d8322c', ms), transform='rotate(90)'), cx_, cy_, hidden=True))
    o(g(rug(d)))
    # the unfolded chair
    cs = layout.scale(2)
    o(named('chair_unfolded', g(chair_frame(d), transform=f'scale({f(cs)})'), *CHAIR_SEAT))
    # the coffee table on its rug, with the magazine and a paper cup that never appears
    o(g(table(d)))
    mx, my = MAG_AT
    o(g(magazine_small(d, 'closed'), transform=f'translate({mx} {my})'))
    o(named('magazin_open', magazine_small(d, 'open'), mx, my, hidden=True))
    o(named('coin', g(coin(d), transform='scale(0.16)'), mx - 30, my + 2, hidden=True))
    o(named('page_2', magazine_small(d, 'page2'), mx, my, hidden=True))
    o(named('thingy', paper_cup(d, 0.5), TABLE_AT[0] + 52, TABLE_AT[1] - 8, hidden=True))
    # the window: broken, covered with the towel, the chair below it
    wx, wy = room.window_centre()
    o(g(break_sign(d), transform=f'translate({f(wx)} {f(wy)})'))
    o(named('window_broken', window_broken(d, W), wx, wy, hidden=True))
    o(named('towel_placed', towel_over(d), wx, wy, hidden=True))
    chx, chy = layout.to_scene(5, 425, 455)
    o(named('chair', g(chair_frame(d, back=True), transform=f'scale({f(layout.scale(2))})'), chx, chy, hidden=True))
    # the chair back leaning on the glass, and the case on the floor
    bx, by = layout.to_scene(4, *CHAIR_BACK_AT)
    k4 = layout.scale(4)
    o(named('chair_part', g(chair_back(d), transform=f'scale({f(k4)}) rotate(-10)'), bx, by))
    o(g(case_closed(d), transform=f'translate({CASE_AT[0]} {CASE_AT[1]}) scale({f(k4)})'))
    o(named('case_opened', g(case_open(d), transform=f'scale({f(k4)})'), *CASE_AT, hidden=True))
    clx, cly = layout.to_scene(4, *CLOTH_AT)
    o(named('cloth', g(cloth(d, 0.8), transform=f'scale({f(k4)})'), clx, cly, hidden=True))
    # openers: invisible areas over the objects, above everything else
    o(named('closeup_btn_3', tap_area(-80, -278, 160, 282), ox, oy))
    o(named('closeup_btn_2', tap_area(-44, -66, 88, 112), *CHAIR_SEAT))
    o(named('closeup_btn_1', tap_area(-86, -40, 172, 104), *TABLE_AT))
    o(named('closeup_btn_5', tap_area(-54, -112, 106, 345), wx, wy))
    o(named('closeup_btn_4', tap_area(-70, -80, 180, 118), CASE_AT[0], CASE_AT[1]))
    d.write(out, 'Chapter 9, The Gherkin: a floor near the top of the tower, London beyond the diagrid. 850 x 540.')
