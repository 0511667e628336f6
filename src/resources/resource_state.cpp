/*
 * Keeps the resource layer's objects in one static state and hands out references to its members.
 * Since the accessors all go through resourceState(), assigning through one, as start-up loading
 * does with imdb() and GameText(), changes what later callers see. The references themselves
 * outlive a Reset; the banks that the unique pointers held do not.
 */
#include "resources/resource_state.hpp"

#include "platform/image.hpp"
#include "resources/bank_files.hpp"
#include "resources/game_text.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/sound_bank.hpp"

// Defaulted here and not in the header, because destroying or moving the unique pointers needs the
// complete bank types, which the header only forward-declares.
TResourceState::TResourceState() = default;
TResourceState::~TResourceState() = default;
TResourceState::TResourceState(TResourceState&&) noexcept = default;
TResourceState& TResourceState::operator=(TResourceState&&) noexcept = default;

// Move-assigning a default state also puts showErrors back to 1.
void TResourceState::Reset() {
    *this = TResourceState();
}

TResourceState& resourceState() {
    static TResourceState state;
    return state;
}

std::unique_ptr<TPakFileManager>& pakManager() {
    return resourceState().pakManager;
}

TResourceOpener& vlResourceOpener() {
    return resourceState().opener;
}

std::unique_ptr<VLIMDB>& imdb() {
    return resourceState().imdb;
}

std::unique_ptr<TImageBank>& images() {
    return resourceState().images;
}

std::unique_ptr<TSoundBank>& sounds() {
    return resourceState().sounds;
}

std::unique_ptr<TSoundBank>& music() {
    return resourceState().music;
}

std::unique_ptr<VLGameText>& GameText() {
    return resourceState().gameText;
}

std::unique_ptr<VLGlobals>& globals() {
    return resourceState().globals;
}

int& ShowErrors() {
    return resourceState().showErrors;
}

TStartupHooks& vlStartupHooks() {
    return resourceState().startupHooks;
}

std::shared_ptr<platform::Image>& loadingIMageBackground() {
    return resourceState().loadingBackground;
}

std::shared_ptr<platform::Image>& loadingImage() {
    return resourceState().loadingImage;
}
