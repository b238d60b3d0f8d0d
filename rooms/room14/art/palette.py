"""Chapter 14's palette and the numbers its puzzles are drawn from, in one place.

The summit of Corcovado in the late afternoon: the statue's pale soapstone, the art-deco
concrete of the pedestal and the terrace, the Atlantic forest's greens, the bay's blues and the
warm sky over Rio; the service hut is painted concrete with a teal steel door."""

INK = '#28343a'           # the outline of everything: a deep slate
SKY = [(0, '#5f9fd8'), (0.55, '#a9cde8'), (0.85, '#f3dcb6'), (1, '#f7c98e')]
SOAPSTONE = [(0, '#f4f3ea'), (0.5, '#d9dcce'), (1, '#a9ae9e')]
SOAP_SHADE = [(0, '#c4c8b8'), (1, '#8c9282')]
CONCRETE = [(0, '#efe6d2'), (0.6, '#ddd0b4'), (1, '#bfae8c')]
CONCRETE_DARK = [(0, '#c9b892'), (1, '#94825e')]
TERRACE = [(0, '#e4d7bc'), (1, '#c3ae88')]
FOREST = [(0, '#4f8a4a'), (1, '#24502c')]
FOREST_FAR = [(0, '#7fa6a0'), (1, '#5a8684')]
BAY = [(0, '#8ec0d8'), (1, '#4f86a8')]
TEAL = [(0, '#5f9a96'), (0.5, '#3f7674'), (1, '#28504e')]
STEEL = [(0, '#dfe6ea'), (0.5, '#aab6be'), (1, '#6e7c86')]
BOX_GREY = [(0, '#c9d2d6'), (0.5, '#98a6ae'), (1, '#66747e')]
WOOD = [(0, '#b07a44'), (0.5, '#8a5a2e'), (1, '#5e3a1a')]
BRASS = [(0, '#fff0b0'), (0.4, '#e8c45a'), (0.8, '#b08428'), (1, '#6e4e12')]
STONE = [(0, '#cdbfa6'), (0.6, '#ad9c80'), (1, '#847258')]
INTERIOR = [(0, '#3a342c'), (1, '#1e1a16')]
COPPER = '#d9823a'
LIVE_WIRE = '#2a2a2a'
SPARK = '#ffe65a'
GREEN_WIRE = [(0, '#7ad86a'), (1, '#2c8a2a')]
ROPE = [(0, '#e8c88a'), (1, '#a8824a')]
RED_LAMP = [(0, '#ffd0c0'), (0.4, '#ff4a2a'), (1, '#a01008')]
DARK_LAMP = [(0, '#8a5a54'), (1, '#3a1a18')]

# The squares puzzle: sixteen places on the door's panel, 4 × 4, each square's centre.
SQUARE_SIDE = 72
SQUARE_PLACES = [(295 + 87 * (i % 4), 128 + 87 * (i // 4)) for i in range(16)]

# The chest's padlock opens at 7 1 3 6; the brass plate on the chest spells it in Roman numerals.
PADLOCK_CODE = '7136'
PADLOCK_PLATE = 'VII · I · III · VI'

# The box-pushing puzzle's grid (its rules keep the same numbers).
MAP_ROWS, MAP_COLUMNS, SQUARE_SIDES, PUZZLE_MAP_X, PUZZLE_MAP_Y = 5, 8, 63, 70, 141
PUZZLE_MAP = [
    ['W', 'W', 'E', 'E', 'E', 'E', 'E', 'W'],
    ['E', 'E', 'E', 'E', 'E', 'E', 'E', 'W'],
    ['W', 'B1', 'W', 'W', 'W', 'E', 'W', 'W'],
    ['W', 'E', 'W', 'E', 'E', 'B2', 'E', 'W'],
    ['W', 'E', 'E', 'E', 'P', 'E', 'E', 'W'],
]
# Plug 1 is yellow and round-pinned, plug 2 blue and square-pinned; their sockets at the goal
# cells (row 1, columns 0 and 1) repeat the colour and the pin shape.
PLUG_1 = [(0, '#fff29a'), (0.5, '#f2c21e'), (1, '#a87c08')]
PLUG_2 = [(0, '#a8d4ff'), (0.5, '#3c84d8'), (1, '#1a4a8a')]
PLAYER = [(0, '#ffc89a'), (0.5, '#f07a2a'), (1, '#a8400c')]
