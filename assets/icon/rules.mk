# The game's icon: icon.py writes the SVG from the marbles' colours; rsvg-convert renders each size of the
# desktop's hicolor icon theme (installed beside the game, outside the application folder) and the window's
# icon, which the game loads from its own data.

ICON_SOURCES := assets/icon/icon.py assets/board/marbles.py
ICON_THEME   := $(BUILD)/icons/hicolor
ICON_SIZES   := 16 22 24 32 48 64 128 256
ICON_SVG     := $(ICON_THEME)/scalable/apps/glassfall.svg
ICON_PNGS    := $(foreach size,$(ICON_SIZES),$(ICON_THEME)/$(size)x$(size)/apps/glassfall.png)
WINDOW_ICON  := $(GAME)/data/graphics/windowicon.png

DATA_TARGETS += $(ICON_SVG) $(ICON_PNGS) $(WINDOW_ICON)

$(ICON_SVG): $(ICON_SOURCES)
	@mkdir -p $(@D)
	python3 -B assets/icon/icon.py $@

$(ICON_THEME)/%/apps/glassfall.png: $(ICON_SVG)
	@mkdir -p $(@D)
	rsvg-convert --width $(firstword $(subst x, ,$*)) --height $(firstword $(subst x, ,$*)) -o $@ $<

$(WINDOW_ICON): $(ICON_THEME)/64x64/apps/glassfall.png
	@mkdir -p $(@D)
	cp $< $@
