#pragma once

#include <memory>
#include <string>

class TChannelArray;
class TGameImage;
class TGameSound;
class TMouseRecord;
class TProfile;

namespace platform {
class Channel;
} // namespace platform

// What the helpers, resources, effects and widgets use of the running game: durations in logic ticks,
// the sound routing and its volumes, the mouse record, the data folders and the error box. The game object
// implements it; the layers below the shell never see the game object itself.
class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Logic ticks that ms milliseconds last at the current game speed; not rounded.
    virtual float CalcAnimLength(int ms) const = 0;
    virtual float CalcAnimLengthFromFloat(float ms) const = 0;

    // The one road of every named sound to a channel.
    virtual int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                              float pan) = 0;
    // The pool of sound-effect channels; null before the audio is set up.
    virtual TChannelArray* EffectChannels() = 0;
    // The sound-effects volume, 0..100.
    virtual int EffectsVolume() const = 0;
    // The amount of particle effects in percent.
    virtual int ParticleAmount() const = 0;

    // The game's mouse record; null before the game has one.
    virtual TMouseRecord* MouseRecord() = 0;
    // Whether the game draws its own mouse pointer; menus take no input while it is off.
    virtual int PointerShown() const = 0;
    // Whether the shared screen fade is running; menus take no input meanwhile.
    virtual int ScreenFadeRunning() const = 0;
    // Loads the game's pointer picture of that name.
    virtual int LoadPointer(const std::string& name) = 0;
    // Makes the sprite shown while the game is paused.
    virtual int SpritePausedCreate(const std::shared_ptr<TGameImage>& image) = 0;
    // Where sprites drawn scrolled are shifted to; this game never scrolls.
    virtual float ScrollOffsetX() const = 0;
    virtual float ScrollOffsetY() const = 0;

    // The data folders, each ending in "/": the application's resource folder, the pictures, the menu
    // buttons' pictures, the sound effects, the texts and the writable folder.
    virtual std::string DataFolder() const = 0;
    virtual std::string ImageFolder() const = 0;
    virtual std::string MenuFolder() const = 0;
    virtual std::string SoundFolder() const = 0;
    virtual std::string TextFolder() const = 0;
    virtual std::string WritableFolder() const = 0;
    // Whether the game shows in full screen, which a web page must leave first.
    virtual int IsFullScreen() const = 0;

    // Keyboard ownership: while the flag is 1 the shell leaves the Escape key to an open dialog.
    virtual int& EscapeKeyIgnored() = 0;
    // While the flag is 1 text is being typed and the shell's global keys are not handled at all.
    virtual int& GlobalKeysBlocked() = 0;
    // Restarts the logic scheduler's measurement, so that time spent building a dialog or a screen is
    // not caught up as logic ticks.
    virtual void ResetLogicScheduler() = 0;

    // The players' folder inside the writable folder, ending in "/"; every player's files lie there.
    virtual std::string ProfileFolder() const = 0;
    // The current player's name as the settings file keeps it; "" when none was chosen.
    virtual std::string& PlayerName() = 0;
    // Writes the settings file; with markChanged not 0 also the settings-changed marker.
    virtual int SaveSettings(int markChanged) = 0;
    // The framework's own player slot, which only the framework's player dialog reads; the game keeps
    // its player elsewhere, so it stays null.
    virtual std::shared_ptr<TProfile>& FrameworkProfile() = 0;

    // The path of the level file being played; the level selection and the end menu set it.
    virtual std::string& CurrentLevelPath() = 0;
    // Whether the colour-blind marble pictures are chosen.
    virtual int ColorBlindMarbles() const = 0;
    // Plays the sound once on a channel of its own at the sound-effects volume, unless sound is off.
    virtual int SoundPlayEffect(const TGameSound& sound) = 0;
};

// The running game as the lower layers see it; null before start-up makes the game object.
TGameHost* GameHost();
// Makes `host` the running game; the shell calls it whenever it sets the game object.
void SetGameHost(std::shared_ptr<TGameHost> host);
