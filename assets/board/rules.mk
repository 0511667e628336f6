# The board family: floor, wall rim, collision-mask wall, marbles and cannon, each painted by board.py
# (plain Python, no other tools) straight into an RGBA PNG. preview.py composes them into a review picture.

BOARD_NAMES := levelfree levelwall wallsmall masklevelwall \
               levelwallbottom levelwalltop levelwallleft levelwallright \
               levelwallbottomleft levelwallbottomright levelwalltopleft levelwalltopright \
               levelcornerbottomleft levelcornerbottomright levelcornertopleft levelcornertopright \
               levelballwallbottom levelballwalltop levelballwallleft levelballwallright \
               levelball1 levelball2 levelball3 levelball4 levelball5 levelball6 levelball7 \
               levelball1_2 levelball2_2 levelball3_2 levelball4_2 levelball5_2 levelball6_2 ballsmall \
               levelcannon levelcannontopback levelcannonbase levelcannonramp
BOARD_PNGS    := $(BOARD_NAMES:%=$(GAME)/data/graphics/%.png)
BOARD_SOURCES := $(addprefix assets/board/,board.py raster.py walls.py marbles.py cannon.py) \
                 tools/datagen/__init__.py tools/datagen/png.py

DATA_TARGETS += $(BOARD_PNGS)

$(BOARD_PNGS): $(GAME)/data/graphics/%.png: $(BOARD_SOURCES)
	@mkdir -p $(@D)
	python3 -B assets/board/board.py $* $@
