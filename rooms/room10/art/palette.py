"""Chapter 10's palette and the numbers its puzzles are drawn from, in one place.

The palace's own colours: gilded bronze, ivory marble panels, rose ('rouge de Rance') marble
pilasters, walnut doors, the royal blue of the Sun King's robes, the garden's greens and the
Grand Canal's water."""

INK = '#3a2414'          # the outline of everything the player handles: dark walnut brown
GOLD = [(0, '#fff2bc'), (0.35, '#f0cd6a'), (0.7, '#c4912e'), (1, '#7e5414')]
GOLD_DARK = [(0, '#e8c060'), (0.5, '#a8761e'), (1, '#5e3c0c')]
IVORY = [(0, '#fbf4e2'), (0.6, '#efe3c6'), (1, '#dccaa2')]
ROSE = [(0, '#c46a5e'), (0.5, '#9a4238'), (1, '#6e2a24')]
GREEN_MARBLE = [(0, '#5e806a'), (1, '#2e4a3c')]
WALNUT = [(0, '#8a5630'), (0.5, '#6a3e1e'), (1, '#4a2810')]
BLUE = [(0, '#4a64b8'), (0.5, '#2a3f8f'), (1, '#182660')]
MARBLE_WHITE = [(0, '#ffffff'), (0.5, '#eceae6'), (1, '#c8c4bc')]
PARQUET = ('#a86c36', '#c2864a', '#8a5428', '#6a3c1a')

# The eight symbols of the casket's dials, in the order of the dials' visual states (state k shows
# SYMBOLS[k - 1]). Each has its own silhouette and its own colour.
SYMBOLS = ['sun', 'fleur', 'crown', 'moon', 'star', 'heart', 'lyre', 'mirror']
DIAL_START = [3, 7, 8, 4, 6, 1, 5, 2]      # the state of each dial when the chapter starts
DIAL_TARGET = [8, 2, 3, 4, 5, 6, 7, 1]     # the states that open the casket (drawn on the letter)

# The clock's three rings: state k turns a ring's mark (k - 1) × 45° clockwise from the top.
RING_MARKS = ['sun', 'moon', 'star']
RING_TARGET = [3, 5, 7]                    # sun to the right, moon at the bottom, star to the left
