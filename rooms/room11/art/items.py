"""The ten items of chapter 11, each about 70 x 70 and centred on its origin."""
from svg import *
from common import *
import pieces as P
from closeup1 import screwdriver

GEAR_ITEM_R = {'large': 27, 'medium': 22, 'small': 17}
GEAR_ITEM_TEETH = {'large': 16, 'medium': 12, 'small': 9}


def item(out_dir, name, draw, comment):
    d = Doc('i', (-40, -40, 80, 80))
    halo = d.rad([(0, '#ffe7b0', 0.55), (0.7, '#ffe7b0', 0.18), (1, '#ffe7b0', 0)])
    cl = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 34, 34, fill=f'url(#{halo})'), draw(d)], clip_path=f'url(#{cl})'))
    d.write(f'{out_dir}/{name}.svg', comment)


def folded_cloth(d, light, dark, stripe, wet):
    c = d.lin([(0, light), (1, dark)], 0, 0, 1, 1)
    out = [path('M-30,-14 L22,-24 L32,8 L-22,22 Z', fill=f'url(#{c})', stroke=INK, stroke_width=1.8, stroke_linejoin='round'),
           path('M-22,22 C-30,28 -34,16 -30,-14', fill=dark, stroke=INK, stroke_width=1.8),
           path('M-26,-6 L26,-16', stroke=stripe, stroke_width=4), path('M-20,8 L30,-2', stroke=stripe, stroke_width=4),
           path('M-8,-18 C-4,-4 0,6 4,18', fill='none', stroke=dark, stroke_width=1.2, opacity=0.7)]
    if wet:
        out += [path(f'M{x},{y} q4,8 0,11 q-4,-3 0,-11', fill='#9fd4f2', stroke='#2e5a7a', stroke_width=1) for x, y in ((-14, 24), (6, 22), (24, 14))]
        out.append(ellipse(0, 32, 24, 3, fill='#2e5a7a', opacity=0.35))
    return g(out)


def build(out_dir):
    item(out_dir, 'ItemTowelRoom11', lambda d: folded_cloth(d, '#f4ecd6', '#c9b98f', '#3d5f8f', False), 'Item: the rag, a folded cotton cloth with blue stripes.')
    item(out_dir, 'ItemWetTowel', lambda d: folded_cloth(d, '#a9c0cc', '#5f7b8c', '#1d3557', True), 'Item: the rag soaked in the pail, darker and dripping.')
    item(out_dir, 'ItemWrench', lambda d: g(P.wrench_shape(d, 1.8), transform='rotate(-40) scale(0.55)'), 'Item: the steel spanner from the window.')
    for t, (size, metal, style) in GEAR_LOOK.items():
        item(out_dir, t, lambda d, size=size, metal=metal, style=style: gear(d, GEAR_ITEM_R[size], GEAR_ITEM_TEETH[size], metal, style, sw=1.6),
             f'Item: a {size} gear from the lift gear wall.')
    item(out_dir, 'ItemScrewDriverRoom11', lambda d: g(screwdriver(d), transform='rotate(-40) scale(0.68)'), 'Item: the red-handled screwdriver from the clock plate.')
    item(out_dir, 'ItemMachinePart', lambda d: g(P.machine_part(d, 0.82), transform='translate(4 -8)'), "Item: the lift's drive part: a copper pinion on a brass crank with a red knob.")
