"""The rabbit of the piece-by-piece puzzle: each piece's outline in its own frame (origin = the point
it turns about and snaps by), and where the six that belong to the rabbit lock. The pairs b1/b2 and
b3/b4 are congruent, so either may take either target of its pair; the outline of the piece at the
second target follows from the first by the difference of the two angles."""
import math

# target: (x, y, angle) in the puzzle's units, from the puzzle's table
TARGETS = {0: (268, 321.15, 90), 1: (250.5, 440.65, 45), 2: (352.65, 299.45, -90), 3: (355.95, 358.2, 90),
           4: (364.5, 201.95, 0), 5: (241.2, 126.75, 45)}


def rot(p, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def place(local, x, y, deg):
    return [(x + q[0], y + q[1]) for q in (rot(p, deg) for p in local)]


def unplace(abs_pts, x, y, deg):
    return [rot((p[0] - x, p[1] - y), -deg) for p in abs_pts]


# The back (target 0): a big triangle whose long side is the rabbit's back, rising to the neck.
_back = [(196.5, 357.0), (316.5, 237.0), (316.5, 357.0)]
LARGE = unplace(_back, 268, 321.15, 90)
# The chest (target 2): a small triangle under the chin; its twin at target 3 is the front paw.
_chest = [(318.0, 240.0), (380.0, 240.0), (318.0, 302.0)]
SMALL = unplace(_chest, 352.65, 299.45, -90)
# The head: a square on its centre, so every right angle fits.
SQUARE = [(-34, -34), (34, -34), (34, 34), (-34, 34)]
# The ear: a long leaf laid back from the crown.
_ear = [(336, 172), (312, 186), (186, 90), (212, 70)]
EAR = unplace(_ear, 241.2, 126.75, 45)
# The spare: a middle triangle that belongs nowhere.
SPARE = [(-42, 28), (42, 28), (0, -30)]

SHAPES = {'b1': LARGE, 'b2': LARGE, 'b3': SMALL, 'b4': SMALL, 'b5': SQUARE, 'b6': EAR, 'b7': SPARE}
# Where the rabbit's pieces lie when solved, by target.
SOLVED = {0: ('b1', LARGE), 1: ('b2', LARGE), 2: ('b3', SMALL), 3: ('b4', SMALL), 4: ('b5', SQUARE), 5: ('b6', EAR)}
# Start positions and angles on the table beside the frame (scattered, none at a fitting angle
# near its target). The spare lies among them.
START = {'b1': (540, 470, 0), 'b2': (720, 462, 135), 'b3': (488, 118, 0), 'b4': (530, 350, 180),
         'b5': (500, 262, 30), 'b6': (585, 215, -90), 'b7': (655, 505, -45)}


def solved_outline():
    return [place(shape, *TARGETS[t]) for t, (_, shape) in SOLVED.items()]
