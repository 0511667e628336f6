# Particle pictures: the pointer-trail spark and the firework spark, SVG -> RGBA PNG. They ship inside
# data.pak.

PARTICLE_NAMES := particle1 particle2
PARTICLE_PNGS  := $(PARTICLE_NAMES:%=$(BUILD)/data-work/pack/%.png)

PACK_ITEMS   += $(foreach n,$(PARTICLE_NAMES),$(n).png=$(BUILD)/data-work/pack/$(n).png)
DATA_TARGETS += $(PARTICLE_PNGS)

$(BUILD)/data-work/pack/%.png: assets/particles/%.svg
	@mkdir -p $(@D)
	rsvg-convert --width 32 --height 32 --output $@ $<
