"""The picture-swap game's entry (SwitchGame: `paint_zone` holding the whole painting, cut into
5 × 3 tiles at run time) and its selection frame (yellowframe).

The painting is the view a traveller gets at the end of the Siq: the Treasury's facade in the
cleft between two cliffs, a camel and its rider, a palm, the sun. Its border and its corner
rosettes tell the edge and corner tiles apart; every tile holds something of its own."""
from svg import *
import petra as P

W, H = 730, 438          # 5 tiles of 146 across, 3 of 146 down
COLS, ROWS = 5, 3


def picture(d):
    out = []
    sky = d.lin([(0, '#6fb1e3'), (1, '#e7f4fb')], 0, 0, 0, 1)
    out.append(rect(0, 0, W, H, fill=f'url(#{sky})'))
    # the sun, high in the cleft left of the urn
    out.append(circle(252, 40, 32, fill='#ffe9a0', opacity=0.55))
    out.append(circle(252, 40, 20, fill='#ffd457', stroke=P.OUT, stroke_width=P.SW))
    # birds, right of the urn
    for x, y in [(455, 30), (478, 20), (492, 42)]:
        out.append(path(f'M{x-9},{y} q5,-7 9,0 q4,-7 9,0', fill='none', stroke='#3a2a30', stroke_width=2))
    # the Treasury in the middle of the cleft
    out.append(g(P.treasury(d, 300, 400), transform=f'translate({W/2} {H-30})'))
    # the cliffs closing in on both sides, banded
    left = [(0, 0), (210, 0), (186, 70), (214, 150), (188, 240), (226, 330), (200, H), (0, H)]
    right = [(W, 0), (520, 0), (546, 90), (516, 170), (548, 260), (514, 350), (540, H), (W, H)]
    for ps, seed in ((left, 11), (right, 12)):
        c = d.clip(poly(ps))
        out.append(g([P.rock(d, 0, 0, W, H, seed=seed), poly(ps, fill='none')], clip_path=f'url(#{c})'))
        out.append(poly(ps, fill='none', stroke=P.OUT, stroke_width=P.SW))
    # shade on the right cliff, light on the left
    out.append(poly(right, fill=P.ROSE_DEEP, opacity=0.22))
    # a tomb door cut in the left cliff, an obelisk carved on the right
    out.append(g([P.carved_frame(-22, -40, 44, 60, depth=6, fill_in=P.ROSE_DEEP),
                  poly([(-32, -46), (32, -46), (0, -70)], fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=1.5)],
                 transform='translate(70 205)'))
    out.append(g([poly([(-14, 60), (14, 60), (9, -50), (0, -66), (-9, -50)], fill=P.ROSE_LIGHT, stroke=P.OUT, stroke_width=1.5),
                  rect(-22, 60, 44, 14, fill=P.ROSE_PALE, stroke=P.OUT, stroke_width=1.5)], transform='translate(650 190)'))
    # the sandy floor of the Siq
    out.append(path(f'M0,{H-70} Q{W/2},{H-104} {W},{H-70} L{W},{H} L0,{H} Z', fill='#efc596', stroke=P.OUT, stroke_width=P.SW))
    # a camel and rider, lower left
    out.append(g(camel(d), transform=f'translate(118 {H-40})'))
    # a palm, lower right
    out.append(g(palm(d), transform=f'translate(622 {H-30})'))
    # lanterns along the path, middle bottom
    for x in (300, 430):
        out.append(g([rect(-6, -26, 12, 20, fill='#ffd86a', stroke=P.OUT, stroke_width=1.2),
                      line(0, -6, 0, 10, stroke=P.OUT, stroke_width=2)], transform=f'translate({x} {H-58})'))
    # the painting is done on fifteen panels: fine joints where the game cuts it
    tw, th = W // COLS, H // ROWS
    for k in range(1, COLS):
        out.append(line(k * tw, 0, k * tw, H, stroke=P.OUT, stroke_width=2, opacity=0.45))
    for k in range(1, ROWS):
        out.append(line(0, k * th, W, k * th, stroke=P.OUT, stroke_width=2, opacity=0.45))
    # painted border with rosettes at the corners
    out.append(rect(4, 4, W - 8, H - 8, fill='none', stroke=P.WINE, stroke_width=8))
    out.append(rect(12, 12, W - 24, H - 24, fill='none', stroke=P.GOLD, stroke_width=3))
    for x, y in [(18, 18), (W - 18, 18), (18, H - 18), (W - 18, H - 18)]:
        out.append(circle(x, y, 13, fill=P.GOLD, stroke=P.OUT, stroke_width=1.5))
        out.append(circle(x, y, 5, fill=P.WINE))
    return '\n'.join(out)


def camel(d):
    body = '#b07a44'
    out = [P.shadow(0, 6, 70, 9)]
    out.append(path('M-62,-58 C-60,-92 -20,-98 -6,-74 C6,-96 40,-92 44,-62 L54,-62 C60,-88 66,-110 78,-116 L96,-112 '
                    'L92,-100 C82,-96 76,-80 70,-54 C66,-44 60,-40 50,-38 L48,0 L38,0 L36,-34 L-40,-34 L-44,0 L-54,0 '
                    'L-56,-36 C-66,-40 -64,-50 -62,-58 Z', fill=body, stroke=P.OUT, stroke_width=P.SW, stroke_linejoin='round'))
    # rider in a red cloak
    out.append(path('M-24,-82 L-4,-82 L0,-120 L-20,-120 Z', fill=P.WINE, stroke=P.OUT, stroke_width=1.5))
    out.append(circle(-10, -128, 9, fill='#c98a5c', stroke=P.OUT, stroke_width=1.5))
    out.append(path('M-22,-132 Q-10,-146 2,-132 Z', fill='#f4ead8', stroke=P.OUT, stroke_width=1.2))
    out.append(rect(-40, -80, 56, 8, fill=P.TEAL, stroke=P.OUT, stroke_width=1.2))
    return '\n'.join(out)


def palm(d):
    out = [path('M0,0 Q10,-60 -4,-120', fill='none', stroke='#7a5230', stroke_width=10, stroke_linecap='round')]
    for a in (-170, -135, -100, -70, -35, -5):
        import math
        t = math.radians(a)
        ex, ey = -4 + math.cos(t) * 70, -120 + math.sin(t) * 40 + 34
        out.append(path(f'M-4,-120 Q{f(-4 + math.cos(t)*36)},{f(-120 + math.sin(t)*46)} {f(ex)},{f(ey)}', fill='none',
                        stroke=P.PALM, stroke_width=9, stroke_linecap='round'))
    out.append(circle(-8, -112, 6, fill='#7a4a22'))
    out.append(circle(4, -110, 6, fill='#7a4a22'))
    return '\n'.join(out)


def build_game(path_):
    d = Doc('sg', (0, 0, W + 2, H))
    # The painting stands as one vector picture; the game renders it and cuts it into tiles.
    d.out(named('paint_zone', named('picture', picture(d))))
    d.write(path_, 'The picture-swap game: the whole painting, cut into 5 x 3 tiles when the game starts.')


def build_frame(path_):
    tile = W // COLS
    d = Doc('yf', (-6, -6, tile + 12, tile + 12))
    glow = d.lin([(0, '#fff6a8'), (1, '#f0b72a')], 0, 0, 1, 1)
    d.out(rect(-2, -2, tile + 4, tile + 4, fill='none', stroke='#6a4a08', stroke_width=8, rx=6))
    d.out(rect(-2, -2, tile + 4, tile + 4, fill='none', stroke=f'url(#{glow})', stroke_width=5, rx=6))
    for x, y in [(0, 0), (tile, 0), (0, tile), (tile, tile)]:
        d.out(circle(x, y, 6, fill='#fff2a0', stroke='#6a4a08', stroke_width=1.5))
    d.write(path_, 'The selection frame of the picture-swap game, its origin at the tile\'s top-left corner.')
