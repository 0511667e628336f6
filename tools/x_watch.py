"""Cheap, precise looks at the X server for the start-up figures: when a window is mapped, and small strips
of a window's pixels, without starting a program for each look.

The mapping is heard from the server's own events on the root window, so its time is that of the event,
not of the next poll. The pixels come through Xlib's XGetImage loaded with ctypes: a strip costs a
fraction of a millisecond, so polling for the first frame takes little from the game it is timing. Their
colour channels may be in another order than the screen's: only brightness and change are read from them.
"""

import ctypes
import ctypes.util
import select
import threading
import time

ALL_PLANES = 0xFFFFFFFFFFFFFFFF
Z_PIXMAP = 2
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CREATE_NOTIFY = 16
MAP_NOTIFY = 19


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class _XEvent(ctypes.Structure):
    """The fields that a create and a map event share, padded to the size of Xlib's event union."""

    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("pad", ctypes.c_long * 16)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def _ignore_error(_display, _event):
    # A window closed between two looks is no reason to end the caller, which Xlib's own handler does.
    return 0


_IGNORE_ERROR = _ERROR_HANDLER(_ignore_error)


def _xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
    xlib.XGetImage.restype = ctypes.POINTER(_XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    xlib.XSetErrorHandler(_IGNORE_ERROR)
    return xlib


class Pixels:
    """A connection of its own to the X server for grabbing strips of a window."""

    def __init__(self):
        self.xlib = _xlib()
        self.display = self.xlib.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X server to look at (run under xvfb-run)")

    def close(self):
        self.xlib.XCloseDisplay(self.display)

    def strip(self, window, box):
        """The pixels of BOX (left, top, right, bottom) of WINDOW as bytes, 4 a pixel; None when the window
        cannot be read (not there, or not mapped)."""
        left, top, right, bottom = box
        image = self.xlib.XGetImage(self.display, window, left, top, right - left, bottom - top, ALL_PLANES,
                                    Z_PIXMAP)
        if not image:
            return None
        try:
            shown = image.contents
            if shown.bits_per_pixel != 32:
                raise RuntimeError(f"a screen of {shown.bits_per_pixel} bits a pixel is not read here")
            return ctypes.string_at(shown.data, shown.bytes_per_line * shown.height)
        finally:
            self.xlib.XDestroyImage(image)


_LIT = bytes(0 if value <= 24 else 1 for value in range(256))


def lit_share(pixels):
    """The share of the pixels with any colour channel brighter than a dark grey. Counted in C, for it runs
    beside the start it times."""
    lit_channels = memoryview(pixels.translate(_LIT)).cast("I")
    return 1.0 - lit_channels.tolist().count(0) / max(len(lit_channels), 1)


def difference(one, other, step=5):
    """The mean difference of two strips of the same box, 0 to 255, over every STEP-th byte."""
    sampled = list(zip(one[::step], other[::step]))
    return sum(abs(a - b) for a, b in sampled) / max(len(sampled), 1)


class MapWatch:
    """Listens to the root window from before the game starts and notes when each window is first mapped:
    window(size) answers the first mapped window of that size, with its time (time.monotonic)."""

    def __init__(self):
        self.xlib = _xlib()
        self.display = self.xlib.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X server to listen to (run under xvfb-run)")
        root = self.xlib.XDefaultRootWindow(self.display)
        self.xlib.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        # Once the server has taken the selection, no window can be mapped unheard.
        self.xlib.XSync(self.display, 0)
        self.sizes = {}
        self.mapped = []  # (time, window id) in the order heard
        self.changed = threading.Condition()
        self.stopping = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        connection = self.xlib.XConnectionNumber(self.display)
        event = _XEvent()
        while not self.stopping:
            select.select([connection], [], [], 0.1)
            heard = time.monotonic()
            while self.xlib.XPending(self.display):
                self.xlib.XNextEvent(self.display, ctypes.byref(event))
                self._note(event, heard)

    def _note(self, event, heard):
        with self.changed:
            if event.type == CREATE_NOTIFY:
                self.sizes[event.window] = (event.width, event.height)
            elif event.type == MAP_NOTIFY:
                self.mapped.append((heard, event.window))
            self.changed.notify_all()

    def window(self, size, timeout):
        """(time, window id) of the first window of SIZE mapped (of any size: None); None when none is within
        TIMEOUT s."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                for heard, window in self.mapped:
                    if size is None or self.sizes.get(window) == size:
                        return heard, window
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.changed.wait(left)

    def stop(self):
        self.stopping = True
        self.reader.join()
        self.xlib.XCloseDisplay(self.display)
