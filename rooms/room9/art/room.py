"""The floor high in the Gherkin: its curved glass wall with the white steel diagrid, seen from inside.

The wall is a cylinder seen from behind its centre, so the floor line dips and the ceiling line
rises towards the sides and the diagonals curve. `proj(theta, h)` maps a point of the wall (angle
in degrees, height from the eye) to scene coordinates; everything on the wall is drawn through it,
so the close-ups can magnify the same wall with a plain transform."""
import math
from svg import *
from palette import *
import london

CX, HY = 425, london.HORIZON
D = 1.5            # the eye is this many radii behind the floor's centre
F = 1114           # focal length in scene units
FLOOR_H = -0.467   # the floor and the ceiling, as heights from the eye
CEIL_H = 0.453
BAY = 24.0         # a diagrid bay: its diagonals climb from floor to ceiling over this angle
THETA0 = -6.0      # where a main diagonal leaves the floor
WALL = (-62, 62)   # the part of the wall that can be seen

# the pane that gets broken: the diamond centred at these lattice coordinates (see `cell`)
WINDOW_CELL = (1.25, 0.5)
# the cradle hangs outside it, its rail a little below the pane's middle
CRADLE_S, CRADLE_DY = 0.7, 30


def proj(theta, h):
    t = math.radians(theta)
    z = math.cos(t) + D
    return CX + F * math.sin(t) / z, HY - F * h / z


def lattice(a, b):
    """Lattice coordinates (a across in bays, b up in wall heights) to (theta, h)."""
    return THETA0 + a * BAY, FLOOR_H + b * (CEIL_H - FLOOR_H)


def P(a, b):
    return proj(*lattice(a, b))


def curve(p0, p1, n=16):
    """Points along a straight line of the lattice, which is a curve on screen."""
    return [P(p0[0] + (p1[0] - p0[0]) * k / n, p0[1] + (p1[1] - p0[1]) * k / n) for k in range(n + 1)]


def poly_d(ptsl, close=True):
    d = 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in ptsl)
    return d + ('Z' if close else '')


def cell(ac, bc, n=8):
    """The diamond pane centred at (ac, bc): half a bay wide, half the wall high."""
    q = 0.25
    left, bottom, right, top = (ac - q, bc), (ac, bc - q), (ac + q, bc), (ac, bc + q)
    pts_ = curve(bottom, right, n)[:-1] + curve(right, top, n)[:-1] + curve(top, left, n)[:-1] + curve(left, bottom, n)[:-1]
    return pts_


def window_centre():
    return P(*WINDOW_CELL)


def window_poly():
    return cell(*WINDOW_CELL)


def wall_outline():
    """The glass: from the floor line up to the ceiling line across the visible wall."""
    a0 = (WALL[0] - THETA0) / BAY
    a1 = (WALL[1] - THETA0) / BAY
    return curve((a0, 0), (a1, 0), 40) + curve((a1, 1), (a0, 1), 40)


def tube(d, w, light='#ffffff', mid='#dfe6e6', dark='#8c9ca0', sw_ink=1.2):
    """A white steel tube along a path: dark edge, body, highlight."""
    return [path(d, fill='none', stroke=INK, stroke_width=w + sw_ink * 2, stroke_linecap='butt', stroke_linejoin='round', opacity=0.85),
            path(d, fill='none', stroke=dark, stroke_width=w, stroke_linejoin='round'),
            path(d, fill='none', stroke=mid, stroke_width=w * 0.7, stroke_linejoin='round'),
            path(d, fill='none', stroke=light, stroke_width=w * 0.25, stroke_linejoin='round', opacity=0.9)]


def cradle(doc, s=1.0):
    """The window cleaners' cradle hanging outside the glass: a steel basket on two cables, a
    yellow safety rail; origin at the middle of its top rail."""
    S = lambda v: v * s
    yel = doc.lin([(0, '#ffe27a'), (1, '#d9a21c')], 0, 0, 0, 1)
    st = doc.lin(STEEL_DARK, 0, 0, 0, 1)
    o = [line(S(-70), S(-260), S(-70), 0, stroke='#46545a', stroke_width=S(1.6)),
         line(S(70), S(-260), S(70), 0, stroke='#46545a', stroke_width=S(1.6)),
         rect(S(-84), S(18), S(168), S(40), fill=f'url(#{st})', stroke=INK, stroke_width=S(1.6)),
         rect(S(-84), S(18), S(168), S(6), fill='#c9d4d6', opacity=0.8)]
    for k in range(9):
        x = S(-84 + 21 * k)
        o.append(line(x, 0, x, S(18), stroke='#d9a21c', stroke_width=S(2.4)))
    o += [rect(S(-88), S(-4), S(176), S(7), rx=S(3), fill=f'url(#{yel})', stroke=INK, stroke_width=S(1.4)),
          rect(S(-88), S(7), S(176), S(4), rx=S(2), fill=f'url(#{yel})', stroke=INK, stroke_width=S(1)),
          text(0, S(44), 'CRADLE', font_family='DejaVu Sans', font_size=S(11), font_weight='bold', fill='#2b3439', text_anchor='middle')]
    # the window cleaners' bucket and squeegee left on the rail
    o = o[:2] + [rect(S(30), S(-8), S(26), S(26), rx=S(3), fill='#2f7de0', stroke=INK, stroke_width=S(1.2)),
                 path(f'M{f(S(30))},{f(S(-8))} Q{f(S(43))},{f(S(-22))} {f(S(56))},{f(S(-8))}', fill='none', stroke='#46545a', stroke_width=S(1.2)),
                 line(S(-40), S(14), S(-20), S(-40), stroke='#8a5a2a', stroke_width=S(2.4)),
                 rect(S(-30), S(-46), S(22), S(6), rx=S(2), fill='#1d2a33', transform=f'rotate(-20 {f(S(-19))} {f(S(-43))})')] + o[2:]
    return o


def back(doc, W):
    """The whole backdrop (glass wall with the city, ceiling, floor) as one reusable group."""
    o = []
    glass = wall_outline()
    gc = doc.clip(path(poly_d(glass)))
    outside = [use(W)]
    cx, cy = window_centre()
    outside.append(g(cradle(doc, CRADLE_S), transform=f'translate({f(cx)} {f(cy + CRADLE_DY)})'))
    o.append(g(outside, clip_path=f'url(#{gc})'))
    # tinted panes: a paler blue-green, and the spiral bands in deep teal
    tints = {'dark': [], 'pale': []}
    for j in range(0, 5):
        bc = j / 4
        for m in range(-8, 8):
            ac = bc + m / 2 + 0.25
            if (ac, bc) == WINDOW_CELL:
                continue
            k = round((ac + bc - 0.25) * 2)
            tints['dark' if k % 7 in (0, 1) else 'pale'].append(poly_d(cell(ac, bc)))
    tg = doc.lin([(0, GLASS_DARK, 0.72), (1, '#123842', 0.8)], 0, 0, 0, 1)
    pg = doc.lin([(0, '#9fd0d6', 0.16), (1, '#6fb0bb', 0.24)], 0, 0, 0, 1)
    o.append(g([path(''.join(tints['dark']), fill=f'url(#{tg})'), path(''.join(tints['pale']), fill=f'url(#{pg})')], clip_path=f'url(#{gc})'))
    # the window pane itself: clear glass with a faint sheen
    o.append(path(poly_d(window_poly()), fill=GLASS_TINT, opacity=0.18))
    # reflections: long soft streaks across the glass
    refl = doc.lin([(0, '#ffffff', 0), (0.5, '#ffffff', 0.22), (1, '#ffffff', 0)], 0, 0, 1, 0)
    streaks = []
    for (x0, w) in [(120, 40), (300, 22), (520, 60), (700, 30)]:
        streaks.append(path(f'M{x0},20 L{x0 + w},20 L{x0 + w - 90},470 L{x0 - 90},470Z', fill=f'url(#{refl})'))
    o.append(g(streaks, clip_path=f'url(#{gc})'))
    # mullions of the panes: thin, both diagonals at every half bay
    mull = []
    for n in range(-9, 10):
        a = n * 0.5
        if n % 2 == 0:
            continue
        mull.append(poly_d(curve((a, 0), (a + 1, 1)), close=False))
        mull.append(poly_d(curve((a, 0), (a - 1, 1)), close=False))
    md = ''.join(mull)
    o.append(g([path(md, fill='none', stroke=INK, stroke_width=4.4, opacity=0.7), path(md, fill='none', stroke='#c6d2d4', stroke_width=2.6),
                path(md, fill='none', stroke='#ffffff', stroke_width=0.8, opacity=0.8)], clip_path=f'url(#{gc})'))
    # the pane that opens onto the cradle is framed in yellow and black
    # the main diagrid: white steel tubes crossing at mid-height
    main = []
    for n in range(-4, 5):
        a = n
        main.append(poly_d(curve((a, 0), (a + 1, 1)), close=False))
        main.append(poly_d(curve((a, 0), (a - 1, 1)), close=False))
    o.append(g(tube(''.join(main), 9), clip_path=f'url(#{gc})'))
    # the pane that opens onto the cradle is framed in yellow and black, inside the steel
    wcx, wcy = window_centre()
    wp = poly_d([(wcx + (x - wcx) * 0.86, wcy + (y - wcy) * 0.93) for x, y in window_poly()])
    o.append(path(wp, fill='none', stroke=INK, stroke_width=5.6, opacity=0.8))
    o.append(path(wp, fill='none', stroke='#f5c518', stroke_width=3.8))
    o.append(path(wp, fill='none', stroke='#1d2a33', stroke_width=3.8, stroke_dasharray='4.5 4.5'))
    # nodes where the tubes cross
    for n in range(-4, 4):
        x, y = P(n + 0.5, 0.5)
        if -20 < x < 870:
            o.append(ellipse(x, y, 9, 12, fill='#eef2f2', stroke=INK, stroke_width=1.4))
            o.append(ellipse(x - 2, y - 3, 3, 4, fill='#ffffff'))
    # ceiling: a pale soffit with a ring of lights, the edge beam along the glass
    a0 = (WALL[0] - THETA0) / BAY
    a1 = (WALL[1] - THETA0) / BAY
    ceil_line = curve((a1, 1), (a0, 1), 40)
    soffit = doc.lin([(0, '#f4f6f4'), (1, '#d4dcdc')], 0, 0, 0, 1)
    o.append(path(f'M-200,-10 L1100,-10 L1100,{f(ceil_line[0][1])} ' + ' '.join(f'L{f(x)},{f(y)}' for x, y in ceil_line) + f' L-200,{f(ceil_line[-1][1])}Z', fill=f'url(#{soffit})'))
    o.append(path(poly_d(ceil_line, close=False), fill='none', stroke=INK, stroke_width=9))
    o.append(path(poly_d(ceil_line, close=False), fill='none', stroke='#e8eeee', stroke_width=6))
    for k in range(-5, 6):
        th = k * 11
        x, y = proj(th, CEIL_H + 0.05)
        o.append(ellipse(x, y - 2, 14 * (1 - abs(k) * 0.05), 3.5, fill='#fffbe6', stroke='#b8c2c2', stroke_width=1))
    # floor: a pale stone band along the glass, then warm oak boards to the front
    floor_line = curve((a0, 0), (a1, 0), 40)
    sill = [P((th - THETA0) / BAY, -0.012) for th in [WALL[0] + k * (WALL[1] - WALL[0]) / 40 for k in range(41)]]
    oak = doc.lin([(0, '#c9a67a'), (0.4, '#d9b88a'), (1, '#b68f60')], 0, 0, 0, 1, )
    o.append(path(poly_d(floor_line, close=False) + ' L1100,700 L-200,700Z', fill=f'url(#{doc.lin([(0, "#b79a74"), (0.25, "#d8bb90"), (1, "#c09a6c")], 0, 0, 0, 1)})'))
    # boards converging towards the middle of the far wall
    boards = []
    for k in range(-14, 15):
        x0, y0 = proj(k * 4.4, FLOOR_H)
        boards.append(f'M{f(x0)},{f(y0)} L{f(CX + (x0 - CX) * 3.2)},{f(HY + (y0 - HY) * 3.2)}')
    o.append(path(''.join(boards), stroke='#8c6a44', stroke_width=1, opacity=0.45, fill='none'))
    for k in range(1, 7):
        yy = 450 + k * k * 3.2
        o.append(line(-200, yy, 1100, yy, stroke='#8c6a44', stroke_width=0.7, opacity=0.25))
    # the sun through the panes: long diamonds of warm light across the boards
    sunlit = doc.lin([(0, '#fff3d6', 0.0), (0.4, '#fff3d6', 0.32), (1, '#fff3d6', 0.0)], 0, 0, 0, 1)
    spots = []
    for (x, y, w, h) in [(150, 470, 70, 22), (330, 486, 90, 26), (540, 478, 80, 24), (700, 500, 90, 28), (470, 520, 110, 20)]:
        spots.append(poly([(x - w, y), (x - w * 0.2, y - h), (x + w, y), (x + w * 0.2, y + h)]))
    o.append(g(spots, fill=f'url(#{sunlit})'))
    # the glass reflected in the polish
    fl = doc.lin([(0, '#ffffff', 0.35), (1, '#ffffff', 0)], 0, 0, 0, 1)
    o.append(path(poly_d(floor_line, close=False) + ' L1100,520 L-200,520Z', fill=f'url(#{fl})', opacity=0.5))
    # the sill: a low steel upstand with a heater grille along the glass
    sill_top = [P((th - THETA0) / BAY, 0.035) for th in [WALL[0] + k * (WALL[1] - WALL[0]) / 40 for k in range(41)]]
    o.append(path(poly_d(floor_line, close=False) + ' ' + ' '.join(f'L{f(x)},{f(y)}' for x, y in reversed(sill_top)) + 'Z', fill='#5c6c72', stroke=INK, stroke_width=1.4))
    o.append(path(poly_d(sill_top, close=False), fill='none', stroke='#c9d4d6', stroke_width=2))
    grille = []
    for k in range(0, 160):
        th = WALL[0] + k * (WALL[1] - WALL[0]) / 160
        x0, y0 = proj(th, FLOOR_H + 0.008)
        x1, y1 = proj(th, FLOOR_H + 0.028)
        grille.append(f'M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}')
    o.append(path(''.join(grille), stroke='#2e3a3f', stroke_width=1, fill='none', opacity=0.6))
    return doc.group_def('\n'.join(o))
