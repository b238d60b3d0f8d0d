"""The hall of chapter 18 and the things in it, drawn once at a scale `s` about an anchor so that the
scene and its close-ups show the same objects (the close-ups draw them larger)."""
import math, random
from svg import *
from world import *

# Scene positions (Room18 units).
LANTERNS = [(190, 34), (425, 34), (660, 34)]           # hanging points; runes 1, 3, 5 light on them
LANTERN_RUNES = [1, 3, 5]
WINDOW = (425, 228, 68)                                # moon window: centre and radius
SCROLL = (284, 146, 56, 158)                           # x, y, w, h
PANEL = (92, 170, 140, 140)                            # the chick screen
CHEST = (318, 352)                                     # chest centre on the table
VASE = (548, 356)
TRAY = (462, 372)
CABINET = (600, 168, 130, 300)                         # x, y, w, h
ROPE_HOOK = (760, 330)


def ceiling(doc):
    o = [rect(0, 0, 850, 64, fill=grad(doc, [(0, '#1e3e5a'), (1, '#2d5a78')]))]
    for x in range(-20, 870, 85):
        o.append(g([rect(x, 4, 80, 52, rx=4, fill=TEAL, stroke='#123030', stroke_width=1.4),
                    circle(x + 40, 30, 17, fill=BLUE, stroke=GOLD_FLAT, stroke_width=2),
                    circle(x + 40, 30, 7, fill=GOLD_FLAT),
                    path(f'M{x + 6},30 L{x + 18},16 M{x + 6},30 L{x + 18},44 M{x + 74},30 L{x + 62},16 M{x + 74},30 L{x + 62},44',
                         stroke=GOLD_FLAT, stroke_width=2, fill='none')]))
    o += [rect(0, 56, 850, 14, fill=grad(doc, GOLD)), rect(0, 68, 850, 6, fill=RED_DARK)]
    return o


def wall(doc):
    o = [rect(0, 70, 850, 360, fill=grad(doc, [(0, '#b8321f'), (0.7, '#9a2218'), (1, '#7a1812')]))]
    for x in (250, 600):   # lacquered panels with gold frames
        o.append(rect(x - 1, 90, 2, 320, fill=RED_DARK, opacity=0.5))
    o.append(rect(0, 400, 850, 30, fill='#6e1410'))
    return o


def floor(doc):
    o = [rect(0, 430, 850, 110, fill=grad(doc, [(0, '#8f7a58'), (1, '#5e4e36')]))]
    for i, y in enumerate((430, 452, 478, 508)):
        o.append(line(0, y, 850, y, stroke='#4a3c28', stroke_width=1.2))
        w = 60 + i * 22
        for x in range(-(i * 17) % w, 850, w):
            o.append(line(x, y, x, y + [22, 26, 30, 32][i], stroke='#4a3c28', stroke_width=1))
    o.append(rect(0, 428, 850, 4, fill='#c9b27a', opacity=0.6))
    return o


def column(doc, x, w=52):
    cg = doc.lin([(0, '#7a1812'), (0.3, '#c8402e'), (0.55, '#a8281f'), (1, '#5e120d')], 0, 0, 1, 0)
    o = [rect(x, 60, w, 380, fill=f'url(#{cg})', stroke=LINE, stroke_width=SW)]
    for y in (90, 400):
        o.append(rect(x - 3, y, w + 6, 12, fill=grad(doc, GOLD), stroke=LINE, stroke_width=1.2))
    o.append(path(f'M{x - 8},440 h{w + 16} l-6,-10 h{-w - 4}z', fill=MARBLE, stroke=LINE, stroke_width=1.2))
    return o


def palace_view(doc, cx, cy, r):
    """Through the moon window: blue sky, the glazed yellow roofs of the halls beyond a red wall."""
    cl = doc.clip(circle(cx, cy, r), key=('win', cx, cy, r))
    k = r / 68
    o = [rect(cx - r, cy - r, 2 * r, 2 * r, fill=grad(doc, [(0, '#6fa8e0'), (1, '#d8ecf8')]))]
    def roof(x, y, w, h):
        return [rect(x - w * 0.38, y, w * 0.76, h * 0.9, fill='#b8321f', stroke=LINE, stroke_width=k),
                path(f'M{f(x - w / 2)},{f(y + 2 * k)} Q{f(x - w * 0.3)},{f(y - h * 0.25)} {f(x - w * 0.22)},{f(y - h * 0.5)} H{f(x + w * 0.22)} '
                     f'Q{f(x + w * 0.3)},{f(y - h * 0.25)} {f(x + w / 2)},{f(y + 2 * k)} Z', fill=grad(doc, GLAZE), stroke='#6a4a08', stroke_width=k),
                rect(x - w * 0.22, y - h * 0.56, w * 0.44, h * 0.08, fill='#d99a1a', stroke='#6a4a08', stroke_width=0.7 * k)]
    o += roof(cx - 40 * k, cy + 8 * k, 70 * k, 40 * k) + roof(cx + 34 * k, cy - 4 * k, 96 * k, 56 * k)
    o.append(rect(cx - r, cy + 34 * k, 2 * r, 40 * k, fill='#a8281f', stroke=LINE, stroke_width=k))
    o.append(rect(cx - r, cy + 30 * k, 2 * r, 6 * k, fill=grad(doc, GLAZE)))
    o.append(rect(cx - r, cy + 60 * k, 2 * r, 20 * k, fill=MARBLE))
    return [g(o, clip_path=f'url(#{cl})'), circle(cx, cy, r, fill='none', stroke=GOLD_FLAT, stroke_width=6 * k),
            circle(cx, cy, r + 5 * k, fill='none', stroke=LINE, stroke_width=SW * k)]


def scroll(doc, x, y, w, h, k=1.0):
    """The hanging scroll: four bamboo canes on silk, leaning as the lock's sticks must stand."""
    o = [rect(x - 4 * k, y - 8 * k, w + 8 * k, 8 * k, rx=3 * k, fill=grad(doc, WOOD), stroke=LINE, stroke_width=k),
         rect(x, y, w, h, fill='#3a5a7a', stroke=LINE, stroke_width=k),
         rect(x + 4 * k, y + 6 * k, w - 8 * k, h - 12 * k, fill=grad(doc, [(0, '#fbf3dc'), (1, '#e8d8b0')]), stroke='#8a7040', stroke_width=0.8 * k),
         rect(x - 4 * k, y + h, w + 8 * k, 9 * k, rx=4 * k, fill=grad(doc, WOOD), stroke=LINE, stroke_width=k)]
    # one painted panel per stick, top to bottom, marked with the stick's dots (one to four, as on
    # the lock plate), the cane leaning as that stick must stand
    ph = (h - 20 * k) / 4
    side = min(w - 16 * k, ph - 6 * k)
    for i, a in enumerate((135, 90, 45, 90)):
        px, py = x + (w - side) / 2, y + 10 * k + i * ph + (ph - side) / 2
        o.append(rect(px, py, side, side, rx=2 * k, fill='none', stroke='#b89a5a', stroke_width=0.7 * k))
        o.append(cane(doc, px + side * 0.55, py + side / 2, a, side * 0.8, k * 0.22 * side / 30))
        for dots in range(i + 1):
            o.append(circle(px + side * 0.1, py + side * (0.14 + 0.16 * dots), side * 0.04, fill='#8a2418'))

    return o


def chick_screen(doc, x, y, w, h, k=1.0, cells=True):
    """A carved wooden screen with a 5 x 5 lattice of nest windows."""
    o = [shadow(doc, x + w / 2, y + h + 8 * k, w * 0.55, 8 * k, 0.4),
         rect(x - 8 * k, y - 8 * k, w + 16 * k, h + 16 * k, rx=6 * k, fill=grad(doc, WOOD, 1, 1), stroke=LINE, stroke_width=SW * k),
         rect(x, y, w, h, fill='#3a1e10')]
    c = w / 5
    if cells:
        for r in range(5):
            for q in range(5):
                o.append(rect(x + q * c + 3 * k, y + r * c + 3 * k, c - 6 * k, c - 6 * k, rx=4 * k,
                              fill=grad(doc, [(0, '#6a3a1e'), (1, '#4a2410')]), stroke=GOLD_DARK, stroke_width=0.8 * k))
                o.append(ellipse(x + q * c + c / 2, y + r * c + c * 0.78, c * 0.3, c * 0.09, fill='#b8904a', opacity=0.7))
    return o


def table(doc, cx, top, w, k=1.0):
    return [shadow(doc, cx, top + 90 * k, w * 0.55, 10 * k, 0.45),
            rect(cx - w / 2 + 10 * k, top + 8 * k, 12 * k, 80 * k, fill=RED_DARK, stroke=LINE, stroke_width=k),
            rect(cx + w / 2 - 22 * k, top + 8 * k, 12 * k, 80 * k, fill=RED_DARK, stroke=LINE, stroke_width=k),
            path(f'M{f(cx - w / 2 + 10 * k)},{f(top + 70 * k)} h{f(w - 20 * k)}', stroke=GOLD_FLAT, stroke_width=3 * k),
            rect(cx - w / 2, top, w, 14 * k, rx=3 * k, fill=grad(doc, RED), stroke=LINE, stroke_width=SW * k),
            rect(cx - w / 2, top + 12 * k, w, 5 * k, fill=GOLD_FLAT)]


def chest(doc, cx, cy, k=1.0, opened=False, plate=True):
    """The red lacquer chest with gold corners and the stick-lock plate on its front. Centre (cx, cy),
    about 130 x 80 at k = 1."""
    w, h = 130 * k, 64 * k
    x, y = cx - w / 2, cy - h / 2 + 8 * k
    o = [rect(x, y, w, h, rx=3 * k, fill=grad(doc, RED), stroke=LINE, stroke_width=SW * k)]
    for (px, py) in ((x, y), (x + w - 14 * k, y), (x, y + h - 14 * k), (x + w - 14 * k, y + h - 14 * k)):
        o.append(rect(px, py, 14 * k, 14 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=0.8 * k))
    if opened:
        # the lid thrown back against the wall, the mahjong board in the chest's mouth
        o += [path(f'M{f(x)},{f(y)} L{f(x + 6 * k)},{f(y - 44 * k)} H{f(x + w - 6 * k)} L{f(x + w)},{f(y)} Z', fill=grad(doc, RED), stroke=LINE, stroke_width=SW * k),
              path(f'M{f(x + 4 * k)},{f(y - 2 * k)} L{f(x + 9 * k)},{f(y - 38 * k)} H{f(x + w - 9 * k)} L{f(x + w - 4 * k)},{f(y - 2 * k)} Z', fill='#5e120d'),
              rect(x + 6 * k, y - 6 * k, w - 12 * k, 12 * k, fill='#2a2018', stroke=LINE, stroke_width=0.8 * k)]
        for i in range(6):
            o.append(rect(x + 12 * k + i * 18 * k, y - 10 * k, 14 * k, 10 * k, rx=2 * k, fill='#f1e6cc', stroke=LINE, stroke_width=0.6 * k))
        o.append(g([rect(cx - 18 * k, cy - 4 * k, 36 * k, 30 * k, rx=3 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=k)] +
                   [line(cx - 9 * k + i * 6 * k, cy + 2 * k, cx - 9 * k + i * 6 * k, cy + 20 * k, stroke=GOLD_DARK, stroke_width=1.6 * k) for i in range(4)]))
    else:
        o += [path(f'M{f(x - 4 * k)},{f(y + 2 * k)} Q{f(cx)},{f(y - 26 * k)} {f(x + w + 4 * k)},{f(y + 2 * k)} Z', fill=grad(doc, RED), stroke=LINE, stroke_width=SW * k),
              path(f'M{f(x + 10 * k)},{f(y - 6 * k)} Q{f(cx)},{f(y - 22 * k)} {f(x + w - 10 * k)},{f(y - 6 * k)}', stroke='#e88a6a', stroke_width=2 * k, fill='none', opacity=0.5),
              rect(x - 4 * k, y - 1 * k, w + 8 * k, 6 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=0.8 * k)]
        if plate:
            o.append(rect(cx - 30 * k, cy - 6 * k, 60 * k, 32 * k, rx=4 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=k))
            for i, a in enumerate((0, 0, 0, 0)):
                o.append(g(stick(doc, a, 12 * k / 1.0, 0.12 * k), transform=f'translate({f(cx - 21 * k + i * 14 * k)} {f(cy + 10 * k)})'))
    return o


def vase(doc, cx, cy, k=1.0, opened=False):
    """The glazed yellow vase with blue dragons' clouds and a gold lid; centre of its body (cx, cy)."""
    vg = doc.lin([(0, '#b87a10'), (0.3, '#ffe27a'), (0.6, '#f0b92a'), (1, '#8a5a08')], 0, 0, 1, 0)
    o = [shadow(doc, cx, cy + 62 * k, 44 * k, 8 * k, 0.45),
         path(f'M{f(cx - 14 * k)},{f(cy - 48 * k)} C{f(cx - 16 * k)},{f(cy - 30 * k)} {f(cx - 48 * k)},{f(cy - 22 * k)} {f(cx - 44 * k)},{f(cy + 10 * k)} '
              f'C{f(cx - 40 * k)},{f(cy + 40 * k)} {f(cx - 22 * k)},{f(cy + 56 * k)} {f(cx - 18 * k)},{f(cy + 62 * k)} H{f(cx + 18 * k)} '
              f'C{f(cx + 22 * k)},{f(cy + 56 * k)} {f(cx + 40 * k)},{f(cy + 40 * k)} {f(cx + 44 * k)},{f(cy + 10 * k)} '
              f'C{f(cx + 48 * k)},{f(cy - 22 * k)} {f(cx + 16 * k)},{f(cy - 30 * k)} {f(cx + 14 * k)},{f(cy - 48 * k)} Z',
              fill=f'url(#{vg})', stroke=LINE, stroke_width=SW * k),
         path(f'M{f(cx - 34 * k)},{f(cy + 8 * k)} q{f(10 * k)},{f(-12 * k)} {f(20 * k)},0 t{f(20 * k)},0 t{f(20 * k)},0 t{f(14 * k)},{f(-2 * k)}',
              stroke=BLUE, stroke_width=3 * k, fill='none'),
         path(f'M{f(cx - 30 * k)},{f(cy + 24 * k)} q{f(10 * k)},{f(-10 * k)} {f(20 * k)},0 t{f(20 * k)},0 t{f(20 * k)},0', stroke=BLUE, stroke_width=2.4 * k, fill='none'),
         rect(cx - 17 * k, cy - 52 * k, 34 * k, 7 * k, rx=2 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=k)]
    if opened:
        o += [ellipse(cx, cy - 52 * k, 15 * k, 4 * k, fill='#2a1608'),
              g([ellipse(0, 0, 18 * k, 6 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=k), circle(0, -6 * k, 5 * k, fill=GOLD_FLAT, stroke=LINE, stroke_width=k)],
                transform=f'translate({f(cx + 46 * k)} {f(cy + 56 * k)}) rotate(-20)')]
    else:
        o += [path(f'M{f(cx - 18 * k)},{f(cy - 52 * k)} Q{f(cx)},{f(cy - 68 * k)} {f(cx + 18 * k)},{f(cy - 52 * k)} Z', fill=grad(doc, GOLD), stroke=LINE, stroke_width=k),
              circle(cx, cy - 66 * k, 5 * k, fill=GOLD_FLAT, stroke=LINE, stroke_width=k)]
    return o


def tangram_tray(doc, x, y, w, h, k=1.0):
    """The tray of the rabbit puzzle: a lacquered frame around a pale board."""
    return [rect(x - 10 * k, y - 10 * k, w + 20 * k, h + 20 * k, rx=6 * k, fill=grad(doc, RED, 1, 1), stroke=LINE, stroke_width=SW * k),
            rect(x - 4 * k, y - 4 * k, w + 8 * k, h + 8 * k, rx=3 * k, fill='none', stroke=GOLD_FLAT, stroke_width=2 * k),
            rect(x, y, w, h, fill=grad(doc, [(0, '#f4ead2'), (1, '#dccaa0')]), stroke=LINE, stroke_width=0.8 * k)]


def cabinet(doc, x, y, w, h, k=1.0, opened=False, tablet=True):
    """The tall cabinet of red lacquer with gold hinges; the rune tablet is set in its doors."""
    o = [shadow(doc, x + w / 2, y + h + 4 * k, w * 0.6, 10 * k, 0.45),
         rect(x, y, w, h, rx=4 * k, fill=grad(doc, RED, 1, 0), stroke=LINE, stroke_width=SW * k),
         rect(x - 6 * k, y - 10 * k, w + 12 * k, 14 * k, rx=3 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=k)]
    if opened:
        # the doors swung wide, a stair of light going down behind
        o += [rect(x + 8 * k, y + 10 * k, w - 16 * k, h - 20 * k, fill='#1a0a04'),
              g([rect(x + 8 * k, y + 10 * k + i * (h - 20 * k) / 8, w - 16 * k, (h - 20 * k) / 8 - 1, fill='#ffd27a', opacity=0.12 + i * 0.1) for i in range(8)]),
              glow(doc, x + w / 2, y + h * 0.75, w * 0.5, '#fff0b0', 0.8),
              poly([(x, y + 4 * k), (x - 26 * k, y + 14 * k), (x - 26 * k, y + h - 14 * k), (x, y + h - 4 * k)], fill=grad(doc, RED, 1, 0), stroke=LINE, stroke_width=SW * k),
              poly([(x + w, y + 4 * k), (x + w + 26 * k, y + 14 * k), (x + w + 26 * k, y + h - 14 * k), (x + w, y + h - 4 * k)], fill=grad(doc, RED, 1, 0), stroke=LINE, stroke_width=SW * k)]
    else:
        o += [line(x + w / 2, y + 8 * k, x + w / 2, y + h - 8 * k, stroke=LINE, stroke_width=SW * k),
              rect(x + 8 * k, y + 10 * k, w / 2 - 12 * k, h - 20 * k, rx=2 * k, fill='none', stroke=GOLD_FLAT, stroke_width=2 * k),
              rect(x + w / 2 + 4 * k, y + 10 * k, w / 2 - 12 * k, h - 20 * k, rx=2 * k, fill='none', stroke=GOLD_FLAT, stroke_width=2 * k)]
        for yy in (y + 30 * k, y + h - 40 * k):
            o += [rect(x - 2 * k, yy, 10 * k, 16 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=0.8 * k),
                  rect(x + w - 8 * k, yy, 10 * k, 16 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=0.8 * k)]
        if tablet:
            o += rune_tablet_small(doc, x + w / 2, y + h * 0.42, k)
    return o


def rune_tablet_small(doc, cx, cy, k):
    """The jade tablet set across the cabinet's doors, its twelve runes carved small."""
    w, h = 96 * k, 72 * k
    o = [rect(cx - w / 2 - 4 * k, cy - h / 2 - 4 * k, w + 8 * k, h + 8 * k, rx=5 * k, fill=grad(doc, GOLD), stroke=LINE, stroke_width=k),
         rect(cx - w / 2, cy - h / 2, w, h, rx=3 * k, fill=grad(doc, JADE, 1, 1), stroke=LINE, stroke_width=0.8 * k)]
    for i in range(12):
        r, q = divmod(i, 4)
        o.append(g(rune(i + 1, '#1e4a34', 6, 0.22 * k), transform=f'translate({f(cx - w * 0.36 + q * w * 0.24)} {f(cy - h * 0.3 + r * h * 0.3)})'))
    return o


def rope(doc, x, top, bottom, k=1.0, burnt=False):
    """The thick hemp fuse that climbs the column to the lantern line, coiled on a hook at `bottom`."""
    rg = doc.lin([(0, '#e0c890'), (0.5, '#b8945a'), (1, '#7a5a30')], 0, 0, 1, 0)
    o = []
    if not burnt:
        o.append(rect(x - 5 * k, top, 10 * k, bottom - top, fill=f'url(#{rg})', stroke=LINE, stroke_width=k))
        for yy in range(int(top), int(bottom), max(4, int(10 * k))):
            o.append(line(x - 5 * k, yy, x + 5 * k, yy + 6 * k, stroke='#6a4a20', stroke_width=0.9 * k))
        for i in range(3):
            o.append(ellipse(x, bottom + (8 + i * 10) * k, 22 * k, 9 * k, fill='none', stroke=f'url(#{rg})', stroke_width=8 * k))
            o.append(ellipse(x, bottom + (8 + i * 10) * k, 22 * k, 9 * k, fill='none', stroke=LINE, stroke_width=0.8 * k))
        o.append(path(f'M{f(x + 16 * k)},{f(bottom + 30 * k)} q{f(8 * k)},{f(20 * k)} {f(-4 * k)},{f(40 * k)}', stroke=f'url(#{rg})', stroke_width=9 * k, fill='none', stroke_linecap='round'))
    return o


def closeup_room(doc, floor_y):
    """The hall's red wall seen close, a painted frieze along the top, the brick floor from `floor_y`."""
    o = [rect(0, 0, 850, 540, fill=grad(doc, [(0, '#b8321f'), (0.7, '#9a2218'), (1, '#7a1812')])),
         rect(0, 0, 850, 34, fill=TEAL), rect(0, 30, 850, 10, fill=grad(doc, GOLD))]
    for x in range(-30, 880, 120):
        o += [circle(x + 60, 15, 11, fill=BLUE, stroke=GOLD_FLAT, stroke_width=2), circle(x + 60, 15, 4, fill=GOLD_FLAT),
              path(f'M{x + 14},15 L{x + 30},4 M{x + 14},15 L{x + 30},26 M{x + 106},15 L{x + 90},4 M{x + 106},15 L{x + 90},26',
                   stroke=GOLD_FLAT, stroke_width=2, fill='none')]
    o += [rect(0, floor_y - 24, 850, 24, fill='#6e1410'),
          rect(0, floor_y, 850, 540 - floor_y, fill=grad(doc, [(0, '#8f7a58'), (1, '#5e4e36')]))]
    for i, y in enumerate(range(int(floor_y), 540, 34)):
        o.append(line(0, y, 850, y, stroke='#4a3c28', stroke_width=1.4))
        for x in range((i * 60) % 150, 850, 150):
            o.append(line(x, y, x, min(540, y + 34), stroke='#4a3c28', stroke_width=1.2))
    o.append(rect(0, floor_y - 2, 850, 4, fill='#c9b27a', opacity=0.6))
    return o
