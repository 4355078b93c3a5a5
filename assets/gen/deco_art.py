#!/usr/bin/env python3
"""Writes the dish decoration's stand-in art manifests.

    python3 assets/gen/deco_art.py

Outputs (committed): atlases/deco.json (table, buttons, tool board, icons, stickers, photo
card), atlases/decofood0.json .. decofood11.json (the finished dishes "food0000" ..
"food0005" of each shop) and atlases/stickersheet.json (the four brushes "penObj0000" ..
"penObj0003" of the painting canvas).
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

STICKERS = [
    "⭐", "🌟", "💖", "❤️", "💛", "💚", "💙", "💜", "🌸", "🌼", "🌻", "🌹",
    "🍀", "🌈", "☀️", "🌙", "⚡", "❄️", "🎀", "🎈", "🎉", "🎁", "👑", "💎",
    "🐱", "🐶", "🐰", "🐻", "🐼", "🐥", "🦄", "🐸", "😀", "😍", "😋", "😎",
    "🥰", "😺", "🍓", "🍒", "🍋", "🍌", "🍇", "🍉", "🥝", "🍑",
]
assert len(STICKERS) == 46 and len(set(STICKERS)) == 46

COLORS = [
    0xFF0000, 0xF5A112, 0xD56A00, 0x7D3302, 0xFFEFCC, 0xFFE54C, 0xB0D717, 0x45A945,
    0x6DDEBC, 0x72D2FC, 0x458CF5, 0x3151CE, 0xFFAACC, 0xFF4DA6, 0xC26BE9, 0x8F2292,
    0xFFFFFF, 0xD5D5D5, 0x746058, 0x000000,
]

# Per shop: the dish, a plate colour, and one topping per menu.
DISHES = [
    ("🍞", "#fff4dc", ["🥓", "🦐", "🧀", "🐟", "🍗", "🍓"]),
    ("🍕", "#fde8d0", ["🦐", "🍗", "🥩", "🥔", "🍍", "🍄"]),
    ("🧁", "#fbe2f0", ["🍒", "🥝", "🍋", "🍌", "🫐", "🍓"]),
    ("🍝", "#fff0e0", ["🦪", "🍗", "🦑", "🥚", "🐚", "🧄"]),
    ("🍔", "#f3ecd8", ["🥩", "🍖", "🍳", "🍗", "🍍", "🦐"]),
    ("🍢", "#ffe6e0", ["🌶️", "🍤", "🌭", "🐟", "🥢", "🧅"]),
    ("🍣", "#e8f2ec", ["🦐", "🐍", "🥩", "🐙", "🥚", "🐟"]),
    ("🍛", "#f7efe0", ["🐷", "🍗", "🐟", "🧀", "🥬", "🥕"]),
    ("🥤", "#e6f4fb", ["🍓", "🥭", "🫐", "🍍", "🍌", "🥝"]),
    ("🍰", "#fdeef4", ["🍓", "🍫", "🧀", "🍠", "🍨", "🫐"]),
    ("🍜", "#f6efe6", ["🌶️", "🍚", "🍖", "🍳", "🦐", "🥡"]),
    ("🥧", "#fbf0dc", ["🍎", "🌰", "🍒", "🍋", "🎃", "🥩"]),
]

LANGS = [("0000", "ko"), ("0001", "en"), ("0002", "ja")]
PHOTO_TXT = {"ko": "사진", "en": "PHOTO", "ja": "写真"}
SAVE_TXT = {"ko": "저장", "en": "SAVE", "ja": "保存"}
SHARE_TXT = {"ko": "공유", "en": "SHARE", "ja": "共有"}
UPLOAD_TXT = {"ko": "콘테스트", "en": "CONTEST", "ja": "コンテスト"}


def hexc(rgb):
    return "#%06x" % rgb


def write(name, manifest):
    path = os.path.join(ROOT, "atlases", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write('{\n  "padding": %d,\n  "frames": [\n' % manifest["padding"])
        lines = [json.dumps(fr, ensure_ascii=False) for fr in manifest["frames"]]
        f.write(",\n".join("    " + line for line in lines))
        f.write("\n  ]\n}\n")


def deco():
    fr = []
    # The table fills the screen: a kitchen wall above, a wooden table and a cloth below.
    fr.append({"name": "table0000", "size": [480, 800], "layers": [
        {"shape": "rect", "box": [0, 0, 480, 800], "fill": "#fbe9d0", "fill2": "#f3d2a8", "outline": "none"},
        {"shape": "rect", "box": [0, 140, 480, 660], "fill": "#c98a52", "fill2": "#9c6233", "outline": "none"},
        {"shape": "rect", "box": [0, 140, 480, 8], "fill": "#7a4a24", "outline": "none"},
        {"shape": "ellipse", "box": [30, 150, 420, 240], "fill": "#fffaf0", "outline": "#d8c6a8", "outlineWidth": 3},
    ]})
    for suf, lang in LANGS:
        fr.append({"name": "picBtn" + suf, "size": [75, 75], "layers": [
            {"shape": "roundrect", "fill": "#6ec6ff", "fill2": "#2f86d6", "outline": "#154a80", "outlineWidth": 3},
            {"shape": "emoji", "box": [16, 6, 43, 43], "emoji": "📷"},
            {"shape": "text", "box": [3, 50, 69, 20], "text": PHOTO_TXT[lang], "color": "#ffffff", "size": 14, "bold": True, "outline": "#154a80"},
        ]})
    fr.append({"name": "decoBoard0000", "size": [500, 290], "layers": [
        {"shape": "roundrect", "fill": "#fff6e8", "fill2": "#f4dcc0", "outline": "#a0683a", "outlineWidth": 4, "radius": 24},
        {"shape": "roundrect", "box": [40, 42, 410, 195], "fill": "#ffffff", "outline": "#e0c4a0", "outlineWidth": 2, "radius": 12},
    ]})
    fr.append({"name": "sizeBg0000", "size": [250, 60], "shape": "roundrect", "fill": "#ffe9c4", "outline": "#a0683a", "outlineWidth": 3, "radius": 16})
    for i, d in enumerate([8, 14, 22, 30]):
        for f, (fill, ring) in enumerate([("#ffffff", "#b08050"), ("#ffd84a", "#d05a00")]):
            o = (44 - d) // 2
            fr.append({"name": "sizeIcon%d%04d" % (i, f), "size": [44, 44], "layers": [
                {"shape": "circle", "fill": fill, "outline": ring, "outlineWidth": 3},
                {"shape": "circle", "box": [o, o, d, d], "fill": "#404040", "outline": "none"},
            ]})
    # The tabs and the dustbin are one picture for every language: they show what they do.
    for name, emoji in [("stickeTab", "⭐"), ("penTab", "🖍️")]:
        for f, (fill, fill2) in enumerate([("#ff9ac8", "#e0508e"), ("#e8dcd0", "#c8b8a8")]):
            fr.append({"name": "%s%04d" % (name, f), "size": [85, 58], "layers": [
                {"shape": "roundrect", "fill": fill, "fill2": fill2, "outline": "#8a4a5a", "outlineWidth": 3, "radius": 14},
                {"shape": "emoji", "box": [23, 7, 40, 40], "emoji": emoji},
            ]})
    fr.append({"name": "dustbin0000", "size": [64, 60], "layers": [
        {"shape": "roundrect", "fill": "#d8e8f0", "outline": "#506070", "outlineWidth": 3},
        {"shape": "emoji", "box": [10, 8, 44, 44], "emoji": "🗑️"},
    ]})
    fr.append({"name": "dustbin0001", "size": [64, 60], "layers": [
        {"shape": "roundrect", "fill": "#ffe0ec", "outline": "#a04060", "outlineWidth": 3},
        {"shape": "roundrect", "box": [10, 14, 44, 30], "fill": "#ff8fb0", "outline": "#a04060", "outlineWidth": 2, "radius": 6},
        {"shape": "rect", "box": [10, 32, 44, 12], "fill": "#5a7ad0", "outline": "none"},
    ]})
    fr.append({"name": "selectBg0000", "size": [76, 76], "shape": "roundrect", "fill": "#ffe25a", "outline": "#e07800", "outlineWidth": 4, "radius": 16})
    for n, e in enumerate(STICKERS):
        fr.append({"name": "stickerIcon%04d" % n, "size": [68, 68], "layers": [
            {"shape": "roundrect", "fill": "#fff8ee", "outline": "#e0c8a8", "outlineWidth": 2, "radius": 12},
            {"shape": "emoji", "box": [8, 8, 52, 52], "emoji": e},
        ]})
    for n, c in enumerate(COLORS):
        fr.append({"name": "colorIcon%04d" % n, "size": [68, 68], "layers": [
            {"shape": "circle", "box": [6, 6, 56, 56], "fill": hexc(c), "outline": "#604830", "outlineWidth": 3},
        ]})
    for n, e in enumerate(STICKERS):
        fr.append({"name": "sticker%d0000" % n, "size": [80, 80], "emoji": e})
    # The photo card's parts: a frame with a 400 x 354 opening at (27,27), its buttons.
    fr.append({"name": "photoFrame0000", "size": [454, 408], "layers": [
        {"shape": "roundrect", "fill": "#ffffff", "outline": "#c0a080", "outlineWidth": 4, "radius": 10},
        {"shape": "rect", "box": [25, 25, 404, 358], "fill": "#e8e0d8", "outline": "#a08060", "outlineWidth": 2},
    ]})
    fr.append({"name": "xBtn0000", "size": [50, 50], "shape": "circle", "fill": "#e0503a", "outline": "#ffffff", "outlineWidth": 3, "label": "X", "labelColor": "#ffffff"})
    for suf, lang in LANGS:
        for name, emoji, txt, fill in [("saveBtn", "💾", SAVE_TXT, "#7ad07a"), ("shareBtn", "📤", SHARE_TXT, "#7ab0f0")]:
            fr.append({"name": name + suf, "size": [100, 64], "layers": [
                {"shape": "roundrect", "fill": fill, "outline": "#305030", "outlineWidth": 3},
                {"shape": "emoji", "box": [8, 14, 34, 34], "emoji": emoji},
                {"shape": "text", "box": [42, 16, 54, 30], "text": txt[lang], "color": "#ffffff", "size": 14, "bold": True, "outline": "#304030"},
            ]})
    for k, (suf, lang) in enumerate([("0000", "ko"), ("0002", "en"), ("0004", "ja")]):
        base = int(suf)
        for off, (fill, fill2) in enumerate([("#ffb040", "#e07000"), ("#c8c8c8", "#909090")]):
            fr.append({"name": "uploadBtn%04d" % (base + off), "size": [130, 100], "layers": [
                {"shape": "roundrect", "fill": fill, "fill2": fill2, "outline": "#704010", "outlineWidth": 3},
                {"shape": "emoji", "box": [10, 8, 40, 40], "emoji": "🏆"},
                {"shape": "text", "box": [50, 12, 76, 32], "text": UPLOAD_TXT[lang], "color": "#ffffff", "size": 13, "bold": True, "outline": "#704010"},
            ] + ([] if off else [
                # The used button hides its count, so only the ready one has the slash.
                {"shape": "text", "box": [43, 66, 12, 24], "text": "/", "color": "#ffffff", "size": 16, "bold": True},
            ])})
    fr.append({"name": "numObjWS", "count": 10, "size": [12, 18], "shape": "none", "label": "{i}", "labelColor": "#ffffff", "labelOutline": "#5a2a10", "labelSize": 18, "labelBold": True})
    # Stored trimmed to their paint with one clear texel round it: they draw exactly as whole.
    for f in fr:
        f.setdefault("trim", 1)
    return {"padding": 2, "frames": fr}


def food(shop):
    dish, plate, tops = DISHES[shop]
    fr = []
    for m, top in enumerate(tops):
        fr.append({"name": "food%04d" % m, "size": [320, 260], "layers": [
            {"shape": "ellipse", "box": [4, 120, 312, 132], "fill": "#ffffff", "outline": "#b8a890", "outlineWidth": 4},
            {"shape": "ellipse", "box": [40, 138, 240, 96], "fill": plate, "outline": "#d8c8b0", "outlineWidth": 2},
            {"shape": "emoji", "box": [70, 20, 180, 180], "emoji": dish},
            {"shape": "emoji", "box": [200, 110, 86, 86], "emoji": top},
            {"shape": "emoji", "box": [34, 120, 70, 70], "emoji": top},
        ]})
    return {"padding": 2, "frames": fr}


def sheet():
    fr = []
    for i, d in enumerate([8, 14, 22, 32]):
        fr.append({"name": "penObj%04d" % i, "size": [d, d], "shape": "circle", "fill": "#ffffff", "outline": "none"})
    return {"padding": 2, "frames": fr}


def main():
    write("deco", deco())
    for shop in range(12):
        write("decofood%d" % shop, food(shop))
    write("stickersheet", sheet())


if __name__ == "__main__":
    main()
