"""CloseupRoom11_3.svg: the window, its casement padlocked; the padlock's four wheels; beyond, a ledge."""
from svg import *
from common import *
import pieces as P

WRENCH_AT = (400, 200)
DIGITS_X = (305, 385, 465, 545)
DIGIT_BASELINE = 330


def lock_view(d):
    dim = rect(0, 0, 850, 540, fill='#0b0f18', opacity=0.72)
    body = d.lin([(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[2])], 0, 0, 1, 1)
    sh = d.lin([(0, STEEL[0]), (1, STEEL[2])], 0, 0, 1, 0)
    o = [dim,
         path('M300,200 L300,120 A125,125 0 0 1 550,120 L550,200', fill='none', stroke=INK, stroke_width=50),
         path('M300,200 L300,120 A125,125 0 0 1 550,120 L550,200', fill='none', stroke=f'url(#{sh})', stroke_width=38),
         rect(220, 190, 410, 250, rx=36, fill=f'url(#{body})', stroke=INK, stroke_width=LW * 1.8),
         rect(236, 206, 378, 218, rx=26, fill='none', stroke='#fff3c4', stroke_width=2, opacity=0.6)]
    wheel = d.lin([(0, '#bdb59c'), (0.25, '#fbf6e6'), (0.75, '#fbf6e6'), (1, '#bdb59c')], 0, 0, 0, 1)
    for x in DIGITS_X:
        o += [rect(x - 34, 245, 68, 110, rx=10, fill='#2a2014', stroke=INK, stroke_width=LW),
              rect(x - 28, 252, 56, 96, rx=6, fill=f'url(#{wheel})', stroke='#6b5a3a', stroke_width=1.2)]
    o.append(g(bell(d, 0.16, sw=1.2, dirty=False), transform='translate(272 370)'))
    o += [text(425, 400, 'tap a wheel to turn it', font_family='DejaVu Sans', font_size=17, text_anchor='middle', fill='#5a3e12'),
          circle(425, 228, 9, fill='#3a2a12')]
    for i, x in enumerate(DIGITS_X, 1):
        o.append(text(x, DIGIT_BASELINE, '0', id=f'num_{i}', font_family='DejaVu Sans', font_weight='bold', font_size=72, text_anchor='middle', fill='#2a2014'))
    return o


def build(out_dir):
    d = Doc('w', (0, 0, 850, 540))
    o = d.out
    o(stone_wall(d, 0, 0, 850, 540, course=46, block=92, seed=31))
    o(P.window_frame(d))
    o(P.window_padlock(d))
    o(named('hidden_lockpad', P.window_unlocked(d), hidden=True))
    o(named('open_window', P.window_open(d), hidden=True))
    o(named('wrench', P.wrench(d, 1.3), *WRENCH_AT, hidden=True))
    o(named('btn_window', tap_area(-200, -250, 400, 500), 425, 270))
    o(named('lock_puzzle', lock_view(d), hidden=True))
    d.write(f'{out_dir}/CloseupRoom11_3.svg', 'Close-up 3 of chapter 11: the window, padlocked; its padlock view with four digit wheels. 850 x 540.')
