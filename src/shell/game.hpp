#pragma once

#include "common/game_host.hpp"
#include "shell/game_audio.hpp"
#include "shell/game_debug.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/game_settings.hpp"
#include "shell/game_window.hpp"

#include <functional>
#include <memory>
#include <string>

class TChannelArray;
class TDebugVar;
class TFPSCounter;
class TFixedRateLogic;
class TGameFade;
class TGameImage;
class TGameSound;
class TIniFile;
class TLoadingScreen;
class TMousePointer;
class TScreen;
class TSprite;

namespace platform {
class Channel;
class Font;
class Sound;
} // namespace platform

// Everything global to one run of the game. Most of it lies in parts it owns (settings, display and window,
// data folders, screens, pause and keys, music, sound and speech, debug), and their fields are reached
// through the part: Game->Audio.SoundVolume, Game->MusicPart.MusicPlay(). A call of the game object
// forwards to a part only where a subclass or a test replaces it; the parts make those calls through the
// game object. Speed, timing, the main loop and the mouse record are its own.
class TGame : public TGameHost {
public:
    // A hook of the game object: no arguments, an int status; empty means no hook, and callers test it.
    using UserFunction = TGameKeys::UserFunction;

    // Decides when the screen logic runs after a screen change; this game always uses 0.
    static constexpr int LogicFix = 0;

    TGame();
    ~TGame() override;
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // Logic ticks that ms milliseconds last at the current speed; not rounded.
    float CalcAnimLength(int ms) const override;
    float CalcAnimLengthFromFloat(float ms) const override;
    // Milliseconds that a number of logic ticks lasts at the current speed, truncated.
    virtual int CalcMilliSecsFromFrames(int frames) const;

    // Tear-down and side tools
    // Stops and drops the music, speech and Escape channels and the pool of effect channels.
    virtual int Kill();
    // After the display has been made anew: in full screen the mouse record is clamped to the logical
    // screen; in either mode the system pointer goes to the record's position.
    virtual int RestoreMouseCoords();
    // A PNG of the screen in the writable folder (UseCorrectPath) or the current one; keys flushed and
    // the scheduler restarted after it.
    virtual int TakeScreenshot();
    // Deletes every ".dat" file of the profiles folder.
    virtual int DeleteAllProfiles();
    // 1 when the profiles folder holds a player's profile file, else 0; a folder that cannot be read is
    // fatal.
    virtual int ProfileFolderInUse();

    // Display mode and window, pause and global keys, game speed, music
    virtual int SetWindowCoords();
    // ClientX and ClientY: where the logical screen's top-left lies on the desktop.
    virtual int SetClientCoords();
    // SpritePaused becomes the image, centred on the logical screen.
    int SpritePausedCreate(const std::shared_ptr<TGameImage>& image) override;
    // While paused or inactive: the dimmed screen and the pause picture.
    virtual int ShowPaused();
    // Once per logic tick: the focus check, resume by click, P, Escape, Alt+Return and the screen's own
    // keys. 1 normally, 0 when BlockKeys stopped it, -1 when a quit ends the game at once.
    virtual int ReadKeys();
    virtual int FastOn();
    virtual int FastOff();
    virtual int SlowMotionOn();
    virtual int SlowMotionOff();
    // The page flip waits for the vertical blank exactly when VSync is set.
    virtual int SetFlipSync();
    // Fades the music out to silence over ms milliseconds.
    virtual int MusicFadeOutSet(int ms);
    // Music off and its channel paused: 1. Always leaves Music at 0.
    virtual int MusicOff();
    // 0 when music was on already; else 1, the track resumed or started anew.
    virtual int MusicOn();

    // Main loop pass, logic tick and screen switching
    // Runs the logic ticks that are due in this pass: 1, or -1 as soon as a tick asks to end the game.
    virtual int MainLogicLoop();
    // One logic tick: -1 end the game, 0 stopped by a pause or an inactive window, else 1.
    virtual int LogicWrapper();
    // Drains the system's events into the key, character and mouse tables; returns 0.
    virtual int DoPeekEvent();
    // Whether the screen fade runs.
    virtual int Fading();
    // The next fade completes at once.
    virtual int FadeOff();
    // Advances the loading screen's bar, draws it and flips.
    virtual int MoveBar();
    // Draws one frame: screen, pause picture, pointer and fade veil; then PostDraw.
    virtual int ScreenDraw();
    // Flips with the flip synchronisation in force, then rests 3 ms.
    virtual int PostDraw();
    // Once a fade-out has ended, kills the current screen and brings in DestinationTScreen; once a fade-in
    // has ended, starts the fade-out of a quit that arrived during it.
    virtual int ScreenChange();
    // Particles clamped to 0..100; save 1 writes the settings with the changed marker.
    virtual int ParticlesSet(int amount, int save);
    virtual int ParticlesChange(int step);

protected:
    // The running game as the lower layers see it, through TGameHost: the fields and operations of the game
    // and its parts under other names. The shell reaches those on the game and its parts themselves.
    TChannelArray* EffectChannels() override;
    int EffectsVolume() const override;
    int ParticleAmount() const override;
    TMouseRecord* MouseRecord() override;
    // Mouse->Active.
    int PointerShown() const override;
    // GameFade->Active.
    int ScreenFadeRunning() const override;
    // Mouse->Load.
    int LoadPointer(const std::string& name) override;
    float ScrollOffsetX() const override;
    float ScrollOffsetY() const override;
    std::string DataFolder() const override;
    std::string ImageFolder() const override;
    std::string MenuFolder() const override;
    std::string SoundFolder() const override;
    std::string TextFolder() const override;
    std::string WritableFolder() const override;
    int IsFullScreen() const override;
    // IgnoreEscapeKey, BlockKeys and FixedRateLogic->Init.
    int& EscapeKeyIgnored() override;
    int& GlobalKeysBlocked() override;
    void ResetLogicScheduler() override;
    // ProfilePath, ProfileName and IniUpdate.
    std::string ProfileFolder() const override;
    std::string& PlayerName() override;
    int SaveSettings(int markChanged) override;
    std::string& CurrentLevelPath() override;
    int ColorBlindMarbles() const override;
    int SoundPlayEffect(const TGameSound& sound) override;

    // Steps of one logic tick shared by the base tick and the game's own: the mouse record, the event
    // pump and the global keys; then, after the caller's own checks, the fade, the change and the logic.
    int TickInput();
    int TickScreens(int startGrace, int clickTracker);

public:
    // Debug probes and panel
    // Sets the scheduler's largest tick count to 0 and restarts the four probes.
    virtual int DebugReset();
    // Draws the debug panel while Debug is on: 1 after the frame-rate-only panel, else 0.
    virtual int DebugPrint();

    // Data folders, settings file and crash markers
    // Makes the writable folders, reads the settings, selects the audio driver, sets up the scheduler and
    // allocates the music, speech and escape channels. The second argument is not used.
    virtual int Init(int soundDriverChoice, int unused);
    // Init's steps set the progress code DebugInt through this, so that a test can follow them.
    virtual int SetProgress(int code);
    // Saves the settings file; with markChanged not 0 also writes the settings-changed marker.
    virtual int IniUpdate(int markChanged);
    // Writes the clean-exit marker of the global Game.
    static int MakeGoodExit();
    // DataPrefix (the executable's folder when DataInAppBundle is 1) and the data paths below it.
    virtual int SetDefaultPaths();
    // Chooses the writable folder SubPath, puts the profiles folder inside it and points the error log at
    // it. No usable folder is fatal.
    virtual int SetSubPath(const std::string& subPath, int perUser);
    virtual int SetSubPathWrapper(const std::string& subPath, int perUser);

    // Sound effects and speech
    // Starts the named audio driver; SoundDriver becomes the name, or "None" when it could not start and
    // the game runs silent. Writes the settings file, the settings-changed marker only with markChanged.
    virtual int ChangeSoundDriver(const std::string& name, int markChanged);
    // The one road of every named sound to a channel: under the sound switch, the sound-effects volume, the
    // sound's own volume and pitch and the screen fade. The channel is never replaced; none plays nothing.
    int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                      float pan) override;
    // The share of a sound's volume that the screen fade leaves: its ratio while it runs, else 1.0.
    virtual float ScreenFadeVolume() const;
    virtual int SoundOff();
    virtual int SoundOn();

    // Settings file
    TGameSettings Settings{*this};

    // Display mode and window
    TGameWindow Window{*this};

    // Screens, the fade, the pointer and the scheduler
    TGameScreens Screens;

    // Game speed and scrolling
    int Fast = 0;
    int SlowMotion = 0;
    float SlowMotionSpeed = 0.25f;
    float CurrentSpeed = 1.0f; // game speed factor; tick lengths of durations are divided by it
    float ScrollX = 0.0f;      // scroll offset of sprites drawn scrolled; this game never scrolls
    float ScrollY = 0.0f;

    // Timing switches
    int FadeOnExit = 1; // a quit request fades out to the exit screen instead of ending at once
    int NoTiming = 0;   // debug: every pass runs NoTimingTicks ticks instead of the timed number
    int NoTimingTicks = 1;

    // Data folders, each path ending in "/"
    TGameFolders Folders;

    // Sound effects and speech: switches and volumes 0..100, the driver and the channels
    TGameAudio Audio{*this};

    // The music, its track and its fades
    TGameMusic MusicPart{*this};

    // Screen state and the switches to restore after a pause
    std::unique_ptr<TSprite> SpritePaused; // drawn while the game is paused
    int InstantExit = 0;                   // end the program at the end of this logic tick
    int Fade = 1;                          // screen fades and the start-up splash
    int NoFade = 0;                        // the next fade completes at once
    int NoDraw = 0;                        // the next frame is not drawn
    int Particles = 80;                    // amount of particle effects in percent
    int PortalSplash = 0;
    int PortalSplash2 = 0;
    int IntroShow = 0;
    int PausedMusicState = MusicPart.Music; // the switches to restore after a pause or suspend
    int PausedSpeechState = Audio.Speech;
    std::string OSVersion = "Mac OSX";

    // Pause, focus and global keys
    TGameKeys Keys{*this};

    // Debug panel and probes
    TGameDebug Debugging;

    // Shared objects and the player
    std::shared_ptr<TLoadingScreen> LoadingScreen; // made with the game object; only MoveBar uses it
    int Region = 0;
    int SubRegion = 0;
};
