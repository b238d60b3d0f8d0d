"""Where each close-up looks: close-up k shows the scene around (x0, y0) magnified s times, with
that point at the middle of the close-up. Objects are drawn at close-up size and placed in the
scene through the inverse, so both views agree."""
from svg import f

def _anchor(s, scene_pt, closeup_pt):
    """The view of magnification s that puts scene_pt at closeup_pt."""
    return dict(s=s, x0=scene_pt[0] - (closeup_pt[0] - 425) / s, y0=scene_pt[1] - (closeup_pt[1] - 270) / s)


CLOSEUPS = {
    2: _anchor(2.6, (250, 452), (300, 300)),      # the unfolded chair's seat
    3: _anchor(3.2, (100, 470), (330, 560)),      # the vending machine's foot
    4: _anchor(3.25, (735, 458), (250, 390)),     # the middle of the case's front
    5: _anchor(1.5, (612.73, 235.23), (425, 170)),  # the window pane's centre
}

MACHINE_SCALE = 0.8        # the machine's own units in close-up 3


def back_tf(k):
    c = CLOSEUPS[k]
    return f'translate(425 270) scale({f(c["s"])}) translate({f(-c["x0"])} {f(-c["y0"])})'


def to_scene(k, x, y):
    c = CLOSEUPS[k]
    return c['x0'] + (x - 425) / c['s'], c['y0'] + (y - 270) / c['s']


def to_closeup(k, x, y):
    c = CLOSEUPS[k]
    return 425 + (x - c['x0']) * c['s'], 270 + (y - c['y0']) * c['s']


def scale(k):
    """Multiply a close-up size by this to get its size in the scene."""
    return 1 / CLOSEUPS[k]['s']
