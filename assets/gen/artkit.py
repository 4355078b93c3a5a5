"""Shared palette and drawing helpers of the stand-in cooking pictures.

Every helper returns a list of artgen layers (see assets/README.md) drawn inside a box
[x, y, w, h] of its frame, in the street's style: a flat fill whose lower part darkens
(the soft shading band), an outline of the same hue, darker, and one highlight towards the
top left, where the light comes from. Nothing here is random at run time: scattered dots
come from a seeded generator, so the same script always writes the same atlas.
"""
import colorsys
import json
import math
import os
import random
import re

ATLASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atlases")

# ---- palette -------------------------------------------------------------------------------
PAL = {
    # doughs, breads and bakes
    "dough": "#f4dcaa", "doughRolled": "#f7e4bc", "crust": "#dca060", "baked": "#c07830",
    "sponge": "#f6d27a", "batter": "#f6e0a0", "cookie": "#d89850",
    # sauces and liquids
    "tomato": "#e23a2e", "sauce": "#c8301e", "cheese": "#f8d248", "melted": "#f4c030",
    "water": "#a8dcf4", "oil": "#f4d050", "milk": "#fbfbf4", "cream": "#fffaf0",
    "choco": "#6e3c1e", "caramel": "#c87a28", "syrup": "#e85a80", "soy": "#4a2a18",
    "curry": "#d89420", "gochujang": "#c42a1a", "blackbean": "#3c2a1c", "broth": "#e8b070",
    "redSoup": "#d8401e", "sweetSour": "#f07840", "yogurt": "#fdf8f0", "vinegar": "#f4ecd0",
    # grains and noodles
    "rice": "#fcfbf4", "rawRice": "#f4f0e0", "noodleRaw": "#f4e6b4", "noodle": "#f8dc88",
    "pasta": "#f4d070", "flour": "#fbf8f0", "sugar": "#ffffff", "brownSugar": "#b8783c",
    # meat and fish
    "chicken": "#f6c8b0", "chickenDone": "#cc8440", "beef": "#c4504a", "beefDone": "#7a3a20",
    "pork": "#f4aaa0", "porkDone": "#c88050", "bacon": "#e87878", "fat": "#fde0d8",
    "cutlet": "#d89040", "cutletDone": "#b86a20", "crumb": "#f0c070",
    "salmon": "#f88a5a", "tuna": "#d23a4a", "eel": "#8a5030", "shrimp": "#f8a080",
    "shrimpDone": "#f46030", "octopus": "#e07a88", "squid": "#f8eee8", "mussel": "#3a3048",
    "fishCake": "#f0c890", "sausage": "#c85a40",
    # eggs and dairy
    "eggWhite": "#fffcf4", "yolk": "#ffb820", "egg": "#f8d860", "butter": "#ffe070",
    # fruit
    "strawberry": "#e8344a", "blueberry": "#4a5ab8", "raspberry": "#d8305a", "cherry": "#c8102e",
    "mango": "#f8b020", "kiwi": "#8cc040", "banana": "#f8e060", "lemon": "#f8e040",
    "apple": "#d83030", "appleFlesh": "#fff4d0", "pineapple": "#f8d040", "grapefruit": "#f87860",
    "pumpkin": "#f09028", "walnut": "#a86c38", "orange": "#f89020",
    # vegetables
    "leaf": "#5cb040", "lettuce": "#94d064", "cabbage": "#d0e8a0", "carrot": "#f08020",
    "onion": "#f4eee0", "potato": "#dcb474", "potatoFlesh": "#f8e8a8", "potatoFried": "#e8b040", "sweetPotato": "#a04868", "mushroom": "#c8a080",
    "redPepper": "#e03828", "greenPepper": "#48a030", "cucumber": "#60a838", "corn": "#f8d840",
    "garlic": "#f8f4e8", "leek": "#78c050", "pea": "#70c040", "parsley": "#3c9030",
    "laver": "#24382a", "wasabi": "#8cc040", "sesame": "#f4e8c8", "blackPepper": "#302820",
    "chili": "#d82010", "tteok": "#fbf6ee",
    # vessels and tools
    "steel": "#b8c0c8", "iron": "#4c5058", "copper": "#c8784a", "wood": "#c48a50",
    "bamboo": "#c8b068", "porcelain": "#f8fafc", "red": "#d83a30", "blue": "#4a78c8",
    "glass": "#d8f0fa", "paper": "#f8f0e0", "plastic": "#f0f0f0", "tin": "#c8ccd4",
}


def col(c):
    return PAL.get(c, c)


def _rgb(c):
    c = col(c).lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb, alpha=""):
    return "#" + "".join("%02x" % max(0, min(255, round(v * 255))) for v in rgb) + alpha


def darker(c, k=0.55):
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(colorsys.hls_to_rgb(h, l * k, min(1.0, s * 1.1 + 0.05)))


def lighter(c, k=0.55):
    r, g, b = _rgb(c)
    return _hex((r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k))


def shade(c):
    return darker(c, 0.84)


def alpha(c, a):
    """Colour c with opacity a (0..1)."""
    return col(c)[:7] + "%02x" % round(a * 255)


# ---- raw layers ----------------------------------------------------------------------------
def _box(b):
    return [int(round(v)) for v in b]


def lay(shape, box, fill, line=None, w=3, **kw):
    d = {"shape": shape, "box": _box(box), "fill": col(fill) if fill != "none" else "none"}
    if line:
        d["outline"], d["outlineWidth"] = col(line), w
    else:
        d["outline"] = "none"
    d.update(kw)
    return d


def poly(points, fill, line=None, w=3, **kw):
    d = {"shape": "polygon", "points": [[int(round(x)), int(round(y))] for x, y in points],
         "fill": col(fill)}
    if line:
        d["outline"], d["outlineWidth"] = col(line), w
    else:
        d["outline"] = "none"
    d.update(kw)
    return d


def line(a, b, fill, width=4):
    return {"shape": "line", "from": [int(round(a[0])), int(round(a[1]))],
            "to": [int(round(b[0])), int(round(b[1]))], "fill": col(fill), "width": int(width)}


def path(points, fill, width=4):
    return [line(points[i], points[i + 1], fill, width) for i in range(len(points) - 1)]


def shaded(shape, box, c, w=3, light=True, **kw):
    """The street's look: gradient fill towards the shade, darker outline, a top-left highlight."""
    x, y, bw, bh = box
    out = [lay(shape, box, c, darker(c), w, fill2=shade(c), **kw)]
    if light:
        out.append(highlight([x + bw * 0.16, y + bh * 0.12, bw * 0.3, bh * 0.2], c))
    return out


def highlight(box, c):
    return lay("ellipse", box, alpha(lighter(c, 0.7), 0.75))


def shadow(box):
    return [lay("ellipse", box, "#00000030")]


def dots(box, c, n, size, seed, line=None, oval=True):
    """n dots scattered inside an ellipse (or the box), from a fixed seed."""
    rnd = random.Random(seed)
    x, y, w, h = box
    out = []
    while len(out) < n:
        u, v = rnd.random(), rnd.random()
        if oval and (u - 0.5) ** 2 + (v - 0.5) ** 2 > 0.25:
            continue
        s = size * (0.8 + 0.4 * rnd.random())
        out.append(lay("ellipse", [x + u * (w - s), y + v * (h - s * 0.7), s, s * 0.7], c, line, 1))
    return out


def move(layers, dx, dy, s=1.0):
    """The layers moved by (dx, dy) after scaling by s about the frame's corner."""
    out = []
    for l in layers:
        l = dict(l)
        if "box" in l:
            x, y, w, h = l["box"]
            l["box"] = _box([x * s + dx, y * s + dy, w * s, h * s])
        if "points" in l:
            l["points"] = [[int(round(px * s + dx)), int(round(py * s + dy))] for px, py in l["points"]]
        for k in ("from", "to"):
            if k in l:
                l[k] = [int(round(l[k][0] * s + dx)), int(round(l[k][1] * s + dy))]
        if "width" in l:
            l["width"] = max(1, int(round(l["width"] * s)))
        if "outlineWidth" in l and s < 1:
            l["outlineWidth"] = max(1, round(l["outlineWidth"] * max(s, 0.5)))
        out.append(l)
    return out


def turned(layers, w, h, deg):
    """A picture drawn in a w x h box, turned by a half turn when deg turns it past 90 degrees;
    smaller turns keep it upright (the shapes are ovals and rounds)."""
    if abs(deg) <= 90:
        return layers
    out = []
    for l in layers:
        l = dict(l)
        if "box" in l:
            x, y, bw, bh = l["box"]
            l["box"] = [w - x - bw, h - y - bh, bw, bh]
        if "points" in l:
            l["points"] = [[w - px, h - py] for px, py in l["points"]]
        for key in ("from", "to"):
            if key in l:
                l[key] = [w - l[key][0], h - l[key][1]]
        out.append(l)
    return out


def fit(layers, src, dst):
    """Layers drawn for the box src, moved and scaled (keeping proportions) into dst."""
    s = min(dst[2] / src[2], dst[3] / src[3])
    dx = dst[0] + (dst[2] - src[2] * s) / 2 - src[0] * s
    dy = dst[1] + (dst[3] - src[3] * s) / 2 - src[1] * s
    return move(layers, dx, dy, s)


def _inset(box, k):
    x, y, w, h = box
    return [x + w * k, y + h * k, w * (1 - 2 * k), h * (1 - 2 * k)]


# ---- foods ---------------------------------------------------------------------------------
def round_fruit(box, c, calyx=None, stem=None, seeds=None):
    """A whole round fruit or vegetable: strawberry, tomato, cherry, blueberry, apple..."""
    x, y, w, h = box
    out = shaded("ellipse", [x, y + h * 0.1, w, h * 0.9], c)
    if seeds:
        out += dots([x + w * 0.15, y + h * 0.3, w * 0.7, h * 0.6], seeds, 9, max(3, w * 0.05), int(w + h))
    if calyx:
        cx = x + w / 2
        out.append(poly([(cx - w * 0.3, y + h * 0.14), (cx - w * 0.08, y + h * 0.2), (cx, y + h * 0.02),
                         (cx + w * 0.08, y + h * 0.2), (cx + w * 0.3, y + h * 0.14), (cx, y + h * 0.3)],
                        calyx, darker(calyx), 2))
    if stem:
        out.append(line((x + w / 2, y + h * 0.16), (x + w * 0.58, y), stem, max(3, w * 0.06)))
    return out


def strawberry(box, c="strawberry"):
    """A strawberry: a rounded top narrowing to a point, seeds, a green calyx."""
    x, y, w, h = box
    pts = [(x + w * 0.5, y + h), (x + w * 0.12, y + h * 0.55), (x, y + h * 0.3), (x + w * 0.12, y + h * 0.14),
           (x + w * 0.5, y + h * 0.12), (x + w * 0.88, y + h * 0.14), (x + w, y + h * 0.3), (x + w * 0.88, y + h * 0.55)]
    out = [poly(pts, c, darker(c), 3, fill2=shade(c))]
    out += dots([x + w * 0.18, y + h * 0.25, w * 0.64, h * 0.55], "#fff0a0", 9, max(3, w * 0.06), int(w + h))
    cx = x + w / 2
    out.append(poly([(cx - w * 0.34, y + h * 0.16), (cx - w * 0.1, y + h * 0.22), (cx, y), (cx + w * 0.1, y + h * 0.22),
                     (cx + w * 0.34, y + h * 0.16), (cx, y + h * 0.32)], "leaf", darker("leaf"), 2))
    out.append(highlight([x + w * 0.2, y + h * 0.22, w * 0.2, h * 0.12], c))
    return out


def strawberry_half(box, c="strawberry"):
    """A strawberry halved lengthwise, its calyx cut off: the berry's own rounded outline, seeds
    on the red skin round its edge, pink flesh paling to a white heart with fibres running out."""
    x, y, w, h = box
    cx = x + w / 2

    def hw(v):
        # Full shoulders under the cut top, a rounded belly, a soft point.
        if v < 0.3:
            return w / 2 * (0.86 + 0.14 * math.sin(v / 0.3 * math.pi / 2))
        return w / 2 * max(0.0, 1 - ((v - 0.3) / 0.7) ** 2) ** 0.7

    def outline(k, v0, v1, n=12):
        vs = [v0 + (v1 - v0) * i / n for i in range(n + 1)]
        return [(cx - k * hw(v), y + h * v) for v in vs] + [(cx + k * hw(v), y + h * v) for v in reversed(vs)]
    out = [poly(outline(1, 0.02, 1), c, darker(c), 3, fill2=shade(c)),
           poly(outline(0.7, 0.05, 0.9), "#f87890", None, fill2="#fcc0c8"),
           poly(outline(0.2, 0.12, 0.68), "#fff2f2", None)]
    out += [line((cx + s * w * 0.09, y + h * v), (cx + s * w * 0.24, y + h * (v + 0.07)), "#fff0f0", max(1, w * 0.035))
            for s in (-1, 1) for v in (0.2, 0.4)]
    # Seeds in the skin between the flesh and the edge, down both sides.
    for s in (-1, 1):
        for v in (0.14, 0.34, 0.54, 0.72):
            sx = cx + s * hw(v) * 0.86
            out.append(lay("ellipse", [sx - w * 0.05, y + h * v - h * 0.03, w * 0.1, h * 0.06], "#fff0a0",
                           "#c8a040" if w >= 60 else None, 1))
    return out


def fruit_half(box, skin, flesh, core=None, seeds=None, ring=0.1):
    """A cut face: skin ring, flesh, an optional core and seeds."""
    x, y, w, h = box
    out = shaded("ellipse", box, skin, light=False)
    out += [lay("ellipse", _inset(box, ring), flesh, None)]
    if core:
        out.append(lay("ellipse", _inset(box, 0.36), core, None))
    if seeds:
        cx, cy = x + w / 2, y + h / 2
        for k in range(8):
            a = k * math.pi / 4
            out.append(lay("ellipse", [cx + math.cos(a) * w * 0.26 - 3, cy + math.sin(a) * h * 0.26 - 2, 6, 4], seeds))
    out.append(highlight([x + w * 0.2, y + h * 0.15, w * 0.25, h * 0.14], flesh))
    return out


def pieces(box, c, n, size, seed, shape="roundrect"):
    """Small cut pieces (dice, slices) heaped in a box."""
    rnd = random.Random(seed)
    x, y, w, h = box
    out = []
    for k in range(n):
        u, v = rnd.random(), rnd.random()
        if (u - 0.5) ** 2 + (v - 0.5) ** 2 > 0.25:
            u, v = 0.5 + (u - 0.5) * 0.6, 0.5 + (v - 0.5) * 0.6
        s = size * (0.8 + 0.4 * rnd.random())
        out += shaded(shape, [x + u * (w - s), y + v * (h - s * 0.8), s, s * 0.8], c, 2, light=(k % 3 == 0))
    return out


def dough_disc(box, c="dough", rolled=False):
    x, y, w, h = box
    out = shaded("ellipse", box, c)
    if rolled:
        out.append(lay("ellipse", _inset(box, 0.12), "none", alpha(darker(c, 0.9), 0.6), 2))
    else:
        out.append(lay("ellipse", [x + w * 0.3, y + h * 0.55, w * 0.3, h * 0.12], alpha(shade(c), 0.6)))
    return out


def pizza(box, toppings=(), baked=False, cheese=True):
    """A round pizza: crust ring, sauce, cheese and its toppings (colour, shape) scattered."""
    crust = "baked" if baked else "crust"
    out = shaded("ellipse", box, crust)
    out.append(lay("ellipse", _inset(box, 0.08), "sauce" if not baked else darker("sauce", 0.85), None))
    if cheese:
        out.append(lay("ellipse", _inset(box, 0.11), "melted" if baked else "cheese", None,
                       fill2=shade("melted") if baked else None) if baked else
                   lay("ellipse", _inset(box, 0.11), alpha("cheese", 0.85), None))
    x, y, w, h = box
    for i, (c, shape) in enumerate(toppings):
        out += dots(_inset(box, 0.2), c, 7, w * 0.1, 31 * i + 7, darker(c))
    if baked:
        out += dots(_inset(box, 0.2), alpha("baked", 0.55), 6, w * 0.06, 99)
    return out


def stirred(d, c, swirl, turns):
    """A round pool with a spiral on it: turned by the stirring it keeps its place and shows
    the turning."""
    pts = [(d / 2 + (d * 0.42) * k / 60 * math.cos(turns * 2 * math.pi * k / 60),
            d / 2 + (d * 0.42) * k / 60 * math.sin(turns * 2 * math.pi * k / 60)) for k in range(61)]
    return [lay("ellipse", [0, 0, d, d], c, darker(c, 0.8), 2, fill2=darker(c, 0.9))] + path(pts, swirl, 4)


def noodles(box, c="noodle", n=6, seed=3):
    """A heap of wavy strands."""
    x, y, w, h = box
    out = [lay("ellipse", box, shade(c), darker(c), 2)]
    rnd = random.Random(seed)
    for k in range(n):
        yy = y + h * (0.2 + 0.6 * k / max(1, n - 1))
        pts = [(x + w * (0.1 + 0.8 * t / 6), yy + math.sin(t * 1.7 + k) * h * 0.07 + rnd.random() * 2) for t in range(7)]
        out += path(pts, lighter(c, 0.2), max(3, h * 0.07))
    return out


def rice(box, c="rice", seed=5, n=26):
    """A mound of cooked rice: a soft dome of grains."""
    x, y, w, h = box
    out = [lay("ellipse", box, c, "#c8c0a8", 3, fill2="#ece6d8")]
    rnd = random.Random(seed)
    for _ in range(n):
        u, v = rnd.random(), rnd.random()
        if (u - 0.5) ** 2 + (v - 0.5) ** 2 > 0.2:
            continue
        gx, gy = x + u * w, y + v * h
        out.append(lay("ellipse", [gx - 5, gy - 3, 10, 6], "#ffffff", "#d8d4c8", 1))
    return out


def grains(box, c="rawRice", seed=6, n=40):
    """Loose grains: raw rice, sugar, salt."""
    return dots(box, c, n, max(4, box[2] * 0.05), seed, darker(c, 0.8))


def meat_points(box):
    """The outline of meat(box)."""
    x, y, w, h = box
    return [(x + w * 0.05, y + h * 0.4), (x + w * 0.25, y + h * 0.05), (x + w * 0.7, y + h * 0.02),
            (x + w * 0.97, y + h * 0.35), (x + w * 0.88, y + h * 0.9), (x + w * 0.35, y + h * 0.98)]


def meat(box, c="beef", fat="fat"):
    x, y, w, h = box
    out = [poly(meat_points(box), c, darker(c), 3, fill2=shade(c))]
    if fat:
        out += path([(x + w * 0.2, y + h * 0.45), (x + w * 0.45, y + h * 0.3), (x + w * 0.75, y + h * 0.4)], fat, max(3, h * 0.06))
        out += path([(x + w * 0.3, y + h * 0.7), (x + w * 0.6, y + h * 0.62)], fat, max(2, h * 0.04))
    out.append(highlight([x + w * 0.25, y + h * 0.12, w * 0.25, h * 0.14], c))
    return out


def cutlet(box, c="cutlet", crumb="crumb", seed=8):
    x, y, w, h = box
    out = shaded("roundrect", box, c, radius=int(min(w, h) * 0.4))
    out += dots(_inset(box, 0.1), crumb, int(w * h / 500) + 6, max(4, w * 0.05), seed, darker(crumb, 0.8), oval=False)
    return out


def cream_swirl(box, c="cream"):
    """A piped rosette seen from slightly above: a ring of ridged petals round a centre."""
    x, y, w, h = box
    out = [lay("ellipse", [x, y + h * 0.3, w, h * 0.7], shade(c), darker(c), 2)]
    cx, cy = x + w / 2, y + h * 0.55
    for k in range(8):
        a = 2 * math.pi * k / 8
        pw, ph = w * 0.34, h * 0.34
        px, py = cx + math.cos(a) * w * 0.3 - pw / 2, cy + math.sin(a) * h * 0.26 - ph / 2
        out += [lay("ellipse", [px, py, pw, ph], c, darker(c), 2, fill2=shade(c))]
    out += [lay("ellipse", [cx - w * 0.2, cy - h * 0.2, w * 0.4, h * 0.36], c, darker(c), 2),
            lay("ellipse", [cx - w * 0.07, cy - h * 0.1, w * 0.14, h * 0.12], darker(c, 0.8), None),
            highlight([x + w * 0.2, y + h * 0.32, w * 0.22, h * 0.12], c)]
    return out


def sponge(box, c="sponge", top=None):
    """A sponge layer from the side: a band with pores and a darker crust on top."""
    x, y, w, h = box
    out = shaded("roundrect", box, c, radius=int(h * 0.25))
    out.append(lay("roundrect", [x, y, w, h * 0.22], top or darker(c, 0.8), darker(c), 2, radius=int(h * 0.12)))
    out += dots([x + 8, y + h * 0.3, w - 16, h * 0.6], alpha(darker(c, 0.8), 0.6), int(w / 12) + 4, 5, int(w), oval=False)
    return out


def fish_slice(box, c="salmon", stripe="#fff0e8"):
    x, y, w, h = box
    out = shaded("roundrect", box, c, radius=int(h * 0.45))
    for k in range(4):
        xx = x + w * (0.2 + 0.2 * k)
        out.append(line((xx, y + h * 0.15), (xx - w * 0.08, y + h * 0.85), alpha(stripe, 0.8), max(2, h * 0.08)))
    return out


def shrimp(box, c="shrimp"):
    """A curled shrimp: a tapering curved body with segment lines and a fan tail."""
    x, y, w, h = box
    pts = []
    for k in range(7):
        a = math.pi * (1.1 - 0.95 * k / 6)
        pts.append((x + w * 0.52 + math.cos(a) * w * 0.36, y + h * 0.5 - math.sin(a) * h * 0.38))
    out = []
    for k in range(6):
        t = max(4, h * (0.42 - 0.05 * k))
        out.append(line(pts[k], pts[k + 1], darker(c), t + 4))
    for k in range(6):
        t = max(3, h * (0.42 - 0.05 * k))
        out.append(line(pts[k], pts[k + 1], c, t))
    for k in range(1, 6):
        out.append(line((pts[k][0] - 3, pts[k][1] - h * 0.12), (pts[k][0] + 3, pts[k][1] + h * 0.12), lighter(c, 0.35), 2))
    tx, ty = pts[-1]
    out.append(poly([(tx, ty), (tx + w * 0.2, ty - h * 0.05), (tx + w * 0.12, ty + h * 0.25)], darker(c, 0.8), darker(c), 2))
    out.append(highlight([pts[1][0] - w * 0.05, pts[1][1] - h * 0.15, w * 0.16, h * 0.1], c))
    return out


def shrimp_half(box, tail=False):
    """One half of a cooked shrimp split along its length, as the board leaves it: the back
    (orange-red, white bands) or the belly half (pale, red bands, with the fan tail)."""
    x, y, w, h = box
    sx, sy = w / 150, h / (50 if tail else 60)

    def at(px, py):
        return (x + px * sx, y + py * sy)

    if not tail:
        return ([poly([at(4, 10), at(146, 10), at(130, 50), at(20, 54)], "shrimpDone", darker("shrimpDone"), 3, fill2="#f8f0e8")]
                + [line(at(30 + 22 * k, 12), at(26 + 22 * k, 50), alpha("#ffffff", 0.7), max(2, 4 * sy)) for k in range(5)])
    return ([poly([at(4, 40), at(146, 40), at(132, 8), at(24, 4)], "#fbece4", darker("shrimpDone"), 3, fill2="#f8c8b0")]
            + [line(at(26 + 22 * k, 8), at(22 + 22 * k, 38), alpha("shrimpDone", 0.8), max(2, 4 * sy)) for k in range(5)]
            + [poly([at(130, 8), at(150, 0), at(148, 24)], "shrimpDone", darker("shrimpDone"), 2)])


def chunk_points(box, seed=1):
    """The outline of chunk(box, seed)."""
    import random as _r
    rnd = _r.Random(seed)
    x, y, w, h = box
    pts = []
    for k in range(9):
        a = 2 * math.pi * k / 9
        r = 0.82 + 0.18 * rnd.random()
        pts.append((x + w / 2 + math.cos(a) * w / 2 * r, y + h / 2 + math.sin(a) * h / 2 * r))
    return pts


def chunk(box, c, seed=1, line_w=3):
    """An irregular bite-sized piece: chicken, pork, potato."""
    x, y, w, h = box
    return [poly(chunk_points(box, seed), c, darker(c), line_w, fill2=shade(c)),
            highlight([x + w * 0.22, y + h * 0.18, w * 0.28, h * 0.2], c)]


def span_at(points, x):
    """Where the closed outline crosses the vertical at x: (top, bottom), or None."""
    ys = []
    for i in range(len(points)):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % len(points)]
        if (x0 - x) * (x1 - x) <= 0 and x0 != x1:
            ys.append(y0 + (y1 - y0) * (x - x0) / (x1 - x0))
    return (min(ys), max(ys)) if len(ys) >= 2 else None


def leaf(box, c="leaf", veins=True):
    x, y, w, h = box
    pts = [(x, y + h * 0.55), (x + w * 0.3, y + h * 0.1), (x + w * 0.7, y), (x + w, y + h * 0.3),
           (x + w * 0.75, y + h * 0.8), (x + w * 0.3, y + h)]
    out = [poly(pts, c, darker(c), 2, fill2=shade(c))]
    if veins:
        out.append(line((x + w * 0.08, y + h * 0.6), (x + w * 0.85, y + h * 0.25), lighter(c, 0.4), 2))
    return out


def mussel(box, opened=False):
    """A mussel as the board shows it: the shut shell, or cooked and open, its orange meat in the
    pearly half shell, the same outline either way, so it reads as the same food in every step."""
    if not opened:
        return mussel_shell(box)
    return mussel_open(box)


def mussel_outline(box, n=40):
    """A mussel's shell seen from the side: pointed at its hinge (left), broad and round at the
    far end (right), its lower edge a little hollow."""
    x, y, w, h = box
    pts = []
    for k in range(n):
        t = 2 * math.pi * k / n
        u = (1 - math.cos(t)) / 2                    # 0 at the hinge, 1 at the broad end
        half = h / 2 * (u ** 0.55) * (1 - 0.12 * u ** 6)
        dy = -math.sin(t) * half
        bend = h * 0.1 * math.sin(math.pi * u)      # the lower edge curves in
        pts.append((x + w * u, y + h * 0.56 + dy - bend * (0.2 if dy < 0 else 1)))
    return pts


def mussel_shell(box, c="#1e2240"):
    """A clean mussel lying on its side: blue-black, growth rings round its hinge, a sheen."""
    x, y, w, h = box
    out = [poly(mussel_outline(box), c, darker(c, 0.5), 3, fill2=lighter(c, 0.25))]
    hx, hy = x + 2, y + h * 0.56
    for k, s in enumerate((0.82, 0.64, 0.46, 0.28)):
        ring = mussel_outline([hx, hy - h * s * 0.56, w * s, h * s], 30)
        out += path(ring[3:28], alpha(lighter(c, 0.45), 0.55 - 0.08 * k), 2)
    out.append(lay("ellipse", [x + w * 0.62, y + h * 0.66, w * 0.3, h * 0.16], alpha("#7a68a8", 0.45)))
    out.append(poly([(x + w * 0.2, y + h * 0.4), (x + w * 0.5, y + h * 0.18), (x + w * 0.78, y + h * 0.2),
                     (x + w * 0.56, y + h * 0.3), (x + w * 0.26, y + h * 0.46)], alpha("#c8d4ff", 0.7)))
    # The hinge's dark ligament along the top edge, from the point.
    top = mussel_outline(box)[1:13]
    out += path([(px + 1, py + 3) for px, py in top], alpha(darker(c, 0.4), 0.9), 3)
    return out


def mussel_open(box, c="#1e2240"):
    """A cooked mussel lying open: the shell's dark edge round its pearly inside, the orange meat."""
    x, y, w, h = box
    t = max(2.0, h * 0.12)
    inner = [x + t * 1.4, y + t, w - t * 2.2, h - t * 2]
    meat = [x + w * 0.2, y + h * 0.24, w * 0.66, h * 0.56]
    return [poly(mussel_outline(box), c, darker(c, 0.5), 3, fill2=lighter(c, 0.25)),
            poly(mussel_outline(inner), "#c8d0e4", "#8890b0", 2, fill2="#9aa4c4"),
            poly(mussel_outline(meat), "#f8a070", "#b86040", 2, fill2="#e07848"),
            line((meat[0] + meat[2] * 0.25, meat[1] + meat[3] * 0.62), (meat[0] + meat[2] * 0.9, meat[1] + meat[3] * 0.5),
                 "#d06838", 2),
            highlight([meat[0] + meat[2] * 0.35, meat[1] + meat[3] * 0.3, meat[2] * 0.3, meat[3] * 0.2], "#f8a070")]


def mussel_dirty(box, seed=49):
    """The same mussel under grit: a sandy crust, weed and barnacles, its beard out."""
    x, y, w, h = box
    out = [poly(mussel_outline(box), "#7a6a48", "#3a3020", 3, fill2="#5a4c30")]
    out += dots([x + w * 0.08, y + h * 0.14, w * 0.88, h * 0.8], "#b09a68", 14, w * 0.16, seed)
    out += dots([x + w * 0.2, y + h * 0.2, w * 0.74, h * 0.7], "#6a8a3a", 7, w * 0.12, seed + 2)
    out += dots([x + w * 0.3, y + h * 0.24, w * 0.6, h * 0.6], "#e8e0cc", 6, w * 0.06, seed + 4, line="#8a8070")
    out += [line((x + w * 0.42, y + h * 0.92), (x + w * 0.34 + 8 * k, y + h + 6), "#6a5030", 3) for k in range(4)]
    return out


def liquid(box, c, a=1.0, ripples=True):
    """A liquid surface seen from above at an angle: a flat oval with a lighter ripple."""
    x, y, w, h = box
    out = [lay("ellipse", box, alpha(c, a), alpha(darker(c, 0.8), a), 2, fill2=alpha(shade(c), a))]
    if ripples:
        out.append(lay("ellipse", [x + w * 0.18, y + h * 0.2, w * 0.34, h * 0.18], alpha(lighter(c, 0.5), 0.6 * a)))
    return out


def mound(box, c, seed=9, specks=None):
    """A heap of powder or a dollop: sugar, flour, salt, curry powder."""
    x, y, w, h = box
    out = [poly([(x, y + h), (x + w * 0.2, y + h * 0.35), (x + w * 0.5, y), (x + w * 0.8, y + h * 0.35), (x + w, y + h)],
                c, darker(c, 0.8), 2, fill2=shade(c))]
    if specks:
        out += dots([x + w * 0.15, y + h * 0.3, w * 0.7, h * 0.65], specks, 10, max(3, w * 0.05), seed, oval=False)
    return out


def sprinkle(box, c, n=16, size=6, seed=11):
    """Loose specks over a food: salt, pepper, sesame, parsley."""
    return dots(box, c, n, size, seed, darker(c, 0.7) if c not in ("blackPepper",) else None)


def egg_raw(box):
    x, y, w, h = box
    return [lay("ellipse", box, alpha("eggWhite", 0.9), "#d8d0b8", 2),
            lay("ellipse", [x + w * 0.32, y + h * 0.3, w * 0.36, h * 0.38], "yolk", darker("yolk"), 2),
            highlight([x + w * 0.38, y + h * 0.34, w * 0.12, h * 0.1], "yolk")]


def egg_whole(box, c="#fff4e0"):
    return shaded("ellipse", box, c)


def soup(box, c, bits=(), seed=13):
    out = liquid(box, c)
    for i, b in enumerate(bits):
        out += pieces(_inset(box, 0.15), b, 4, box[2] * 0.12, seed + i)
    return out


def stick(a, b, c="wood", width=8):
    return [line(a, b, darker(c), width + 4), line(a, b, c, width)]


# ---- vessels -------------------------------------------------------------------------------
def pot_back(box, c="steel"):
    """The inside of a pot: a dark opening with the rim."""
    x, y, w, h = box
    return (shaded("roundrect", [x, y + h * 0.15, w, h * 0.85], c, 3, light=False, radius=int(w * 0.12))
            + [lay("ellipse", [x, y, w, h * 0.35], darker(c, 0.7), darker(c), 3)])


def pot_front(box, c="steel"):
    x, y, w, h = box
    return shaded("roundrect", box, c, 3, radius=int(h * 0.3)) + [
        lay("roundrect", [x - 2, y + h * 0.1, w * 0.08, h * 0.35], darker(c, 0.7), darker(c), 2, radius=4),
        lay("roundrect", [x + w * 0.92 + 2, y + h * 0.1, w * 0.08, h * 0.35], darker(c, 0.7), darker(c), 2, radius=4)]


def pot_lid(box, c="steel"):
    x, y, w, h = box
    return (shaded("ellipse", [x, y + h * 0.3, w, h * 0.7], c)
            + shaded("roundrect", [x + w * 0.42, y, w * 0.16, h * 0.4], darker(c, 0.6), 2, light=False, radius=6))


def bowl_back(box, c="porcelain"):
    x, y, w, h = box
    return [lay("ellipse", box, darker(c, 0.8), darker(c, 0.5), 3), lay("ellipse", _inset(box, 0.05), shade(c), None)]


def bowl_front(box, c="porcelain", band=None):
    x, y, w, h = box
    pts = [(x, y), (x + w, y), (x + w * 0.85, y + h * 0.8), (x + w * 0.6, y + h), (x + w * 0.4, y + h), (x + w * 0.15, y + h * 0.8)]
    out = [poly(pts, c, darker(c, 0.55), 3, fill2=shade(c))]
    if band:
        out.append(line((x + w * 0.06, y + h * 0.25), (x + w * 0.94, y + h * 0.25), band, max(4, h * 0.08)))
    out.append(highlight([x + w * 0.12, y + h * 0.15, w * 0.18, h * 0.25], c))
    return out


def pan(box, c="iron"):
    """A frying pan or wok from above: rim, dark cooking surface."""
    return [lay("ellipse", box, c, darker(c, 0.6), 4), lay("ellipse", _inset(box, 0.07), darker(c, 0.8), None, fill2=c),
            highlight([box[0] + box[2] * 0.15, box[1] + box[3] * 0.1, box[2] * 0.25, box[3] * 0.12], c)]


def pan_front(box, c="iron"):
    return shaded("roundrect", box, c, 3, radius=int(box[3] * 0.45))


def plate(box, c="porcelain", rim="#a0a8b0"):
    return [lay("ellipse", box, c, rim, 3, fill2=shade(c)), lay("ellipse", _inset(box, 0.1), "none", lighter(rim, 0.4), 2)]


def tray(box, c="tin"):
    x, y, w, h = box
    return shaded("roundrect", box, c, 4, radius=16) + [lay("roundrect", _inset(box, 0.06), darker(c, 0.92), darker(c, 0.8), 2, radius=10)]


def board(box, c="wood"):
    x, y, w, h = box
    # Its light is a thin streak along the back edge: a round shine would read as a plate
    # under what is cut on it.
    out = shaded("roundrect", box, c, 3, light=False, radius=14)
    out.append(lay("roundrect", [x + w * 0.06, y + h * 0.035, w * 0.5, max(4, h * 0.018)], alpha(lighter(c, 0.7), 0.7), radius=3))
    for k in range(3):
        yy = y + h * (0.25 + 0.25 * k)
        out.append(line((x + w * 0.08, yy), (x + w * 0.92, yy + 4), alpha(darker(c, 0.8), 0.5), 2))
    return out


def cup_back(box, c="glass"):
    x, y, w, h = box
    return [lay("ellipse", [x, y, w, h * 0.2], alpha(darker(c, 0.85), 0.9), darker(c, 0.6), 3),
            poly([(x, y + h * 0.1), (x + w, y + h * 0.1), (x + w * 0.85, y + h), (x + w * 0.15, y + h)], alpha(c, 0.55), darker(c, 0.6), 3)]


def cup_front(box, c="glass"):
    x, y, w, h = box
    return [poly([(x, y), (x + w, y), (x + w * 0.85, y + h), (x + w * 0.15, y + h)], alpha(c, 0.35), darker(c, 0.6), 3),
            line((x + w * 0.15, y + h * 0.1), (x + w * 0.23, y + h * 0.85), alpha("#ffffff", 0.8), 6)]


def steamer(box, c="bamboo"):
    x, y, w, h = box
    out = shaded("roundrect", box, c, 3, radius=int(h * 0.2))
    for k in range(3):
        yy = y + h * (0.25 + 0.25 * k)
        out.append(line((x + 6, yy), (x + w - 6, yy), darker(c, 0.8), 3))
    return out


def machine(box, c="red"):
    """A kitchen machine body: rounded casing, a panel, feet."""
    x, y, w, h = box
    return (shaded("roundrect", [x, y, w, h * 0.92], c, 4, radius=int(w * 0.12))
            + [lay("roundrect", [x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.3], darker(c, 0.6), darker(c, 0.4), 2, radius=8),
               lay("roundrect", [x + w * 0.1, y + h * 0.9, w * 0.15, h * 0.1], "#404040", None, radius=4),
               lay("roundrect", [x + w * 0.75, y + h * 0.9, w * 0.15, h * 0.1], "#404040", None, radius=4)])


def button(box, c, on=False):
    x, y, w, h = box
    out = shaded("circle", box, lighter(c, 0.25) if on else c)
    out.append(lay("circle", _inset(box, 0.3), "#fff8c0" if on else darker(c, 0.7), None))
    return out


# ---- tools ---------------------------------------------------------------------------------
def ladle(box, c="steel", contents=None):
    """A ladle hanging bowl down; contents fills its bowl."""
    x, y, w, h = box
    out = shaded("roundrect", [x + w * 0.42, y, w * 0.16, h * 0.7], c, 2, radius=6)
    out += shaded("ellipse", [x, y + h * 0.6, w, h * 0.4], c)
    if contents:
        out.append(lay("ellipse", [x + w * 0.12, y + h * 0.63, w * 0.76, h * 0.16], contents, darker(contents), 2))
    return out


def spatula(box, c="steel"):
    x, y, w, h = box
    return (shaded("roundrect", [x + w * 0.4, y, w * 0.2, h * 0.6], "wood", 2, radius=6)
            + shaded("roundrect", [x, y + h * 0.55, w, h * 0.45], c, 3, radius=8))


def whisk(box, c="steel"):
    x, y, w, h = box
    out = shaded("roundrect", [x + w * 0.38, y, w * 0.24, h * 0.4], "wood", 2, radius=8)
    for k in range(4):
        out.append(lay("ellipse", [x + w * (0.1 + 0.1 * k), y + h * 0.35, w * (0.8 - 0.2 * k), h * 0.65], "none", darker(c, 0.8), 3))
    return out


def rolling_pin(box, c="wood"):
    x, y, w, h = box
    return (shaded("roundrect", [x + w * 0.2, y, w * 0.6, h], c, 3, radius=int(w * 0.2))
            + shaded("roundrect", [x, y + h * 0.4, w * 0.22, h * 0.2], darker(c, 0.8), 2, radius=6)
            + shaded("roundrect", [x + w * 0.78, y + h * 0.4, w * 0.22, h * 0.2], darker(c, 0.8), 2, radius=6))


def piping_bag(box, c="cream", bag="#f4f4f8"):
    """A cone-shaped bag lying on its side, the nozzle at the bottom left and the twisted end
    at the right, the cream showing through it."""
    x, y, w, h = box
    X = lambda u: x + w * u
    Y = lambda v: y + h * v
    out = [poly([(X(0.13), Y(0.52)), (X(0.8), Y(0.0)), (X(0.9), Y(0.94)), (X(0.17), Y(1.0))], bag,
                darker(bag, 0.6), 3, fill2=shade(bag)),
           poly([(X(0.22), Y(0.58)), (X(0.76), Y(0.16)), (X(0.84), Y(0.82)), (X(0.24), Y(0.9))], alpha(c, 0.9), None),
           lay("ellipse", [X(0.8), Y(0.02), w * 0.16, h * 0.9], bag, darker(bag, 0.6), 2),
           line((X(0.93), Y(0.3)), (X(0.99), Y(0.2)), darker(bag, 0.6), 3),
           line((X(0.93), Y(0.62)), (X(0.99), Y(0.72)), darker(bag, 0.6), 3)]
    out.append(poly([(X(0.0), Y(1.0)), (X(0.15), Y(0.55)), (X(0.19), Y(1.0))], "steel", darker("steel"), 2))
    return out


def knife(box, c="steel"):
    """A kitchen knife lying with its tip to the right and its edge down, the handle at the left:
    a stroke that slides it rightwards cuts tip first."""
    x, y, w, h = box
    hx = x + w * 0.36
    blade = [(hx, y), (x + w * 0.9, y + h * 0.04), (x + w, y + h * 0.12), (x + w * 0.9, y + h * 0.55),
             (x + w * 0.7, y + h * 0.85), (hx, y + h)]
    return ([poly(blade, c, darker(c), 2, fill2=shade(c)),
             line((hx + 6, y + h * 0.2), (x + w * 0.85, y + h * 0.2), alpha("#ffffff", 0.5), 3)]
            + shaded("roundrect", [x, y + h * 0.15, w * 0.38, h * 0.7], "#303030", 2, radius=6)
            + [lay("circle", [x + w * (0.08 + 0.1 * k), y + h * 0.42, 6, 6], "#c0c0c0", None) for k in range(3)])


def brush(box, bristle="#f4d890", c="wood"):
    x, y, w, h = box
    return (shaded("roundrect", [x + w * 0.35, y, w * 0.3, h * 0.65], c, 2, radius=8)
            + shaded("roundrect", [x + w * 0.2, y + h * 0.6, w * 0.6, h * 0.4], bristle, 2, radius=6))


def cutter_wheel(box, c="steel"):
    x, y, w, h = box
    s = min(w, h * 0.6)
    return (shaded("roundrect", [x + w * 0.44, y, w * 0.12, h * 0.55], "red", 2, radius=6)
            + shaded("circle", [x + (w - s) / 2, y + h - s, s, s], c)
            + [lay("circle", [x + w / 2 - 6, y + h - s / 2 - 6, 12, 12], darker(c), None)])


def fork(box, c="steel"):
    x, y, w, h = box
    out = shaded("roundrect", [x + w * 0.4, y + h * 0.35, w * 0.2, h * 0.65], c, 2, radius=6)
    out += shaded("roundrect", [x + w * 0.15, y + h * 0.25, w * 0.7, h * 0.15], c, 2, light=False, radius=6)
    for k in range(4):
        out.append(line((x + w * (0.2 + 0.2 * k), y + h * 0.3), (x + w * (0.2 + 0.2 * k), y + 4), darker(c, 0.8), 5))
    return out


def spoon(box, c="steel", contents=None):
    x, y, w, h = box
    out = shaded("roundrect", [x + w * 0.42, y + h * 0.35, w * 0.16, h * 0.65], c, 2, radius=6)
    out += shaded("ellipse", [x + w * 0.1, y, w * 0.8, h * 0.42], c)
    if contents:
        out += shaded("ellipse", [x + w * 0.18, y + h * 0.05, w * 0.64, h * 0.3], contents, 2)
    return out


def guide_line(box, c="#ffffff", dash=14):
    """A dashed line to cut or roll along, across the box's middle, horizontal."""
    x, y, w, h = box
    out = []
    xx = x
    while xx < x + w - 4:
        out.append(line((xx + 2, y + h / 2), (min(x + w - 2, xx + dash), y + h / 2), c, max(3, h * 0.6)))
        xx += dash * 1.8
    return out


# ---- cards and frames ----------------------------------------------------------------------
def card(art, src, size=(100, 100), bg="#fff8e8", edge="#a07040"):
    """A menu card: rounded paper with the art fitted inside."""
    w, h = size
    return [lay("roundrect", [2, 2, w - 4, h - 4], bg, edge, 4, radius=16)] + fit(art, src, [12, 12, w - 24, h - 24])


class Atlas:
    """Frames collected in order and written as one manifest."""

    def __init__(self, name):
        self.name = name
        self.frames = []
        self._names = set()

    def add(self, name, size, layers, **kw):
        assert name not in self._names, name
        self._names.add(name)
        f = {"name": name, "size": [int(size[0]), int(size[1])], "layers": layers}
        f.update(kw)
        self.frames.append(f)

    def clip(self, prefix, size, layer_lists, **kw):
        """One frame per list: prefix0000, prefix0001, ..."""
        for i, layers in enumerate(layer_lists):
            self.add("%s%04d" % (prefix, i), size, layers, **kw)

    def names(self):
        return [f["name"] for f in self.frames]

    def write(self):
        out = os.path.join(ATLASES, self.name + ".json")
        # A dish's own pictures are stored trimmed to their paint, one clear texel kept round it
        # so they draw exactly as whole: their atlases are what a dish holds resident.
        defaults = '"outline": "#402000"' + (', "trim": 1' if re.fullmatch(r"cook\d+", self.name) else "")
        text = ('{\n  "padding": 2,\n  "defaults": {' + defaults + '},\n  "frames": [\n'
                + ",\n".join("    " + json.dumps(f, ensure_ascii=False) for f in self.frames) + "\n  ]\n}\n")
        json.loads(text)
        with open(out, "w", encoding="utf-8") as fh:
            fh.write(text)
        area = sum((f["size"][0] + 2) * (f["size"][1] + 2) for f in self.frames)
        print("%s: %d frames, %.0f%% of a page" % (self.name, len(self.frames), 100.0 * area / 2048 / 2048))


# ---- more foods: whole produce and its cut states --------------------------------------------
def ellipse_points(box, n=28, x_max=None, x_min=None):
    """The outline of the ellipse in box as a polygon; x_max / x_min cut it straight (a cut face)."""
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        px, py = cx + math.cos(a) * w / 2, cy + math.sin(a) * h / 2
        if x_max is not None:
            px = min(px, x_max)
        if x_min is not None:
            px = max(px, x_min)
        pts.append((px, py))
    return pts


def long_food(box, c, tip=0.5, stripes=None, n_stripes=0, seed=0, light=True):
    """A long rounded food lying left to right: sausage, cucumber, carrot, leek, rice cake.
    tip < 1 narrows the right end (a carrot's point), 1 keeps both ends round."""
    x, y, w, h = box
    pts = []
    for k in range(13):
        t = k / 12
        px = x + h * 0.5 + t * (w - h)
        r = h / 2 * (1 - (1 - tip) * t ** 1.6)
        pts.append((px, y + h / 2 - r))
    for k in range(7):
        a = -math.pi / 2 + math.pi * k / 6
        r = h / 2 * tip
        pts.append((x + w - h * 0.5 + math.cos(a) * r, y + h / 2 + math.sin(a) * r))
    for k in range(12, -1, -1):
        t = k / 12
        px = x + h * 0.5 + t * (w - h)
        r = h / 2 * (1 - (1 - tip) * t ** 1.6)
        pts.append((px, y + h / 2 + r))
    for k in range(7):
        a = math.pi / 2 + math.pi * k / 6
        pts.append((x + h * 0.5 + math.cos(a) * h / 2, y + h / 2 + math.sin(a) * h / 2))
    out = [poly(pts, c, darker(c), 3, fill2=shade(c))]
    if stripes:
        rnd = random.Random(seed)
        for k in range(n_stripes):
            sx = x + h * 0.4 + (w - h * 0.8) * (k + 0.5) / n_stripes + rnd.uniform(-3, 3)
            r = h / 2 * (1 - (1 - tip) * ((sx - x) / w) ** 1.6)
            out.append(line((sx, y + h / 2 - r * 0.6), (sx + 3, y + h / 2 + r * 0.5), stripes, 2))
    if light:
        out.append(lay("roundrect", [x + h * 0.45, y + h * 0.16, (w - h) * 0.6, h * 0.16], alpha(lighter(c, 0.7), 0.65),
                       radius=int(h * 0.08)))
    return out


def slice_disc(box, skin, flesh, core=None, seeds=None, ring=0.12, n_seeds=8):
    """A round slice seen face-on: a skin ring, the flesh and an optional core and ring of seeds."""
    x, y, w, h = box
    out = [lay("ellipse", box, skin, darker(skin), 2)]
    out.append(lay("ellipse", _inset(box, ring), flesh, None, fill2=shade(flesh)))
    if core:
        out.append(lay("ellipse", _inset(box, 0.36), core, None))
    if seeds:
        cx, cy = x + w / 2, y + h / 2
        s = max(2, w * 0.09)
        for k in range(n_seeds):
            a = 2 * math.pi * k / n_seeds
            out.append(lay("ellipse", [cx + math.cos(a) * w * 0.24 - s / 2, cy + math.sin(a) * h * 0.24 - s * 0.35, s, s * 0.7], seeds))
    out.append(highlight([x + w * 0.22, y + h * 0.18, w * 0.22, h * 0.13], flesh))
    return out


def bell_pepper(box, c, stem="#3c8a28"):
    """A bell pepper lying on its side, its stem to the left: three rounded lobes."""
    x, y, w, h = box
    out = []
    for k, (yy, hh) in enumerate(((0.0, 0.55), (0.45, 0.55), (0.2, 0.6))):
        b = [x + w * 0.1, y + h * yy, w * 0.88, h * hh]
        out.append(lay("ellipse", b, c if k < 2 else lighter(c, 0.08), darker(c), 3, fill2=shade(c)))
    out.append(line((x + w * 0.2, y + h * 0.5), (x + w * 0.9, y + h * 0.5), alpha(darker(c, 0.75), 0.6), 3))
    out += [lay("roundrect", [x, y + h * 0.38, w * 0.16, h * 0.24], stem, darker(stem), 2, radius=int(h * 0.08)),
            lay("ellipse", [x + w * 0.1, y + h * 0.3, w * 0.1, h * 0.4], stem, darker(stem), 2),
            highlight([x + w * 0.3, y + h * 0.08, w * 0.3, h * 0.12], c)]
    return out


def mushroom(box, cap="mushroom", stem="#f4e8d4"):
    """A button mushroom standing: a dome cap over a short thick stem."""
    x, y, w, h = box
    return (shaded("roundrect", [x + w * 0.34, y + h * 0.45, w * 0.32, h * 0.55], stem, 2, radius=int(w * 0.12))
            + [lay("ellipse", [x + w * 0.1, y + h * 0.46, w * 0.8, h * 0.14], darker(cap, 0.8), None)]
            + shaded("ellipse", [x, y, w, h * 0.6], cap)
            + dots([x + w * 0.2, y + h * 0.08, w * 0.6, h * 0.3], lighter(cap, 0.35), 4, w * 0.08, int(w)))


def garlic_bulb(box, c="garlic"):
    """A garlic bulb: cloves bulging round a pointed top, a root tuft below."""
    x, y, w, h = box
    out = [line((x + w * 0.4, y + h * 0.94), (x + w * 0.35, y + h), "#b09070", 2),
           line((x + w * 0.6, y + h * 0.94), (x + w * 0.65, y + h), "#b09070", 2)]
    for k, fx in enumerate((0.0, 0.5, 0.25)):
        out.append(lay("ellipse", [x + w * fx, y + h * 0.28, w * 0.5, h * 0.68], c, "#b8a888", 2, fill2="#e8e0cc"))
    out.append(poly([(x + w * 0.38, y + h * 0.34), (x + w * 0.5, y), (x + w * 0.62, y + h * 0.34)], c, "#b8a888", 2))
    out += [line((x + w * 0.5, y + h * 0.3), (x + w * 0.5, y + h * 0.9), "#d8ccb0", 2),
            highlight([x + w * 0.15, y + h * 0.38, w * 0.2, h * 0.14], c)]
    return out


def onion_bulb(box, c="#e8c890", skin="#c08040"):
    """An onion: a round bulb with a pointed top, lengthwise lines, a root tuft."""
    x, y, w, h = box
    out = [poly([(x + w * 0.42, y + h * 0.2), (x + w * 0.5, y), (x + w * 0.58, y + h * 0.2)], skin, darker(skin), 2)]
    out += shaded("ellipse", [x, y + h * 0.12, w, h * 0.82], c)
    for fx in (0.3, 0.5, 0.7):
        out.append(line((x + w * 0.5, y + h * 0.16), (x + w * fx, y + h * 0.9), alpha(darker(c, 0.8), 0.6), 2))
    for fx in (0.42, 0.5, 0.58):
        out.append(line((x + w * 0.5, y + h * 0.92), (x + w * fx, y + h), "#a08060", 2))
    return out


def walnut(box, c="walnut"):
    """A walnut in its shell: a wrinkled oval with a seam down the middle."""
    x, y, w, h = box
    out = shaded("ellipse", box, c)
    rnd = random.Random(int(w * 7 + h))
    for k in range(7):
        yy = y + h * (0.2 + 0.1 * k)
        pts = [(x + w * (0.14 + 0.72 * t / 4), yy + rnd.uniform(-h * 0.04, h * 0.04)) for t in range(5)]
        out += path(pts, alpha(darker(c, 0.7), 0.7), 2)
    out.append(line((x + w * 0.5, y + h * 0.04), (x + w * 0.5, y + h * 0.96), darker(c, 0.6), 4))
    return out


def walnut_kernel(box, c="#d8a868"):
    """A shelled walnut: two brain-like lobes."""
    x, y, w, h = box
    out = []
    for fx in (0.0, 0.5):
        out += shaded("ellipse", [x + w * fx, y, w * 0.5, h], c, 2, light=False)
        for k in range(3):
            yy = y + h * (0.25 + 0.25 * k)
            out.append(line((x + w * (fx + 0.1), yy), (x + w * (fx + 0.4), yy + h * 0.05), darker(c, 0.75), 3))
    out.append(highlight([x + w * 0.12, y + h * 0.1, w * 0.2, h * 0.14], c))
    return out


def raspberry(box, c="raspberry"):
    """A raspberry: a rounded cone of little drupelets."""
    x, y, w, h = box
    out = [lay("ellipse", [x, y + h * 0.05, w, h * 0.95], darker(c, 0.8), darker(c, 0.6), 2)]
    for row in range(4):
        n = 4 - row // 2
        for k in range(n):
            bw = w / n * 1.05
            out.append(lay("ellipse", [x + (w - bw * n) / 2 + k * bw + row % 2 * 1.5, y + h * (0.1 + row * 0.2), bw, h * 0.26],
                           c, darker(c, 0.75), 1, fill2=shade(c)))
    out.append(lay("ellipse", [x + w * 0.25, y + h * 0.15, w * 0.16, h * 0.1], alpha("#ffffff", 0.6)))
    return out


def bread_slice(box, crust="crust", crumb="#fbe8c0", end=False):
    """A slice of a loaf standing on edge: a crust border round the crumb; an end piece has more crust."""
    x, y, w, h = box
    out = shaded("roundrect", box, crust, radius=int(min(w, h) * 0.25))
    if end:
        out.append(lay("roundrect", [x + w * 0.3, y + h * 0.08, w * 0.6, h * 0.84], lighter(crust, 0.3), None, radius=int(w * 0.2)))
    else:
        out.append(lay("roundrect", _inset(box, 0.09), crumb, None, radius=int(min(w, h) * 0.2)))
        out += dots(_inset(box, 0.2), alpha(darker(crumb, 0.85), 0.7), 6, max(3, w * 0.08), int(w * 3 + h), oval=False)
    return out


def bacon_strip(box, c="bacon", fat="fat"):
    """A strip of bacon: red meat with wavy fat bands."""
    x, y, w, h = box
    out = [lay("roundrect", box, c, darker(c), 3, radius=6, fill2=shade(c))]
    for fy, fh in ((0.28, 0.1), (0.62, 0.08)):
        pts = [(x + 3 + (w - 6) * t / 6, y + h * fy + math.sin(t * 1.3) * h * 0.02) for t in range(7)]
        out += path(pts, fat, max(3, h * fh))
    return out


def lemon(box, c="lemon"):
    """A lemon lying down: an oval with a nub at each end and pores."""
    x, y, w, h = box
    out = [lay("ellipse", [x, y + h * 0.4, w * 0.12, h * 0.2], c, darker(c), 2),
           lay("ellipse", [x + w * 0.88, y + h * 0.4, w * 0.12, h * 0.2], c, darker(c), 2)]
    out += shaded("ellipse", [x + w * 0.06, y, w * 0.88, h], c)
    out += dots([x + w * 0.2, y + h * 0.25, w * 0.6, h * 0.6], alpha(darker(c, 0.85), 0.6), 8, 3, int(w))
    return out


# ---- toppings: pieces laid on bread, buns and pans -------------------------------------------
def fried_egg(box, white="eggWhite", yolk="yolk", edge="#d8c8a8"):
    """A fried egg from above: a wavy white with a round yolk off its middle."""
    x, y, w, h = box
    pts = []
    for k in range(14):
        a = 2 * math.pi * k / 14
        r = 0.9 + 0.1 * math.sin(3 * a)
        pts.append((x + w / 2 + math.cos(a) * w / 2 * r, y + h / 2 + math.sin(a) * h / 2 * r))
    return ([poly(pts, white, edge, 3, fill2=shade(white))]
            + shaded("ellipse", [x + w * 0.34, y + h * 0.28, w * 0.32, h * 0.34], yolk, 2))


def ham_slice(box, c="#f4a0a8", fat="#fde0e0"):
    """A round slice of ham: pink with a pale fat rim."""
    return shaded("ellipse", box, c) + [lay("ellipse", _inset(box, 0.08), "none", fat, 3)]


def cheese_wedge(box, c="cheese"):
    """A wedge of cheese: a yellow triangle block with holes on its face."""
    x, y, w, h = box
    out = [poly([(x, y + h), (x + w, y + h), (x + w, y + h * 0.35), (x + w * 0.1, y + h * 0.75)], c, darker(c), 3,
                fill2=shade(c)),
           poly([(x + w * 0.1, y + h * 0.75), (x + w, y + h * 0.35), (x + w * 0.7, y), (x, y + h * 0.55)],
                lighter(c, 0.25), darker(c), 3)]
    out += [lay("ellipse", [x + w * u, y + h * v, w * s, h * s * 0.8], darker(c, 0.78), None)
            for u, v, s in ((0.2, 0.82, 0.12), (0.55, 0.75, 0.1), (0.78, 0.6, 0.08), (0.4, 0.42, 0.08))]
    return out


def flakes(box, c, n=7, seed=5):
    """Flaked fish or shredded meat: small irregular bits in a heap."""
    x, y, w, h = box
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        u, v = rnd.random() * 0.6, rnd.random() * 0.55
        out += chunk([x + w * u, y + h * v, w * 0.4, h * 0.45], c if k % 2 else lighter(c, 0.15), seed + k, 2)
    return out


def lettuce_leaf(box, c="lettuce"):
    """A ruffled lettuce leaf: a frilled edge and a pale rib."""
    x, y, w, h = box
    n = 10
    pts = []
    for k in range(n * 2):
        a = 2 * math.pi * k / (n * 2)
        r = 0.86 if k % 2 else 1.0
        pts.append((x + w / 2 + math.cos(a) * w / 2 * r, y + h / 2 + math.sin(a) * h / 2 * r))
    return [poly(pts, c, darker(c), 3, fill2=shade(c)),
            line((x + w * 0.2, y + h * 0.78), (x + w * 0.8, y + h * 0.22), lighter(c, 0.5), max(3, w * 0.05))]


def onion_ring(box, c="#f4eef8", edge="#b088c0"):
    """A ring of onion: two thin pale rings, one inside the other."""
    return [lay("ellipse", box, "none", edge, max(3, int(box[2] * 0.1))),
            lay("ellipse", _inset(box, 0.06), "none", c, max(2, int(box[2] * 0.05))),
            lay("ellipse", _inset(box, 0.24), "none", edge, max(2, int(box[2] * 0.06)))]


def pepper_ring(box, c="greenPepper"):
    """A ring of bell pepper: a lobed green loop."""
    x, y, w, h = box
    pts = []
    for k in range(16):
        a = 2 * math.pi * k / 16
        r = 1.0 if k % 4 else 0.85
        pts.append((x + w / 2 + math.cos(a) * w / 2 * r, y + h / 2 + math.sin(a) * h / 2 * r))
    inner = [(x + w / 2 + (px - x - w / 2) * 0.72, y + h / 2 + (py - y - h / 2) * 0.72) for px, py in pts]
    return [poly(pts, c, darker(c), 3), poly(inner, "#f8f8e8", lighter(c, 0.3), 2)]


def broccoli(box, c="#3c9a30", stem="#a8d070"):
    """A broccoli floret: a pale stalk under a cloud of dark green buds."""
    x, y, w, h = box
    out = [lay("roundrect", [x + w * 0.38, y + h * 0.5, w * 0.24, h * 0.5], stem, darker(stem), 2, radius=int(w * 0.08))]
    for u, v in ((0.0, 0.2), (0.3, 0.0), (0.55, 0.18), (0.2, 0.3)):
        out += shaded("circle", [x + w * u, y + h * v, w * 0.45, w * 0.45], c, 2)
    return out


def kernels(box, c="corn", n=14, seed=7):
    """Corn kernels: a small heap of rounded yellow squares."""
    return pieces(box, c, n, box[2] * 0.22, seed)


def cream_dollop(box, c="cream"):
    """A dollop of whipped cream: stacked soft rings to a tip."""
    x, y, w, h = box
    out = []
    for k, (u, v, s) in enumerate(((0.0, 0.5, 1.0), (0.12, 0.3, 0.76), (0.26, 0.12, 0.48))):
        out.append(lay("ellipse", [x + w * u, y + h * v, w * s, h * 0.5], c, "#d8d0c0", 2, fill2=shade(c)))
    out.append(poly([(x + w * 0.42, y + h * 0.16), (x + w * 0.5, y), (x + w * 0.58, y + h * 0.16)], c, "#d8d0c0", 2))
    return out


def fries(box, c="#e8b040", n=7):
    """French fries: long golden sticks lying side by side."""
    x, y, w, h = box
    out = []
    sw = w / (n + 1)
    for k in range(n):
        out += shaded("roundrect", [x + sw * (k + 0.3), y + h * 0.06 * (k % 3), sw * 0.85, h * 0.82], c, 2,
                      light=False, radius=3)
    return out


def potato_stick(a, b, w, c="potatoFlesh", line_w=2):
    """A cut potato stick from a to b, w thick: the piece the board cuts, the pan fries and the
    plate serves, drawn alike in each."""
    (ax, ay), (bx, by) = a, b
    L = math.hypot(bx - ax, by - ay) or 1.0
    ux, uy = (bx - ax) / L, (by - ay) / L
    nx, ny = -uy * w / 2, ux * w / 2
    k = min(w * 0.3, L * 0.2)  # the cut corners, a little rounded
    pts = [(ax + ux * k + nx, ay + uy * k + ny), (bx - ux * k + nx, by - uy * k + ny), (bx + nx * 0.6, by + ny * 0.6),
           (bx - nx * 0.6, by - ny * 0.6), (bx - ux * k - nx, by - uy * k - ny), (ax + ux * k - nx, ay + uy * k - ny),
           (ax - nx * 0.6, ay - ny * 0.6), (ax + nx * 0.6, ay + ny * 0.6)]
    return [poly(pts, c, darker(c), line_w, fill2=shade(c)),
            line((ax + ux * k * 1.5 + nx * 0.4, ay + uy * k * 1.5 + ny * 0.4), (bx - ux * k * 1.5 + nx * 0.4, by - uy * k * 1.5 + ny * 0.4),
                 lighter(c, 0.5), max(2, w * 0.15))]

