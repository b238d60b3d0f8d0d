"""Writes chapter 18's library entries (scene, close-ups, mini-games, item) into assets/library.

    python3 rooms/room18/art/make_art.py            # then rebuild: the baker picks up the SVGs
    python3 tools/art/preview.py IN.svg OUT.png +hidden_child -shown_child symbol=3

Positions live at the top of hall.py (scene), entries.py (close-ups, tiles) and tangram.py (the
rabbit's pieces and targets); the palette and shared drawings in world.py."""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# The SVG helpers every chapter's art shares.
sys.path.insert(0, os.path.normpath(os.path.join(HERE, '..', '..', '..', 'tools', 'art')))
import entries

LIBRARY = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'library'))

if __name__ == '__main__':
    entries.build(sys.argv[1] if len(sys.argv) > 1 else LIBRARY)
