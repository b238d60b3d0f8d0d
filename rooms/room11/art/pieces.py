"""Objects drawn in a close-up at full size and again, scaled, in the scene: the window with its
padlock, the gear wall with its box, the glass door, the clockwork with its lift cabinet."""
import math
from svg import *
from common import *

# ---------------------------------------------------------------- window (close-up 3 frame)
WIN = dict(x0=230, x1=620, top=20, spring=200, bottom=520)
LATCH = (425, 330)          # the padlock on the casement's latch


def lancet_path(x0, x1, top, spring, bottom):
    cx = (x0 + x1) / 2
    w = x1 - x0
    return (f'M{f(x0)},{f(bottom)} L{f(x0)},{f(spring)} Q{f(x0)},{f(top + (spring - top) * 0.25)} {f(cx)},{f(top)} '
            f'Q{f(x1)},{f(top + (spring - top) * 0.25)} {f(x1)},{f(spring)} L{f(x1)},{f(bottom)} Z')


def glass_panes(d, within=None):
    """The leaded diamond panes of the casement, optionally only inside a rectangle (x, y, w, h)."""
    x0, x1, top, spring, bottom = WIN['x0'], WIN['x1'], WIN['top'], WIN['spring'], WIN['bottom']
    glass = d.lin([(0, '#9fb6d6'), (0.5, '#c9d6e6'), (1, '#8aa2c6')], x0, top, x1, bottom, user=True)
    cl = d.clip(path(lancet_path(x0, x1, top, spring, bottom)), key='lancet')
    lead = [rect(x0, top, x1 - x0, bottom - top, fill=f'url(#{glass})')]
    for i in range(-12, 14):
        xx = x0 + i * 40
        lead.append(line(xx, top, xx + 520, bottom + 40, stroke='#3a4150', stroke_width=2.4))
        lead.append(line(xx + 520, top, xx, bottom + 40, stroke='#3a4150', stroke_width=2.4))
    shine = d.lin([(0, '#ffffff', 0.0), (0.5, '#ffffff', 0.35), (1, '#ffffff', 0)], x0, bottom, x1, top, user=True)
    lead.append(poly([(x0 + 40, bottom), (x0 + 120, bottom), (x1, top + 120), (x1, top + 40)], fill=f'url(#{shine})'))
    out = g(lead, clip_path=f'url(#{cl})')
    if within:
        c2 = d.clip(rect(*within), key=('within', within))
        out = g(out, clip_path=f'url(#{c2})')
    return out


def latch(d):
    lx, ly = LATCH
    return g([rect(lx - 70, ly - 62, 140, 16, rx=4, fill=IRON[0], stroke=INK, stroke_width=LW),
              rect(lx - 14, ly - 70, 28, 44, rx=4, fill=IRON[1], stroke=INK, stroke_width=LW),
              circle(lx - 60, ly - 54, 4, fill=STEEL[1]), circle(lx + 60, ly - 54, 4, fill=STEEL[1])])


def window_frame(d):
    """The stone reveal and the closed leaded casement."""
    x0, x1, top, spring, bottom = WIN['x0'], WIN['x1'], WIN['top'], WIN['spring'], WIN['bottom']
    reveal = d.lin([(0, STONE[2]), (0.5, STONE[0]), (1, STONE[2])], 0, 0, 1, 0)
    out = [path(lancet_path(x0 - 34, x1 + 34, top - 26, spring, bottom + 10), fill=f'url(#{reveal})', stroke=INK, stroke_width=LW * 1.6),
           glass_panes(d)]
    cx = (x0 + x1) / 2
    out += [path(lancet_path(x0, x1, top, spring, bottom), fill='none', stroke=IRON[1], stroke_width=14),
            line(cx, top + 10, cx, bottom, stroke=IRON[1], stroke_width=14),
            line(x0, spring, x1, spring, stroke=IRON[1], stroke_width=10),
            path(lancet_path(x0, x1, top, spring, bottom), fill='none', stroke=INK, stroke_width=LW),
            latch(d),
            rect(x0 - 50, bottom - 4, x1 - x0 + 100, 24, rx=3, fill=STONE[1], stroke=INK, stroke_width=LW)]
    return g(out)


def window_padlock(d):
    lx, ly = LATCH
    return g(padlock(d, 1.5), transform=f'translate({lx} {ly})')


def window_unlocked(d):
    """The latch without its padlock; the open padlock lies on the sill."""
    lx, ly = LATCH
    bottom = WIN['bottom']
    return g([glass_panes(d, (lx - 56, ly - 90, 112, 140)),
              line(lx, ly - 90, lx, ly + 50, stroke=IRON[1], stroke_width=14),
              latch(d),
              g(padlock(d, 1.1, open_=True), transform=f'translate({lx + 110} {bottom - 30}) rotate(-8)')])


def window_open(d):
    """The casement swung inwards on its left hinge: dusk over Westminster beyond."""
    x0, x1, top, spring, bottom = WIN['x0'], WIN['x1'], WIN['top'], WIN['spring'], WIN['bottom']
    cl = d.clip(path(lancet_path(x0, x1, top, spring, bottom)), key='lancet')
    view = g(london_view(d, x1 - x0, bottom - top), transform=f'translate({x0} {top})')
    ledge = rect(x0, bottom - 120, x1 - x0, 120, fill=STONE[2])
    ledge_top = rect(x0, bottom - 126, x1 - x0, 12, fill=STONE[0], stroke=INK, stroke_width=LW)
    casement = d.lin([(0, '#7d94b8'), (1, '#b7c7dc')], 0, 0, 1, 0)
    leaf = poly([(x0 - 6, spring - 40), (x0 + 70, spring - 10), (x0 + 70, bottom - 30), (x0 - 6, bottom)], fill=f'url(#{casement})', stroke=IRON[1], stroke_width=10)
    bar = [rect(x0, 121, x1 - x0, 12, fill=IRON[1], stroke=INK, stroke_width=1.5), line(x0, 124, x1, 124, stroke=IRON[0], stroke_width=2)]
    return g([g([view, ledge, ledge_top] + bar, clip_path=f'url(#{cl})'),
              path(lancet_path(x0, x1, top, spring, bottom), fill='none', stroke=IRON[1], stroke_width=14),
              path(lancet_path(x0, x1, top, spring, bottom), fill='none', stroke=INK, stroke_width=LW),
              leaf, line(x0 + 32, spring - 25, x0 + 32, bottom - 16, stroke=IRON[1], stroke_width=6)])


def wrench_shape(d, sw=LW):
    """A steel spanner lying along the x axis: ring end on the left, open jaw on the right."""
    st = d.lin([(0, STEEL[0]), (0.5, STEEL[1]), (1, STEEL[2])], 0, 0, 0, 1)
    jaw = []
    for i in range(0, 31):
        a = math.radians(30 + i * 10)
        jaw.append((48 + 18 * math.cos(a), 18 * math.sin(a)))
    jaw += [(56, -8), (44, -8), (44, 8), (56, 8)]
    hexa = [(-48 + 8 * math.cos(math.radians(60 * i)), 8 * math.sin(math.radians(60 * i))) for i in range(6)]
    return g([rect(-40, -7, 82, 14, rx=6, fill=f'url(#{st})', stroke=INK, stroke_width=sw),
              circle(-48, 0, 17, fill=f'url(#{st})', stroke=INK, stroke_width=sw), poly(hexa, fill='#26303a', stroke=INK, stroke_width=sw * 0.6),
              poly(jaw, fill=f'url(#{st})', stroke=INK, stroke_width=sw, stroke_linejoin='round'),
              line(-28, -2, 30, -2, stroke='#fff', stroke_width=2, opacity=0.6)])


def wrench(d, k=1.0):
    """The spanner hanging by its ring from a nail in the window's arch; the nail is at (0, -56)."""
    return g([circle(0, -56, 5, fill=IRON[1], stroke=INK, stroke_width=1.4),
              g(wrench_shape(d), transform='translate(0 -8) rotate(95) translate(0 0)')], transform=f'scale({k})')


# ---------------------------------------------------------------- gear wall (close-up 4 frame)
PLATE = (150, 0, 700, 430)          # x0, y0, x1, y1 of the iron wall plate
BOX = (250, 110, 520, 340)          # the bolted box behind the gears
BOX_BOLTS = [(272, 132), (498, 132), (272, 318), (498, 318)]
WALL_R = {'large': 48, 'medium': 34, 'small': 24}
WALL_TEETH = {'large': 16, 'medium': 12, 'small': 9}


def gear_look(n):
    (pos, size) = WALL_GEARS[n]
    _, metal, style = GEAR_LOOK[WALL_ITEM[n]]
    return pos, size, metal, style


def wall_plate(d):
    x0, y0, x1, y1 = PLATE
    grad = d.lin([(0, IRON[0]), (1, IRON[2])], 0, 0, 0.3, 1)
    out = [rect(x0 + 8, y0 + 10, x1 - x0, y1 - y0, rx=10, fill='#000', opacity=0.3),
           rect(x0, y0 - 20, x1 - x0, y1 - y0 + 20, rx=10, fill=f'url(#{grad})', stroke=INK, stroke_width=LW * 1.4),
           rect(x0 + 14, y0 - 6, x1 - x0 - 28, y1 - y0 - 8, rx=6, fill='none', stroke=GILT[1], stroke_width=3, opacity=0.8),
           rivets([(x0 + 26 + i * 55, y1 - 20) for i in range(10)] + [(x0 + 26, y0 + 20 + i * 60) for i in range(7)] + [(x1 - 26, y0 + 20 + i * 60) for i in range(7)], 4)]
    # the gilt maker's plaque
    out += [rect(560, 360, 120, 40, rx=5, fill=GILT[1], stroke=INK, stroke_width=LW),
            text(620, 386, 'LIFT GEAR', font_family='DejaVu Serif', font_weight='bold', font_size=14, text_anchor='middle', fill='#3a250a')]
    return g(out)


def box_closed(d, k=1.0, bolts=True):
    """The bolted box, drawn in close-up 4's frame (scaled by the caller)."""
    x0, y0, x1, y1 = BOX
    body = d.lin([(0, PRUSSIAN[0]), (1, PRUSSIAN[2])], 0, 0, 0.4, 1)
    out = [rect(x0 + 6, y0 + 8, x1 - x0, y1 - y0, rx=8, fill='#000', opacity=0.35),
           rect(x0, y0, x1 - x0, y1 - y0, rx=8, fill=f'url(#{body})', stroke=INK, stroke_width=LW * 1.3),
           rect(x0 + 30, y0 + 30, x1 - x0 - 60, y1 - y0 - 60, rx=5, fill='none', stroke=GILT[1], stroke_width=3),
           rect(x1 - 48, (y0 + y1) / 2 - 22, 14, 44, rx=4, fill=GILT[1], stroke=INK, stroke_width=LW)]
    if bolts:
        out += [g(bolt(d, 11), transform=f'translate({x} {y})') for x, y in BOX_BOLTS]
    return g(out)


def box_open(d):
    """The box with its door swung open on the left: a dark shelf inside."""
    x0, y0, x1, y1 = BOX
    inside = d.lin([(0, '#0f1a2c'), (1, '#263a58')], 0, 0, 0, 1)
    door = d.lin([(0, PRUSSIAN[1]), (1, PRUSSIAN[2])], 0, 0, 1, 0)
    return g([rect(x0, y0, x1 - x0, y1 - y0, rx=8, fill=PRUSSIAN[2], stroke=INK, stroke_width=LW * 1.3),
              rect(x0 + 18, y0 + 18, x1 - x0 - 36, y1 - y0 - 36, rx=4, fill=f'url(#{inside})', stroke=INK, stroke_width=LW),
              rect(x0 + 18, (y0 + y1) / 2 + 30, x1 - x0 - 36, 10, fill=OAK[1], stroke=INK, stroke_width=1.2),
              poly([(x0, y0 + 4), (x0 - 80, y0 - 18), (x0 - 80, y1 + 18), (x0, y1 - 4)], fill=f'url(#{door})', stroke=INK, stroke_width=LW * 1.2),
              poly([(x0 - 14, y0 + 26), (x0 - 66, y0 + 12), (x0 - 66, y1 - 12), (x0 - 14, y1 - 26)], fill='none', stroke=GILT[1], stroke_width=2.5)])


def machine_part(d, k=1.0, sw=LW):
    """The lift's missing drive: a brass pinion on a cranked arm with a red knob, centred on (0, 0)."""
    arm = d.lin([(0, BRASS[0]), (1, BRASS[2])], 0, 0, 1, 1)
    out = [path('M-34,18 L-8,-6 L26,-6 L26,8 L-2,8 L-24,30 Z', fill=f'url(#{arm})', stroke=INK, stroke_width=sw, stroke_linejoin='round'),
           g(gear(d, 16, 10, COPPER, 'plain', sw=sw), transform='translate(-30 24)'),
           circle(30, 1, 12, fill='#c0392b', stroke=INK, stroke_width=sw), circle(27, -3, 4, fill='#fff', opacity=0.5),
           rect(-14, -20, 10, 18, rx=3, fill=STEEL[1], stroke=INK, stroke_width=sw * 0.8)]
    return g(out, transform=f'scale({k})')


def wall_gears(d, which=(1, 2, 3, 4, 5)):
    """The five wall gears as unnamed art (the scene's copy)."""
    out = []
    for n in which:
        (x, y), size, metal, style = gear_look(n)
        out.append(g(gear(d, WALL_R[size], WALL_TEETH[size], metal, style), transform=f'translate({x} {y})'))
    return g(out)


def wall_studs(d):
    return g([g(nut_stud(d, 9), transform=f'translate({WALL_GEARS[n][0][0]} {WALL_GEARS[n][0][1]})') for n in WALL_GEARS])


# ---------------------------------------------------------------- glass door (close-up 5 frame)
DOOR = dict(x0=230, x1=620, top=50, spring=210, bottom=500)
DOOR_BOLTS = [(270, 100), (580, 100), (270, 460), (580, 460)]


def door_arch(d):
    x0, x1, top, spring, bottom = DOOR['x0'], DOOR['x1'], DOOR['top'], DOOR['spring'], DOOR['bottom']
    reveal = d.lin([(0, STONE[2]), (0.5, STONE[0]), (1, STONE[2])], 0, 0, 1, 0)
    dark = d.lin([(0, '#1c1710'), (1, '#3a3022')], 0, 0, 0, 1)
    return g([path(lancet_path(x0 - 40, x1 + 40, top - 36, spring, bottom + 10), fill=f'url(#{reveal})', stroke=INK, stroke_width=LW * 1.6),
              path(lancet_path(x0, x1, top, spring, bottom), fill=f'url(#{dark})', stroke=INK, stroke_width=LW * 1.4)])


def glass_door(d, bolts=True):
    """The closed door: gilt iron frame, frosted glass with a clock-rose, braced by four bolts."""
    x0, x1, top, spring, bottom = DOOR['x0'], DOOR['x1'], DOOR['top'], DOOR['spring'], DOOR['bottom']
    frost = d.lin([(0, '#dfe9ef'), (0.5, '#f4f8f8'), (1, '#c4d4de')], 0, 0, 1, 1)
    cx = (x0 + x1) / 2
    out = [path(lancet_path(x0 + 8, x1 - 8, top + 8, spring, bottom), fill=f'url(#{frost})', opacity=0.92)]
    # the rose in the glass: a clock face etched at the top
    out += [circle(cx, spring - 10, 70, fill='none', stroke='#9fb2c0', stroke_width=3),
            circle(cx, spring - 10, 54, fill='none', stroke='#b9c9d4', stroke_width=2)]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line(cx + 56 * math.cos(a), spring - 10 + 56 * math.sin(a), cx + 68 * math.cos(a), spring - 10 + 68 * math.sin(a), stroke='#8ea2b2', stroke_width=3))
    out += [line(cx, spring - 10, cx, spring - 52, stroke='#8ea2b2', stroke_width=4), line(cx, spring - 10, cx + 30, spring - 10, stroke='#8ea2b2', stroke_width=4)]
    out += [path(lancet_path(x0 + 8, x1 - 8, top + 8, spring, bottom), fill='none', stroke=GILT[1], stroke_width=12),
            path(lancet_path(x0 + 8, x1 - 8, top + 8, spring, bottom), fill='none', stroke=INK, stroke_width=LW),
            line(x0 + 10, 330, x1 - 10, 330, stroke=GILT[1], stroke_width=8),
            rect(x1 - 60, 300, 18, 60, rx=5, fill=GILT[0], stroke=INK, stroke_width=LW)]
    if bolts:
        out += [line(x0 + 10, 120, x1 - 10, 120, stroke=IRON[1], stroke_width=22), line(x0 + 10, 470, x1 - 10, 470, stroke=IRON[1], stroke_width=22),
                line(x0 + 10, 120, x1 - 10, 120, stroke=IRON[0], stroke_width=6)]
    return g(out)


def door_clamp(d, n, sw=LW):
    """Clamp n (1 top left, 2 top right, 3 bottom left, 4 bottom right): an iron corner plate that
    holds the door in its frame, and the bolt through it; drawn around the bolt."""
    sx = 1 if n in (1, 3) else -1
    sy = 1 if n in (1, 2) else -1
    grad = d.lin([(0, IRON[0]), (1, IRON[2])], 0, 0, 1, 1)
    plate = [(-34 * sx, -30 * sy), (60 * sx, -30 * sy), (60 * sx, 14 * sy), (14 * sx, 14 * sy), (14 * sx, 60 * sy), (-34 * sx, 60 * sy)]
    return g([poly([(x + 3, y + 4) for x, y in plate], fill='#000', opacity=0.3),
              poly(plate, fill=f'url(#{grad})', stroke=INK, stroke_width=sw, stroke_linejoin='round'),
              circle(44 * sx, -8 * sy, 4, fill=STEEL[1]), circle(-8 * sx, 44 * sy, 4, fill=STEEL[1]),
              bolt(d, 18)])


def door_open_art(d):
    """The door swung in against the right wall: the balcony behind the clock face and the city."""
    x0, x1, top, spring, bottom = DOOR['x0'], DOOR['x1'], DOOR['top'], DOOR['spring'], DOOR['bottom']
    cl = d.clip(path(lancet_path(x0, x1, top, spring, bottom)), key='doorway')
    view = g(london_view(d, x1 - x0, bottom - top), transform=f'translate({x0} {top})')
    balcony = g([rect(x0, bottom - 70, x1 - x0, 70, fill=STONE[1]),
                 g([rect(x0 + 12 + i * 36, bottom - 130, 10, 60, fill=STONE[2], stroke=INK, stroke_width=1.2) for i in range(11)]),
                 rect(x0, bottom - 140, x1 - x0, 14, fill=STONE[0], stroke=INK, stroke_width=1.4)])
    glow = d.rad([(0, '#fff2c4', 0.55), (1, '#fff2c4', 0)])
    frost = d.lin([(0, '#dfe9ef'), (1, '#b9cbd6')], 0, 0, 1, 0)
    leaf = poly([(x1 - 6, top + 60), (x1 + 70, top + 20), (x1 + 70, bottom + 20), (x1 - 6, bottom)], fill=f'url(#{frost})', stroke=GILT[1], stroke_width=10)
    return g([g([view, balcony, ellipse((x0 + x1) / 2, bottom - 160, 240, 200, fill=f'url(#{glow})')], clip_path=f'url(#{cl})'),
              path(lancet_path(x0, x1, top, spring, bottom), fill='none', stroke=INK, stroke_width=LW * 1.4),
              leaf])


# ---------------------------------------------------------------- clockwork (close-up 1 frame)
FRAME = (70, 170, 520, 450)          # the movement's iron bed frame
HATCH = (250, 280)                   # the inspection hatch over the wheel plate (btn_rag)
SOCKET = (440, 380)                  # the empty bracket for the machine part
CABINET = (570, 70, 780, 400)        # the lift's control cabinet
LAMP = (675, 110)
BUCKET = (690, 462)


def movement(d, detail=True, rod=True):
    """The great clock's movement: green iron frame, brass trains, the hatch and the socket."""
    x0, y0, x1, y1 = FRAME
    iron = d.lin([(0, CLOCK_GREEN[0]), (1, CLOCK_GREEN[2])], 0, 0, 0, 1)
    out = [ellipse((x0 + x1) / 2, y1 + 12, (x1 - x0) / 2 + 30, 16, fill='#000', opacity=0.3),
           rect(362, -200, 14, y0 + 240, fill=STEEL[2], stroke=INK, stroke_width=1.5) if rod else '']   # leading-off rod to the dial
    # brass wheels behind the frame
    for (x, y, r, t, m) in ((160, 230, 70, 30, BRASS), (390, 210, 58, 24, BRASS), (300, 190, 36, 16, COPPER), (470, 300, 40, 18, BRASS), (130, 360, 34, 14, COPPER)):
        out.append(g(gear(d, r, t, m, 'spokes6' if r > 50 else 'spokes4', sw=LW * 0.9), transform=f'translate({x} {y})'))
    # the bed frame: two long bars and legs
    out += [rect(x0, y0 + 40, x1 - x0, 26, rx=4, fill=f'url(#{iron})', stroke=INK, stroke_width=LW),
            rect(x0, y1 - 60, x1 - x0, 30, rx=4, fill=f'url(#{iron})', stroke=INK, stroke_width=LW)]
    for x in (x0 + 10, (x0 + x1) / 2 - 12, x1 - 34):
        out.append(rect(x, y0 + 40, 24, y1 - y0 - 40, rx=3, fill=f'url(#{iron})', stroke=INK, stroke_width=LW))
    out.append(rivets([(x, y0 + 53) for x in range(x0 + 40, x1 - 20, 60)] + [(x, y1 - 45) for x in range(x0 + 40, x1 - 20, 60)], 3.5, GILT[1]))
    # the hatch: a green iron door with a brass knob over the wheel plate
    hx, hy = HATCH
    out += [rect(hx - 86, hy - 62, 172, 124, rx=8, fill=CLOCK_GREEN[1], stroke=INK, stroke_width=LW * 1.2),
            rect(hx - 74, hy - 50, 148, 100, rx=5, fill='none', stroke=GILT[1], stroke_width=2.5),
            text(hx - 8, hy + 6, 'GOING TRAIN', font_family='DejaVu Serif', font_weight='bold', font_size=14, text_anchor='middle', fill=GILT[0]),
            circle(hx + 62, hy, 7, fill=BRASS[1], stroke=INK, stroke_width=1.5)]
    if detail:
        sx, sy = SOCKET
        out += [rect(sx - 42, sy - 40, 84, 80, rx=6, fill=CLOCK_GREEN[2], stroke=INK, stroke_width=LW),
                path('M-34,18 L-8,-6 L26,-6 L26,8 L-2,8 L-24,30 Z', transform=f'translate({sx} {sy})', fill='#0c120e', stroke=GILT[1], stroke_width=2, stroke_dasharray='5 4'),
                circle(sx - 30, sy + 24, 18, fill='#0c120e', stroke=GILT[1], stroke_width=2, stroke_dasharray='5 4')]
    return g(out)


def cabinet(d, lamp=True):
    x0, y0, x1, y1 = CABINET
    body = d.lin([(0, OAK[0]), (1, OAK[2])], 0, 0, 1, 1)
    out = [rect(x0 + 8, y0 + 10, x1 - x0, y1 - y0, rx=8, fill='#000', opacity=0.3),
           rect(x0, y0, x1 - x0, y1 - y0, rx=8, fill=f'url(#{body})', stroke=INK, stroke_width=LW * 1.2),
           rect(x0 + 18, y0 + 80, x1 - x0 - 36, y1 - y0 - 100, rx=5, fill=OAK[1], stroke=INK, stroke_width=LW),
           rect(x0 + 30, y0 + 92, x1 - x0 - 60, y1 - y0 - 124, rx=4, fill='none', stroke=GILT[1], stroke_width=2.5),
           rect(x0 + 45, y0 + 40, x1 - x0 - 90, 28, rx=4, fill=GILT[1], stroke=INK, stroke_width=LW),
           text((x0 + x1) / 2, y0 + 60, 'LIFT', font_family='DejaVu Serif', font_weight='bold', font_size=18, text_anchor='middle', fill='#3a250a'),
           # an up arrow carved in the panel: the lift goes up
           path(f'M{(x0 + x1) / 2},{y0 + 130} l40,50 l-24,0 l0,70 l-32,0 l0,-70 l-24,0 Z', fill=OAK[0], stroke=GILT[1], stroke_width=2.5),
           circle(x1 - 40, (y0 + y1) / 2 + 40, 8, fill=BRASS[1], stroke=INK, stroke_width=1.5)]
    lx, ly = LAMP
    out += [circle(lx - 50, ly - 30 + 30, 0, fill='none'),
            circle(lx + 40, ly - 26 + 30, 0, fill='none')]
    # lamp sockets: green (lit when powered, shown under `red`) and the red one drawn by `red`
    out += [circle(lx, y0 + 22, 14, fill=IRON[1], stroke=INK, stroke_width=LW),
            circle(lx, y0 + 22, 9, fill='#3ed16a'), circle(lx - 3, y0 + 19, 3, fill='#e8ffe8')]
    return g(out)


def red_lamp(d):
    lx, y = LAMP[0], CABINET[1] + 22
    glow = d.rad([(0, '#ff6a50', 0.8), (1, '#ff2a10', 0)])
    return g([circle(lx, y, 26, fill=f'url(#{glow})'), circle(lx, y, 9.5, fill='#e0261a', stroke=INK, stroke_width=1.2), circle(lx - 3, y - 3, 3, fill='#ffd0c8')])


def bucket(d, water=True):
    """A wooden pail with iron hoops, its mouth centred on (0, 0)."""
    wood = d.lin([(0, OAK[0]), (0.5, OAK[1]), (1, OAK[2])], 0, 0, 1, 0)
    wat = d.lin([(0, '#5f8fb0'), (1, '#2e5a7a')], 0, 0, 0, 1)
    return g([ellipse(0, 78, 58, 10, fill='#000', opacity=0.3),
              path('M-52,0 L-42,76 Q0,86 42,76 L52,0 Z', fill=f'url(#{wood})', stroke=INK, stroke_width=LW),
              g([line(x, 4, x * 0.82, 78, stroke=OAK[2], stroke_width=1.4) for x in (-34, -17, 0, 17, 34)]),
              path('M-49,20 Q0,30 49,20', fill='none', stroke=IRON[1], stroke_width=6), path('M-44,62 Q0,72 44,62', fill='none', stroke=IRON[1], stroke_width=6),
              ellipse(0, 0, 52, 12, fill=OAK[2], stroke=INK, stroke_width=LW),
              ellipse(0, 2, 46, 9, fill=f'url(#{wat})') if water else '',
              path('M-52,0 C-50,-60 50,-60 52,0', fill='none', stroke=IRON[1], stroke_width=3.5)])
