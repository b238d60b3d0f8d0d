"""CloseupRoom8_1.svg: the shaft in the foot of the left wall. A lashed grate closes it; behind, a
flask of tonic on a shelf; below, a plank floor over the pit where the gate's mechanism waits for
its two cogs. The tumi knife leans on a ledge to the left, the byrkalka hangs on a peg to the right.
Drawings are in close-up units; `placed` lets the scene use them small."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from objects import tumi, pestle, potion as potion_art, cog1, cog2, cog
from layout import *

K = 3.54
S = SHAFT
FY = SHAFT_FLOOR_Y


def opening():
    return trap(S['cx'], S['top'], S['bottom'], S['wt'], S['wb'])


def width_at(y):
    t = (y - S['top']) / (S['bottom'] - S['top'])
    return S['wt'] + (S['wb'] - S['wt']) * t


def frame(doc):
    """The jamb stones round the opening and the shaft's stone-lined inside above the floor."""
    o = []
    jam = doc.lin([(0, '#e2d9c4'), (1, '#a99d86')], 0, 0, 1, 0)
    o.append(poly(trap(S['cx'], S['top'] - 34, S['bottom'] + 6, S['wt'] + 60, S['wb'] + 70), fill=f'url(#{jam})', stroke=GRANITE_DARK, stroke_width=SW * 1.6))
    o.append(path(pillow(S['cx'] - S['wt'] / 2 - 60, S['top'] - 56, S['wt'] + 120, 34, 8), fill=f'url(#{doc.lin([(0, "#ddd4bf"), (1, "#a0957e")])})',
                  stroke=GRANITE_DARK, stroke_width=SW * 1.6))
    inside = doc.lin([(0, '#4a4236'), (0.6, '#2e2820'), (1, '#1e1a14')], 0, 0, 0, 1)
    o.append(poly(opening(), fill=f'url(#{inside})', stroke=LINE, stroke_width=SW * 2))
    cl = doc.clip(poly(opening()), key='shaftclip')
    lin = ashlar(doc, S['cx'] - S['wb'] / 2, S['top'], S['wb'], FY - S['top'], 17, row=(34, 44), block=(60, 110), s=1.0, sw=1.2, fine=False)
    o.append(g([lin, rect(S['cx'] - S['wb'] / 2, S['top'], S['wb'], FY - S['top'], fill='#1a140c', opacity=0.55)], clip_path=f'url(#{cl})'))
    # the shelf that holds the flask
    o.append(path(pillow(S['cx'] - width_at(250) / 2 + 2, 248, 170, 18, 4), fill='#8a7f6a', stroke=LINE, stroke_width=SW * 1.2))
    o.append(rect(S['cx'] - width_at(250) / 2 + 6, 266, 160, 8, fill='#000', opacity=0.35))
    return o


def pit(doc, axles=True):
    """Below the floor: a dark pit with the great wheel of the gate's mechanism and two bare axles,
    each with the outline of the cog it takes painted on the stone behind (too deep to make out
    from across the court: the scene leaves them out)."""
    o = []
    y0 = FY
    w = width_at(y0)
    pg = doc.lin([(0, '#0e0b08'), (1, '#2a231a')], 0, 0, 0, 1)
    o.append(poly([(S['cx'] - w / 2, y0), (S['cx'] + w / 2, y0), (S['cx'] + S['wb'] / 2, S['bottom']), (S['cx'] - S['wb'] / 2, S['bottom'])], fill=f'url(#{pg})'))
    cl = doc.clip(poly([(S['cx'] - w / 2, y0), (S['cx'] + w / 2, y0), (S['cx'] + S['wb'] / 2, S['bottom']), (S['cx'] - S['wb'] / 2, S['bottom'])]), key='pitclip')
    inner = []
    # the great wheel behind, turning the chain that lifts the gate
    inner.append(g(cog(doc, 90, 16, [(0, '#8a6a4a'), (0.5, '#5a4028'), (1, '#2e2010')], 1.2), transform=f'translate({S["cx"] + 2} {S["bottom"] + 20})', opacity=0.9))
    inner.append(path(f'M{S["cx"] + 80},{S["bottom"] - 60} L{S["cx"] + 150},{y0 - 4}', stroke='#6a5a44', stroke_width=6, stroke_dasharray='10 4'))
    for (x, y), teeth in ((COG1_1, 8), (COG2_1, 12)) if axles else ():
        pts = []
        for i in range(teeth * 4):
            a = 2 * math.pi * i / (teeth * 4)
            rr = 50 if (i % 4) in (1, 2) else 40
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        inner.append(poly(pts, fill='none', stroke='#e8d8a8', stroke_width=2.4, stroke_dasharray='6 5', opacity=0.75))
        inner.append(circle(x, y, 14, fill='#c98a3c', stroke=LINE, stroke_width=2))
        inner.append(rect(x - 7, y - 7, 14, 14, fill='#4a2e12'))
    o.append(g(inner, clip_path=f'url(#{cl})'))
    return o


def planks(doc):
    """The plank floor over the pit, an iron ring to lift it."""
    y0 = FY
    w = width_at(y0)
    cl = doc.clip(poly([(S['cx'] - w / 2, y0), (S['cx'] + w / 2, y0), (S['cx'] + S['wb'] / 2, S['bottom']), (S['cx'] - S['wb'] / 2, S['bottom'])]), key='floorclip')
    wd = doc.lin([(0, '#b07a44'), (0.5, '#8a5a2c'), (1, '#5e3a18')], 0, 0, 0, 1)
    inner = [rect(S['cx'] - S['wb'] / 2, y0, S['wb'], S['bottom'] - y0, fill=f'url(#{wd})')]
    for i in range(8):
        x = S['cx'] - S['wb'] / 2 + i * S['wb'] / 7
        inner.append(line(x, y0, x, S['bottom'], stroke='#3e2410', stroke_width=2.4))
        inner.append(line(x + 4, y0, x + 4, S['bottom'], stroke='#d8a46a', stroke_width=1, opacity=0.5))
        for yy in (y0 + 16, S['bottom'] - 16):
            inner.append(circle(x + 24, yy, 2.4, fill='#2a1a0a'))
    inner.append(rect(S['cx'] - S['wb'] / 2, y0, S['wb'], 10, fill='#000', opacity=0.3))
    o = [g(inner, clip_path=f'url(#{cl})')]
    o.append(circle(S['cx'], 412, 15, fill='none', stroke='#3a3a3a', stroke_width=5))
    o.append(rect(S['cx'] - 10, 392, 20, 8, rx=2, fill='#4a4a4a'))
    return o


def grate(doc):
    """The lashed grate over the whole opening (it stands in front of the floor)."""
    x0 = S['cx'] - S['wt'] / 2 - 14
    return lashed_grate(doc, x0, S['top'] + 8, S['wt'] + 28, S['bottom'] - S['top'] - 16, 7, 5, s=1.6)


def ledge(doc):
    """The stone ledge the knife leans on, jutting from the wall."""
    x, y = KNIFE_1
    return [path(pillow(x - 56, y + 62, 112, 20, 5), fill='#b7ac94', stroke=LINE, stroke_width=SW * 1.4),
            rect(x - 52, y + 82, 104, 8, fill='#000', opacity=0.3)]


def peg(doc):
    x, y = BYRKALKA_1
    return [path(pillow(x - 16, y - 92, 32, 20, 5), fill='#b7ac94', stroke=LINE, stroke_width=SW * 1.4),
            circle(x, y - 82, 5, fill='#6a4a2a')]


def hanging_byrkalka(doc):
    return [path('M0,-82 Q-10,-74 -4,-62', stroke=RED, stroke_width=3, fill='none'),
            g(pestle(doc, 1.9), transform='translate(0 6)'), tap_area(-36, -90, 72, 170)]


def leaning_knife(doc):
    return [g(tumi(doc, 2.0), transform='rotate(-12) translate(0 4)'), tap_area(-52, -70, 104, 136)]


def placed(art, n, x, y):
    """Art drawn at (x, y) of close-up n, as a group whose origin is that point in the scene."""
    return g(art, transform=f'scale({f(1 / k(n))}) translate({f(-x)} {f(-y)})')


def build(out):
    d = Doc('a', (0, 0, 850, 540))
    o = d.out
    o(ashlar(d, 0, 0, 850, 513, 11, row=(62, 80), block=(110, 210), s=1.0, sw=1.6))
    o(g(ground(d, 0, 513, 850, 27, seed=13, s=2.0)))
    o(g(frame(d)))
    o(g(pit(d)))
    o(named('cog1', cog1(d, 1.7), *COG1_1, hidden=True))
    o(named('cog2', cog2(d, 1.7), *COG2_1, hidden=True))
    o(named('floor', planks(d), hidden=True))
    o(named('potion', potion_art(d, 1.9), *POTION_1))
    o(named('shaft_grid', planks(d) + grate(d)))
    o(named('btn_interaction', tap_area(S['cx'] - S['wb'] / 2, S['top'] - 10, S['wb'], S['bottom'] - S['top'] + 14)))
    o(g(ledge(d)))
    o(named('knife', leaning_knife(d), *KNIFE_1))
    o(g(peg(d)))
    o(named('byrkalka', hanging_byrkalka(d), *BYRKALKA_1))
    d.write(out, 'Close-up 1 of chapter 8: the shaft. shaft_grid (grate and floor), floor, potion, the cogs cog1 and cog2 in the pit, '
                 'btn_interaction over the opening, knife and byrkalka. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
