#pragma once

#include "common/host_display.hpp"
#include "common/host_folders.hpp"
#include "common/host_input.hpp"
#include "common/host_player.hpp"
#include "common/host_sound.hpp"
#include "common/host_timing.hpp"

#include <memory>

// Everything the helpers, resources, effects and widgets use of the running game, one facet a concern;
// a lower file includes only the facet it uses and reaches it through that facet's own accessor. The game
// object implements them all; the layers below the shell never see the game object itself.
class TGameHost : public THostTiming,
                  public THostSound,
                  public THostInput,
                  public THostDisplay,
                  public THostFolders,
                  public THostPlayer {};

// The running game as the lower layers see it; null before start-up makes the game object.
TGameHost* GameHost();
// Makes `host` the running game; the shell calls it whenever it sets the game object.
void SetGameHost(std::shared_ptr<TGameHost> host);
