"""Writes chapter 9's library entries (scene, close-ups, lock and rune views, items) into
assets/library.

    python3 rooms/room9/art/make_art.py            # then rebuild: the baker picks up the SVGs
    python3 tools/art/preview.py IN.svg OUT.png +hidden_child -shown_child symbol=3

The SVGs stay the library's sources and open in any SVG editor; this script is where the
chapter's shapes, positions and palette are easiest to change all at once."""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# The SVG helpers every chapter's art shares.
sys.path.insert(0, os.path.normpath(os.path.join(HERE, '..', '..', '..', 'tools', 'art')))
import scene, closeups, items

LIBRARY = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'library'))

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else LIBRARY
    scene.build(f'{out}/Room9.svg')
    closeups.closeup1(f'{out}/CloseupRoom9_1.svg')
    closeups.closeup2(f'{out}/CloseupRoom9_2.svg')
    closeups.closeup3(f'{out}/CloseupRoom9_3.svg')
    closeups.closeup4(f'{out}/CloseupRoom9_4.svg')
    closeups.closeup5(f'{out}/CloseupRoom9_5.svg')
    items.build(out)
