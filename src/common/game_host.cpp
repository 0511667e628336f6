/*
 * Keeps one shared pointer to the running game and hands the same object out through each facet's
 * accessor, all of them null until SetGameHost stores a game.
 */
#include "common/game_host.hpp"

namespace {

// The static is built on first use, so it is ready however early an accessor is called.
std::shared_ptr<TGameHost>& RunningGame() {
    static std::shared_ptr<TGameHost> host;
    return host;
}

} // namespace

TGameHost* GameHost() {
    return RunningGame().get();
}

void SetGameHost(std::shared_ptr<TGameHost> host) {
    RunningGame() = std::move(host);
}

THostTiming* HostTiming() {
    return GameHost();
}

THostSound* HostSound() {
    return GameHost();
}

THostInput* HostInput() {
    return GameHost();
}

THostDisplay* HostDisplay() {
    return GameHost();
}

THostFolders* HostFolders() {
    return GameHost();
}

THostPlayer* HostPlayer() {
    return GameHost();
}
