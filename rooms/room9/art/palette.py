"""Chapter 9's palette and the positions the rules give, in one place.

The Gherkin's glass: deep teal for the spiral bands, a paler blue-green for the other panes; white
steel for the diagrid; London beyond under a soft afternoon sky. Everything the player handles has
the same dark slate outline."""

INK = '#1d2a33'

# glass and steel
GLASS_DARK = '#1d4e5c'
GLASS_TINT = '#2f6f7c'
GLASS_PALE = '#bfe0e4'
STEEL = [(0, '#ffffff'), (0.45, '#e3eaea'), (0.8, '#b4c2c4'), (1, '#8a9a9e')]
STEEL_DARK = [(0, '#c9d4d6'), (0.5, '#8b9ca1'), (1, '#56666c')]

# brass and aluminium
BRASS = [(0, '#fbe7a8'), (0.4, '#e0b453'), (0.75, '#b3852c'), (1, '#7a5618')]
ALU = [(0, '#f6f8f9'), (0.35, '#d6dde0'), (0.7, '#a9b4b9'), (1, '#7d898f')]
OAK = [(0, '#f0cf98'), (0.5, '#d6a465'), (1, '#a8743c')]
OAK_INK = '#6b4520'

# the vending machine: gherkin green
MACHINE = [(0, '#3d8a55'), (0.5, '#276b3f'), (1, '#174a2b')]
LIME = '#c8f06a'

# the runes: each its own colour, outline shape and glyph
RUNES = {
    1: dict(colour='#f4c430', light='#fff2a8', dark='#8a6410', shape='circle', glyph='sowilo', word='SUN'),
    2: dict(colour='#3b8fe0', light='#bfe0ff', dark='#123f74', shape='square', glyph='algiz', word='ELK'),
    3: dict(colour='#3fbf62', light='#c6f5cf', dark='#145a2a', shape='triangle', glyph='tiwaz', word='ARROW'),
    4: dict(colour='#e2474e', light='#ffc4c4', dark='#6e1418', shape='hexagon', glyph='othala', word='HOME'),
}

# positions the rules give (item flight points are the origins of what the items come from)
COIN_AT = (280, 240)          # close-up 1
CHAIR_AT = (300, 300)         # close-up 2, the unfolded chair
CAN_AT = (200, 450)           # close-up 3, in the machine's tray
CHAIR_BACK_AT = (500, 200)    # close-up 4
CLOTH_AT = (300, 300)         # close-up 4, in the opened case

# the roll lock: state k shows digit k - 1; the rolls start at 10, 6, 8, 8 and open at 3, 1, 2, 10
ROLL_START = (10, 6, 8, 8)
ROLL_CODE = (3, 1, 2, 10)


def digit(state):
    return (state - 1) % 10


CODE_DIGITS = ''.join(str(digit(s)) for s in ROLL_CODE)     # "2019"
