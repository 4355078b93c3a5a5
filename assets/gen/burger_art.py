#!/usr/bin/env python3
"""Writes assets/atlases/cook4.json, the hamburger shop's stand-in cooking pictures.

Sizes follow the scenes: the dragged foods cover the drag hand's start, the pan and the
gridiron lie under the take-out hand, the sauce pictures are 216 x 124 like the painted
area, the griddle's butter film is 270 x 200 from the painting surface's corner (105, 400).
"""
from artkit import Atlas

F = []


def frame(name, size, layers=None, emoji=None, emoji_box=None, label=None, **kw):
    f = {"name": name, "size": list(size)}
    if layers:
        f["layers"] = layers
    if emoji:
        f["emoji"] = emoji
        if emoji_box:
            f["emojiBox"] = list(emoji_box)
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


def emo(box, e, alpha=None):
    d = {"shape": "emoji", "box": [int(round(v)) for v in box], "emoji": e}
    if alpha is not None:
        d["alpha"] = alpha
    return d


# ---- the square griddle and the bun halves -------------------------------------------------
frame("frypanSq0000", (300, 250), [rr((0, 0, 300, 250), "#5a5e66", "#2a2c30", 5, 26),
                                   rr((16, 16, 268, 218), "#7a7e88", "#3a3c42", 3, 18)]
      + [line((30, 30 + 30 * i), (270, 30 + 30 * i), "#6a6e78", 2) for i in range(7)])
frame("frypanSqC0000", (300, 60), [rr((0, 0, 300, 60), "#3a3c42", "#1a1c20", 4, 14),
                                  text((0, 12, 300, 36), "GRIDDLE", "#c8ccd4", 18)])
frame("frypanSqOil0000", (270, 200), [rr((0, 0, 270, 200), "#f8e07080", "#e0b84000", 1, 20)])
frame("butter", (110, 80), count=3, layers=[rr((4, 8, 102, 64), "#f8e888", "#b09030", 3, 10),
                                             text((4, 20, 102, 40), "BUTTER", "#806010", 16)])
for h, (name, top) in enumerate([("TOP BUN", True), ("BOTTOM", False)]):
    for f, (fill, mark) in enumerate([("#f0c070", "#c08840"), ("#c07830", "#804010")]):
        layers = [ell((5, 10, 140, 140), fill, "#6a3810", 4)]
        if top:
            layers += [ell((40, 40, 10, 6), "#fff4d0", "none", 0), ell((80, 30, 10, 6), "#fff4d0", "none", 0),
                       ell((95, 70, 10, 6), "#fff4d0", "none", 0), ell((55, 90, 10, 6), "#fff4d0", "none", 0)]
        else:
            layers += [ell((25, 30, 100, 100), mark, "none", 0, fill2=fill)]
        layers.append(text((5, 130, 140, 26), name + (" toasted" if f else ""), "#402010", 13))
        frame("frySqMat%d%04d" % (h, f), (150, 160), layers)

# ---- the gridiron --------------------------------------------------------------------------
frame("gridiron0000", (300, 230), [rr((0, 0, 300, 230), "#30302e", "#101010", 5, 18)]
      + [line((20, 22 + 31 * i), (280, 22 + 31 * i), "#8a8a88", 6) for i in range(7)]
      + [line((20 + 52 * i, 20), (20 + 52 * i, 210), "#5a5a58", 3) for i in range(6)])
GRILL = [("BULGOGI", "#c06860", "#6a3018", "🥩"), ("STEAK", "#b04848", "#5a2010", "🥩"),
         ("PATTY", "#d08878", "#704020", "🍖")]
for i, (name, raw, done, e) in enumerate(GRILL):
    for f, fill in enumerate([raw, done]):
        layers = [ell((5, 15, 180, 120), fill, "#3a1808", 4)]
        if f:
            layers += [line((40, 40 + 22 * k), (150, 30 + 22 * k), "#2a1004", 6) for k in range(4)]
        layers += [emo((70, 40, 50, 50), e), text((5, 100, 180, 28), name, "#fff0e0", 16)]
        frame("gridironMat%d%04d" % (i, f), (190, 150), layers)
frame("gridironSalt0000", (190, 150), [ell((30 + 23 * (k % 6), 35 + 19 * (k // 6), 6, 6), "#ffffff", "none", 0)
                                       for k in range(24)])
frame("gridironPepper0000", (190, 150), [ell((40 + 23 * (k % 6), 45 + 19 * (k // 6), 5, 5), "#202020", "none", 0)
                                         for k in range(24)])

# ---- the frying pan's foods ----------------------------------------------------------------
frame("frypanOil0000", (260, 170), [ell((0, 0, 260, 170), "#f8d85070", "#d0a02000", 1)])
PACKS = [("BACON", "🥓"), ("CHICKEN", "🍗"), ("SHRIMP", "🍤"), ("POTATO", "🍟")]
for i, (name, e) in enumerate(PACKS):
    for f, (fill, tag) in enumerate([("#f4f0e8", "raw"), ("#f8e0b0", "cooked")]):
        frame("frypanMat%d%04d" % (i, f), (150, 170),
              [rr((4, 4, 142, 162), fill, "#6a4020", 3, 16), emo((25, 20, 100, 100), e),
               text((4, 120, 142, 24), name, "#503018", 15), text((4, 142, 142, 20), tag, "#806040", 12)])
ROAST = [("roastMat0", (110, 40), "#e8a0a0", "#a04020", "🥓"), ("roastMat1", (150, 100), "#fffff0", "#f8f0d0", "🍳"),
         ("roastMat2", (160, 80), "#f0c8b0", "#b86828", "🍗"), ("roastMat3", (64, 48), "#f8b8a0", "#e06030", "🍤"),
         ("roastMat4", (140, 70), "#f8f0c0", "#e8b040", "🍟")]
for name, (w, h), raw, done, e in ROAST:
    for f, fill in enumerate([raw, done]):
        frame(name + "%04d" % f, (w, h), [ell((2, 2, w - 4, h - 4), fill, "#6a3010", 3),
                                          emo((w / 2 - min(w, h) * 0.4, h / 2 - min(w, h) * 0.4,
                                               min(w, h) * 0.8, min(w, h) * 0.8), e)])
frame("frypanSalt0000", (160, 80), [ell((25 + 22 * (k % 6), 18 + 16 * (k // 6), 6, 6), "#ffffff", "none", 0)
                                    for k in range(18)])
frame("frypanPepper0000", (160, 80), [ell((35 + 22 * (k % 5), 22 + 16 * (k // 5), 5, 5), "#202020", "none", 0)
                                      for k in range(15)])

# ---- the burger stack ----------------------------------------------------------------------
frame("dish0000", (320, 120), [ell((0, 10, 320, 110), "#e8ecf0", "#8890a0", 4), ell((30, 25, 260, 80), "#f8fafc", "#c0c8d0", 2)])
frame("tray0000", (420, 300), [rr((0, 0, 420, 300), "#c83828", "#701810", 5, 24),
                               rr((20, 20, 380, 260), "#f4e8d0", "#c0a070", 3, 14)])
frame("breadB0000", (230, 70), [ell((0, 0, 230, 70), "#e8b060", "#6a3810", 4), rr((10, 5, 210, 25), "#f8dca0", "none", 0, 8)])
frame("breadT0000", (240, 110), [{"shape": "polygon", "points": [[0, 100], [20, 40], [70, 8], [170, 8], [220, 40], [240, 100]],
                                   "fill": "#e8a850", "outline": "#6a3810", "outlineWidth": 4}]
      + [ell((40 + 35 * k, 30 + 18 * (k % 2), 10, 6), "#fff4d0", "none", 0) for k in range(5)])
PIECES = [  # id: size, fill, emoji, label
    ((230, 55), "#7a3a18", "🥩", "BULGOGI"), ((230, 55), "#5a2410", "🥩", "STEAK"),
    ((230, 50), "#f0a0a0", "🍖", "HAM"), ((150, 30), "#d86050", "🥓", None),
    ((230, 60), "#d89040", "🍗", "CHICKEN"), ((210, 50), "#f8d840", "🍍", "PINEAPPLE"),
    ((80, 50), "#f88858", "🍤", None), ((90, 35), "#e03828", "🍅", None), ((70, 30), "#e84838", "🍅", None),
    ((80, 30), "#d83020", "🍅", None), ((220, 60), "#fffff0", "🍳", "EGG"), ((250, 40), "#50b040", "🥬", "LETTUCE"),
    ((60, 25), "#60a030", "🥒", None), ((240, 40), "#f8c830", "🧀", "CHEESE"), ((80, 40), "#f0f0e0", "🧅", None),
    ((90, 45), "#f8d020", "🧀", None), ((230, 40), "#a0d070", "🥗", "CABBAGE"),
]
for k, ((w, h), fill, e, label) in enumerate(PIECES):
    layers = [ell((2, 2, w - 4, h - 4), fill, "#3a2010", 3)]
    if label:
        layers += [emo((8, h / 2 - 16, 32, 32), e), text((40, 4, w - 48, h - 8), label, "#ffffff", 14)]
    else:
        layers += [emo((w / 2 - h / 2 + 4, 4, h - 8, h - 8), e)]
    frame("mat%d0000" % k, (w, h), layers)
CARD = [("BULGOGI", "🥩"), ("STEAK", "🥩"), ("HAM", "🍖"), ("BACON", "🥓"), ("CHICKEN", "🍗"),
        ("PINEAPPLE", "🍍"), ("SHRIMP", "🍤"), ("TOMATO", "🍅"), ("EGG", "🍳"), ("LETTUCE", "🥬"),
        ("PICKLE", "🥒"), ("CHEESE", "🧀"), ("ONION", "🧅"), ("CHEESE", "🧀"), ("CABBAGE", "🥗")]
for f, (name, e) in enumerate(CARD):
    frame("decoPic%04d" % f, (100, 100), [rr((2, 2, 96, 96), "#fff8e8", "#a06830", 4, 16), emo((22, 8, 56, 56), e),
                                          text((4, 66, 92, 26), name, "#603010", 13)])
SAUCES = [("KETCHUP", "#d82818"), ("MUSTARD", "#f0c020"), ("BBQ", "#7a3010"), ("MAYO", "#fff8e0")]
for n, (name, fill) in enumerate(SAUCES):
    frame("saucePic%04d" % n, (160, 150), [rr((2, 2, 156, 146), "#fff8e8", "#a06830", 4, 18),
                                           ell((30, 20, 100, 70), fill, "#402000", 3), text((6, 100, 148, 36), name, "#603010", 18)])
    frame("sauce%04d" % n, (216, 124), [ell((4, 14, 208, 96), fill + "e0", "#40200060", 2)]
          + [ell((14 + 40 * k, 60 + 24 * (k % 2), 36, 40), fill, "none", 0) for k in range(5)])
    frame("creamTong%04d" % n, (110, 210), [rr((38, 0, 22, 140), "#b0b8c0", "#404850", 3, 8),
                                            ell((18, 120, 60, 60), fill, "#402000", 3),
                                            rr((28, 180, 40, 28), "#606870", "#303438", 2, 6)])

# ---- the side dish -------------------------------------------------------------------------
SIDES = [("FRIES", "🍟", ("감자튀김", "FRIES", "ポテト")), ("CORN SALAD", "🥗", ("콘샐러드", "CORN SALAD", "コーンサラダ"))]
for i, (name, e, caps) in enumerate(SIDES):
    frame("sidePic%04d" % i, (170, 210), [rr((2, 2, 166, 206), "#fff8e8", "#a06830", 5, 20), emo((25, 55, 120, 120), e)])
    for j, cap in enumerate(caps):
        frame("sideTxt%04d" % (3 * i + j), (150, 40), [rr((0, 0, 150, 40), "#f8d070", "#a06830", 2, 10),
                                                       text((4, 4, 142, 32), cap, "#603010", 16)])
    frame("side0%03d" % i, (170, 170), [ell((5, 40, 160, 125), "#f4f4f4", "#8890a0", 4), emo((25, 10, 120, 120), e),
                                         text((5, 140, 160, 26), name, "#603010", 14)])

# ---- the corn salad bowl -------------------------------------------------------------------
frame("bowlCorn0000", (260, 100), [ell((0, 0, 260, 100), "#f8d848", "#a08010", 3)]
      + [ell((20 + 28 * (k % 8), 18 + 22 * (k // 8), 14, 14), "#fff080", "#c0a020", 1) for k in range(24)])
for n, (name, fill, dot, e) in enumerate([("CORN", "#f8e060", "#fff090", "🌽"), ("ONION", "#f4f0f8", "#d8c8e8", "🧅"),
                                          ("GREEN", "#60b040", "#408020", "🫑"), ("RED", "#e04030", "#a02010", "🫑")]):
    frame("bowlMat%d0000" % n, (150, 130), [ell((6, 40, 138, 86), fill, "#402000", 3)]
          + [rr((24 + 26 * (k % 4), 56 + 20 * (k // 4), 16, 14), dot, "#40200080", 1, 3) for k in range(8)]
          + [emo((50, 0, 50, 50), e)])
frame("bowlMayo0000", (200, 80), [ell((0, 10, 200, 60), "#fffcf0d0", "#d0c8b0", 2)]
      + [line((20 + 30 * k, 30), (40 + 30 * k, 55), "#f0e8d0", 8) for k in range(5)])
frame("bowlCornMix0000", (260, 110), [ell((0, 0, 260, 110), "#f4e890", "#a08010", 3)]
      + [rr((20 + 27 * (k % 8), 16 + 22 * (k // 8), 14, 14), ["#f8d040", "#e04030", "#60b040", "#f4f0f8"][k % 4], "none", 0, 3)
         for k in range(32)])

A = Atlas("cook4")
A.frames = F
A.write()
