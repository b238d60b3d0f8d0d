"""The chapter's objects, each drawn around its own origin at a given scale, so that the scene,
its close-ups and the item pictures show the same thing."""
from common import *


def pin(d, s=1.0, sw=W_CLOSE):
    """A long brass hairpin with a carnelian head and a little lotus collar, lying left to right."""
    br = d.lin(BRASS, 0, 0, 0, 1)
    return g([
        path(f'M{f(-40 * s)},{f(-2 * s)} L{f(34 * s)},{f(-1.5 * s)} L{f(44 * s)},0 L{f(34 * s)},{f(1.5 * s)} L{f(-40 * s)},{f(2 * s)} Z',
             fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.6),
        ellipse(-38 * s, 0, 5 * s, 7 * s, fill=AMBER, stroke=INK, stroke_width=sw * 0.5),
        circle(-48 * s, 0, 9 * s, fill=CARNELIAN, stroke=INK, stroke_width=sw * 0.7),
        circle(-51 * s, -3 * s, 3 * s, fill='#f08a78', stroke='none'),
    ])


def saw(d, s=1.0, sw=W_CLOSE):
    """A small bow saw: a dark wooden handle and a steel blade with teeth, blade pointing right."""
    st = d.lin([(0, '#f4f6f8'), (0.5, '#c2c8ce'), (1, '#8a9096')], 0, 0, 0, 1)
    wd = d.lin(WOOD, 0, 0, 0, 1)
    teeth = ''.join(f' L{f((-10 + 7 * k + 3.5) * s)},{f(14 * s)} L{f((-10 + 7 * (k + 1)) * s)},{f(9 * s)}' for k in range(9))
    return g([
        path(f'M{f(-10 * s)},{f(-9 * s)} L{f(54 * s)},{f(-5 * s)} L{f(54 * s)},{f(9 * s)}' + ''.join(
            f' L{f((54 - 7 * k - 3.5) * s)},{f(14 * s)} L{f((54 - 7 * (k + 1)) * s)},{f(9 * s)}' for k in range(9)) + ' Z',
             fill=f'url(#{st})', stroke=INK, stroke_width=sw * 0.6),
        circle(46 * s, 0, 2.5 * s, fill='#6a7076'),
        path(f'M{f(-10 * s)},{f(-14 * s)} L{f(-46 * s)},{f(-18 * s)} Q{f(-58 * s)},{f(0)} {f(-46 * s)},{f(18 * s)} L{f(-10 * s)},{f(14 * s)} Z',
             fill=f'url(#{wd})', stroke=INK, stroke_width=sw * 0.7),
        ellipse(-34 * s, 0, 8 * s, 7 * s, fill='#2a1a0e', stroke=INK, stroke_width=sw * 0.4),
        circle(-16 * s, -8 * s, 2.2 * s, fill='#e2bf62'), circle(-16 * s, 8 * s, 2.2 * s, fill='#e2bf62'),
    ])


def arrow(d, s=1.0, sw=W_CLOSE):
    """An arrow pointing right: a reed shaft, a steel head and green and red fletching."""
    st = d.lin([(0, '#eef2f4'), (1, '#8a9096')], 0, 0, 0, 1)
    return g([
        rect(-52 * s, -2 * s, 96 * s, 4 * s, fill='#c9a26a', stroke=INK, stroke_width=sw * 0.5),
        path(f'M{f(42 * s)},{f(-8 * s)} L{f(60 * s)},0 L{f(42 * s)},{f(8 * s)} L{f(46 * s)},0 Z', fill=f'url(#{st})', stroke=INK, stroke_width=sw * 0.6),
        path(f'M{f(-52 * s)},{f(-2 * s)} L{f(-38 * s)},{f(-2 * s)} L{f(-46 * s)},{f(-12 * s)} L{f(-60 * s)},{f(-12 * s)} Z', fill=MALACHITE, stroke=INK, stroke_width=sw * 0.5),
        path(f'M{f(-52 * s)},{f(2 * s)} L{f(-38 * s)},{f(2 * s)} L{f(-46 * s)},{f(12 * s)} L{f(-60 * s)},{f(12 * s)} Z', fill=CARNELIAN, stroke=INK, stroke_width=sw * 0.5),
    ])


def bow(d, s=1.0, sw=W_CLOSE):
    """A recurved bow of dark lacquered wood with gold tips and bands, string on the left."""
    wd = d.lin([(0, '#9a3a22'), (0.5, '#6e2414'), (1, '#4a160a')], 0, 0, 1, 0)
    limb = (f'M{f(-6 * s)},{f(-56 * s)} C{f(14 * s)},{f(-44 * s)} {f(20 * s)},{f(-20 * s)} {f(20 * s)},0 '
            f'C{f(20 * s)},{f(20 * s)} {f(14 * s)},{f(44 * s)} {f(-6 * s)},{f(56 * s)} '
            f'L{f(-2 * s)},{f(60 * s)} C{f(22 * s)},{f(46 * s)} {f(28 * s)},{f(20 * s)} {f(28 * s)},0 '
            f'C{f(28 * s)},{f(-20 * s)} {f(22 * s)},{f(-46 * s)} {f(-2 * s)},{f(-60 * s)} Z')
    return g([
        line(-4 * s, -58 * s, -4 * s, 58 * s, stroke='#6a5a40', stroke_width=max(1, 1.3 * s)),
        path(limb, fill=f'url(#{wd})', stroke=INK, stroke_width=sw * 0.6),
        rect(19 * s, -9 * s, 10 * s, 18 * s, fill='#e2bf62', stroke=INK, stroke_width=sw * 0.4),
        circle(-4 * s, -59 * s, 3.2 * s, fill='#e2bf62', stroke=INK, stroke_width=sw * 0.3),
        circle(-4 * s, 59 * s, 3.2 * s, fill='#e2bf62', stroke=INK, stroke_width=sw * 0.3),
    ])


def lever(d, s=1.0, sw=W_CLOSE):
    """A brass lever: a rod with a round lapis knob on top and a square foot that fits a socket."""
    br = d.lin(BRASS, 0, 0, 1, 0)
    return g([
        rect(-5 * s, -44 * s, 10 * s, 76 * s, fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.6),
        rect(-12 * s, 28 * s, 24 * s, 14 * s, fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.6),
        circle(0, -50 * s, 12 * s, fill=LAPIS, stroke=INK, stroke_width=sw * 0.6),
        circle(-4 * s, -54 * s, 3.5 * s, fill='#8fb0f0'),
    ])


def roll(d, s=1.0, sw=W_CLOSE, tied=True):
    """A rolled paper lying across, tied with a bit of red cord."""
    pp = d.lin(PAPER, 0, 0, 0, 1)
    o = [rect(-34 * s, -10 * s, 68 * s, 20 * s, rx=3 * s, fill=f'url(#{pp})', stroke=INK, stroke_width=sw * 0.6),
         ellipse(34 * s, 0, 4 * s, 10 * s, fill='#efdcb0', stroke=INK, stroke_width=sw * 0.5),
         path(f'M{f(34 * s)},0 m{f(-1.5 * s)},0 a{f(1.5 * s)},{f(4 * s)} 0 1 0 {f(3 * s)},0', fill='none', stroke='#b89a66', stroke_width=sw * 0.3)]
    if tied:
        o.append(rect(-4 * s, -11 * s, 8 * s, 22 * s, fill=CARNELIAN, stroke=INK, stroke_width=sw * 0.4))
    return g(o)


def scroll_open(d, w, h, sw=W_CLOSE):
    """An unrolled sheet, centred: paper with a roll at each end."""
    pp = d.lin(PAPER, 0, 0, 1, 1)
    rl = d.lin([(0, '#e8d4a4'), (0.5, '#fbf1d6'), (1, '#c8ae78')], 0, 0, 1, 0)
    return g([
        rect(-w / 2, -h / 2, w, h, fill=f'url(#{pp})', stroke=INK, stroke_width=sw * 0.7),
        rect(-w / 2 - 10, -h / 2 - 6, 20, h + 12, rx=9, fill=f'url(#{rl})', stroke=INK, stroke_width=sw * 0.7),
        rect(w / 2 - 10, -h / 2 - 6, 20, h + 12, rx=9, fill=f'url(#{rl})', stroke=INK, stroke_width=sw * 0.7),
        rect(-w / 2 + 18, -h / 2 + 10, w - 36, h - 20, fill='none', stroke=CARNELIAN, stroke_width=sw * 0.4, stroke_opacity=0.6),
    ])


def pot(d, col, kind, s=1.0, sw=W_CLOSE):
    """A pigment pot: a round marble jar filled with its colour, its shape carved on the front."""
    o = [path(f'M{f(-26 * s)},{f(-18 * s)} C{f(-34 * s)},{f(4 * s)} {f(-26 * s)},{f(26 * s)} 0,{f(28 * s)} '
              f'C{f(26 * s)},{f(26 * s)} {f(34 * s)},{f(4 * s)} {f(26 * s)},{f(-18 * s)} Z',
              fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=sw * 0.7),
         ellipse(0, -18 * s, 26 * s, 7 * s, fill=col, stroke=INK, stroke_width=sw * 0.6),
         ellipse(-8 * s, -19 * s, 8 * s, 2 * s, fill='#ffffff', fill_opacity=0.35),
         g(path(shape_path(kind, 11 * s), fill=col, stroke=INK, stroke_width=sw * 0.5), transform=f'translate(0 {f(6 * s)})')]
    return g(o)


def cage(d, s=1.0, sw=W_CLOSE, cut=False):
    """A brass birdcage with a domed top and a ring to hang it by."""
    br = d.lin(BRASS, 0, 0, 1, 0)
    o = [circle(0, -82 * s, 7 * s, fill='none', stroke='#b08630', stroke_width=3 * s),
         path(f'M{f(-50 * s)},{f(-30 * s)} C{f(-50 * s)},{f(-66 * s)} {f(-20 * s)},{f(-76 * s)} 0,{f(-76 * s)} '
              f'C{f(20 * s)},{f(-76 * s)} {f(50 * s)},{f(-66 * s)} {f(50 * s)},{f(-30 * s)} Z', fill='#3a2a1c', fill_opacity=0.15,
              stroke=INK, stroke_width=sw * 0.6)]
    bars = []
    for k in range(9):
        x = (-48 + 12 * k) * s
        if cut and k in (3, 4, 5):
            bars.append(line(x, 40 * s, x, 58 * s, stroke='#c9a04a', stroke_width=3 * s))
            bars.append(line(x, -30 * s, x, -14 * s, stroke='#c9a04a', stroke_width=3 * s))
            continue
        bars.append(line(x, -30 * s, x, 58 * s, stroke='#c9a04a', stroke_width=3 * s))
        top = -30 * s
        bars.append(path(f'M{f(x)},{f(top)} Q{f(x * 0.6)},{f(-70 * s)} 0,{f(-76 * s)}', fill='none', stroke='#c9a04a', stroke_width=2.4 * s))
    o.append(g(bars))
    o.append(rect(-54 * s, -34 * s, 108 * s, 8 * s, rx=3 * s, fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.5))
    o.append(rect(-56 * s, 56 * s, 112 * s, 12 * s, rx=3 * s, fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.5))
    o.append(path(f'M{f(-20 * s)},{f(68 * s)} L{f(-26 * s)},{f(80 * s)} M{f(20 * s)},{f(68 * s)} L{f(26 * s)},{f(80 * s)}', stroke='#b08630', stroke_width=3 * s, fill='none'))
    return g(o)


def chest(d, s=1.0, sw=W_CLOSE, open_=False):
    """A sheesham chest with marble inlay panels and brass corners; the keyhole plate at (0, 10 s)."""
    wd = d.lin(WOOD, 0, 0, 0, 1)
    br = d.lin(BRASS, 0, 0, 1, 1)
    o = []
    if open_:
        o.append(path(f'M{f(-120 * s)},{f(-40 * s)} L{f(-110 * s)},{f(-150 * s)} L{f(110 * s)},{f(-150 * s)} L{f(120 * s)},{f(-40 * s)} Z',
                      fill=f'url(#{wd})', stroke=INK, stroke_width=sw))
        o.append(path(f'M{f(-100 * s)},{f(-52 * s)} L{f(-94 * s)},{f(-136 * s)} L{f(94 * s)},{f(-136 * s)} L{f(100 * s)},{f(-52 * s)} Z',
                      fill='#7a2a1e', stroke=INK, stroke_width=sw * 0.5))
        o.append(inlay_flower(0, -96 * s, 1.3 * s))
        o.append(rect(-120 * s, -44 * s, 240 * s, 20 * s, fill='#2a1a0e', stroke=INK, stroke_width=sw))
    o.append(rect(-120 * s, -30 * s, 240 * s, 110 * s, rx=4 * s, fill=f'url(#{wd})', stroke=INK, stroke_width=sw))
    for side in (-1, 1):
        o.append(rect((side * 62 - 38) * s, -14 * s, 76 * s, 74 * s, rx=4 * s, fill=f'url(#{d.lin(MARBLE, 0, 0, 1, 1)})', stroke=INK, stroke_width=sw * 0.5))
        o.append(inlay_flower(side * 62 * s, 26 * s, 1.1 * s))
    if not open_:
        o.append(path(f'M{f(-124 * s)},{f(-30 * s)} L{f(-120 * s)},{f(-62 * s)} Q0,{f(-84 * s)} {f(120 * s)},{f(-62 * s)} L{f(124 * s)},{f(-30 * s)} Z',
                      fill=f'url(#{wd})', stroke=INK, stroke_width=sw))
        o.append(path(f'M{f(-100 * s)},{f(-44 * s)} Q0,{f(-62 * s)} {f(100 * s)},{f(-44 * s)}', fill='none', stroke='#e2bf62', stroke_width=2 * s))
    for cx in (-120, 120):
        for cy in (-30, 80):
            o.append(rect((cx - 8) * s, (cy - 8) * s, 16 * s, 16 * s, fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.4))
    o.append(rect(-14 * s, -6 * s, 28 * s, 36 * s, rx=4 * s, fill=f'url(#{br})', stroke=INK, stroke_width=sw * 0.6))
    o.append(path(f'M0,{f(4 * s)} m{f(-4 * s)},0 a{f(4 * s)},{f(4 * s)} 0 1 1 {f(8 * s)},0 l{f(-2 * s)},{f(12 * s)} h{f(-4 * s)} Z', fill='#1a120a'))
    return g(o)


def tube_frame(d, s=1.0, sw=W_CLOSE):
    """The colour bar's glass tube on a marble foot, with a brass cap (drawn around its base)."""
    gl = d.lin([(0, '#ffffff', 0.55), (0.3, '#e6f2f8', 0.25), (1, '#b8d0dc', 0.4)], 0, 0, 1, 0)
    return g([
        rect(-30 * s, -330 * s, 60 * s, 330 * s, rx=26 * s, fill=f'url(#{gl})', stroke=INK, stroke_width=sw * 0.8),
    ])
