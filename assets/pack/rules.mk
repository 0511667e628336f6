# The resource pack data.pak, written by our pakwriter: the game's TrueType font under the name the game
# asks for, the five in-game backgrounds, the title background and the two particle pictures.

PACK := $(GAME)/data/resources/data.pak

# NAME=PATH of every item, the one list the pack is made from. The picture fragments add their items here
# and render them outside the resource folder, where a loose file of the same name would override the
# pack's item.
PACK_ITEMS += calibri.ttf=$(CARLITO_REGULAR)

pack_item_paths = $(foreach item,$(PACK_ITEMS),$(lastword $(subst =, ,$(item))))

# The items' fragments may be read after this one, so their paths are looked up once every fragment is in.
.SECONDEXPANSION:
$(PACK): $$(pack_item_paths) $(TOOLS)/pakwriter assets/pack/rules.mk
	@mkdir -p $(@D)
	$(TOOLS)/pakwriter --out $@ $(PACK_ITEMS)

DATA_TARGETS += $(PACK)
