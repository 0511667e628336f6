"""The part every SVG writer of the data build shares: definitions, drawing and identifiers."""


class SvgDocument:
    """The definitions and drawing of one picture, with identifiers unique within it."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.count = 0

    def ident(self, stem):
        self.count += 1
        return "%s%d" % (stem, self.count)

    def add(self, element):
        self.body.append(element)

    def clip(self, element):
        ident = self.ident("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (ident, element))
        return "url(#%s)" % ident
