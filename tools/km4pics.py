#!/usr/bin/env python3
"""Draws the 科目四 question pictures (bank/pics/tb_km4_pic) from short Python scenes.

Each picture is a function registered with @pic("name") that returns SVG body markup on
a 640 x 360 canvas; an animation is registered with @anim("name", [delays]) and returns
a list of frame bodies. Run with no arguments to (re)write every registered picture, or
with names to write only those. Only SVG Tiny features are used, so the bank builder's
renderer draws them the same way a browser does.
"""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'bank', 'pics', 'tb_km4_pic')
FONT = 'Noto Sans CJK SC'
RED, YEL, BLU, GRN, BLK, WHT = '#d7141a', '#f6c600', '#1f4fa3', '#1b7a3e', '#111111', '#ffffff'
ROAD, GRASS = '#5f6368', '#9bc46a'

PICS, ANIMS = {}, {}


def pic(name):
    def reg(f):
        PICS[name] = f
        return f
    return reg


def anim(name, delays):
    def reg(f):
        ANIMS[name] = (f, delays)
        return f
    return reg


def f1(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=1):
    s = f'<rect x="{f1(x)}" y="{f1(y)}" width="{f1(w)}" height="{f1(h)}" fill="{fill}"'
    if rx:
        s += f' rx="{f1(rx)}" ry="{f1(rx)}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f1(sw)}"'
    return s + '/>'


def circle(cx, cy, r, fill, stroke=None, sw=1):
    s = f'<circle cx="{f1(cx)}" cy="{f1(cy)}" r="{f1(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f1(sw)}"'
    return s + '/>'


def poly(pts, fill, stroke=None, sw=1, join='round'):
    p = ' '.join(f'{f1(x)},{f1(y)}' for x, y in pts)
    s = f'<polygon points="{p}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{f1(sw)}" stroke-linejoin="{join}"'
    return s + '/>'


def line(pts, stroke, sw, cap='round', fill='none'):
    p = ' '.join(f'{f1(x)},{f1(y)}' for x, y in pts)
    return (f'<polyline points="{p}" fill="{fill}" stroke="{stroke}" stroke-width="{f1(sw)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>')


def text(x, y, s, size, fill=BLK, bold=True, anchor='middle'):
    w = 'bold' if bold else 'normal'
    return (f'<text x="{f1(x)}" y="{f1(y)}" font-family="{FONT}" font-size="{f1(size)}" '
            f'font-weight="{w}" fill="{fill}" text-anchor="{anchor}">{s}</text>')


def g(tx, ty, s, body, rot=0):
    return f'<g transform="translate({f1(tx)},{f1(ty)}) rotate({f1(rot)}) scale({f1(s)})">{body}</g>'


def arc(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# ---- symbols in a local frame of about -70..70 (sign radius 100) ----

def head(x, y, ang, size, col):
    """Filled arrow head with its tip at (x, y) pointing at angle ang (degrees, 0 = right)."""
    a = math.radians(ang)
    bx, by = x - size * math.cos(a), y - size * math.sin(a)
    px, py = -math.sin(a) * size * 0.62, math.cos(a) * size * 0.62
    return poly([(x, y), (bx + px, by + py), (bx - px, by - py)], col)


def arrow(path, col, w=16, hs=34):
    """A thick arrow along path; the head sits on the last point."""
    (x0, y0), (x1, y1) = path[-2], path[-1]
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    a = math.radians(ang)
    short = path[:-1] + [(x1 - hs * 0.8 * math.cos(a), y1 - hs * 0.8 * math.sin(a))]
    return line(short, col, w, cap='butt') + head(x1, y1, ang, hs, col)


def sym_straight(col):
    return arrow([(0, 70), (0, -70)], col)


def sym_left(col):
    return arrow([(22, 70), (22, 0)] + arc(-8, 0, 30, 0, -90, 8)[1:] + [(-70, -30)], col)


def sym_right(col):
    return arrow([(-22, 70), (-22, 0)] + arc(8, 0, 30, 180, 270, 8)[1:] + [(70, -30)], col)


def sym_uturn(col):
    return arrow([(28, -20)] + arc(0, -20, 28, 0, -180, 12)[1:] + [(-28, 60)], col) + line([(28, -21), (28, 70)], col, 16, cap='butt')


def sym_straight_left(col):
    return (arrow([(20, 70), (20, -70)], col) +
            arrow([(20, 30)] + arc(-10, 30, 30, 0, -90, 8)[1:] + [(-70, 0)], col))


def sym_keep_right(col):
    return arrow([(-45, -45), (45, 45)], col, w=18, hs=40)


def sym_horn(col):
    return (poly([(-60, -18), (-30, -18), (40, -55), (40, 55), (-30, 18), (-60, 18)], col) +
            rect(-66, -24, 12, 48, col, rx=3))


def sym_person(col, walk=True):
    s = circle(0, -58, 14, col)
    s += line([(0, -40), (-4, 10)], col, 16)
    if walk:
        s += line([(-4, 8), (-26, 60)], col, 12) + line([(-4, 8), (18, 36), (14, 62)], col, 12)
        s += line([(-2, -30), (-26, -2)], col, 10) + line([(-2, -30), (24, -12)], col, 10)
    else:
        s += line([(-4, 8), (-12, 62)], col, 12) + line([(-4, 8), (6, 62)], col, 12)
        s += line([(-2, -30), (-16, 6)], col, 10) + line([(-2, -30), (12, 6)], col, 10)
    return s


def sym_child(col):
    s = circle(0, -30, 11, col) + line([(0, -16), (-2, 18)], col, 12)
    s += line([(-2, 16), (-16, 50)], col, 9) + line([(-2, 16), (12, 48)], col, 9)
    s += line([(0, -8), (-18, 10)], col, 8) + line([(0, -8), (18, 6)], col, 8)
    return s


def sym_bike(col):
    s = circle(-38, 30, 26, 'none', col, 8) + circle(38, 30, 26, 'none', col, 8)
    s += line([(-38, 30), (-8, -14), (28, -14), (38, 30)], col, 7)
    s += line([(-8, -14), (0, 30), (28, -14)], col, 7) + line([(-14, -24), (-2, -24)], col, 7)
    s += line([(28, -14), (22, -32), (34, -34)], col, 7)
    return s


def sym_car(col):
    s = poly([(-70, 20), (-66, -6), (-40, -10), (-22, -34), (28, -34), (46, -10), (70, -4), (72, 20)], col)
    s += circle(-40, 22, 15, col) + circle(42, 22, 15, col)
    return s


def sym_truck(col):
    s = rect(-72, -40, 92, 58, col) + poly([(24, -24), (54, -24), (72, -2), (72, 18), (24, 18)], col)
    s += circle(-46, 26, 14, col) + circle(-14, 26, 14, col) + circle(50, 26, 14, col)
    return s


def sym_train(col):
    # a steam locomotive heading left: chimney and cowcatcher at the front (left), cab at the back
    s = rect(-50, -10, 100, 44, col) + rect(14, -46, 36, 46, col) + rect(-40, -40, 18, 30, col)
    s += poly([(-50, 8), (-50, 34), (-74, 34)], col)
    s += circle(-32, 44, 12, col) + circle(0, 44, 12, col) + circle(32, 44, 12, col)
    return s


# ---- sign frames centred on the canvas ----

def sign_prohib(sym='', slash=False, cx=320, cy=180, r=155):
    s = circle(cx, cy, r, RED) + circle(cx, cy, r * 0.84, WHT)
    if sym:
        s += g(cx, cy, r / 100 * 0.62, sym)
    if slash:
        d = r * 0.84 * 0.7071
        s += line([(cx - d, cy - d), (cx + d, cy + d)], RED, r * 0.13, cap='butt')
    return s


def sign_warn(sym, cx=320, cy=190, size=300):
    h = size * 0.866
    top, bl, br = (cx, cy - h * 0.62), (cx - size / 2, cy + h * 0.38), (cx + size / 2, cy + h * 0.38)
    s = poly([top, bl, br], YEL, YEL, size * 0.05)
    s += poly([top, bl, br], 'none', BLK, size * 0.035)
    ins = size * 0.09
    s += poly([(top[0], top[1] + ins * 1.6), (bl[0] + ins * 1.4, bl[1] - ins * 0.8), (br[0] - ins * 1.4, br[1] - ins * 0.8)], YEL)
    s += g(cx, cy + h * 0.06, size / 300 * 0.9, sym)
    return s


def sign_mand(sym, cx=320, cy=180, r=155):
    return circle(cx, cy, r, WHT) + circle(cx, cy, r * 0.96, BLU) + g(cx, cy, r / 100 * 0.8, sym)


def sign_square(sym, fill=BLU, cx=320, cy=180, a=290):
    return rect(cx - a / 2, cy - a / 2, a, a, WHT, rx=a * 0.06) + rect(cx - a / 2 + 5, cy - a / 2 + 5, a - 10, a - 10, fill, rx=a * 0.05) + g(cx, cy, a / 290 * 1.2, sym)


# ---- road scenes seen from above ----

def car_top(x, y, rot=0, col='#d23c3c', s=1, hazard=False, brake=False):
    b = (rect(-18, -35, 36, 70, col, rx=8, stroke='#222222', sw=1.5) + rect(-13, -21, 26, 13, '#2b3a4a', rx=3) +
         rect(-13, 18, 26, 9, '#2b3a4a', rx=3))
    if hazard:
        for px, py in ((-14, -31), (14, -31), (-14, 31), (14, 31)):
            b += circle(px, py, 5, '#ff9800', WHT, 1.5)
    if brake:
        b += circle(-12, 33, 4.5, '#ff1a1a') + circle(12, 33, 4.5, '#ff1a1a')
    return g(x, y, s, b, rot)


def truck_top(x, y, rot=0, col='#e0a030', s=1):
    b = rect(-22, -70, 44, 26, col, rx=5, stroke='#222222', sw=1.5) + rect(-17, -66, 34, 9, '#2b3a4a', rx=2)
    b += rect(-24, -42, 48, 112, '#8d99a6', rx=3, stroke='#222222', sw=1.5)
    return g(x, y, s, b, rot)


def person_top(x, y, col='#3b5b8c'):
    return circle(x, y, 9, col) + circle(x, y - 1, 5, '#f1c7a0')


def hroad(y0, y1, x0=0, x1=640, fill=ROAD):
    return rect(x0, y0, x1 - x0, y1 - y0, fill)


def dashes_h(y, x0=0, x1=640, col=WHT, w=4, dash=40, gap=30):
    s, x = '', x0 - 10
    while x < x1:
        s += rect(x, y - w / 2, min(dash, x1 - x), w, col)
        x += dash + gap
    return s


def dashes_v(x, y0=0, y1=360, col=WHT, w=4, dash=40, gap=30):
    s, y = '', y0
    while y < y1:
        s += rect(x - w / 2, y, w, min(dash, y1 - y), col)
        y += dash + gap
    return s


def zebra_h(x0, x1, y0, y1, n=None):
    """Zebra stripes across a horizontal strip of road between x0 and x1 (stripes run vertically)."""
    s, x = '', x0
    while x + 10 <= x1:
        s += rect(x, y0, 12, y1 - y0, WHT)
        x += 24
    return s


def zebra_v(y0, y1, x0, x1):
    s, y = '', y0
    while y + 10 <= y1:
        s += rect(x0, y, x1 - x0, 12, WHT)
        y += 24
    return s


def label(x, y, s, size=22, fill=WHT, bg='#000000aa'):
    w = len(s) * size * 1.02 + 16
    return rect(x - w / 2, y - size - 4, w, size + 14, '#222222', rx=6) + text(x, y + 2, s, size, fill)


def signal(x, y, lit='red', s=1, horiz=True):
    cols = {'red': ('#ff2a2a', '#4a1515', '#4a1515'), 'yellow': ('#4a1515', '#ffc400', '#4a1515'),
            'green': ('#4a1515', '#4a1515', '#22dd55'), 'off': ('#3a3a3a', '#3a3a3a', '#3a3a3a')}[lit]
    c = [cols[0] if lit == 'red' else '#3a2020', cols[1] if lit == 'yellow' else '#3a3320', cols[2] if lit == 'green' else '#1f3a26']
    b = rect(-54, -20, 108, 40, '#1b1b1b', rx=8)
    for i, cc in enumerate(c):
        b += circle(-34 + 34 * i, 0, 14, cc)
    return g(x, y, s, b, 0 if horiz else 90)


def write(name, body, path=None):
    path = path or os.path.join(OUT, name + '.svg')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="640" height="360" viewBox="0 0 640 360">\n')
        f.write('<rect x="0" y="0" width="640" height="360" fill="#ffffff"/>\n')
        f.write(body + '\n</svg>\n')


def main(names):
    for n, f in PICS.items():
        if not names or n in names:
            write(n, f())
    for n, (f, delays) in ANIMS.items():
        if not names or n in names:
            d = os.path.join(OUT, n + '.anim')
            os.makedirs(d, exist_ok=True)
            frames = f()
            lines = []
            for i, (body, delay) in enumerate(zip(frames, delays), 1):
                write(None, body, os.path.join(d, f'frame{i}.svg'))
                lines.append(f'frame{i}.svg {delay}')
            with open(os.path.join(d, 'frames.txt'), 'w') as fh:
                fh.write('\n'.join(lines) + '\n')


# ---------------------------------------------------------------- pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from km4scenes import *  # noqa: E402,F401,F403  (the scenes register themselves)

if __name__ == '__main__':
    main(sys.argv[1:])
