#!/usr/bin/env python3
"""Writes the toast shop's cooking pictures into assets/atlases/cook0.json (after the frames
already there, which it keeps): breads, the egg bowl layers, the toaster, bacon, eggs,
chicken, tuna, the plate and the 24 toppings with their cards. Run it again after a change."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = os.path.join(HERE, "..", "atlases", "cook0.json")
MARK = "toast:"  # frames written here carry no marker; they are recognised by name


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


def text(box, t, color="#402010", size=16):
    return {"shape": "text", "box": box, "text": t, "color": color, "size": size, "bold": True}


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
# The slice of the egg dip and the toaster: plain, soaked in egg, toasted.
B = (170, 170)
frames.append(frame("loafBread0000", B, slice_(*B, "#d8a060", "#fff4dc")))
frames.append(frame("loafBread0001", B, slice_(*B, "#e0b040", "#ffe070",
                                               [ell([40, 60, 40, 24], "#fff0a0", "none"),
                                                ell([95, 100, 36, 20], "#fff0a0", "none")])))
frames.append(frame("loafBread0002", B, slice_(*B, "#8a4a18", "#d89848",
                                               [{"shape": "line", "from": [40, 70], "to": [130, 70], "width": 5, "fill": "#a06020"},
                                                {"shape": "line", "from": [40, 110], "to": [130, 110], "width": 5, "fill": "#a06020"}])))
# The dip mask: the slice shows whole, sinks (its lower part under the egg), comes up again.
N = 54
for i in range(N):
    if i < 22:
        cut = int(80 * i / 21)
    elif i < 32:
        cut = 80
    else:
        cut = int(80 * (N - 1 - i) / (N - 33)) if i < N - 1 else 0
    frames.append(frame("breadMask%04d" % i, B,
                        [{"shape": "rect", "box": [0, 0, B[0], B[1] - cut], "fill": "#ffffff", "outline": "none"}]))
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
frames.append(frame("toasterC0000", (330, 50),
                    [rr([0, 0, 330, 50], "#8a8e94", "#303234", 14, 3), text([0, 8, 330, 34], "TOASTER", "#202224", 18)]))
frames.append(frame("toasterButter0000", (270, 200),
                    [rr([0, 0, 270, 200], "#ffe27080", "#f0c040a0", 40), ell([40, 40, 80, 40], "#fff0a090", "none"),
                     ell([150, 120, 70, 34], "#fff0a090", "none")]))
for i in range(4):
    frames.append(frame("butter%04d" % i, (120, 90),
                        [rr([4, 14 + (i % 2) * 2, 112, 70], "#ffe070", "#c09020", 10, 3),
                         rr([4, 4 + (i % 2) * 2, 112, 22], "#fff4b0", "#c09020", 8), text([4, 34, 112, 30], "BUTTER", "#806010", 14)]))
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
frames.append(frame("frypanMat20000", (200, 180), [ell([20, 40, 160, 100], "#f8c8b0", "#b07860", 3), text([20, 74, 160, 30], "CHICKEN", "#805040", 16)]))
frames.append(frame("frypanMat20001", (200, 180), [ell([20, 40, 160, 100], "#c87830", "#804010", 3), text([20, 74, 160, 30], "CHICKEN", "#f8e0c0", 16)]))
# Tuna and mayonnaise for the bowl.
frames.append(frame("bowlTuna0000", (180, 150),
                    [ell([10, 30, 160, 100], "#d8a0a0", "#805050", 3), ell([40, 50, 50, 30], "#f0c8c0", "none"),
                     ell([100, 70, 44, 26], "#f0c8c0", "none"), text([10, 100, 160, 26], "TUNA", "#603030", 16)]))
# Drawn in the frame's top part: its lower part is behind the bowl's front.
frames.append(frame("bowlMayo0000", (200, 90),
                    [{"shape": "line", "from": [14, 8 + 10 * (k % 2)], "to": [186, 18 - 10 * (k % 2) + k * 5], "width": 9, "fill": "#fffff0", "outline": "#d8d0b0"} for k in range(4)]))
# The plate and the slices of the plating.
frames.append(frame("dish0000", (320, 220), [ell([0, 0, 320, 220], "#ffffff", "#a0a8b0", 4), ell([30, 22, 260, 176], "#f0f4f8", "#d0d8e0")]))
frames.append(frame("bread0000", (180, 170), slice_(180, 170, "#b06828", "#f0c070")))
# The toppings (the piece dropped on the toast) and their cards.
TOP = [
    ("bacon", "🥓", (90, 50)), ("egg", "🍳", (110, 110)), ("shrimp", "🍤", (70, 60)), ("ham", "🍖", (80, 70)),
    ("cheese", "🧀", (120, 110)), ("tuna", "🐟", (60, 50)), ("chicken", "🍗", (100, 70)), ("berry", "🍓", (56, 56)),
    ("lettuce", "🥬", (80, 80)), ("tomato", "🍅", (80, 70)), ("cheese", "🧀", (110, 100)), ("mayo", None, (150, 120)),
    ("ketchup", None, (150, 120)), ("corn", "🌽", (90, 90)), ("avocado", "🥑", (60, 60)), ("onion", "🧅", (60, 60)),
    ("cucumber", "🥒", (60, 60)), ("broccoli", "🥦", (60, 60)), ("pepper", "🫑", (60, 60)), ("blueberry", "🫐", (40, 40)),
    ("banana", "🍌", (60, 60)), ("kiwi", "🥝", (70, 70)), ("cherry", "🍒", (50, 50)), ("cream", "🍦", (110, 110)),
]
for i, (name, emoji, size) in enumerate(TOP):
    if emoji:
        frames.append({"name": "mat%04d" % i, "size": list(size), "emoji": emoji})
    else:
        color = "#fffff0" if name == "mayo" else "#e02020"
        w, h = size
        frames.append(frame("mat%04d" % i, size,
                            [{"shape": "line", "from": [10, 15 + k * 22], "to": [w - 10, 25 + k * 22], "width": 8, "fill": color} for k in range(5)]))
    card = [rr([0, 0, 100, 100], "#fff8e8", "#a07040", 16, 3), text([0, 74, 100, 22], name.upper(), "#604020", 13)]
    if emoji:
        frames.append({"name": "sPic%04d" % i, "size": [100, 100], "layers": card, "emoji": emoji, "emojiBox": [18, 6, 64, 64]})
    else:
        color = "#fffff0" if name == "mayo" else "#e02020"
        card += [{"shape": "line", "from": [20, 20 + k * 16], "to": [80, 30 + k * 16], "width": 7, "fill": color} for k in range(3)]
        frames.append({"name": "sPic%04d" % i, "size": [100, 100], "layers": card})

names = {f["name"] for f in frames}
with open(PATH, encoding="utf-8") as fh:
    lines = fh.read().split("\n")
# Keep every line of frames not written here; the frames array ends at the line "  ]".
head_end = lines.index('  "frames": [')
tail_start = max(i for i, l in enumerate(lines) if l == "  ]")
kept = [l.rstrip(",") for l in lines[head_end + 1:tail_start]
        if not any('"name": "%s"' % n in l for n in names)]
out = [json.dumps(f, ensure_ascii=False) for f in frames]
body = ["    " + l.strip() for l in kept] + ["    " + l for l in out]
text_out = "\n".join(lines[:head_end + 1] + [l + "," for l in body[:-1]] + [body[-1]] + lines[tail_start:])
json.loads(text_out)
with open(PATH, "w", encoding="utf-8") as fh:
    fh.write(text_out)
print("cook0:", len(kept), "kept,", len(out), "written")
