#!/usr/bin/env python3
"""Reads X images of the layouts a true-colour screen may have, and writes PNG files netpbm reads back."""

import ctypes
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools"))
import screen_grab  # noqa: E402

LSB_FIRST, MSB_FIRST = 0, 1
RED, GREEN, BLUE = 0xFF0000, 0x00FF00, 0x0000FF


def x_image(pixels, width, byte_order=LSB_FIRST, masks=(RED, GREEN, BLUE), bits_per_pixel=32, pad=0):
    """An X image of PIXELS (32-bit values, rows of WIDTH), each row followed by PAD spare bytes."""
    order = "little" if byte_order == LSB_FIRST else "big"
    rows = [pixels[at:at + width] for at in range(0, len(pixels), width)]
    raw = b"".join(b"".join(p.to_bytes(4, order) for p in row) + b"\xEE" * pad for row in rows)
    buffer = ctypes.create_string_buffer(raw, len(raw))
    image = screen_grab._XImage(width=width, height=len(rows), data=ctypes.cast(buffer, ctypes.c_void_p),
                                byte_order=byte_order, depth=24, bytes_per_line=width * 4 + pad,
                                bits_per_pixel=bits_per_pixel, red_mask=masks[0], green_mask=masks[1],
                                blue_mask=masks[2])
    image.keep = buffer
    return image


class ReadsPixels(unittest.TestCase):
    PIXELS = [0x112233, 0xFF0080, 0x000000, 0xA0B0C0, 0x0000FF, 0xFFFFFF]  # 0xRRGGBB, 3 x 2
    RGB = bytes.fromhex("112233 FF0080 000000 A0B0C0 0000FF FFFFFF".replace(" ", ""))

    def test_each_layout_gives_the_same_rgb_rows(self):
        swapped = [(p & 0xFF) << 16 | (p & 0xFF00) | p >> 16 for p in self.PIXELS]  # 0xBBGGRR
        layouts = {
            "least significant byte first": x_image(self.PIXELS, 3),
            "most significant byte first": x_image(self.PIXELS, 3, byte_order=MSB_FIRST),
            "rows padded": x_image(self.PIXELS, 3, pad=4),
            "blue in the high byte": x_image(swapped, 3, masks=(BLUE, GREEN, RED)),
        }
        for layout, image in layouts.items():
            with self.subTest(layout):
                self.assertEqual(screen_grab._rgb(image), self.RGB)

    def test_a_layout_it_cannot_read_fails_the_grab(self):
        for layout, image in {"16 bits a pixel": x_image(self.PIXELS, 3, bits_per_pixel=16),
                              "5-bit channels": x_image(self.PIXELS, 3, masks=(0xF800, 0x07E0, 0x001F))}.items():
            with self.subTest(layout), self.assertRaises(screen_grab.GrabFailed):
                screen_grab._rgb(image)


class WritesPng(unittest.TestCase):
    def test_netpbm_reads_back_the_pixels_written(self):
        width, height = 5, 3
        rgb = bytes(range(width * height * 3))
        shown = subprocess.run(["pngtopnm"], input=screen_grab.png(width, height, rgb), capture_output=True,
                               check=True).stdout
        self.assertEqual(shown, screen_grab.ppm(width, height, rgb))


if __name__ == "__main__":
    unittest.main()
