"""Writes chapter 4's library entries (scene, close-ups, items) into assets/library.

    python3 rooms/room4/art/make_art.py            # then rebuild: the baker picks up the SVGs
    python3 tools/art/preview.py IN.svg OUT.png +hidden_child -shown_child symbol=3

The SVGs stay the library's sources and open in any SVG editor; this script is where the
chapter's shapes, positions and palette are easiest to change all at once."""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# The SVG helpers every chapter's art shares.
sys.path.insert(0, os.path.normpath(os.path.join(HERE, '..', '..', '..', 'tools', 'art')))
import scene, closeup1, closeup2, closeup3, closeup4, items

LIBRARY = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'library'))

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else LIBRARY
    scene.build(f'{out}/Room4.svg')
    closeup1.build(f'{out}/CloseupRoom4_1.svg')
    closeup2.build(f'{out}/CloseupRoom4_2.svg')
    closeup3.build(f'{out}/CloseupRoom4_3.svg')
    closeup4.build(f'{out}/CloseupRoom4_4.svg')
    items.build(out)
