#!/usr/bin/env python3
"""Writes the suite's resource scripts and the pictures, cursor, sounds and menus they name.

Usage: generate.py SOURCE_DIR OUT_DIR

Every picture is drawn here from a few shapes in unit coordinates, rasterised with 4x4
supersampling into 32-bit icons. The library's shared icons come from the one X-macro list in
framework/gdi/VoSharedIconList.h: a name picks a shape family by its words and a colour
from its own hash, and a variant ending (On, Over, Dis, UnEn, Uen, En) only changes the colour.
Output depends only on the inputs, so a rebuild gives the same bytes.
"""
import colorsys
import math
import os
import re
import struct
import sys
import zlib

ICON_ID_BASE = 1001
# Ids named by callers of the library that load these resources without a getter.
FIXED_ICON_IDS = {'File': 237}
IDI_PASSWORD, IDI_PASSWORD_VIEW, IDI_PASSWORD_VIEW_OVER = 224, 251, 252
IDC_FRAME = 306
PROGRAM_ICON_ID = 0x6b
LOGO_ICON_ID = 143
VARIANTS = ('UnEn', 'Over', 'Uen', 'Dis', 'On', 'En')

# (id, pop-up title, [(command, text)]): right-click menus of the library's controls.
MENUS = [
    (254, 'マスターテーブルデータ', [(255, '修正'), (256, '削除')]),
    (259, 'コンボボックス', [(256, '削除')]),
    (277, 'テーブルメニュー', [(278, '以下同値'), (343, '以上同値'), (344, '行挿入'), (345, '行削除')]),
    (279, 'ツリーメニュー', [(281, 'コピー'), (282, '貼り付け'), (284, 'フォルダ作成'), (280, '削除')]),
    (355, 'コンボボックス', [(256, '削除'), (354, '以下同値')]),
    (356, 'チェックボックス', [(354, '以下同値')]),
    (358, 'チェックボックス', [(357, '以上同値'), (354, '以下同値')]),
    (360, 'チェックボックス', [(357, '以上同値'), (354, '以下同値'), (359, '製品番号で以下同値')]),
    (384, '会話チェックメニュー', [(385, '削除'), (386, 'チェックボックス'), (392, 'ダウンロード')]),
    (481, '画像', [(482, '削除'), (483, '最前面へ')]),
    (496, 'ラベル', [(497, '挿入'), (498, '削除')]),
    (501, 'タブ', [(502, '削除'), (503, '名前の変更'), (504, '移動またはコピー'), (505, 'シートの色'), (527, '検索')]),
    (561, 'FTPメニュー', [(562, 'ダウンロード'), (563, 'アップロード'), (564, '削除')]),
    (565, 'コピーメニュー', [(566, 'コピー'), (567, '貼り付け')]),
    (572, 'ツリーメニュー', [(280, '削除')]),
]


# ---- shapes: predicates over unit coordinates (0,0 top left .. 1,1 bottom right) ----

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, w):
    return diff(rect(x0, y0, x1, y1), rect(x0 + w, y0 + w, x1 - w, y1 - w))


def seg(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    n = dx * dx + dy * dy or 1e-9

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / n))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w / 2
    return inside


def poly(*pts):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def union(*ps):
    return lambda x, y: any(p(x, y) for p in ps)


def diff(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def moved(p, dx, dy, k=1.0):
    """The shape scaled by k about the origin, then moved by (dx, dy)."""
    return lambda x, y: p((x - dx) / k, (y - dy) / k)


def mirrored(p):
    return lambda x, y: p(1 - x, y)


def turned(p, quarter):
    """The shape turned by quarter * 90 degrees clockwise about the centre."""
    for _ in range(quarter % 4):
        p = (lambda q: lambda x, y: q(y, 1 - x))(p)
    return p


# ---- colours ----

def mix(c, d, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(c, d))


def hue_colour(name, salt=0):
    h = (zlib.crc32(name.encode()) + salt * 40503) % 1000 / 1000.0
    return tuple(round(v * 255) for v in colorsys.hsv_to_rgb(h, 0.65, 0.78))


def variant_colour(c, variant):
    if variant in ('On', 'Over'):
        return mix(c, (255, 140, 0) if variant == 'On' else (255, 255, 255), 0.45)
    if variant in ('Dis', 'UnEn', 'Uen'):
        g = round(sum(c) / 3)
        return mix((g, g, g), (255, 255, 255), {'Dis': 0.35, 'UnEn': 0.5, 'Uen': 0.2}[variant])
    if variant == 'En':
        return mix(c, (0, 160, 60), 0.5)
    return c


WHITE, DARK = (255, 255, 255), (50, 50, 50)


# ---- pictures: each family returns layers [(shape, colour)] drawn in order ----

def tri_left(x0, x1, y0=0.2, y1=0.8):
    return poly((x1, y0), (x0, (y0 + y1) / 2), (x1, y1))


def arrow(quarter):
    """A right-pointing block arrow turned by quarter turns."""
    return turned(union(rect(0.12, 0.4, 0.6, 0.6), poly((0.55, 0.18), (0.9, 0.5), (0.55, 0.82))), quarter)


def page(c):
    outer = poly((0.2, 0.08), (0.62, 0.08), (0.82, 0.28), (0.82, 0.92), (0.2, 0.92))
    inner = moved(outer, 0.09, 0.08, 0.84)
    return [(outer, c), (inner, WHITE), (union(rect(0.32, 0.45, 0.7, 0.52), rect(0.32, 0.64, 0.7, 0.71)), c)]


def folder(c, open_=False):
    back = union(rect(0.08, 0.22, 0.45, 0.35), rect(0.08, 0.3, 0.92, 0.85))
    if open_:
        return [(back, mix(c, DARK, 0.3)), (poly((0.22, 0.45), (0.98, 0.45), (0.82, 0.85), (0.08, 0.85)), c)]
    return [(back, c), (rect(0.08, 0.42, 0.92, 0.85), mix(c, WHITE, 0.25))]


def magnifier(c):
    return [(union(ring(0.42, 0.42, 0.24, 0.12), seg(0.6, 0.6, 0.88, 0.88, 0.14)), c)]


def floppy(c):
    return [(rect(0.1, 0.1, 0.9, 0.9), c), (rect(0.28, 0.1, 0.72, 0.38), WHITE), (rect(0.25, 0.55, 0.75, 0.9), WHITE),
            (rect(0.55, 0.15, 0.65, 0.33), c)]


def gear(c):
    teeth = union(*[seg(0.5, 0.5, 0.5 + 0.4 * math.cos(a * math.pi / 4), 0.5 + 0.4 * math.sin(a * math.pi / 4), 0.16)
                    for a in range(8)])
    return [(diff(union(teeth, circle(0.5, 0.5, 0.3)), circle(0.5, 0.5, 0.12)), c)]


def clock(c):
    return [(circle(0.5, 0.5, 0.42), c), (circle(0.5, 0.5, 0.33), WHITE),
            (union(seg(0.5, 0.5, 0.5, 0.25, 0.08), seg(0.5, 0.5, 0.68, 0.58, 0.08)), c)]


def calendar(c):
    grid = union(*[rect(0.2 + 0.22 * i, 0.45 + 0.17 * j, 0.32 + 0.22 * i, 0.55 + 0.17 * j) for i in range(3) for j in range(3)])
    return [(rect(0.1, 0.15, 0.9, 0.9), c), (rect(0.16, 0.38, 0.84, 0.84), WHITE), (grid, c)]


def check_mark(c):
    return [(union(seg(0.15, 0.5, 0.4, 0.78, 0.16), seg(0.4, 0.78, 0.88, 0.2, 0.16)), c)]


def check_box(c, checked):
    layers = [(frame(0.12, 0.12, 0.88, 0.88, 0.1), c)]
    return layers + check_mark(c) if checked else layers


def trash(c):
    return [(union(rect(0.15, 0.15, 0.85, 0.26), rect(0.38, 0.06, 0.62, 0.16), poly((0.22, 0.3), (0.78, 0.3), (0.72, 0.92), (0.28, 0.92))), c),
            (union(rect(0.36, 0.4, 0.42, 0.82), rect(0.58, 0.4, 0.64, 0.82)), WHITE)]


def printer(c):
    return [(rect(0.08, 0.35, 0.92, 0.75), c), (rect(0.25, 0.1, 0.75, 0.35), mix(c, WHITE, 0.5)),
            (rect(0.25, 0.6, 0.75, 0.92), WHITE), (frame(0.25, 0.6, 0.75, 0.92, 0.05), c)]


def cloud(c):
    return [(union(circle(0.35, 0.55, 0.2), circle(0.6, 0.45, 0.25), circle(0.78, 0.62, 0.15), rect(0.3, 0.55, 0.8, 0.77)), c)]


def round_arrow(c, back):
    head = poly((0.62, 0.05), (0.92, 0.22), (0.62, 0.4))
    shape = union(diff(ring(0.5, 0.55, 0.3, 0.13), rect(0.5, 0.2, 1, 0.5)), head)
    return [(mirrored(shape) if back else shape, c)]


def building(c):
    windows = union(*[rect(0.3 + 0.25 * i, 0.3 + 0.2 * j, 0.42 + 0.25 * i, 0.4 + 0.2 * j) for i in range(2) for j in range(3)])
    return [(rect(0.2, 0.1, 0.8, 0.92), c), (windows, WHITE)]


def person(c):
    return [(union(circle(0.5, 0.32, 0.18), poly((0.15, 0.92), (0.25, 0.58), (0.75, 0.58), (0.85, 0.92))), c)]


def monitor(c):
    return [(rect(0.08, 0.12, 0.92, 0.7), c), (rect(0.15, 0.19, 0.85, 0.63), mix(c, WHITE, 0.6)),
            (union(rect(0.42, 0.7, 0.58, 0.82), rect(0.25, 0.82, 0.75, 0.9)), c)]


def lines_list(c):
    return [(union(*[union(rect(0.1, y, 0.22, y + 0.12), rect(0.32, y, 0.9, y + 0.12)) for y in (0.18, 0.44, 0.7)]), c)]


def text_lines(c, where):
    """Three text lines placed left/centre/right or top/centre/bottom in a light frame."""
    widths = (0.7, 0.45, 0.6)
    layers = [(frame(0.05, 0.05, 0.95, 0.95, 0.05), mix(c, WHITE, 0.6))]
    if where in ('left', 'center', 'right'):
        for i, w in enumerate(widths):
            x0 = {'left': 0.15, 'center': 0.5 - w / 2, 'right': 0.85 - w}[where]
            layers.append((rect(x0, 0.2 + 0.25 * i, x0 + w, 0.3 + 0.25 * i), c))
    else:
        y0 = {'vtop': 0.14, 'vcenter': 0.36, 'vbottom': 0.58}[where]
        for i, w in enumerate(widths[:2]):
            layers.append((rect(0.2, y0 + 0.16 * i, 0.2 + w, y0 + 0.1 + 0.16 * i), c))
    return layers


def borders(c, kind):
    """A 2x2 cell block with thin grid lines; the named borders drawn dark and thick."""
    thin = union(frame(0.1, 0.1, 0.9, 0.9, 0.04), rect(0.48, 0.1, 0.52, 0.9), rect(0.1, 0.48, 0.9, 0.52))
    dark = {
        '': union(frame(0.1, 0.1, 0.9, 0.9, 0.08), rect(0.46, 0.1, 0.54, 0.9), rect(0.1, 0.46, 0.9, 0.54)),
        'ue': rect(0.08, 0.08, 0.92, 0.16), 'sita': rect(0.08, 0.84, 0.92, 0.92), 'hidari': rect(0.08, 0.08, 0.16, 0.92), 'migi': rect(0.84, 0.08, 0.92, 0.92),
        'kousi': union(rect(0.46, 0.1, 0.54, 0.9), rect(0.1, 0.46, 0.9, 0.54)), 'sotowaku': frame(0.08, 0.08, 0.92, 0.92, 0.08),
        'futowaku': frame(0.06, 0.06, 0.94, 0.94, 0.16), 'sitafutosen': rect(0.06, 0.8, 0.94, 0.94),
        'uefutosen': rect(0.06, 0.06, 0.94, 0.2), 'wakunasi': seg(0.1, 0.9, 0.9, 0.1, 0.08),
    }[kind]
    return [(thin, mix(c, WHITE, 0.55)), (dark, c)]


def identicon(c, name):
    """Fallback: a mirrored 5x5 pattern from the name's hash on a light tile."""
    bits = zlib.crc32(name.encode() + b'#')
    cells = [rect(0.1 + 0.16 * i, 0.1 + 0.16 * j, 0.26 + 0.16 * i, 0.26 + 0.16 * j)
             for j in range(5) for i in range(5) if (bits >> (j * 3 + min(i, 4 - i))) & 1]
    return [(rect(0.04, 0.04, 0.96, 0.96), mix(c, WHITE, 0.75)), (union(*cells) if cells else circle(0.5, 0.5, 0.2), c)]


def badge(word, c):
    """A small mark in the lower right corner telling apart pictures of one family."""
    inner = {
        'search': [(union(ring(0.45, 0.45, 0.25, 0.15), seg(0.62, 0.62, 0.9, 0.9, 0.18)), c)],
        'plus': [(union(rect(0.4, 0.1, 0.6, 0.9), rect(0.1, 0.4, 0.9, 0.6)), c)],
        'settei': gear(c), 'user': person(c), 'time': clock(c),
        'export': [(arrow(0), c)], 'import': [(arrow(2), c)], 'stop': [(rect(0.15, 0.15, 0.85, 0.85), c)],
    }[word]
    return [(moved(circle(0.5, 0.5, 0.5), 0.5, 0.5, 0.5), WHITE)] + [(moved(s, 0.5, 0.5, 0.5), k) for s, k in inner]


BADGE_WORDS = ('search', 'plus', 'settei', 'user', 'time', 'export', 'import', 'stop')
FAMILIES = [
    ('wakusen', lambda c, n: borders(c, n.lower()[len('wakusen'):] if n.lower() != 'wakusen' else '')),
    ('mojiv', lambda c, n: text_lines(c, re.search(r'moji(v\w+)', n.lower()).group(1))),
    ('moji', lambda c, n: text_lines(c, re.search(r'moji(\w+)', n.lower()).group(1))),
    ('yajirusi', lambda c, n: [(arrow({'migi': 0, 'sita': 1, 'hidari': 2, 'ue': 3}[re.search(r'yajirusi([a-z]+)', n.lower()).group(1)]), c)]),
    ('toppage|saisyohe', lambda c, n: [(union(rect(0.12, 0.2, 0.22, 0.8), tri_left(0.22, 0.55), tri_left(0.52, 0.85)), c)]),
    ('lastpage|saigomade', lambda c, n: [(mirrored(union(rect(0.12, 0.2, 0.22, 0.8), tri_left(0.22, 0.55), tri_left(0.52, 0.85))), c)]),
    ('print|preview', lambda c, n: printer(c)),
    ('prev|temae|modoru', lambda c, n: [(tri_left(0.25, 0.75), c)]),
    ('next|tsugihe|susumu', lambda c, n: [(mirrored(tri_left(0.25, 0.75)), c)]),
    ('cloud', lambda c, n: cloud(c) + [(moved(arrow(1 if 'down' in n.lower() else 3 if 'up' in n.lower() else 0), 0.3, 0.35, 0.4), WHITE)]),
    ('ueniiku|upload|upfolder', lambda c, n: [(arrow(3), c)]),
    ('openfolder', lambda c, n: folder(c, True)),
    ('folder|library', lambda c, n: folder(c)),
    ('gomi', lambda c, n: trash(c)),
    ('search', lambda c, n: magnifier(c)),
    ('copy', lambda c, n: [(moved(p, -0.12, -0.08), k) for p, k in page(mix(c, WHITE, 0.4))] + [(moved(p, 0.1, 0.08), k) for p, k in page(c)]),
    ('harituke', lambda c, n: [(rect(0.18, 0.12, 0.82, 0.92), c), (rect(0.28, 0.25, 0.72, 0.82), WHITE), (rect(0.36, 0.06, 0.64, 0.2), DARK)]),
    ('kiritori', lambda c, n: [(union(ring(0.3, 0.75, 0.14, 0.08), ring(0.7, 0.75, 0.14, 0.08), seg(0.38, 0.64, 0.75, 0.08, 0.08), seg(0.62, 0.64, 0.25, 0.08, 0.08)), c)]),
    ('hozon|uwagaki|overwrite', lambda c, n: floppy(c)),
    ('settei|control|pagesettei', lambda c, n: gear(c)),
    ('carender|hiduke', lambda c, n: calendar(c)),
    ('time', lambda c, n: clock(c)),
    ('daicheck', lambda c, n: check_box(c, 'select' in n.lower())),
    ('checkbox', lambda c, n: check_box(c, n.lower() == 'checkboxcheck')),
    ('check', lambda c, n: check_mark(c)),
    ('batsu', lambda c, n: [(union(seg(0.2, 0.2, 0.8, 0.8, 0.16), seg(0.8, 0.2, 0.2, 0.8, 0.16)), c)]),
    ('shutdown', lambda c, n: [(union(diff(ring(0.5, 0.55, 0.32, 0.12), rect(0.38, 0, 0.62, 0.5)), rect(0.44, 0.08, 0.56, 0.52)), c)]),
    ('bikkuri', lambda c, n: [(poly((0.5, 0.06), (0.95, 0.9), (0.05, 0.9)), c), (union(rect(0.45, 0.35, 0.55, 0.65), rect(0.45, 0.72, 0.55, 0.82)), WHITE)]),
    ('heart', lambda c, n: [(union(circle(0.32, 0.38, 0.2), circle(0.68, 0.38, 0.2), poly((0.13, 0.45), (0.87, 0.45), (0.5, 0.88))), c)]),
    ('star', lambda c, n: [(poly(*[(0.5 + (0.45 if i % 2 == 0 else 0.19) * math.sin(i * math.pi / 5),
                                   0.52 - (0.45 if i % 2 == 0 else 0.19) * math.cos(i * math.pi / 5)) for i in range(10)]), c)]),
    ('coin', lambda c, n: [(circle(0.5, 0.5, 0.42), c), (ring(0.5, 0.5, 0.3, 0.06), WHITE)]),
    ('home', lambda c, n: [(union(poly((0.5, 0.1), (0.92, 0.5), (0.08, 0.5)), rect(0.2, 0.48, 0.8, 0.9)), c), (rect(0.42, 0.62, 0.58, 0.9), WHITE)]),
    ('kaisya|koujyou', lambda c, n: building(c)),
    ('user', lambda c, n: person(c)),
    ('kousin|reload', lambda c, n: round_arrow(c, False)),
    ('yarinaosi', lambda c, n: [(turned(round_arrow(c, False)[0][0], 1), c)]),
    ('motonimodosu', lambda c, n: [(mirrored(turned(round_arrow(c, False)[0][0], 1)), c)]),
    ('list', lambda c, n: lines_list(c)),
    ('server|drive|pasocon', lambda c, n: monitor(c)),
    ('penki', lambda c, n: [(poly((0.2, 0.35), (0.55, 0.1), (0.85, 0.5), (0.5, 0.75)), c), (circle(0.22, 0.72, 0.12), c)]),
    ('gazou', lambda c, n: [(rect(0.08, 0.15, 0.92, 0.85), c), (rect(0.14, 0.21, 0.86, 0.79), WHITE),
                            (poly((0.14, 0.79), (0.4, 0.4), (0.6, 0.65), (0.72, 0.5), (0.86, 0.79)), c), (circle(0.7, 0.35, 0.08), c)]),
    ('plus', lambda c, n: [(union(rect(0.42, 0.12, 0.58, 0.88), rect(0.12, 0.42, 0.88, 0.58)), c)]),
    ('minus', lambda c, n: [(rect(0.12, 0.42, 0.88, 0.58), c)]),
    ('tatebou', lambda c, n: [(rect(0.42, 0.08, 0.58, 0.92), c)]),
    ('yokobou', lambda c, n: [(rect(0.08, 0.42, 0.92, 0.58), c)]),
    ('help', lambda c, n: [(ring(0.5, 0.5, 0.38, 0.12), c), (circle(0.5, 0.5, 0.1), c)]),
    ('file|pdf|text|sakuhyo|dialog|fusen|fukidashi', lambda c, n: page(c)),
]


def split_variant(name, names):
    for v in VARIANTS:
        if name.endswith(v) and name[:-len(v)] in names:
            return name[:-len(v)], v
    return name, ''


def icon_layers(base, variant, salt=0):
    c = variant_colour(hue_colour(base, salt), variant)
    low = base.lower()
    for pattern, draw in FAMILIES:
        word = re.search(pattern, low)
        if word:
            layers = draw(c, base)
            marks = [w for w in BADGE_WORDS if w in low and w not in pattern]
            return layers + (badge(marks[0], DARK if variant == '' else c) if marks else [])
    return identicon(c, base)


# ---- raster files ----

def render(layers, size):
    px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    offs = [(i + 0.5) / 4 for i in range(4)]
    for shape, colour in layers:
        for y in range(size):
            for x in range(size):
                hits = sum(1 for sy in offs for sx in offs if shape((x + sx) / size, (y + sy) / size))
                if not hits:
                    continue
                a = hits / 16
                p = px[y * size + x]
                out_a = a + p[3] * (1 - a)
                for k in range(3):
                    p[k] = (colour[k] * a + p[k] * p[3] * (1 - a)) / out_a
                p[3] = out_a
    return px


def dib(px, size):
    """One image of an icon or cursor file: a 32-bit bottom-up DIB and its AND mask."""
    body, mask = bytearray(), bytearray()
    row_bytes = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        bits = 0
        for x in range(size):
            r, g, b, a = px[y * size + x]
            body += bytes((round(b), round(g), round(r), round(a * 255)))
            if round(a * 255) == 0:
                bits |= 1 << (size - 1 - x)
        mask += (bits << (row_bytes * 8 - size)).to_bytes(row_bytes, 'big')
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(body) + len(mask), 0, 0, 0, 0)
    return header + bytes(body) + bytes(mask)


def icon_file(images, kind=1, hotspot=(0, 0)):
    """ICO (kind 1) or CUR (kind 2) file of [(size, dib bytes)]; a size is a side or (width, height)."""
    out = struct.pack('<HHH', 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        width, height = size if isinstance(size, tuple) else (size, size)
        planes, bpp = (1, 32) if kind == 1 else hotspot
        out += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, planes, bpp, len(data), offset)
        offset += len(data)
    return out + b''.join(data for _, data in images)


def wav_file(samples, rate=22050):
    data = b''.join(struct.pack('<h', max(-32767, min(32767, round(s * 32767)))) for s in samples)
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate * 2, 2, 16)
    return b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVEfmt ' + struct.pack('<I', 16) + fmt + b'data' + \
        struct.pack('<I', len(data)) + data


def tone(freqs, seconds, rate=22050, sweep=None, noise=0.0):
    """Notes one after another with a soft decay; a sweep glides from the first to the second
    frequency; noise mixes in a fixed pseudo-random hiss."""
    out, seed = [], 12345
    each = int(seconds * rate / len(freqs))
    phase = 0.0
    for i, f in enumerate(freqs):
        for n in range(each):
            t = n / each
            freq = sweep[0] + (sweep[1] - sweep[0]) * (i * each + n) / (each * len(freqs)) if sweep else f
            phase += 2 * math.pi * freq / rate
            seed = (seed * 1103515245 + 12345) & 0x7fffffff
            hiss = (seed / 0x3fffffff - 1.0) * noise
            out.append(0.6 * (math.sin(phase) * (1 - noise) + hiss) * (1 - t) ** 2 * min(1.0, n / 40))
    return out


SOUNDS = {
    'IDW_CHAIM1': lambda: tone([659.3, 523.3], 0.5),
    'IDW_CHAIM2': lambda: tone([523.3, 659.3, 784.0], 0.6),
    'IDW_BAKYUN': lambda: tone([1], 0.25, sweep=(1800, 300), noise=0.2),
    'IDW_GYUIN': lambda: tone([1], 0.3, sweep=(200, 1400)),
    'IDW_ZAKU': lambda: tone([180], 0.15, noise=0.8),
}


def shared_icon_list(src):
    path = os.path.join(src, '..', 'framework', 'gdi', 'VoSharedIconList.h')
    with open(path, encoding='utf-8') as f:
        return [(n, int(s)) for n, s in re.findall(r'X\((\w+),\s*(\d+)\)', f.read())]


def chart_tool_icons():
    """The chart program's palette pictures by resource id: crosshair, price range and time,
    high/low marker, day count, price range, line, selection tool and analysis."""
    ink, accent = (40, 70, 120), (200, 60, 40)
    return [
        (110, [(union(seg(0.5, 0.06, 0.5, 0.94, 0.09), seg(0.06, 0.5, 0.94, 0.5, 0.09)), ink),
               (ring(0.5, 0.5, 0.2, 0.08), accent)]),
        (144, [(frame(0.12, 0.25, 0.88, 0.8, 0.08), ink), (seg(0.12, 0.1, 0.88, 0.1, 0.08), accent),
               (seg(0.95, 0.25, 0.95, 0.8, 0.08), accent)]),
        (111, [(poly((0.5, 0.06), (0.85, 0.42), (0.15, 0.42)), accent),
               (poly((0.15, 0.58), (0.85, 0.58), (0.5, 0.94)), ink)]),
        (112, [(union(seg(0.12, 0.3, 0.12, 0.85, 0.1), seg(0.88, 0.3, 0.88, 0.85, 0.1),
                      seg(0.12, 0.58, 0.88, 0.58, 0.08)), ink),
               (union(rect(0.3, 0.1, 0.4, 0.3), rect(0.6, 0.1, 0.7, 0.3)), accent)]),
        (114, [(union(seg(0.5, 0.12, 0.5, 0.88, 0.1), poly((0.5, 0.02), (0.75, 0.3), (0.25, 0.3)),
                      poly((0.25, 0.7), (0.75, 0.7), (0.5, 0.98))), ink),
               (union(seg(0.1, 0.06, 0.9, 0.06, 0.07), seg(0.1, 0.94, 0.9, 0.94, 0.07)), accent)]),
        (115, [(seg(0.12, 0.85, 0.88, 0.15, 0.1), ink), (circle(0.12, 0.85, 0.1), accent),
               (circle(0.88, 0.15, 0.1), accent)]),
        (146, [(poly((0.2, 0.05), (0.2, 0.8), (0.4, 0.62), (0.55, 0.95), (0.68, 0.88), (0.53, 0.56), (0.8, 0.56)), ink)]),
        (141, [(union(seg(0.08, 0.92, 0.92, 0.92, 0.07), seg(0.08, 0.08, 0.08, 0.92, 0.07)), ink),
               (union(seg(0.15, 0.75, 0.4, 0.45, 0.09), seg(0.4, 0.45, 0.6, 0.6, 0.09), seg(0.6, 0.6, 0.9, 0.2, 0.09)),
                accent)]),
    ]


# ---- the chart program's splash picture and logo: larger pictures in pixel coordinates ----

SPLASH_SIZE = (500, 300)  # the splash window's own size
LOGO_SIZE = (500, 100)    # drawn on the empty chart canvas at this size
BRAND, BRAND_LIGHT, BRAND_DEEP = (0, 104, 183), (187, 226, 241), (4, 6, 120)
RISE, FALL = (200, 60, 40), (40, 90, 160)

# A 5 by 7 dot font of the letters the pictures spell, one text row per line of dots.
GLYPHS = {
    'Q': ['01110', '10001', '10001', '10001', '10101', '10010', '01101'],
    'u': ['00000', '00000', '10001', '10001', '10001', '10011', '01101'],
    'i': ['00100', '00000', '01100', '00100', '00100', '00100', '01110'],
    'l': ['01100', '00100', '00100', '00100', '00100', '00100', '01110'],
    'm': ['00000', '00000', '11010', '10101', '10101', '10101', '10101'],
    'a': ['00000', '00000', '01110', '00001', '01111', '10001', '01111'],
    'r': ['00000', '00000', '10110', '11001', '10000', '10000', '10000'],
    'k': ['10000', '10000', '10010', '10100', '11000', '10100', '10010'],
    'e': ['00000', '00000', '01110', '10001', '11111', '10000', '01110'],
    't': ['01000', '01000', '11100', '01000', '01000', '01001', '00110'],
}


def lettering(text, x, y, dot):
    """The text in the dot font with its top left at (x, y), each dot a square."""
    shapes = []
    for n, ch in enumerate(text):
        for j, row in enumerate(GLYPHS[ch]):
            for i, bit in enumerate(row):
                if bit == '1':
                    left, top = x + (n * 6 + i) * dot, y + j * dot
                    shapes.append(rect(left, top, left + dot, top + dot))
    return union(*shapes), (x, y, x + len(text) * 6 * dot, y + 7 * dot)


def candle_chart(x0, y0, x1, y1, count, seed):
    """A made-up run of daily candles inside the box: bodies, wicks and a moving-average line."""
    step = (x1 - x0) / count
    price, closes, layers = 0.3, [], []
    for n in range(count):
        seed = (seed * 1103515245 + 12345) & 0x7fffffff
        move = (seed % 1000 / 1000.0 - 0.45) * 0.3
        open_, close = price, min(0.85, max(0.15, price + move))
        high, low = max(open_, close) + 0.08, min(open_, close) - 0.08
        price = close
        closes.append(close)
        cx = x0 + (n + 0.5) * step
        ys = [y1 - v * (y1 - y0) for v in (open_, close, high, low)]
        colour = RISE if close >= open_ else FALL
        body = rect(cx - step * 0.32, min(ys[0], ys[1]), cx + step * 0.32, max(ys[0], ys[1]) + 1)
        layers.append((union(seg(cx, ys[2], cx, ys[3], 1.2), body), colour,
                       (cx - step, ys[2] - 2, cx + step, ys[3] + 2)))
    avg = [sum(closes[max(0, n - 4):n + 1]) / len(closes[max(0, n - 4):n + 1]) for n in range(count)]
    pts = [(x0 + (n + 0.5) * step, y1 - v * (y1 - y0)) for n, v in enumerate(avg)]
    line = union(*[seg(a[0], a[1], b[0], b[1], 2.0) for a, b in zip(pts, pts[1:])])
    return layers + [(line, (230, 150, 30), (x0, y0 - 4, x1, y1 + 4))]


def quill(x, y, k):
    """The program's mark: a quill pen over a rising line, k pixels across."""
    feather = poly((x + 0.95 * k, y), (x + 0.55 * k, y + 0.2 * k), (x + 0.25 * k, y + 0.62 * k),
                   (x + 0.35 * k, y + 0.66 * k), (x + 0.75 * k, y + 0.35 * k))
    shaft = seg(x + 0.92 * k, y + 0.04 * k, x + 0.12 * k, y + 0.9 * k, 0.035 * k)
    trend = union(seg(x, y + k, x + 0.3 * k, y + 0.78 * k, 0.06 * k), seg(x + 0.3 * k, y + 0.78 * k, x + 0.5 * k, y + 0.88 * k, 0.06 * k),
                  seg(x + 0.5 * k, y + 0.88 * k, x + k, y + 0.5 * k, 0.06 * k))
    box = (x - 0.1 * k, y - 0.1 * k, x + 1.1 * k, y + 1.1 * k)
    return [(feather, BRAND_LIGHT, box), (shaft, BRAND, box), (trend, RISE, box)]


def render_px(layers, width, height, back=None):
    """Layers [(shape over pixel coordinates, colour, (x0, y0, x1, y1))] with 2x2 supersampling,
    each tested only inside its box; back fills the picture first (None: transparent)."""
    px = [[*(back or (0, 0, 0)), 1.0 if back else 0.0] for _ in range(width * height)]
    offs = (0.25, 0.75)
    for shape, colour, (bx0, by0, bx1, by1) in layers:
        for y in range(max(0, int(by0)), min(height, int(math.ceil(by1)) + 1)):
            for x in range(max(0, int(bx0)), min(width, int(math.ceil(bx1)) + 1)):
                hits = sum(1 for sy in offs for sx in offs if shape(x + sx, y + sy))
                if not hits:
                    continue
                a = hits / 4
                p = px[y * width + x]
                out_a = a + p[3] * (1 - a)
                for k in range(3):
                    p[k] = (colour[k] * a + p[k] * p[3] * (1 - a)) / out_a
                p[3] = out_a
    return px


def bmp_file(px, width, height):
    """A 24-bit bottom-up BMP."""
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b, _ = px[y * width + x]
            row += bytes((round(b), round(g), round(r)))
        body += row + bytes(stride - len(row))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 14 + len(info) + len(body), 0, 0, 14 + len(info)) + info + bytes(body)


def wide_icon_dib(px, width, height):
    """One 32-bit icon image of any width and height, with its AND mask."""
    body, mask = bytearray(), bytearray()
    row_bytes = ((width + 31) // 32) * 4
    for y in reversed(range(height)):
        bits = 0
        for x in range(width):
            r, g, b, a = px[y * width + x]
            body += bytes((round(b), round(g), round(r), round(a * 255)))
            if round(a * 255) == 0:
                bits |= 1 << (width - 1 - x)
        mask += (bits << (row_bytes * 8 - width)).to_bytes(row_bytes, 'big')
    header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 32, 0, len(body) + len(mask), 0, 0, 0, 0)
    return header + bytes(body) + bytes(mask)


def splash_picture():
    """The start-up picture: the name in the theme colour, a candle chart beneath it, and the
    places the window draws into (version top right, progress line, caption) kept plain."""
    w, h = SPLASH_SIZE
    title, title_box = lettering('Quillmarket', 120, 44, 5.5)
    layers = [(rect(0, 0, w, 6), BRAND, (0, 0, w, 6)),
              (rect(0, h - 6, w, h), BRAND, (0, h - 6, w, h))]
    layers += quill(28, 30, 70)
    layers.append((title, BRAND, title_box))
    layers.append((rect(120, 94, 480, 96), BRAND_LIGHT, (120, 94, 480, 96)))
    layers += candle_chart(30, 120, 470, 215, 40, 2024)
    layers.append((rect(20, 230, 480, 241), (236, 242, 247), (20, 230, 480, 241)))
    return render_px(layers, w, h, back=(255, 255, 255))


def logo_picture():
    """The logo shown on an empty chart: the mark and the name on a transparent ground."""
    w, h = LOGO_SIZE
    title, title_box = lettering('Quillmarket', 110, 30, 5.7)
    layers = quill(10, 8, 84) + [(title, BRAND, title_box)]
    layers.append((rect(110, 78, 490, 81), BRAND_LIGHT, (110, 78, 490, 81)))
    return render_px(layers, w, h)


def write_bytes(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def main():
    src, out = sys.argv[1], sys.argv[2]
    pics = os.path.join(out, 'pictures')
    os.makedirs(pics, exist_ok=True)
    pics_rc = os.path.abspath(pics).replace('\\', '/')
    icons = shared_icon_list(src)
    names = {n for n, _ in icons}
    header = ['// Written by resources/generate.py: resource ids of VoFC and the programs.', '#pragma once',
              '#define IDI_QUILLMARKET 0x6b', '#define IDI_DUNMORROW 0x6b', '#define IDI_DUNMORROW_BUSY 113',
              '#define IDI_VO_PASSWORD %d' % IDI_PASSWORD, '#define IDI_VO_PASSWORD_VIEW %d' % IDI_PASSWORD_VIEW,
              '#define IDI_VO_PASSWORD_VIEW_OVER %d' % IDI_PASSWORD_VIEW_OVER, '#define IDC_VO_FRAME %d' % IDC_FRAME,
              '#define IDM_VO_FTP 561', '#define IDM_VO_CPCP 565']
    rc = ['#pragma code_page(65001)', '#include "VoFCResource.h"']
    seen = {}
    next_id = ICON_ID_BASE
    for name, size in icons:
        base, variant = split_variant(name, names)
        salt = 0
        while True:
            data = dib(render(icon_layers(base, variant, salt), size), size)
            if data not in seen or salt > 20:
                break
            salt += 1  # two pictures came out alike: move this one's hue
        seen[data] = name
        rid = FIXED_ICON_IDS.get(name)
        if rid is None:
            rid, next_id = next_id, next_id + 1
        write_bytes(os.path.join(pics, 'vo_%s.ico' % name), icon_file([(size, data)]))
        header.append('#define IDI_VO_%s %d' % (name, rid))
        rc.append('IDI_VO_%s ICON "%s/vo_%s.ico"' % (name, pics_rc, name))
    if len(seen) != len(icons):
        sys.exit('generate.py: two shared icons have the same picture')

    eye = lambda c: [(poly((0.05, 0.5), (0.3, 0.25), (0.7, 0.25), (0.95, 0.5), (0.7, 0.75), (0.3, 0.75)), c),
                     (circle(0.5, 0.5, 0.2), WHITE), (circle(0.5, 0.5, 0.1), DARK)]
    lock = [(ring(0.5, 0.38, 0.2, 0.1), DARK), (rect(0.2, 0.45, 0.8, 0.9), (200, 150, 40))]
    for rid, file, layers in ((IDI_PASSWORD, 'password', lock), (IDI_PASSWORD_VIEW, 'password_view', eye((110, 110, 110))),
                              (IDI_PASSWORD_VIEW_OVER, 'password_view_over', eye((30, 120, 200)))):
        write_bytes(os.path.join(pics, file + '.ico'), icon_file([(16, dib(render(layers, 16), 16))]))
        rc.append('%d ICON "%s/%s.ico"' % (rid, pics_rc, file))

    corners = union(*[turned(union(rect(0.02, 0.02, 0.4, 0.12), rect(0.02, 0.02, 0.12, 0.4)), q) for q in range(4)])
    cursor = render([(moved(corners, -0.01, -0.01, 1.02), WHITE), (corners, (0, 0, 0))], 24)
    write_bytes(os.path.join(pics, 'frame.cur'), icon_file([(24, dib(cursor, 24))], kind=2, hotspot=(0, 0)))
    rc.append('IDC_VO_FRAME CURSOR "%s/frame.cur"' % pics_rc)

    for name, make in SOUNDS.items():
        write_bytes(os.path.join(pics, name.lower() + '.wav'), wav_file(make()))
        rc.append('%s WAV_DAT "%s/%s.wav"' % (name, pics_rc, name.lower()))

    for rid, title, items in MENUS:
        rc.append('%d MENU\nBEGIN\n  POPUP "%s"\n  BEGIN' % (rid, title))
        rc += ['    MENUITEM "%s", %d' % (text, cmd) for cmd, text in items]
        rc.append('  END\nEND')

    with open(os.path.join(out, 'VoFCResource.h'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(header) + '\n')
    with open(os.path.join(out, 'VoFC.rc'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(rc) + '\n')

    # The programs' own icon 0x6b in the two sizes they show: window (32) and title/tray (16).
    candles = lambda c: [(union(seg(0.3, 0.1, 0.3, 0.9, 0.06), seg(0.7, 0.05, 0.7, 0.8, 0.06)), DARK),
                         (rect(0.2, 0.3, 0.4, 0.7), c), (rect(0.6, 0.2, 0.8, 0.55), (200, 40, 40))]
    tray = lambda c: [(rect(0.08, 0.6, 0.92, 0.92), c), (moved(arrow(1), 0.2, 0.0, 0.6), (40, 90, 160))]
    for prog, draw, colour in (('quillmarket', candles, (40, 90, 160)), ('dunmorrow', tray, (160, 90, 40))):
        ico = prog + '.ico'
        write_bytes(os.path.join(pics, ico), icon_file([(s, dib(render(draw(colour), s), s)) for s in (32, 16)]))
        with open(os.path.join(out, prog + '.rc'), 'w', encoding='utf-8') as f:
            f.write('#pragma code_page(65001)\n#include "VoFCResource.h"\n')
            f.write('%d ICON "%s/%s"\n' % (PROGRAM_ICON_ID, pics_rc, ico))
            if prog == 'quillmarket':
                for rid, layers in chart_tool_icons():
                    name = 'chart_tool_%d.ico' % rid
                    write_bytes(os.path.join(pics, name), icon_file([(16, dib(render(layers, 16), 16))]))
                    f.write('%d ICON "%s/%s"\n' % (rid, pics_rc, name))
                # The splash picture goes by name; the logo is one 500 by 100 image.
                write_bytes(os.path.join(pics, 'splash.bmp'), bmp_file(splash_picture(), *SPLASH_SIZE))
                f.write('IDB_SPRMP BITMAP "%s/splash.bmp"\n' % pics_rc)
                write_bytes(os.path.join(pics, 'logo.ico'), icon_file([(LOGO_SIZE, wide_icon_dib(logo_picture(), *LOGO_SIZE))]))
                f.write('%d ICON "%s/logo.ico"\n' % (LOGO_ICON_ID, pics_rc))
                # Alt+"/" and Alt+"?" (the same key with Shift) give command 104.
                f.write('109 ACCELERATORS\nBEGIN\n  0xBF, 104, VIRTKEY, ALT\n  0xBF, 104, VIRTKEY, ALT, SHIFT\nEND\n')
            if prog == 'dunmorrow':
                # The tray icon while an update runs: the same tray in the busy colour.
                write_bytes(os.path.join(pics, 'dunmorrow_busy.ico'),
                            icon_file([(16, dib(render(tray((200, 40, 40)), 16), 16))]))
                f.write('113 ICON "%s/dunmorrow_busy.ico"\n' % pics_rc)


if __name__ == '__main__':
    main()
