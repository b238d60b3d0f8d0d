"""Writes chapter 7's library entries (scene, eight close-ups, items) into assets/library.

    python3 rooms/room7/art/make_art.py            # then rebuild: the baker picks up the SVGs
    python3 tools/art/preview.py IN.svg OUT.png +hidden_child -shown_child symbol=3

The SVGs stay the library's sources and open in any SVG editor; this script is where the
chapter's shapes, positions and palette are easiest to change all at once."""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# The SVG helpers every chapter's art shares.
sys.path.insert(0, os.path.normpath(os.path.join(HERE, '..', '..', '..', 'tools', 'art')))
import scene, closeups, gate_closeup, items

LIBRARY = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'library'))

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else LIBRARY
    scene.build(f'{out}/Room7.svg')
    closeups.altar_closeup(f'{out}/CloseupRoom7_1.svg')
    closeups.cup_closeup(f'{out}/CloseupRoom7_2.svg')
    gate_closeup.build(f'{out}/CloseupRoom7_3.svg')
    closeups.lantern_closeup(f'{out}/CloseupRoom7_4.svg')
    closeups.pike_closeup(f'{out}/CloseupRoom7_5.svg')
    closeups.rope_closeup(f'{out}/CloseupRoom7_6.svg')
    closeups.stone_closeup(f'{out}/CloseupRoom7_7.svg')
    closeups.sword_closeup(f'{out}/CloseupRoom7_8.svg')
    items.build(out)
