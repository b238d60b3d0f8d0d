"""CloseupRoom8_4.svg: the gate. A double-jambed doorway closed by a lattice and a bronze fence, two
niches with the cogs behind their own fences, the crystal slot above them and a window on the
peaks. The objects are drawn around their own centres in close-up units so the scene can place the
same drawings small."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from world import *
from objects import cog1, cog2, crystal
from layout import *

K = 2.656


def cog_niche(doc):
    """A niche for one cog, centred on the cog."""
    n = NICHE_4
    c = (n['top'] + n['bottom']) / 2
    return niche(doc, 0, n['top'] - c, n['bottom'] - c, n['wt'], n['wb'], s=K * 0.55, depth=16)


def niche_fence(doc):
    """Bronze bars in front of a cog niche, rising out of the sill."""
    n = NICHE_4
    c = (n['top'] + n['bottom']) / 2
    w = n['wb'] + 16
    return bars(doc, -w / 2, n['top'] - c - 14, w, n['bottom'] - n['top'] + 16, 5, s=K * 0.7) + \
        [rect(-w / 2 - 8, n['bottom'] - c, w + 16, 12, rx=3, fill='#8a7f6a', stroke=LINE, stroke_width=SW * K * 0.5)]


def door_outline(doc):
    """The doorway's two stepped jambs and the lintel; drawn around (0, 0) = middle of the top."""
    d = DOOR_4
    h = d['bottom'] - d['top']
    o = []
    jam = doc.lin([(0, '#e2d9c4'), (1, '#a99d86')], 0, 0, 1, 0)
    for grow, col in ((56, f'url(#{jam})'), (28, '#c3b8a0')):
        o.append(poly([(-d['wt'] / 2 - grow, -grow * 0.7), (d['wt'] / 2 + grow, -grow * 0.7), (d['wb'] / 2 + grow * 1.1, h), (-d['wb'] / 2 - grow * 1.1, h)],
                      fill=col, stroke=GRANITE_DARK, stroke_width=SW * K * 0.6))
    o.append(path(pillow(-d['wt'] / 2 - 70, -68, d['wt'] + 140, 30, 8), fill=f'url(#{doc.lin([(0, "#ddd4bf"), (1, "#a0957e")])})',
                  stroke=GRANITE_DARK, stroke_width=SW * K * 0.6))
    return o


def door_dark(doc):
    d = DOOR_4
    h = d['bottom'] - d['top']
    gr = doc.lin([(0, '#2a251e'), (1, '#141109')], 0, 0, 0, 1)
    return [poly(trap(0, 0, h, d['wt'], d['wb']), fill=f'url(#{gr})', stroke=LINE, stroke_width=SW * K * 0.8)]


def door_grid(doc):
    """The lattice that closes the doorway: squared timbers, pegged where they cross."""
    d = DOOR_4
    h = d['bottom'] - d['top']
    wd = doc.lin(WOOD, 0, 0, 1, 0)
    wh = doc.lin(WOOD, 0, 0, 0, 1)
    o = door_dark(doc)
    cl = doc.clip(poly(trap(0, 0, h, d['wt'] - 4, d['wb'] - 4)), key='doorclip')
    inner = []
    for i in range(5):
        x = -d['wb'] / 2 + d['wb'] * (i + 0.5) / 5
        inner.append(rect(x - 7, 0, 14, h, fill=f'url(#{wd})', stroke=LINE, stroke_width=SW * K * 0.4))
    for j in range(9):
        y = 20 + j * 56
        inner.append(rect(-d['wb'] / 2, y - 7, d['wb'], 14, fill=f'url(#{wh})', stroke=LINE, stroke_width=SW * K * 0.4))
        for i in range(5):
            x = -d['wb'] / 2 + d['wb'] * (i + 0.5) / 5
            inner.append(circle(x, y, 3.4, fill='#4a2e12'))
    o.append(g(inner, clip_path=f'url(#{cl})'))
    return o


def door_fence(doc):
    d = DOOR_4
    w = d['wb'] + 40
    return bars(doc, -w / 2, 60, w, 430, 7, s=K * 0.75)


def door_open(doc, W):
    """The open doorway: daylight on the path beyond, the green horn of the peak."""
    d = DOOR_4
    h = d['bottom'] - d['top']
    cl = doc.clip(poly(trap(0, 0, h, d['wt'], d['wb'])), key='dooropen')
    inner = [sky(doc, -120, 0, 240, h)]
    inner += peaks(doc, -560, 40, 0.9)
    inner.append(cloud(-20, 50, 0.6))
    path_g = doc.lin([(0, '#d9c8a0'), (1, '#a89068')], 0, 0, 0, 1)
    inner.append(rect(-120, 240, 240, h - 240, fill=f'url(#{doc.lin([(0, "#a6d26a"), (1, "#5f9438")], 0, 0, 0, 1)})'))
    inner.append(poly([(-14, 240), (14, 240), (70, h), (-70, h)], fill=f'url(#{path_g})'))
    for i in range(6):
        y = 260 + i * 40
        inner.append(rect(-20 - i * 9, y, 40 + i * 18, 6 + i, fill='#efe4c8', opacity=0.6))
    inner.append(glow(doc, 0, 140, 150, '#fffbe6', 0.5))
    o = [g(inner, clip_path=f'url(#{cl})')]
    o.append(poly(trap(0, 0, h, d['wt'], d['wb']), fill='none', stroke=LINE, stroke_width=SW * K * 0.8))
    o.append(tap_area(-d['wt'] / 2, 0, d['wt'], W))
    return o


def slot(doc):
    """The crystal slot: a carved stone socket with a gold rim, a sun carved over it."""
    st = doc.lin([(0, '#e2d9c4'), (1, '#9d927c')], 0, 0, 1, 1)
    o = [path(pillow(-62, -58, 124, 116, 14), fill=f'url(#{st})', stroke=LINE, stroke_width=SW * K * 0.7)]
    o.append(ellipse(0, 10, 36, 42, fill='#e8b33c', stroke='#6a4a10', stroke_width=2))
    inn = doc.rad([(0, '#5a3c7a'), (1, '#1e1428')])
    o.append(ellipse(0, 12, 28, 34, fill=f'url(#{inn})'))
    # a small crystal-shaped outline carved above it says what goes in
    o.append(path('M0,-52 L8,-40 L4,-30 L-4,-30 L-8,-40Z', fill='none', stroke='#6c6352', stroke_width=2))
    o.append(tap_area(-62, -58, 124, 116))
    return o


def window(doc):
    """A trapezoid window onto the peaks, centred."""
    cl = doc.clip(poly(trap(0, -80, 80, 90, 110)), key='win')
    inner = [sky(doc, -80, -80, 160, 160)] + peaks(doc, -660, -20, 1.0) + [cloud(20, -40, 0.5)]
    return niche(doc, 0, -80, 80, 90, 110, s=K * 0.55, depth=8) + [g(inner, clip_path=f'url(#{cl})'),
                                                                 poly(trap(0, -80, 80, 90, 110), fill='none', stroke=LINE, stroke_width=SW * K * 0.7)]


WINDOW_4 = (150, 236)


def sign(doc, kind):
    """Carved over each barrier: what lowers it (the crystal, the turned circles, two cogs)."""
    st = dict(stroke='#5a5040', stroke_width=2.4, fill='none', stroke_linejoin='round', stroke_linecap='round')
    o = [path(pillow(-30, -16, 60, 32, 6), fill='#d2c8b2', stroke=GRANITE_DARK, stroke_width=1.4)]
    if kind == 'crystal':
        o.append(path('M0,-11 L7,-2 L4,10 L-4,10 L-7,-2Z M-7,-2 H7', **st))
    elif kind == 'circles':
        o += [circle(0, 0, 11, **st), circle(0, 0, 6, **st), circle(0, 0, 1.6, fill='#5a5040'), line(0, -11, 0, -6, **st)]
    else:
        for cx in (-12, 12):
            o.append(circle(cx, 0, 6, **st))
            for k in range(8):
                a = math.radians(45 * k)
                o.append(line(cx + 6 * math.cos(a), 6 * math.sin(a), cx + 10 * math.cos(a), 10 * math.sin(a), **st))
    return o


def build(out):
    d = Doc('g', (0, 0, 850, 540))
    o = d.out
    o(ashlar(d, 0, 0, 850, 540, 41, row=(58, 76), block=(110, 200), s=1.0, sw=1.6))
    o(g(window(d), transform=f'translate({WINDOW_4[0]} {WINDOW_4[1]})'))
    dc = DOOR_4
    dx, dy = dc['cx'], dc['top']
    o(g(door_outline(d), transform=f'translate({dx} {dy})'))
    o(g(door_dark(d), transform=f'translate({dx} {dy})'))
    nc = (NICHE_4['top'] + NICHE_4['bottom']) / 2
    for (x, _) in (COG1_4, COG2_4):
        o(g(cog_niche(d), transform=f'translate({x} {nc})'))
    for (x, kind) in ((COG1_4[0], 'crystal'), (COG2_4[0], 'circles')):
        o(g(sign(d, kind), transform=f'translate({x} {NICHE_4["top"] - 48})'))
    o(g(sign(d, 'cogs'), transform=f'translate({dx} {dy - 53})'))
    o(named('btn_puzzle', slot(d), *SLOT_4))
    o(named('crystal', g(crystal(d, 1.25), transform='translate(0 -4)'), *SLOT_4, hidden=True))
    o(named('cog1', cog1(d, 1.6) + [tap_area(-52, -52, 104, 104)], *COG1_4, hidden=True))
    o(named('cog2', cog2(d, 1.6) + [tap_area(-52, -52, 104, 104)], *COG2_4, hidden=True))
    # the third fence shuts the first cog's niche, the first fence the second cog's
    o(named('fence_3', niche_fence(d), COG1_4[0], nc))
    o(named('fence_1', niche_fence(d), COG2_4[0], nc))
    o(named('grid', door_grid(d), dx, dy))
    o(named('doorOpen', door_open(d, 430), dx, dy, hidden=True))
    o(named('fence_2', door_fence(d), dx, dy))
    d.write(out, 'Close-up 4 of chapter 8: the gate. Crystal slot btn_puzzle, cogs behind fence_3 (cog1) and fence_1 (cog2), '
                 'the doorway with its grid and fence_2, doorOpen. 850 x 540.')


if __name__ == '__main__':
    build(sys.argv[1])
