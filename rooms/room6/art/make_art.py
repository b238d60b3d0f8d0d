"""Writes chapter 6's library entries (scene, close-ups, items) into assets/library.

    python3 rooms/room6/art/make_art.py            # then rebuild: the baker picks up the SVGs
    python3 tools/art/preview.py IN.svg OUT.png +hidden_child -shown_child symbol=2

The SVGs stay the library's sources and open in any SVG editor; this script is where the
chapter's shapes, positions and palette are easiest to change all at once."""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# The SVG helpers every chapter's art shares.
sys.path.insert(0, os.path.normpath(os.path.join(HERE, '..', '..', '..', 'tools', 'art')))
import scene, closeups

LIBRARY = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'library'))

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else LIBRARY
    scene.build(f'{out}/Room6.svg')
    closeups.closeup1(f'{out}/CloseupRoom6_1.svg')
    closeups.closeup2(f'{out}/CloseupRoom6_2.svg')
    closeups.closeup3(f'{out}/CloseupRoom6_3.svg')
    closeups.closeup4(f'{out}/CloseupRoom6_4.svg')
    closeups.closeup5(f'{out}/CloseupRoom6_5.svg')
    closeups.items(out)
