# The data build: makes the game's pictures, sounds, music, fonts and resource pack from the sources in
# assets/, and copies the text files of data/ and levels/ as they are, into the application folder.
# Each family of sources brings its own rules in assets/<family>/rules.mk, which add their outputs to
# DATA_TARGETS. Run through the top-level Makefile: make -f tools/data.mk BUILD=build

BUILD ?= build
GAME  := $(BUILD)/game
# Tools of ours that CMake builds (the resource-pack writer, the bitmap-font maker, ...).
TOOLS := $(BUILD)

DATA_TARGETS :=

.DEFAULT_GOAL := data

include $(sort $(wildcard assets/*/rules.mk))

SHIPPED_TEXT := $(shell find data levels -type f 2>/dev/null)
DATA_TARGETS += $(addprefix $(GAME)/,$(SHIPPED_TEXT))

.PHONY: data
data: $(DATA_TARGETS)

$(GAME)/data/% : data/%
	@mkdir -p $(@D)
	cp $< $@

$(GAME)/levels/% : levels/%
	@mkdir -p $(@D)
	cp $< $@

.DELETE_ON_ERROR:
