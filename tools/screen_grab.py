"""Reads pixels off the X screen in the calling process, and writes them as PNG.

A grab through xwd and netpbm took five processes and sent a whole screen through four pipes; end-to-end
tests grab hundreds of times, so on a busy machine those processes were most of what a test cost. Xlib
through ctypes reads the same pixels with one request.
"""

import ctypes
import os
import struct
import zlib


class GrabFailed(Exception):
    """The screen could not be read: no X server, a window that is gone, or a region off the screen."""


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_ALL_PLANES = 0xFFFFFFFF
_Z_PIXMAP = 2
_LSB_FIRST = 0
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class _Xlib:
    """libX11 with the few calls a grab makes. Xlib's own error handler ends the process on any error, so
    this one only counts errors: a window gone between two looks is a failed grab, not a dead test."""

    def __init__(self):
        self.errors = 0
        lib = ctypes.CDLL("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XDefaultScreen.argtypes = [ctypes.c_void_p]
        lib.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XGetImage.restype = ctypes.POINTER(_XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        lib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                              ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        self.handler = _ERROR_HANDLER(self.count_error)  # kept: Xlib holds only the pointer
        lib.XSetErrorHandler(self.handler)
        self.lib = lib

    def count_error(self, _display, _event):
        self.errors += 1
        return 0


_xlib = None


class _Display:
    """A connection to the X server DISPLAY names now, for one grab: tests change servers as they go."""

    def __enter__(self):
        global _xlib
        _xlib = _xlib or _Xlib()
        self.lib = _xlib.lib
        self.handle = self.lib.XOpenDisplay(os.environ.get("DISPLAY", "").encode())
        if not self.handle:
            raise GrabFailed(f"no X server at {os.environ.get('DISPLAY')!r}")
        self.errors_before = _xlib.errors
        return self

    def __exit__(self, *_):
        self.lib.XCloseDisplay(self.handle)

    def failed(self):
        return _xlib.errors != self.errors_before

    def root(self):
        return self.lib.XDefaultRootWindow(self.handle)


def window_origin(window):
    """Where WINDOW's (an X id, as a number or a text) inside starts on the screen, as (left, top)."""
    with _Display() as display:
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        display.lib.XTranslateCoordinates(display.handle, int(window), display.root(), 0, 0, ctypes.byref(x),
                                          ctypes.byref(y), ctypes.byref(child))
        if display.failed():
            raise GrabFailed(f"window {window} is gone")
        return x.value, y.value


def grab(left, top, width, height):
    """The screen's pixels in the region given, as RGB rows, 8 bits a channel."""
    with _Display() as display:
        return _read(display, left, top, width, height)


def grab_screen():
    """The whole screen, as (width, height, RGB rows)."""
    with _Display() as display:
        screen = display.lib.XDefaultScreen(display.handle)
        width = display.lib.XDisplayWidth(display.handle, screen)
        height = display.lib.XDisplayHeight(display.handle, screen)
        return width, height, _read(display, 0, 0, width, height)


def _read(display, left, top, width, height):
    image = display.lib.XGetImage(display.handle, display.root(), left, top, width, height, _ALL_PLANES,
                                  _Z_PIXMAP)
    if not image or display.failed():
        raise GrabFailed(f"no picture of {width} x {height} at ({left}, {top})")
    try:
        return _rgb(image.contents)
    finally:
        display.lib.XDestroyImage(image)


def _rgb(image):
    """The image's pixels as RGB: a true-colour screen of 24 or 32 bits, whose channels fill whole bytes."""
    if image.bits_per_pixel != 32:
        raise GrabFailed(f"a screen of {image.bits_per_pixel} bits a pixel is not read here")
    row = image.width * 4
    raw = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    if image.bytes_per_line != row:
        raw = b"".join(raw[at:at + row] for at in range(0, len(raw), image.bytes_per_line))
    rgb = bytearray(image.width * image.height * 3)
    for channel, mask in enumerate((image.red_mask, image.green_mask, image.blue_mask)):
        shift = (mask & -mask).bit_length() - 1
        if mask >> shift != 0xFF or shift % 8:
            raise GrabFailed(f"a channel mask of {mask:#x} is not read here")
        byte = shift // 8 if image.byte_order == _LSB_FIRST else 3 - shift // 8
        rgb[channel::3] = raw[byte::4]
    return bytes(rgb)


def ppm(width, height, rgb):
    return b"P6\n%d %d\n255\n" % (width, height) + rgb


def png(width, height, rgb):
    """RGB rows as a PNG file's bytes."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = width * 3
    rows = b"".join(b"\0" + rgb[at:at + stride] for at in range(0, len(rgb), stride))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))
