"""Room16: the sky lobby on floor 118. The exit door, its console, the phone and the magazine table
on the left wall; the twisting glass in the middle with the oak sign and the frosted board; the
lift core on the right with the bin, the folding ladder and the service hatch high up."""
from svg import *
from world import *

LEFT_WALL = (0, 330)
WINDOW = (330, 522)
FLOOR_Y = 380

# Origins of the scene's things (shared with the art notes).
DOOR = (130, 250)
PANEL = (236, 240)
PHONE = (300, 215)
TABLE = (270, 420)
CAN = (306, 398)
BOARD = (400, 318)
SIGN = (468, 205)
ELEVATOR = (604, 250)
TRASH = (704, 398)
LADDER_FEET = (762, 446)
HATCH = (762, 82)


def place(inner, at, s=1.0, extra=''):
    return g(inner, transform=f'translate({f(at[0])} {f(at[1])}) scale({f(s)}){extra}')


def backdrop(d):
    wall = d.lin([(0, '#f3f4f2'), (1, '#d2d6d6')], 0, 0, 0, FLOOR_Y, user=True)
    floor = d.lin([(0, '#c9ccca'), (0.3, '#eceeea'), (1, '#bfc3c2')], 0, FLOOR_Y, 0, 540, user=True)
    o = [rect(0, 0, 850, FLOOR_Y, fill=f'url(#{wall})')]
    # the glass between the two walls, the city beyond
    wx0, wx1 = WINDOW
    sky = skyline(d, 300, 354)
    cl = d.clip(rect(wx0, 26, wx1 - wx0, FLOOR_Y - 26), key='win')
    o.append(g(g(sky, transform=f'translate({wx0 - 40} 26)'), clip_path=f'url(#{cl})'))
    o.append(g([g(mullions(wx1 - wx0 + 40, FLOOR_Y - 26, 4), transform=f'translate({wx0 - 20} 26)')], clip_path=f'url(#{cl})'))
    o.append(rect(wx0, 26, wx1 - wx0, FLOOR_Y - 26, fill='none', stroke=INK, stroke_width=SW))
    # wall panels' joints
    for x in (60, 200, 290):
        o.append(line(x, 26, x, FLOOR_Y, stroke='#c3c8c8', stroke_width=1.2))
    for x in (664, 790):
        o.append(line(x, 26, x, FLOOR_Y, stroke='#c3c8c8', stroke_width=1.2))
    # ceiling and its light slot
    o.append(rect(0, 0, 850, 26, fill='#e8eaea'))
    o.append(rect(0, 12, 850, 4, fill='#fffbe8'))
    o.append(line(0, 26, 850, 26, stroke='#a9b1b3', stroke_width=1.5))
    # floor: pale stone with the glass's reflection
    o.append(rect(0, FLOOR_Y, 850, 540 - FLOOR_Y, fill=f'url(#{floor})'))
    o.append(line(0, FLOOR_Y, 850, FLOOR_Y, stroke='#8e979a', stroke_width=2))
    for i, x in enumerate(range(-400, 1300, 110)):
        o.append(line(425 + (x - 425) * 0.35, FLOOR_Y, x, 540, stroke='#b3b8b8', stroke_width=1))
    for y in (410, 452, 505):
        o.append(line(0, y, 850, y, stroke='#b3b8b8', stroke_width=1))
    o.append(poly([(wx0, FLOOR_Y), (wx1, FLOOR_Y), (wx1 + 60, 540), (wx0 - 60, 540)], fill='#e9a884', opacity=0.16))
    return o


def exit_sign():
    return [rect(-34, -12, 68, 24, rx=3, fill='#1f8a4c', stroke=INK, stroke_width=SW),
            text(0, 5, 'EXIT', font_family='DejaVu Sans', font_size=12, font_weight='bold', fill='#ffffff', text_anchor='middle')]


def build(out):
    d = Doc('r', (0, 0, 850, 540))
    o = backdrop(d)
    # left wall: the exit, its sign and console, the phone and its cable, the magazine table
    o.append(named('sign_left', exit_sign(), 130, 98))
    o.append(place(door(d), DOOR))
    o.append(named('panel', console(d), *PANEL))
    o.append(named('green_light', green_light(d), PANEL[0], PANEL[1] - 52, hidden=True))
    o.append(named('card', g(card(d, 0.4), transform='scale(0.4) rotate(90)'), PANEL[0], PANEL[1] - 46, hidden=True))
    o.append(named('cable', [path('M0,0 C0,30 -14,50 6,80 C20,100 8,130 16,146', stroke='#2b353d', stroke_width=3, fill='none'),
                             rect(10, 142, 14, 10, rx=2, fill='#dfe6ea', stroke=INK, stroke_width=1.2)], PHONE[0], PHONE[1] + 30))
    o.append(place(wall_phone(d, 0.55), PHONE, 0.55))
    o.append(place(magazine_table(d, 0.8), TABLE, 0.8))
    o.append(named('can', place(spray_can(d, 0.55), (0, 0), 0.55), *CAN))
    # middle: the frosted board (the spray's clue comes out on it) and the oak sign with the key behind
    o.append(line(BOARD[0] - 44, BOARD[1] + 30, BOARD[0] - 44, 428, stroke='#7d8b95', stroke_width=4))
    o.append(line(BOARD[0] + 44, BOARD[1] + 30, BOARD[0] + 44, 428, stroke='#7d8b95', stroke_width=4))
    o.append(place(blank_board(d, 0.5), BOARD, 0.5))
    o.append(named('sprayed', place(stencil(d, 0.5), (0, 0), 0.5), *BOARD, hidden=True))
    o.append(place(key_hook(0.5), (SIGN[0] - 8, SIGN[1] + 2), 0.5))
    o.append(named('key', place(key(d, 0.4), (0, 0), 0.4), SIGN[0], SIGN[1] + 6))
    o.append(named('sign_spray', place(wooden_sign(d, 0.5), (0, 0), 0.5), *SIGN))
    # right: the lift, the bin, the ladder and the hatch it reaches
    o.append(place(elevator_closed(d), ELEVATOR))
    o.append(named('elevator_open', [place(elevator_open(d), (0, 0)), place(suitcase(d, 0.45), (0, 100), 0.45)], *ELEVATOR, hidden=True))
    o.append(named('suitcase_open', place(suitcase_open(d, 0.45), (0, 0), 0.45), ELEVATOR[0], ELEVATOR[1] + 100, hidden=True))
    o.append(place(trash_can(d, 0.8), TRASH, 0.8))
    o.append(place(ladder(d, 15), LADDER_FEET))
    wall = d.lin([(0, '#f3f4f2'), (1, '#d2d6d6')], 0, -LADDER_FEET[1], 0, FLOOR_Y - LADDER_FEET[1], user=True)
    # the folded ladder: its upper sections lie flat behind the lower one, so the wall shows above it
    top = 30 - LADDER_FEET[1]
    o.append(named('ladder_retracted', [rect(-26, top, 52, -166 - top, fill=f'url(#{wall})'),
                                        g(ladder(d, 7), transform='translate(5 -3)'),
                                        g(ladder(d, 7)),
                                        rect(-23, -98, 46, 9, rx=3, fill='#f2d03a', stroke=INK, stroke_width=SW * 0.7)],
                     *LADDER_FEET))
    o.append(place(small_door(d, 0.8), HATCH, 0.8))
    o.append(named('smalldoor_open', place(small_door_open(d, 0.8), (0, 0), 0.8), *HATCH, hidden=True))
    # openers (the objects themselves take the press)
    o.append(named('closeup_btn_8', tap_area(44, 82, 306, 392)))
    o.append(named('closeup_btn_1', tap_rect(TABLE[0], TABLE[1] - 6, 150, 70), hidden=True))
    o.append(named('closeup_btn_7', tap_rect(PHONE[0], PHONE[1] + 20, 60, 110), hidden=True))
    o.append(named('closeup_btn_9', tap_rect(*PANEL, 56, 96), hidden=True))
    o.append(named('doorOpen', place(door_open(d), (0, 0)), *DOOR, hidden=True))
    o.append(named('closeup_btn_3', tap_area(345, 136, 180, 298)))
    o.append(named('closeup_btn_10', tap_area(526, 110, 202, 340)))
    o.append(named('closeup_btn_4', tap_rect(*ELEVATOR, 152, 252), hidden=True))
    o.append(named('closeup_btn_5', tap_rect(*TRASH, 56, 84), hidden=True))
    o.append(named('closeup_btn_6', tap_area(732, 262, 60, 190)))
    o.append(named('closeup_btn_2', tap_area(728, 36, 64, 226), hidden=True))
    d.out('\n'.join(o))
    d.write(out, 'Chapter 16 scene, written by rooms/room16/art/make_art.py')
