#!/usr/bin/env python3
"""Writes the test pictures of the banner tests, made here rather than kept as files.

  make_png.py banner OUT N     a 640 x 160 banner: pastel stripes in the colour of game N, paws
  make_png.py noise OUT W H    W x H pixels of noise, which no compression can shrink
  make_png.py damaged OUT      a banner whose picture data is broken after the header
"""
import random
import struct
import sys
import zlib


def png(width, height, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


COLOURS = [(0xe8, 0xb2, 0x7a), (0x9f, 0xc9, 0xb5), (0xf2, 0xa7, 0xb8), (0xa9, 0xc4, 0xe8)]


def banner(n):
    w, h = 640, 160
    base = COLOURS[n % len(COLOURS)]
    paws = [(110 + 140 * i, 80 + (30 if i % 2 else -30)) for i in range(4)]
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            stripe = ((x + y) // 24) % 2
            r, g, b = (min(255, c + 24 * stripe) for c in base)
            for px, py in paws:
                dx, dy = x - px, y - py
                toes = [(px - 22, py - 26), (px, py - 34), (px + 22, py - 26)]
                if dx * dx + dy * dy < 22 * 22 or any(
                        (x - tx) ** 2 + (y - ty) ** 2 < 9 * 9 for tx, ty in toes):
                    r, g, b = 0xfb, 0xf3, 0xe6
            if y < 6 or y >= h - 6 or x < 6 or x >= w - 6:
                r, g, b = 0x5a, 0x3e, 0x2b
            row += bytes((r, g, b, 255))
        rows.append(bytes(row))
    return png(w, h, rows)


def main():
    kind, out = sys.argv[1], sys.argv[2]
    if kind == "banner":
        data = banner(int(sys.argv[3]))
    elif kind == "noise":
        w, h = int(sys.argv[3]), int(sys.argv[4])
        rnd = random.Random(7)
        data = png(w, h, [rnd.randbytes(w * 4) for _ in range(h)])
    elif kind == "damaged":
        good = banner(0)
        data = good[:60] + bytes(len(good) - 72) + good[-12:]
    else:
        sys.exit("unknown kind " + kind)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
