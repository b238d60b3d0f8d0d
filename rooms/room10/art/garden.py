"""The view from the palace's west front: the water parterre, the green carpet, Apollo's basin and
the Grand Canal running to the horizon between the groves — at noon, or at sunset, when the sun
goes down at the end of the canal. Drawn in a box (0, 0, w, h); the horizon sits at 40 % of h."""
import math, random
from svg import *


def garden(d, w, h, sunset=False):
    hor = h * 0.40
    cx = w / 2
    rnd = random.Random(1682)
    o = []
    if sunset:
        sky = d.lin([(0, '#2c2a6a'), (0.35, '#7a3e7a'), (0.7, '#e8684a'), (0.9, '#ffb45a'), (1, '#ffe28a')], 0, 0, 0, hor, user=True)
    else:
        sky = d.lin([(0, '#4a86d4'), (0.6, '#8ec0ec'), (1, '#dceefa')], 0, 0, 0, hor, user=True)
    o.append(rect(0, 0, w, hor + 2, fill=f'url(#{sky})'))
    o.append(rect(0, hor, w, h - hor, fill='#4a4432' if sunset else '#5a8a4a'))
    # clouds
    cl = '#ffd0a0' if sunset else '#ffffff'
    for (x, y, s) in ((0.18, 0.12, 1.0), (0.7, 0.2, 1.3), (0.45, 0.3, 0.7), (0.9, 0.08, 0.8)):
        x, y = x * w, y * h
        o.append(g([ellipse(x, y, 22 * s * w / 220, 5 * s * h / 340, fill=cl, opacity=0.75 if sunset else 0.85),
                    ellipse(x + 8 * s * w / 220, y - 3 * s * h / 340, 12 * s * w / 220, 5 * s * h / 340, fill=cl, opacity=0.7 if sunset else 0.8)]))
    # the sun
    if sunset:
        glow = d.rad([(0, '#fff4c0', 0.95), (0.25, '#ffc060', 0.6), (1, '#ff7040', 0)], cx, hor, w * 0.6, user=True)
        o.append(ellipse(cx, hor, w * 0.7, h * 0.22, fill=f'url(#{glow})'))
        o.append(path(f'M{f(cx - w * 0.07)},{f(hor)} A{f(w * 0.07)},{f(w * 0.07)} 0 0 1 {f(cx + w * 0.07)},{f(hor)}Z', fill='#fff0b0'))
        o.append(path(f'M{f(cx - w * 0.07)},{f(hor)} A{f(w * 0.07)},{f(w * 0.07)} 0 0 1 {f(cx + w * 0.07)},{f(hor)}Z', fill='none', stroke='#ffd060', stroke_width=w * 0.012))
    else:
        sx, sy, r = w * 0.28, h * 0.16, w * 0.06
        glow = d.rad([(0, '#ffffff', 0.9), (0.3, '#fff6c8', 0.5), (1, '#fff6c8', 0)], sx, sy, r * 4, user=True)
        o.append(circle(sx, sy, r * 4, fill=f'url(#{glow})'))
        o.append(circle(sx, sy, r, fill='#fffbe8'))
    # the groves on both sides of the axis, dark masses of clipped trees
    far = '#5a4a5a' if sunset else '#6f8f78'
    mid = '#3e3a3a' if sunset else '#3f6a4a'
    near = '#2e3428' if sunset else '#2f5a3a'
    o.append(rect(0, hor, w, h * 0.05, fill=far))
    for side in (-1, 1):
        pts_ = [(cx + side * w * 0.03, hor + 1)]
        x = cx + side * w * 0.03
        while abs(x - cx) < w * 0.6:
            x += side * rnd.uniform(0.03, 0.05) * w
            pts_.append((x, hor - rnd.uniform(0.015, 0.04) * h))
        pts_ += [(x, hor + h * 0.12), (cx + side * w * 0.06, hor + h * 0.04)]
        o.append(path('M' + ' Q'.join(f'{f(a)},{f(b)}' for a, b in pts_[:1]) + ''.join(f' L{f(a)},{f(b)}' for a, b in pts_[1:]) + 'Z', fill=mid))
        for k in range(7):
            t = (k + 1) / 8
            yy = hor + h * (0.03 + t * 0.16)
            xx = cx + side * (w * 0.12 + t * w * 0.32)
            o.append(ellipse(xx, yy, w * (0.06 + t * 0.06), h * (0.025 + t * 0.03), fill=near))
            o.append(ellipse(xx - side * w * 0.02, yy - h * 0.012, w * (0.04 + t * 0.04), h * (0.012 + t * 0.012), fill='#6a8a4a' if not sunset else '#6a4a3a', opacity=0.5))
    # the Grand Canal, narrowing to the horizon
    water = d.lin([(0, '#ffe08a' if sunset else '#cfe6f8'), (0.5, '#e87a5a' if sunset else '#7ab4e4'), (1, '#6a4a8a' if sunset else '#3a78c0')], 0, hor, 0, hor + h * 0.2, user=True)
    o.append(poly([(cx - w * 0.012, hor + 0.5), (cx + w * 0.012, hor + 0.5), (cx + w * 0.09, hor + h * 0.16), (cx - w * 0.09, hor + h * 0.16)], fill=f'url(#{water})'))
    # its cross arm
    o.append(poly([(cx - w * 0.3, hor + h * 0.03), (cx + w * 0.3, hor + h * 0.03), (cx + w * 0.34, hor + h * 0.045), (cx - w * 0.34, hor + h * 0.045)], fill=f'url(#{water})'))
    if sunset:
        o.append(poly([(cx - w * 0.01, hor + 1), (cx + w * 0.01, hor + 1), (cx + w * 0.03, hor + h * 0.16), (cx - w * 0.03, hor + h * 0.16)], fill='#fff0b0', opacity=0.6))
    # Apollo's basin
    by = hor + h * 0.17
    o.append(ellipse(cx, by, w * 0.16, h * 0.025, fill=f'url(#{water})', stroke='#e8dcc0', stroke_width=1.2))
    o.append(path(f'M{f(cx - 5)},{f(by)} q5,-{f(h * 0.05)} 10,0z', fill='#fff8e8', opacity=0.9))
    # the green carpet, flanked by gravel walks
    gravel = '#c8a878' if sunset else '#e6d6b4'
    lawn = d.lin([(0, '#7a7a3a' if sunset else '#7cb45a'), (1, '#4a5a2a' if sunset else '#4a8a3a')], 0, 0, 0, 1)
    y0, y1 = by + h * 0.03, h * 0.82
    o.append(poly([(cx - w * 0.2, y0), (cx + w * 0.2, y0), (cx + w * 0.7, y1), (cx - w * 0.7, y1)], fill=gravel))
    o.append(poly([(cx - w * 0.1, y0), (cx + w * 0.1, y0), (cx + w * 0.36, y1), (cx - w * 0.36, y1)], fill=f'url(#{lawn})'))
    for side in (-1, 1):
        for k in range(6):
            t = k / 6
            yy = y0 + (y1 - y0) * t
            xx = cx + side * (w * 0.23 + (w * 0.5) * t)
            o.append(path(f'M{f(xx)},{f(yy + h * 0.03 * (0.4 + t))} L{f(xx - w * 0.012 * (1 + t))},{f(yy + h * 0.03 * (0.4 + t))} L{f(xx)},{f(yy - h * 0.04 * (0.4 + t))} L{f(xx + w * 0.012 * (1 + t))},{f(yy + h * 0.03 * (0.4 + t))}Z', fill=near))
    # Latona's fountain: tiers of basins
    ly = y1 - h * 0.03
    for k, (rx, ry) in enumerate(((0.22, 0.05), (0.15, 0.035), (0.08, 0.02))):
        o.append(ellipse(cx, ly - k * h * 0.022, w * rx, h * ry, fill='#d8ccb0' if k % 2 == 0 else f'url(#{water})', stroke='#a89878', stroke_width=0.8))
    o.append(path(f'M{f(cx - 3)},{f(ly - h * 0.05)} q3,-{f(h * 0.07)} 6,0z', fill='#ffffff', opacity=0.9))
    # the water parterre in front, its two pools mirroring the sky
    o.append(rect(0, y1, w, h - y1, fill=gravel))
    pool = d.lin([(0, '#e8a070' if sunset else '#a8d0f0'), (1, '#7a5a8a' if sunset else '#4a88c8')], 0, 0, 0, 1)
    for side in (-1, 1):
        x0 = cx + side * w * 0.06
        x1 = cx + side * w * 0.62
        o.append(poly([(x0, y1 + h * 0.04), (x1, y1 + h * 0.04), (x1 + side * w * 0.1, h), (x0 + side * w * 0.02, h)], fill=f'url(#{pool})', stroke='#f4ecd8', stroke_width=1.5))
    return o
