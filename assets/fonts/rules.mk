# The five bitmap fonts of the resource folder (a ".fnt" description and its ".bin" page each), rendered
# from Carlito by our bitmapfont tool. White glyphs, which the game tints; the chain and combo font is gold
# with a dark outline of its own, since it is drawn without a shadow over the marbles.

CARLITO_REGULAR := /usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf
CARLITO_BOLD    := /usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf

FONT_DIR := $(GAME)/data/resources
# ASCII and Latin-1, for players' names; Carlito has no no-break space (160) and no soft hyphen (173).
FONT_CHARS := 32-126,161-172,174-255

FONT_STEMS := font13 font16 font20 font25 fontprice
FONT_ARGS_font13    := --face $(CARLITO_REGULAR) --size 13
FONT_ARGS_font16    := --face $(CARLITO_REGULAR) --size 16
FONT_ARGS_font20    := --face $(CARLITO_REGULAR) --size 20
FONT_ARGS_font25    := --face $(CARLITO_BOLD) --size 25
FONT_ARGS_fontprice := --face $(CARLITO_BOLD) --size 28 --look gold

# The tool itself is a prerequisite, so a change to it (or to the font code it links) remakes the fonts.
define FONT_RULE
$(FONT_DIR)/$1.fnt $(FONT_DIR)/$1.bin &: $(word 2,$(FONT_ARGS_$1)) $(TOOLS)/bitmapfont assets/fonts/rules.mk
	@mkdir -p $(FONT_DIR)
	$(TOOLS)/bitmapfont $(FONT_ARGS_$1) --chars $(FONT_CHARS) --out $(FONT_DIR)/$1
endef
$(foreach stem,$(FONT_STEMS),$(eval $(call FONT_RULE,$(stem))))

DATA_TARGETS += $(foreach stem,$(FONT_STEMS),$(FONT_DIR)/$(stem).fnt $(FONT_DIR)/$(stem).bin)
