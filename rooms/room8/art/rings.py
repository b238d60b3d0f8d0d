"""The three turning circles: a carved granite disc in three rings. The inner disc `c1` carries the
condor, the middle ring `c2` the puma, the outer ring `c3` the serpent; each has one gold ray.
Turned right, all three rays line up under the sun carved at the top of the stone and the three
animals stand upright: that is how the clue tablet shows them.

Angles are screen angles clockwise from straight up. A ring shown at rotation r draws what it carries
at (drawn angle + r), so each ray is drawn at minus its target."""
import math
from svg import *
from world import *
from objects import condor, puma, serpent

TARGET = {'c1': 90, 'c2': -135, 'c3': -90}      # the rotations that solve the puzzle
R_IN, R_MID = 0.36, 0.68                           # ring bounds as parts of the outer radius


def at(theta, rho):
    a = math.radians(theta)
    return rho * math.sin(a), -rho * math.cos(a)


def annulus(r0, r1):
    return (f'M{f(-r1)},0 A{f(r1)},{f(r1)} 0 1 1 {f(r1)},0 A{f(r1)},{f(r1)} 0 1 1 {f(-r1)},0Z '
            f'M{f(-r0)},0 A{f(r0)},{f(r0)} 0 1 0 {f(r0)},0 A{f(r0)},{f(r0)} 0 1 0 {f(-r0)},0Z') if r0 > 0 else \
           f'M{f(-r1)},0 A{f(r1)},{f(r1)} 0 1 1 {f(r1)},0 A{f(r1)},{f(r1)} 0 1 1 {f(-r1)},0Z'


def ray(doc, theta, r0, r1, w0, w1, s):
    """A gold wedge from radius r0 to r1 along theta."""
    gd = doc.lin(GOLD, 0, 0, 1, 1)
    pts = []
    for (rho, w) in ((r0, w0), (r1, w1)):
        x, y = at(theta, rho)
        nx, ny = math.cos(math.radians(theta)) * w / 2, math.sin(math.radians(theta)) * w / 2
        pts.append((x - nx, y - ny))
        pts.append((x + nx, y + ny))
    return poly([pts[0], pts[2], pts[3], pts[1]], fill=f'url(#{gd})', stroke='#6a4a10', stroke_width=SW * 0.5 * s, stroke_linejoin='round')


def ring_face(doc, r0, r1, tone, s, key):
    st = doc.rad([(0, shade(tone, 1.15)), (0.7, tone), (1, shade(tone, 0.78))], 0.42, 0.38, 0.7)
    o = [path(annulus(r0, r1), fill=f'url(#{st})', stroke=LINE, stroke_width=SW * s, fill_rule='evenodd')]
    # a lit bevel on the upper left and a groove near each edge
    o.append(path(arc_path(0, 0, r1 - 2.2 * s, 200, 320), stroke='#f4eedd', stroke_width=1.6 * s, fill='none', opacity=0.55, stroke_linecap='round'))
    o.append(circle(0, 0, r1 - 6 * s, fill='none', stroke=shade(tone, 0.7), stroke_width=0.9 * s, opacity=0.7))
    if r0 > 0:
        o.append(circle(0, 0, r0 + 5 * s, fill='none', stroke=shade(tone, 0.7), stroke_width=0.9 * s, opacity=0.7))
    return o


def ring_c3(doc, R, s):
    r0, r1 = R * R_MID, R
    o = ring_face(doc, r0, r1, '#a99d86', s, 'c3')
    mid = (r0 + r1) / 2
    th = -TARGET['c3']
    # step-pattern carving all round, and the serpent laid along the ring
    for k in range(4):
        a = th + 90 * k
        if k:
            for j in (-1, 0, 1):
                x, y = at(a + j * 9, mid)
                o.append(circle(x, y, 3.2 * s * (1.3 if j == 0 else 1), fill='#6c6352', opacity=0.75))
    for k in range(4):
        a = th + 45 + 90 * k
        x, y = at(a, mid)
        o.append(g(path(f'M{f(-10 * s)},{f(4 * s)} h{f(5 * s)} v{f(-5 * s)} h{f(10 * s)} v{f(5 * s)} h{f(5 * s)}', stroke='#6c6352', stroke_width=2 * s, fill='none'),
                   transform=f'translate({f(x)} {f(y)}) rotate({f(a)})'))
    o.append(ray(doc, th, r0 + 3 * s, r1 - 3 * s, 16 * s, 26 * s, s))
    # the serpent curls along the ring beside the ray, upright when the ray points up
    x, y = at(th - 27, mid)
    o.append(g(serpent('#3f6a3a', (R / 205) * 1.25, sw=0, ln=52), transform=f'translate({f(x)} {f(y)}) rotate({f(th - 27)})'))
    return o


def ring_c2(doc, R, s):
    r0, r1 = R * R_IN, R * R_MID
    o = ring_face(doc, r0, r1, '#c4b89f', s, 'c2')
    mid = (r0 + r1) / 2
    th = -TARGET['c2']
    for k in range(1, 8):
        a = th + 45 * k
        x, y = at(a, mid)
        o.append(circle(x, y, 5 * s, fill='none', stroke='#6c6352', stroke_width=1.6 * s, opacity=0.8))
        o.append(circle(x, y, 1.8 * s, fill='#6c6352', opacity=0.8))
    o.append(ray(doc, th, r0 + 3 * s, r1 - 3 * s, 14 * s, 18 * s, s))
    x, y = at(th + 24, mid)
    o.append(g(puma('#a5452e', (R / 205) * 1.15), transform=f'translate({f(x)} {f(y)}) rotate({f(th)})'))
    return o


def ring_c1(doc, R, s):
    r1 = R * R_IN
    o = ring_face(doc, 0, r1, '#b3a78e', s, 'c1')
    th = -TARGET['c1']
    o.append(ray(doc, th, r1 * 0.58, r1 - 3 * s, 10 * s, 14 * s, s))
    o.append(g(condor('#2f2a26', (R / 205) * 1.55), transform=f'rotate({f(th)}) translate(0 {f(6 * R / 205)})'))
    return o


def stone_disc_frame(doc, R, s, sun=True):
    """The fixed stone around the rings: a rim, notches at the eight turns, the sun at the top."""
    o = [shadow(doc, 8 * s, 14 * s, R * 1.18, R * 1.12, 0.4)]
    rim = doc.rad([(0, '#d6ccb6'), (0.85, '#b3a890'), (1, '#8a7f6a')], 0.45, 0.4, 0.6)
    o.append(circle(0, 0, R * 1.12, fill=f'url(#{rim})', stroke=LINE, stroke_width=SW * s))
    o.append(circle(0, 0, R + 3 * s, fill='#3a3328'))
    for k in range(8):
        x0, y0 = at(45 * k, R * 1.02)
        x1, y1 = at(45 * k, R * 1.08)
        o.append(line(x0, y0, x1, y1, stroke='#6c6352', stroke_width=2 * s, stroke_linecap='round'))
    if sun:
        gd = doc.rad([(0, '#fff6c0'), (0.6, '#f0c040'), (1, '#b07a10')], 0.4, 0.35, 0.7)
        cx, cy = 0, -R * 1.12
        for k in range(12):
            a = 30 * k
            x0, y0 = at(a, 14 * s * R / 205)
            x1, y1 = at(a, 24 * s * R / 205)
            o.append(line(cx + x0, cy + y0, cx + x1, cy + y1, stroke='#c08a18', stroke_width=3.2 * s * R / 205, stroke_linecap='round'))
        o.append(circle(cx, cy, 14 * s * R / 205, fill=f'url(#{gd})', stroke='#6a4a10', stroke_width=SW * 0.7 * s))
        k = R / 205
        o.append(circle(cx - 4.5 * s * k, cy - 2 * s * k, 1.6 * s * k, fill='#6a4a10'))
        o.append(circle(cx + 4.5 * s * k, cy - 2 * s * k, 1.6 * s * k, fill='#6a4a10'))
        o.append(path(f'M{f(cx - 5 * s * k)},{f(cy + 4 * s * k)} Q{f(cx)},{f(cy + 8 * s * k)} {f(cx + 5 * s * k)},{f(cy + 4 * s * k)}', stroke='#6a4a10',
                      stroke_width=1.3 * s * k, fill='none'))
        # the gold notch under the sun where the rays must point
        o.append(poly([(-8 * s * k, -R - 1 * s), (8 * s * k, -R - 1 * s), (0, -R + 10 * s * k)], fill='#f0c040', stroke='#6a4a10', stroke_width=SW * 0.5 * s))
    return o


def ring_nodes(doc, R, s, rotations=None):
    """The three rings as named groups at the origin (c3 below, c1 on top), each at its rotation."""
    rot = rotations or {}
    out = []
    for name, fn in (('c3', ring_c3), ('c2', ring_c2), ('c1', ring_c1)):
        r = rot.get(name, 0)
        out.append(named(name, fn(doc, R, s), extra=f'rotate({f(r)})' if r else ''))
    return out


def solved_disc(doc, R, s):
    """The finished disc as plain art: the clue shows it so."""
    return stone_disc_frame(doc, R, s) + [g(fn(doc, R, s), transform=f'rotate({f(TARGET[n])})') for n, fn in (('c3', ring_c3), ('c2', ring_c2), ('c1', ring_c1))]
