"""Room16: the sky lobby on floor 118. The exit door, its console, the phone and the magazine table
on the left wall; the twisting glass in the middle with the oak sign and the frosted board; the
lift core on the right with the bin, the folding ladder and the service hatch high up."""
from svg import *
from world import *
from lobby import *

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
    wx0, wx1 = WINDOW
    o = ceiling(d, 850, 26, (30, 130, 236, 300, 610, 704, 800))
    o += travertine(d, 0, 26, wx0, FLOOR_Y - 26, cols=3, rows=3, seed=11)
    o += right_wall(d)
    for x in (30, 300):
        o.append(wall_wash(d, x, 26, 34, 150))
    # the glass between the two walls, Lujiazui at dusk beyond it
    cl = d.clip(rect(wx0, 26, wx1 - wx0, FLOOR_Y - 26), key='win')
    sky = dusk_skyline(d, 212, FLOOR_Y - 26, pearl=0.24, jinmao=0.8, swfc=0.43, horizon=0.6)
    view = [g(sky, transform=f'translate({wx0 - 10} 26)'),
            g(twisting_glass(d, wx1 - wx0 + 40, FLOOR_Y - 26, 3, lean=16), transform=f'translate({wx0 - 20} 26)')]
    o.append(g(view, clip_path=f'url(#{cl})'))
    # the low glass balustrade and its steel rail along the skin
    o.append(rect(wx0, 330, wx1 - wx0, 50, fill='#bfe3e2', opacity=0.16))
    o.append(rect(wx0, 326, wx1 - wx0, 5, fill='#c9d2d8', stroke=INK, stroke_width=1))
    o.append(line(wx0, 327, wx1, 327, stroke='#ffffff', stroke_width=1, opacity=0.8))
    for x in range(wx0 + 24, wx1, 48):
        o.append(rect(x - 1.5, 331, 3, 49, fill='#7d8b95'))
    # the window's deep steel reveal
    o.append(rect(wx0 - 4, 24, wx1 - wx0 + 8, FLOOR_Y - 22, fill='none', stroke='#3a4650', stroke_width=8))
    o.append(rect(wx0 - 4, 24, wx1 - wx0 + 8, FLOOR_Y - 22, fill='none', stroke='#c9d2d8', stroke_width=1.2))
    o.append(rect(wx0 - 8, 20, wx1 - wx0 + 16, FLOOR_Y - 14, fill='none', stroke=INK, stroke_width=SW))
    # the floor: polished stone with the dusk and the window mirrored in it
    o += stone_floor(d, FLOOR_Y)
    o.append(reflection(d, g(view, clip_path=f'url(#{cl})'), FLOOR_Y, 0.32))
    spill = d.lin([(0, '#ffb080', 0.35), (1, '#ffb080', 0)], 0, FLOOR_Y, 0, 540, user=True)
    o.append(poly([(wx0, FLOOR_Y), (wx1, FLOOR_Y), (wx1 + 120, 540), (wx0 - 120, 540)], fill=f'url(#{spill})'))
    # the warm evening light the glass lets in, over the whole room
    o.append(glow(d, (wx0 + wx1) / 2, FLOOR_Y, 520, 300, '#ffb478', 0.18))
    # a skirting of brushed steel along both walls
    for x0, x1 in ((0, wx0 - 8), (wx1 + 8, 850)):
        o.append(rect(x0, FLOOR_Y - 8, x1 - x0, 8, fill='#a9b5bc'))
        o.append(line(x0, FLOOR_Y - 8, x1, FLOOR_Y - 8, stroke='#ffffff', stroke_width=1, opacity=0.8))
    # what stands on the floor, mirrored in it
    o.append(reflection(d, [rect(DOOR[0] - 78, DOOR[1] - 132, 156, 264, fill='#47545e'),
                            rect(ELEVATOR[0] - 76, ELEVATOR[1] - 126, 152, 252, fill='#47545e'),
                            place(trash_can(d, 0.8), TRASH, 0.8),
                            place(ladder(d, 6), LADDER_FEET)], FLOOR_Y, 0.2))
    # soft shadows
    o.append(shadow(d, DOOR[0], FLOOR_Y + 3, 84, 5, 0.3))
    o.append(shadow(d, ELEVATOR[0], FLOOR_Y + 2, 82, 5, 0.3))
    o.append(shadow(d, TABLE[0], TABLE[1] + 50, 92, 9, 0.35))
    o.append(shadow(d, TRASH[0], TRASH[1] + 36, 26, 5, 0.4))
    o.append(shadow(d, LADDER_FEET[0], LADDER_FEET[1] + 1, 28, 4, 0.4))
    o.append(shadow(d, BOARD[0], 430, 56, 4, 0.3))
    # the tower's own details: the floor's number in steel, the lift's call buttons
    o += brass_numbers('118', 822, 200, 22)
    o.append(place(sconce(d, 0.9), (24, 200), 0.9))
    o.append(place(sconce(d, 0.9), (822, 290), 0.9))
    o.append(line(806, 210, 838, 210, stroke='#a9b5bc', stroke_width=2))
    o.append(rect(688, 232, 16, 36, rx=3, fill=f'url(#{d.lin(STEEL, 0, 0, 1, 0)})', stroke=INK, stroke_width=1.2))
    o.append(circle(696, 243, 3.5, fill='#f4f6f7', stroke=INK, stroke_width=0.8))
    o.append(circle(696, 257, 3.5, fill='#f4f6f7', stroke=INK, stroke_width=0.8))
    return o


def right_wall(d):
    wx1 = WINDOW[1]
    return travertine(d, wx1, 26, 850 - wx1, FLOOR_Y - 26, cols=2, rows=3, seed=12) + [wall_wash(d, 800, 26, 34, 150)]


def foreground(d):
    """Lobby furniture before everything: a leather bench and two plants, their shadows and
    reflections on the stone; drawn under the openers, so they never take a touch."""
    o = [reflection(d, [place(bench(d, 0.9), (470, 532), 0.9)], 532, 0.25),
         shadow(d, 470, 532, 100, 7, 0.4),
         place(bench(d, 0.9), (470, 532), 0.9),
         shadow(d, 168, 532, 34, 6, 0.45),
         place(plant(d, 0.72, seed=7), (168, 532), 0.72),
         shadow(d, 646, 536, 28, 5, 0.45),
         place(plant(d, 0.6, seed=9), (646, 536), 0.6)]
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
    o.append(place(brushed(-66, -120, 132, 250, seed=1) + [glow(d, 0, -130, 70, 60, '#fff3d8', 0.35)], DOOR))
    o.append(named('panel', console(d), *PANEL))
    o.append(named('green_light', green_light(d), PANEL[0], PANEL[1] - 52, hidden=True))
    o.append(named('card', g(card(d, 0.4), transform='scale(0.4) rotate(90)'), PANEL[0], PANEL[1] - 46, hidden=True))
    o.append(named('cable', [path('M0,0 C0,30 -14,50 6,80 C20,100 8,130 16,146', stroke='#2b353d', stroke_width=3, fill='none'),
                             rect(10, 142, 14, 10, rx=2, fill='#dfe6ea', stroke=INK, stroke_width=1.2)], PHONE[0], PHONE[1] + 30))
    o.append(place(wall_phone(d, 0.55), PHONE, 0.55))
    o.append(place(magazine_table(d, 0.8), TABLE, 0.8))
    o.append(place(wood_grain(-88, -4, 176, 12, seed=4, n=3), TABLE, 0.8))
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
    o.append(place(brushed(-63, -103, 126, 228, seed=2) + [line(0, -104, 0, 126, stroke='#2b353d', stroke_width=1.5), glow(d, 0, -126, 74, 50, '#fff3d8', 0.3)], ELEVATOR))
    o.append(named('elevator_open', [place(elevator_open(d), (0, 0)), place(suitcase(d, 0.45), (0, 100), 0.45)], *ELEVATOR, hidden=True))
    o.append(named('suitcase_open', place(suitcase_open(d, 0.45), (0, 0), 0.45), ELEVATOR[0], ELEVATOR[1] + 100, hidden=True))
    o.append(place(trash_can(d, 0.8), TRASH, 0.8))
    o.append(place(ladder(d, 15), LADDER_FEET))
    wall = d.lin(WALL, 0, 26 - LADDER_FEET[1], 0, FLOOR_Y - LADDER_FEET[1], user=True)
    # the folded ladder: its upper sections lie flat behind the lower one, so the wall shows above it
    top = 30 - LADDER_FEET[1]
    lx, ly = LADDER_FEET
    cl = d.clip(rect(lx - 26, top + ly, 52, -166 - top))
    joints = [g(right_wall(d) + [glow(d, (WINDOW[0] + WINDOW[1]) / 2, FLOOR_Y, 520, 300, '#ffb478', 0.18)], transform=f'translate({-lx} {-ly})', clip_path=f'url(#{cl})')]
    o.append(named('ladder_retracted', [rect(-26, top, 52, -166 - top, fill=f'url(#{wall})')] + joints + [
                                        g(ladder(d, 7), transform='translate(5 -3)'),
                                        g(ladder(d, 7)),
                                        rect(-23, -98, 46, 9, rx=3, fill='#f2d03a', stroke=INK, stroke_width=SW * 0.7)],
                     *LADDER_FEET))
    o.append(place(small_door(d, 0.8), HATCH, 0.8))
    o.append(named('smalldoor_open', place(small_door_open(d, 0.8), (0, 0), 0.8), *HATCH, hidden=True))
    o += foreground(d)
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
