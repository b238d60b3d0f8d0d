"""Chapter 14's objects, drawn once and placed in the scene and its close-ups at their own scale."""
from svg import *
from palette import *


def statue(d, sw=2):
    """The statue in the art-deco manner, arms outstretched, head a little bowed, feet at (0, 0),
    200 units tall, lit from the left: the robe falls straight in long pleats, the sleeves hang
    from the arms in wide folds, the heart on the chest."""
    body = d.lin([(0, '#fbfaf2'), (0.35, '#e6e8dc'), (0.7, '#c9cdbd'), (1, '#9ea393')], 0, 0, 1, 0)
    arm = d.lin([(0, '#fbfaf2'), (0.45, '#e2e5d8'), (1, '#a9ae9e')], 0, 0, 0, 1)
    sleeve = d.lin([(0, '#d8dbcd'), (0.6, '#b9bdad'), (1, '#959a8a')], 0, 0, 0, 1)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    fold = dict(fill='none', stroke='#8c9282', stroke_width=sw * 0.55, stroke_linecap='round')
    lite = dict(fill='none', stroke='#ffffff', stroke_width=sw * 0.6, stroke_linecap='round', opacity=0.7)
    out = []
    # the sleeves hanging from the arms in a wide fold down to the waist
    for s in (-1, 1):
        out.append(path(f'M{22 * s},-164 L{66 * s},-160 C{62 * s},-148 {52 * s},-132 {38 * s},-118 '
                        f'C{34 * s},-115 {27 * s},-112 {21 * s},-110 Z', fill=f'url(#{sleeve})', **o))
        out.append(path(f'M{40 * s},-158 C{42 * s},-146 {36 * s},-132 {28 * s},-120', **fold))
        out.append(path(f'M{52 * s},-158 C{52 * s},-148 {46 * s},-138 {37 * s},-127', **fold))
    # the arms, straight out, a little thinner towards the wrists, and the open hands
    for s in (-1, 1):
        out.append(path(f'M{18 * s},-171 L{88 * s},-168 L{88 * s},-158 L{18 * s},-158 Z', fill=f'url(#{arm})', **o))
        out.append(path(f'M{86 * s},-169 C{93 * s},-171 {100 * s},-168 {101 * s},-163 C{102 * s},-158 {97 * s},-155 {90 * s},-156 '
                        f'L{86 * s},-157 Z', fill=f'url(#{arm})', **o))
        for k in range(3):
            out.append(line(94 * s + k * 2.4 * s, -167 + k * 0.4, 95 * s + k * 2.4 * s, -158 + k * 0.4, stroke='#8c9282', stroke_width=sw * 0.35))
        out.append(line(30 * s, -166.5, 80 * s, -165, **lite))
    # the cloak over the shoulders and the robe falling straight to the feet
    out.append(path('M-24,-168 C-26,-150 -25,-120 -23,-80 C-22,-50 -21,-24 -19,-3 L19,-3 C21,-24 22,-50 23,-80 '
                    'C25,-120 26,-150 24,-168 C14,-172 -14,-172 -24,-168 Z', fill=f'url(#{body})', **o))
    # the tunic in front between the edges of the cloak
    out.append(path('M-9,-150 C-10,-110 -9,-60 -8,-3 L8,-3 C9,-60 10,-110 9,-150 C4,-146 -4,-146 -9,-150 Z',
                    fill='#e4e6da', stroke='#8c9282', stroke_width=sw * 0.6))
    for x in (-4, 0.5, 4.5):
        out.append(path(f'M{x},-104 C{x - 0.5},-70 {x + 0.5},-36 {x},-4', **fold))
    for x in (-18, -13, 13, 18):
        out.append(path(f'M{x},-150 C{x * 1.05},-110 {x * 0.98},-50 {x * 0.9},-4', **fold))
    out.append(path('M-20,-150 C-21,-110 -19,-50 -17,-8', **lite))
    # the shade on the far side of the robe, away from the afternoon sun
    out.append(path('M12,-166 C22,-168 26,-150 25,-120 C24,-80 22,-40 19,-3 L11,-3 C14,-50 15,-110 12,-166 Z', fill='#6e7464', opacity=0.28))
    # the cord at the waist, the heart, the hem and the feet on their plinth
    out.append(path('M-22,-111 C-8,-107 8,-107 22,-111 L22,-106 C8,-102 -8,-102 -22,-106 Z', fill=f'url(#{sleeve})', stroke=INK, stroke_width=sw * 0.6))
    out.append(path('M0,-141 l-4,-4 a2.4,2.4 0 0 1 4,-3 a2.4,2.4 0 0 1 4,3 z', fill='#cfd2c2', stroke=INK, stroke_width=sw * 0.45))
    out.append(path('M-8,-4 l4,-3 l4,3 l4,-3 l4,3', fill='none', stroke='#8c9282', stroke_width=sw * 0.5))
    out.append(rect(-14, -4, 28, 4, fill=f'url(#{arm})', stroke=INK, stroke_width=sw * 0.6))
    # the head, a little bowed: the hair falls to the shoulders, the beard and the lowered face
    hd = []
    hd.append(path('M-11,-168 C-12,-176 -11,-186 -6,-191 C-2,-194 5,-193 8,-189 C12,-184 12,-174 10,-167 C6,-165 -6,-165 -11,-168 Z',
                    fill='#b6baab', **o))
    hd.append(path('M-7,-171 C-8,-178 -6,-186 -1,-187 C4,-187 7,-182 7,-176 C7,-171 4,-166 0,-165 C-4,-165 -6,-168 -7,-171 Z',
                    fill=f'url(#{body})', stroke=INK, stroke_width=sw * 0.5))
    hd.append(path('M-3,-175 l2,0 M2,-175 l2,0', fill='none', stroke='#6e7464', stroke_width=sw * 0.5, stroke_linecap='round'))
    hd.append(path('M-5,-170 C-3,-165 3,-165 5,-170 C3,-168 -3,-168 -5,-170 Z', fill='#a9ae9e'))
    hd.append(path('M-6,-186 C-2,-190 4,-189 7,-184', **lite))
    out.append(g(hd, transform='translate(0 2) rotate(-7 0 -167)'))
    return g(out)


def pedestal(d, w, h, sw=2):
    """The art-deco pedestal, top centre at (0, 0): a stepped cap, a fluted block that narrows, and
    a broad plinth, lit from the left."""
    c = d.lin([(0, '#f3ebd8'), (0.5, '#ddd0b4'), (1, '#b3a27e')], 0, 0, 1, 0)
    cd = d.lin(CONCRETE_DARK, 0, 0, 0, 1)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    out = [rect(-w * 0.3, 0, w * 0.6, h * 0.05, fill=f'url(#{c})', **o),
           rect(-w * 0.42, h * 0.05, w * 0.84, h * 0.08, fill=f'url(#{cd})', **o),
           poly([(-w * 0.36, h * 0.13), (w * 0.36, h * 0.13), (w * 0.38, h * 0.72), (-w * 0.38, h * 0.72)], fill=f'url(#{c})', **o)]
    for k in range(-3, 4):
        x = k * w * 0.09
        out.append(line(x, h * 0.17, x * 1.04, h * 0.68, stroke='#b3a27e', stroke_width=sw * 0.7))
        out.append(line(x - w * 0.015, h * 0.17, x * 1.04 - w * 0.015, h * 0.68, stroke='#fff8e8', stroke_width=sw * 0.5, opacity=0.7))
    out.append(poly([(w * 0.2, h * 0.13), (w * 0.36, h * 0.13), (w * 0.38, h * 0.72), (w * 0.21, h * 0.72)], fill='#6e5e40', opacity=0.18))
    out.append(rect(-w * 0.42, h * 0.13, w * 0.84, h * 0.03, fill='#000', opacity=0.12))
    out.append(rect(-w * 0.46, h * 0.72, w * 0.92, h * 0.08, fill=f'url(#{cd})', **o))
    out.append(rect(-w * 0.5, h * 0.8, w, h * 0.2, fill=f'url(#{c})', **o))
    out.append(line(-w * 0.5, h * 0.9, w * 0.5, h * 0.9, stroke='#bfae8c', stroke_width=sw * 0.8))
    return g(out)


def sugarloaf(d):
    """The bay under the mountain, with Sugarloaf on the left, from x 0 to 850 around y 300."""
    far = d.lin(FOREST_FAR, 0, 0, 0, 1)
    bay = d.lin(BAY, 0, 0, 0, 1)
    out = [rect(0, 280, 850, 80, fill=f'url(#{bay})')]
    out.append(path('M330,300 C350,250 370,205 400,200 C430,205 440,250 450,300 Z', fill=f'url(#{far})', stroke='#4e7674', stroke_width=1.5))
    out.append(path('M450,300 C460,280 475,270 490,272 C505,276 512,290 520,300 Z', fill=f'url(#{far})', stroke='#4e7674', stroke_width=1.5))
    out.append(path('M380,300 C420,284 470,280 520,290 C600,284 700,270 850,282 L850,300 Z', fill=f'url(#{far})', opacity=0.8))
    for i in range(14):
        x = 230 + i * 11
        out.append(rect(x, 300 - (i * 7 % 13) - 6, 8, (i * 7 % 13) + 6, fill='#e8eef0', opacity=0.7))
    for k in range(6):
        out.append(path(f'M{40 + k * 130},{318 + (k % 3) * 10} q12,-3 24,0', fill='none', stroke='#d8eef8', stroke_width=1.5, opacity=0.7))
    return g(out)


def cloud(x, y, s=1.0, op=0.85):
    return g([ellipse(x, y, 40 * s, 11 * s, fill='#ffffff', opacity=op),
              ellipse(x - 18 * s, y - 7 * s, 20 * s, 10 * s, fill='#ffffff', opacity=op),
              ellipse(x + 14 * s, y - 9 * s, 24 * s, 12 * s, fill='#ffffff', opacity=op)])


def door_leaf(d, w, h, sw=2, panel=True):
    """The hut's teal steel door, top-left at (0, 0), with the number panel bolted across it."""
    t = d.lin(TEAL, 0, 0, 1, 0)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    out = [rect(0, 0, w, h, fill=f'url(#{t})', **o),
           rect(w * 0.1, h * 0.06, w * 0.8, h * 0.88, fill='none', stroke='#28504e', stroke_width=sw * 0.8),
           rect(w * 0.8, h * 0.5, w * 0.08, h * 0.1, rx=2, fill='#d8dfe2', stroke=INK, stroke_width=sw * 0.7)]
    if panel:
        dark = d.lin([(0, '#3a4a58'), (1, '#1a2430')], 0, 0, 0, 1)
        out.append(rect(w * 0.14, h * 0.14, w * 0.72, w * 0.72, rx=w * 0.04, fill=f'url(#{dark})', **o))
        cell = w * 0.72 / 4
        for i in range(16):
            cx, cy = w * 0.14 + cell * (i % 4 + 0.5), h * 0.14 + cell * (i // 4 + 0.5)
            out.append(rect(cx - cell * 0.36, cy - cell * 0.36, cell * 0.72, cell * 0.72, rx=cell * 0.1,
                            fill='#8fd8f0' if i in (2, 7, 9, 12, 15) else '#2e4252', stroke='#101820', stroke_width=sw * 0.4))
        for bx in (0.16, 0.84):
            for by in (0.16, 0.14 + 0.72 * w / h - 0.02):
                out.append(circle(w * bx, h * by, sw * 1.2, fill='#c8d0d4'))
    return g(out)


def elbox_front(d, w, h, sw=2):
    """The electrical box's closed door, top-left at (0, 0): a warning sign and the wiring plate."""
    grey = d.lin(BOX_GREY, 0, 0, 1, 1)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    out = [rect(0, 0, w, h, rx=w * 0.04, fill=f'url(#{grey})', **o),
           rect(w * 0.06, h * 0.05, w * 0.88, h * 0.9, rx=w * 0.03, fill='none', stroke='#5a6870', stroke_width=sw * 0.6)]
    # the warning triangle
    cx, cy, s = w * 0.5, h * 0.24, w * 0.2
    out.append(poly([(cx, cy - s), (cx + s * 1.1, cy + s * 0.8), (cx - s * 1.1, cy + s * 0.8)], fill='#ffd21e', **o))
    out.append(path(f'M{cx + s * 0.12},{cy - s * 0.5} L{cx - s * 0.3},{cy + s * 0.2} L{cx},{cy + s * 0.2} L{cx - s * 0.15},{cy + s * 0.7} L{cx + s * 0.35},{cy} L{cx + s * 0.05},{cy} Z',
                    fill=INK))
    out.append(rect(w * 0.8, h * 0.45, w * 0.07, h * 0.12, rx=2, fill='#2a3238'))
    return g(out)


def wiring_plate(d, x, y, w, sw=2, label=True):
    """The box's wiring plate: the round plug to the left socket, the square plug to the right one,
    then the lever down. Top-left at (x, y), `w` wide, 0.62 w high."""
    h = w * 0.62
    p1, p2 = d.lin(PLUG_1, 0, 0, 1, 1), d.lin(PLUG_2, 0, 0, 1, 1)
    o = dict(stroke=INK, stroke_width=sw * 0.7, stroke_linejoin='round')
    u = w / 100
    out = [rect(x, y, w, h, rx=3 * u, fill='#f4f0e2', stroke=INK, stroke_width=sw * 0.8)]
    # two sockets side by side at the top left, each with its plug's pin shape
    sx, sy = x + 8 * u, y + 8 * u
    out.append(rect(sx, sy, 18 * u, 18 * u, rx=2 * u, fill=f'url(#{p1})', **o))
    out.append(circle(sx + 9 * u, sy + 9 * u, 4 * u, fill=INK))
    out.append(rect(sx + 19 * u, sy, 18 * u, 18 * u, rx=2 * u, fill=f'url(#{p2})', **o))
    out.append(rect(sx + 24 * u, sy + 5 * u, 8 * u, 8 * u, fill=INK))
    out.append(path(f'M{sx + 40 * u},{sy + 9 * u} l10,0', stroke=INK, stroke_width=sw, fill='none'))
    out.append(path(f'M{sx + 40 * u + 10},{sy + 9 * u} m0,-4 l6,4 l-6,4 z', fill=INK))
    # the lever, down
    lx, ly = x + 70 * u, y + 6 * u
    out.append(rect(lx, ly, 14 * u, 26 * u, rx=2 * u, fill='#b8c2c8', **o))
    out.append(line(lx + 7 * u, ly + 13 * u, lx + 7 * u, ly + 30 * u, stroke=INK, stroke_width=sw * 1.4, stroke_linecap='round'))
    out.append(circle(lx + 7 * u, ly + 31 * u, 3.5 * u, fill='#d83a2a', stroke=INK, stroke_width=sw * 0.6))
    out.append(path(f'M{lx + 18 * u},{ly + 8 * u} l0,14 m-4,-4 l4,5 l4,-5', stroke=INK, stroke_width=sw * 0.8, fill='none'))
    if label:
        out.append(text(x + w / 2, y + 52 * u, 'PLUG IN, THEN LEVER DOWN', font_family='DejaVu Sans', font_size=f(5.4 * u),
                        font_weight='bold', fill=INK, text_anchor='middle'))
    return g(out)


def chest(d, w, h, sw=2, plate=True, open_=False, grain_seed=None):
    """The wooden sea chest with brass bands, bottom centre at (0, 0); with `grain_seed`, the
    planks show their grain and the brass its rivets and shine."""
    wd = d.lin(WOOD, 0, 0, 0, 1)
    br = d.lin(BRASS, 0, 0, 0, 1)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    out = [ellipse(0, 0, w * 0.55, h * 0.06, fill='#000', opacity=0.22)]
    body_top = -h * 0.62
    out.append(rect(-w / 2, body_top, w, h * 0.62, rx=w * 0.02, fill=f'url(#{wd})', **o))
    for k in (1, 2, 3):
        out.append(line(-w / 2, body_top + k * h * 0.155, w / 2, body_top + k * h * 0.155, stroke='#5e3a1a', stroke_width=sw * 0.6))
    if grain_seed is not None:
        from decor import grain
        for k in range(4):
            out.append(grain(-w / 2 + sw, body_top + k * h * 0.155 + sw * 0.5, w - 2 * sw, h * 0.155 - sw, 3, grain_seed + k, sw=sw * 0.6))
            out.append(line(-w / 2 + sw, body_top + k * h * 0.155 + sw * 0.8, w / 2 - sw, body_top + k * h * 0.155 + sw * 0.8,
                            stroke='#e8b078', stroke_width=sw * 0.5, opacity=0.5))
        out.append(rect(w * 0.3, body_top, w * 0.2, h * 0.62, fill='#2e1a0a', opacity=0.18))
    if open_:
        inner = d.lin(INTERIOR, 0, 0, 0, 1)
        out.append(poly([(-w / 2, body_top), (w / 2, body_top), (w * 0.46, body_top - h * 0.08), (-w * 0.46, body_top - h * 0.08)],
                        fill=f'url(#{inner})', **o))
        # the lid thrown back: its inner face, darker, in perspective
        lid_in = d.lin([(0, '#6a4424'), (1, '#3e2410')], 0, 0, 0, 1)
        lt, lb = body_top - h * 0.56, body_top - h * 0.08
        out.append(poly([(-w / 2, lb), (w / 2, lb), (w * 0.5, lt), (-w * 0.5, lt)], fill=f'url(#{lid_in})', **o))
        for k in (1, 2, 3):
            t = k / 4
            yy = lb + (lt - lb) * t
            xx = w / 2
            out.append(line(-xx, yy, xx, yy, stroke='#2e1a0a', stroke_width=sw * 0.6))
        for bx in (-0.36, 0.36):
            out.append(poly([(w * bx - w * 0.04, lb), (w * bx + w * 0.04, lb), (w * bx + w * 0.04, lt), (w * bx - w * 0.04, lt)],
                            fill=f'url(#{br})', **o))
        out.append(line(-w * 0.5, lt, w * 0.5, lt, stroke=f'url(#{br})', stroke_width=sw * 3))
    else:
        out.append(path(f'M{-w / 2},{body_top} L{-w / 2},{body_top - h * 0.2} C{-w * 0.3},{body_top - h * 0.38} {w * 0.3},{body_top - h * 0.38} '
                        f'{w / 2},{body_top - h * 0.2} L{w / 2},{body_top} Z', fill=f'url(#{wd})', **o))
        if grain_seed is not None:
            from decor import grain
            lc = d.clip(path(f'M{-w / 2},{body_top} L{-w / 2},{body_top - h * 0.2} C{-w * 0.3},{body_top - h * 0.38} {w * 0.3},{body_top - h * 0.38} '
                             f'{w / 2},{body_top - h * 0.2} L{w / 2},{body_top} Z'))
            out.append(g([grain(-w / 2, body_top - h * 0.34, w, h * 0.34, 4, grain_seed + 9, sw=sw * 0.6),
                          path(f'M{-w * 0.46},{body_top - h * 0.2} C{-w * 0.28},{body_top - h * 0.33} {w * 0.28},{body_top - h * 0.33} {w * 0.46},{body_top - h * 0.2}',
                               fill='none', stroke='#f0c890', stroke_width=sw * 1.2, opacity=0.5)], clip_path=f'url(#{lc})'))
        out.append(line(-w / 2, body_top, w / 2, body_top, stroke=f'url(#{br})', stroke_width=sw * 3))
    for bx in (-0.36, 0.36):
        top = body_top - (h * 0.08 if open_ else h * 0.31)
        out.append(rect(w * bx - w * 0.04, body_top - (0 if open_ else h * 0.3), w * 0.08, h * (0.62 if open_ else 0.92), fill=f'url(#{br})', **o))
    if grain_seed is not None and not open_:
        for bx in (-0.36, 0.36):
            out.append(line(w * bx - w * 0.02, body_top - h * 0.24, w * bx - w * 0.02, -h * 0.02, stroke='#fff6c8', stroke_width=sw * 0.8, opacity=0.7))
            for ry in (-0.22, 0.04, 0.3, 0.5):
                out.append(circle(w * bx, body_top + h * ry, sw * 0.9, fill='#fff0b0', stroke='#6e4e12', stroke_width=sw * 0.4))
        for cx in (-0.5, 0.5):
            out.append(path(f'M{w * cx},{-h * 0.12} l{-w * 0.06 * (1 if cx > 0 else -1)},0 l0,{h * 0.12} l{w * 0.06 * (1 if cx > 0 else -1)},0 z'.replace('l-0', 'l0'),
                            fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.6))
    if not open_:
        # the hasp and the padlock
        out.append(rect(-w * 0.05, body_top - h * 0.04, w * 0.1, h * 0.14, rx=2, fill=f'url(#{br})', **o))
        out.append(path(f'M{-w * 0.045},{body_top + h * 0.12} a{w * 0.045},{w * 0.05} 0 0 1 {w * 0.09},0', fill='none', stroke='#a8b2b8', stroke_width=sw * 2))
        out.append(rect(-w * 0.07, body_top + h * 0.1, w * 0.14, h * 0.15, rx=w * 0.015, fill=f'url(#{br})', **o))
    if plate:
        out.append(rect(-w * 0.28, -h * 0.2, w * 0.56, h * 0.12, rx=w * 0.01, fill=f'url(#{br})', **o))
        out.append(text(0, -h * 0.2 + h * 0.09, PADLOCK_PLATE, font_family='DejaVu Sans', font_weight='bold',
                        font_size=f(h * 0.075), fill='#4a3008', text_anchor='middle'))
    return g(out)


def rope_coil(d, r, sw=2):
    """A coiled rope, centred on (0, 0)."""
    rp = d.lin(ROPE, 0, 0, 1, 1)
    out = []
    for k in range(4):
        rr = r * (1 - k * 0.16)
        out.append(ellipse(0, k * r * 0.05, rr, rr * 0.72, fill='none', stroke=INK, stroke_width=r * 0.2 + sw))
        out.append(ellipse(0, k * r * 0.05, rr, rr * 0.72, fill='none', stroke=f'url(#{rp})', stroke_width=r * 0.2))
    out.append(path(f'M{r * 0.7},{r * 0.3} C{r * 0.9},{r * 0.9} {r * 0.5},{r * 1.1} {r * 0.8},{r * 1.4}', fill='none', stroke=INK, stroke_width=r * 0.2 + sw))
    out.append(path(f'M{r * 0.7},{r * 0.3} C{r * 0.9},{r * 0.9} {r * 0.5},{r * 1.1} {r * 0.8},{r * 1.4}', fill='none', stroke=f'url(#{rp})', stroke_width=r * 0.2))
    return g(out)


def green_coil(d, r, sw=2):
    """A loop of green wire hung on a nail, centred on the nail at (0, 0)."""
    gw = d.lin(GREEN_WIRE, 0, 0, 1, 1)
    out = []
    for k in range(3):
        rr = r * (1 - k * 0.12)
        dd = f'M0,0 C{-rr * 1.2},{rr * 0.4} {-rr},{rr * 2} 0,{rr * 2} C{rr},{rr * 2} {rr * 1.2},{rr * 0.4} 0,0'
        out.append(path(dd, fill='none', stroke=INK, stroke_width=r * 0.12 + sw))
        out.append(path(dd, fill='none', stroke=f'url(#{gw})', stroke_width=r * 0.12))
    out.append(path(f'M{r * 0.3},{r * 1.9} l{r * 0.3},{r * 0.5}', stroke=INK, stroke_width=r * 0.12 + sw, fill='none'))
    out.append(path(f'M{r * 0.3},{r * 1.9} l{r * 0.3},{r * 0.5}', stroke=f'url(#{gw})', stroke_width=r * 0.12, fill='none'))
    out.append(circle(r * 0.6, r * 2.4, r * 0.07, fill=COPPER))
    out.append(circle(0, 0, r * 0.1, fill='#8a949a', stroke=INK, stroke_width=sw * 0.6))
    return g(out)


def sparks(pts_, size, seed=1):
    """Crackling current along a wire: small yellow zigzags at the given points."""
    rnd = random.Random(seed)
    out = []
    for (x, y) in pts_:
        s = size * (0.7 + rnd.random() * 0.5)
        a = rnd.choice((-1, 1))
        out.append(path(f'M{f(x - s)},{f(y)} L{f(x - s * 0.3)},{f(y - s * 0.6 * a)} L{f(x + s * 0.1)},{f(y + s * 0.4 * a)} L{f(x + s)},{f(y - s * 0.2 * a)}',
                        fill='none', stroke=SPARK, stroke_width=size * 0.28, stroke_linecap='round', stroke_linejoin='round'))
        out.append(circle(x, y, s * 0.5, fill=SPARK, opacity=0.25))
    return g(out)


def cable(dpath, w, colour=LIVE_WIRE):
    return g([path(dpath, fill='none', stroke=INK, stroke_width=w + 2, stroke_linecap='round', stroke_linejoin='round'),
              path(dpath, fill='none', stroke=colour, stroke_width=w, stroke_linecap='round', stroke_linejoin='round')])


def rolling_stair(d, w, h, sw=2):
    """The rolling iron service stair, chained and padlocked, bottom-left at (0, 0)."""
    st = d.lin(STEEL, 0, 0, 1, 0)
    o = dict(stroke=INK, stroke_width=sw, stroke_linejoin='round')
    out = [ellipse(w / 2, 0, w * 0.55, h * 0.04, fill='#000', opacity=0.2)]
    out.append(poly([(0, -h * 0.06), (w * 0.25, -h), (w * 0.36, -h), (w * 0.12, -h * 0.06)], fill=f'url(#{st})', **o))
    out.append(poly([(w * 0.6, -h * 0.06), (w * 0.85, -h), (w * 0.96, -h), (w * 0.72, -h * 0.06)], fill=f'url(#{st})', **o))
    for k in range(1, 6):
        t = k / 6
        y = -h * 0.06 - t * h * 0.94
        out.append(rect(w * (0.06 + 0.25 * t), y - h * 0.02, w * 0.62, h * 0.04, fill='#c6ced4', **o))
    out.append(rect(w * 0.18, -h * 1.02, w * 0.8, h * 0.05, fill='#aab6be', **o))
    for wx in (w * 0.06, w * 0.66):
        out.append(circle(wx, -h * 0.03, h * 0.04, fill='#3a4046', stroke=INK, stroke_width=sw * 0.6))
    # the chain to the rail, and its padlock with a keyhole
    out.append(path(f'M{w * 0.7},{-h * 0.5} C{w * 0.9},{-h * 0.4} {w * 1.02},{-h * 0.42} {w * 1.1},{-h * 0.5}', fill='none',
                    stroke='#7a8288', stroke_width=sw * 2.2, stroke_dasharray=f'{sw * 2.2} {sw * 1.2}'))
    br = d.lin(BRASS, 0, 0, 0, 1)
    px, py = w * 0.88, -h * 0.42
    out.append(path(f'M{px - w * 0.035},{py} a{w * 0.035},{w * 0.04} 0 0 1 {w * 0.07},0', fill='none', stroke='#a8b2b8', stroke_width=sw * 1.6))
    out.append(rect(px - w * 0.06, py, w * 0.12, w * 0.1, rx=w * 0.015, fill=f'url(#{br})', **o))
    out.append(circle(px, py + w * 0.04, w * 0.012, fill=INK))
    out.append(rect(px - w * 0.005, py + w * 0.045, w * 0.01, w * 0.03, fill=INK))
    return g(out)
