/*
 * Loads a sound under a name derived from its path and hands it to the host for playing.
 */
#include "gfx/game_sound.hpp"

#include "common/host_sound.hpp"
#include "common/sound.hpp"
#include "platform/text.hpp"

namespace {

// "data/sound/Shoot.ogg" gives "SHOOT".
std::string SoundName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "a/b.c.ogg" gives "B.C". Without a dot the search finds
    // nothing and the whole file name is kept.
    return platform::AsciiUpper(file.substr(0, file.find_last_of('.')));
}

} // namespace

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& path, const int flags) {
    auto gameSound = std::make_shared<TGameSound>();
    gameSound->Load(path, flags);
    return gameSound;
}

int TGameSound::Load(const std::string& path, const int flags) {
    name = SoundName(path);
    sound = ccLoadSample(path, flags);
    return 0;
}

int TGameSound::PlayInChannel(const std::shared_ptr<platform::Channel>& channel, const float pan) const {
    return HostSound()->GameSoundPlay(channel, *this, pan);
}
