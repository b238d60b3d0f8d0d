"""The White House's pieces, drawn around their own origin so the scene, the close-ups and the
mini-games share them at different sizes: white-painted panelling, navy upholstery and carpet,
gilt trim, mahogany furniture."""
import math
from svg import *

INK = '#22283a'                                   # outline colour everywhere
WHITE = ('#fbfaf5', '#ebe7dc', '#cfc8b6')
NAVY = ('#3d5289', '#27386a', '#16213f')
GOLD = ('#f6dc8a', '#d8ad4e', '#9a7227')
WOOD = ('#a8603a', '#7c4125', '#4f2614')
GLASS = ('#eef8ff', '#c6e2f2', '#8fb8d2')
WATER = ('#aee2ff', '#4aa6e6', '#1d5fa6')
STEEL = ('#d7dbe2', '#9aa2ae', '#5d6573')
PAPER = ('#fffaf0', '#f1e8d2', '#d4c6a4')
RED = ('#e0535a', '#b8323a', '#7c1d24')
SKIN = ('#e8b48c', '#c98e66', '#8e5b3c')

# The code lock's wheels read these digits when open; the closet's flask magnifies them.
CODE = [1, 2, 9, 7, 3, 4]
CODE_START = [0, 9, 1, 2, 1, 0]

# The clock's hand and the lid's dial: buttons in this order spell the letters below.
ORDER = [12, 6, 10, 11, 8, 9, 7, 1, 5, 4, 3, 2]
WORD = 'WHITEHOUSEDC'
LETTERS = {k: WORD[i] for i, k in enumerate(ORDER)}   # letter beside button k

# The colourful lock's nine blocks b1..b9: colour and white emblem; the solution reads row by row.
TILES = [
    ('#d8423f', '#9c2320', 'circle'),
    ('#ef8f2f', '#a9581a', 'triangle'),
    ('#efc630', '#a58316', 'star'),
    ('#3fae5a', '#22703a', 'diamond'),
    ('#3b7ee0', '#1f4f9c', 'square'),
    ('#8a55c8', '#58318c', 'hexagon'),
    ('#e56aa8', '#a23a72', 'heart'),
    ('#3bb8b0', '#207a75', 'cross'),
    ('#8a6038', '#573a1f', 'moon'),
]


def sw(k):
    """Outline weight at scale k."""
    return f(max(1.0, 2.4 * min(k, 1.5)))


def vgrad(d, c, x1=0, y1=0, x2=0, y2=1):
    return f'url(#{d.lin([(0, c[0]), (0.55, c[1]), (1, c[2])], x1, y1, x2, y2)})'


def hgrad(d, c):
    return f'url(#{d.lin([(0, c[1]), (0.35, c[0]), (1, c[2])], 0, 0, 1, 0)})'


def star_pts(cx, cy, r, r2=None, n=5, rot=-90):
    r2 = r2 if r2 is not None else r * 0.45
    out = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        rr = r if i % 2 == 0 else r2
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def hex_pts(cx, cy, r, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 60 * i)), cy + r * math.sin(math.radians(rot + 60 * i))) for i in range(6)]


# --- emblems for the colour lock (white on colour; shape tells them apart without colour) -------
def emblem(kind, s, fill='#fff', stroke=None, sk=1.0):
    a = dict(fill=fill)
    if stroke:
        a.update(stroke=stroke, stroke_width=sk)
    if kind == 'circle':
        return circle(0, 0, s * 0.8, **a)
    if kind == 'triangle':
        return poly([(0, -s * 0.9), (s * 0.9, s * 0.7), (-s * 0.9, s * 0.7)], **a)
    if kind == 'star':
        return poly(star_pts(0, 0, s, s * 0.42), **a)
    if kind == 'diamond':
        return poly([(0, -s), (s * 0.72, 0), (0, s), (-s * 0.72, 0)], **a)
    if kind == 'square':
        return rect(-s * 0.7, -s * 0.7, s * 1.4, s * 1.4, **a)
    if kind == 'hexagon':
        return poly(hex_pts(0, 0, s * 0.85), **a)
    if kind == 'heart':
        r = s * 0.45
        return path(f'M0,{f(s*0.85)} C{f(-s*1.1)},{f(s*0.05)} {f(-s*0.75)},{f(-s*0.95)} 0,{f(-s*0.35)} '
                    f'C{f(s*0.75)},{f(-s*0.95)} {f(s*1.1)},{f(s*0.05)} 0,{f(s*0.85)} Z', **a)
    if kind == 'cross':
        t = s * 0.32
        return poly([(-t, -s), (t, -s), (t, -t), (s, -t), (s, t), (t, t), (t, s), (-t, s), (-t, t), (-s, t), (-s, -t), (-t, -t)], **a)
    if kind == 'moon':
        ax, ay = s * 0.35, s * 0.937
        return path(f'M{f(ax)},{f(-ay)} A{f(s)},{f(s)} 0 1 0 {f(ax)},{f(ay)} A{f(s)},{f(s)} 0 0 1 {f(ax)},{f(-ay)} Z', **a)
    raise ValueError(kind)


def tile(d, i, w, h, k=1.0):
    """Block b(i+1) of the colour lock, its top-left corner at the origin, w x h."""
    c, dark, kind = TILES[i]
    body = d.lin([(0, c), (1, dark)], 0, 0, 0.4, 1)
    shine = d.lin([(0, '#ffffff', 0.45), (1, '#ffffff', 0)])
    r = min(w, h) * 0.12
    return [rect(3 * k, 5 * k, w - 6 * k, h - 6 * k, rx=r, fill='#000', opacity=0.22),
            rect(2 * k, 2 * k, w - 4 * k, h - 6 * k, rx=r, fill=f'url(#{body})', stroke=INK, stroke_width=sw(k)),
            rect(7 * k, 6 * k, w - 14 * k, (h - 6 * k) * 0.35, rx=r * 0.7, fill=f'url(#{shine})'),
            g(emblem(kind, min(w, h) * 0.3, '#fff', dark, sw(k * 0.7)), transform=f'translate({f(w / 2)} {f(h / 2 - 2 * k)})')]


def tile_grid(d, size, gap=0, order=range(9), k=1.0):
    """The nine tiles in a 3 x 3 arrangement (the lock's solution), top-left at the origin."""
    o = []
    for n, i in enumerate(order):
        c, r = n % 3, n // 3
        o.append(g(tile(d, i, size, size, k), transform=f'translate({f(c * (size + gap))} {f(r * (size + gap))})'))
    return o


# --- furniture and objects ---------------------------------------------------------------------
def moulding_panel(d, x, y, w, h, k=1.0):
    """A white raised panel with a gilt bead, as on the walls and the cabinet."""
    return [rect(x, y, w, h, fill=vgrad(d, WHITE), stroke=WHITE[2], stroke_width=f(2 * k)),
            rect(x + 6 * k, y + 6 * k, w - 12 * k, h - 12 * k, fill='none', stroke=GOLD[1], stroke_width=f(1.6 * k), opacity=0.8),
            rect(x + 9 * k, y + 9 * k, w - 18 * k, h - 18 * k, fill='none', stroke='#ffffff', stroke_width=f(1.2 * k), opacity=0.9)]


def clock(d, k=1.0, numbers=True):
    """A gilt wall clock centred on its face: white enamel, black numerals 1..12."""
    o = []
    rim = d.rad([(0, GOLD[0]), (0.7, GOLD[1]), (1, GOLD[2])])
    face = d.rad([(0, '#ffffff'), (0.8, WHITE[1]), (1, WHITE[2])])
    o.append(circle(2 * k, 5 * k, 100 * k, fill='#000', opacity=0.18))
    # a sunburst of gilt rays behind, as Federal clocks have
    for i in range(24):
        a = math.radians(i * 15)
        o.append(line(0, 0, 112 * k * math.cos(a), 112 * k * math.sin(a), stroke=GOLD[1], stroke_width=f(5 * k), stroke_linecap='round'))
    o.append(circle(0, 0, 98 * k, fill=f'url(#{rim})', stroke=INK, stroke_width=sw(k)))
    o.append(circle(0, 0, 84 * k, fill=f'url(#{face})', stroke=INK, stroke_width=sw(k * 0.8)))
    for i in range(60):
        a = math.radians(i * 6 - 90)
        r0 = 80 * k if i % 5 else 74 * k
        o.append(line(r0 * math.cos(a), r0 * math.sin(a), 82 * k * math.cos(a), 82 * k * math.sin(a),
                      stroke=INK, stroke_width=f((2.2 if i % 5 == 0 else 0.8) * k)))
    if numbers:
        for h in range(1, 13):
            a = math.radians(h * 30 - 90)
            o.append(text(62 * k * math.cos(a), 62 * k * math.sin(a) + 6 * k, str(h), font_family='DejaVu Sans',
                          font_size=f(17 * k), font_weight='bold', fill=INK, text_anchor='middle'))
    return o


def clock_hand(d, k=1.0, hour=12):
    """The hour hand, pointing at `hour`, its pivot at the origin."""
    return g([poly([(-5 * k, 12 * k), (0, -56 * k), (5 * k, 12 * k)], fill=NAVY[2], stroke=INK, stroke_width=f(1.2 * k)),
              poly(star_pts(0, -44 * k, 8 * k, 3.5 * k), fill=GOLD[1], stroke=INK, stroke_width=f(0.8 * k)),
              circle(0, 0, 7 * k, fill=vgrad(d, GOLD), stroke=INK, stroke_width=f(1.2 * k))],
             transform=f'rotate({hour * 30})')


def box(d, w, h, k=1.0, lid_open=False, front=True):
    """A mahogany box with gilt corners, centred on its bottom middle."""
    o = [ellipse(0, 4 * k, w * 0.56, 8 * k, fill='#000', opacity=0.2)]
    o.append(rect(-w / 2, -h, w, h, rx=4 * k, fill=hgrad(d, WOOD), stroke=INK, stroke_width=sw(k)))
    if lid_open:
        o.append(poly([(-w / 2, -h), (w / 2, -h), (w / 2 - 12 * k, -h - 40 * k), (-w / 2 + 12 * k, -h - 40 * k)],
                      fill=vgrad(d, WOOD), stroke=INK, stroke_width=sw(k)))
        o.append(poly([(-w / 2 + 8 * k, -h), (w / 2 - 8 * k, -h), (w / 2 - 16 * k, -h - 30 * k), (-w / 2 + 16 * k, -h - 30 * k)],
                      fill=NAVY[1], stroke=INK, stroke_width=f(1 * k)))
    else:
        o.append(rect(-w / 2 - 4 * k, -h - 14 * k, w + 8 * k, 16 * k, rx=3 * k, fill=vgrad(d, WOOD), stroke=INK, stroke_width=sw(k)))
    for sx in (-1, 1):
        o.append(rect(sx * w / 2 - (10 * k if sx > 0 else 0), -h, 10 * k, 10 * k, fill=GOLD[1], stroke=INK, stroke_width=f(0.8 * k)))
        o.append(rect(sx * w / 2 - (10 * k if sx > 0 else 0), -10 * k, 10 * k, 10 * k, fill=GOLD[1], stroke=INK, stroke_width=f(0.8 * k)))
    return o


def tape_roll(d, k=1.0, strip=True):
    """A roll of clear adhesive tape on its side, centred."""
    o = [ellipse(0, 30 * k, 42 * k, 9 * k, fill='#000', opacity=0.18)]
    amber = d.rad([(0, '#fff4d0'), (0.6, '#f2d79a'), (1, '#c9a25a')])
    o.append(circle(0, 0, 34 * k, fill=f'url(#{amber})', stroke=INK, stroke_width=sw(k)))
    for r in (30, 26, 22):
        o.append(circle(0, 0, r * k, fill='none', stroke='#c9a25a', stroke_width=f(0.8 * k), opacity=0.8))
    o.append(circle(0, 0, 18 * k, fill='#c2925a', stroke=INK, stroke_width=sw(k * 0.8)))
    o.append(circle(0, 0, 13 * k, fill=WHITE[1], stroke=INK, stroke_width=f(1 * k)))
    if strip:
        o.append(path(f'M{f(30*k)},{f(14*k)} L{f(62*k)},{f(30*k)} L{f(58*k)},{f(40*k)} L{f(26*k)},{f(24*k)} Z',
                      fill='#fbe9b8', stroke=INK, stroke_width=f(1 * k), opacity=0.95))
    return o


def tape_strip(d, k=1.0, print_=False):
    """A torn strip of clear tape, centred; with `print_` a dark fingerprint is lifted onto it."""
    o = [path(f'M{f(-34*k)},{f(-14*k)} L{f(30*k)},{f(-18*k)} l{f(4*k)},{f(4*k)} l{f(-3*k)},{f(4*k)} l{f(5*k)},{f(4*k)} l{f(-4*k)},{f(5*k)} '
              f'l{f(4*k)},{f(5*k)} L{f(-32*k)},{f(16*k)} l{f(-4*k)},{f(-5*k)} l{f(4*k)},{f(-6*k)} l{f(-5*k)},{f(-5*k)} Z',
              fill='#fbecc0', stroke=INK, stroke_width=sw(k), opacity=0.95),
         rect(-26 * k, -12 * k, 50 * k, 5 * k, fill='#fff', opacity=0.55)]
    if print_:
        o += fingerprint(d, k * 0.75, '#2c2f3a')
    return o


def fingerprint(d, k=1.0, colour='#55606f'):
    """Whorled ridges of a fingerprint, centred."""
    o = []
    for i in range(7):
        rx, ry = (4 + i * 3.4) * k, (5.5 + i * 4.2) * k
        o.append(path(f'M{f(-rx)},{f(ry*0.35)} A{f(rx)},{f(ry)} 0 1 1 {f(rx)},{f(ry*0.2)}', fill='none', stroke=colour,
                      stroke_width=f(1.5 * k), stroke_linecap='round', opacity=0.85))
    return o


def note(d, k=1.0, folded=True):
    """The folded note card with a gold seal, centred."""
    if folded:
        return [rect(-44 * k, -28 * k, 92 * k, 60 * k, fill='#000', opacity=0.15, transform=f'translate({f(3*k)} {f(4*k)})'),
                poly([(-44 * k, -28 * k), (44 * k, -28 * k), (44 * k, 30 * k), (-44 * k, 30 * k)], fill=vgrad(d, PAPER), stroke=INK, stroke_width=sw(k)),
                poly([(-44 * k, -28 * k), (0, 6 * k), (44 * k, -28 * k)], fill=PAPER[1], stroke=INK, stroke_width=f(1.2 * k)),
                circle(0, 6 * k, 9 * k, fill=RED[1], stroke=INK, stroke_width=f(1 * k)),
                poly(star_pts(0, 6 * k, 6 * k), fill=GOLD[0])]
    return []


def drinking_glass(d, k=1.0, water=False):
    """A cut-crystal tumbler on its base, centred on the glass."""
    body = d.lin([(0, '#ffffff', 0.9), (0.5, GLASS[1], 0.55), (1, GLASS[2], 0.8)], 0, 0, 1, 0)
    o = [ellipse(0, 70 * k, 56 * k, 10 * k, fill='#000', opacity=0.15),
         path(f'M{f(-52*k)},{f(-70*k)} L{f(52*k)},{f(-70*k)} L{f(42*k)},{f(66*k)} Q0,{f(76*k)} {f(-42*k)},{f(66*k)} Z',
              fill=f'url(#{body})', stroke=INK, stroke_width=sw(k)),
         ellipse(0, -70 * k, 52 * k, 8 * k, fill='#ffffff', opacity=0.7, stroke=INK, stroke_width=f(1.2 * k))]
    for i in range(-3, 4):
        o.append(line(i * 13 * k, 20 * k, i * 11 * k, 64 * k, stroke=GLASS[2], stroke_width=f(1.2 * k), opacity=0.7))
    o.append(path(f'M{f(-40*k)},{f(-60*k)} L{f(-32*k)},{f(50*k)}', stroke='#fff', stroke_width=f(5 * k), opacity=0.7, fill='none'))
    # a gold White House band round the glass
    o.append(path(f'M{f(-47*k)},{f(-34*k)} L{f(47*k)},{f(-34*k)} L{f(46*k)},{f(-26*k)} L{f(-46*k)},{f(-26*k)} Z', fill=GOLD[1], opacity=0.9))
    return o


def bottle(d, k=1.0, full=True):
    """A tall water bottle of blue glass with a stopper, centred."""
    o = [ellipse(0, 60 * k, 26 * k, 6 * k, fill='#000', opacity=0.18)]
    glass = d.lin([(0, GLASS[2]), (0.4, GLASS[0]), (1, GLASS[2])], 0, 0, 1, 0)
    o.append(path(f'M{f(-22*k)},{f(60*k)} L{f(-22*k)},{f(-10*k)} Q{f(-22*k)},{f(-30*k)} {f(-9*k)},{f(-38*k)} L{f(-9*k)},{f(-56*k)} '
                  f'L{f(9*k)},{f(-56*k)} L{f(9*k)},{f(-38*k)} Q{f(22*k)},{f(-30*k)} {f(22*k)},{f(-10*k)} L{f(22*k)},{f(60*k)} Z',
                  fill=f'url(#{glass})', stroke=INK, stroke_width=sw(k)))
    if full:
        wat = d.lin([(0, WATER[0]), (1, WATER[2])])
        o.append(path(f'M{f(-19*k)},{f(57*k)} L{f(-19*k)},{f(-12*k)} L{f(19*k)},{f(-12*k)} L{f(19*k)},{f(57*k)} Z', fill=f'url(#{wat})', opacity=0.9))
        o.append(ellipse(0, -12 * k, 19 * k, 3 * k, fill=WATER[0]))
    o.append(rect(-11 * k, -66 * k, 22 * k, 12 * k, rx=3 * k, fill=vgrad(d, WOOD), stroke=INK, stroke_width=f(1.2 * k)))
    o.append(rect(-14 * k, -8 * k, 5 * k, 50 * k, rx=2 * k, fill='#fff', opacity=0.5))
    return o


def small_key(d, k=1.0, colour=GOLD):
    """A small gilt key lying flat, bit to the right, centred."""
    return [circle(-22 * k, 0, 14 * k, fill=vgrad(d, colour), stroke=INK, stroke_width=sw(k)),
            circle(-22 * k, 0, 6 * k, fill=NAVY[1], stroke=INK, stroke_width=f(1 * k)),
            rect(-9 * k, -4 * k, 40 * k, 8 * k, rx=2 * k, fill=vgrad(d, colour), stroke=INK, stroke_width=sw(k)),
            path(f'M{f(18*k)},{f(4*k)} l0,{f(10*k)} l{f(6*k)},0 l0,{f(-5*k)} l{f(4*k)},0 l0,{f(5*k)} l{f(4*k)},0 l0,{f(-10*k)} Z',
                 fill=vgrad(d, colour), stroke=INK, stroke_width=f(1.2 * k))]


def clock_key(d, k=1.0):
    """The clock's winding key: a brass butterfly grip on a square pipe, centred on the pipe's end."""
    return [path(f'M{f(-6*k)},0 C{f(-40*k)},{f(-34*k)} {f(-40*k)},{f(34*k)} {f(-6*k)},0 Z', fill=vgrad(d, GOLD), stroke=INK, stroke_width=sw(k)),
            path(f'M{f(6*k)},0 C{f(40*k)},{f(-34*k)} {f(40*k)},{f(34*k)} {f(6*k)},0 Z', fill=vgrad(d, GOLD), stroke=INK, stroke_width=sw(k)),
            rect(-7 * k, -4 * k, 14 * k, 40 * k, rx=2 * k, fill=hgrad(d, GOLD), stroke=INK, stroke_width=sw(k)),
            circle(0, 0, 7 * k, fill=GOLD[2], stroke=INK, stroke_width=f(1 * k))]


def hand_plate(d, k=1.0):
    """A bronze plate with a raised open hand; the fingertip of the forefinger is bare glass."""
    o = [rect(-90 * k, -100 * k, 180 * k, 200 * k, rx=14 * k, fill=vgrad(d, GOLD), stroke=INK, stroke_width=sw(k))]
    sk = d.lin([(0, '#e7c07a'), (1, '#a77a33')])
    palm = (f'M{f(-40*k)},{f(80*k)} L{f(-46*k)},{f(10*k)} L{f(-70*k)},{f(-20*k)} Q{f(-78*k)},{f(-34*k)} {f(-64*k)},{f(-36*k)} '
            f'L{f(-36*k)},{f(-8*k)} L{f(-36*k)},{f(-70*k)} Q{f(-36*k)},{f(-84*k)} {f(-24*k)},{f(-84*k)} Q{f(-12*k)},{f(-84*k)} {f(-12*k)},{f(-70*k)} '
            f'L{f(-12*k)},{f(-20*k)} L{f(-10*k)},{f(-82*k)} Q{f(-8*k)},{f(-94*k)} {f(2*k)},{f(-94*k)} Q{f(14*k)},{f(-94*k)} {f(14*k)},{f(-80*k)} '
            f'L{f(14*k)},{f(-20*k)} L{f(20*k)},{f(-74*k)} Q{f(22*k)},{f(-86*k)} {f(32*k)},{f(-86*k)} Q{f(44*k)},{f(-84*k)} {f(42*k)},{f(-70*k)} '
            f'L{f(38*k)},{f(-14*k)} L{f(46*k)},{f(-50*k)} Q{f(50*k)},{f(-60*k)} {f(60*k)},{f(-58*k)} Q{f(70*k)},{f(-54*k)} {f(66*k)},{f(-42*k)} '
            f'L{f(50*k)},{f(30*k)} L{f(40*k)},{f(80*k)} Z')
    o.append(path(palm, fill=f'url(#{sk})', stroke=INK, stroke_width=sw(k)))
    o.append(ellipse(-24 * k, -70 * k, 9 * k, 11 * k, fill=GLASS[0], stroke=NAVY[1], stroke_width=f(2 * k)))
    return o


def hex_piece(d, r, k=1.0, blue=False):
    """One piece of the sewer board, centred: a steel hexagon with a pipe bend; blue pieces hold
    water and carry a white drop, so they read without colour too."""
    face = d.rad([(0, WATER[0]), (0.7, WATER[1]), (1, WATER[2])]) if blue else d.rad([(0, STEEL[0]), (0.7, STEEL[1]), (1, STEEL[2])])
    o = [poly(hex_pts(2 * k, 4 * k, r), fill='#000', opacity=0.25),
         poly(hex_pts(0, 0, r), fill=f'url(#{face})', stroke=INK, stroke_width=sw(k)),
         poly(hex_pts(0, 0, r * 0.8), fill='none', stroke='#ffffff', stroke_width=f(1.4 * k), opacity=0.45)]
    for a in (30, 150, 270):
        x, y = r * 0.62 * math.cos(math.radians(a)), r * 0.62 * math.sin(math.radians(a))
        o.append(circle(x, y, 3.2 * k, fill=STEEL[2], stroke=INK, stroke_width=f(0.8 * k)))
    if blue:
        o.append(path(f'M0,{f(-22*k)} C{f(10*k)},{f(-6*k)} {f(16*k)},{f(2*k)} {f(16*k)},{f(10*k)} A{f(16*k)},{f(16*k)} 0 0 1 {f(-16*k)},{f(10*k)} '
                      f'C{f(-16*k)},{f(2*k)} {f(-10*k)},{f(-6*k)} 0,{f(-22*k)} Z', fill='#ffffff', stroke=INK, stroke_width=f(1.4 * k)))
    else:
        o.append(circle(0, 0, 14 * k, fill=STEEL[2], stroke=INK, stroke_width=f(1.2 * k)))
        o.append(path(f'M{f(-9*k)},{f(-9*k)} L{f(9*k)},{f(9*k)} M{f(9*k)},{f(-9*k)} L{f(-9*k)},{f(9*k)}', stroke=STEEL[0], stroke_width=f(2.4 * k)))
    return o
