"""Palette and shared drawings of chapter 18: imperial red lacquer, gold, glazed yellow roof tiles,
the blue-green painted beams of the palace halls; the runes, lanterns, chicks, sticks and tiles that
several entries draw."""
import math
from svg import *

RED = [(0, '#c8402e'), (0.5, '#a8281f'), (1, '#7a1812')]
RED_FLAT = '#a8281f'
RED_DARK = '#5e120d'
GOLD = [(0, '#fff0a8'), (0.5, '#e6b53a'), (1, '#9a6a14')]
GOLD_FLAT = '#e0ad35'
GOLD_DARK = '#7a5410'
GLAZE = [(0, '#ffe27a'), (0.5, '#f0b92a'), (1, '#b87a10')]      # glazed yellow roof tiles
TEAL = '#2f7f78'
BLUE = '#2d5a96'
GREEN = '#3f8a4a'
JADE = [(0, '#b9e3c6'), (0.55, '#6fb38a'), (1, '#2f6e50')]
IVORY = [(0, '#fffaf0'), (0.6, '#f1e6cc'), (1, '#d6c39a')]
MARBLE = '#efe9dc'
WOOD = [(0, '#b57a44'), (0.5, '#8a5428'), (1, '#5a3416')]
LINE = '#3a1a10'          # outline of everything the player touches
SW = 1.6                  # outline weight at scene scale


def grad(doc, stops, x2=0, y2=1):
    return f'url(#{doc.lin(stops, 0, 0, x2, y2)})'


def shadow(doc, cx, cy, rx, ry, op=0.35):
    gr = doc.rad([(0, '#1a0a04', op), (1, '#1a0a04', 0)])
    return ellipse(cx, cy, rx, ry, fill=f'url(#{gr})')


def glow(doc, cx, cy, r, col, op=0.8):
    gr = doc.rad([(0, col, op), (0.5, col, op * 0.4), (1, col, 0)])
    return circle(cx, cy, r, fill=f'url(#{gr})')


# ---------------------------------------------------------------- runes
# Twelve runes carved on the cabinet's tablet, numbered row by row (four to a row). Each is drawn in
# a box of about 60 x 60 around (0, 0). The chapter's clues show 1, 3, 5 (the lanterns), 4, 11 (the
# picture under the plank) and 8, 10 (the chicks' last pattern).
RUNE_NAMES = {1: 'sun', 2: 'mountain', 3: 'water', 4: 'moon', 5: 'cloud', 6: 'cross', 7: 'gate',
              8: 'chevron', 9: 'peak', 10: 'bars', 11: 'eye', 12: 'lightning'}


def rune(k, col, w=5.0, s=1.0):
    """Rune k as strokes of colour `col`, width `w`, scaled by `s`."""
    st = dict(stroke=col, stroke_width=w / s, fill='none', stroke_linecap='round', stroke_linejoin='round')
    fillc = dict(fill=col)
    o = []
    if k == 1:
        o = [circle(0, 0, 22, **st), circle(0, 0, 6, **fillc)]
    elif k == 2:
        o = [path('M-24,18 L-24,-4 M0,18 L0,-22 M24,18 L24,-4 M-24,18 L24,18', **st)]
    elif k == 3:
        o = [path(f'M-24,{y} q6,-8 12,0 t12,0 t12,0 t12,0', **st) for y in (-14, 0, 14)]
    elif k == 4:
        o = [path('M6,-22 A22,22 0 1 0 6,22 A16,16 0 1 1 6,-22 Z', **st)]
    elif k == 5:
        o = [path('M0,0 m-2,0 a4,4 0 1 1 8,0 a10,10 0 1 1 -18,-2 a15,15 0 1 1 28,4 a21,21 0 0 1 -14,16', **st)]
    elif k == 6:
        o = [path('M0,-24 L0,24 M-24,0 L24,0', **st), circle(0, 0, 5, **fillc)]
    elif k == 7:
        o = [path('M-20,22 L-20,-20 L20,-20 L20,22 M-26,-20 L26,-20 M-20,-6 L20,-6', **st)]
    elif k == 8:
        o = [path('M-16,-24 L16,0 L-16,24', **st)]
    elif k == 9:
        o = [path('M-24,20 L0,-22 L24,20 Z', **st)]
    elif k == 10:
        o = [path('M-22,-10 L22,-10 M-22,10 L22,10', **st)]
    elif k == 11:
        o = [path('M-26,0 L0,-18 L26,0 L0,18 Z', **st), circle(0, 0, 5, **fillc)]
    elif k == 12:
        o = [path('M8,-24 L-10,-2 L8,2 L-8,24', **st)]
    return g(o, transform=f'scale({f(s)})') if s != 1 else g(o)


# ---------------------------------------------------------------- lanterns
def lantern(doc, s=1.0, lit=False):
    """A palace lantern hanging from (0, 0): a gold cap, a round red silk body, a gold foot and a
    tassel. `lit` glows."""
    body = [(0, '#ffe7a0'), (0.45, '#ff8a3a'), (1, '#c8321c')] if lit else [(0, '#b8402e'), (0.6, '#8a2418'), (1, '#5a140c')]
    bg = doc.rad(body, 0.45, 0.4, 0.65)
    o = []
    if lit:
        o.append(glow(doc, 0, 60 * s, 95 * s, '#ffd27a', 0.55))
    o += [line(0, 0, 0, 18 * s, stroke=GOLD_DARK, stroke_width=2 * s),
          rect(-16 * s, 16 * s, 32 * s, 10 * s, rx=3 * s, fill=grad(doc, GOLD), stroke=LINE, stroke_width=SW * s * 0.8),
          ellipse(0, 60 * s, 38 * s, 36 * s, fill=f'url(#{bg})', stroke=LINE, stroke_width=SW * s)]
    for dx in (-22, 0, 22):
        o.append(path(f'M{f(dx * 0.5 * s)},{f(26 * s)} Q{f(dx * 1.25 * s)},{f(60 * s)} {f(dx * 0.5 * s)},{f(94 * s)}',
                      stroke='#f0c060' if lit else '#4a0e08', stroke_width=1.2 * s, fill='none', opacity=0.7))
    o += [rect(-14 * s, 92 * s, 28 * s, 9 * s, rx=3 * s, fill=grad(doc, GOLD), stroke=LINE, stroke_width=SW * s * 0.8)]
    for dx in (-6, -2, 2, 6):
        o.append(line(dx * s, 101 * s, dx * 1.3 * s, 124 * s, stroke='#c8281c', stroke_width=2 * s, stroke_linecap='round'))
    return o


# ---------------------------------------------------------------- chicks
def chick(doc, s=1.0):
    """A fluffy yellow chick facing right, centred on (0, 0)."""
    bd = doc.rad([(0, '#fff6b0'), (0.6, '#ffd83a'), (1, '#e0a414')], 0.4, 0.35, 0.7)
    o = [shadow(doc, 0, 22 * s, 22 * s, 5 * s, 0.4),
         ellipse(-2 * s, 6 * s, 20 * s, 17 * s, fill=f'url(#{bd})', stroke='#8a5a10', stroke_width=1.3 * s),
         circle(8 * s, -10 * s, 12 * s, fill=f'url(#{bd})', stroke='#8a5a10', stroke_width=1.3 * s),
         path(f'M{f(-14 * s)},{f(2 * s)} q{f(8 * s)},{f(-6 * s)} {f(14 * s)},{f(2 * s)} q{f(-6 * s)},{f(10 * s)} {f(-14 * s)},{f(-2 * s)}z',
              fill='#f0b820', stroke='#8a5a10', stroke_width=1 * s),
         poly([(19 * s, -12 * s), (27 * s, -9 * s), (19 * s, -6 * s)], fill='#f07a1a', stroke='#8a3a08', stroke_width=0.9 * s),
         circle(12 * s, -13 * s, 2.2 * s, fill='#2a1a08'),
         circle(12.7 * s, -13.7 * s, 0.7 * s, fill='#fff'),
         path(f'M{f(2 * s)},{f(-21 * s)} q{f(2 * s)},{f(-6 * s)} {f(6 * s)},{f(-3 * s)}', stroke='#e0a414', stroke_width=2 * s, fill='none'),
         line(-6 * s, 22 * s, -6 * s, 26 * s, stroke='#e07a1a', stroke_width=2 * s),
         line(3 * s, 22 * s, 3 * s, 26 * s, stroke='#e07a1a', stroke_width=2 * s)]
    return o


# ---------------------------------------------------------------- the stick lock
def stick(doc, angle, length=100, s=1.0):
    """A lacquered stick turning about (0, 0): red with a gold dragon-head cap at one end and a plain
    dark cap at the other, so every one of its eight turns reads differently."""
    L = length / 2
    o = [g([rect(-L, -7 * s, 2 * L, 14 * s, rx=7 * s, fill=grad(doc, RED), stroke=LINE, stroke_width=SW * s),
            rect(-L + 10 * s, -2 * s, 2 * L - 30 * s, 3 * s, rx=1.5 * s, fill='#e88a6a', opacity=0.6),
            circle(L - 4 * s, 0, 11 * s, fill=grad(doc, GOLD), stroke=LINE, stroke_width=SW * s),
            circle(L - 1 * s, -3 * s, 2.4 * s, fill=LINE),
            circle(-L + 3 * s, 0, 8 * s, fill='#3a1a10', stroke=LINE, stroke_width=SW * s)],
           transform=f'rotate({f(angle)})'),
         circle(0, 0, 9 * s, fill=grad(doc, GOLD), stroke=LINE, stroke_width=SW * s), circle(0, 0, 3 * s, fill=GOLD_DARK)]
    return o


def cane(doc, x, y, angle, length, s=1.0):
    """A bamboo cane painted on silk, centred on (x, y) and leaning at `angle` (0: lying flat)."""
    L = length / 2
    o = [rect(-L, -5 * s, 2 * L, 10 * s, rx=4 * s, fill='#4f8a3a', stroke='#24461c', stroke_width=1.2 * s)]
    for t in (-0.5, 0, 0.5):
        o.append(rect(t * L - 2 * s, -6 * s, 4 * s, 12 * s, rx=1.5 * s, fill='#2f5a24'))
    o.append(path(f'M{f(-L * 0.2)},-5 q{f(14 * s)},{f(-18 * s)} {f(30 * s)},{f(-20 * s)} q{f(-10 * s)},{f(10 * s)} {f(-30 * s)},{f(20 * s)}z',
                  fill='#5fa048', stroke='#24461c', stroke_width=0.8 * s))
    return g(o, transform=f'translate({f(x)} {f(y)}) rotate({f(angle)})')


# ---------------------------------------------------------------- mahjong faces
TILE_W, TILE_H = 76, 150


def tile_body(doc):
    iv = doc.lin(IVORY, 0, 0, 1, 1)
    jd = doc.lin(JADE, 0, 0, 0, 1)
    return [rect(5, 6, TILE_W, TILE_H, rx=9, fill='#1a0a04', opacity=0.35),
            rect(3, 4, TILE_W, TILE_H, rx=9, fill=f'url(#{jd})', stroke=LINE, stroke_width=1.4),
            rect(0, 0, TILE_W, TILE_H, rx=9, fill=f'url(#{iv})', stroke=LINE, stroke_width=1.6),
            rect(5, 5, TILE_W - 10, TILE_H - 10, rx=6, fill='none', stroke='#c9b27a', stroke_width=1.2)]


def tile_face(doc, k):
    """Face k (1..8) of a mahjong tile, drawn around the middle of the tile: each a different shape and
    colour, with a row of one to eight dots under it so no two can be mixed up."""
    cx, cy = TILE_W / 2, 62
    o = []
    if k == 1:   # red peony
        for i in range(6):
            a = i * 60
            o.append(ellipse(0, -13, 9, 14, fill='#d8342a', stroke='#6a1008', stroke_width=1, transform=f'rotate({a})'))
        o.append(circle(0, 0, 7, fill='#ffd04a', stroke='#6a1008', stroke_width=1))
    elif k == 2:  # bamboo
        for dx in (-12, 0, 12):
            o.append(rect(dx - 4, -28, 8, 56, rx=3, fill='#3f8a3a', stroke='#1e4a1a', stroke_width=1))
            o += [rect(dx - 5, -10, 10, 3, fill='#1e4a1a'), rect(dx - 5, 10, 10, 3, fill='#1e4a1a')]
    elif k == 3:  # blue cloud
        o.append(path('M-24,10 a10,10 0 0 1 4,-18 a12,12 0 0 1 22,-4 a10,10 0 0 1 18,8 a9,9 0 0 1 -2,14 z',
                      fill='#4f7fc8', stroke='#1a2e5a', stroke_width=1.4))
        o.append(path('M-12,2 q6,-6 12,0 q6,6 12,0', stroke='#dbe8ff', stroke_width=2, fill='none'))
    elif k == 4:  # gold coin
        o += [circle(0, 0, 24, fill=grad(doc, GOLD, 1, 1), stroke=GOLD_DARK, stroke_width=1.6),
              rect(-7, -7, 14, 14, fill='#f1e6cc', stroke=GOLD_DARK, stroke_width=1.4), circle(0, 0, 19, fill='none', stroke=GOLD_DARK, stroke_width=1)]
    elif k == 5:  # pink lotus
        for a, rx in ((-50, 7), (-25, 8), (0, 9), (25, 8), (50, 7)):
            o.append(ellipse(0, -12, rx, 17, fill='#f08ab0', stroke='#8a1a4a', stroke_width=1, transform=f'rotate({a} 0 8)'))
        o.append(path('M-24,12 q24,10 48,0', stroke='#2f7a4a', stroke_width=4, fill='none', stroke_linecap='round'))
    elif k == 6:  # white crane
        o += [path('M-22,8 q10,-26 30,-20 q-6,10 -2,20 q-14,6 -28,0z', fill='#ffffff', stroke='#2a2a2a', stroke_width=1.3),
              path('M6,-12 q6,-12 14,-14', stroke='#2a2a2a', stroke_width=3, fill='none'),
              circle(21, -26, 4, fill='#d8281c'), line(-4, 12, -6, 28, stroke='#2a2a2a', stroke_width=2), line(2, 12, 4, 28, stroke='#2a2a2a', stroke_width=2),
              path('M-22,8 l-8,6 l10,-2z', fill='#2a2a2a')]
    elif k == 7:  # red lantern
        o += [rect(-6, -28, 12, 5, fill=GOLD_FLAT, stroke=LINE, stroke_width=1), ellipse(0, -3, 18, 21, fill='#d8342a', stroke='#5a0e08', stroke_width=1.4),
              rect(-5, 17, 10, 4, fill=GOLD_FLAT, stroke=LINE, stroke_width=1), line(0, 21, 0, 30, stroke='#d8342a', stroke_width=3),
              line(0, -23, 0, 17, stroke='#f0b050', stroke_width=1)]
    elif k == 8:  # violet fan
        o += [path('M0,18 L-26,-12 A34,34 0 0 1 26,-12 Z', fill='#8a5ac8', stroke='#3a1a6a', stroke_width=1.4)]
        for a in (-36, -18, 0, 18, 36):
            o.append(line(0, 18, 34 * math.sin(math.radians(a)), 18 - 34 * math.cos(math.radians(a)), stroke='#e8d8ff', stroke_width=1))
        o.append(circle(0, 18, 3, fill=GOLD_FLAT, stroke=LINE, stroke_width=0.8))
    pips = []
    cols = {1: '#d8342a', 2: '#3f8a3a', 3: '#4f7fc8', 4: '#c8901c', 5: '#e06a9a', 6: '#2a2a2a', 7: '#d8342a', 8: '#8a5ac8'}
    per_row = 4
    for i in range(k):
        r, c = divmod(i, per_row)
        n = min(per_row, k - r * per_row)
        pips.append(circle(cx + (c - (n - 1) / 2) * 13, 108 + r * 14, 4.2, fill=cols[k], stroke=LINE, stroke_width=0.7))
    return [g(o, transform=f'translate({f(cx)} {f(cy)})')] + pips


# ---------------------------------------------------------------- the matches
def matchbox(doc, s=1.0):
    """A red-and-gold matchbox, its drawer half open with matches, centred on (0, 0)."""
    o = [shadow(doc, 2 * s, 20 * s, 34 * s, 6 * s, 0.45),
         rect(-30 * s, -8 * s, 46 * s, 24 * s, rx=2 * s, fill='#d8c79a', stroke=LINE, stroke_width=SW * s)]
    for i in range(6):
        x = (-24 + i * 7) * s
        o += [line(x, -6 * s, x - 4 * s, -26 * s, stroke='#e8d0a0', stroke_width=3 * s, stroke_linecap='round'),
              circle(x - 4.5 * s, -27 * s, 3.4 * s, fill='#c8281c', stroke='#5a0e08', stroke_width=0.8 * s)]
    o += [rect(-10 * s, -4 * s, 44 * s, 22 * s, rx=2 * s, fill=grad(doc, RED, 1, 1), stroke=LINE, stroke_width=SW * s),
          rect(-4 * s, 1 * s, 32 * s, 12 * s, rx=1.5 * s, fill='none', stroke=GOLD_FLAT, stroke_width=1.4 * s),
          circle(12 * s, 7 * s, 4 * s, fill=GOLD_FLAT),
          rect(30 * s, -3 * s, 4 * s, 20 * s, fill='#5a3416')]
    return o
