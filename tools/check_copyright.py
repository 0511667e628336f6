"""Checks the machine-readable copyright file against the game the data build made: every file of the
game's folder (data/, levels/) and of the icon theme (icons/) falls under a Files paragraph of the game's
data or of an input from elsewhere, never only under the program's catch-all "*"; every file from the
system that the data build's rules read (a font, a sound font) is named; every licence named has its
text, or points to the copy a Debian system holds, never only to a web address; a font made from an OFL
font (a paragraph under OFL-1.1 alone) does not bear the original's Reserved Font Name; no pattern is left
that matches nothing.
usage: check_copyright.py COPYRIGHT GAME_FOLDER ICON_FOLDER SOURCE_FOLDER"""
import fnmatch
import glob
import os
import re
import sys

# Where the data build's rules and generators name what they read.
RULE_FILES = ["tools/data.mk", "assets/*/rules.mk", "assets/*/*.sh", "assets/*/*.py"]
SYSTEM_FILE = re.compile(r"/usr/share/[^\s)\"']+")


def outside_inputs(source):
    """The files of the system that the data build reads, by the paths its rules and generators name."""
    found = set()
    for pattern in RULE_FILES:
        for path in glob.glob(os.path.join(source, pattern)):
            with open(path, encoding="utf-8") as stream:
                found.update(SYSTEM_FILE.findall(stream.read()))
    return sorted(found)


def paragraphs(text):
    """The file's paragraphs, each a dict of field to value (continuation lines joined by newlines)."""
    result = []
    for block in text.split("\n\n"):
        fields = {}
        name = None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and name:
                fields[name] += "\n" + line.strip()
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if fields:
            result.append(fields)
    return result


def licence_names(value):
    first_line = value.split("\n", 1)[0]
    return [name.strip() for part in first_line.split(" and ") for name in part.split(" or ") if name.strip()]


def only_an_address(text):
    """A licence's text that is no text: a few lines that send the reader to the web for it."""
    lines = text.split("\n")[1:]
    return len(lines) < 5 and "://" in text and "/usr/share/common-licenses/" not in text


def reserved_font_names(paragraph):
    """The Reserved Font Names that a font made under the paragraph may not bear: only a paragraph under the
    OFL alone is such a font; under another licence beside it the original is shipped unchanged."""
    if paragraph.get("License", "").split("\n", 1)[0] != "OFL-1.1":
        return []
    return re.findall(r'Reserved Font Name "([^"]+)"', paragraph.get("Copyright", ""))


def files_below(folder, prefix):
    """Paths of every file below folder, as prefix/relative-path."""
    for root, _, names in os.walk(folder):
        for name in names:
            yield prefix + os.path.relpath(os.path.join(root, name), folder)


def governing(path, rules):
    """The last Files paragraph whose patterns match the path (the format's rule), or None."""
    found = None
    for patterns, paragraph in rules:
        if any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns):
            found = paragraph
    return found


def problems(copyright_text, built_files, source_files, inputs=(), read=lambda path: b""):
    """READ gives the bytes of a built file by its path in the game."""
    found = ["%s: an input of the data build that is not named" % path for path in inputs
             if os.path.basename(path) not in copyright_text]
    parts = paragraphs(copyright_text)
    rules = [(p["Files"].split(), p) for p in parts if "Files" in p]
    standalone = [p["License"] for p in parts if "Files" not in p and "License" in p]
    texts = {text.split("\n", 1)[0] for text in standalone}
    found += ["licence %s is given by its address only, not its text" % text.split("\n", 1)[0]
              for text in standalone if only_an_address(text)]
    for patterns, paragraph in rules:
        for name in licence_names(paragraph.get("License", "")):
            if name not in texts and "\n" not in paragraph["License"]:
                found.append("licence %s has no text" % name)
        for pattern in patterns:
            if pattern != "*" and not any(fnmatch.fnmatchcase(f, pattern) for f in built_files + source_files):
                found.append("pattern %s matches no file" % pattern)
    for path in built_files:
        paragraph = governing(path, rules)
        if paragraph is None or paragraph["Files"].split() == ["*"]:
            found.append("%s: not covered by a paragraph of the data" % path)
            continue
        found += ["%s: a font made from an OFL font bears its Reserved Font Name %s" % (path, name)
                  for name in reserved_font_names(paragraph) if name.encode() in read(path)]
    return found


def main(argv):
    copyright_path, game, icons, source = argv[1:5]
    built = sorted(list(files_below(os.path.join(game, "data"), "data/")) +
                   list(files_below(os.path.join(game, "levels"), "levels/")) +
                   list(files_below(icons, "icons/")))
    sources = sorted(files_below(source, ""))
    if not built:
        print("no built data below %s" % game)
        return 1
    def read(path):
        top, rest = path.split("/", 1)
        with open(os.path.join(icons if top == "icons" else os.path.join(game, top), rest), "rb") as stream:
            return stream.read()

    with open(copyright_path, encoding="utf-8") as stream:
        found = problems(stream.read(), built, sources, outside_inputs(source), read)
    for problem in found:
        print(problem)
    print("%d files of the data build checked, %d problems" % (len(built), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
