"""Render an SVG as the game would show it: each animated symbol in one state (state 1 unless told),
with some hidden children shown (+name) and some shown children hidden (-name); name=k sets a state."""
import sys, subprocess, tempfile
import xml.etree.ElementTree as ET
ET.register_namespace('', 'http://www.w3.org/2000/svg')
ET.register_namespace('xlink', 'http://www.w3.org/1999/xlink')
src, out = sys.argv[1], sys.argv[2]
show, hide, states = set(), set(), {}
for a in sys.argv[3:]:
    if a.startswith('+'): show.add(a[1:])
    elif a.startswith('-'): hide.add(a[1:])
    elif '=' in a:
        k, v = a.split('='); states[k] = int(v)
tree = ET.parse(src)
def name(e):
    i = e.get('id')
    return i.split('__')[0] if i else None
def walk(e, in_defs=False):
    tag = e.tag.split('}')[-1]
    if tag == 'defs':
        return
    n = name(e)
    if n in show and e.get('display') == 'none':
        del e.attrib['display']
    if n in hide:
        e.set('display', 'none')
    kids = [c for c in e if c.tag.split('}')[-1] == 'g' and 'state' in (c.get('class') or '').split()]
    if kids:
        want = states.get(n, 1)
        for i, c in enumerate(kids, 1):
            if i != want:
                c.set('display', 'none')
            elif c.get('display') == 'none':
                del c.attrib['display']
    for c in e:
        walk(c)
walk(tree.getroot())
with tempfile.NamedTemporaryFile(suffix='.svg') as tmp:
    tree.write(tmp.name)
    subprocess.run(['rsvg-convert', tmp.name, '-o', out], check=True)
