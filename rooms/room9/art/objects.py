"""Chapter 9's objects, each drawn round its own origin at close-up size; the scene scales them
down through the same transforms, so an object looks the same in both."""
import math
from svg import *
from palette import *

FONT = 'DejaVu Sans'


def sw(v):
    return dict(stroke=INK, stroke_width=v, stroke_linejoin='round')


# ---------------------------------------------------------------- runes

def glyph_path(name, r):
    """The rune's strokes inside a radius r."""
    P = lambda x, y: f'{f(x * r)},{f(y * r)}'
    if name == 'sowilo':
        return f'M{P(0.32, -0.86)} L{P(-0.36, -0.12)} L{P(0.36, 0.12)} L{P(-0.32, 0.86)}'
    if name == 'algiz':
        return f'M{P(0, -0.86)} L{P(0, 0.86)} M{P(-0.56, -0.78)} L{P(0, -0.1)} L{P(0.56, -0.78)}'
    if name == 'tiwaz':
        return f'M{P(0, -0.86)} L{P(0, 0.86)} M{P(-0.56, -0.28)} L{P(0, -0.86)} L{P(0.56, -0.28)}'
    if name == 'othala':
        return f'M{P(-0.52, 0.86)} L{P(0.44, -0.22)} L{P(0, -0.8)} L{P(-0.44, -0.22)} L{P(0.52, 0.86)}'
    raise ValueError(name)


def tile_shape(shape, r, **a):
    if shape == 'circle':
        return circle(0, 0, r, **a)
    if shape == 'square':
        return rect(-r * 0.9, -r * 0.9, r * 1.8, r * 1.8, rx=r * 0.18, **a)
    if shape == 'triangle':
        return poly([(0, -r * 1.12), (r * 1.08, r * 0.78), (-r * 1.08, r * 0.78)], **a)
    if shape == 'hexagon':
        return poly([(r * math.cos(math.radians(60 * k + 30)), r * math.sin(math.radians(60 * k + 30))) for k in range(6)], **a)
    raise ValueError(shape)


def rune(doc, n, r, lit=True):
    """Rune n on its tile: its own colour, outline shape and glyph. Unlit, it is the dark socket
    the tile sits in, with the glyph faintly carved."""
    R_ = RUNES[n]
    gr = 0.62 if R_['shape'] != 'triangle' else 0.5
    gy = 0 if R_['shape'] != 'triangle' else r * 0.12
    if not lit:
        dk = doc.rad([(0, '#3a474e'), (1, '#1c2429')], 0.5, 0.4, 0.6)
        return [tile_shape(R_['shape'], r, fill=f'url(#{dk})', **sw(r * 0.05)),
                g(path(glyph_path(R_['glyph'], r * gr), fill='none', stroke='#4f5f67', stroke_width=r * 0.13, stroke_linecap='round', stroke_linejoin='round'),
                  transform=f'translate(0 {f(gy)})')]
    body = doc.rad([(0, R_['light']), (0.55, R_['colour']), (1, R_['dark'])], 0.4, 0.32, 0.75)
    halo = doc.rad([(0, R_['colour'], 0.55), (1, R_['colour'], 0)])
    return [circle(0, gy, r * 1.45, fill=f'url(#{halo})'),
            tile_shape(R_['shape'], r, fill=f'url(#{body})', **sw(r * 0.06)),
            tile_shape(R_['shape'], r * 0.82, fill='none', stroke='#ffffff', stroke_width=r * 0.03, opacity=0.45),
            g([path(glyph_path(R_['glyph'], r * gr), fill='none', stroke=R_['dark'], stroke_width=r * 0.2, stroke_linecap='round', stroke_linejoin='round'),
               path(glyph_path(R_['glyph'], r * gr), fill='none', stroke='#ffffff', stroke_width=r * 0.1, stroke_linecap='round', stroke_linejoin='round')],
              transform=f'translate(0 {f(gy)})')]


# ---------------------------------------------------------------- the vending machine
# origin at the middle of its foot; 600 wide, 1080 tall in its own units

DISPLAY = (140, -670, 130, 150)     # x, y, w, h of the panel that lights up
SLOT = (205, -440)                  # middle of the coin slot
TRAY = (-250, -205, 230, 120)       # the opening the can drops into


def can_shape(doc, colour, s=1.0, label=True):
    """A drink can standing, origin at its middle."""
    S = lambda v: v * s
    body = doc.lin([(0, '#ffffff'), (0.18, colour), (0.7, colour), (1, '#1a1a1a')], 0, 0, 1, 0)
    o = [rect(S(-24), S(-44), S(48), S(88), rx=S(6), fill=f'url(#{body})', **sw(S(2.2))),
         rect(S(-22), S(-48), S(44), S(8), rx=S(3), fill=f'url(#{doc.lin(ALU, 0, 0, 1, 0)})', **sw(S(1.6))),
         rect(S(-22), S(40), S(44), S(7), rx=S(3), fill=f'url(#{doc.lin(ALU, 0, 0, 1, 0)})', **sw(S(1.6)))]
    if label:
        o.append(path(f'M{f(S(-24))},{f(S(4))} Q0,{f(S(-10))} {f(S(24))},{f(S(4))} L{f(S(24))},{f(S(14))} Q0,{f(S(0))} {f(S(-24))},{f(S(14))}Z', fill='#ffffff', opacity=0.85))
        o.append(rect(S(-16), S(-34), S(6), S(66), rx=S(3), fill='#ffffff', opacity=0.35))
    return o


def machine(doc):
    o = []
    cab = doc.lin(MACHINE, 0, 0, 1, 0)
    o.append(rect(-300, -1080, 600, 1060, rx=26, fill=f'url(#{cab})', **sw(5)))
    o.append(rect(-286, -1066, 20, 1030, rx=10, fill='#ffffff', opacity=0.18))
    o.append(rect(-292, -40, 584, 40, rx=6, fill='#16241c', **sw(4)))
    # header: the brand, lime on green
    o.append(rect(-270, -1056, 540, 96, rx=14, fill='#123a22', **sw(3)))
    o.append(text(0, -1000, 'GHERKIN', font_family=FONT, font_size=54, font_weight='bold', fill=LIME, text_anchor='middle'))
    o.append(text(0, -972, 'REFRESHMENTS · LEVEL 39', font_family=FONT, font_size=20, fill='#e6f6c8', text_anchor='middle'))
    # the glass front with its shelves of drinks
    inside = doc.lin([(0, '#f4fbe8'), (0.5, '#d6ecc4'), (1, '#9cc28a')], 0, 0, 0, 1)
    o.append(rect(-272, -940, 384, 700, rx=10, fill=f'url(#{inside})', **sw(4)))
    colours = ['#d8322c', '#2f7de0', LIME, '#f08a1c', '#8a3fc0']
    for row in range(5):
        y = -880 + row * 130
        for k in range(5):
            x = -232 + k * 72
            c = colours[(k + row * 2) % 5]
            o += [g(can_shape(doc, c, 0.95), transform=f'translate({f(x + 4)} {f(y + 20)})')]
        o.append(rect(-266, y + 66, 372, 10, fill=f'url(#{doc.lin(ALU, 0, 0, 0, 1)})', **sw(1.6)))
        for k in range(5):
            o.append(rect(-254 + k * 72, y + 78, 44, 16, rx=3, fill='#ffffff', **sw(1.2)))
            o.append(text(-232 + k * 72, y + 91, f'{1 + row}{k + 1}', font_family=FONT, font_size=12, font_weight='bold', fill='#2b3439', text_anchor='middle'))
    glare = doc.lin([(0, '#ffffff', 0.0), (0.5, '#ffffff', 0.35), (1, '#ffffff', 0)], 0, 0, 1, 0)
    o.append(path('M-200,-940 L-120,-940 L-260,-240 L-272,-240 L-272,-580Z', fill=f'url(#{glare})'))
    o.append(path('M-40,-940 L20,-940 L-120,-240 L-180,-240Z', fill=f'url(#{glare})', opacity=0.6))
    # the side panel: display, coin slot, the rune keys, a sticker
    panel = doc.lin([(0, '#2d3a40'), (1, '#141c20')], 0, 0, 1, 0)
    o.append(rect(126, -940, 150, 700, rx=10, fill=f'url(#{panel})', **sw(4)))
    dx, dy, dw, dh = DISPLAY
    o.append(rect(dx - 6, dy - 6, dw + 12, dh + 12, rx=10, fill='#0b1114', **sw(3)))
    o.append(rect(dx, dy, dw, dh, rx=6, fill='#1d2b26'))
    o.append(text(dx + dw / 2, dy + 66, 'INSERT', font_family=FONT, font_size=17, font_weight='bold', fill='#3f5a4c', text_anchor='middle'))
    o.append(text(dx + dw / 2, dy + 90, 'TOKEN', font_family=FONT, font_size=17, font_weight='bold', fill='#3f5a4c', text_anchor='middle'))
    sx, sy = SLOT
    brass = doc.lin(BRASS, 0, 0, 1, 1)
    o.append(rect(sx - 44, sy - 52, 88, 104, rx=12, fill=f'url(#{brass})', **sw(3)))
    o.append(rect(sx - 7, sy - 34, 14, 56, rx=6, fill='#0b1114', **sw(2)))
    o.append(text(sx, sy + 42, 'TOKEN', font_family=FONT, font_size=13, font_weight='bold', fill='#4a3210', text_anchor='middle'))
    o.append(circle(sx - 26, sy - 34, 7, fill='#ffe9a0', **sw(1.4)))
    # the four rune keys: the runes the machine plays
    for i, n in enumerate((1, 2, 3, 4)):
        kx, ky = 168 + (i % 2) * 74, -330 + (i // 2) * 72
        o.append(rect(kx - 30, ky - 30, 60, 60, rx=10, fill='#0b1114', **sw(2)))
        o.append(g(rune(doc, n, 20), transform=f'translate({kx} {ky})'))
    # the tray the drink drops into
    tx, ty, tw, th = TRAY
    o.append(rect(tx - 12, ty - 12, tw + 24, th + 24, rx=14, fill='#123a22', **sw(3)))
    o.append(rect(tx, ty, tw, th, rx=10, fill='#0a100d', **sw(3)))
    flap = doc.lin([(0, '#9fb7a8', 0.55), (1, '#445c50', 0.7)], 0, 0, 0, 1)
    o.append(rect(tx + 4, ty + 4, tw - 8, th * 0.42, rx=6, fill=f'url(#{flap})'))
    o.append(text(tx + tw / 2, ty + th * 0.32, 'PUSH', font_family=FONT, font_size=16, font_weight='bold', fill='#e6f6c8', text_anchor='middle', opacity=0.8))
    # a lock and a handle on the door
    o.append(rect(150, -200, 100, 130, rx=10, fill='#16241c', **sw(3)))
    o.append(rect(186, -180, 28, 90, rx=12, fill=f'url(#{doc.lin(ALU, 0, 0, 1, 0)})', **sw(2)))
    o.append(circle(200, -100, 8, fill='#0b1114'))
    return o


def machine_lit_panel(doc, glow=True):
    """The display switched on: four runes and a line of instructions on a bright screen."""
    dx, dy, dw, dh = DISPLAY
    scr = doc.lin([(0, '#eaffd0'), (1, '#b6e887')], 0, 0, 0, 1)
    o = []
    if glow:
        halo = doc.rad([(0, LIME, 0.6), (0.6, LIME, 0.2), (1, LIME, 0)])
        o.append(ellipse(dx + dw / 2, dy + dh / 2, dw * 0.62, dh * 0.58, fill=f'url(#{halo})'))
    o.append(rect(dx, dy, dw, dh, rx=6, fill=f'url(#{scr})', stroke='#0b1114', stroke_width=3))
    o.append(text(dx + dw / 2, dy + 24, 'PLAY FOR', font_family=FONT, font_size=15, font_weight='bold', fill='#1d4a2a', text_anchor='middle'))
    o.append(text(dx + dw / 2, dy + 42, 'A DRINK', font_family=FONT, font_size=15, font_weight='bold', fill='#1d4a2a', text_anchor='middle'))
    for i, n in enumerate((1, 2, 3, 4)):
        o.append(g(rune(doc, n, 11), transform=f'translate({f(dx + 22 + i * 29)} {f(dy + 74)})'))
    o.append(text(dx + dw / 2, dy + 112, 'WATCH', font_family=FONT, font_size=13, font_weight='bold', fill='#1d4a2a', text_anchor='middle'))
    o.append(text(dx + dw / 2, dy + 130, '&amp; REPEAT', font_family=FONT, font_size=13, font_weight='bold', fill='#1d4a2a', text_anchor='middle'))
    o.append(path(f'M{dx + 8},{dy + 6} L{dx + 50},{dy + 6} L{dx + 20},{dy + dh - 6} L{dx + 8},{dy + dh - 6}Z', fill='#ffffff', opacity=0.3))
    return o


# ---------------------------------------------------------------- the chair

def chair_frame(doc, s=1.0, back=False):
    """The folding chair, unfolded: black steel legs crossing under an oak seat, two rear posts
    ending in open sockets. With `back`, the oak backrest sits in the sockets. Origin at the
    middle of the seat; about 220 wide, feet 130 below."""
    S = lambda v: v * s
    steel = doc.lin([(0, '#5b666c'), (0.5, '#2c3438'), (1, '#14191c')], 0, 0, 1, 0)
    oak = doc.lin(OAK, 0, 0, 0, 1)
    oak_side = doc.lin([(0, '#b98248'), (1, '#8a5a2a')], 0, 0, 0, 1)
    o = [ellipse(0, S(132), S(118), S(14), fill='#1a1410', opacity=0.28)]
    # rear legs, then the crossed front legs
    for x0, x1 in ((-70, -86), (70, 86)):
        o.append(path(f'M{f(S(x0))},{f(S(-6))} L{f(S(x1))},{f(S(126))}', stroke=INK, stroke_width=S(13), stroke_linecap='round'))
        o.append(path(f'M{f(S(x0))},{f(S(-6))} L{f(S(x1))},{f(S(126))}', stroke=f'url(#{steel})', stroke_width=S(9), stroke_linecap='round'))
    for x0, x1 in ((-96, 100), (96, -100)):
        o.append(path(f'M{f(S(x0))},{f(S(8))} L{f(S(x1))},{f(S(128))}', stroke=INK, stroke_width=S(13), stroke_linecap='round'))
        o.append(path(f'M{f(S(x0))},{f(S(8))} L{f(S(x1))},{f(S(128))}', stroke=f'url(#{steel})', stroke_width=S(9), stroke_linecap='round'))
    o.append(circle(0, S(70), S(7), fill='#c9d4d6', **sw(S(2))))
    for x in (-86, 86, -100, 100):
        o.append(ellipse(S(x), S(128), S(12), S(5), fill='#101416'))
    # rear posts with their sockets (the backrest goes in here)
    for x in (-74, 74):
        o.append(rect(S(x - 7), S(-92), S(14), S(92), rx=S(4), fill=f'url(#{steel})', **sw(S(2.4))))
        o.append(rect(S(x - 10), S(-104), S(20), S(18), rx=S(4), fill='#3a4448', **sw(S(2.4))))
        o.append(ellipse(S(x), S(-103), S(6), S(2.6), fill='#050708'))
    if back:
        o += chair_back(doc, s, posts=False, at=(0, -150))
    # the seat: an oak slab seen from slightly above
    o.append(path(f'M{f(S(-112))},{f(S(-20))} L{f(S(112))},{f(S(-20))} L{f(S(104))},{f(S(-2))} L{f(S(-104))},{f(S(-2))}Z', fill=f'url(#{oak})', **sw(S(2.8))))
    o.append(path(f'M{f(S(-104))},{f(S(-2))} L{f(S(104))},{f(S(-2))} L{f(S(104))},{f(S(12))} L{f(S(-104))},{f(S(12))}Z', fill=f'url(#{oak_side})', **sw(S(2.8))))
    for k in range(1, 4):
        o.append(line(S(-108 + k * 2), S(-20 + k * 4.5), S(108 - k * 2), S(-20 + k * 4.5), stroke=OAK_INK, stroke_width=S(1), opacity=0.35))
    return o


def chair_back(doc, s=1.0, posts=True, at=(0, 0)):
    """The oak backrest: a curved panel with a hand hole on two steel pegs. Origin at the middle
    of the panel (plus `at`)."""
    S = lambda v: v * s
    ax, ay = at
    X = lambda v: f(S(v + ax))
    Y = lambda v: f(S(v + ay))
    oak = doc.lin(OAK, 0, 0, 1, 1)
    steel = doc.lin([(0, '#5b666c'), (0.5, '#2c3438'), (1, '#14191c')], 0, 0, 1, 0)
    o = []
    peg_len = 150 if posts else 60
    for x in (-74, 74):
        o.append(rect(S(x - 5 + ax), S(20 + ay), S(10), S(peg_len), rx=S(3), fill=f'url(#{steel})', **sw(S(2))))
    o.append(path(f'M{X(-104)},{Y(-36)} Q{X(0)},{Y(-56)} {X(104)},{Y(-36)} L{X(98)},{Y(34)} Q{X(0)},{Y(18)} {X(-98)},{Y(34)}Z', fill=f'url(#{oak})', **sw(S(2.8))))
    o.append(path(f'M{X(-90)},{Y(-30)} Q{X(0)},{Y(-48)} {X(90)},{Y(-30)}', fill='none', stroke='#fbe3b8', stroke_width=S(3), opacity=0.8))
    o.append(path(f'M{X(-34)},{Y(-18)} Q{X(0)},{Y(-26)} {X(34)},{Y(-18)} L{X(34)},{Y(-6)} Q{X(0)},{Y(-14)} {X(-34)},{Y(-6)}Z', fill='#5a3a1a', **sw(S(1.8))))
    for k in range(3):
        o.append(path(f'M{X(-94)},{Y(6 + k * 8)} Q{X(0)},{Y(-10 + k * 8)} {X(94)},{Y(6 + k * 8)}', fill='none', stroke=OAK_INK, stroke_width=S(1), opacity=0.3))
    return o


# ---------------------------------------------------------------- the case and its lock

CASE_W, CASE_D, CASE_H = 390, 90, 150    # width, depth seen on its top, height of its front


def case_closed(doc):
    """The aluminium case lying on the floor, seen a little from above; origin at the middle of
    its front face. The roll lock sits in the middle of the front."""
    w, d_, h = CASE_W, CASE_D, CASE_H
    alu = doc.lin(ALU, 0, 0, 0, 1)
    top = doc.lin([(0, '#fafcfc'), (1, '#c4cdd1')], 0, 0, 0, 1)
    o = [ellipse(0, h / 2 + 8, w * 0.62, 20, fill='#1a1410', opacity=0.3),
         path(f'M{-w / 2 + 30},{-h / 2 - d_} L{w / 2 - 30},{-h / 2 - d_} L{w / 2},{-h / 2} L{-w / 2},{-h / 2}Z', fill=f'url(#{top})', **sw(3)),
         rect(-w / 2, -h / 2, w, h, rx=10, fill=f'url(#{alu})', **sw(3))]
    # ribbed aluminium and the seam of the lid
    for k in range(1, 9):
        o.append(line(-w / 2 + 8, -h / 2 + k * 15, w / 2 - 8, -h / 2 + k * 15, stroke='#ffffff', stroke_width=1.6, opacity=0.45))
    o.append(rect(-w / 2, -h / 2 + 26, w, 10, fill='#7d898f', **sw(2)))
    for x in (-w / 2 + 4, w / 2 - 22):
        o.append(rect(x, -h / 2 + 2, 18, h - 4, rx=6, fill='#5e6a70', **sw(2)))
    # handle on the top, latches
    o.append(path(f'M{-60},{-h / 2 - d_ / 2 + 6} Q0,{-h / 2 - d_ / 2 - 34} 60,{-h / 2 - d_ / 2 + 6}', fill='none', stroke=INK, stroke_width=16, stroke_linecap='round'))
    o.append(path(f'M{-60},{-h / 2 - d_ / 2 + 6} Q0,{-h / 2 - d_ / 2 - 34} 60,{-h / 2 - d_ / 2 + 6}', fill='none', stroke='#2e3a3f', stroke_width=10, stroke_linecap='round'))
    for x in (-130, 130):
        o.append(rect(x - 18, -h / 2 + 16, 36, 30, rx=5, fill=f'url(#{doc.lin(BRASS, 0, 0, 1, 1)})', **sw(2)))
    o += case_stickers(doc)
    o += roll_lock_small(doc)
    return o


def case_stickers(doc):
    """Travel stickers on the case's front: a red bus, a round Thames badge, a 'FRAGILE' label."""
    w, h = CASE_W, CASE_H
    return [g([rect(-30, -18, 60, 36, rx=6, fill='#d8322c', **sw(1.8)), rect(-24, -12, 48, 10, rx=2, fill='#fbe3b8'),
               circle(-16, 14, 5, fill='#1d2a33'), circle(16, 14, 5, fill='#1d2a33')], transform=f'translate({-w / 2 + 70} {h / 2 - 40}) rotate(-6)'),
            g([circle(0, 0, 24, fill='#2f6f7c', **sw(1.8)), path('M-18,4 Q-6,-6 4,4 T20,2', fill='none', stroke='#bfe0e4', stroke_width=4),
               text(0, -8, 'THAMES', font_family=FONT, font_size=8, font_weight='bold', fill='#ffffff', text_anchor='middle')],
              transform=f'translate({w / 2 - 72} {h / 2 - 42}) rotate(8)'),
            g([rect(-34, -10, 68, 20, rx=3, fill='#f5c518', **sw(1.6)),
               text(0, 5, 'FRAGILE', font_family=FONT, font_size=12, font_weight='bold', fill='#1d2a33', text_anchor='middle')],
              transform=f'translate({w / 2 - 80} {-h / 2 + 62}) rotate(-4)')]


def roll_lock_small(doc):
    """The four-roll lock on the case front: four ribbed brass rolls in a plate."""
    brass = doc.lin(BRASS, 0, 0, 0, 1)
    roll = doc.lin([(0, '#6e4e16'), (0.3, '#f2d58a'), (0.55, '#d4a94e'), (1, '#5a3c10')], 0, 0, 0, 1)
    o = [rect(-78, -6, 156, 60, rx=8, fill=f'url(#{doc.lin(ALU, 0, 0, 0, 1)})', **sw(2.6)),
         rect(-70, 6, 140, 36, rx=4, fill='#2b3439')]
    for k in range(4):
        x = -52 + k * 35
        o.append(rect(x - 13, 8, 26, 32, rx=3, fill=f'url(#{roll})', **sw(1.4)))
        for j in range(5):
            o.append(line(x - 11, 12 + j * 6, x + 11, 12 + j * 6, stroke='#5a3c10', stroke_width=1.2, opacity=0.6))
    o.append(circle(-64, 0, 3, fill='#7d898f'))
    o.append(circle(64, 0, 3, fill='#7d898f'))
    return o


def case_open(doc):
    """The case with its lid up: the grey foam inside, the lid standing behind."""
    w, d_, h = CASE_W, CASE_D, CASE_H
    alu = doc.lin(ALU, 0, 0, 0, 1)
    lid = doc.lin([(0, '#eef2f3'), (0.6, '#c4cdd1'), (1, '#9aa6ab')], 0, 0, 1, 0)
    foam = doc.lin([(0, '#4a555b'), (1, '#2b3439')], 0, 0, 0, 1)
    o = [ellipse(0, h / 2 + 8, w * 0.62, 20, fill='#1a1410', opacity=0.3),
         # the lid standing up behind the box, its inside lined with foam
         path(f'M{-w / 2 + 30},{-h / 2 - d_} L{-w / 2 + 40},{-h / 2 - d_ - 180} L{w / 2 - 40},{-h / 2 - d_ - 180} L{w / 2 - 30},{-h / 2 - d_}Z', fill=f'url(#{lid})', **sw(3)),
         path(f'M{-w / 2 + 50},{-h / 2 - d_ - 10} L{-w / 2 + 58},{-h / 2 - d_ - 166} L{w / 2 - 58},{-h / 2 - d_ - 166} L{w / 2 - 50},{-h / 2 - d_ - 10}Z', fill='#57636a', **sw(2))]
    crate = []
    for k in range(4):
        y = -h / 2 - d_ - 150 + k * 36
        crate.append(f'M{-w / 2 + 62},{y} ' + ' '.join(f'Q{-w / 2 + 75 + j * 26},{y + (14 if j % 2 else -14)} {-w / 2 + 88 + j * 26},{y}' for j in range(10)))
    o.append(path(''.join(crate), fill='none', stroke='#3d484e', stroke_width=5, stroke_linecap='round'))
    # the rim of the open box and the foam bed
    o.append(path(f'M{-w / 2 + 30},{-h / 2 - d_} L{w / 2 - 30},{-h / 2 - d_} L{w / 2},{-h / 2} L{-w / 2},{-h / 2}Z', fill=f'url(#{foam})', **sw(3)))
    o.append(path(f'M{-w / 2 + 44},{-h / 2 - d_ + 8} L{w / 2 - 44},{-h / 2 - d_ + 8} L{w / 2 - 18},{-h / 2 - 6} L{-w / 2 + 18},{-h / 2 - 6}Z', fill='#1e262a'))
    o.append(rect(-w / 2, -h / 2, w, h, rx=10, fill=f'url(#{alu})', **sw(3)))
    for k in range(1, 9):
        o.append(line(-w / 2 + 8, -h / 2 + k * 15, w / 2 - 8, -h / 2 + k * 15, stroke='#ffffff', stroke_width=1.6, opacity=0.45))
    for x in (-w / 2 + 4, w / 2 - 22):
        o.append(rect(x, -h / 2 + 2, 18, h - 4, rx=6, fill='#5e6a70', **sw(2)))
    for x in (-130, 130):
        o.append(rect(x - 18, -h / 2 + 2, 36, 20, rx=5, fill=f'url(#{doc.lin(BRASS, 0, 0, 1, 1)})', **sw(2)))
    o += case_stickers(doc)
    o += roll_lock_small(doc)
    return o


def cloth(doc, s=1.0):
    """A folded coral towel with white stripes; origin at its middle."""
    S = lambda v: v * s
    coral = doc.lin([(0, '#ff9a7a'), (0.6, '#ee6a52'), (1, '#c2483a')], 0, 0, 0, 1)
    o = [path(f'M{f(S(-120))},{f(S(-30))} Q{f(S(-60))},{f(S(-44))} {f(S(0))},{f(S(-36))} Q{f(S(70))},{f(S(-46))} {f(S(120))},{f(S(-30))} '
              f'L{f(S(128))},{f(S(22))} Q{f(S(60))},{f(S(34))} {f(S(0))},{f(S(28))} Q{f(S(-70))},{f(S(36))} {f(S(-128))},{f(S(22))}Z', fill=f'url(#{coral})', **sw(S(2.6)))]
    for k in (-70, -54, 54, 70):
        o.append(path(f'M{f(S(k))},{f(S(-40))} Q{f(S(k * 1.02))},{f(S(-4))} {f(S(k * 1.05))},{f(S(32))}', fill='none', stroke='#ffffff', stroke_width=S(7), opacity=0.9))
    o.append(path(f'M{f(S(-128))},{f(S(22))} Q{f(S(-70))},{f(S(36))} {f(S(0))},{f(S(28))} Q{f(S(60))},{f(S(34))} {f(S(128))},{f(S(22))} '
                  f'L{f(S(124))},{f(S(36))} Q{f(S(60))},{f(S(48))} {f(S(0))},{f(S(42))} Q{f(S(-70))},{f(S(50))} {f(S(-124))},{f(S(36))}Z', fill='#b23e32', **sw(S(2.2))))
    o.append(path(f'M{f(S(-100))},{f(S(-18))} Q{f(S(-20))},{f(S(-30))} {f(S(90))},{f(S(-18))}', fill='none', stroke='#ffd0c0', stroke_width=S(2.5), opacity=0.8))
    return o


# ---------------------------------------------------------------- the lock view

ROLL_X = (245, 365, 485, 605)
ROLL_Y = 285
ROLL_W, ROLL_H = 96, 210


def roll_body(doc):
    """A brass roll seen face on, origin at its middle: the cylinder shading and its window rim."""
    cyl = doc.lin([(0, '#3d2a0a'), (0.18, '#b88a36'), (0.42, '#fbe9b4'), (0.6, '#e6c276'), (0.85, '#8a6020'), (1, '#3d2a0a')], 0, 0, 0, 1)
    w, h = ROLL_W, ROLL_H
    return [rect(-w / 2, -h / 2, w, h, rx=12, fill=f'url(#{cyl})', **sw(3))]


def roll_state(doc, state):
    """What a roll shows in one state: its digit in the middle, the neighbours turning away."""
    dgt = digit(state)
    above, below = (dgt - 1) % 10, (dgt + 1) % 10
    o = [text(0, 26, str(dgt), font_family=FONT, font_size=78, font_weight='bold', fill='#2a1a04', text_anchor='middle'),
         text(0, -113, str(above), font_family=FONT, font_size=40, font_weight='bold', fill='#2a1a04', text_anchor='middle', opacity=0.35,
              transform='scale(1 0.55)'),
         text(0, 167, str(below), font_family=FONT, font_size=40, font_weight='bold', fill='#2a1a04', text_anchor='middle', opacity=0.35,
              transform='scale(1 0.55)')]
    # a tap area over the whole roll, so the roll takes a touch anywhere on it
    o.append(tap_area(-ROLL_W / 2, -ROLL_H / 2, ROLL_W, ROLL_H))
    return o


def gear(cx, cy, r, teeth=10, **a):
    pts_ = []
    for k in range(teeth * 2):
        ang = math.pi * k / teeth
        rr = r if k % 2 == 0 else r * 0.78
        for da in (-0.16, 0.16):
            pts_.append((cx + rr * math.cos(ang + da * math.pi / teeth * 2), cy + rr * math.sin(ang + da * math.pi / teeth * 2)))
    return poly(pts_, **a)


# ---------------------------------------------------------------- small things

def coin(doc, s=1.0):
    """The drink token: a twelve-sided brass coin with a silver centre and the tower on it."""
    S = lambda v: v * s
    brass = doc.lin(BRASS, 0, 0, 1, 1)
    silver = doc.lin(ALU, 0, 0, 1, 1)
    edge = [(S(26) * math.cos(math.radians(30 * k + 15)), S(26) * math.sin(math.radians(30 * k + 15))) for k in range(12)]
    return [poly(edge, fill=f'url(#{brass})', **sw(S(2))),
            circle(0, 0, S(16), fill=f'url(#{silver})', stroke='#7a5618', stroke_width=S(1.4)),
            path(f'M0,{f(S(-11))} C{f(S(7))},{f(S(-9))} {f(S(7))},{f(S(6))} {f(S(3))},{f(S(11))} L{f(S(-3))},{f(S(11))} C{f(S(-7))},{f(S(6))} {f(S(-7))},{f(S(-9))} 0,{f(S(-11))}Z',
                 fill='#2f6f7c', stroke='#1d4e5c', stroke_width=S(1)),
            path(f'M{f(S(-5))},{f(S(-4))} L{f(S(5))},{f(S(2))} M{f(S(5))},{f(S(-4))} L{f(S(-5))},{f(S(2))}', stroke='#bfe0e4', stroke_width=S(1)),
            path(f'M{f(S(-18))},{f(S(-14))} A{f(S(23))},{f(S(23))} 0 0 1 {f(S(10))},{f(S(-21))}', fill='none', stroke='#fff6d0', stroke_width=S(2), opacity=0.8)]


def paper_cup(doc, s=1.0):
    """A takeaway coffee cup with a lid; origin at its middle."""
    S = lambda v: v * s
    cup = doc.lin([(0, '#ffffff'), (1, '#c9c2b6')], 0, 0, 1, 0)
    return [path(f'M{f(S(-16))},{f(S(-20))} L{f(S(16))},{f(S(-20))} L{f(S(12))},{f(S(24))} L{f(S(-12))},{f(S(24))}Z', fill=f'url(#{cup})', **sw(S(1.6))),
            rect(S(-14.5), S(-4), S(29), S(12), fill='#276b3f'),
            rect(S(-19), S(-27), S(38), S(8), rx=S(3), fill='#e8e2d6', **sw(S(1.6)))]


def shards(rnd, cx, cy, spread, n, s=1.0):
    o = []
    for _ in range(n):
        x, y = cx + rnd.uniform(-spread, spread), cy + rnd.uniform(-spread * 0.15, spread * 0.15)
        r = rnd.uniform(3, 8) * s
        a = rnd.uniform(0, 360)
        ps = [(x + r * math.cos(math.radians(a + k * 120 + rnd.uniform(-30, 30))), y + r * 0.5 * math.sin(math.radians(a + k * 120))) for k in range(3)]
        o.append(poly(ps, fill='#dff3f6', stroke='#5f8f99', stroke_width=0.8 * s, opacity=0.9))
    return o
