# The board family: floor, wall rim, collision-mask wall, marbles and cannon, each painted by board.py
# (plain Python, no other tools) straight into an RGBA PNG. preview.py composes them into a review picture.
# The marble pictures are those that marble_colours.txt lists.

MARBLE_COLOURS := assets/board/marble_colours.txt
MARBLE_NAMES   := $(shell tr 'A-Z' 'a-z' < $(MARBLE_COLOURS) | awk '!/^\#/ && NF { print $$1; if ($$2 != "-") print $$2 }')

BOARD_NAMES := levelfree levelwall wallsmall masklevelwall \
               levelwallbottom levelwalltop levelwallleft levelwallright \
               levelwallbottomleft levelwallbottomright levelwalltopleft levelwalltopright \
               levelcornerbottomleft levelcornerbottomright levelcornertopleft levelcornertopright \
               levelballwallbottom levelballwalltop levelballwallleft levelballwallright \
               $(MARBLE_NAMES) ballsmall \
               levelcannon levelcannontopback levelcannonbase levelcannonramp
BOARD_PNGS    := $(BOARD_NAMES:%=$(GAME)/data/graphics/%.png)
BOARD_SOURCES := $(addprefix assets/board/,board.py raster.py walls.py marbles.py cannon.py) $(MARBLE_COLOURS) \
                 tools/datagen/__init__.py tools/datagen/png.py tools/datagen/marble_colours.py

DATA_TARGETS += $(BOARD_PNGS)

$(BOARD_PNGS): $(GAME)/data/graphics/%.png: $(BOARD_SOURCES)
	@mkdir -p $(@D)
	python3 -B assets/board/board.py $* $@
