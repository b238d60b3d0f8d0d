"""Objects of chapter 4, each drawn round its own origin at close-up size; scenes scale them down."""
import math
from svg import *

INK = '#1f2438'        # outline of everything the player handles
STEEL = [(0, '#eef2f6'), (0.35, '#b9c3ce'), (0.7, '#7b8797'), (1, '#4a5464')]
GOLD = [(0, '#fbe3a4'), (0.4, '#e2b45e'), (0.75, '#b9862f'), (1, '#7f5618')]


def helicopter(doc):
    """Rescue helicopter facing left, hovering; origin at the middle of its open side door."""
    body = doc.lin([(0, '#ffffff'), (0.55, '#e6e9ef'), (1, '#aeb5c4')], 0, 0, 0, 1)
    canopy = doc.lin([(0, '#6fd0dc'), (0.5, '#2c8aa0'), (1, '#17485e')], 0, 0, 1, 1)
    stripe = doc.lin(GOLD, 0, 0, 0, 1)
    rotor = doc.rad([(0, '#d8dde8', 0.05), (0.8, '#c8cfdc', 0.35), (1, '#c8cfdc', 0)], 0.5, 0.5, 0.5)
    inside = doc.lin([(0, '#0f1422'), (1, '#2a3044')], 0, 0, 1, 0)
    suit = doc.lin([(0, '#ffb060'), (1, '#e0642a')], 0, 0, 0, 1)
    o = []
    # tail rotor and fin behind the boom
    o.append(ellipse(162, -12, 5, 20, fill=f'url(#{rotor})'))
    o.append(path('M150,-9 L160,-38 L170,-38 L166,-4 Z', fill=f'url(#{body})', stroke=INK, stroke_width=2, stroke_linejoin='round'))
    o.append(path('M152,-14 L162,-36 L166,-36 L163,-14Z', fill=f'url(#{stripe})'))
    # boom
    o.append(path('M58,-16 L160,-10 L160,-1 L58,9 Z', fill=f'url(#{body})', stroke=INK, stroke_width=2, stroke_linejoin='round'))
    o.append(path('M62,-2 L158,-5 L158,-2 L62,3Z', fill=f'url(#{stripe})'))
    o.append(text(80, 3, 'A6-RSQ', font_family='DejaVu Sans', font_size=6.5, font_weight='bold', fill='#3a4256'))
    # skids
    for x in (-44, 28):
        o.append(path(f'M{x},24 L{x - 6},42', stroke='#4a5464', stroke_width=3.2, stroke_linecap='round'))
    o.append(path('M-86,38 Q-80,43 -70,43 L64,43', fill='none', stroke='#4a5464', stroke_width=3.4, stroke_linecap='round'))
    o.append(path('M-86,38 Q-80,43 -70,43 L64,43', fill='none', stroke='#9aa4b4', stroke_width=1, stroke_linecap='round'))
    # cabin
    cab = 'M-98,8 C-98,-14 -72,-31 -42,-32 L36,-32 C52,-32 62,-22 66,-12 L66,10 C60,22 48,27 30,27 L-62,27 C-86,27 -98,20 -98,8Z'
    o.append(path(cab, fill=f'url(#{body})', stroke=INK, stroke_width=2.4, stroke_linejoin='round'))
    o.append(path('M-96,12 L64,12 L64,18 C58,22 50,25 40,26 L-70,26 C-86,24 -94,20 -96,12Z', fill=f'url(#{stripe})'))
    o.append(path('M-96,12 L64,12', stroke='#8a5a1e', stroke_width=1, opacity=0.6))
    # windscreen and side window
    o.append(path('M-95,4 C-94,-12 -78,-27 -54,-29 L-46,-29 L-48,4 Z', fill=f'url(#{canopy})', stroke=INK, stroke_width=1.8, stroke_linejoin='round'))
    o.append(path('M-88,-6 C-84,-16 -74,-23 -60,-25', stroke='#e8fbff', stroke_width=2, fill='none', opacity=0.8))
    o.append(path('M38,-26 L54,-26 C58,-22 60,-16 60,-10 L38,-10Z', fill=f'url(#{canopy})', stroke=INK, stroke_width=1.6))
    # open sliding door: dark cabin, a rescuer in orange leaning out and waving
    o.append(rect(-27, -24, 54, 46, rx=4, fill=f'url(#{inside})', stroke=INK, stroke_width=2))
    o.append(rect(27, -25, 9, 48, rx=2, fill='#cfd5df', stroke=INK, stroke_width=1.4))   # door slid back
    o.append(path('M-6,22 C-8,8 -6,-2 2,-4 C10,-2 12,8 10,22Z', fill=f'url(#{suit})', stroke=INK, stroke_width=1.4))
    o.append(circle(2, -11, 7.5, fill='#f4f6f8', stroke=INK, stroke_width=1.4))
    o.append(path('M-4,-12 Q2,-8 8,-12 L8,-9 Q2,-5 -4,-9Z', fill='#2a3a52'))
    o.append(path('M-3,2 Q-14,-6 -16,-18', stroke='#ef7a34', stroke_width=4.2, stroke_linecap='round', fill='none'))
    o.append(circle(-16, -19, 2.8, fill='#f4f6f8', stroke=INK, stroke_width=1))
    # winch arm over the door
    o.append(path('M-22,-32 L-22,-38 L-36,-38', stroke='#5a6474', stroke_width=3, fill='none', stroke_linecap='round'))
    # rotor mast, hub and the spinning main rotor
    o.append(path('M-12,-32 L-8,-42 L10,-42 L14,-32Z', fill='#8a94a6', stroke=INK, stroke_width=1.6))
    o.append(ellipse(0, -46, 175, 8, fill=f'url(#{rotor})'))
    o.append(path('M-168,-44 L-4,-47 L4,-45 L166,-49', stroke='#3a4256', stroke_width=2.2, stroke_linecap='round', opacity=0.55, fill='none'))
    o.append(rect(-5, -50, 10, 8, rx=2, fill='#5a6474', stroke=INK, stroke_width=1.2))
    # lights
    o.append(circle(8, -33.5, 3, fill='#ff3a2a'))
    o.append(circle(8, -33.5, 7, fill='#ff3a2a', opacity=0.25))
    o.append(circle(-97, 12, 2.2, fill='#7dff8a'))
    o.append(ellipse(-70, 27, 8, 3, fill='#fff6c0', stroke=INK, stroke_width=1))  # searchlight
    return doc.group_def('\n'.join(o))


def rope_ladder(x0, y0, x1, y1, width=16, rung_every=11, sw=1.0):
    """A rope ladder hanging from (x0, y0) to (x1, y1), with hooks at its lower end."""
    o = []
    ln = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / ln, (y1 - y0) / ln
    px, py = -uy, ux
    hw = width / 2
    for s in (-1, 1):
        o.append(line(x0 + px * hw * s, y0 + py * hw * s, x1 + px * hw * s, y1 + py * hw * s, stroke='#6a4a24', stroke_width=2.6 * sw, stroke_linecap='round'))
        o.append(line(x0 + px * hw * s, y0 + py * hw * s, x1 + px * hw * s, y1 + py * hw * s, stroke='#d8b070', stroke_width=1.1 * sw, stroke_linecap='round'))
    n = int(ln / rung_every)
    for k in range(1, n + 1):
        t = k * rung_every
        cx, cy = x0 + ux * t, y0 + uy * t
        o.append(line(cx - px * (hw + 2 * sw), cy - py * (hw + 2 * sw), cx + px * (hw + 2 * sw), cy + py * (hw + 2 * sw), stroke=INK, stroke_width=4.4 * sw, stroke_linecap='round'))
        o.append(line(cx - px * (hw + 1.5 * sw), cy - py * (hw + 1.5 * sw), cx + px * (hw + 1.5 * sw), cy + py * (hw + 1.5 * sw), stroke='#e6b860', stroke_width=2.6 * sw, stroke_linecap='round'))
    for s in (-1, 1):
        hx, hy = x1 + px * hw * s, y1 + py * hw * s
        o.append(path(f'M{f(hx)},{f(hy)} q0,{f(6 * sw)} {f(5 * sw * s)},{f(6 * sw)} q{f(4 * sw * s)},0 {f(4 * sw * s)},{f(-4 * sw)}', stroke='#3a4256', stroke_width=2.4 * sw, fill='none', stroke_linecap='round'))
    return '\n'.join(o)


def suction_cup_face(doc, r=42):
    """The suction cup stuck on glass, seen face on: rubber disc, hub, gold lever."""
    rub = doc.rad([(0, '#6a7080'), (0.6, '#3e4452'), (0.9, '#2a2f3a'), (1, '#474d5c')], 0.45, 0.4, 0.6)
    lever = doc.lin(GOLD, 0, 0, 0, 1)
    o = [circle(0, 0, r * 1.08, fill='#0b1020', opacity=0.18),
         circle(0, 0, r, fill=f'url(#{rub})', stroke=INK, stroke_width=3),
         circle(0, 0, r * 0.72, fill='none', stroke='#7a8292', stroke_width=1.6, opacity=0.7),
         circle(0, 0, r * 0.45, fill='#525a6a', stroke=INK, stroke_width=2),
         path(f'M{f(-r * 0.62)},{f(-r * 0.62)} A{f(r * 0.88)},{f(r * 0.88)} 0 0 1 {f(r * 0.2)},{f(-r * 0.86)}', stroke='#aab2c0', stroke_width=2.4, fill='none', opacity=0.8, stroke_linecap='round'),
         rect(-r * 0.95, -r * 0.16, r * 1.9, r * 0.32, rx=r * 0.16, fill=f'url(#{lever})', stroke=INK, stroke_width=2.2),
         rect(-r * 0.8, -r * 0.1, r * 1.2, r * 0.07, rx=r * 0.03, fill='#fff3c8', opacity=0.8),
         circle(0, 0, r * 0.13, fill='#7f5618', stroke=INK, stroke_width=1.4)]
    return '\n'.join(o)


def suction_cup_side(doc, s=1.0):
    """The suction cup lying on its side: rubber bell, hub, gold lever (about 90 x 60 at s = 1)."""
    rub = doc.lin([(0, '#2a2f3a'), (0.4, '#6a7080'), (0.7, '#4a505e'), (1, '#2a2f3a')], 0, 0, 1, 0)
    lever = doc.lin(GOLD, 0, 0, 0, 1)
    o = [ellipse(0, 26 * s, 48 * s, 8 * s, fill='#0b1020', opacity=0.35),
         path(f'M{f(-44 * s)},{f(20 * s)} C{f(-40 * s)},{f(0)} {f(-16 * s)},{f(-10 * s)} {f(-10 * s)},{f(-14 * s)} L{f(10 * s)},{f(-14 * s)} C{f(16 * s)},{f(-10 * s)} {f(40 * s)},{f(0)} {f(44 * s)},{f(20 * s)} Z',
              fill=f'url(#{rub})', stroke=INK, stroke_width=3 * s, stroke_linejoin='round'),
         ellipse(0, 20 * s, 44 * s, 8 * s, fill='#343a46', stroke=INK, stroke_width=3 * s),
         ellipse(0, 20 * s, 34 * s, 5 * s, fill='none', stroke='#6a7080', stroke_width=1.4 * s),
         rect(-10 * s, -24 * s, 20 * s, 12 * s, rx=3 * s, fill='#525a6a', stroke=INK, stroke_width=2.2 * s),
         path(f'M{f(-34 * s)},{f(-16 * s)} Q0,{f(-40 * s)} {f(34 * s)},{f(-16 * s)} L{f(30 * s)},{f(-10 * s)} Q0,{f(-30 * s)} {f(-30 * s)},{f(-10 * s)}Z',
              fill=f'url(#{lever})', stroke=INK, stroke_width=2.4 * s, stroke_linejoin='round'),
         path(f'M{f(-24 * s)},{f(-18 * s)} Q0,{f(-33 * s)} {f(24 * s)},{f(-18 * s)}', stroke='#fff3c8', stroke_width=1.6 * s, fill='none', opacity=0.8),
         path(f'M{f(-30 * s)},{f(10 * s)} C{f(-24 * s)},{f(-2 * s)} {f(-14 * s)},{f(-8 * s)} {f(-8 * s)},{f(-10 * s)}', stroke='#9aa2b2', stroke_width=2 * s, fill='none', opacity=0.7, stroke_linecap='round')]
    return '\n'.join(o)


def rod(doc, length, thick=10, sw=1.0, horizontal=True):
    """The lamp's upper rod: a steel tube with a threaded end, along +x from 0 to length."""
    st = doc.lin(STEEL, 0, 0, 0, 1)
    h = thick / 2
    o = [rect(0, -h, length, thick, rx=h, fill=f'url(#{st})', stroke=INK, stroke_width=2 * sw),
         rect(h, -h * 0.55, length - 2 * h, h * 0.35, fill='#ffffff', opacity=0.65)]
    for k in range(5):
        x = length - h * 0.6 - k * thick * 0.45
        o.append(line(x, -h + 0.5, x - thick * 0.2, h - 0.5, stroke='#4a5464', stroke_width=1.1 * sw))
    o.append(rect(length * 0.08, -h - 1.5 * sw, thick * 0.6, thick + 3 * sw, rx=1.5 * sw, fill='#8a94a6', stroke=INK, stroke_width=1.4 * sw))
    return '\n'.join(o)


def diamond(doc, s=1.0):
    """A brilliant-cut diamond, table up, about 60 wide at s = 1, centred on its origin."""
    c1 = doc.lin([(0, '#ffffff'), (0.5, '#cdf4ff'), (1, '#8fd8f0')], 0, 0, 1, 1)
    c2 = doc.lin([(0, '#b8ecff'), (1, '#5fb4e0')], 0, 0, 1, 1)
    c3 = doc.lin([(0, '#e6dcff'), (1, '#9c8ae0')], 0, 0, 1, 1)
    W, T, C, P = 30 * s, 12 * s, -14 * s, 26 * s     # half width, half table, crown top, pavilion tip
    g_ = -4 * s                                      # girdle
    halo = doc.rad([(0, '#ffffff', 0.55), (0.5, '#bff0ff', 0.22), (1, '#bff0ff', 0)])
    o = [circle(0, 0, 40 * s, fill=f'url(#{halo})'),
         poly([(-W, g_), (-T, C), (T, C), (W, g_), (0, P)], fill=f'url(#{c1})', stroke=INK, stroke_width=2.2 * s, stroke_linejoin='round'),
         poly([(-W, g_), (-T, C), (-T * 0.2, g_)], fill=f'url(#{c2})'),
         poly([(T * 0.2, g_), (T, C), (W, g_)], fill=f'url(#{c3})'),
         poly([(-T * 0.2, g_), (0, C), (T * 0.2, g_)], fill='#ffffff', opacity=0.8),
         poly([(-W, g_), (-T * 0.2, g_), (0, P)], fill=f'url(#{c3})', opacity=0.85),
         poly([(T * 0.2, g_), (W, g_), (0, P)], fill=f'url(#{c2})', opacity=0.9),
         poly([(-T * 0.2, g_), (T * 0.2, g_), (0, P)], fill='#e8fbff', opacity=0.9),
         line(-W, g_, W, g_, stroke=INK, stroke_width=1.4 * s),
         path(f'M{f(-W)},{f(g_)} L{f(-T)},{f(C)} L{f(T)},{f(C)} L{f(W)},{f(g_)} L0,{f(P)}Z', fill='none', stroke=INK, stroke_width=2.2 * s, stroke_linejoin='round'),
         line(-T, C, -T * 0.2, g_, stroke='#4a7a9a', stroke_width=0.8 * s),
         line(T, C, T * 0.2, g_, stroke='#4a7a9a', stroke_width=0.8 * s),
         line(-T * 0.2, g_, 0, P, stroke='#4a7a9a', stroke_width=0.8 * s),
         line(T * 0.2, g_, 0, P, stroke='#4a7a9a', stroke_width=0.8 * s)]
    # sparkles
    for (x, y, r) in [(-18, -16, 7), (20, 4, 5), (6, -20, 4)]:
        x, y, r = x * s, y * s, r * s
        o.append(path(f'M{f(x)},{f(y - r)} L{f(x + r * 0.22)},{f(y - r * 0.22)} L{f(x + r)},{f(y)} L{f(x + r * 0.22)},{f(y + r * 0.22)} L{f(x)},{f(y + r)} L{f(x - r * 0.22)},{f(y + r * 0.22)} L{f(x - r)},{f(y)} L{f(x - r * 0.22)},{f(y - r * 0.22)}Z', fill='#ffffff'))
    return '\n'.join(o)


def spray_bottle(doc, s=1.0):
    """A plant mister: brass trigger head, translucent green bottle, leaf label. About 120 x 210 at s = 1,
    centred on its origin; the nozzle points left."""
    glass_ = doc.lin([(0, '#2f8a72', 0.85), (0.3, '#7fe0c0', 0.75), (0.6, '#44b092', 0.8), (1, '#1f6a58', 0.9)], 0, 0, 1, 0)
    water = doc.lin([(0, '#5fd0e8', 0.8), (1, '#2a8ab0', 0.9)], 0, 0, 0, 1)
    brass = doc.lin(GOLD, 0, 0, 1, 0)
    brassv = doc.lin(GOLD, 0, 0, 0, 1)
    label = doc.lin([(0, '#fff8e8'), (1, '#efe0c0')], 0, 0, 0, 1)
    def S(v):
        return f(v * s)
    o = [ellipse(0, 104 * s, 50 * s, 9 * s, fill='#0b1020', opacity=0.3)]
    body = (f'M{S(-38)},{S(100)} L{S(-40)},{S(-6)} C{S(-40)},{S(-26)} {S(-26)},{S(-36)} {S(-16)},{S(-40)} '
            f'L{S(16)},{S(-40)} C{S(26)},{S(-36)} {S(40)},{S(-26)} {S(40)},{S(-6)} L{S(38)},{S(100)} Q{S(36)},{S(106)} {S(28)},{S(106)} L{S(-28)},{S(106)} Q{S(-36)},{S(106)} {S(-38)},{S(100)}Z')
    o.append(path(body, fill=f'url(#{glass_})', stroke=INK, stroke_width=3 * s, stroke_linejoin='round'))
    o.append(path(f'M{S(-36)},{S(20)} Q0,{S(14)} {S(36)},{S(20)} L{S(36)},{S(100)} Q{S(34)},{S(103)} {S(28)},{S(103)} L{S(-28)},{S(103)} Q{S(-34)},{S(103)} {S(-36)},{S(100)}Z', fill=f'url(#{water})'))
    o.append(path(f'M{S(-36)},{S(20)} Q0,{S(26)} {S(36)},{S(20)}', stroke='#dffaff', stroke_width=2 * s, fill='none', opacity=0.8))
    o.append(path(f'M{S(-28)},{S(-20)} L{S(-30)},{S(92)}', stroke='#ffffff', stroke_width=5 * s, opacity=0.45, stroke_linecap='round'))
    # label: a leaf and drops, "MIST"
    o.append(rect(-30 * s, 38 * s, 60 * s, 46 * s, rx=6 * s, fill=f'url(#{label})', stroke=INK, stroke_width=1.6 * s))
    o.append(path(f'M{S(-18)},{S(74)} C{S(-20)},{S(56)} {S(-4)},{S(46)} {S(12)},{S(46)} C{S(12)},{S(62)} {S(0)},{S(74)} {S(-18)},{S(74)}Z', fill='#4aa84e', stroke='#2a6a30', stroke_width=1.2 * s))
    o.append(path(f'M{S(-18)},{S(74)} Q{S(-4)},{S(62)} {S(10)},{S(48)}', stroke='#2a6a30', stroke_width=1.2 * s, fill='none'))
    for (x, y) in [(18, 56), (22, 68), (14, 72)]:
        o.append(path(f'M{S(x)},{S(y - 5)} q{S(3.5)},{S(5)} 0,{S(7)} q{S(-3.5)},{S(-2)} 0,{S(-7)}z', fill='#3aa0d8'))
    o.append(text(0, 92 * s, 'MIST', font_family='DejaVu Sans', font_size=10 * s, font_weight='bold', fill='#2a6a30', text_anchor='middle') if s >= 0.6 else '')
    # neck and trigger head
    o.append(rect(-18 * s, -56 * s, 36 * s, 18 * s, rx=3 * s, fill=f'url(#{brassv})', stroke=INK, stroke_width=2.4 * s))
    for k in range(4):
        o.append(line(-16 * s, (-52 + k * 4) * s, 16 * s, (-52 + k * 4) * s, stroke='#8a5a1e', stroke_width=0.9 * s, opacity=0.7))
    head = (f'M{S(-20)},{S(-56)} L{S(-22)},{S(-84)} C{S(-22)},{S(-96)} {S(-8)},{S(-102)} {S(8)},{S(-100)} L{S(26)},{S(-96)} '
            f'C{S(34)},{S(-92)} {S(34)},{S(-78)} {S(26)},{S(-74)} L{S(20)},{S(-56)}Z')
    o.append(path(head, fill=f'url(#{brass})', stroke=INK, stroke_width=2.6 * s, stroke_linejoin='round'))
    o.append(path(f'M{S(-22)},{S(-90)} L{S(-52)},{S(-92)} L{S(-54)},{S(-80)} L{S(-22)},{S(-78)}Z', fill=f'url(#{brassv})', stroke=INK, stroke_width=2.4 * s, stroke_linejoin='round'))
    o.append(rect(-60 * s, -91 * s, 8 * s, 12 * s, rx=2 * s, fill='#3a4256', stroke=INK, stroke_width=1.6 * s))
    o.append(path(f'M{S(-20)},{S(-74)} C{S(-36)},{S(-72)} {S(-40)},{S(-56)} {S(-34)},{S(-44)} L{S(-26)},{S(-46)} C{S(-30)},{S(-56)} {S(-26)},{S(-64)} {S(-18)},{S(-64)}Z', fill=f'url(#{brassv})', stroke=INK, stroke_width=2.2 * s, stroke_linejoin='round'))
    o.append(path(f'M{S(-10)},{S(-96)} Q{S(6)},{S(-99)} {S(22)},{S(-93)}', stroke='#fff3c8', stroke_width=2.4 * s, fill='none', opacity=0.85, stroke_linecap='round'))
    return '\n'.join(o)


def lamp_shade(doc, s=1.0, lit=True):
    """Drum shade, 140 x 70 at s = 1, origin at the middle of its bottom rim."""
    cloth = doc.lin([(0, '#b8822e'), (0.25, '#f2cc7a'), (0.55, '#fbe0a0'), (1, '#a6762a')], 0, 0, 1, 0)
    o = [path(f'M{f(-62 * s)},{f(-70 * s)} L{f(62 * s)},{f(-70 * s)} L{f(70 * s)},0 L{f(-70 * s)},0Z', fill=f'url(#{cloth})', stroke=INK, stroke_width=2.6 * s, stroke_linejoin='round'),
         ellipse(0, -70 * s, 62 * s, 7 * s, fill='#7a5220', stroke=INK, stroke_width=2 * s),
         ellipse(0, 0, 70 * s, 8 * s, fill='#fff1c0' if lit else '#6a4a20', stroke=INK, stroke_width=2.2 * s)]
    for k in range(1, 6):
        x = -70 * s + k * 140 * s / 6
        o.append(line(x * 0.9, -69 * s, x, -1 * s, stroke='#9a6a24', stroke_width=0.8 * s, opacity=0.5))
    o.append(path(f'M{f(-62 * s)},{f(-58 * s)} L{f(64 * s)},{f(-58 * s)}', stroke='#8a5a1e', stroke_width=1.6 * s, opacity=0.6))
    o.append(path(f'M{f(-68 * s)},{f(-10 * s)} L{f(68 * s)},{f(-10 * s)}', stroke='#8a5a1e', stroke_width=1.6 * s, opacity=0.6))
    return '\n'.join(o)


def bulb_head(doc, s=1.0, lit=True):
    """Bulb in its socket; origin at the socket's lower end (where it meets the rod)."""
    glow = doc.rad([(0, '#fffbe0', 1), (0.5, '#ffe08a', 0.9), (1, '#ffc860', 0.85)], 0.45, 0.4, 0.6)
    off = doc.rad([(0, '#ffffff', 0.9), (1, '#c8d0dc', 0.9)], 0.45, 0.4, 0.6)
    o = []
    if lit:
        halo = doc.rad([(0, '#fff2b0', 0.7), (1, '#ffd070', 0)])
        o.append(circle(0, -40 * s, 40 * s, fill=f'url(#{halo})'))
    o.append(rect(-9 * s, -22 * s, 18 * s, 22 * s, rx=2 * s, fill='#8a94a6', stroke=INK, stroke_width=2 * s))
    for k in range(3):
        o.append(line(-9 * s, (-17 + k * 6) * s, 9 * s, (-17 + k * 6) * s, stroke='#4a5464', stroke_width=1 * s))
    o.append(path(f'M{f(-7 * s)},{f(-22 * s)} C{f(-22 * s)},{f(-30 * s)} {f(-22 * s)},{f(-62 * s)} 0,{f(-62 * s)} C{f(22 * s)},{f(-62 * s)} {f(22 * s)},{f(-30 * s)} {f(7 * s)},{f(-22 * s)}Z',
                  fill=f'url(#{glow if lit else off})', stroke=INK, stroke_width=2 * s))
    o.append(path(f'M{f(-4 * s)},{f(-26 * s)} L{f(-4 * s)},{f(-38 * s)} L{f(4 * s)},{f(-38 * s)} L{f(4 * s)},{f(-26 * s)}', stroke='#c08030', stroke_width=1.2 * s, fill='none'))
    o.append(path(f'M{f(-12 * s)},{f(-44 * s)} Q{f(-12 * s)},{f(-56 * s)} {f(-2 * s)},{f(-58 * s)}', stroke='#ffffff', stroke_width=2.2 * s, fill='none', opacity=0.8, stroke_linecap='round'))
    return '\n'.join(o)


def flower(doc, s=1.0, rot=0):
    """An open desert rose: five pink petals with a pale throat."""
    pet = doc.rad([(0, '#fff4f4'), (0.35, '#ffc0d0'), (0.8, '#ec5f8e'), (1, '#c63a6e')], 0.5, 0.9, 0.9)
    o = []
    for k in range(5):
        a = rot + k * 72
        o.append(path(f'M0,0 C{f(-14 * s)},{f(-10 * s)} {f(-16 * s)},{f(-34 * s)} 0,{f(-38 * s)} C{f(16 * s)},{f(-34 * s)} {f(14 * s)},{f(-10 * s)} 0,0Z',
                      fill=f'url(#{pet})', stroke='#8a2a50', stroke_width=1.4 * s, transform=f'rotate({f(a)})'))
    o.append(circle(0, 0, 8 * s, fill='#fff0c0', stroke='#c8a040', stroke_width=1 * s))
    for k in range(5):
        a = math.radians(rot + 36 + k * 72)
        o.append(circle(9 * s * math.cos(a), 9 * s * math.sin(a), 1.6 * s, fill='#e0a030'))
    return '\n'.join(o)


def leaf(cx, cy, ln, wd, ang, fill, vein, sw=1.2, droop=0.0):
    """A pointed leaf from (cx, cy) along angle ang (degrees); droop bends its tip down."""
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tx, ty = cx + ux * ln, cy + uy * ln + droop * ln
    m1x, m1y = cx + ux * ln * 0.5 + px * wd, cy + uy * ln * 0.5 + py * wd + droop * ln * 0.3
    m2x, m2y = cx + ux * ln * 0.5 - px * wd, cy + uy * ln * 0.5 - py * wd + droop * ln * 0.3
    d = f'M{f(cx)},{f(cy)} Q{f(m1x)},{f(m1y)} {f(tx)},{f(ty)} Q{f(m2x)},{f(m2y)} {f(cx)},{f(cy)}Z'
    mx, my = cx + ux * ln * 0.5, cy + uy * ln * 0.5 + droop * ln * 0.25
    return path(d, fill=fill, stroke=vein, stroke_width=sw, stroke_linejoin='round') + path(f'M{f(cx)},{f(cy)} Q{f(mx)},{f(my)} {f(tx)},{f(ty)}', fill='none', stroke=vein, stroke_width=sw * 0.8, opacity=0.7)
