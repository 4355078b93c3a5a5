#!/usr/bin/env python3
"""Writes the street's stand-in art manifests and skeleton data.

    python3 assets/gen/street_art.py

Outputs (committed): atlases/street.json, atlases/street_ani.json, atlases/png.json,
bitmaps/StreetBg.json, bitmaps/StreetBg2.json, skeletons/street.xml. The walking grid is
drawn into the back picture as paths, so it must match InStreet's MAP_ARR.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

WALK = ["13", "12-14", "11-15", "10-12,14-15", "9-11,14-15,17", "8-11,14-17",
        "7-11,14,16-18,21", "6-10,14,17-23", "0,5-10,14,18-24", "0-1,4-9,14,19-24",
        "1-2,4-6,19-24", "2-6,19-20,22-24", "3-6,19,22-24", "4-6,22-24", "5-6,21-24",
        "6-7,20-21,24-25", "7-8,19-20,25-26", "8-10,18-19,26-27", "9-11,16-18,27-28",
        "10-12,15-17,28-29", "12-15,29-30", "13-14,30"]


def cells():
    for row, spec in enumerate(WALK):
        for part in spec.split(","):
            a, _, b = part.partition("-")
            for col in range(int(a), int(b or a) + 1):
                yield col, row


SHOPS = [  # English name, roof, wall, sign emoji, menu toppings
    ("Toast", "#e89a3c", "#fff3d8", "🍞", ["🥓", "🍤", "🧀", "🐟", "🍗", "🍓"]),
    ("Pizza", "#d8402e", "#fff0e0", "🍕", ["🍤", "🍗", "🥩", "🥔", "🍍", "🍄"]),
    ("Cupcake", "#f07cb8", "#fff0f8", "🧁", ["🍒", "🥝", "🍋", "🍌", "🍇", "🍓"]),
    ("Pasta", "#3c9a48", "#f4fff0", "🍝", ["🍅", "🍗", "🦐", "🥚", "🐚", "🌶"]),
    ("Burger", "#c83c2c", "#fff6d0", "🍔", ["🥩", "🥩", "🥚", "🍗", "🍍", "🍤"]),
    ("Snack", "#e8641e", "#fff0e8", "🍢", ["🌶", "🍤", "🌭", "🍥"]),
    ("Sushi", "#2c4a80", "#f0f4ff", "🍣", ["🦐", "🐟", "🥩", "🐙", "🥚", "🐟"]),
    ("Cutlet", "#8a5628", "#fff4e4", "🍖", ["🐖", "🍛", "🐟", "🧀"]),
    ("Smoothie", "#28aa9c", "#eafffc", "🥤", ["🍓", "🥭", "🍇", "🍍"]),
    ("Cake", "#a878d0", "#f8f0ff", "🍰", ["🍓", "🍫", "🧀", "🍠", "🍦", "🍇"]),
    ("Chinese", "#c01e1e", "#fff4d8", "🥡", ["🍜", "🌶", "🍤", "🍚", "🥟", "🥠"]),
    ("Pie", "#a8642c", "#fff6e8", "🥧", ["🍎", "🎃", "🍒", "🍋", "🥜", "🍫"]),
]
NAMES = [  # ko, en, ja, as the frame order of the localized pictures
    ("토스트", "Toast", "トースト"), ("피자", "Pizza", "ピザ"),
    ("컵케이크", "CupCake", "カップケーキ"), ("스파게티", "Spaghetti", "スパゲティ"),
    ("버거", "Burger", "バーガー"), ("분식", "Snack", "スナック"), ("초밥", "Sushi", "寿司"),
    ("돈까스", "Cutlet", "カツレツ"), ("스무디", "Smoothie", "スムージー"),
    ("케이크", "Cake", "ケーキ"), ("중국집", "Chinese", "中華"), ("파이", "Pie", "パイ"),
]
# The street's pictures are resident from the street through every dish: stored trimmed to
# their paint with one clear texel round it, so they draw exactly as whole.
STREET_DEFAULTS = {"outline": "#402000", "trim": 1}
# Deco props: picture name -> (size, layers); pivots live in InStreet's DECO_ARR.
TREE = lambda w, h, leaf: [
    {"shape": "rect", "box": [w // 2 - 5, h - 30, 10, 30], "fill": "#7a4a22", "outline": "#4a2a10"},
    {"shape": "circle", "box": [2, 0, w - 4, h - 26], "fill": leaf, "outline": "#2a6a2a"}]
BED = lambda w, h, flower: [
    {"shape": "ellipse", "box": [0, 8, w, h - 8], "fill": "#4c9c3c", "outline": "#2a6a2a"},
    {"shape": "emoji", "box": [4, 0, h - 10, h - 10], "emoji": flower},
    {"shape": "emoji", "box": [w - h + 6, 2, h - 10, h - 10], "emoji": flower}]
DECO = {
    "deco0": ((64, 92), TREE(64, 92, "#3f9e3f")),
    "deco1": ((64, 92), TREE(64, 92, "#52b04a")),
    "deco2": ((72, 48), BED(72, 48, "🌷")),
    "deco3": ((72, 48), BED(72, 48, "🌻")),
    "deco4": ((72, 48), BED(72, 48, "🌹")),
    "deco5": ((72, 48), BED(72, 48, "🌼")),
    "deco6": ((184, 54), [
        {"shape": "roundrect", "box": [8, 10, 168, 16], "fill": "#b07840", "outline": "#603a18"},
        {"shape": "roundrect", "box": [8, 28, 168, 12], "fill": "#b07840", "outline": "#603a18"},
        {"shape": "rect", "box": [20, 38, 8, 16], "fill": "#505050", "outline": "none"},
        {"shape": "rect", "box": [156, 38, 8, 16], "fill": "#505050", "outline": "none"}]),
    "deco7": ((126, 56), [
        {"shape": "ellipse", "box": [0, 16, 126, 40], "fill": "#6cbf5a", "outline": "#2a6a2a"},
        {"shape": "emoji", "box": [40, 0, 44, 44], "emoji": "🌳"}]),
    "deco8": ((126, 62), [
        {"shape": "ellipse", "box": [0, 20, 126, 42], "fill": "#4a9ad8", "outline": "#2a5a90"},
        {"shape": "emoji", "box": [50, 4, 30, 30], "emoji": "🦆"}]),
    "deco9": ((86, 62), [{"shape": "emoji", "box": [10, 0, 66, 62], "emoji": "🌲"}]),
    "deco10": ((86, 50), [{"shape": "emoji", "box": [18, 0, 50, 50], "emoji": "🌳"}]),
    "deco11": ((146, 44), [
        {"shape": "rect", "box": [0, 18, 146, 6], "fill": "#f4f4f4", "outline": "#909090"},
        {"shape": "rect", "box": [0, 32, 146, 6], "fill": "#f4f4f4", "outline": "#909090"},
        {"shape": "rect", "box": [4, 8, 8, 36], "fill": "#ffffff", "outline": "#909090"},
        {"shape": "rect", "box": [70, 8, 8, 36], "fill": "#ffffff", "outline": "#909090"},
        {"shape": "rect", "box": [134, 8, 8, 36], "fill": "#ffffff", "outline": "#909090"}]),
    "deco12": ((92, 44), [
        {"shape": "ellipse", "box": [0, 10, 92, 34], "fill": "#58a84a", "outline": "#2a6a2a"},
        {"shape": "emoji", "box": [30, 0, 30, 30], "emoji": "🍀"}]),
    "deco13": ((80, 50), [{"shape": "emoji", "box": [16, 0, 48, 50], "emoji": "🪴"}]),
    "deco14": ((80, 50), [{"shape": "emoji", "box": [16, 0, 48, 50], "emoji": "🚲"}]),
    "deco15": ((80, 46), [{"shape": "emoji", "box": [18, 0, 44, 46], "emoji": "🪨"}]),
    "deco16": ((334, 62), [
        {"shape": "roundrect", "box": [0, 18, 334, 44], "fill": "#8fd06a", "outline": "#3a7a2a"},
        {"shape": "emoji", "box": [20, 0, 40, 40], "emoji": "🌷"},
        {"shape": "emoji", "box": [150, 0, 40, 40], "emoji": "🌸"},
        {"shape": "emoji", "box": [274, 0, 40, 40], "emoji": "🌷"}]),
    "deco17": ((110, 90), [
        {"shape": "rect", "box": [50, 30, 10, 60], "fill": "#404040", "outline": "#202020"},
        {"shape": "emoji", "box": [30, 0, 50, 44], "emoji": "🏮"}]),
    "deco18": ((84, 52), [{"shape": "emoji", "box": [16, 0, 52, 52], "emoji": "⛲"}]),
}


def lang_frames(prefix, size, texts, emoji=None, fill="#ffd34a", color="#5a2a00"):
    frames = []
    for i, t in enumerate(texts):
        layers = [{"shape": "roundrect", "fill": fill, "fill2": "#f0a020",
                   "outline": "#7a4010", "outlineWidth": 3}]
        if emoji:
            layers.append({"shape": "emoji", "box": [size[0] // 2 - 22, 6, 44, 44],
                           "emoji": emoji})
            box = [4, size[1] - 26, size[0] - 8, 22]
        else:
            box = [4, 4, size[0] - 8, size[1] - 8]
        layers.append({"shape": "text", "box": box, "text": t, "color": color, "size": 18,
                       "bold": True})
        frames.append({"name": "%s%04d" % (prefix, i), "size": list(size), "layers": layers})
    return frames


def digits(prefix, size, fill, outline):
    return {"name": prefix, "count": 10, "size": list(size), "label": "{i}",
            "labelColor": fill, "labelOutline": outline, "labelSize": size[1] - 2,
            "labelBold": True}


def street_atlas():
    fr = []
    for name, (size, layers) in DECO.items():
        fr.append({"name": name + "0000", "size": list(size), "layers": layers})
    fr.append({"name": "bubbleBg0000", "size": [90, 76], "layers": [
        {"shape": "polygon", "points": [[36, 56], [54, 56], [45, 76]], "fill": "#ffffff",
         "outline": "#8a6a4a"},
        {"shape": "roundrect", "box": [0, 0, 90, 62], "fill": "#ffffff", "outline": "#8a6a4a",
         "radius": 18}]})
    fr.append({"name": "goldObj0000", "size": [70, 56], "layers": [
        {"shape": "emoji", "box": [13, 6, 44, 44], "emoji": "🪙"}]})
    for s, (_, roof, wall, sign, tops) in enumerate(SHOPS):
        for m, top in enumerate(tops):
            fr.append({"name": "popRecipe_%d_%d0000" % (s, m), "size": [70, 56], "layers": [
                {"shape": "ellipse", "box": [3, 30, 64, 24], "fill": "#ffffff",
                 "outline": "#b0a090"},
                {"shape": "emoji", "box": [14, 4, 42, 42], "emoji": sign},
                {"shape": "emoji", "box": [44, 24, 24, 24], "emoji": top}]})
    # shop panel
    fr.append({"name": "popBg0000", "size": [480, 800], "layers": [
        {"shape": "rect", "fill": "#ffe9c4", "fill2": "#ffd79a"},
        {"shape": "roundrect", "box": [10, 80, 460, 500], "fill": "#fff7e6", "outline": "#c08040",
         "outlineWidth": 4, "radius": 24},
        {"shape": "rect", "box": [0, 585, 480, 215], "fill": "#f2b468", "outline": "none"}]})
    for s, n in enumerate(NAMES):
        for lang, text in enumerate(n):
            fr.append({"name": "popShopName%04d" % (s * 3 + lang), "size": [260, 50], "layers": [
                {"shape": "roundrect", "fill": SHOPS[s][1], "outline": "#5a3010",
                 "outlineWidth": 3, "radius": 20},
                {"shape": "text", "box": [10, 4, 240, 42], "text": text, "color": "#ffffff",
                 "size": 28, "bold": True, "outline": "#5a3010"}]})
    fr.append({"name": "popStarBg0000", "size": [40, 40], "shape": "star", "fill": "#d8c8a8",
               "outline": "#a08860", "inner": 0.45})
    fr.append({"name": "popStar0000", "size": [40, 40], "shape": "star", "fill": "#ffd020",
               "fill2": "#ff9a00", "outline": "#a06000", "inner": 0.45})
    fr.append({"name": "popLvTxt0000", "size": [26, 20], "layers": [
        {"shape": "text", "text": "Lv.", "color": "#7a3a10", "size": 16, "bold": True}]})
    fr.append({"name": "popBarBg0000", "size": [190, 16], "shape": "roundrect",
               "fill": "#7a5030", "outline": "#4a2a10", "radius": 8})
    fr.append({"name": "popBar0000", "size": [184, 10], "shape": "roundrect",
               "fill": "#7ee04a", "fill2": "#3aa020", "outline": "none", "radius": 5})
    fr.append({"name": "popBarGloss0000", "size": [184, 3], "shape": "rect",
               "fill": "#ffffff80", "outline": "none"})
    fr.append({"name": "questionBtn0000", "size": [40, 40], "layers": [
        {"shape": "circle", "fill": "#5ab0f0", "outline": "#1a5a90", "outlineWidth": 3},
        {"shape": "text", "text": "?", "color": "#ffffff", "size": 26, "bold": True}]})
    for i, t in enumerate(["레벨업", "Level up", "レベルアップ"]):
        fr.append({"name": "popUpgradeBtn%04d" % i, "size": [190, 66], "layers": [
            {"shape": "roundrect", "fill": "#6ad040", "fill2": "#36a020", "outline": "#1f6a10",
             "outlineWidth": 3, "radius": 16},
            {"shape": "text", "box": [8, 2, 174, 22], "text": t, "color": "#ffffff", "size": 18,
             "bold": True, "outline": "#1f6a10"},
            {"shape": "roundrect", "box": [10, 26, 170, 32], "fill": "#1f6a1080",
             "outline": "none", "radius": 10}]})
    fr.append({"name": "popUpgradeBtn0003", "size": [190, 66], "layers": [
        {"shape": "roundrect", "fill": "#c0c0c0", "fill2": "#909090", "outline": "#505050",
         "outlineWidth": 3, "radius": 16},
        {"shape": "text", "text": "MAX", "color": "#ffffff", "size": 30, "bold": True,
         "outline": "#505050"}]})
    fr.append({"name": "upgradeIcon0000", "size": [28, 28], "emoji": "🪙"})
    fr.append({"name": "upgradeIcon0001", "size": [28, 28], "emoji": "💎"})
    fr.append({"name": "goldIcon0000", "size": [24, 24], "emoji": "🪙"})
    fr.append({"name": "popRecipeBg0000", "size": [496, 200], "shape": "roundrect",
               "fill": "#fff3dc", "outline": "#c08040", "outlineWidth": 4, "radius": 20})
    fr.append({"name": "popRecipeIcon0000", "size": [60, 60], "emoji": "🍽"})
    for i, t in enumerate(["메뉴", "MENU", "メニュー"]):
        fr.append({"name": "popRecipeTxt%04d" % i, "size": [120, 26], "layers": [
            {"shape": "text", "text": t, "color": "#7a3a10", "size": 20, "bold": True}]})
    fr.append({"name": "popMenuBtn0000", "size": [100, 40], "layers": [
        {"shape": "roundrect", "fill": "#ffb040", "outline": "#8a4a10", "outlineWidth": 3},
        {"shape": "emoji", "box": [14, 6, 28, 28], "emoji": "🪙"},
        {"shape": "emoji", "box": [54, 5, 30, 30], "emoji": "📋"}]})
    fr.append({"name": "comBtn0000", "size": [70, 40], "layers": [
        {"shape": "roundrect", "fill": "#ff7a7a", "outline": "#902020", "outlineWidth": 3},
        {"shape": "emoji", "box": [4, 6, 28, 28], "emoji": "🎬"},
        {"shape": "emoji", "box": [36, 6, 28, 28], "emoji": "⏩"}]})
    for i, (fill, arrow) in enumerate([("#fffbe8", "▶"), ("#fffbe8", "◀")]):
        fr.append({"name": "descBg%04d" % i, "size": [240, 70], "layers": [
            {"shape": "roundrect", "fill": fill, "outline": "#c08040", "outlineWidth": 3,
             "radius": 14},
            {"shape": "roundrect", "box": [0, 0, 24, 70], "fill": "#f0a040", "outline": "#c08040",
             "radius": 10},
            {"shape": "text", "box": [0, 20, 24, 30], "text": arrow, "color": "#ffffff",
             "size": 16, "bold": True}]})
    fr.append({"name": "popBackBtn0000", "size": [70, 60], "layers": [
        {"shape": "roundrect", "fill": "#ffffff", "outline": "#8a4a10", "outlineWidth": 3},
        {"shape": "polygon", "points": [[14, 30], [38, 12], [38, 22], [58, 22], [58, 38],
                                        [38, 38], [38, 48]], "fill": "#f08020",
         "outline": "#8a4a10"}]})
    fr.append({"name": "popMenuBg0000", "size": [340, 340], "layers": [
        {"shape": "roundrect", "fill": "#fff7e6", "outline": "#c08040", "outlineWidth": 5,
         "radius": 26},
        {"shape": "emoji", "box": [134, 12, 36, 36], "emoji": "🪙"},
        {"shape": "emoji", "box": [172, 12, 36, 36], "emoji": "📋"}]})
    fr.append({"name": "popXBtn0000", "size": [44, 44], "layers": [
        {"shape": "circle", "fill": "#e04040", "outline": "#801010", "outlineWidth": 3},
        {"shape": "text", "text": "×", "color": "#ffffff", "size": 30, "bold": True}]})
    # menu slot
    # The card ends where the menu name below it begins (15 + 90 = 105 in the slot).
    fr.append({"name": "popRecipeSlot0000", "size": [90, 90], "shape": "roundrect",
               "fill": "#ffffff", "outline": "#c08040", "outlineWidth": 3, "radius": 14})
    fr.append({"name": "popNumBg0000", "size": [44, 22], "shape": "roundrect", "fill": "#7a4a20",
               "outline": "#4a2a10", "radius": 10})
    fr.append({"name": "popXImg0000", "size": [8, 10], "layers": [
        {"shape": "text", "text": "x", "color": "#ffffff", "size": 11, "bold": True}]})
    fr.append({"name": "popAutoBtn0000", "size": [84, 26], "layers": [
        {"shape": "roundrect", "fill": "#40a0f0", "outline": "#104a80", "outlineWidth": 2,
         "radius": 10},
        {"shape": "text", "text": "AUTO", "color": "#ffffff", "size": 16, "bold": True}]})
    fr.append({"name": "popTimeBg0000", "size": [84, 26], "layers": [
        {"shape": "roundrect", "fill": "#404040", "outline": "#101010", "outlineWidth": 2,
         "radius": 10},
        {"shape": "text", "box": [36, 0, 12, 26], "text": ":", "color": "#ffffff", "size": 16,
         "bold": True}]})
    fr.append({"name": "popRecipeLock0000", "size": [90, 90], "layers": [
        {"shape": "roundrect", "fill": "#303030c0", "outline": "#303030", "radius": 14},
        {"shape": "emoji", "box": [25, 12, 40, 40], "emoji": "🔒"}]})
    fr.append(digits("numObjWS", [12, 16], "#ffffff", "#402000"))
    fr.append(digits("numObjWM", [16, 22], "#ffffff", "#402000"))
    fr.append(digits("numObjYS", [14, 20], "#fff040", "#603000"))
    fr.append(digits("numObjYM", [16, 22], "#ffd020", "#603000"))
    return {"padding": 2, "defaults": STREET_DEFAULTS, "frames": fr}


def house_layers(s, grey):
    # One picture for every language: the sign, not a name, tells the shop.
    _, roof, wall, sign, _ = SHOPS[s]
    if grey:
        roof, wall = "#8a8a8a", "#c8c8c8"
    layers = [
        {"shape": "ellipse", "box": [6, 134, 148, 16], "fill": "#00000030", "outline": "none"},
        {"shape": "rect", "box": [16, 60, 128, 82], "fill": wall, "outline": "#6a4a30"},
        {"shape": "polygon", "points": [[4, 64], [80, 8], [156, 64]], "fill": roof,
         "outline": "#4a2a10", "outlineWidth": 3},
        {"shape": "circle", "box": [56, 18, 48, 44], "fill": "#ffffff", "outline": "#4a2a10"},
        {"shape": "emoji", "box": [62, 22, 36, 36], "emoji": sign},
        {"shape": "rect", "box": [16, 64, 128, 14], "fill": roof, "outline": "#4a2a10"},
        {"shape": "roundrect", "box": [64, 98, 32, 44], "fill": "#8a5028", "outline": "#4a2a10",
         "radius": 6},
        {"shape": "rect", "box": [26, 92, 28, 24], "fill": "#a8dcff", "outline": "#4a2a10"},
        {"shape": "rect", "box": [106, 92, 28, 24], "fill": "#a8dcff", "outline": "#4a2a10"},
    ]
    if grey:
        layers.append({"shape": "emoji", "box": [56, 84, 48, 48], "emoji": "🔒"})
    return layers


SKIN_SHIRTS = ["#e84a4a", "#4a8ae8", "#4ac04a", "#f0b020", "#a050d0", "#20b0b0",
               "#f07ab0", "#808080", "#ff8a20", "#3050a0", "#a0a020", "#d02070"]
SKIN_PANTS = ["#304080", "#503020", "#202020", "#406040", "#604080", "#705030",
              "#303060", "#102040", "#504040", "#805020", "#203030", "#402040"]
SKIN_HAIR = ["#3a2010", "#d0a040", "#101010", "#a04020", "#602010", "#f0e0a0",
             "#201010", "#808080", "#c06020", "#402010", "#101030", "#e05020"]
SKIN_FACE = ["#ffe0c8", "#f8d0b0", "#e8b890", "#ffe8d8", "#d8a070", "#ffd8c0",
             "#f0c8a0", "#ffe0c8", "#c89060", "#ffe8d0", "#f8d8b8", "#e8c0a0"]


def street_ani_atlas():
    fr = []
    for s in range(12):
        fr.append({"name": "shopHouse%d_0000" % s, "size": [160, 150],
                   "layers": house_layers(s, False)})
        fr.append({"name": "shopHouse%d_0001" % s, "size": [160, 150],
                   "layers": house_layers(s, True)})
    for i in range(12):
        fr.append({"name": "guestLegs%04d" % i, "size": [20, 16], "layers": [
            {"shape": "rect", "box": [2, 0, 7, 16], "fill": SKIN_PANTS[i], "outline": "#201010"},
            {"shape": "rect", "box": [11, 0, 7, 16], "fill": SKIN_PANTS[i], "outline": "#201010"}]})
        fr.append({"name": "guestBody%04d" % i, "size": [24, 22], "shape": "roundrect",
                   "fill": SKIN_SHIRTS[i], "outline": "#301010", "radius": 7})
        fr.append({"name": "guestHead%04d" % i, "size": [24, 24], "layers": [
            {"shape": "circle", "fill": SKIN_FACE[i], "outline": "#603020"},
            {"shape": "ellipse", "box": [5, 9, 4, 6], "fill": "#201010", "outline": "none"},
            {"shape": "ellipse", "box": [13, 9, 4, 6], "fill": "#201010", "outline": "none"},
            {"shape": "ellipse", "box": [2, 15, 6, 3], "fill": "#ff9090", "outline": "none"}]})
        fr.append({"name": "guestHair%04d" % i, "size": [28, 14], "shape": "ellipse",
                   "fill": SKIN_HAIR[i], "outline": "#201010"})
    fr.append({"name": "guestBubble0000", "size": [60, 50], "layers": [
        {"shape": "polygon", "points": [[24, 38], [36, 38], [30, 50]], "fill": "#fff6a0",
         "outline": "#a06000"},
        {"shape": "roundrect", "box": [0, 0, 60, 40], "fill": "#fff6a0", "outline": "#a06000",
         "radius": 12},
        {"shape": "emoji", "box": [4, 6, 26, 26], "emoji": "🎬"},
        {"shape": "emoji", "box": [30, 6, 26, 26], "emoji": "💎"}]})
    fr.append({"name": "fountainBase0000", "size": [130, 70], "layers": [
        {"shape": "ellipse", "box": [0, 20, 130, 50], "fill": "#b8c0c8", "outline": "#606870",
         "outlineWidth": 3},
        {"shape": "ellipse", "box": [12, 26, 106, 30], "fill": "#5ab0f0", "outline": "#2a70b0"},
        {"shape": "rect", "box": [58, 0, 14, 40], "fill": "#b8c0c8", "outline": "#606870"}]})
    for i in range(3):
        h = 40 + 8 * i
        fr.append({"name": "fountainWater%04d" % i, "size": [70, 60], "layers": [
            {"shape": "ellipse", "box": [35 - 6, 60 - h, 12, h], "fill": "#a8e0ffd0",
             "outline": "none"},
            {"shape": "ellipse", "box": [8 + 2 * i, 30, 14, 24], "fill": "#a8e0ffb0",
             "outline": "none"},
            {"shape": "ellipse", "box": [48 - 2 * i, 30, 14, 24], "fill": "#a8e0ffb0",
             "outline": "none"}]})
    return {"padding": 2, "defaults": STREET_DEFAULTS, "frames": fr}


def street_bg():
    W, H = 1560, 800
    layers = [
        {"shape": "rect", "box": [0, 0, W, 340], "fill": "#8fd4ff", "fill2": "#d8f2ff",
         "outline": "none"},
        {"shape": "ellipse", "box": [-100, 230, 700, 220], "fill": "#9ad07a", "outline": "none"},
        {"shape": "ellipse", "box": [500, 210, 800, 240], "fill": "#8ac86a", "outline": "none"},
        {"shape": "ellipse", "box": [1100, 230, 700, 220], "fill": "#9ad07a", "outline": "none"},
        {"shape": "rect", "box": [0, 330, W, H - 330], "fill": "#7cc85c", "fill2": "#5aa83c",
         "outline": "none"},
    ]
    for x in (120, 520, 980, 1380):
        layers.append({"shape": "ellipse", "box": [x, 40, 150, 50], "fill": "#ffffff",
                       "outline": "none"})
    for col, row in cells():
        x, y = -56 + 56 * col, 410 + 16 * row
        layers.append({"shape": "ellipse", "box": [x - 38, y - 13, 76, 26], "fill": "#e8d4a8",
                       "outline": "none"})
    return {"padding": 0, "frames": [{"name": "StreetBg", "size": [W, H], "layers": layers}]}


def street_bg2():
    W, H = 1560, 36
    layers = []
    for i in range(0, W, 48):
        layers.append({"shape": "ellipse", "box": [i - 6, 10 + (i // 48 % 2) * 4, 60, 40],
                       "fill": "#3e8a2c", "outline": "none"})
    return {"padding": 0, "frames": [{"name": "StreetBg2", "size": [W, H], "layers": layers}]}


def png_atlas():
    return {"padding": 2, "frames": [
        {"name": "unlockPs0000", "size": [24, 24], "shape": "star", "fill": "#ffffff",
         "outline": "none", "inner": 0.4}]}


def skeleton():
    out = ['<skeleton name="street" frameRate="24">']
    for part, pics, y in (("Legs", "guestLegs", 0), ("Body", "guestBody", 0),
                          ("Head", "guestHead", 0), ("Hair", "guestHair", 0)):
        out.append('  <armature name="guest%s">' % part)
        out.append('    <bone name="root"/>')
        out.append('    <slot name="look" bone="root">')
        for i in range(12):
            out.append('      <image name="%s%04d"/>' % (pics, i))
        out.append('    </slot>')
        for i in range(12):
            out.append('    <animation name="i%d" duration="1" loop="1"><slot name="look">'
                       '<key frame="0" display="%d"/></slot></animation>' % (i + 1, i))
        out.append('  </armature>')
    out.append('  <armature name="guest">')
    out.append('    <bone name="root"/>')
    out.append('    <bone name="body0" parent="root" x="0" y="-8"/>')
    out.append('    <bone name="body1" parent="root" x="0" y="-25"/>')
    out.append('    <bone name="body2" parent="body1" x="0" y="-20"/>')
    out.append('    <bone name="body3" parent="body2" x="0" y="-8"/>')
    out.append('    <bone name="bubble" parent="root" x="0" y="-80"/>')
    out.append('    <slot name="legs" bone="body0"><armature name="guestLegs"/></slot>')
    out.append('    <slot name="torso" bone="body1"><armature name="guestBody"/></slot>')
    out.append('    <slot name="head" bone="body2"><armature name="guestHead"/></slot>')
    out.append('    <slot name="hair" bone="body3"><armature name="guestHair"/></slot>')
    out.append('    <slot name="bubble" bone="bubble" display="-1">'
               '<image name="guestBubble0000"/></slot>')
    for name, lean in (("move_01", 0), ("move_02", -6)):
        out.append('    <animation name="%s" duration="16" loop="0">' % name)
        out.append('      <bone name="body1"><key frame="0" y="-25" rotation="%d" ease="sineInOut"/>'
                   '<key frame="8" y="-28" rotation="%d" ease="sineInOut"/>'
                   '<key frame="16" y="-25" rotation="%d"/></bone>' % (lean, lean, lean))
        out.append('      <bone name="body0"><key frame="0" scaleY="1" ease="sineInOut"/>'
                   '<key frame="8" scaleY="0.8" ease="sineInOut"/><key frame="16" scaleY="1"/></bone>')
        out.append('    </animation>')
    out.append('    <animation name="d_01" duration="48" loop="0">')
    out.append('      <bone name="body2"><key frame="0" rotation="-12" ease="sineInOut"/>'
               '<key frame="24" rotation="12" ease="sineInOut"/><key frame="48" rotation="-12"/></bone>')
    out.append('    </animation>')
    out.append('  </armature>')
    for s in range(12):
        out.append('  <armature name="house%d">' % s)
        out.append('    <bone name="root"/>')
        out.append('    <bone name="body" parent="root"/>')
        out.append('    <slot name="house" bone="body"><image name="shopHouse%d_0000" pivotX="80" '
                   'pivotY="146"/><image name="shopHouse%d_0001" pivotX="80" pivotY="146"/></slot>'
                   % (s, s))
        out.append('    <animation name="a1" duration="18" loop="1"><slot name="house">'
                   '<key frame="0" display="0"/></slot><bone name="body">'
                   '<key frame="0" scaleX="1" scaleY="1" ease="quadOut"/>'
                   '<key frame="6" scaleX="1.06" scaleY="0.94" ease="quadInOut"/>'
                   '<key frame="12" scaleX="0.97" scaleY="1.04" ease="quadIn"/>'
                   '<key frame="18" scaleX="1" scaleY="1"/></bone></animation>')
        out.append('    <animation name="lock" duration="1" loop="1"><slot name="house">'
                   '<key frame="0" display="1"/></slot></animation>')
        out.append('  </armature>')
    out.append('  <armature name="fountain">')
    out.append('    <bone name="root"/>')
    out.append('    <bone name="water" parent="root" x="0" y="-62"/>')
    out.append('    <slot name="base" bone="root"><image name="fountainBase0000" pivotX="65" '
               'pivotY="66"/></slot>')
    out.append('    <slot name="water" bone="water">' + ''.join(
        '<image name="fountainWater%04d" pivotX="35" pivotY="50"/>' % i for i in range(3)) +
        '</slot>')
    out.append('    <animation name="a1" duration="18" loop="0"><slot name="water">'
               '<key frame="0" display="0"/><key frame="6" display="1"/>'
               '<key frame="12" display="2"/></slot></animation>')
    out.append('  </armature>')
    out.append('</skeleton>')
    return "\n".join(out) + "\n"


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if isinstance(data, str):
            f.write(data)
        else:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    write("atlases/street.json", street_atlas())
    write("atlases/street_ani.json", street_ani_atlas())
    write("atlases/png.json", png_atlas())
    write("bitmaps/StreetBg.json", street_bg())
    write("bitmaps/StreetBg2.json", street_bg2())
    write("skeletons/street.xml", skeleton())
