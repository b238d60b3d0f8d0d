"""The furniture of the chapter, each drawn in a box (x, y, w, h) so the scene's small copy and the
close-up's large one are the same drawing: the painted closet and cupboard, the chest, the gate,
the altar niche, the sceptre pedestal and the letter panel."""
from svg import *
from world import *


def painted_panel(d, x, y, w, h, s):
    """A door panel of dark red-brown wood painted with a gold flower in a gold frame."""
    wood = f'url(#{d.lin([(0, WOOD_LIGHT), (1, WOOD)], 0, 0, 1, 1)})'
    cx, cy = x + w / 2, y + h / 2
    o = [rect(x, y, w, h, rx=4 * s, fill=wood, stroke=INK, stroke_width=ow(s)),
         rect(x + 7 * s, y + 7 * s, w - 14 * s, h - 14 * s, rx=3 * s, fill='none', stroke=GOLD,
              stroke_width=2.4 * s)]
    r = min(w, h) * 0.16
    for a in range(0, 360, 60):
        o.append(ellipse(cx, cy - r, r * 0.45, r, fill=GOLD, opacity=0.85, transform=f'rotate({a} {f(cx)} {f(cy)})'))
    o.append(circle(cx, cy, r * 0.45, fill=VELVET, stroke=GOLD_DARK, stroke_width=1.2 * s))
    for yy in (y + h * 0.2, y + h * 0.8):
        o.append(path(f'M{f(cx - w * 0.28)},{f(yy)} Q{f(cx)},{f(yy - 10 * s)} {f(cx + w * 0.28)},{f(yy)}',
                      fill='none', stroke=GOLD, stroke_width=2 * s, opacity=0.8))
    return g(o)


def cabinet_body(d, x, y, w, h, s):
    """A painted wooden case: cornice, body, plinth and feet."""
    wood = f'url(#{d.lin([(0, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0)})'
    return g([rect(x + 6 * s, y + h, 10 * s, 8 * s, fill=WOOD_DARK, stroke=INK, stroke_width=ow(s)),
              rect(x + w - 16 * s, y + h, 10 * s, 8 * s, fill=WOOD_DARK, stroke=INK, stroke_width=ow(s)),
              rect(x, y, w, h, fill=wood, stroke=INK, stroke_width=ow(s)),
              rect(x - 6 * s, y - 12 * s, w + 12 * s, 14 * s, rx=3 * s, fill=WOOD_LIGHT, stroke=INK,
                   stroke_width=ow(s)),
              rect(x - 6 * s, y - 12 * s, w + 12 * s, 4 * s, fill=GOLD, opacity=0.8),
              rect(x - 3 * s, y + h - 10 * s, w + 6 * s, 10 * s, fill=WOOD_LIGHT, stroke=INK, stroke_width=ow(s))])


def cabinet_doors(d, x, y, w, h, s):
    """Two closed doors filling the case's front, with gold knobs."""
    m = 6 * s
    dw = (w - 3 * m) / 2
    dh = h - 2 * m - 10 * s
    return g([painted_panel(d, x + m, y + m, dw, dh, s), painted_panel(d, x + 2 * m + dw, y + m, dw, dh, s),
              circle(x + m + dw - 7 * s, y + m + dh / 2, 4 * s, fill=GOLD, stroke=INK, stroke_width=ow(s) * 0.6),
              circle(x + 2 * m + dw + 7 * s, y + m + dh / 2, 4 * s, fill=GOLD, stroke=INK, stroke_width=ow(s) * 0.6)])


def cabinet_inside(d, x, y, w, h, s, shelves=(0.5,)):
    """The dark inside of an opened case, with its shelves."""
    m = 6 * s
    dark = f'url(#{d.lin([(0, "#2a120a"), (1, "#4a2414")])})'
    o = [rect(x + m, y + m, w - 2 * m, h - 2 * m - 10 * s, fill=dark, stroke=INK, stroke_width=ow(s) * 0.6)]
    for f_ in shelves:
        yy = y + m + (h - 2 * m - 10 * s) * f_
        o.append(rect(x + m, yy, w - 2 * m, 6 * s, fill=WOOD_LIGHT, stroke=INK, stroke_width=ow(s) * 0.5))
    return g(o)


def open_leaves(d, x, y, w, h, s):
    """The two doors swung open, seen edge-on beside the case."""
    m = 6 * s
    dh = h - 2 * m - 10 * s
    lw = 22 * s
    wood = f'url(#{d.lin([(0, WOOD_DARK), (1, WOOD_LIGHT)], 0, 0, 1, 0)})'
    left = poly([(x, y + m), (x - lw, y + m - 8 * s), (x - lw, y + m + dh + 8 * s), (x, y + m + dh)], fill=wood,
                stroke=INK, stroke_width=ow(s))
    right = poly([(x + w, y + m), (x + w + lw, y + m - 8 * s), (x + w + lw, y + m + dh + 8 * s), (x + w, y + m + dh)],
                 fill=wood, stroke=INK, stroke_width=ow(s))
    return g([left, right])


def chest_body(d, x, y, w, h, s):
    """The chest: oak with gilt bands and corner plates; (x, y) the body's top-left under the lid."""
    oak = f'url(#{d.lin([(0, WOOD_LIGHT), (1, WOOD)])})'
    o = [rect(x, y, w, h, rx=4 * s, fill=oak, stroke=INK, stroke_width=ow(s))]
    for fx in (0.18, 0.82):
        o.append(rect(x + w * fx - 7 * s, y, 14 * s, h, fill=gold_v(d), stroke=INK, stroke_width=ow(s) * 0.6))
    o.append(rect(x, y + h - 12 * s, w, 12 * s, fill=gold_v(d), stroke=INK, stroke_width=ow(s) * 0.6))
    return g(o)


def chest_lid(d, x, y, w, h, s):
    """The closed lid, rounded, over the body's top edge at y + h."""
    oak = f'url(#{d.lin([(0, WOOD_LIGHT), (1, WOOD)])})'
    o = [path(f'M{f(x)},{f(y + h)} V{f(y + h * 0.5)} Q{f(x)},{f(y)} {f(x + w * 0.12)},{f(y)} H{f(x + w * 0.88)} '
              f'Q{f(x + w)},{f(y)} {f(x + w)},{f(y + h * 0.5)} V{f(y + h)} Z', fill=oak, stroke=INK, stroke_width=ow(s))]
    for fx in (0.18, 0.82):
        o.append(rect(x + w * fx - 7 * s, y + 1 * s, 14 * s, h - 1 * s, fill=gold_v(d), stroke=INK,
                      stroke_width=ow(s) * 0.6))
    return g(o)


def lock_plate(d, cx, cy, s):
    """The chest's gilt lock plate with a round ring-lock face and keyhole."""
    return g([path(f'M{f(cx - 26 * s)},{f(cy - 30 * s)} H{f(cx + 26 * s)} V{f(cy + 18 * s)} L{f(cx)},{f(cy + 36 * s)} '
                   f'L{f(cx - 26 * s)},{f(cy + 18 * s)} Z', fill=gold_fill(d), stroke=INK, stroke_width=ow(s)),
              circle(cx, cy - 4 * s, 17 * s, fill='#6b4a2a', stroke=INK, stroke_width=ow(s) * 0.7),
              circle(cx, cy - 4 * s, 11 * s, fill='none', stroke=GOLD_LIGHT, stroke_width=1.6 * s),
              circle(cx, cy - 8 * s, 3.5 * s, fill=INK), rect(cx - 1.8 * s, cy - 8 * s, 3.6 * s, 9 * s, fill=INK)])


def chest_open_inside(d, x, y, w, s):
    """The opened chest seen from the front: the lid thrown back above, the velvet inside."""
    oak = f'url(#{d.lin([(0, WOOD), (1, WOOD_LIGHT)])})'
    lid_h = 70 * s
    o = [poly([(x + 10 * s, y - lid_h), (x + w - 10 * s, y - lid_h), (x + w, y), (x, y)], fill=oak, stroke=INK,
              stroke_width=ow(s)),
         poly([(x + 24 * s, y - lid_h + 10 * s), (x + w - 24 * s, y - lid_h + 10 * s), (x + w - 14 * s, y - 6 * s),
               (x + 14 * s, y - 6 * s)], fill=VELVET_DARK, stroke=INK, stroke_width=ow(s) * 0.5),
         rect(x, y - 4 * s, w, 22 * s, fill=VELVET, stroke=INK, stroke_width=ow(s) * 0.8)]
    return g(o)


def door_leaf(d, x, y, w, h, s, flip=False):
    """One leaf of the gate: oak boards, iron bands with gold studs."""
    oak = f'url(#{d.lin([(0, "#8a4a22"), (1, "#5a2c12")], 0, 0, 1, 0)})'
    o = [rect(x, y, w, h, fill=oak, stroke=INK, stroke_width=ow(s))]
    for k in range(1, 4):
        o.append(line(x + w * k / 4, y, x + w * k / 4, y + h, stroke='#3e1c0a', stroke_width=1.4 * s))
    for fy in (0.22, 0.5, 0.78):
        yy = y + h * fy
        o.append(rect(x, yy - 6 * s, w, 12 * s, fill='#3d3a3a', stroke=INK, stroke_width=ow(s) * 0.6))
        for k in range(5):
            o.append(circle(x + w * (k + 0.5) / 5, yy, 2.6 * s, fill=GOLD_LIGHT, stroke=INK, stroke_width=0.6 * s))
    return g(o)


def gate(d, x, y, w, h, s):
    """The closed gate in its white stone portal; the arch's crown at y."""
    leaves = d.clip(path(arch_path(x, y, w, h)), key=('gate', x, y, w, h))
    o = [g([door_leaf(d, x, y, w / 2, h, s), door_leaf(d, x + w / 2, y, w / 2, h, s)], clip_path=f'url(#{leaves})'),
         path(arch_path(x, y, w, h), fill='none', stroke=INK, stroke_width=ow(s)),
         line(x + w / 2, y, x + w / 2, y + h, stroke=INK, stroke_width=ow(s)),
         # the lock: a gilt plate with a keyhole at the meeting of the leaves
         rect(x + w / 2 - 12 * s, y + h * 0.62 - 18 * s, 24 * s, 36 * s, rx=4 * s, fill=gold_fill(d), stroke=INK,
              stroke_width=ow(s) * 0.8),
         circle(x + w / 2, y + h * 0.62 - 4 * s, 4 * s, fill=INK),
         poly([(x + w / 2 - 3 * s, y + h * 0.62 - 2 * s), (x + w / 2 + 3 * s, y + h * 0.62 - 2 * s),
               (x + w / 2 + 4 * s, y + h * 0.62 + 10 * s), (x + w / 2 - 4 * s, y + h * 0.62 + 10 * s)], fill=INK),
         circle(x + w / 2 - 24 * s, y + h * 0.5, 8 * s, fill='none', stroke=GOLD_DARK, stroke_width=3 * s),
         circle(x + w / 2 + 24 * s, y + h * 0.5, 8 * s, fill='none', stroke=GOLD_DARK, stroke_width=3 * s)]
    return g(o)


def outside(d, x, y, w, h, s):
    """What the open gate shows: Cathedral Square in sunshine, a white cathedral with gold domes."""
    sky = f'url(#{d.lin([(0, "#7fb6e0"), (1, "#d9ecf6")])})'
    o = [path(arch_path(x, y, w, h), fill=sky)]
    cx = x + w / 2
    base = y + h * 0.82
    o.append(rect(x, base, w, h - (base - y), fill='#c9b48e'))
    o.append(rect(cx - w * 0.36, base - h * 0.3, w * 0.72, h * 0.3, fill=STONE, stroke=INK, stroke_width=ow(s) * 0.6))
    for k in range(4):
        o.append(path(arch_path(cx - w * 0.3 + k * w * 0.16, base - h * 0.22, w * 0.1, h * 0.22), fill='#b8a27e'))
    for (dx, r, top) in ((-0.24, 0.08, 0.42), (0.24, 0.08, 0.42), (0, 0.12, 0.58), (-0.09, 0.06, 0.44), (0.09, 0.06, 0.44)):
        dcx = cx + dx * w
        drum_top = base - h * 0.3 - h * (top - 0.3) * 0.55
        o.append(rect(dcx - r * w * 0.6, drum_top, r * w * 1.2, base - h * 0.3 - drum_top, fill=STONE, stroke=INK,
                      stroke_width=ow(s) * 0.5))
        dome_y = drum_top
        o.append(path(f'M{f(dcx - r * w * 0.75)},{f(dome_y)} C{f(dcx - r * w * 0.9)},{f(dome_y - r * w * 1.1)} '
                      f'{f(dcx)},{f(dome_y - r * w * 1.0)} {f(dcx)},{f(dome_y - r * w * 1.6)} '
                      f'C{f(dcx)},{f(dome_y - r * w * 1.0)} {f(dcx + r * w * 0.9)},{f(dome_y - r * w * 1.1)} '
                      f'{f(dcx + r * w * 0.75)},{f(dome_y)} Z', fill=gold_fill(d), stroke=INK, stroke_width=ow(s) * 0.6))
        o.append(line(dcx, dome_y - r * w * 1.6, dcx, dome_y - r * w * 2.1, stroke=GOLD_DARK, stroke_width=2 * s))
    clip = d.clip(path(arch_path(x, y, w, h)), key=('out', x, y, w, h))
    return g(o, clip_path=f'url(#{clip})')


def niche(d, x, y, w, h, s):
    """The altar niche: a deep red arched recess with a gilt altar table."""
    inside = f'url(#{d.rad([(0, "#8b2a2a"), (1, "#3a0c0c")], 0.5, 0.45, 0.7)})'
    cloth = f'url(#{d.lin([(0, GOLD_LIGHT), (1, GOLD_DARK)])})'
    top = y + h * 0.64
    o = [path(arch_path(x, y, w, h), fill=inside, stroke=INK, stroke_width=ow(s)),
         # a painted halo of rays in the vault
         g([line(x + w / 2, y + w * 0.5, x + w / 2 + w * 0.42 * math.cos(math.radians(a)),
                 y + w * 0.5 + w * 0.42 * math.sin(math.radians(a)), stroke=GOLD, stroke_width=2 * s, opacity=0.5)
            for a in range(190, 360, 20)]),
         rect(x + w * 0.1, top, w * 0.8, y + h - top, fill=STONE, stroke=INK, stroke_width=ow(s)),
         path(f'M{f(x + w * 0.06)},{f(top)} H{f(x + w * 0.94)} V{f(top + h * 0.09)} '
              f'Q{f(x + w * 0.5)},{f(top + h * 0.14)} {f(x + w * 0.06)},{f(top + h * 0.09)} Z',
              fill=cloth, stroke=INK, stroke_width=ow(s)),
         circle(x + w * 0.5, top + h * 0.08, 8 * s, fill=VELVET, stroke=INK, stroke_width=ow(s) * 0.6)]
    return g(o)


def laser_grid(d, x, y, w, h, s):
    """The defence grid: glowing red beams across the niche, between gilt emitters."""
    glow = d.blur(4 * s, key=('glow', s))
    clipid = d.clip(path(arch_path(x, y, w, h)), key=('niche', x, y, w, h))
    beams = []
    for k in range(1, 8):
        yy = y + h * k / 8
        beams.append(line(x, yy, x + w, yy, stroke='#ff2a2a', stroke_width=5 * s))
    for k in range(1, 5):
        xx = x + w * k / 5
        beams.append(line(xx, y, xx, y + h, stroke='#ff2a2a', stroke_width=5 * s))
    core = [b.replace('#ff2a2a', '#ffd0c8').replace(f'stroke-width="{f(5 * s)}"', f'stroke-width="{f(1.6 * s)}"')
            for b in beams]
    o = [g([rect(x, y, w, h, fill='#ff1010', opacity=0.18)] + beams, clip_path=f'url(#{clipid})',
           filter=f'url(#{glow})'),
         g(beams + core, clip_path=f'url(#{clipid})', opacity=0.9)]
    return g(o)


def pedestal(d, x, y, w, h, s):
    """The white stone pedestal of the sceptre holder, its gilt socket on top at (x + w/2, y)."""
    fill = f'url(#{d.lin([(0, STONE), (1, STONE_SHADE)], 0, 0, 1, 0)})'
    cx = x + w / 2
    o = [rect(x - 8 * s, y + h - 16 * s, w + 16 * s, 16 * s, fill=fill, stroke=INK, stroke_width=ow(s)),
         rect(x, y + 14 * s, w, h - 30 * s, fill=fill, stroke=INK, stroke_width=ow(s)),
         rect(x - 8 * s, y + 4 * s, w + 16 * s, 14 * s, fill=fill, stroke=INK, stroke_width=ow(s)),
         rect(x - 8 * s, y + 4 * s, w + 16 * s, 4 * s, fill=GOLD, opacity=0.8),
         # the socket: a gilt cup on the top slab
         path(f'M{f(cx - 22 * s)},{f(y - 14 * s)} H{f(cx + 22 * s)} L{f(cx + 14 * s)},{f(y + 4 * s)} H{f(cx - 14 * s)} Z',
              fill=gold_fill(d), stroke=INK, stroke_width=ow(s)),
         ellipse(cx, y - 14 * s, 22 * s, 6 * s, fill=GOLD_DARK, stroke=INK, stroke_width=ow(s) * 0.7),
         ellipse(cx, y - 14 * s, 9 * s, 3 * s, fill=INK)]
    return g(o)


def wheel_drum(d, cx, cy, w, h, s):
    """One letter wheel: a gilt drum seen from the front; the letter goes on its face."""
    face = f'url(#{d.lin([(0, "#a87a22"), (0.25, GOLD_LIGHT), (0.5, "#fff4cf"), (0.75, GOLD_LIGHT), (1, "#a87a22")])})'
    return g([rect(cx - w / 2, cy - h / 2, w, h, rx=5 * s, fill=face, stroke=INK, stroke_width=ow(s)),
              rect(cx - w / 2 - 3 * s, cy - h / 2 - 4 * s, w + 6 * s, 6 * s, rx=2 * s, fill=GOLD_DARK, stroke=INK,
                   stroke_width=ow(s) * 0.6),
              rect(cx - w / 2 - 3 * s, cy + h / 2 - 2 * s, w + 6 * s, 6 * s, rx=2 * s, fill=GOLD_DARK, stroke=INK,
                   stroke_width=ow(s) * 0.6)])
