"""Chapter 10's objects, each drawn round its own origin; the scene and the close-ups place and
scale them, so the statue in the scene is the statue of its close-up."""
import math
from svg import *
from palette import *
from symbols import symbol


def gold(d, vertical=True):
    return d.lin(GOLD, 0, 0, 0, 1) if vertical else d.lin(GOLD, 0, 0, 1, 0)


# ---------------------------------------------------------------- the statue

def statue(d, sw=1.4, tear_hole=True):
    """A marble mourner, hands clasped, head bowed; feet on (0, 0), head top near y −330. On her
    right cheek (the viewer's right) a small tear-shaped hollow."""
    m = d.lin(MARBLE_WHITE, 0, 0, 1, 0)
    mv = d.lin([(0, '#ffffff'), (0.7, '#e6e2dc'), (1, '#bdb7ae')], 0, 0, 0, 1)
    line_c = '#7a746a'
    fold = '#a8a298'
    o = []
    # robe
    robe = ('M-14,-262 C-32,-262 -44,-254 -46,-236 C-50,-204 -48,-176 -44,-150 C-42,-118 -50,-80 -56,-42 '
            'C-60,-20 -64,-6 -62,0 L62,0 C64,-8 60,-30 54,-62 C48,-100 44,-150 46,-186 C48,-216 46,-246 36,-256 '
            'C28,-262 18,-264 14,-262Z')
    o.append(path(robe, fill=f'url(#{m})', stroke=line_c, stroke_width=sw, stroke_linejoin='round'))
    for dd in ('M-30,-150 C-34,-100 -40,-50 -44,-4', 'M-12,-170 C-14,-110 -18,-60 -20,-2', 'M8,-168 C10,-110 12,-60 16,-2',
               'M28,-150 C30,-100 36,-50 42,-4', 'M-4,-120 C-2,-80 0,-40 2,-2'):
        o.append(path(dd, stroke=fold, stroke_width=sw * 1.1, fill='none', stroke_linecap='round'))
    # hem folds
    o.append(path('M-62,0 Q-52,-8 -40,0 Q-28,-8 -16,0 Q-4,-8 8,0 Q20,-8 32,0 Q44,-8 62,0', stroke=line_c, stroke_width=sw, fill='none'))
    # veil falling from the head over the shoulders
    for s_ in (-1, 1):
        o.append(path(f'M{s_ * 16},-318 C{s_ * 27},-306 {s_ * 30},-284 {s_ * 34},-262 C{s_ * 38},-250 {s_ * 42},-244 {s_ * 46},-236 '
                      f'C{s_ * 36},-240 {s_ * 28},-250 {s_ * 22},-262 C{s_ * 20},-276 {s_ * 20},-294 {s_ * 16},-318Z', fill=f'url(#{mv})', stroke=line_c, stroke_width=sw, stroke_linejoin='round'))
    # sash across the chest
    o.append(path('M-40,-250 C-20,-236 10,-214 44,-196 L44,-186 C10,-202 -20,-224 -42,-238Z', fill='#e8e4de', stroke=line_c, stroke_width=sw * 0.8))
    # arms, clasped before the chest
    for s_ in (-1, 1):
        arm = f'M{s_ * 40},-250 C{s_ * 48},-232 {s_ * 46},-212 {s_ * 32},-200 C{s_ * 22},-192 {s_ * 10},-196 {s_ * 4},-204 L{s_ * 2},-214 C{s_ * 12},-210 {s_ * 22},-212 {s_ * 28},-220 C{s_ * 32},-228 {s_ * 30},-240 {s_ * 26},-250Z'
        o.append(path(arm, fill=f'url(#{m})', stroke=line_c, stroke_width=sw, stroke_linejoin='round'))
    o.append(ellipse(0, -208, 9, 8, fill='#f4f2ee', stroke=line_c, stroke_width=sw))
    o.append(path('M-5,-212 L-5,-204 M0,-214 L0,-203 M5,-212 L5,-204', stroke=fold, stroke_width=sw * 0.7))
    # neck and head, bowed a little
    o.append(path('M-8,-282 L8,-282 L10,-262 L-10,-262Z', fill=f'url(#{m})', stroke=line_c, stroke_width=sw))
    head = [ellipse(0, -302, 18, 23, fill=f'url(#{m})', stroke=line_c, stroke_width=sw)]
    # hair parted in the middle, a bun behind
    head.append(circle(0, -326, 10, fill=f'url(#{mv})', stroke=line_c, stroke_width=sw))
    head.append(path('M-19,-300 C-22,-320 -10,-330 0,-326 C10,-330 22,-320 19,-300 C16,-312 8,-318 0,-314 C-8,-318 -16,-312 -19,-300Z',
                     fill=f'url(#{mv})', stroke=line_c, stroke_width=sw, stroke_linejoin='round'))
    head.append(path('M-12,-318 C-8,-322 -4,-321 -1,-316 M12,-318 C8,-322 4,-321 1,-316', stroke=fold, stroke_width=sw * 0.7, fill='none'))
    # closed eyes, brows, nose, mouth
    head.append(path('M-11,-302 Q-7,-298 -3,-302 M3,-302 Q7,-298 11,-302', stroke=line_c, stroke_width=sw * 0.9, fill='none', stroke_linecap='round'))
    head.append(path('M-12,-308 Q-7,-311 -3,-308 M3,-308 Q7,-311 12,-308', stroke=fold, stroke_width=sw * 0.8, fill='none', stroke_linecap='round'))
    head.append(path('M0,-304 L-1.5,-292 L1.5,-291', stroke=fold, stroke_width=sw * 0.8, fill='none', stroke_linecap='round'))
    head.append(path('M-4,-285 Q0,-287 4,-285', stroke=line_c, stroke_width=sw * 0.9, fill='none', stroke_linecap='round'))
    if tear_hole:
        head.append(path(tear_shape(8.5, -293, 2.6), fill='#8a8478', stroke='#5a544a', stroke_width=sw * 0.5))
    o.append(g(head, transform='rotate(-6 0 -280)'))
    return o


def tear_shape(cx, cy, r):
    """A drop with its point up, centred on the round part."""
    return (f'M{f(cx)},{f(cy - r * 2.3)} C{f(cx + r * 0.4)},{f(cy - r * 1.2)} {f(cx + r)},{f(cy - r * 0.6)} {f(cx + r)},{f(cy)} '
            f'A{f(r)},{f(r)} 0 0 1 {f(cx - r)},{f(cy)} C{f(cx - r)},{f(cy - r * 0.6)} {f(cx - r * 0.4)},{f(cy - r * 1.2)} {f(cx)},{f(cy - r * 2.3)}Z')


def crystal_tear(d, r=10, sw=1.4):
    """The crystal tear: pale aqua glass with a bright glint, point up, round part on (0, 0)."""
    tg = d.lin([(0, '#f4ffff'), (0.45, '#8ae0f0'), (1, '#2a9ab8')], 0, 0, 1, 1)
    return [path(tear_shape(0, 0, r), fill=f'url(#{tg})', stroke='#1a5a70', stroke_width=sw, stroke_linejoin='round'),
            path(tear_shape(-r * 0.25, r * 0.05, r * 0.45), fill='#ffffff', opacity=0.7),
            circle(r * 0.35, -r * 0.2, r * 0.18, fill='#ffffff')]


def pedestal(d, w=84, h=92, sw=1.4):
    """Green marble plinth with gilt mouldings and a sun plaque; top centre on (0, 0)."""
    gm = d.lin(GREEN_MARBLE, 0, 0, 1, 0)
    gd = gold(d)
    o = [rect(-w / 2 - 6, 0, w + 12, 10, fill=f'url(#{gd})', stroke=INK, stroke_width=sw),
         rect(-w / 2, 10, w, h - 24, fill=f'url(#{gm})', stroke=INK, stroke_width=sw),
         rect(-w / 2 - 8, h - 14, w + 16, 14, fill=f'url(#{gd})', stroke=INK, stroke_width=sw)]
    for k in range(4):
        o.append(path(f'M{f(-w / 2 + 6 + k * w / 4)},{f(14)} q{f(w / 10)},{f(h * 0.3)} {f(w / 16)},{f(h - 30)}', stroke='#9ab8a4', stroke_width=0.8, fill='none', opacity=0.6))
    o.append(rect(-w / 2 + 8, 18, w - 16, h - 40, fill='none', stroke='#d8b050', stroke_width=sw * 0.8))
    o.append(g(symbol(d, 'sun', 0.5, 2), transform=f'translate(0 {f(10 + (h - 24) / 2)})'))
    return o


# ---------------------------------------------------------------- the door

def door_frame(d, w=140, h=282, sw=1.6):
    """Ivory marble architrave with a gilt sun over the door; the opening spans x ±w/2, y −h..0."""
    iv = d.lin(IVORY, 0, 0, 1, 0)
    gd = gold(d)
    o = [rect(-w / 2 - 20, -h - 16, w + 40, h + 16, fill=f'url(#{iv})', stroke=INK, stroke_width=sw),
         rect(-w / 2 - 12, -h - 8, w + 24, h + 8, fill='none', stroke=f'url(#{gd})', stroke_width=3)]
    # overdoor: a cartouche with the Sun King's mask
    o.append(path(f'M{f(-w / 2 - 24)},{f(-h - 16)} L{f(-w / 2 - 24)},{f(-h - 44)} Q0,{f(-h - 74)} {f(w / 2 + 24)},{f(-h - 44)} L{f(w / 2 + 24)},{f(-h - 16)}Z', fill=f'url(#{iv})', stroke=INK, stroke_width=sw))
    o.append(path(f'M{f(-w / 2 - 24)},{f(-h - 44)} Q0,{f(-h - 74)} {f(w / 2 + 24)},{f(-h - 44)}', fill='none', stroke=f'url(#{gd})', stroke_width=4))
    o.append(g(symbol(d, 'sun', 0.95, 1.6), transform=f'translate(0 {f(-h - 38)})'))
    for s_ in (-1, 1):
        o.append(path(f'M{f(s_ * 18)},{f(-h - 30)} q{f(s_ * 20)},-8 {f(s_ * 38)},2 q{f(-s_ * 14)},2 {f(-s_ * 22)},8', fill='none', stroke=f'url(#{gd})', stroke_width=2.4, stroke_linecap='round'))
    return o


def door_leaves(d, w=140, h=282, sw=1.6):
    """The closed walnut double door with gilt panels."""
    wd = d.lin(WALNUT, 0, 0, 1, 0)
    gd = gold(d)
    o = [rect(-w / 2, -h, w, h, fill=f'url(#{wd})', stroke=INK, stroke_width=sw)]
    for s_ in (-1, 1):
        x0 = -w / 2 + 8 if s_ < 0 else 4
        lw = w / 2 - 12
        for (y0, ph) in ((-h + 12, h * 0.42), (-h + 22 + h * 0.42, h * 0.22), (-h + 32 + h * 0.64, h * 0.36 - 44)):
            o.append(rect(x0, y0, lw, ph, rx=3, fill='none', stroke=f'url(#{gd})', stroke_width=2.4))
            o.append(rect(x0 + 5, y0 + 5, lw - 10, ph - 10, rx=2, fill='#000000', opacity=0.08))
        o.append(g(symbol(d, 'fleur', 0.42, 2.6, ), transform=f'translate({f(x0 + lw / 2)} {f(-h + 22 + h * 0.53)})'))
    o.append(line(0, -h, 0, 0, stroke=INK, stroke_width=sw))
    for s_ in (-1, 1):
        o.append(rect(s_ * 8 - 2, -h * 0.46, 4, 20, rx=2, fill=f'url(#{gd})', stroke=INK, stroke_width=0.8))
    return o


def door_open(d, w=140, h=282, sw=1.6):
    """The door thrown open: the leaves folded back, and through it the enfilade of gilded rooms
    running on, brighter and brighter."""
    wd = d.lin(WALNUT, 0, 0, 1, 0)
    gd = gold(d)
    light = d.rad([(0, '#fffbe8'), (0.5, '#ffe6a0'), (1, '#e8b860')], 0.5, 0.45, 0.7)
    o = [rect(-w / 2, -h, w, h, fill=f'url(#{light})', stroke=INK, stroke_width=sw)]
    # the rooms beyond: floors and door frames getting smaller toward the light
    o.append(poly([(-w / 2, 0), (w / 2, 0), (w * 0.12, -h * 0.42), (-w * 0.12, -h * 0.42)], fill='#b47a40', opacity=0.85))
    for k, t in enumerate((0.0, 0.35, 0.58, 0.74)):
        fw, fh = w * (1 - t * 0.8), h * (1 - t * 0.8)
        y = -h * 0.42 * (t / 0.74 if t else 0)
        if k == 0:
            continue
        o.append(rect(-fw / 2, y - fh * 0.92, fw, fh * 0.92, fill='none', stroke=f'url(#{gd})', stroke_width=4 - k))
    for (x, y) in ((-w * 0.3, -h * 0.1), (w * 0.3, -h * 0.1)):
        o.append(ellipse(x, y, w * 0.12, h * 0.02, fill='#ffffff', opacity=0.3))
    # the two leaves swung towards us, seen edge-on
    for s_ in (-1, 1):
        o.append(poly([(s_ * w / 2, -h), (s_ * (w / 2 + 16), -h - 10), (s_ * (w / 2 + 16), 10), (s_ * w / 2, 0)], fill=f'url(#{wd})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
        o.append(line(s_ * (w / 2 + 8), -h + 10, s_ * (w / 2 + 8), -10, stroke=f'url(#{gd})', stroke_width=2))
    return o


# ---------------------------------------------------------------- the astronomical clock

def clock(d, sw=1.4, cover=True):
    """The astronomical clock: crystal globe with the planets on top, enamel dial, a tall gilt case
    with its pendulum, and a base whose front plate slides away; base on (0, 0), about 320 high."""
    gd = gold(d)
    gh = gold(d, False)
    o = []
    # base with the compartment plate
    o.append(path('M-40,0 L-44,-12 L-36,-20 L36,-20 L44,-12 L40,0Z', fill=f'url(#{gh})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    bl = d.lin(BLUE, 0, 0, 0, 1)
    o.append(rect(-34, -70, 68, 50, rx=4, fill=f'url(#{gh})', stroke=INK, stroke_width=sw))
    o.append(rect(-28, -64, 56, 38, rx=3, fill=f'url(#{bl})', stroke=INK, stroke_width=sw * 0.8))
    o.append(g(symbol(d, 'sun', 0.62, 2.2), transform='translate(0 -45)'))
    o.append(line(-24, -28, 24, -28, stroke='#f0cd6a', stroke_width=1.2, opacity=0.7))
    # case
    o.append(path('M-30,-70 C-34,-120 -26,-180 -24,-224 L24,-224 C26,-180 34,-120 30,-70Z', fill=f'url(#{gh})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    glass = d.lin([(0, '#3a2a4a'), (1, '#1a1424')], 0, 0, 1, 0)
    o.append(path('M-20,-80 C-23,-120 -17,-170 -16,-212 L16,-212 C17,-170 23,-120 20,-80Z', fill=f'url(#{glass})', stroke=INK, stroke_width=sw * 0.8))
    o.append(line(0, -210, 0, -110, stroke='#f0cd6a', stroke_width=1.6))
    o.append(circle(0, -104, 9, fill=f'url(#{gd})', stroke=INK, stroke_width=sw * 0.8))
    o.append(g(symbol(d, 'sun', 0.3, 3), transform='translate(0 -104)'))
    o.append(path('M-14,-200 L-6,-90', stroke='#ffffff', stroke_width=2, opacity=0.15))
    for s_ in (-1, 1):
        o.append(path(f'M{s_ * 30},-74 C{s_ * 44},-96 {s_ * 36},-120 {s_ * 30},-130 C{s_ * 40},-150 {s_ * 34},-190 {s_ * 26},-224', fill='none', stroke=f'url(#{gd})', stroke_width=4, stroke_linecap='round'))
    # dial
    o.append(circle(0, -248, 27, fill=f'url(#{gd})', stroke=INK, stroke_width=sw))
    o.append(circle(0, -248, 21, fill='#fbf6ea', stroke=INK, stroke_width=sw * 0.7))
    for k in range(12):
        a = math.radians(k * 30)
        o.append(line(math.sin(a) * 16, -248 - math.cos(a) * 16, math.sin(a) * 19, -248 - math.cos(a) * 19, stroke='#2a2a3a', stroke_width=1.4))
    o.append(line(0, -248, 6, -259, stroke='#2a2a3a', stroke_width=1.6, stroke_linecap='round'))
    o.append(line(0, -248, -10, -244, stroke='#2a2a3a', stroke_width=1.6, stroke_linecap='round'))
    # crown of the case and the crystal globe with the planets
    o.append(path('M-24,-224 C-30,-232 -30,-262 -28,-270 M24,-224 C30,-232 30,-262 28,-270', stroke=f'url(#{gd})', stroke_width=3, fill='none'))
    o.append(path('M-16,-276 L16,-276 L10,-284 L-10,-284Z', fill=f'url(#{gd})', stroke=INK, stroke_width=sw))
    cg = d.rad([(0, '#ffffff', 0.7), (0.7, '#cfe8ff', 0.35), (1, '#8ab0d8', 0.6)], 0.4, 0.35, 0.6)
    o.append(circle(0, -306, 23, fill=f'url(#{cg})', stroke='#4a6a8a', stroke_width=sw))
    o.append(ellipse(0, -306, 22, 7, fill='none', stroke='#c4912e', stroke_width=1.2, transform='rotate(-18 0 -306)'))
    o.append(ellipse(0, -306, 14, 4.5, fill='none', stroke='#c4912e', stroke_width=1, transform='rotate(-18 0 -306)'))
    o.append(circle(0, -306, 4.5, fill='#f8c030', stroke='#8a4a08', stroke_width=0.8))
    o.append(circle(-19, -300, 2.2, fill='#4a7ad8'))
    o.append(circle(12, -310, 1.8, fill='#c85a3a'))
    o.append(path('M-10,-322 Q-4,-328 4,-326', stroke='#ffffff', stroke_width=2, fill='none', opacity=0.8))
    o.append(path('M-3,-329 L0,-338 L3,-329Z', fill=f'url(#{gd})', stroke=INK, stroke_width=0.8))
    return o


# ---------------------------------------------------------------- the portrait

def portrait(d, sw=1.2, bulge=False):
    """The king in his coronation robes, drawn on a canvas of (−80, −100)–(80, 100): blue velvet
    sown with gold lilies, ermine, the great wig; the crown on its cushion at the right."""
    o = []
    bg = d.lin([(0, '#5a2a22'), (1, '#2a120e')], 0, 0, 0, 1)
    o.append(rect(-80, -100, 160, 200, fill=f'url(#{bg})'))
    # red curtain swag, a column base, the floor
    cur = d.lin([(0, '#d0403a'), (0.5, '#9a1e1e'), (1, '#5a0e10')], 0, 0, 1, 0)
    o.append(path('M-80,-100 L40,-100 C20,-80 -20,-70 -40,-40 C-56,-20 -70,-30 -80,-20Z', fill=f'url(#{cur})'))
    o.append(path('M-60,-100 C-62,-80 -50,-60 -40,-42 M-20,-100 C-24,-84 -30,-66 -40,-48', stroke='#f0a0a0', stroke_width=1, fill='none', opacity=0.4))
    o.append(rect(44, -100, 30, 140, fill='#6a4a3a', opacity=0.7))
    o.append(rect(40, 30, 38, 12, fill='#8a6a5a', opacity=0.8))
    o.append(rect(-80, 70, 160, 30, fill='#4a3424'))
    o.append(path('M-80,70 L80,70', stroke='#8a6a4a', stroke_width=1))
    # the stool with the crown
    o.append(rect(34, 38, 40, 34, rx=3, fill='#2a3f8f', stroke='#c4912e', stroke_width=1.4))
    o.append(g(symbol(d, 'fleur', 0.3, 3, '#f0cd6a'), transform='translate(54 56)'))
    o.append(path('M32,38 Q54,28 76,38 Z', fill='#3a52a8', stroke='#c4912e', stroke_width=1))
    o.append(g(symbol(d, 'crown', 0.55, 2.4), transform='translate(54 24)'))
    kx = -42
    blue = d.lin([(0, '#4a64c8'), (0.5, '#23357a'), (1, '#121c4a')], 0, 0, 1, 0)
    erm = d.lin([(0, '#ffffff'), (1, '#dcd8d0')], 0, 0, 1, 0)
    brocade = d.lin([(0, '#f4dc98'), (0.5, '#d8b060'), (1, '#9a7430')], 0, 0, 1, 0)
    # the great cloak behind him, falling in folds to the floor
    o.append(path(f'M{kx - 26},-44 C{kx - 34},-16 {kx - 38},40 {kx - 36},94 L{kx + 62},94 C{kx + 60},46 {kx + 50},-6 {kx + 26},-44 Z', fill=f'url(#{blue})', stroke='#0a1030', stroke_width=sw))
    for dd in (f'M{kx - 30},0 C{kx - 32},40 {kx - 33},70 {kx - 32},92', f'M{kx + 46},10 C{kx + 50},50 {kx + 52},70 {kx + 54},92'):
        o.append(path(dd, stroke='#101a50', stroke_width=1.2, fill='none'))
    # legs in white silk, red heels
    o.append(path(f'M{kx - 12},40 C{kx - 16},60 {kx - 14},76 {kx - 12},88 L{kx - 4},88 C{kx - 4},74 {kx - 2},58 {kx},40Z', fill='#f6f4ee', stroke='#8a8478', stroke_width=0.8))
    o.append(path(f'M{kx + 2},40 C{kx + 6},58 {kx + 12},74 {kx + 16},86 L{kx + 24},84 C{kx + 18},70 {kx + 14},56 {kx + 12},40Z', fill='#f6f4ee', stroke='#8a8478', stroke_width=0.8))
    o.append(path(f'M{kx - 16},88 L{kx - 2},88 L{kx - 2},92 L{kx - 18},93Z M{kx + 14},86 L{kx + 28},83 L{kx + 30},87 L{kx + 14},90Z', fill='#1a1a1a'))
    o.append(path(f'M{kx - 4},88 l0,5 l-3,0z M{kx + 14},86 l0,5 l-3,0z', fill='#d82a2a'))
    # the gold brocade coat, tapering to the waist, its skirts to the knees
    o.append(path(f'M{kx - 18},-44 L{kx + 18},-44 C{kx + 16},-24 {kx + 14},-10 {kx + 13},0 L{kx + 20},40 L{kx - 20},40 L{kx - 13},0 C{kx - 14},-10 {kx - 16},-24 {kx - 18},-44Z', fill=f'url(#{brocade})', stroke='#6a4a18', stroke_width=sw * 0.8))
    for yy in (-36, -26, -16, -6):
        o.append(circle(kx, yy, 1.3, fill='#fff4c8', stroke='#6a4a18', stroke_width=0.4))
    o.append(path(f'M{kx - 13},0 L{kx + 13},0', stroke='#6a4a18', stroke_width=1.6))
    for xx in (-14, -6, 2, 10):
        o.append(path(f'M{kx + xx},6 q2,14 0,30', stroke='#9a7430', stroke_width=0.8, fill='none'))
    # the blue sash of the Order across the chest
    o.append(path(f'M{kx - 17},-40 L{kx + 15},-8 L{kx + 13},-3 L{kx - 18},-34Z', fill='#3a7ad8', opacity=0.9))
    # the ermine lining turned over the shoulder and falling down his right side
    o.append(path(f'M{kx + 16},-46 C{kx + 30},-30 {kx + 40},10 {kx + 46},92 L{kx + 28},92 C{kx + 26},40 {kx + 22},0 {kx + 12},-30Z', fill=f'url(#{erm})', stroke='#8a8478', stroke_width=sw * 0.8))
    o.append(path(f'M{kx - 24},-46 C{kx - 30},-40 {kx - 32},-30 {kx - 30},-22 L{kx - 14},-28 L{kx - 12},-44Z', fill=f'url(#{erm})', stroke='#8a8478', stroke_width=sw * 0.7))
    for (x, y) in ((30, -20), (34, 0), (38, 24), (40, 50), (42, 76), (24, -30), (34, 40), (-24, -34), (-20, -40)):
        o.append(path(f'M{kx + x},{y} l1.2,3 l-2.4,0z', fill='#1a1a1a'))
    for (x, y) in ((-30, 4), (-32, 30), (-27, 58), (-31, 82), (54, 30), (56, 70), (50, 8)):
        o.append(g(symbol(d, 'fleur', 0.17, 5, '#e8c060'), transform=f'translate({kx + x} {y})'))
    # his right hand on the sceptre, planted upside down; his left on his hip, the sword at his side
    o.append(line(kx - 30, -4, kx - 34, 80, stroke='#f0cd6a', stroke_width=2.4, stroke_linecap='round'))
    o.append(g(symbol(d, 'fleur', 0.2, 4, '#f0cd6a'), transform=f'translate({kx - 34.5} 86) rotate(180)'))
    o.append(path(f'M{kx - 16},-38 C{kx - 24},-28 {kx - 30},-16 {kx - 30},-6', stroke='#d8b060', stroke_width=6, fill='none', stroke_linecap='round'))
    o.append(ellipse(kx - 30, -4, 4, 4.5, fill='#f0d8c0', stroke='#8a6a50', stroke_width=0.6))
    o.append(path(f'M{kx + 16},-38 C{kx + 28},-26 {kx + 26},-10 {kx + 14},-4', stroke='#d8b060', stroke_width=6, fill='none', stroke_linecap='round'))
    o.append(ellipse(kx + 14, -4, 4, 3.6, fill='#f0d8c0', stroke='#8a6a50', stroke_width=0.6))
    o.append(line(kx - 10, 2, kx - 26, 30, stroke='#c4912e', stroke_width=2, stroke_linecap='round'))
    # lace cravat, face, and the great wig
    wig = '#3a2414'
    o.append(path(f'M{kx - 16},-80 C{kx - 26},-78 {kx - 28},-60 {kx - 26},-44 C{kx - 28},-34 {kx - 22},-28 {kx - 16},-34 L{kx - 9},-50 L{kx + 9},-50 L{kx + 16},-34 C{kx + 22},-28 {kx + 28},-34 {kx + 26},-44 C{kx + 28},-60 {kx + 26},-78 {kx + 16},-80 C{kx + 8},-88 {kx - 8},-88 {kx - 16},-80Z', fill=wig))
    for (x, y) in ((-22, -66), (-24, -52), (-21, -38), (22, -66), (24, -52), (21, -38), (-12, -82), (0, -85), (12, -82), (-17, -76), (17, -76)):
        o.append(circle(kx + x, y, 3.6, fill='#5a3a20', stroke='#2a1408', stroke_width=0.4))
    o.append(path(f'M{kx - 7},-47 L{kx + 7},-47 L{kx + 5},-30 L{kx},-27 L{kx - 5},-30Z', fill='#ffffff', stroke='#a8a298', stroke_width=0.7))
    o.append(path(f'M{kx - 5},-42 l10,0 M{kx - 4},-37 l8,0', stroke='#c8c2b8', stroke_width=0.6))
    face = d.rad([(0, '#fae6d0'), (0.8, '#eec8a8'), (1, '#d8a888')], 0.45, 0.4, 0.6)
    o.append(ellipse(kx, -63, 8.5, 11, fill=f'url(#{face})', stroke='#8a5a3a', stroke_width=0.7))
    o.append(path(f'M{kx - 5},-66 q2,-1.2 3.4,0 M{kx + 1.6},-66 q2,-1.2 3.4,0', stroke='#3a2414', stroke_width=0.9, fill='none'))
    o.append(path(f'M{kx - 5.4},-68.6 q2.4,-1.4 4,0 M{kx + 1.4},-68.6 q2.4,-1.4 4,0', stroke='#5a3a20', stroke_width=0.6, fill='none'))
    o.append(path(f'M{kx},-65 l-1.2,5 l2,0.4', stroke='#a86a4a', stroke_width=0.6, fill='none'))
    o.append(path(f'M{kx - 3},-56.5 q3,1.6 6,0', stroke='#a84a3a', stroke_width=0.9, fill='none'))
    o.append(path(f'M{kx - 2.6},-58.6 q2.6,-0.8 5.2,0', stroke='#5a3a20', stroke_width=0.5, fill='none'))
    o.append(ellipse(kx - 5, -60, 1.8, 1.2, fill='#e89a8a', opacity=0.45))
    o.append(ellipse(kx + 5, -60, 1.8, 1.2, fill='#e89a8a', opacity=0.45))
    o.append(path(f'M{kx - 16},-78 C{kx - 8},-84 {kx + 8},-84 {kx + 16},-78 C{kx + 8},-75 {kx - 8},-75 {kx - 16},-78Z', fill='#5a3a20'))
    if bulge:
        # the canvas stands out a little over something hidden behind it
        o.append(path('M-31.6,3 C-35,0 -39,-3 -39,-7 C-39,-10 -36,-12 -34,-12 C-33,-12 -32,-11 -31.6,-10 C-31,-11 -30,-12 -29,-12 C-27,-12 -24,-10 -24,-7 C-24,-3 -28,0 -31.6,3Z',
                       fill='#fff4d0', opacity=0.3, stroke='#fff4d0', stroke_width=0.6))
    # varnish sheen
    o.append(rect(-80, -100, 160, 200, fill=f'url(#{d.lin([(0, "#ffffff", 0.08), (0.5, "#ffffff", 0), (1, "#000000", 0.12)], 0, 0, 1, 1)})'))
    cl = d.clip(rect(-80, -100, 160, 200), key='canvas')
    return [g(o, clip_path=f'url(#{cl})')]


def picture_frame(d, w, h, sw=1.6, t=14):
    """A carved gilt frame round a canvas of w × h centred on (0, 0)."""
    gd = d.lin(GOLD, 0, 0, 1, 1)
    o = [rect(-w / 2 - t, -h / 2 - t, w + 2 * t, h + 2 * t, fill=f'url(#{gd})', stroke=INK, stroke_width=sw),
         rect(-w / 2 - t * 0.55, -h / 2 - t * 0.55, w + 1.1 * t, h + 1.1 * t, fill='none', stroke='#7e5414', stroke_width=1.2, opacity=0.7),
         rect(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, fill='none', stroke=INK, stroke_width=sw)]
    for (x, y) in ((-w / 2 - t / 2, -h / 2 - t / 2), (w / 2 + t / 2, -h / 2 - t / 2), (-w / 2 - t / 2, h / 2 + t / 2), (w / 2 + t / 2, h / 2 + t / 2)):
        o.append(circle(x, y, t * 0.45, fill='#fff2bc', stroke='#7e5414', stroke_width=1))
    o.append(g(symbol(d, 'sun', t / 30, 2.6), transform=f'translate(0 {f(-h / 2 - t / 2)})'))
    return o


# ---------------------------------------------------------------- the casket and the picture box

def casket_small(d, sw=1.3):
    """The casket as the scene shows it: royal-blue enamel, gilt corners, eight little dials; the
    bottom centre on (0, 0), 84 wide."""
    bl = d.lin(BLUE, 0, 0, 0, 1)
    gd = gold(d)
    o = [rect(-42, -40, 84, 40, rx=3, fill=f'url(#{bl})', stroke=INK, stroke_width=sw),
         path('M-44,-40 L-40,-52 L40,-52 L44,-40Z', fill=f'url(#{bl})', stroke=INK, stroke_width=sw, stroke_linejoin='round'),
         rect(-44, -42, 88, 5, fill=f'url(#{gd})', stroke=INK, stroke_width=sw * 0.7),
         rect(-44, -4, 88, 5, fill=f'url(#{gd})', stroke=INK, stroke_width=sw * 0.7)]
    for k in range(8):
        x = -31.5 + k * 9
        o.append(circle(x, -22, 3.6, fill='#fbf4e2', stroke=f'url(#{gd})', stroke_width=1.4))
    o.append(circle(0, -47, 3, fill=f'url(#{gd})'))
    return o


def picture_box_small(d, sw=1.3):
    """The picture box on its little stand: marquetry wood, a gilt frame, the palace picture;
    bottom centre on (0, 0), 76 wide."""
    wd = d.lin(WALNUT, 0, 0, 1, 1)
    gd = gold(d)
    o = [path('M-20,0 L-26,6 M20,0 L26,6', stroke=INK, stroke_width=2.4),
         rect(-38, -66, 76, 66, rx=3, fill=f'url(#{wd})', stroke=INK, stroke_width=sw),
         rect(-31, -59, 62, 52, fill=f'url(#{gd})', stroke=INK, stroke_width=sw * 0.7)]
    sky = d.lin([(0, '#5a96dc'), (1, '#cfe6f8')], 0, 0, 0, 1)
    o.append(rect(-27, -55, 54, 44, fill=f'url(#{sky})'))
    o.append(rect(-27, -32, 54, 9, fill='#f2e2c0'))
    o.append(rect(-6, -38, 12, 15, fill='#f2e2c0'))
    o.append(rect(-27, -33, 54, 2, fill='#5a6a8a'))
    o.append(rect(-27, -23, 54, 12, fill='#5a9a4a'))
    o.append(circle(17, -47, 4, fill='#fff4c0'))
    for k in range(1, 4):
        o.append(line(-27 + k * 13.5, -55, -27 + k * 13.5, -11, stroke='#3a2414', stroke_width=0.5, opacity=0.6))
        o.append(line(-27, -55 + k * 11, 27, -55 + k * 11, stroke='#3a2414', stroke_width=0.5, opacity=0.6))
    o.append(rect(13.5, -22, 13.5, 11, fill='#2a1408'))
    return o


# ---------------------------------------------------------------- furniture

def console(d, w, sw=1.4, top='rose'):
    """A gilt console with a marble top; the top's front edge centre on (0, 0), legs to y 72."""
    gd = gold(d)
    mt = d.lin(ROSE if top == 'rose' else GREEN_MARBLE, 0, 0, 1, 0)
    o = [path(f'M{f(-w / 2 + 4)},-10 L{f(w / 2 - 4)},-10 L{f(w / 2)},0 L{f(-w / 2)},0Z', fill=f'url(#{mt})', stroke=INK, stroke_width=sw, stroke_linejoin='round'),
         rect(-w / 2, 0, w, 8, fill=f'url(#{mt})', stroke=INK, stroke_width=sw)]
    o.append(path(f'M{f(-w / 2 + 6)},8 L{f(w / 2 - 6)},8 L{f(w / 2 - 14)},26 Q0,40 {f(-w / 2 + 14)},26Z', fill=f'url(#{gd})', stroke=INK, stroke_width=sw, stroke_linejoin='round'))
    o.append(g(symbol(d, 'sun', 0.5, 2.4), transform='translate(0 22)'))
    for s_ in (-1, 1):
        x = s_ * (w / 2 - 14)
        o.append(path(f'M{f(x)},20 C{f(x + s_ * 10)},36 {f(x - s_ * 8)},52 {f(x)},70 L{f(x - s_ * 6)},72', fill='none', stroke=INK, stroke_width=8, stroke_linecap='round'))
        o.append(path(f'M{f(x)},20 C{f(x + s_ * 10)},36 {f(x - s_ * 8)},52 {f(x)},70 L{f(x - s_ * 6)},72', fill='none', stroke=f'url(#{gd})', stroke_width=5, stroke_linecap='round'))
    return o


def writing_table(d, w=150, sw=1.4):
    """A gilt-bronze-mounted writing table with a green leather top, the clockmaker's letter and a
    quill in its inkwell; the front edge centre on (0, 0), legs to y 74."""
    wd = d.lin(WALNUT, 0, 0, 1, 0)
    lt = d.lin([(0, '#4a7a4a'), (1, '#2a4a2a')], 0, 0, 0, 1)
    gd = gold(d)
    o = [path(f'M{f(-w / 2 + 12)},-22 L{f(w / 2 - 12)},-22 L{f(w / 2)},0 L{f(-w / 2)},0Z', fill=f'url(#{wd})', stroke=INK, stroke_width=sw, stroke_linejoin='round'),
         path(f'M{f(-w / 2 + 18)},-19 L{f(w / 2 - 18)},-19 L{f(w / 2 - 8)},-3 L{f(-w / 2 + 8)},-3Z', fill=f'url(#{lt})', stroke='#c4912e', stroke_width=1)]
    # the letter: two sheets, the casket's symbols and the clock's rings sketched on them
    o.append(path('M-44,-15 L-6,-17 L-2,-5 L-46,-3Z', fill='#f6ecd0', stroke='#8a7040', stroke_width=0.8))
    o.append(path('M4,-17 L38,-15 L42,-4 L2,-5Z', fill='#f6ecd0', stroke='#8a7040', stroke_width=0.8))
    for k in range(8):
        o.append(circle(-40 + k * 4.6, -10, 1.3, fill=['#e0a020', '#2a3f8f', '#c4912e', '#8aa0c8', '#f0c830', '#c8203a', '#a86a2a', '#6a9ad8'][(DIAL_TARGET[k] - 1)]))
    for k in range(3):
        o.append(circle(12 + k * 10, -10, 3.4, fill='none', stroke='#8a5a2a', stroke_width=0.8))
    # inkwell and quill
    o.append(rect(w / 2 - 36, -22, 14, 9, rx=2, fill=f'url(#{gd})', stroke=INK, stroke_width=0.8))
    o.append(path(f'M{f(w / 2 - 29)},-20 C{f(w / 2 - 26)},-36 {f(w / 2 - 18)},-50 {f(w / 2 - 10)},-56 C{f(w / 2 - 14)},-44 {f(w / 2 - 20)},-32 {f(w / 2 - 28)},-20Z', fill='#ffffff', stroke='#8a8478', stroke_width=0.7))
    o.append(rect(-w / 2, 0, w, 12, fill=f'url(#{wd})', stroke=INK, stroke_width=sw))
    o.append(rect(-22, 2, 44, 8, rx=1, fill='none', stroke=f'url(#{gd})', stroke_width=1.2))
    o.append(circle(0, 6, 1.8, fill=f'url(#{gd})'))
    for s_ in (-1, 1):
        x = s_ * (w / 2 - 8)
        o.append(path(f'M{f(x)},12 L{f(x - s_ * 3)},70 L{f(x - s_ * 1)},74', fill='none', stroke=INK, stroke_width=6, stroke_linecap='round'))
        o.append(path(f'M{f(x)},12 L{f(x - s_ * 3)},70 L{f(x - s_ * 1)},74', fill='none', stroke=f'url(#{wd})', stroke_width=4, stroke_linecap='round'))
        o.append(rect(x - 4, 12, 8, 8, fill=f'url(#{gd})', stroke=INK, stroke_width=0.8))
    return o


def chandelier(d, s=1.0):
    """A crystal chandelier hanging from (0, 0)."""
    gd = gold(d)
    o = [line(0, 0, 0, 34, stroke='#7e5414', stroke_width=2.4)]
    o.append(ellipse(0, 52, 44, 8, fill='none', stroke=f'url(#{gd})', stroke_width=4))
    o.append(ellipse(0, 70, 28, 6, fill='none', stroke=f'url(#{gd})', stroke_width=3.4))
    o.append(path('M-8,34 L8,34 L12,62 Q0,84 -12,62Z', fill=f'url(#{gd})', stroke=INK, stroke_width=1))
    for k in range(9):
        x = -40 + k * 10
        yb = 52 + 8 * math.sqrt(max(0, 1 - (x / 44) ** 2)) * (1 if k % 2 else -1) * 0.4
        o.append(rect(x - 1.6, yb - 12, 3.2, 10, fill='#fffbe8', stroke='#c8b890', stroke_width=0.5))
        o.append(path(f'M{f(x)},{f(yb - 19)} q2.4,4 0,7 q-2.4,-3 0,-7z', fill='#ffd060'))
        o.append(circle(x, yb - 15, 5, fill='#fff2b0', opacity=0.35))
    for k in range(13):
        x = -42 + k * 7
        yb = 58 + 6 * math.sqrt(max(0, 1 - (x / 44) ** 2))
        o.append(line(x, yb - 4, x, yb + 6, stroke='#e8f4ff', stroke_width=0.8, opacity=0.9))
        o.append(path(f'M{f(x)},{f(yb + 5)} l2,4 l-2,4 l-2,-4z', fill='#e8f6ff', stroke='#8ab0d0', stroke_width=0.5))
    for k in range(7):
        x = -24 + k * 8
        o.append(path(f'M{f(x)},{f(74)} l2,5 l-2,5 l-2,-5z', fill='#e8f6ff', stroke='#8ab0d0', stroke_width=0.5))
    o.append(path('M-3,86 l3,8 l3,-8 l-3,-4z', fill='#e8f6ff', stroke='#8ab0d0', stroke_width=0.6))
    return g(o, transform=f'scale({f(s)})')


BUST_TEAR = (36, 10)   # the hollow on her right cheek, in the bust's own units (face centre on (0, 0))


def bust(d, sw=2.2, tear_hole=True):
    """The mourner's head and shoulders seen close, the face centred on (0, 0), about 150 wide:
    closed eyes, pursed lips, hair gathered in a knot, a veil falling behind her shoulders."""
    m = d.rad([(0, '#ffffff'), (0.6, '#f0ede8'), (1, '#cfc9bf')], 0.45, 0.4, 0.7)
    mv = d.lin([(0, '#ffffff'), (0.7, '#e6e2dc'), (1, '#bdb7ae')], 0, 0, 1, 0)
    shade = d.rad([(0, '#ffffff', 0), (0.65, '#b8b2a8', 0.08), (1, '#8a847a', 0.42)], 0.5, 0.42, 0.58)
    line_c, fold = '#7a746a', '#a8a298'
    o = []
    # veil behind, falling from the knot past the shoulders
    for s_ in (-1, 1):
        o.append(path(f'M{s_ * 40},-136 C{s_ * 100},-120 {s_ * 120},-40 {s_ * 136},80 C{s_ * 150},180 {s_ * 190},260 {s_ * 230},330 '
                      f'L{s_ * 120},330 C{s_ * 110},240 {s_ * 96},140 {s_ * 86},40 C{s_ * 80},-40 {s_ * 70},-100 {s_ * 40},-120Z',
                      fill=f'url(#{mv})', stroke=line_c, stroke_width=sw, stroke_linejoin='round'))
        for k in range(3):
            o.append(path(f'M{s_ * (90 + k * 14)},{-60 + k * 30} C{s_ * (100 + k * 16)},{60 + k * 20} {s_ * (130 + k * 20)},{200 + k * 20} {s_ * (170 + k * 20)},330',
                          stroke=fold, stroke_width=sw * 0.7, fill='none'))
    # shoulders and the drapery over them
    o.append(path('M-44,132 C-90,156 -190,190 -250,250 C-270,290 -280,320 -290,340 L290,340 C280,320 270,290 250,260 C190,190 90,156 44,132Z',
                  fill=f'url(#{m})', stroke=line_c, stroke_width=sw, stroke_linejoin='round'))
    for dd in ('M-200,230 C-150,250 -100,280 -60,340', 'M-140,205 C-100,240 -60,290 -30,340', 'M60,200 C90,240 110,290 120,340',
               'M150,215 C170,250 190,300 200,340', 'M-250,270 C-220,290 -200,320 -190,340'):
        o.append(path(dd, stroke=fold, stroke_width=sw * 0.8, fill='none', stroke_linecap='round'))
    # neck
    o.append(path('M-38,60 C-40,90 -44,118 -48,150 Q0,168 48,150 C44,118 40,90 38,60Z', fill=f'url(#{m})', stroke=line_c, stroke_width=sw))
    o.append(path('M-30,128 Q0,140 30,128', stroke=fold, stroke_width=sw * 0.7, fill='none'))
    head = []
    # the knot of hair behind
    head.append(ellipse(0, -166, 44, 30, fill=f'url(#{mv})', stroke=line_c, stroke_width=sw))
    head.append(path('M-36,-170 C-20,-182 20,-182 36,-170 M-30,-158 C-14,-168 14,-168 30,-158', stroke=fold, stroke_width=sw * 0.7, fill='none'))
    # face
    face = 'M-70,-40 C-72,-100 -40,-128 0,-128 C40,-128 72,-100 70,-40 C68,10 52,58 22,82 C10,92 -10,92 -22,82 C-52,58 -68,10 -70,-40Z'
    head.append(path(face, fill=f'url(#{m})', stroke=line_c, stroke_width=sw))
    head.append(path(face, fill=f'url(#{shade})'))
    # hair: parted in the middle, waves drawn back over the temples
    hair = 'M-80,-26 C-92,-110 -44,-160 0,-150 C44,-160 92,-110 80,-26 C74,-64 56,-92 24,-100 C12,-92 4,-94 0,-100 C-4,-94 -12,-92 -24,-100 C-56,-92 -74,-64 -80,-26Z'
    head.append(path(hair, fill=f'url(#{mv})', stroke=line_c, stroke_width=sw, stroke_linejoin='round'))
    for s_ in (-1, 1):
        for k in range(4):
            head.append(path(f'M{s_ * (6 + k * 3)},{-146 + k * 4} C{s_ * (34 + k * 8)},{-140 + k * 10} {s_ * (56 + k * 6)},{-112 + k * 14} {s_ * (70 + k * 3)},{-70 + k * 14}',
                             stroke=fold, stroke_width=sw * 0.75, fill='none'))
    # brows, closed eyes with lashes, nose, lips
    for s_ in (-1, 1):
        head.append(path(f'M{s_ * 56},-42 Q{s_ * 36},-54 {s_ * 12},-44', stroke=fold, stroke_width=sw * 1.1, fill='none', stroke_linecap='round'))
        head.append(path(f'M{s_ * 52},-20 Q{s_ * 33},-6 {s_ * 14},-20', stroke=line_c, stroke_width=sw * 1.1, fill='none', stroke_linecap='round'))
        head.append(path(f'M{s_ * 50},-26 Q{s_ * 33},-36 {s_ * 16},-26', stroke=fold, stroke_width=sw * 0.6, fill='none'))
        for k in range(5):
            x = s_ * (20 + k * 7)
            head.append(line(x, -13 - abs(k - 2) * 0.8, x + s_ * 1, -7 - abs(k - 2) * 0.8, stroke=line_c, stroke_width=sw * 0.45))
    head.append(path('M-4,-38 C-6,-6 -12,12 -8,22 Q2,30 14,22', stroke=line_c, stroke_width=sw * 0.9, fill='none', stroke_linecap='round'))
    head.append(path('M-4,-38 C-6,-6 -12,12 -8,22 Q-16,14 -12,-10Z', fill='#cfc9bf', opacity=0.45))
    head.append(path('M-22,50 Q-10,43 0,47 Q10,43 22,50 Q10,54 0,53 Q-10,54 -22,50Z', fill='#e6e2dc', stroke=line_c, stroke_width=sw * 0.7))
    head.append(path('M-18,52 Q0,64 18,52 Q0,58 -18,52Z', fill='#ece9e4', stroke=line_c, stroke_width=sw * 0.6))
    head.append(path('M-24,52 q-3,3 -6,5 M24,52 q3,3 6,5', stroke=fold, stroke_width=sw * 0.6, fill='none'))
    head.append(path('M-14,72 Q0,78 14,72', stroke=fold, stroke_width=sw * 0.6, fill='none'))
    if tear_hole:
        tx, ty = BUST_TEAR
        head.append(path(tear_shape(tx, ty, 9), fill='#8a8478', stroke='#5a544a', stroke_width=sw * 0.6))
        head.append(path(tear_shape(tx + 1.5, ty + 1.5, 6), fill='#6a645a'))
    o.append(g(head, transform='rotate(-6)'))
    return o
