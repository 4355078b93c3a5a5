#!/usr/bin/env python3
"""Writes assets/atlases/cook4.json, the hamburger shop's stand-in cooking pictures.

Sizes follow the scenes: the dragged foods cover the drag hand's start, the pan and the
gridiron lie under the take-out hand, the sauce pictures are 216 x 124 like the painted
area, the griddle's butter film is 270 x 200 from the painting surface's corner (105, 400).
"""
import math

import artkit as K
from artkit import Atlas

F = []


def frame(name, size, layers=None, label=None, **kw):
    f = {"name": name, "size": list(size)}
    if layers:
        f["layers"] = layers
    if label:
        f["label"] = label
    f.update(kw)
    F.append(f)


def ell(box, fill, outline="#402000", w=3, **kw):
    d = {"shape": "ellipse", "box": list(box), "fill": fill, "outline": outline, "outlineWidth": w}
    d.update(kw)
    return d


def rr(box, fill, outline="#402000", w=3, radius=None):
    d = {"shape": "roundrect", "box": list(box), "fill": fill, "outline": outline, "outlineWidth": w}
    if radius is not None:
        d["radius"] = radius
    return d


def line(a, b, fill, width=4):
    return {"shape": "line", "from": list(a), "to": list(b), "fill": fill, "width": width}


def text(box, t, color="#402010", size=14):
    return {"shape": "text", "box": list(box), "text": t, "color": color, "size": size, "bold": True}


def card(art, src, size=(100, 100)):
    w, h = size
    return [rr((2, 2, w - 4, h - 4), "#fff8e8", "#a06830", 4, 16)] + K.fit(art, src, [12, 12, w - 24, h - 24])


# ---- the square griddle and the bun halves -------------------------------------------------
frame("frypanSq0000", (300, 250), [rr((0, 0, 300, 250), "#5a5e66", "#2a2c30", 5, 26),
                                   rr((16, 16, 268, 218), "#7a7e88", "#3a3c42", 3, 18)]
      + [line((30, 30 + 30 * i), (270, 30 + 30 * i), "#6a6e78", 2) for i in range(7)])
# The griddle's front: a dark steel rail with its two heat knobs.
frame("frypanSqC0000", (300, 60), [rr((0, 0, 300, 60), "#3a3c42", "#1a1c20", 4, 14),
                                  K.line((70, 30), (230, 30), "#50545c", 5)]
      + K.shaded("circle", (18, 12, 36, 36), "#c8ccd4", 2) + K.shaded("circle", (246, 12, 36, 36), "#c8ccd4", 2)
      + [K.line((36, 16), (36, 28), "#303238", 4), K.line((264, 16), (264, 28), "#303238", 4)])
frame("frypanSqOil0000", (270, 200), [rr((0, 0, 270, 200), "#f8e07080", "#e0b84000", 1, 20)])
# The butter block: a pale slab, its cut top lighter, a knife groove.
frame("butter", (110, 80), count=3, layers=K.shaded("roundrect", (4, 8, 102, 64), "butter", 3, light=False, radius=10)
      + [rr((4, 8, 102, 20), "#fff4b0", "#b09030", 2, 8), K.line((26, 14), (56, 22), "#f0d060", 3),
         K.highlight([14, 34, 28, 10], "butter")])
# The bun, one set of colours from the griddle to the plate: the top half lies crown up, its
# sesame on it, and toasting browns the crown; the bottom half lies cut face up, and toasting
# browns the face and leaves the griddle's lines on it.
BUN_RAW, BUN_TOASTED = "#f0c070", "#c07830"
FACE_RAW, FACE_TOASTED = "#f8e0a8", "#d89850"
SESAME, SESAME_EDGE = "#fff4d0", "#c09050"
BUN_EDGE = "#6a3810"
GRIDDLE_LINE = "#6a3810a0"


def face_lines(box, n, width):
    """The griddle's lines left across a toasted cut face."""
    x, y, w, h = box
    return [line((x + w * 0.1, y + h * (k + 1) / (n + 1)), (x + w * 0.9, y + h * (k + 1) / (n + 1)), GRIDDLE_LINE, width)
            for k in range(n)]


for h, top in enumerate([True, False]):
    for f, (fill, mark) in enumerate([(BUN_RAW, FACE_RAW), (BUN_TOASTED, FACE_TOASTED)]):
        layers = [ell((5, 10, 140, 140), fill, BUN_EDGE, 4, fill2=K.shade(fill))]
        if top:
            layers += K.dots([25, 30, 100, 100], SESAME, 9, 10, 21, SESAME_EDGE)
        else:
            layers += [ell((25, 30, 100, 100), mark, "none", 0, fill2=fill)]
            layers += K.dots([35, 40, 80, 80], K.alpha(K.darker(mark, 0.8), 0.6), 8, 6, 22)
            if f:
                layers += face_lines((25, 30, 100, 100), 4, 5)
        layers.append(K.highlight([28, 22, 40, 20], fill))
        frame("frySqMat%d%04d" % (h, f), (150, 160), layers)

# ---- the gridiron --------------------------------------------------------------------------
frame("gridiron0000", (300, 230), [rr((0, 0, 300, 230), "#30302e", "#101010", 5, 18)]
      + [line((20, 22 + 31 * i), (280, 22 + 31 * i), "#8a8a88", 6) for i in range(7)]
      + [line((20 + 52 * i, 20), (20 + 52 * i, 210), "#5a5a58", 3) for i in range(6)])


def bulgogi(box, c):
    """A round patty in its soy marinade, onion slivers pressed into its top."""
    x, y, w, h = box
    out = K.shaded("ellipse", box, c) + K.dots(K._inset(box, 0.14), K.darker(c, 0.8), 12, w * 0.05, int(w) + 3)
    out += [K.line((x + w * (0.3 + 0.18 * k), y + h * (0.3 + 0.1 * (k % 2))), (x + w * (0.4 + 0.18 * k), y + h * (0.42 + 0.1 * (k % 2))),
                   "#f4eee0", max(3, h * 0.05)) for k in range(3)]
    return out


def bulgogi_side(box, c):
    """The same patty seen from the side in the burger: a thick round slab, glazed on top."""
    x, y, w, h = box
    return (K.shaded("roundrect", box, c, radius=int(h * 0.45))
            + [K.line((x + w * 0.1, y + h * 0.3), (x + w * 0.9, y + h * 0.3), K.lighter(c, 0.3), max(3, h * 0.08))]
            + [K.line((x + w * (0.22 + 0.25 * k), y + h * 0.5), (x + w * (0.3 + 0.25 * k), y + h * 0.62), "#f4eee0", 3) for k in range(3)])


def patty(box, c):
    """A round of ground meat: a thick disc with a crumbly surface."""
    x, y, w, h = box
    return K.shaded("ellipse", box, c) + K.dots(K._inset(box, 0.1), K.darker(c, 0.8), 14, w * 0.06, int(w))


GRILL = [(bulgogi, "#c06860", "#7a3a18"), (lambda b, c: K.meat(b, c, "#f8d8d0"), "#b04848", "#5a2010"),
         (patty, "#d08878", "#704020")]
for i, (draw, raw, done) in enumerate(GRILL):
    for f, fill in enumerate([raw, done]):
        layers = draw((10, 18, 170, 114), fill)
        if f:
            layers += [line((40, 44 + 22 * k), (150, 34 + 22 * k), "#2a1004c0", 6) for k in range(4)]
        frame("gridironMat%d%04d" % (i, f), (190, 150), layers)
frame("gridironSalt0000", (190, 150), [ell((30 + 23 * (k % 6), 35 + 19 * (k // 6), 6, 6), "#ffffff", "none", 0)
                                       for k in range(24)])
frame("gridironPepper0000", (190, 150), [ell((40 + 23 * (k % 6), 45 + 19 * (k // 6), 5, 5), "#202020", "none", 0)
                                         for k in range(24)])

# ---- the frying pan's foods ----------------------------------------------------------------
frame("frypanOil0000", (260, 170), [ell((0, 0, 260, 170), "#f8d85070", "#d0a02000", 1)])


def bacon_strips(c, fat):
    out = []
    for k in range(3):
        y = 26 + 44 * k
        out += K.shaded("roundrect", (22, y, 106, 30), c, 3, light=False, radius=8)
        out += [line((30, y + 10), (120, y + 12), fat, 5), line((30, y + 21), (120, y + 19), fat, 3)]
    return out


def chicken_pieces(c):
    return [l for k, b in enumerate([(24, 24, 56, 46), (76, 36, 52, 44), (30, 80, 54, 46), (82, 92, 48, 42)])
            for l in K.chunk(b, c, 30 + k)]


def shrimps(c):
    return K.shrimp((20, 20, 90, 70), c) + K.shrimp((40, 86, 90, 70), c)


def fries(c):
    """The potato sticks the board cut, laid on their paper."""
    return [l for k in range(7) for l in K.potato_stick((30 + 15 * k, 34 + 9 * (k % 3)), (30 + 15 * k, 134 + 9 * (k % 3)), 12, c)]


# Raw foods lie pale on their paper; cooked ones are browned, curled or golden.
PACKS = [(lambda f: bacon_strips(*[("#e87878", "#fde0d8"), ("#a04020", "#e0a070")][f])),
         (lambda f: chicken_pieces(["chicken", "chickenDone"][f])),
         (lambda f: shrimps(["#c8b4b0", "shrimpDone"][f])),
         (lambda f: fries(["potatoFlesh", "potatoFried"][f]))]
for i, draw in enumerate(PACKS):
    for f, fill in enumerate(["#f4f0e8", "#f8e0b0"]):
        frame("frypanMat%d%04d" % (i, f), (150, 170), [rr((4, 4, 142, 162), fill, "#6a4020", 3, 16)] + draw(f))
# The pieces in the pan, raw then cooked: bacon strips, an egg, a chicken fillet, a shrimp,
# a heap of fries, each drawn as the food.
ROAST = [("roastMat0", (110, 40), lambda b, f: K.bacon_strip(b, ["#e87878", "#a04020"][f], ["fat", "#e0a070"][f])),
         ("roastMat1", (150, 100), lambda b, f: K.fried_egg(b, ["#fffcf4", "#fff8ec"][f], "yolk", ["#e0d8c8", "#c89040"][f])),
         ("roastMat2", (160, 80), lambda b, f: K.chunk(b, ["chicken", "chickenDone"][f], 6)
          + ([line((b[0] + b[2] * (0.3 + 0.16 * k), b[1] + b[3] * 0.2), (b[0] + b[2] * (0.24 + 0.16 * k), b[1] + b[3] * 0.8),
                   K.darker("chickenDone", 0.7), 5) for k in range(3)] if f else [])),
         ("roastMat3", (64, 48), lambda b, f: K.shrimp(b, ["#f0c8b0", "shrimpDone"][f])),
         # The fries' three bundles, small enough to lie side by side on the pan's floor.
         ("roastMat4", (100, 46), lambda b, f: [l for k in range(3) for l in K.potato_stick(
             (b[0] + 4 + 3 * (k % 2), b[1] + 6 + 13 * k), (b[0] + b[2] - 4 - 3 * (k % 2), b[1] + 5 + 13 * k + 2 * (k % 2)), 11,
             ["potatoFlesh", "potatoFried"][f])])]
for name, (w, h), draw in ROAST:
    for f in range(2):
        frame(name + "%04d" % f, (w, h), draw([3, 3, w - 6, h - 6], f))
frame("frypanSalt0000", (160, 80), [ell((25 + 22 * (k % 6), 18 + 16 * (k // 6), 6, 6), "#ffffff", "none", 0)
                                    for k in range(18)])
frame("frypanPepper0000", (160, 80), [ell((35 + 22 * (k % 5), 22 + 16 * (k // 5), 5, 5), "#202020", "none", 0)
                                      for k in range(15)])

# ---- the burger stack ----------------------------------------------------------------------
frame("dish0000", (320, 120), [ell((0, 10, 320, 110), "#e8ecf0", "#8890a0", 4), ell((30, 25, 260, 80), "#f8fafc", "#c0c8d0", 2)])
frame("tray0000", (420, 300), [rr((0, 0, 420, 300), "#c83828", "#701810", 5, 24),
                               rr((20, 20, 380, 260), "#f4e8d0", "#c0a070", 3, 14)])


def dome(box, n=24, corner=18):
    """A bun's crown seen from the side: half an oval over a flat base with rounded corners."""
    x, y, w, h = box
    cx, base, rx, ry = x + w / 2, y + h - corner, w / 2, h - corner
    quarter = [math.pi / 2 * k / 4 for k in range(5)]
    # Down the left side round the corner, along the base, round the right corner and up.
    out = [(x + corner * (1 - math.cos(a)), base + corner * math.sin(a)) for a in quarter]
    out += [(x + w - corner * (1 - math.sin(a)), base + corner * math.cos(a)) for a in quarter]
    # Over the crown from right to left.
    return out + [(cx + rx * math.cos(math.pi * k / n), base - ry * math.sin(math.pi * k / n)) for k in range(1, n)]


# The bottom bun seen from a little above: its toasted cut face is where the fillings lie, so
# the face reaches down to the lowest of them; only the crust's front lip shows below it.
frame("breadB0000", (230, 90), [ell((0, 22, 230, 68), BUN_TOASTED, BUN_EDGE, 4, fill2=K.shade(BUN_TOASTED)),
                                ell((3, 10, 224, 62), FACE_TOASTED, K.darker(FACE_TOASTED, 0.8), 3)]
      + K.dots([30, 22, 170, 38], K.alpha(K.darker(FACE_TOASTED, 0.8), 0.6), 5, 14, 31)
      + face_lines((3, 10, 224, 62), 3, 4))
# The top bun: the griddle's toasted crown, domed, with the same sesame.
frame("breadT0000", (240, 110), [K.poly(dome((2, 14, 236, 92)), BUN_TOASTED, BUN_EDGE, 4, fill2=K.shade(BUN_TOASTED))]
      + K.dots([40, 24, 160, 46], SESAME, 7, 11, 23, SESAME_EDGE)
      + [K.highlight([50, 26, 60, 16], BUN_TOASTED)])


def grilled(draw):
    def out(box, c):
        x, y, w, h = box
        return draw(box, c) + [line((x + w * (0.25 + 0.2 * k), y + h * 0.15), (x + w * (0.18 + 0.2 * k), y + h * 0.85),
                                    K.darker(c, 0.6), max(3, h * 0.08)) for k in range(4)]
    return out


def ham(box, c):
    x, y, w, h = box
    return K.shaded("ellipse", box, c) + [K.lay("ellipse", K._inset(box, 0.12), "none", "#fde0d8", 3)]


def pineapple(box, c):
    x, y, w, h = box
    out = K.shaded("ellipse", box, c)
    cx, cy = x + w / 2, y + h / 2
    # A ring: the rind's edge, the fibres running out from the cored middle.
    out.append(K.lay("ellipse", K._inset(box, 0.06), "none", "#c89020", 3))
    out += [line((cx + math.cos(a) * w * 0.14, cy + math.sin(a) * h * 0.16),
                 (cx + math.cos(a) * w * 0.4, cy + math.sin(a) * h * 0.38), K.darker(c, 0.7), 2)
            for a in [k * math.pi / 4 for k in range(8)]]
    return out + [K.lay("ellipse", [cx - w * 0.12, cy - h * 0.14, w * 0.24, h * 0.28], "#fff4c0", K.darker(c, 0.7), 2)]


def fried_egg(box, c):
    x, y, w, h = box
    return ([K.lay("ellipse", box, c, "#d8d0b8", 3, fill2="#f4ece0")]
            + K.shaded("ellipse", [x + w * 0.38, y + h * 0.22, w * 0.26, h * 0.5], "yolk", 2))


def lettuce(box, c):
    x, y, w, h = box
    n = 9
    top = [(x + w * k / n, y + (h * 0.05 if k % 2 else h * 0.3)) for k in range(n + 1)]
    pts = top + [(x + w, y + h * 0.8), (x + w * 0.5, y + h), (x, y + h * 0.8)]
    return [K.poly(pts, c, K.darker(c), 3, fill2=K.shade(c)),
            line((x + w * 0.08, y + h * 0.6), (x + w * 0.92, y + h * 0.55), K.lighter(c, 0.5), 3)]


def cheese_slice(box, c):
    x, y, w, h = box
    pts = [(x, y + h * 0.15), (x + w, y + h * 0.15), (x + w * 0.95, y + h * 0.85), (x + w * 0.85, y + h),
           (x + w * 0.15, y + h), (x + w * 0.05, y + h * 0.85)]
    out = [K.poly(pts, c, K.darker(c), 3, fill2=K.shade(c))]
    return out + [K.lay("ellipse", [x + w * u, y + h * v, w * 0.07, h * 0.2], K.darker(c, 0.75), None)
                  for u, v in ((0.2, 0.35), (0.5, 0.55), (0.75, 0.3))]


def shredded(box, c):
    x, y, w, h = box
    out = [K.lay("ellipse", box, c, K.darker(c), 3, fill2=K.shade(c))]
    return out + [line((x + w * (0.1 + 0.08 * k), y + h * (0.3 + 0.15 * (k % 3))),
                       (x + w * (0.16 + 0.08 * k), y + h * (0.45 + 0.15 * (k % 3))), K.darker(c, 0.75), 3) for k in range(10)]


def tomato_slice(box, c):
    return K.slice_disc(box, c, "#f05848", "#f8a090", "#fff0a0")


def pickle(box, c):
    return K.slice_disc(box, c, "#c8e090", seeds="#f0f8d0", n_seeds=6)


PIECES = [  # id: size, fill, drawing
    # Sizes let every layer show beside the ones stacked on it and keep it within the bun (230
    # wide, its cut face down to 27 px below its centre): the mains are wide and deep, the bacon
    # strips and the fried egg stay inside the bun's sides, only a leaf's ends peek out; the
    # toppings laid lowest (shrimps, tomato and pickle slices) are flat enough to lie on its face.
    ((230, 55), "#7a3a18", bulgogi_side), ((246, 96), "#5a2010", grilled(lambda b, c: K.meat(b, c, "#c08060"))),
    ((116, 40), "#f0a0a0", ham), ((224, 24), "#a04020", lambda b, c: K.bacon_strip(b, c, "#e0a070")),
    ((230, 60), "#d89040", grilled(K.chunk)), ((210, 50), "#f8d840", pineapple),
    ((68, 40), "shrimpDone", K.shrimp), ((66, 28), "#e03828", tomato_slice), ((62, 26), "#e84838", tomato_slice),
    ((66, 26), "#d83020", tomato_slice), ((200, 50), "#fffff0", fried_egg), ((240, 26), "#50b040", lettuce),
    ((60, 20), "#60a030", pickle), ((240, 40), "#f8c830", cheese_slice), ((40, 34), "#f0f0e0", lambda b, c: K.onion_ring(b)),
    ((66, 36), "#f8d020", lambda b, c: K.cheese_wedge(b, c)), ((100, 22), "#a0d070", shredded),
]
for k, ((w, h), fill, art) in enumerate(PIECES):
    frame("mat%d0000" % k, (w, h), art((3, 3, w - 6, h - 6), fill))
# One card per topping, in the order of the picker; it shows the piece it drops.
for f, k in enumerate([0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16]):
    _, fill, art = PIECES[k]
    layers = [rr((2, 2, 96, 96), "#fff8e8", "#a06830", 4, 16)]
    layers += K.fit(art((0, 0, PIECES[k][0][0], PIECES[k][0][1]), fill), [0, 0, PIECES[k][0][0], PIECES[k][0][1]],
                    [12, 12, 76, 76])
    frame("decoPic%04d" % f, (100, 100), layers)
def sauce_drizzle(fill):
    # A flat zigzag lying along the top of the filling (y 62-82, just above the top bun's edge
    # at y 87), short drips at its low turns over the filling's front.
    turns = [(14, 66), (44, 80), (76, 64), (108, 80), (140, 64), (172, 80), (202, 68)]
    edge = K.darker(fill, 0.75)
    out = []
    for colour, width in ((edge, 12), (fill, 8)):
        out += [line(turns[k], turns[k + 1], colour, width) for k in range(len(turns) - 1)]
        out += [ell((x - width / 2, y - width / 2, width, width), colour, "none", 0) for x, y in turns]
    for x, y in turns[1::2]:
        out += [ell((x - 4, y + 2, 8, 11), fill, edge, 2)]
    return out + [line((t[0] + 4, t[1] - 2), (u[0] - 4, u[1] - 2), K.lighter(fill, 0.5), 2)
                  for t, u in zip(turns[::2], turns[1::2])]


SAUCES = [("KETCHUP", "#d82818"), ("MUSTARD", "#f0c020"), ("BBQ", "#7a3010"), ("MAYO", "#fff8e0")]
for n, (name, fill) in enumerate(SAUCES):
    # The squeeze bottle in the sauce's own colour, a drop of it beside.
    frame("saucePic%04d" % n, (160, 150), [rr((2, 2, 156, 146), "#fff8e8", "#a06830", 4, 18)]
          + K.shaded("roundrect", (50, 40, 56, 96), fill, 3, radius=16)
          + [K.poly([(62, 40), (94, 40), (82, 22), (74, 22)], "#f4f4f0", "#808080", 2),
             K.line((78, 22), (78, 10), "#f4f4f0", 5)]
          + K.shaded("ellipse", (112, 104, 34, 24), fill, 2))
    # Squeezed over the filling in a flat zigzag, short drips at its low turns: the filling shows
    # between its lines, and under the top bun (its edge near y 87 of this picture) only the
    # drips reach.
    frame("sauce%04d" % n, (216, 124), sauce_drizzle(fill))
    # The same bottle held upside down over the filling, its nozzle's end at the pivot (48, 150);
    # it rises no more than 84 px above it, so it stays below the progress bar (y 302) while it
    # paints.
    frame("creamTong%04d" % n, (110, 210), K.shaded("roundrect", (22, 66, 52, 70), fill, 3, radius=16)
          + [rr((30, 128, 36, 10), "#f4f4f0", "#808080", 2, 4),
             K.poly([(36, 136), (60, 136), (51, 150), (45, 150)], "#f4f4f0", "#808080", 2)])

# ---- the side dish -------------------------------------------------------------------------
def fries_cup(box):
    """Fries standing in a red paper cup."""
    x, y, w, h = box
    out = []
    for k in range(7):
        fx = x + w * (0.2 + 0.09 * k)
        out += K.shaded("roundrect", [fx, y + h * (0.05 + 0.06 * (k % 3)), w * 0.08, h * 0.55], "#e8b040", 2,
                        light=False, radius=3)
    out.append(K.poly([(x + w * 0.12, y + h * 0.42), (x + w * 0.88, y + h * 0.42), (x + w * 0.78, y + h), (x + w * 0.22, y + h)],
                      "red", K.darker("red"), 3, fill2=K.shade("red")))
    return out


def corn_salad(box):
    """A small bowl heaped with corn, onion and pepper bits."""
    x, y, w, h = box
    out = [K.lay("ellipse", [x, y + h * 0.2, w, h * 0.45], "#f4e890", "#a08010", 3)]
    out += K.pieces([x + w * 0.1, y + h * 0.22, w * 0.8, h * 0.34], "corn", 12, w * 0.1, 21)
    out += K.pieces([x + w * 0.2, y + h * 0.26, w * 0.6, h * 0.26], "greenPepper", 4, w * 0.08, 22)
    out += K.pieces([x + w * 0.25, y + h * 0.24, w * 0.5, h * 0.28], "redPepper", 3, w * 0.08, 23)
    out.append(K.poly([(x, y + h * 0.42), (x + w, y + h * 0.42), (x + w * 0.8, y + h), (x + w * 0.2, y + h)],
                      "porcelain", "#a0a8b0", 3, fill2=K.shade("porcelain")))
    return out


SIDES = [("FRIES", fries_cup, ("감자튀김", "FRIES", "ポテト")), ("CORN SALAD", corn_salad, ("콘샐러드", "CORN SALAD", "コーンサラダ"))]
for i, (name, draw, caps) in enumerate(SIDES):
    frame("sidePic%04d" % i, (170, 210), [rr((2, 2, 166, 206), "#fff8e8", "#a06830", 5, 20)] + draw((25, 45, 120, 130)))
    for j, cap in enumerate(caps):
        frame("sideTxt%04d" % (3 * i + j), (150, 40), [rr((0, 0, 150, 40), "#f8d070", "#a06830", 2, 10),
                                                       text((4, 4, 142, 32), cap, "#603010", 16)])
    frame("side0%03d" % i, (170, 170), [ell((5, 40, 160, 125), "#f4f4f4", "#8890a0", 4)] + draw((30, 10, 110, 120)))

# ---- the corn salad bowl -------------------------------------------------------------------
frame("bowlCorn0000", (260, 100), [ell((0, 0, 260, 100), "#f8d848", "#a08010", 3)]
      + [ell((20 + 28 * (k % 8), 18 + 22 * (k // 8), 14, 14), "#fff080", "#c0a020", 1) for k in range(24)])
for n, (name, fill, dot) in enumerate([("CORN", "#f8e060", "#fff090"), ("ONION", "#f4f0f8", "#d8c8e8"),
                                       ("GREEN", "#60b040", "#408020"), ("RED", "#e04030", "#a02010")]):
    frame("bowlMat%d0000" % n, (150, 130), [ell((6, 40, 138, 86), fill, "#402000", 3)]
          + [rr((24 + 26 * (k % 4), 56 + 20 * (k // 4), 16, 14), dot, "#40200080", 1, 3) for k in range(8)])
frame("bowlMayo0000", (200, 80), [ell((0, 10, 200, 60), "#fffcf0d0", "#d0c8b0", 2)]
      + [line((20 + 30 * k, 30), (40 + 30 * k, 55), "#f0e8d0", 8) for k in range(5)])
frame("bowlCornMix0000", (260, 110), [ell((0, 0, 260, 110), "#f4e890", "#a08010", 3)]
      + [rr((20 + 27 * (k % 8), 16 + 22 * (k // 8), 14, 14), ["#f8d040", "#e04030", "#60b040", "#f4f0f8"][k % 4], "none", 0, 3)
         for k in range(32)])

A = Atlas("cook4")
A.frames = F
A.write()
