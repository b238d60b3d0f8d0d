"""Small SVG writing helpers for the chapters' art scripts."""
import math, random, re

def f(v):
    s = f"{v:.2f}".rstrip('0').rstrip('.')
    return s if s not in ('-0', '') else '0'

class Doc:
    def __init__(self, prefix, viewbox, width=None, height=None, fps=None):
        self.prefix = prefix
        self.viewbox = viewbox
        self.defs = []
        self.body = []
        self.n = 0
        self.fps = fps
        self.cache = {}
    def uid(self):
        self.n += 1
        return f"{self.prefix}{self.n}"
    def add_def(self, markup_fn_or_str, key=None):
        if key and key in self.cache:
            return self.cache[key]
        i = self.uid()
        s = markup_fn_or_str(i) if callable(markup_fn_or_str) else markup_fn_or_str.replace('ID', i)
        self.defs.append(s)
        if key:
            self.cache[key] = i
        return i
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ('lin', tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        def mk(i):
            u = ' gradientUnits="userSpaceOnUse"' if user else ''
            st = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a[0])}"' if a else '') + '/>'
                         for (o, c, *a) in stops)
            return f'<linearGradient id="{i}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{u}>{st}</linearGradient>'
        return self.add_def(mk, key)
    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, fx=None, fy=None):
        key = ('rad', tuple(map(tuple, stops)), cx, cy, r, user, fx, fy)
        def mk(i):
            u = ' gradientUnits="userSpaceOnUse"' if user else ''
            fxy = (f' fx="{f(fx)}" fy="{f(fy)}"' if fx is not None else '')
            st = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a[0])}"' if a else '') + '/>'
                         for (o, c, *a) in stops)
            return f'<radialGradient id="{i}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}{u}>{st}</radialGradient>'
        return self.add_def(mk, key)
    def clip(self, inner, key=None):
        return self.add_def(lambda i: f'<clipPath id="{i}">{inner}</clipPath>', key)
    def blur(self, sd, key=None):
        return self.add_def(lambda i: f'<filter id="{i}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{f(sd)}"/></filter>', key or ('blur', sd))
    def group_def(self, inner):
        return self.add_def(lambda i: f'<g id="{i}">{inner}</g>')
    def out(self, s):
        self.body.append(s)
    def write(self, path, comment=''):
        # Names repeat across nested views (two `hint`s, two `btn_glass`es); the baker drops
        # everything from "__" on, so later copies get a suffix.
        seen = {}
        def dedupe(m):
            name = m.group(1)
            seen[name] = seen.get(name, 0) + 1
            return f'id="{name}"' if seen[name] == 1 else f'id="{name}__{seen[name]}"'
        self.body = [re.sub(r'id="([^"]+)"', dedupe, b) for b in self.body]
        vb = self.viewbox
        fps = f' data-fps="{self.fps}"' if self.fps else ''
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{f(vb[2])}" height="{f(vb[3])}" viewBox="{" ".join(f(v) for v in vb)}"{fps}>\n')
        c = f'<!-- {comment} -->\n' if comment else ''
        with open(path, 'w') as fh:
            fh.write('<?xml version="1.0" encoding="UTF-8"?>\n' + c + head + '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n' + '\n'.join(self.body) + '\n</svg>\n')

def pts(ps):
    return ' '.join(f'{f(x)},{f(y)}' for x, y in ps)

def poly(ps, **a):
    return f'<polygon points="{pts(ps)}"{attrs(a)}/>'

def path(d, **a):
    return f'<path d="{d}"{attrs(a)}/>'

def rect(x, y, w, h, **a):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{attrs(a)}/>'

def circle(cx, cy, r, **a):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{attrs(a)}/>'

def ellipse(cx, cy, rx, ry, **a):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{attrs(a)}/>'

def line(x1, y1, x2, y2, **a):
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{attrs(a)}/>'

def text(x, y, s, **a):
    return f'<text x="{f(x)}" y="{f(y)}"{attrs(a)}>{s}</text>'

def g(inner, **a):
    if isinstance(inner, (list, tuple)):
        inner = '\n'.join(inner)
    return f'<g{attrs(a)}>\n{inner}\n</g>'

def named(name, inner, x=0, y=0, hidden=False, extra=''):
    """A named child: its origin at (x, y)."""
    if isinstance(inner, (list, tuple)):
        inner = '\n'.join(inner)
    d = ' display="none"' if hidden else ''
    t = f' transform="translate({f(x)} {f(y)}){(" " + extra) if extra else ""}"' if (x or y or extra) else ''
    return f'<g id="{name}"{t}{d}>\n{inner}\n</g>'

def attrs(a):
    out = ''
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if k == 'href':
            k = 'xlink:href'
        out += f' {k}="{f(v) if isinstance(v, (int, float)) else v}"'
    return out

def use(ref, **a):
    return f'<use xlink:href="#{ref}"{attrs(a)}/>'

def tap_area(x, y, w, h):
    """An invisible rectangle that still takes touches."""
    return rect(x, y, w, h, fill='#000', fill_opacity=0)

def arc_path(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f'M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} 1 {f(x1)},{f(y1)}'


def in_view(doc, inner, w=850, h=540, at=(0, 0)):
    """Art clipped to the entry's area, so nothing is baked that can never be seen; `at` is the
    origin of the group the art is drawn in."""
    c = doc.clip(rect(-at[0], -at[1], w, h), key=('view', w, h, at))
    return g(inner, clip_path=f'url(#{c})')
