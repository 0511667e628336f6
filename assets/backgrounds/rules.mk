# Backgrounds: the title background and the five in-game backgrounds, SVG -> PNG -> PPM -> JPEG, each
# decoded again and checked to stay clear of the mask colour and to show no grid of JPEG blocks. They ship
# inside data.pak. backgrounds.py writes the SVG sources; the data build fails when they are not what it
# writes. The JPEGs keep full colour resolution (no chroma subsampling), which the scenes' fine colour
# edges and their grain need.

BACKGROUND_NAMES := titlescreen gamescreen1 gamescreen2 gamescreen3 gamescreen4 gamescreen5
BACKGROUND_WORK  := $(BUILD)/data-work/backgrounds
BACKGROUND_JPEGS := $(BACKGROUND_NAMES:%=$(BUILD)/data-work/pack/%.jpg)
BACKGROUND_TOOLS := assets/backgrounds/png_to_ppm.py assets/backgrounds/check_no_mask.py \
                    assets/backgrounds/check_blocks.py tools/datagen/__init__.py tools/datagen/png.py
BACKGROUND_SVGS  := $(BACKGROUND_NAMES:%=assets/backgrounds/%.svg)
BACKGROUND_FRESH := $(BACKGROUND_WORK)/sources-checked

PACK_ITEMS   += $(foreach n,$(BACKGROUND_NAMES),$(n).jpg=$(BUILD)/data-work/pack/$(n).jpg)
DATA_TARGETS += $(BACKGROUND_JPEGS)

$(BACKGROUND_FRESH): assets/backgrounds/backgrounds.py tools/datagen/svg.py $(BACKGROUND_SVGS)
	@mkdir -p $(@D)
	python3 -B assets/backgrounds/backgrounds.py --check assets/backgrounds
	touch $@

$(BUILD)/data-work/pack/%.jpg: assets/backgrounds/%.svg $(BACKGROUND_TOOLS) $(BACKGROUND_FRESH)
	@mkdir -p $(@D) $(BACKGROUND_WORK)
	rsvg-convert --width 800 --height 600 --output $(BACKGROUND_WORK)/$*.png $<
	python3 -B assets/backgrounds/png_to_ppm.py $(BACKGROUND_WORK)/$*.png $(BACKGROUND_WORK)/$*.ppm
	cjpeg -quality 95 -sample 1x1 -optimize -outfile $(BACKGROUND_WORK)/$*.jpg $(BACKGROUND_WORK)/$*.ppm
	djpeg -pnm -outfile $(BACKGROUND_WORK)/$*.decoded.ppm $(BACKGROUND_WORK)/$*.jpg
	python3 -B assets/backgrounds/check_no_mask.py $(BACKGROUND_WORK)/$*.decoded.ppm $*.jpg
	python3 -B assets/backgrounds/check_blocks.py $(BACKGROUND_WORK)/$*.decoded.ppm $*.jpg
	cp $(BACKGROUND_WORK)/$*.jpg $@
