/*
 * Starts the game object in a fixed order: random seed, timer labels, folders, settings, sound
 * driver, scheduler and channels. Settings are read before the sound driver is chosen, as the
 * choice may come from them, and channels are allocated after a driver has been selected. A
 * progress code is stored ahead of the stages, so its last value tells how far the start came. The
 * game's entry points to the settings part are here too.
 */
#include "shell/game.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/millisecond_clock.hpp"
#include "common/progress_code.hpp"
#include "platform/audio.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "shell/debug_var.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/fps_counter.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"

#include <string>

namespace {

[[noreturn]] void StartFailure(const std::string& message) {
    ccRunTimeError(message, 1);
    // Ends the program even if the error call returns, as noreturn demands; callers rely on the
    // folder existing afterwards.
    ccEndProgram();
}

// Makes the folder (with every missing one above it) unless it can be listed already.
void EnsureFolder(TGame& game, const std::string& folder, const int missingCode, const std::string& failure) {
    if (platform::ListFolder(folder)) {
        return;
    }
    // Set only when the folder has to be made, so 1002 or 6002 points at the creation itself.
    game.SetProgress(missingCode);
    if (!platform::CreateFolders(folder, vlFileSharingFor(folder))) {
        StartFailure(failure + folder);
    }
}

// A first choice of driver (by number, or the one the settings name), then "OpenAL" all the same.
void SelectSoundDriver(TGame& game, const int choice) {
    static const char* const kNumbered[] = {"FreeAudio", "DirectSound", "OpenAL Generic Software"};
    game.SetProgress(8);
    game.SetProgress(8001);
    if (choice >= 1 && choice <= 3) {
        game.ChangeSoundDriver(kNumbered[choice - 1], 0);
    } else if (choice <= 0) {
        // A choice of 0 or less takes the driver from the settings, with "None" replaced by
        // "FreeAudio"; above 3 there is no first choice.
        game.ChangeSoundDriver(game.Audio.SoundDriver == "None" ? "FreeAudio" : game.Audio.SoundDriver, 0);
    }
    game.SetProgress(8002);
    // Replaces the name read from the settings, and this field is what IniFill saves.
    game.Audio.SoundDriver = "OpenAL";
    game.ChangeSoundDriver(game.Audio.SoundDriver, 0);
}

} // namespace

int TGame::Init(const int soundDriverChoice, int /*unused*/) {
    SetProgress(1);
    platform::GameRandom().Seed(static_cast<std::int32_t>(GameMillisecs()));
    Screens.FixedRateLogic->Label = "Ticks   ";
    Debugging.LogicTime->Label = "Logic   ";
    Debugging.DrawTime->Label = "Draw    ";
    Debugging.CodeTime->Label = "Code    ";
    Debugging.FPS->Label = "FPS     ";
    SetProgress(1001);
    // Has to precede ReadSettingsFile, which may copy the template into this folder.
    EnsureFolder(*this, Folders.SubPath, 1002, "Cannot create shared data folder ");
    Settings.ReadSettingsFile();
    SetProgress(6001);
    EnsureFolder(*this, Folders.ProfilePath, 6002, "Cannot create shared profiles folder ");
    SetProgress(7);
    SetFlipSync();
    SelectSoundDriver(*this, soundDriverChoice);
    SetProgress(8004);
    Screens.FixedRateLogic->Create();
    SetProgress(2);
    MusicPart.MusicChannel = platform::AllocChannel();
    Audio.SpeechChannel = platform::AllocChannel();
    Audio.EscapeChannel = platform::AllocChannel();
    SetProgress(9);
    return 0;
}

int TGame::SetProgress(const int code) {
    DebugInt() = code;
    return 0;
}

int TGame::IniUpdate(const int markChanged) {
    return Settings.IniUpdate(markChanged);
}

int TGame::MakeGoodExit() {
    // Acts on the game that Game points to, not on this object; while that is null, no marker is
    // written.
    return Game ? Game->Settings.MakeGoodExit() : 0;
}
