# Screens and dialogs: panels, headings, the logo, the help picture, the loading bar, the slider, the
# trophies, the award medals, the pointer and the maker's splash logo. One generator writes each picture's SVG, which
# rsvg-convert renders at its own size into an RGBA PNG of data/graphics.

SCREEN_NAMES := pointer blackback input inputlong entername manager managerframe managerheader paused loading loadingbar \
                loadingbarempty helpimage levelback levelhighlight highscoresheader logo selectlevel \
                optionsheader helpheader slider marker vantorellogo check levelcompleteback levelcomplete \
                trophygold trophysilver awardgoldtime awardgoldshots awardgoldscore awardsilvertime \
                awardsilvershots awardsilverscore achievementback topmenu
SCREEN_WORK  := $(BUILD)/data-work/screens
SCREEN_FACE  := /usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf
SCREEN_SVGS  := $(SCREEN_NAMES:%=$(SCREEN_WORK)/%.svg)
SCREEN_TOOLS := assets/screens/screens.py tools/datagen/__init__.py tools/datagen/truetype.py tools/datagen/svg.py
SCREEN_PNGS  := $(SCREEN_NAMES:%=$(GAME)/data/graphics/%.png)

DATA_TARGETS += $(SCREEN_PNGS)

$(SCREEN_SVGS): $(SCREEN_WORK)/%.svg: $(SCREEN_TOOLS) $(SCREEN_FACE)
	@mkdir -p $(@D)
	python3 -B assets/screens/screens.py $* $(SCREEN_FACE) > $@.tmp
	mv $@.tmp $@

$(SCREEN_PNGS): $(GAME)/data/graphics/%.png: $(SCREEN_WORK)/%.svg
	@mkdir -p $(@D)
	rsvg-convert --output $@ $<

# Every screen composed with these pictures at their places, for review (not part of the data):
# make -f tools/data.mk BUILD=build screens-preview   -> $(SCREEN_WORK)/preview/*.png
.PHONY: screens-preview
screens-preview: $(SCREEN_PNGS) $(BACKGROUND_JPEGS)
	python3 assets/screens/preview.py $(GAME) $(BUILD)/data-work/backgrounds $(SCREEN_WORK)/preview
