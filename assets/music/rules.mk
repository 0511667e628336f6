# Music: each score assets/music/<name>.abc is rendered to <name>.ogg by render.sh, which sets its
# loudness with tools/loudness.py.

MUSIC_DIR      := $(GAME)/data/music
MUSIC_RENDERER := assets/music/render.sh
MUSIC_FILES    := music1.ogg music2.ogg

DATA_TARGETS += $(addprefix $(MUSIC_DIR)/,$(MUSIC_FILES))

$(MUSIC_DIR)/%.ogg: assets/music/%.abc $(MUSIC_RENDERER) tools/loudness.py
	@mkdir -p $(@D)
	sh $(MUSIC_RENDERER) $< $@
