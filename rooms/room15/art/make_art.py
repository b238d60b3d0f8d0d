"""Writes chapter 15's library entries (scene, close-ups, items) into assets/library.

    python3 rooms/room15/art/make_art.py            # then rebuild: the baker picks up the SVGs
    python3 tools/art/preview.py IN.svg OUT.png +hidden_child -shown_child symbol=3
"""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# The SVG helpers every chapter's art shares.
sys.path.insert(0, os.path.normpath(os.path.join(HERE, '..', '..', '..', 'tools', 'art')))
import scene, closeups, items

LIBRARY = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'library'))

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else LIBRARY
    scene.build(f'{out}/Room15.svg')
    for n, build in closeups.BUILDERS.items():
        build(f'{out}/CloseupRoom15_{n}.svg')
    items.build(out)
