#include "shell/game.hpp"

#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"

TChannelArray* TGame::EffectChannels() {
    return Channels.get();
}

int TGame::EffectsVolume() const {
    return SoundVolume;
}

int TGame::ParticleAmount() const {
    return Particles;
}

TMouseRecord* TGame::MouseRecord() {
    return Mouse.get();
}

int TGame::PointerShown() const {
    return Mouse && Mouse->Active != 0 ? 1 : 0;
}

int TGame::ScreenFadeRunning() const {
    return GameFade && GameFade->Active != 0 ? 1 : 0;
}

int TGame::LoadPointer(const std::string& name) {
    return Mouse->Load(name);
}

float TGame::ScrollOffsetX() const {
    return ScrollX;
}

float TGame::ScrollOffsetY() const {
    return ScrollY;
}

std::string TGame::DataFolder() const {
    return DataPrefix;
}

std::string TGame::ImageFolder() const {
    return ImagePath;
}

std::string TGame::MenuFolder() const {
    return MenuPath;
}

std::string TGame::SoundFolder() const {
    return SoundPath;
}

std::string TGame::TextFolder() const {
    return TextPath;
}

std::string TGame::WritableFolder() const {
    return SubPath;
}

int TGame::IsFullScreen() const {
    return FullScreen;
}

int& TGame::EscapeKeyIgnored() {
    return IgnoreEscapeKey;
}

int& TGame::GlobalKeysBlocked() {
    return BlockKeys;
}

void TGame::ResetLogicScheduler() {
    if (FixedRateLogic) {
        FixedRateLogic->Init();
    }
}

std::string TGame::ProfileFolder() const {
    return ProfilePath;
}

std::string& TGame::PlayerName() {
    return ProfileName;
}

int TGame::SaveSettings(const int markChanged) {
    return IniUpdate(markChanged);
}

std::shared_ptr<TProfile>& TGame::FrameworkProfile() {
    return CurrentProfile;
}

std::string& TGame::CurrentLevelPath() {
    return OptionValues.CurrentLevel;
}

int TGame::ColorBlindMarbles() const {
    return OptionValues.ColorBlind;
}

int TGame::SoundPlayEffect(const TGameSound& sound) {
    return SoundPlay(sound.sound);
}
