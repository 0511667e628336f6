"""Advance widths of a TrueType face, for generators that measure or place lettering before rsvg-convert
draws it with the same face."""

import struct


class Face:
    """Advance widths and cap height of a TrueType face, read from its head, hhea, hmtx, cmap and OS/2."""

    def __init__(self, path):
        """Reads the face's units per em, its advance widths and its Unicode character map."""
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, _ = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag] = offset
        self.units = struct.unpack_from(">H", self.data, self.tables[b"head"] + 18)[0]
        metrics = struct.unpack_from(">H", self.data, self.tables[b"hhea"] + 34)[0]
        self.advances = struct.unpack_from(">%dH" % (2 * metrics), self.data, self.tables[b"hmtx"])[0::2]
        self.glyphs = self._unicode_map(self.tables[b"cmap"])

    def width(self, text, size, spacing=0.0):
        """Advance width of text at font size size, with spacing added after every character."""
        last = len(self.advances) - 1
        total = sum(self.advances[min(self.glyphs.get(ord(ch), 0), last)] for ch in text)
        return total * size / self.units + spacing * len(text)

    def cap_height(self):
        """Height of the capital letters as a share of the em."""
        return struct.unpack_from(">h", self.data, self.tables[b"OS/2"] + 88)[0] / self.units

    def _unicode_map(self, base):
        """Glyph of every character of the Windows Unicode (3, 1) character map."""
        for i in range(struct.unpack_from(">H", self.data, base + 2)[0]):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            if (platform, encoding) == (3, 1):
                return self._format4(base + offset)
        raise ValueError("the face has no Unicode character map")

    def _format4(self, at):
        """Glyph of every character of a format 4 subtable: code segments with a delta or a glyph array."""
        n = struct.unpack_from(">H", self.data, at + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % n, self.data, at + 14)
        starts = struct.unpack_from(">%dH" % n, self.data, at + 16 + 2 * n)
        deltas = struct.unpack_from(">%dh" % n, self.data, at + 16 + 4 * n)
        ranges = at + 16 + 6 * n
        offsets = struct.unpack_from(">%dH" % n, self.data, ranges)
        glyphs = {}
        for s in range(n):
            for code in range(starts[s], min(ends[s], 0xFFFE) + 1):
                if offsets[s] == 0:
                    glyphs[code] = (code + deltas[s]) & 0xFFFF
                else:
                    where = ranges + 2 * s + offsets[s] + 2 * (code - starts[s])
                    glyph = struct.unpack_from(">H", self.data, where)[0]
                    glyphs[code] = (glyph + deltas[s]) & 0xFFFF if glyph else 0
        return glyphs
