"""CloseupRoom7_3.svg: the gate, its lock seen close (`lock_closeup`) and the symbol puzzle
behind the lock (`puzzle`)."""
import os, sys, math
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
from objects import *
import gate as G
from closeups import backdrop

GATE3 = (425, 530)          # the gate's threshold in the close-up
LOCK3 = (GATE3[0] + G.LOCK[0], GATE3[1] + G.LOCK[1])
ZOOM = 2.6                  # the lock view: the lock box at this scale, centred at LOCK_VIEW
LOCK_VIEW = (425, 330)

# The lock puzzle: frame centres, by name, top row then bottom row; the key and its two buttons.
FRAMES = {'frame_1': (255, 222), 'frame_3': (425, 222), 'frame_5': (595, 222),
          'frame_9': (255, 408), 'frame_11': (425, 408), 'frame_13': (595, 408)}
TILE = 128
KEY_PIC = (425, 86)
KEY_LEFT = (300, 86)
KEY_RIGHT = (550, 86)
RESET = (786, 470)
# The key picture's states: how far the key is turned, clockwise, in degrees. The game shows
# 1 (upright), 4 (a third of a turn) and 6 (two thirds); 2, 3 and 5 lie between.
KEY_TURNS = [0, 40, 80, 120, 180, 240]


def gate_art(d, sw, ajar=0, lock_opened=False, key_in=False, bar=True, hasp_up=False):
    """The gate in close-up coordinates (without the wall)."""
    inner = [G.arch(d, sw), G.doors_and_lock(d, sw, ajar, lock_opened, key_in), G.hooks(sw)]
    if bar:
        inner.append(G.bar_in_place(d, sw))
        inner.append(G.hasp(d, sw, up=hasp_up))
    else:
        inner.append(G.empty_brackets(sw))
    return g(inner, transform=f'translate({GATE3[0]} {GATE3[1]})')


def lock_open_art(d, sw):
    """What opening the lock changes, in close-up coordinates: the box without its staple, the key
    still in it, the hasp swung up."""
    return g(G.lock_opened(d, sw), transform=f'translate({GATE3[0]} {GATE3[1]})')


def bar_lifted_art(d, sw, bk, with_bar=True):
    """The gate again with the bar gone from its brackets and the doors ajar, on a patch of the
    wall; over the arch, the bar on its hooks."""
    cl = d.clip(rect(-G.BAR_X - 24, G.BAR_Y - G.BAR_H / 2 - 16, 2 * G.BAR_X + 48, G.BAR_H + 40), key=('barclip',))
    inner = [g(use(bk, transform=f'translate({-GATE3[0]} {-GATE3[1]})'), clip_path=f'url(#{cl})'),
             G.arch(d, sw), G.doors_and_lock(d, sw, ajar=16, lock_opened=True, key_in=True), G.empty_brackets(sw)]
    if with_bar:
        inner.append(G.bar_lifted_art(d, sw))
    return g(inner, transform=f'translate({GATE3[0]} {GATE3[1]})')


def zoom(inner):
    """Close-up coordinates into the lock view."""
    return g(inner, transform=f'translate({LOCK_VIEW[0]} {LOCK_VIEW[1]}) scale({ZOOM}) translate({-LOCK3[0]} {-LOCK3[1]})')


def to_view(p):
    return (LOCK_VIEW[0] + ZOOM * (p[0] - LOCK3[0]), LOCK_VIEW[1] + ZOOM * (p[1] - LOCK3[1]))


def build(out):
    d = Doc('g', (0, 0, 850, 540))
    o = d.out
    bk = d.group_def(backdrop(d, 522, seed=91, bh=66, bw=160))
    o(in_view(d, use(bk)))
    o(in_view(d, gate_art(d, SW)))
    kx, ky = GATE3[0] + G.KEYHOLE[0], GATE3[1] + G.KEYHOLE[1] + 8
    o(named('small_key_in_lock', G.key_in_hole(d, SW), kx, ky, hidden=True))
    o(named('lock_open', g(lock_open_art(d, SW), transform=f'translate({-LOCK3[0]} {-LOCK3[1]})'), *LOCK3, hidden=True))
    bar_at = (GATE3[0], GATE3[1] + G.HOOK_Y + 12)
    o(named('bar_lifted', g(bar_lifted_art(d, SW, bk), transform=f'translate({-bar_at[0]} {-bar_at[1]})'), *bar_at, hidden=True))
    o(named('btn_lock', tap_area(-72, -58, 144, 140), *LOCK3))
    o(named('btn_lift_bar', tap_area(-G.BAR_X, -34, 2 * G.BAR_X, 64), GATE3[0], GATE3[1] + G.BAR_Y, hidden=True))
    o(lock_view(d, bk))
    o(puzzle(d))
    d.write(out, 'Close-up 3 of chapter 7: the barred gate with the lock, the lock close and the symbol puzzle behind it. 850 x 540.')


def lock_view(d, bk):
    """`lock_closeup`: the lock box filling the view under the bar and its hasp."""
    sw = 3.2 / ZOOM
    base = [zoom([use(bk), gate_art(d, sw)])]
    vig = d.rad([(0, '#000000', 0), (0.7, '#000000', 0), (1, '#1a0e06', 0.55)], 0.5, 0.5, 0.75)
    base.append(rect(0, 0, 850, 540, fill=f'url(#{vig})'))
    kv = to_view((GATE3[0] + G.KEYHOLE[0], GATE3[1] + G.KEYHOLE[1] + 8))
    kids = [in_view(d, base),
            named('lock_key', g(G.key_in_hole(d, sw), transform=f'scale({ZOOM})'), *kv, hidden=True),
            named('lock_open__view', g(in_view(d, zoom(lock_open_art(d, sw))), transform=f'translate({-LOCK_VIEW[0]} {-LOCK_VIEW[1]})'), *LOCK_VIEW, hidden=True),
            named('bar_lifted__view', g(in_view(d, [zoom([bar_lifted_art(d, sw, bk, with_bar=False)]), rect(0, 0, 850, 540, fill=f'url(#{vig})')]),
                                  transform=f'translate({-LOCK_VIEW[0]} {-LOCK_VIEW[1]})'), *LOCK_VIEW, hidden=True),
            named('btn_keylock', tap_area(-110, -120, 220, 250), kv[0], kv[1] - 20, hidden=True)]
    return named('lock_closeup', kids, hidden=True)


def key_state(d, turn):
    """The key in the lock's inner face, seen end on, turned `turn` degrees clockwise."""
    b = d.lin(BRONZE, 0, 0, 1, 0)
    inner = [circle(0, -30, 16, fill='none', stroke=INK, stroke_width=11 + SW), circle(0, -30, 16, fill='none', stroke=f'url(#{b})', stroke_width=11),
             rect(-7, -16, 14, 42, rx=3, fill=f'url(#{b})', stroke=INK, stroke_width=SW),
             path('M7,8 h18 v8 h-6 v6 h6 v8 h-18Z', fill=f'url(#{b})', stroke=INK, stroke_width=SW * 0.8, stroke_linejoin='round'),
             circle(-4, -34, 3.4, fill='#fff6d0', opacity=0.7)]
    return g([g(inner, transform=f'rotate({turn})')], class_='state')


def button(d, icon, r=40):
    """A round bronze push-button with an engraved icon, centred on its origin."""
    b = d.rad([(0, '#fff0b0'), (0.45, '#d9a24e'), (1, '#6e4416')], 0.4, 0.35, 0.75)
    return '\n'.join([circle(2, 4, r + 2, fill='#1a0e06', opacity=0.4),
                      circle(0, 0, r, fill=f'url(#{b})', stroke=INK, stroke_width=SW),
                      circle(0, 0, r - 7, fill='none', stroke='#8a5a1e', stroke_width=2), icon])


def turn_arrow(cw):
    """A turning arrow over the top of the button, its head at the right (clockwise) or at the
    left, and a straight arrow the same way under it: the way the top row moves."""
    s = 1 if cw else -1
    o = [path(f'M{-18 * s},-2 A20,20 0 0 1 {16 * s},-8' if cw else 'M18,-2 A20,20 0 0 0 -16,-8', stroke='#3a2414', stroke_width=5, fill='none', stroke_linecap='round'),
         poly([(s * 24, -2), (s * 8, -10), (s * 22, -20)], fill='#3a2414'),
         path(f'M{-14 * s},16 L{12 * s},16', stroke='#3a2414', stroke_width=4, stroke_linecap='round'),
         poly([(s * 20, 16), (s * 10, 9), (s * 10, 23)], fill='#3a2414')]
    return '\n'.join(o)


def reset_icon():
    return '\n'.join([path('M-14,-8 A16,16 0 1 1 -12,12', stroke='#3a2414', stroke_width=4.5, fill='none', stroke_linecap='round'),
                      poly([(-22, -16), (-6, -14), (-16, -2)], fill='#3a2414')])


def puzzle(d):
    """`puzzle`: the lock's inner face. The top row of symbols rides on a sliding bar that the key
    turns round; each column's two symbols can be swapped."""
    o = []
    bg = d.lin([(0, '#4a3420'), (1, '#24160a')], 0, 0, 0, 1)
    o.append(rect(0, 0, 850, 540, fill=f'url(#{bg})'))
    plate = d.lin([(0, '#e8b868'), (0.5, '#c08a3e'), (1, '#8a5a20')], 0, 0, 1, 1)
    o.append(rect(120, 18, 610, 504, rx=22, fill=f'url(#{plate})', stroke=INK, stroke_width=SW * 1.4))
    o.append(rect(134, 32, 582, 476, rx=16, fill='none', stroke='#fff0b0', stroke_width=2, opacity=0.5))
    for (x, y) in ((146, 44), (704, 44), (146, 496), (704, 496)):
        o.append(circle(x, y, 7, fill='#f6d890', stroke=INK, stroke_width=1.4))
    # the key's rosette and the two turn marks round it
    ro = d.rad([(0, '#3a2414'), (0.6, '#5a3a1a'), (1, '#c08a3e')], 0.5, 0.5, 0.5)
    o.append(circle(*KEY_PIC, 54, fill=f'url(#{ro})', stroke=INK, stroke_width=SW))
    for t in (0, 120, 240):
        a = math.radians(t - 90)
        o.append(circle(KEY_PIC[0] + 47 * math.cos(a), KEY_PIC[1] + 47 * math.sin(a), 3.6, fill='#fff0b0'))
    # the sliding bar under the top row, with its wrap-round: what leaves one end comes in at the other
    y = FRAMES['frame_1'][1]
    o.append(rect(170, y - 12, 510, 24, rx=12, fill='#5a3a1a', stroke=INK, stroke_width=SW))
    o.append(path(f'M176,{y - 74} Q176,{y - 96} 200,{y - 96} L650,{y - 96} Q674,{y - 96} 674,{y - 74}', stroke='#5a3a1a', stroke_width=6, fill='none', opacity=0.8))
    for x in (176, 674):
        o.append(poly([(x - 8, y - 78), (x + 8, y - 78), (x, y - 66)], fill='#5a3a1a', opacity=0.8))
    # the fixed lower row on its riveted bed, and each column's swap mark
    yb = FRAMES['frame_9'][1]
    o.append(rect(176, yb - 80, 498, 160, rx=10, fill='#8a5a20', opacity=0.55, stroke=INK, stroke_width=SW * 0.6))
    for name in ('frame_1', 'frame_3', 'frame_5'):
        x = FRAMES[name][0]
        ym = (FRAMES['frame_1'][1] + yb) / 2
        o.append(path(f'M{x},{ym - 22} L{x},{ym + 22} M{x - 9},{ym - 12} L{x},{ym - 24} L{x + 9},{ym - 12} M{x - 9},{ym + 12} L{x},{ym + 24} L{x + 9},{ym + 12}',
                      stroke='#3a2414', stroke_width=4, fill='none', stroke_linecap='round', stroke_linejoin='round'))
    kids = [g(o)]
    tile = d.lin([(0, '#fffaf0'), (1, '#e6d8b8')], 0, 0, 0, 1)
    frame_b = d.lin(BRONZE, 0, 0, 1, 1)
    for name, (x, y) in FRAMES.items():
        states = []
        for sym in G.SYMBOLS:
            states.append(g([rect(-TILE / 2, -TILE / 2, TILE, TILE, rx=10, fill=f'url(#{frame_b})', stroke=INK, stroke_width=SW),
                             rect(-TILE / 2 + 10, -TILE / 2 + 10, TILE - 20, TILE - 20, rx=6, fill=f'url(#{tile})', stroke='#8a5a1e', stroke_width=1.6),
                             g(G.symbol(d, sym, sw=2.4), transform='scale(1.05)')], class_='state'))
        kids.append(named(name, states, x, y))
    kids.append(named('key_left', button(d, turn_arrow(False)), *KEY_LEFT))
    kids.append(named('key_right', button(d, turn_arrow(True)), *KEY_RIGHT))
    kids.append(named('key', [key_state(d, t) for t in KEY_TURNS], *KEY_PIC))
    kids.append(named('reset_btn', button(d, reset_icon(), 34), *RESET))
    return named('puzzle', kids, hidden=True)
