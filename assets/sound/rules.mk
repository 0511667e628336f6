# Sound effects: each is made by its recipe assets/sound/<name>.py on the shared toolkit glass.py, which
# runs sox and, for ".ogg" files, oggenc, and sets each effect's loudness with tools/loudness.py.

SOUND_DIR     := $(GAME)/data/sound
SOUND_TOOLKIT := assets/sound/glass.py tools/loudness.py
SOUND_FILES   := buttonclick.wav buttonmo.wav hitball.wav splash.wav \
                 shoot.ogg bigbreak.ogg bigchain.ogg combo.ogg deadlock.ogg

DATA_TARGETS += $(addprefix $(SOUND_DIR)/,$(SOUND_FILES))

$(SOUND_DIR)/%.wav: assets/sound/%.py $(SOUND_TOOLKIT)
	@mkdir -p $(@D)
	python3 -B $< $@

$(SOUND_DIR)/%.ogg: assets/sound/%.py $(SOUND_TOOLKIT)
	@mkdir -p $(@D)
	python3 -B $< $@
