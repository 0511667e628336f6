# Button pictures of data/menus: one table (buttons.txt) -> make_buttons.py -> one SVG per picture ->
# rsvg-convert -> RGBA PNG. The script rewrites only the SVGs whose text changed, so a changed line of the
# table renders only its own pictures again.

BUTTON_FONT  := /usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf
BUTTON_WORK  := $(BUILD)/data-work/buttons
BUTTON_STAMP := $(BUTTON_WORK)/svgs.stamp
BUTTON_SOURCES := assets/buttons/buttons.txt assets/buttons/make_buttons.py $(BUTTON_FONT) \
                  tools/datagen/__init__.py tools/datagen/truetype.py

# Every picture name: each table line gives NAME and NAMEmo, a disabled one only NAME.
BUTTON_NAMES := $(shell awk '!/^\#/ && NF >= 6 { print $$1; if ($$4 != "disabled") print $$1 "mo" }' \
                  assets/buttons/buttons.txt)
BUTTON_PNGS  := $(BUTTON_NAMES:%=$(GAME)/data/menus/%.png)

DATA_TARGETS += $(BUTTON_PNGS)

$(BUTTON_STAMP): $(BUTTON_SOURCES)
	@mkdir -p $(@D)
	python3 -B assets/buttons/make_buttons.py assets/buttons/buttons.txt $(BUTTON_FONT) $(BUTTON_WORK)
	@touch $@

# The SVGs come from the stamp's recipe; an SVG it left alone keeps its time and its PNG stays.
$(BUTTON_NAMES:%=$(BUTTON_WORK)/%.svg): $(BUTTON_STAMP) ;

$(GAME)/data/menus/%.png: $(BUTTON_WORK)/%.svg
	@mkdir -p $(@D)
	rsvg-convert --output $@ $<
