"""Room19: the tower's second platform at dusk. The lift's machine house on the left (lift,
power panel, electrical box, vent), the railing and Paris beyond, the coin telescope, the tool
crate, the strongbox with the number lock, and the lens locker on the tower's leg."""
from svg import *
from common import *

W, H = 850, 540


def sky(d):
    grad = d.lin([(0, SKY[0]), (0.35, SKY[1]), (0.62, SKY[2]), (0.85, SKY[3]), (1, SKY[4])], 0, 0, 0, 1)
    out = [rect(0, 0, W, 340, fill=f'url(#{grad})')]
    sun = d.rad([(0, '#ffe2a0', 0.9), (0.4, '#f4a060', 0.4), (1, '#f4a060', 0)])
    out.append(ellipse(640, 318, 180, 70, fill=f'url(#{sun})'))
    for (x, y, r) in ((520, 40, 1.4), (610, 70, 1.1), (700, 30, 1.6), (760, 95, 1.0), (560, 110, 1.0)):
        out.append(circle(x, y, r, fill='#fff6d8', opacity=0.8))
    out.append(path('M480,150 q60,-18 130,-4 q40,8 110,-6', fill='none', stroke='#f1a3a0', stroke_width=6, opacity=0.35, stroke_linecap='round'))
    # the city: roofs, the dome on the hill, the river's glint
    roofs = 'M470,330 L470,300 L495,300 L500,288 L520,288 L524,300 L560,300 L560,292 L590,292 L596,281 L614,281 L620,294 L660,294 L660,286 L700,286 L706,298 L740,298 L744,280 L752,270 L760,280 L764,298 L800,298 L800,290 L850,290 L850,340 L470,340 Z'
    out.append(path(roofs, fill=CITY[0]))
    out.append(path('M0,340 L0,296 L40,296 L46,284 L70,284 L76,300 L110,300 L110,340 Z', fill=CITY[0]))
    out.append(path('M640,286 q0,-22 18,-26 q18,4 18,26 Z', fill=CITY[1]))
    out.append(rect(655, 252, 6, 10, fill=CITY[1]))
    out.append(path('M470,318 L850,312 L850,340 L470,340 Z', fill=CITY[2]))
    for x in range(480, 850, 23):
        out.append(rect(x, 304 + (x * 7) % 12, 3, 4, fill=WARM, opacity=0.85))
    out.append(path('M470,326 q120,-6 200,2 t180,-4', fill='none', stroke='#f7c48a', stroke_width=2.5, opacity=0.7))
    return g(out)


def railing(d):
    out = [rect(0, 340, 850, 60, fill='#000', opacity=0.15)]
    for x in list(range(0, 110, 18)) + list(range(476, 850, 18)):
        out.append(line(x, 342, x, 398, stroke=INK, stroke_width=4))
        out.append(line(x, 342, x, 398, stroke=IRON[1], stroke_width=2.2))
    out.append(path(' '.join(f'M{x},{398} L{x+18},{342}' for x in range(476, 850, 18)), stroke=IRON[2], stroke_width=2, fill='none'))
    out += [rect(-4, 334, 114, 10, rx=3, fill=IRON[0], stroke=INK, stroke_width=LW),
            rect(-4, 394, 114, 8, fill=IRON[1], stroke=INK, stroke_width=LW),
            rect(466, 334, 384, 10, rx=3, fill=IRON[0], stroke=INK, stroke_width=LW),
            rect(466, 394, 384, 8, fill=IRON[1], stroke=INK, stroke_width=LW)]
    return g(out)


def deck(d):
    grad = d.lin([(0, '#6a4a36'), (1, '#3a271b')], 0, 0, 0, 1)
    out = [rect(0, 398, W, 142, fill=f'url(#{grad})')]
    for i, y in enumerate((410, 428, 452, 482, 518)):
        out.append(line(0, y, W, y, stroke='#2a1a10', stroke_width=1.6, opacity=0.7))
    for x in range(-200, 1100, 90):
        out.append(line(425 + (x - 425) * 0.55, 398, x, 540, stroke='#2a1a10', stroke_width=1.2, opacity=0.35))
    return g(out)


def machine_house(d):
    """The iron-clad house of the lift machinery, left of the railing."""
    out = [plate(d, 104, 86, 372, 314, IRON, r=4)]
    out.append(rect(104, 86, 372, 16, fill=IRON_DEEP[1], stroke=INK, stroke_width=LW))
    # the lift: frame, closed lattice doors, the floor dial above
    out.append(plate(d, 116, 108, 160, 292, IRON_DEEP, r=3, rivets=False))
    out.append(rect(132, 132, 128, 266, fill='#2a1a12', stroke=INK, stroke_width=LW))
    lat = d.lin([(0, '#b58a5a'), (1, '#6a4428')], 0, 0, 1, 0)
    for x in range(136, 260, 16):
        out.append(line(x, 134, x, 396, stroke='#a07a50', stroke_width=3))
    out.append(path(' '.join(f'M132,{y} L260,{y + 64}' for y in range(134, 340, 64)) + ' ' +
                    ' '.join(f'M260,{y} L132,{y + 64}' for y in range(134, 340, 64)), stroke='#8a6040', stroke_width=2, fill='none'))
    out.append(line(196, 132, 196, 398, stroke=INK, stroke_width=3))
    out.append(path('M166,124 A30,30 0 0 1 226,124', fill=BRASS[1], stroke=INK, stroke_width=LW))
    out.append(line(196, 124, 210, 110, stroke=INK, stroke_width=2))
    # power panel
    out.append(plate(d, 288, 212, 62, 104, IRON_DEEP, r=4, rivets=False))
    out.append(rect(298, 226, 22, 48, rx=4, fill='#1b120c', stroke=BRASS[2], stroke_width=1.5))
    out.append(rect(328, 230, 8, 56, rx=3, fill='#1b120c'))
    out.append(g([line(332, 258, 332, 236, stroke=STEEL[1], stroke_width=4), circle(332, 234, 6, fill=RED_LAMP[1], stroke=INK, stroke_width=1.4)]))
    out.append(text(319, 306, 'LIFT', font_family='DejaVu Sans', font_size=10, font_weight='bold', fill=BRASS[0], text_anchor='middle'))
    # vent under the panel
    out.append(rect(296, 334, 70, 52, rx=4, fill='#3a2618', stroke=INK, stroke_width=LW))
    for y in range(342, 382, 8):
        out.append(rect(304, y, 54, 4, rx=1.5, fill='#1b120c'))
    for (x, y) in ((301, 339), (361, 339), (301, 381), (361, 381)):
        out.append(circle(x, y, 3, fill=STEEL[1], stroke=INK, stroke_width=0.8))
    # electrical box: cabinet, glass, the covered panel, two keyholes, four dark lamps
    out.append(plate(d, 366, 150, 102, 160, IRON_DEEP, r=5, rivets=False))
    out.append(rect(376, 164, 82, 132, rx=3, fill=f'url(#{d.lin([(0, "#5c4a40"), (1, "#2e2420")], 0, 0, 0, 1)})', stroke=INK, stroke_width=1.6))
    out.append(rect(382, 172, 70, 54, rx=2, fill=STEEL[2], stroke=INK, stroke_width=1.2))
    for (x, y) in ((386, 176), (448, 176), (386, 222), (448, 222)):
        out.append(circle(x, y, 2.5, fill=STEEL[0], stroke=INK, stroke_width=0.6))
    for x in (398, 436):
        out.append(circle(x, 272, 5, fill='#1b120c', stroke=BRASS[1], stroke_width=1.5))
    for i in range(4):
        out.append(g(lamp(d, False, r=3.5, sw=1), transform=f'translate({392 + i * 16} 244)'))
    out.append(rect(376, 164, 82, 132, rx=3, fill='#cfe3ee', opacity=0.18))
    out.append(path('M382,170 L402,170 L384,200 Z', fill='#fff', opacity=0.25))
    out.append(path('M410,150 l6,-10 l4,10 z', fill='#ffe066', stroke=INK, stroke_width=1))
    return g(out)


def strongbox(d):
    body = d.lin([(0, '#6b6f5a'), (1, '#353827')], 0, 0, 0, 1)
    out = [ellipse(712, 494, 64, 8, fill='#000', opacity=0.35),
           rect(652, 420, 120, 72, rx=6, fill=f'url(#{body})', stroke=INK, stroke_width=LW),
           rect(652, 410, 120, 16, rx=5, fill='#7d826a', stroke=INK, stroke_width=LW),
           rect(668, 436, 60, 22, rx=3, fill='#2c2a22', stroke=BRASS[1], stroke_width=1.5)]
    for i in range(4):
        out.append(rect(672 + i * 14, 439, 11, 16, rx=2, fill='#efe4c8', stroke=INK, stroke_width=0.8))
    for (x, y) in ((660, 430), (764, 430), (660, 484), (764, 484)):
        out.append(rivet(x, y, 2.2))
    return g(out)


def crate(d):
    wood = d.lin([(0, '#b48050'), (1, '#6e4a2a')], 0, 0, 0, 1)
    out = [ellipse(222, 502, 84, 9, fill='#000', opacity=0.35),
           rect(146, 430, 150, 70, rx=3, fill=f'url(#{wood})', stroke=INK, stroke_width=LW)]
    for y in (452, 476):
        out.append(line(146, y, 296, y, stroke='#5a3a20', stroke_width=1.6))
    out += [line(146, 430, 296, 500, stroke='#5a3a20', stroke_width=4), rect(140, 424, 162, 10, rx=3, fill='#c9955f', stroke=INK, stroke_width=LW)]
    return g(out)


def telescope(d):
    """The coin telescope on its post at the railing."""
    body = d.lin([(0, '#8ab07e'), (0.5, '#4f7a4a'), (1, '#2c4a2a')], 0, 0, 1, 0)
    out = [ellipse(600, 470, 54, 9, fill='#000', opacity=0.35),
           path('M588,330 L612,330 L618,462 L582,462 Z', fill=f'url(#{body})', stroke=INK, stroke_width=LW),
           rect(570, 456, 60, 14, rx=4, fill='#3c5a38', stroke=INK, stroke_width=LW),
           rect(590, 312, 20, 24, fill='#3c5a38', stroke=INK, stroke_width=LW),
           path('M548,270 Q600,246 652,270 L660,312 Q600,334 540,312 Z', fill=f'url(#{body})', stroke=INK, stroke_width=LW),
           ellipse(574, 292, 13, 15, fill='#1a2418', stroke=INK, stroke_width=1.6),
           ellipse(626, 292, 13, 15, fill='#1a2418', stroke=INK, stroke_width=1.6),
           rect(596, 276, 8, 34, rx=2, fill=BRASS[1], stroke=INK, stroke_width=1.2)]
    return g(out)


def locker(d):
    out = [plate(d, 740, 246, 70, 76, IRON_DEEP, r=4, rivets=False),
           rect(750, 256, 50, 56, rx=3, fill=IRON[1], stroke=INK, stroke_width=1.6),
           circle(790, 284, 4, fill=BRASS[1], stroke=INK, stroke_width=1),
           g(lens_shape(d, 0.32, 1.2), transform='translate(774 272)', opacity=0.55)]
    return g(out)


def overhead(d):
    """The tower's structure above: a lattice beam, the leg on the right."""
    out = [girder(d, 0, 30, 850, 30, 56, bays=12)]
    out.append(girder(d, 0, 70, 0, 540, 56, bays=8))
    out.append(girder(d, 830, 60, 790, 540, 66, bays=8))
    out.append(path('M470,58 Q660,170 850,58', fill='none', stroke=INK, stroke_width=12))
    out.append(path('M470,58 Q660,170 850,58', fill='none', stroke=IRON[1], stroke_width=8))
    for i in range(9):
        x = 490 + i * 42
        out.append(line(x, 60, x, 58 + 110 * (1 - ((x - 660) / 190) ** 2) * 0.9, stroke=IRON[2], stroke_width=3))
    return g(out)


def hanging_lamp(d, x, y, lit):
    glow = d.rad([(0, '#fff0c0', 0.85), (0.5, WARM, 0.35), (1, WARM, 0)])
    out = [line(x, 58, x, y - 14, stroke=INK, stroke_width=2)]
    if lit:
        out.append(circle(x, y, 56, fill=f'url(#{glow})'))
    out.append(path(f'M{x-14},{y} L{x-8},{y-14} L{x+8},{y-14} L{x+14},{y} Z', fill=IRON[2], stroke=INK, stroke_width=1.6))
    out.append(circle(x, y + 4, 7, fill='#fff1b8' if lit else '#4a4438', stroke=INK, stroke_width=1.4))
    return g(out)


def build(path_out):
    d = Doc('r', (0, 0, W, H))
    d.out(sky(d))
    d.out(railing(d))
    d.out(deck(d))
    d.out(machine_house(d))
    d.out(overhead(d))
    d.out(telescope(d))
    d.out(crate(d))
    d.out(strongbox(d))
    d.out(locker(d))
    for (x, y) in ((300, 120), (560, 150), (700, 150)):
        d.out(hanging_lamp(d, x, y, True))

    # tools on the crate
    d.out(named('hammer', g(hammer_shape(d, 0.5, 1.6), transform='rotate(-80)'), 196, 420))
    d.out(named('screwdriver', g(screwdriver_shape(d, 0.5, 1.4), transform='rotate(8)'), 256, 424))
    # the lens locker opened; the lens in the telescope
    d.out(named('lens_open', [rect(0, 0, 50, 56, rx=3, fill='#1b120c', stroke=INK, stroke_width=1.6),
                              path('M0,0 L-14,6 L-14,62 L0,56 Z', fill=IRON[1], stroke=INK, stroke_width=1.4)], 750, 256, hidden=True))
    d.out(named('lens', [ellipse(-26, 0, 11, 13, fill=f'url(#{d.rad([(0, "#f4fbff"), (1, GLASS[2])], cx=0.35, cy=0.3)})', stroke=BRASS[1], stroke_width=2.4),
                         ellipse(26, 0, 11, 13, fill=f'url(#{d.rad([(0, "#f4fbff"), (1, GLASS[2])], cx=0.35, cy=0.3)})', stroke=BRASS[1], stroke_width=2.4)], 600, 292, hidden=True))
    # the vent opened, the key behind it
    d.out(named('vent_open', [rect(0, 0, 70, 52, rx=4, fill='#120b07', stroke=INK, stroke_width=LW),
                              rect(-6, 30, 36, 26, rx=3, fill='#3a2618', stroke=INK, stroke_width=1.4, transform='rotate(-12)')], 296, 334, hidden=True))
    d.out(named('key2', g(key(d, STEEL, 'trefoil', 0.32, 1.2)), 336, 356, hidden=True))
    # the electrical box
    d.out(named('boxlid', [path('M362,150 L472,150 L462,138 L372,138 Z', fill=IRON[1], stroke=INK, stroke_width=LW)]))
    d.out(named('panel_open', [rect(0, 0, 70, 54, rx=2, fill='#1d2a22', stroke=INK, stroke_width=1.2)] +
                [rect(6 + (i % 4) * 16, 6 + (i // 4) * 11, 12, 8, fill='#f2c24a' if i < 8 else '#2f4a5e') for i in range(16)], 382, 172, hidden=True))
    d.out(named('key1_inserted', g(key(d, BRASS, 'round', 0.2, 1), transform='rotate(90)'), 398, 272, hidden=True))
    d.out(named('key2_inserted', g(key(d, STEEL, 'trefoil', 0.2, 1), transform='rotate(90)'), 436, 272, hidden=True))
    d.out(named('lights', [g(lamp(d, True, r=3.5, sw=1), transform=f'translate({i * 16} 0)') for i in range(4)], 392, 244, hidden=True))
    d.out(named('box_open', [rect(0, 0, 82, 132, rx=3, fill='#1a1410', stroke=INK, stroke_width=1.6),
                             rect(8, 10, 66, 40, rx=2, fill='#2b1e3a', stroke=BRASS[1], stroke_width=1.2),
                             g(symbol(d, 'tower', '#e0a040', 0.45, 1), transform='translate(41 30)'),
                             path('M82,0 L100,10 L100,140 L82,132 Z', fill=IRON[1], stroke=INK, stroke_width=1.4)] +
                [rect(8 + i * 11, 62, 9, 9, rx=2, fill=STEEL[1], stroke=INK, stroke_width=0.8) for i in range(6)], 376, 164, hidden=True))
    d.out(named('glass_broken', [path('M0,0 L82,0 L82,132 L0,132 Z', fill='#cfe3ee', opacity=0.12),
                                 path('M30,40 L5,8 M30,40 L62,4 M30,40 L78,52 M30,40 L12,96 M30,40 L46,128 M30,40 L2,60',
                                      fill='none', stroke='#eef7fb', stroke_width=1.4, opacity=0.9),
                                 path('M18,24 L44,26 L58,54 L34,76 L12,62 Z', fill='none', stroke='#eef7fb', stroke_width=1, opacity=0.8)], 376, 164, hidden=True))
    # the power cell in its slot, the lever pulled down
    d.out(named('cell', g(power_cell(d, 0.5, 1.2)), 309, 252, hidden=True))
    d.out(named('lever_down', [rect(-6, -28, 12, 58, rx=3, fill='#1b120c'),
                               line(0, 0, 0, 22, stroke=STEEL[1], stroke_width=4), circle(0, 24, 6, fill=RED_LAMP[1], stroke=INK, stroke_width=1.4)], 332, 258, hidden=True))
    # the number lock's box carries a key on its lid: what lies inside
    d.out(named('key1', g(key(d, BRASS, 'round', 0.34, 1.2)), 740, 418))
    # the lift arrived: doors open on a lit cabin
    cabin = d.lin([(0, '#ffe7b0'), (1, '#c8884a')], 0, 0, 0, 1)
    d.out(named('elevator_open', [rect(132, 132, 128, 266, fill=f'url(#{cabin})', stroke=INK, stroke_width=LW),
                                  rect(146, 150, 100, 110, rx=4, fill='#f8e2b0', stroke='#a0703a', stroke_width=2),
                                  rect(140, 332, 112, 6, fill=BRASS[1]),
                                  path(' '.join(f'M{x},132 L{x},398' for x in range(134, 146, 4)) + ' ' + ' '.join(f'M{x},132 L{x},398' for x in range(248, 260, 4)),
                                       stroke=IRON[0], stroke_width=2.5, fill='none')], hidden=True))
    # the dark platform until the power comes on: a dusk veil and the lamps unlit
    veil = [rect(0, 0, W, H, fill='#140e2a', fill_opacity=0.42)]
    for (x, y) in ((300, 120), (560, 150), (700, 150)):
        veil.append(circle(x, y + 4, 7.5, fill='#4a4438', stroke=INK, stroke_width=1.4))
    veil.append(rect(0, 0, W, 130, fill='#140e2a', fill_opacity=0.2))
    d.out(named('lights_off', veil))

    for n, (x, y, w, h) in enumerate([(650, 404, 126, 92), (136, 398, 172, 106), (736, 240, 80, 88), (536, 246, 110, 226),
                                      (290, 328, 82, 64), (360, 134, 114, 180), (284, 208, 70, 114), (116, 104, 162, 296)], 1):
        d.out(named(f'closeup_btn_{n}', tap_area(x, y, w, h)))
    glow = d.rad([(0, '#fff6d0', 0.9), (0.6, '#ffd58a', 0.45), (1, '#ffd58a', 0)])
    d.out(named('doorOpen', [rect(132, 132, 128, 266, fill=f'url(#{glow})'),
                             path('M176,290 L216,290 L216,276 L240,300 L216,324 L216,310 L176,310 Z', fill='#ffffff', stroke='#a0703a', stroke_width=2)], hidden=True))
    d.write(path_out, 'Chapter 19 scene: the Eiffel Tower second platform at dusk.')
