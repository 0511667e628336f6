# Backgrounds: the title background and the five in-game backgrounds, SVG -> PNG -> PPM -> JPEG, each
# decoded again and checked to stay clear of the mask colour. They ship inside data.pak.

BACKGROUND_NAMES := titlescreen gamescreen1 gamescreen2 gamescreen3 gamescreen4 gamescreen5
BACKGROUND_WORK  := $(BUILD)/data-work/backgrounds
BACKGROUND_JPEGS := $(BACKGROUND_NAMES:%=$(BUILD)/data-work/pack/%.jpg)
BACKGROUND_TOOLS := assets/backgrounds/png_to_ppm.py assets/backgrounds/check_no_mask.py \
                    tools/datagen/__init__.py tools/datagen/png.py

PACK_ITEMS   += $(foreach n,$(BACKGROUND_NAMES),$(n).jpg=$(BUILD)/data-work/pack/$(n).jpg)
DATA_TARGETS += $(BACKGROUND_JPEGS)

$(BUILD)/data-work/pack/%.jpg: assets/backgrounds/%.svg $(BACKGROUND_TOOLS)
	@mkdir -p $(@D) $(BACKGROUND_WORK)
	rsvg-convert --width 800 --height 600 --output $(BACKGROUND_WORK)/$*.png $<
	python3 -B assets/backgrounds/png_to_ppm.py $(BACKGROUND_WORK)/$*.png $(BACKGROUND_WORK)/$*.ppm
	cjpeg -quality 90 -optimize -outfile $(BACKGROUND_WORK)/$*.jpg $(BACKGROUND_WORK)/$*.ppm
	djpeg -pnm -outfile $(BACKGROUND_WORK)/$*.decoded.ppm $(BACKGROUND_WORK)/$*.jpg
	python3 assets/backgrounds/check_no_mask.py $(BACKGROUND_WORK)/$*.decoded.ppm $*.jpg
	cp $(BACKGROUND_WORK)/$*.jpg $@
