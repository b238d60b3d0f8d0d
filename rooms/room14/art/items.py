"""Chapter 14's items: each about 70 × 70, centred, its own silhouette and colour."""
from svg import *
from palette import *
from objects import rope_coil, green_coil
from closeups import c4_block, key_art, lighter_art, knife_art


def item(out_dir, name, comment, draw):
    d = Doc('i', (-40, -40, 80, 80))
    glow = d.rad([(0, '#ffffff', 0.55), (0.7, '#ffffff', 0.2), (1, '#ffffff', 0)])
    c = d.clip(rect(-40, -40, 80, 80))
    d.out(g([ellipse(0, 0, 36, 36, fill=f'url(#{glow})'), draw(d)], clip_path=f'url(#{c})'))
    d.write(f'{out_dir}/{name}.svg', f'Item: {comment}')


def ring(d):
    st = d.lin(STEEL, 0, 0, 1, 1)
    return g([circle(0, 0, 26, fill='none', stroke=INK, stroke_width=14),
              circle(0, 0, 26, fill='none', stroke=f'url(#{st})', stroke_width=9),
              path('M-20,-14 A26,26 0 0 1 8,-25', fill='none', stroke='#ffffff', stroke_width=3, opacity=0.7)])


def cut_wire(d):
    return g([path('M-30,18 C-10,-20 10,30 30,-18', fill='none', stroke=INK, stroke_width=11, stroke_linecap='round'),
              path('M-30,18 C-10,-20 10,30 30,-18', fill='none', stroke=LIVE_WIRE, stroke_width=7, stroke_linecap='round'),
              circle(-31, 19, 5, fill=COPPER, stroke=INK, stroke_width=1.5),
              circle(31, -19, 5, fill=COPPER, stroke=INK, stroke_width=1.5)])


def rope_wire(d):
    rp = d.lin(ROPE, 0, 0, 1, 1)
    return g([g(rope_coil(d, 24, 2), transform='translate(-4 -8)'),
              path('M-26,-8 C-20,-28 14,-30 22,-10 C28,6 -6,20 -20,6', fill='none', stroke=INK, stroke_width=6),
              path('M-26,-8 C-20,-28 14,-30 22,-10 C28,6 -6,20 -20,6', fill='none', stroke=LIVE_WIRE, stroke_width=3.5),
              path('M14,18 C20,26 26,30 32,34', fill='none', stroke=INK, stroke_width=6),
              path('M14,18 C20,26 26,30 32,34', fill='none', stroke=LIVE_WIRE, stroke_width=3.5),
              circle(32, 34, 3.5, fill=COPPER)])


def build(out_dir):
    item(out_dir, 'ItemRing', 'the heavy steel ring.', ring)
    item(out_dir, 'ItemKeyRoom14', 'the brass key of the rolling stair\'s padlock.', lambda d: g(key_art(d, 0.95, 2.6), transform='translate(4 -4)'))
    item(out_dir, 'ItemLighter', 'the red lighter.', lambda d: g(lighter_art(d, 1.05, 2.6), transform='translate(0 -2)'))
    item(out_dir, 'ItemC4', 'the explosive charge.', lambda d: c4_block(d, 0.66, 3.5))
    item(out_dir, 'ItemGreenWire', 'the loop of green wire.', lambda d: g(green_coil(d, 24, 2), transform='translate(-4 -30)'))
    item(out_dir, 'ItemRopeRoom14', 'the coiled rope.', lambda d: g(rope_coil(d, 26, 2), transform='translate(-3 -6)'))
    item(out_dir, 'ItemKnifeRoom14', 'the knife from the wall.', lambda d: knife_art(d, 0.95, 2.8))
    item(out_dir, 'ItemWireRoom14', 'the length of cable cut from the dead wire.', cut_wire)
    item(out_dir, 'ItemRopeWire', 'the rope with the cable wound round it.', rope_wire)
