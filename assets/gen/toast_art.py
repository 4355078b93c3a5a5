#!/usr/bin/env python3
"""Writes assets/atlases/cook0.json, the toast shop's cooking pictures: the bowls of the
sauce pots, breads, the egg bowl layers, the toaster, bacon, eggs, chicken, tuna, the plate
and the 24 toppings with their cards. Run it again after a change."""
import math

import artkit as K


def frame(name, size, layers, **kw):
    f = {"name": name, "size": list(size), "layers": layers}
    f.update(kw)
    return f


def ell(box, fill, outline="#402000", w=2):
    return {"shape": "ellipse", "box": box, "fill": fill, "outline": outline, "outlineWidth": w}


def rr(box, fill, outline="#402000", radius=None, w=2):
    d = {"shape": "roundrect", "box": box, "fill": fill, "outline": outline, "outlineWidth": w}
    if radius is not None:
        d["radius"] = radius
    return d


def bowl_back(size, top, rim, inner):
    w, h = size
    return [{"shape": "polygon", "points": [[0, top], [w, top], [round(w * 0.82), h], [round(w * 0.18), h]],
             "fill": "#d8d0c0", "outline": "#705030", "outlineWidth": 3},
            ell([0, 0, w, rim], inner, "#705030", 3)]


def bowl_front(size, c, band):
    # The bowl shows its contents through the liquid frames; its front carries only a glaze band.
    w, h = size
    return [K.poly([(0, 0), (w, 0), (w * 0.82, h), (w * 0.18, h)], c, "#705030", 3, fill2=K.shade(c)),
            K.line((w * 0.08, h * 0.3), (w * 0.92, h * 0.3), band, max(4, h * 0.1)),
            K.highlight([w * 0.12, h * 0.12, w * 0.14, h * 0.4], c)]


def flat(size, fill, outline, shape="ellipse"):
    return [{"shape": shape, "box": [0, 0] + list(size), "fill": fill, "outline": outline}]


def slice_(w, h, crust, crumb, extra=None):
    # A bread slice seen from above: rounded top, crust edge, crumb inside.
    layers = [
        rr([4, 18, w - 8, h - 22], crust, "#603010", 26, 3),
        ell([4, 2, w - 8, 60], crust, "#603010", 3),
        rr([16, 28, w - 32, h - 46], crumb, "none", 18),
        ell([16, 14, w - 32, 46], crumb, "none"),
    ]
    return layers + (extra or [])


frames = []
# The sauce bowls of the pots: back (inside and rim), front, and what lies in them.
for name, back, bsize, fsize, top, rim, inner, front, band in [
        ("walnutBowl", True, (170, 80), (170, 70), 24, 48, "#f0ead8", "#f4f0e4", "#a86c38"),
        ("potBowl", True, (150, 70), (166, 80), 21, 42, "#707880", "#9098a0", "#606870"),
        ("chunjangBowl", True, (150, 64), (150, 60), 19, 38, "#e8e0d0", "#f0ece4", "#3c2a1c"),
        ("starchBowl", True, (140, 60), (140, 56), 18, 36, "#e8e8f0", "#f0f0f8", "#a0a8c8"),
        ("milkMixture", False, (140, 60), (140, 70), 18, 36, "#d8e8f8", "#e0f0ff", "#6a98c8")]:
    if name == "milkMixture":
        frames.append(frame("milkMixture0000", (120, 30), flat((120, 30), "#fffcf0", "#c0b8a0")))
    frames.append(frame(name + "B0000", bsize, bowl_back(bsize, top, rim, inner)))
    frames.append(frame(name + "F0000", fsize, bowl_front(fsize, front, band)))
    if name == "walnutBowl":
        frames.append(frame("walnutLiquid0000", (150, 36), flat((150, 36), "#7a4a20", "#503010")))
    elif name == "potBowl":
        frames.append(frame("potLiquid0000", (110, 30), flat((110, 30), "#c01828", "#701010")))
        frames.append(frame("potLiquid0001", (110, 30), flat((110, 30), "#f8e040", "#a08010")))
    elif name == "chunjangBowl":
        frames.append(frame("chunjang0000", (130, 32), flat((130, 32), "#302010", "#100800")))
    elif name == "starchBowl":
        frames.append(frame("starch0000", (116, 28), flat((116, 28), "#f8ecd0", "#b0a080")))
        frames.append(frame("starchLiquid0000", (116, 28), flat((116, 28), "#fafaf0", "#b0b0a0")))
# The kettles' tints, the kettle's glass back and front, the sieved powders.
for i, c in enumerate(["#f89898", "#f8e050", "#c050f0", "#f8a020"]):
    frames.append(frame("kettle%04d" % i, (90, 110), [{"shape": "rect", "box": [0, 0, 90, 110], "fill": c, "outline": "none"}]))
frames.append(frame("kettleB0000", (130, 190), [{"shape": "roundrect", "box": [10, 0, 110, 190], "fill": "#e0f0f8a0",
                                                 "outline": "#8098a8", "radius": 14}]))
frames.append(frame("kettleF0000", (90, 140), [{"shape": "polygon", "points": [[0, 0], [90, 0], [80, 140], [10, 140]],
                                                "fill": "#ffffff40", "outline": "#8098a8", "outlineWidth": 3}]))
frames.append(frame("sievePowder0000", (130, 60), flat((130, 60), "#fcfcfc", "#d0d0d8")))
frames.append(frame("sievePowder0001", (130, 60), flat((130, 60), "#f0c8a0", "#c09870")))
# The slice of the egg dip and the toaster: plain, soaked in egg, toasted.
B = (170, 170)
frames.append(frame("loafBread0000", B, slice_(*B, "#d8a060", "#fff4dc")))
frames.append(frame("loafBread0001", B, slice_(*B, "#e0b040", "#ffe070",
                                               [ell([40, 60, 40, 24], "#fff0a0", "none"),
                                                ell([95, 100, 36, 20], "#fff0a0", "none")])))
TOASTED = ("#8a4a18", "#d89848")


def grill_lines(w):
    return [{"shape": "line", "from": [40 + (w - 170) // 2, y], "to": [130 + (w - 170) // 2, y], "width": 5, "fill": "#a06020"} for y in (70, 110)]


frames.append(frame("loafBread0002", B, slice_(*B, *TOASTED, grill_lines(B[0]))))
# The dip mask (24 a second, from the dip's start; the slice's corner at (175,430)): whole as the
# slice comes (its first frame, which the step also shows while the slice is taken out); while
# it sinks 30 px (0.9 s, easing out), waits (0.4 s) and rises (0.9 s), and once up until the
# finger takes it, it ends at the bowl front's top (y 527 on the stage), so what lies in the egg
# stays behind the rim.
N = 54
RIM, TOP, FPS = 527, 430, 24


def dip_y(t):
    ease = lambda u: 1 - (1 - u) ** 2
    if t < 0.9:
        return TOP + 30 * ease(max(0.0, t) / 0.9)
    if t < 1.3:
        return TOP + 30
    return TOP + 30 - 30 * ease(min(1.0, (t - 1.3) / 0.9))


for i in range(N):
    if 0 < i < N - 1:
        # the lowest the slice stands while this frame may show (a frame either side)
        low = max(dip_y((i + d) / FPS) for d in (-1, 0, 1, 2))
        shown = int(RIM - low) - 2
    elif i == N - 1:
        shown = int(RIM - TOP) - 2
    else:
        shown = B[1]
    frames.append(frame("breadMask%04d" % i, B,
                        [{"shape": "rect", "box": [0, 0, B[0], shown], "fill": "#ffffff", "outline": "none"}]))
# Eggs in the bowl and the beaten egg.
for n in range(3):
    frames.append(frame("bowlEgg%d0000" % n, (80, 66),
                        [ell([0, 0, 80, 66], "#fffaf0e0", "#d8d0b8"), ell([24, 17, 32, 30], "#ffb820", "#d08000")]))
# Round, so that it stays inside the bowl as the contents turn; its streaks show the turning.
frames.append(frame("bowlEggMix0000", (180, 180),
                    [ell([0, 0, 180, 180], "#ffc830", "#d09010", 3), ell([30, 40, 80, 26], "#ffe070a0", "none"),
                     ell([84, 112, 60, 20], "#ffe070a0", "none"), ell([110, 60, 34, 14], "#fff0b0a0", "none")]))
# The toaster's hot plate, its front, the butter film and the butter block.
frames.append(frame("toaster0000", (330, 230),
                    [rr([0, 0, 330, 230], "#505458", "#202224", 24, 4), rr([14, 14, 302, 202], "#2e3034", "#606468", 16),
                     {"shape": "line", "from": [30, 60], "to": [300, 60], "width": 2, "fill": "#46484c"},
                     {"shape": "line", "from": [30, 115], "to": [300, 115], "width": 2, "fill": "#46484c"},
                     {"shape": "line", "from": [30, 170], "to": [300, 170], "width": 2, "fill": "#46484c"}]))
# The front: a steel bar with the heat dial and the lamp.
frames.append(frame("toasterC0000", (330, 50),
                    K.shaded("roundrect", [0, 0, 330, 50], "#8a8e94", 3, radius=14)
                    + K.shaded("circle", [24, 9, 32, 32], "#303234", 2)
                    + [K.line((40, 13), (40, 25), "#f0f0f0", 4), K.lay("circle", [286, 17, 16, 16], "#f86030", "#803010", 2),
                       K.line((80, 25), (260, 25), "#6a6e74", 4)]))
frames.append(frame("toasterButter0000", (270, 200),
                    [rr([0, 0, 270, 200], "#ffe27080", "#f0c040a0", 40), ell([40, 40, 80, 40], "#fff0a090", "none"),
                     ell([150, 120, 70, 34], "#fff0a090", "none")]))
# The butter block: a pale yellow slab, its cut top lighter, a knife groove.
for i in range(4):
    dy = (i % 2) * 2
    frames.append(frame("butter%04d" % i, (120, 90),
                        K.shaded("roundrect", [4, 14 + dy, 112, 70], "butter", 3, light=False, radius=10)
                        + [K.lay("roundrect", [4, 4 + dy, 112, 22], "#fff4b0", "#c09020", 2, radius=8),
                           K.line((30, 10 + dy), (60, 20 + dy), "#f0d060", 3), K.highlight([14, 30 + dy, 30, 10], "butter")]))
# Oil in the pan.
frames.append(frame("frypanOil0000", (260, 170), [ell([0, 0, 260, 170], "#f8d04080", "#e0b03080")]))
# Bacon: pieces in the pan (raw, cooked) and the two strips carried in and out.


def strip(w, h, meat, fat):
    return [rr([0, 0, w, h], meat, "#602020", 14, 2),
            {"shape": "line", "from": [10, h // 3], "to": [w - 10, h // 3], "width": 6, "fill": fat},
            {"shape": "line", "from": [10, 2 * h // 3], "to": [w - 10, 2 * h // 3], "width": 5, "fill": fat}]


frames.append(frame("roastMat00000", (120, 60), strip(120, 60, "#e87070", "#ffd8d0")))
frames.append(frame("roastMat00001", (120, 60), strip(120, 60, "#a04020", "#e0a070")))
for i, (meat, fat) in enumerate([("#e87070", "#ffd8d0"), ("#a04020", "#e0a070")]):
    layers = [dict(l, box=[l["box"][0] + 30, l["box"][1] + 45] + l["box"][2:]) if "box" in l else
              dict(l, **{"from": [l["from"][0] + 30, l["from"][1] + 45], "to": [l["to"][0] + 30, l["to"][1] + 45]})
              for l in strip(140, 40, meat, fat)]
    layers += [dict(l, box=[l["box"][0] + 30, l["box"][1] + 95] + l["box"][2:]) if "box" in l else
               dict(l, **{"from": [l["from"][0] + 30, l["from"][1] + 95], "to": [l["to"][0] + 30, l["to"][1] + 95]})
               for l in strip(140, 40, meat, fat)]
    frames.append(frame("frypanMat0%04d" % i, (200, 180), layers))
# The egg in the pan: raw, then fried.
frames.append(frame("roastMat10000", (140, 140),
                    [ell([0, 0, 140, 140], "#fffcf4c0", "#e0d8c8"), ell([46, 46, 48, 46], "#ffb020", "#d08000")]))
frames.append(frame("roastMat10001", (140, 140),
                    [ell([0, 0, 140, 140], "#fffaf0", "#c89040", 4), ell([46, 46, 48, 46], "#ff9810", "#c06000")]))
# Chicken: in the pan raw and roasted, salt and pepper over it, and carried in and out.
frames.append(frame("roastMat20000", (140, 80), [ell([0, 0, 140, 80], "#f8c8b0", "#b07860", 3), ell([30, 16, 50, 20], "#ffe0d0", "none")]))
frames.append(frame("roastMat20001", (140, 80), [ell([0, 0, 140, 80], "#c87830", "#804010", 3), ell([30, 16, 50, 20], "#e0a050", "none")]))
frames.append(frame("chickenSalt0000", (140, 80),
                    [ell([20 + (k * 37) % 100, 10 + (k * 23) % 60, 6, 6], "#ffffff", "#c0c0c0", 1) for k in range(14)]))
frames.append(frame("chickenPepper0000", (140, 80),
                    [ell([14 + (k * 41) % 110, 8 + (k * 29) % 64, 5, 5], "#302820", "none", 1) for k in range(16)]))
# Carried: a breast fillet, pink raw, golden brown with grill lines once roasted.
for i, c in enumerate(["chicken", "chickenDone"]):
    art = K.chunk([20, 40, 160, 100], c, 4)
    if i:
        art += [K.line((50 + 30 * k, 60), (70 + 30 * k, 120), K.darker(c, 0.7), 5) for k in range(4)]
    frames.append(frame("frypanMat2%04d" % i, (200, 180), art))
# Tuna and mayonnaise for the bowl.
frames.append(frame("bowlTuna0000", (180, 150),
                    [ell([10, 30, 160, 100], "#d8a0a0", "#805050", 3)]
                    + K.pieces([30, 45, 120, 70], "#e8b0a8", 9, 26, 17)))
# The mayonnaise squeezed over the tuna, then both mixed: in the upper part of tall frames
# (their middle at the bowl's contents, (240,550)), so they lie in the bowl's opening above its
# front (top at 527).
frames.append(frame("bowlMayo0000", (200, 200),
                    [{"shape": "line", "from": [24 + 19 * k, 30 + 16 * (k % 2)], "to": [43 + 19 * k, 46 - 16 * (k % 2)], "width": 10,
                      "fill": "#fffff0", "outline": "#c8c0a0"} for k in range(8)], trim=True))
frames.append(frame("bowlTunaMix0000", (240, 200),
                    [ell([26, 12, 188, 80], "#f8ece4", "#b89080", 3)]
                    + K.flakes([44, 20, 152, 60], "#f6dcd0", 11, 17)
                    + [K.line((56 + 28 * k, 28 + 10 * (k % 3)), (76 + 28 * k, 40 + 8 * (k % 2)), "#fffcf4", 6) for k in range(5)], trim=True))
# The plate and the slices of the plating.
frames.append(frame("dish0000", (320, 220), [ell([0, 0, 320, 220], "#ffffff", "#a0a8b0", 4), ell([30, 22, 260, 176], "#f0f4f8", "#d0d8e0")]))
# The slices the toaster browned, grill lines and all.
frames.append(frame("bread0000", (180, 170), slice_(180, 170, *TOASTED, grill_lines(180))))
# The toppings (the piece dropped on the toast) and their cards: each drawn as the food, the
# card showing the same drawing, so the player finds on the toast what the card promised.


def _sauce(color):
    def draw(box):
        x, y, w, h = box
        return [{"shape": "line", "from": [x + 10, y + 15 + k * 22], "to": [x + w - 10, y + 25 + k * 22], "width": 8,
                 "fill": color} for k in range(5)]
    return draw


def _tailless_shrimp(b):
    """The shrimp as the board leaves it: its tail twisted off, the raw body."""
    return [l for l in K.shrimp(K._inset(b, 0.04), "#9aa0b0") if l.get("shape") != "polygon"]


def _sausage_slices(b):
    """Three of the slices the board cut off the sausage, overlapping."""
    x, y, w, h = b
    s = min(w, h) * 0.58
    return sum((K.slice_disc([x + u * (w - s), y + v * (h - s), s, s], "sausage", "#f0a090", ring=0.1)
                + K.dots([x + u * (w - s) + s * 0.3, y + v * (h - s) + s * 0.3, s * 0.4, s * 0.4], "#fde0d8", 3, 3, 2 + k)
                for k, (u, v) in enumerate(((0, 0.1), (0.5, 0), (0.25, 0.9)))), [])


def _cheese_cubes(b):
    """Three of the pieces the board cut off the cheese."""
    x, y, w, h = b
    s = min(w, h) * 0.5
    out = []
    for u, v in ((0.05, 0.05), (0.95, 0.15), (0.45, 0.95)):
        cx, cy = x + u * (w - s), y + v * (h - s)
        out += K.shaded("roundrect", [cx, cy, s, s], "cheese", 2, radius=6)
        out.append(K.lay("ellipse", [cx + s * 0.3, cy + s * 0.35, s * 0.2, s * 0.16], K.darker("cheese", 0.85)))
    return out


def _pan_egg(b):
    """The egg as the pan fried it: a round white with its yolk in the middle."""
    x, y, w, h = b
    return [ell([x, y, w, h], "#fffaf0", "#c89040", 4), ell([x + w * 0.33, y + h * 0.33, w * 0.34, h * 0.33], "#ff9810", "#c06000")]


def _board_strawberry(b):
    """One strawberry as the board left it: its two halves side by side, apart."""
    x, y, w, h = b
    hw = (w - 8) / 2
    return K.strawberry_half([x + 2, y + 2, hw - 2, h - 4]) + K.strawberry_half([x + hw + 6, y + 2, hw - 2, h - 4])


def _choc_chip(b):
    """A chocolate chip: a small dark drop with a point on top."""
    x, y, w, h = b
    return [K.poly([(x + w * 0.5, y + h * 0.04), (x + w * 0.9, y + h * 0.72), (x + w * 0.5, y + h * 0.94),
                    (x + w * 0.1, y + h * 0.72)], "#5a2e14", "#2a1408", 2, fill2="#48240e"),
            K.highlight([x + w * 0.36, y + h * 0.36, w * 0.14, h * 0.22], "#5a2e14")]


def _mint(b):
    """A mint sprig's top: two pointed leaves from one stem, each with its middle vein."""
    x, y, w, h = b
    base = (x + w * 0.5, y + h * 0.92)
    out = []
    for tip in ((x + w * 0.08, y + h * 0.1), (x + w * 0.92, y + h * 0.14)):
        dx, dy = tip[0] - base[0], tip[1] - base[1]
        n = math.hypot(dx, dy)
        nx, ny = -dy / n, dx / n
        side = [(base[0] + dx * t + nx * math.sin(math.pi * t) * n * 0.3, base[1] + dy * t + ny * math.sin(math.pi * t) * n * 0.3)
                for t in [k / 8 for k in range(9)]]
        other = [(base[0] + dx * t - nx * math.sin(math.pi * t) * n * 0.3, base[1] + dy * t - ny * math.sin(math.pi * t) * n * 0.3)
                 for t in [k / 8 for k in range(8, 0, -1)]]
        out.append(K.poly(side + other, "#3cb050", "#1f6a28", 2, fill2="#30963e"))
        out.append(K.line(base, (base[0] + dx * 0.8, base[1] + dy * 0.8), "#8ad890", 2))
    return out


def _sprinkles(b):
    """A pinch of sugar sprinkles: short rods in bright colours, lying every way."""
    x, y, w, h = b
    out = []
    for k, c in enumerate(("#f04880", "#40a8f0", "#f8d030", "#60c050", "#f08830", "#b060e0", "#f04880")):
        u, v = ((k * 37) % 90) / 100 + 0.05, ((k * 53) % 80) / 100 + 0.1
        a = math.radians((k * 61) % 180)
        cx, cy = x + w * u, y + h * v
        dx, dy = math.cos(a) * w * 0.12, math.sin(a) * h * 0.12
        out.append(K.line((cx - dx, cy - dy), (cx + dx, cy + dy), c, 5))
    return out


# The menu's own fillings lie on the toast side by side: the egg between the bacon strips, the
# cheese between the sausage slices, each small enough to leave the other in sight. What a board
# step made of a filling is what lies on the toast: the strawberry toast's two berries as the
# board halved them, the rest of its toppings things that come ready (cream, chocolate chips,
# mint, sprinkles, honey), never a fruit no step cut.
TOP = [
    ("bacon", lambda b: K.bacon_strip(K._inset(b, 0.04), "#c85040", "#f8d8c0"), (90, 50)),
    ("egg", lambda b: _pan_egg(K._inset(b, 0.03)), (84, 84)),
    ("shrimp", _tailless_shrimp, (64, 46)),
    ("sausage", _sausage_slices, (80, 70)),
    ("cheese", _cheese_cubes, (84, 78)),
    ("tuna", lambda b: K.flakes(b, "#e8a8a0", 6, 5), (60, 50)),
    ("chicken", lambda b: K.chunk(K._inset(b, 0.05), "chickenDone", 4)
     + [K.line((b[0] + b[2] * (0.3 + 0.18 * k), b[1] + b[3] * 0.2), (b[0] + b[2] * (0.22 + 0.18 * k), b[1] + b[3] * 0.8),
               K.darker("chickenDone", 0.7), 4) for k in range(3)], (100, 70)),
    ("cream", lambda b: K.cream_dollop(K._inset(b, 0.06)), (52, 44)),
    ("lettuce", lambda b: K.lettuce_leaf(K._inset(b, 0.04)), (70, 48)),
    ("tomato", lambda b: K.slice_disc(K._inset(b, 0.04), "tomato", "#f05040", "#f8a090", "#fff0a0"), (80, 70)),
    ("cheese", None, (110, 100)),
    ("mayo", _sauce("#fffff0"), (150, 120)),
    ("ketchup", _sauce("#e02020"), (150, 120)),
    ("corn", lambda b: K.kernels(K._inset(b, 0.08)), (90, 90)),
    ("avocado", lambda b: K.fruit_half(K._inset(b, 0.05), "#3c6a20", "#c8e088", "#8a5a30", ring=0.1), (60, 60)),
    ("onion", lambda b: K.onion_ring(K._inset(b, 0.06)), (60, 60)),
    ("cucumber", lambda b: K.slice_disc(K._inset(b, 0.05), "cucumber", "#d8f0b0", seeds="#f4f8e0"), (60, 60)),
    ("broccoli", lambda b: K.broccoli(K._inset(b, 0.04)), (56, 54)),
    ("pepper", lambda b: K.pepper_ring(K._inset(b, 0.05)), (60, 60)),
    ("chocolate", lambda b: _choc_chip(b), (30, 30)),
    ("mint", lambda b: _mint(b), (44, 38)),
    ("strawberry", lambda b: _board_strawberry(b), (96, 56)),
    ("sprinkles", lambda b: _sprinkles(b), (36, 32)),
    ("honey", _sauce("#e8a018"), (150, 120)),
]
# The square cheese slice, told apart from the wedge by its shape.


def _cheese_slice(b):
    x, y, w, h = b
    out = K.shaded("roundrect", [x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.8], "cheese", 3, radius=6)
    return out + [K.lay("ellipse", [x + w * u, y + h * v, w * 0.12, h * 0.09], K.darker("cheese", 0.75), None)
                  for u, v in ((0.22, 0.26), (0.56, 0.5), (0.3, 0.64))]


# Pieces whose places lie near the toast's back edge: drawn that far below their place (in a
# frame taller by twice as much), so that they lie on the crumb, not up over the crust; the
# broccoli, whose lowest place lies near the front edge, as far above it.
LOWER = {"broccoli": -4, "sausage": 10, "cream": 8, "lettuce": 10, "strawberry": 24, "sprinkles": 6}


for i, (name, draw, size) in enumerate(TOP):
    w, h = size
    draw = draw or _cheese_slice
    d = LOWER.get(name, 0)
    frames.append(frame("mat%04d" % i, (w, h + 2 * abs(d)), draw([0, abs(d) + d, w, h])))
    card = [rr([0, 0, 100, 100], "#fff8e8", "#a07040", 16, 3)]
    if name in ("mayo", "ketchup", "honey"):
        color = {"mayo": "#fffff0", "ketchup": "#e02020", "honey": "#e8a018"}[name]
        zig = [(18 + 16 * k, 30 + 14 * (k % 2) + 8 * (k // 2)) for k in range(5)] + [(82, 60), (18, 72)]
        card += K.path(zig, K.darker(color, 0.75), 13) + K.path(zig, color, 8)
    else:
        card += K.fit(draw([0, 0, w, h]), [0, 0, w, h], [14, 14, 72, 72])
    frames.append({"name": "sPic%04d" % i, "size": [100, 100], "layers": card})

atlas = K.Atlas("cook0")
atlas.frames = frames
atlas.write()
