#!/usr/bin/env python3
"""Lays every frame of a built atlas out in a labelled grid, in one PNG, to be looked at.

    tools/contact_sheet.py build/release/assets/atlases/cut.xml /tmp/cut_sheet.png [--cols 8] [--only apple,walnut]

Each cell holds one frame, shrunk to fit when it is large, on a checker that shows its
transparent parts, with the frame's name and size under it. The names are drawn by artgen
(the build's tools/artgen/artgen next to the atlas's build folder, or --artgen PATH), so the
script needs nothing beyond the standard library."""
import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib


def read_png(path):
    """RGBA rows of an 8-bit RGBA or RGB PNG, as (width, height, bytearray)."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w, h, ctype = 8, b"", 0, 0, 6
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype in (2, 6), "unsupported PNG " + path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    out = bytearray(h * stride)
    prev = bytearray(stride)
    i = 0
    for y in range(h):
        f = raw[i]
        row = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if f == 1:
            for x in range(bpp, stride):
                row[x] = (row[x] + row[x - bpp]) & 255
        elif f == 2:
            row = bytearray((a + b) & 255 for a, b in zip(row, prev))
        elif f == 3:
            for x in range(stride):
                left = row[x - bpp] if x >= bpp else 0
                row[x] = (row[x] + ((left + prev[x]) >> 1)) & 255
        elif f == 4:
            for x in range(stride):
                a = row[x - bpp] if x >= bpp else 0
                b = prev[x]
                c = prev[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = row
        prev = row
    if bpp == 3:
        rgba = bytearray(w * h * 4)
        rgba[0::4], rgba[1::4], rgba[2::4] = out[0::3], out[1::3], out[2::3]
        rgba[3::4] = b"\xff" * (w * h)
        out = rgba
    return w, h, out


def write_png(path, w, h, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    with open(path, "wb") as fh:
        fh.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                 + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def frames_of(xml_path):
    root = ET.parse(xml_path).getroot()
    out = []
    for s in root.iter("SubTexture"):
        g = lambda k, d=0: int(float(s.get(k, d)))
        out.append({"name": s.get("name"), "x": g("x"), "y": g("y"), "w": g("width"), "h": g("height"),
                    "fx": -g("frameX"), "fy": -g("frameY"), "fw": g("frameWidth", g("width")), "fh": g("frameHeight", g("height"))})
    return os.path.join(os.path.dirname(xml_path), root.get("imagePath")), out


def label_atlas(artgen, names, cell_w, tmp):
    """The names drawn by artgen into an atlas of their own: name -> (x, y, w, h) on its page."""
    frames = [{"name": "t%04d" % i, "size": [cell_w, 16],
               "layers": [{"shape": "text", "text": n, "color": "#202020", "size": 11, "bold": False, "outline": "none"}]}
              for i, n in enumerate(names)]
    manifest = os.path.join(tmp, "sheetlabels.json")
    with open(manifest, "w", encoding="utf-8") as fh:
        json.dump({"padding": 1, "frames": frames}, fh)
    subprocess.run([artgen, manifest, tmp], check=True)
    return frames_of(os.path.join(tmp, "sheetlabels.xml"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("atlas", help="the built atlas's .xml")
    ap.add_argument("out", help="the PNG to write")
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--cell", type=int, default=150, help="the largest side of a frame's picture in its cell")
    ap.add_argument("--only", default="", help="comma-separated name prefixes to keep")
    ap.add_argument("--artgen", default="")
    a = ap.parse_args()

    page_path, frames = frames_of(a.atlas)
    if a.only:
        keep = tuple(p for p in a.only.split(",") if p)
        frames = [f for f in frames if f["name"].startswith(keep)]
    if not frames:
        sys.exit("no frames")
    artgen = a.artgen or os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(a.atlas)))),
                                      "tools", "artgen", "artgen")
    pw, ph, page = read_png(page_path)
    cw, chh = a.cell + 10, a.cell + 30
    with tempfile.TemporaryDirectory() as tmp:
        lpath, labels = label_atlas(artgen, ["%s %dx%d" % (f["name"], f["fw"], f["fh"]) for f in frames], cw, tmp)
        lw, lh, lpage = read_png(lpath)
    labels = {l["name"]: l for l in labels}
    rows = (len(frames) + a.cols - 1) // a.cols
    W, H = cw * a.cols, chh * rows
    sheet = bytearray(b"\xff\xff\xff\xff" * (W * H))

    def put(x, y, rgba):
        if 0 <= x < W and 0 <= y < H:
            i = (y * W + x) * 4
            al = rgba[3] / 255.0
            for k in range(3):
                sheet[i + k] = int(rgba[k] * al + sheet[i + k] * (1 - al))

    for n, f in enumerate(frames):
        cx, cy = (n % a.cols) * cw, (n // a.cols) * chh
        s = min(1.0, a.cell / max(f["fw"], f["fh"]))
        dw, dh = max(1, int(f["fw"] * s)), max(1, int(f["fh"] * s))
        ox, oy = cx + (cw - dw) // 2, cy + 5 + (a.cell - dh) // 2
        for y in range(dh):
            for x in range(dw):
                check = 0xe8 if ((x // 8) + (y // 8)) % 2 else 0xf8
                i = ((oy + y) * W + ox + x) * 4
                sheet[i:i + 3] = bytes((check, check, check))
                sx, sy = int(x / s) - f["fx"], int(y / s) - f["fy"]
                if 0 <= sx < f["w"] and 0 <= sy < f["h"]:
                    j = ((f["y"] + sy) * pw + f["x"] + sx) * 4
                    put(ox + x, oy + y, page[j:j + 4])
        for x in range(dw):
            for yy in (oy - 1, oy + dh):
                put(ox + x, yy, (160, 160, 160, 255))
        l = labels["t%04d" % n]
        for y in range(l["h"]):
            for x in range(l["w"]):
                j = ((l["y"] + y) * lw + l["x"] + x) * 4
                if lpage[j + 3]:
                    put(cx + x, cy + a.cell + 10 + y, lpage[j:j + 4])
    write_png(a.out, W, H, sheet)
    print("%s: %d frames in %d x %d" % (a.out, len(frames), W, H))


if __name__ == "__main__":
    main()
