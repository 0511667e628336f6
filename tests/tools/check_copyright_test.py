"""The copyright check finds a built file that only the program's catch-all covers, an input of the data
build it does not name, a licence without its text or given by its address alone, a font made from an
OFL font that bears the original's Reserved Font Name and a pattern that matches nothing, and passes a
file that covers all."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import check_copyright  # noqa: E402

HEADER = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\n"
CODE = "Files: *\nCopyright: us\nLicense: GPL-3.0+\n\n"
DATA = "Files: data/* levels/*\nCopyright: us\nLicense: CC-BY-SA-4.0\n\n"
FONT = "Files: data/resources/data.pak\nCopyright: us, them\nLicense: CC-BY-SA-4.0 and OFL-1.1\n\n"
TEXTS = "License: GPL-3.0+\n text\n\nLicense: CC-BY-SA-4.0\n text\n\nLicense: OFL-1.1\n text\n"
BUILT = ["data/resources/data.pak", "data/music/music1.ogg", "levels/001.ini"]


RESERVED = 'them, with Reserved Font Name "Carlito"'
BITMAP_FONT = "Files: data/font13.fnt\nCopyright: %s\n us\nLicense: OFL-1.1\n\n" % RESERVED


class CopyrightCheck(unittest.TestCase):
    def test_reserved_font_name(self):
        cases = [
            ("a made font named after its file", b'info face="font13" size=13', []),
            ("a made font named after the original", b'info face="Carlito-Regular" size=13',
             ["data/font13.fnt: a font made from an OFL font bears its Reserved Font Name Carlito"]),
        ]
        # The pack ships the original font unchanged, under the data's licence beside the OFL.
        built = BUILT + ["data/font13.fnt"]
        contents = {"data/resources/data.pak": b"Carlito Regular"}
        for name, font, expected in cases:
            with self.subTest(name):
                contents["data/font13.fnt"] = font
                text = HEADER + CODE + DATA + FONT.replace("them", RESERVED) + BITMAP_FONT + TEXTS
                self.assertEqual(check_copyright.problems(text, built, [], (), lambda path: contents.get(path, b"")),
                                 expected)

    def test_cases(self):
        cases = [
            ("all covered", HEADER + CODE + DATA + FONT + TEXTS, BUILT, []),
            ("built file under the catch-all only", HEADER + CODE + FONT + TEXTS, BUILT,
             ["data/music/music1.ogg: not covered by a paragraph of the data",
              "levels/001.ini: not covered by a paragraph of the data"]),
            ("licence without text", HEADER + CODE + DATA + FONT + TEXTS.replace("License: OFL-1.1\n text\n", ""),
             BUILT, ["licence OFL-1.1 has no text"]),
            ("input of the data build not named", HEADER + CODE + DATA + FONT + TEXTS, BUILT,
             ["/usr/share/sounds/sf3/Font.sf3: an input of the data build that is not named"]),
            ("licence given by its address", HEADER + CODE + DATA + FONT + TEXTS.replace(
                "CC-BY-SA-4.0\n text\n", "CC-BY-SA-4.0\n Creative Commons.\n .\n https://example.org/legalcode\n"),
             BUILT, ["licence CC-BY-SA-4.0 is given by its address only, not its text"]),
            ("licence pointing to a Debian system's copy", HEADER + CODE + DATA + FONT + TEXTS.replace(
                "GPL-3.0+\n text\n", "GPL-3.0+\n See https://gnu.org, and /usr/share/common-licenses/GPL-3.\n"),
             BUILT, []),
            ("stale pattern", HEADER + CODE + DATA.replace("levels/*", "levels/* icons/*") + FONT + TEXTS,
             BUILT, ["pattern icons/* matches no file"]),
        ]
        for name, text, built, expected in cases:
            with self.subTest(name):
                inputs = ["/usr/share/sounds/sf3/Font.sf3"] if "not named" in name else []
                self.assertEqual(check_copyright.problems(text, built, [], inputs), expected)


if __name__ == "__main__":
    unittest.main()
