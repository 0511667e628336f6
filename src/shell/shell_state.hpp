#pragma once

#include "shell/game_inits.hpp"
#include "shell/game_loop.hpp"
#include "shell/ini_file.hpp"
#include "shell/option_values.hpp"

#include <functional>
#include <memory>

class TLoadingScreen;
class TVantorelGame;

// What the shell keeps beside the game object: the parts and hooks that the screens and tests put in
// before a game runs, the config file and the run's options, the music's rotation and the start's clock.
struct TShellState {
    TShellState();

    // The screens' part of the start (game_inits.hpp).
    TStartupParts StartupParts;
    // Makes the game object of the start: a plain TVantorelGame, unless a test gives one whose data lie
    // elsewhere. Empty means the plain one.
    std::function<std::shared_ptr<TVantorelGame>()> MakeGameObject;
    // What the game object does with its own loading screen, which belongs to the screens: they put both in
    // before the game runs. Without them the game object has no loading screen and TGame::MoveBar stops
    // with a std::logic_error. The first makes the loading screen each new game object owns; the second is
    // TLoadingScreen::Progress, then TLoadingScreen::Draw.
    std::function<std::shared_ptr<TLoadingScreen>()> MakeLoadingScreenHook;
    std::function<int(TLoadingScreen& screen)> LoadingScreenStepHook;
    // Puts the system pointer on a point of the logical screen when the display has been made anew: the
    // platform's pointer, unless a test records the move instead.
    std::function<void(int x, int y)> MovePointerHook;
    // The event pump's source (game_loop.hpp): the platform's queue unless a test feeds its own.
    TEventSource GameEventSource;
    // The key that pauses and resumes the game (P); start-up sets it again.
    int FRAMEWORK_PAUSE_KEY;

    // The game's own values kept between runs apart from the settings file: "config.ini" in the writable
    // folder, with the lines SHOWTIMER, FIRSTRUN and COLORBLIND (the colour-blind option of OptionValues).
    TIniFile ConfigIni;
    // Kept in the config file and written back unchanged; nothing else reads it.
    int ShowTimer = 1;
    // 1 until the first run of the game has ended in order; the end opens the web page while it is set.
    int FirstRun = 1;
    // Set once start-up has read the config file. Until then an end neither opens the first-run page nor
    // clears FirstRun, and the config file is left as it is.
    int ConfigFileRead = 0;
    TOptionValues OptionValues;

    // The track that the music's rotation plays or selects next, 1..NUM_SONGS.
    int CurrentMusicSong = 1;
    // Set by the title screen's first arrival; until then the rotation only selects a track.
    int HasMusicStarted = 0;

    // The millisecond clock at start-up; a paused or inactive game runs its logic on for 5 s after it.
    int StartTime = 0;
};

extern TShellState shellState;
