/*
 * Runs a screen fade as a count of logic ticks, turned into Ratio, the share of picture and sound
 * that remains. Init sets the state, Manage advances the count and passes the ratio to the
 * channels, and Draw lays black over the screen. Whether time, a key, a click or switched-off
 * fades end it, the end goes through Finish, which calls the screen's hook and leaves Done for
 * GetDone to collect.
 */
#include "shell/game_fade.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "gfx/channel_array.hpp"
#include "platform/audio_channel.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "shell/game_instance.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"
#include "shell/vantorel_game.hpp"

namespace {

// NoFade suppresses a single fade, since Finish clears it again.
int FadesOn() {
    return Game->Fade != 0 && Game->NoFade == 0 ? 1 : 0;
}

float Share(const float ratio, const int volume) {
    return ratio * float(volume) / 100.0f;
}

// The display shows black while the next screen loads.
void ShowBlackFrame() {
    ccClsNoFlip(0, 0, 0);
    if (Game->Screens.FadeMouse == 0) {
        Game->Screens.Mouse->Draw();
    }
    platform::Flip(platform::FlipSync::VerticalBlank);
}

void StopGameChannel(TGameFade& fade) {
    if (!fade.Channel2) {
        return;
    }
    if (fade.Channel2IsGameChannelArray == 1) {
        Game->Audio.Channels->StopGameChannel(fade.Channel2);
        return;
    }
    fade.Channel2->Channel->Stop();
    fade.Channel2 = nullptr;
}

} // namespace

int TGameFade::Init(const float ms, const int out, std::shared_ptr<platform::Channel> channel,
                    const int allowAnim, const int startCounter, std::shared_ptr<TGameChannel> gameChannel) {
    if (Active == 1) {
        return 0;
    }
    Length = int(Game->CalcAnimLength(int(ms)));
    Counter = float(startCounter);
    Active = 1;
    Out = out;
    // Input from before the fade must not end it in the first Manage.
    ccFlushAll();
    Done = 0;
    Channel = std::move(channel);
    Channel2 = std::move(gameChannel);
    AllowAnim = allowAnim;
    FadeInAborted = 0;
    FadeCounterBeforeAbort = 0.0f;
    SetToFullOnAbort = 1;
    AbortKey = -1;
    if (out != 0) {
        Game->MusicPart.FadeMusic = 1;
    }
    Ratio = out != 0 ? 1.0f : 0.0f;
    // A fade may begin part way: startCounter 15 with a Length of 60 gives 0.25 going in and 0.75
    // going out.
    if (startCounter > 0) {
        CalcRatio();
    }
    if (FadesOn() == 0) {
        Finish();
    }
    return 1;
}

int TGameFade::Finish() {
    // Cleared before the screen's hook runs, because Init refuses a new fade while Active is 1 and
    // the hook may want to start one.
    Active = 0;
    Done = 1;
    if (Out != 0) {
        Ratio = 0.0f;
    } else {
        if (SetToFullOnAbort == 1) {
            Ratio = 1.0f;
        }
        if (FadeInAborted == 1) {
            FadeCounterBeforeAbort = Counter;
        }
    }
    FadeChannels();
    // The copy keeps the screen alive through its hook, even if the hook changes CurrentTScreen.
    const std::shared_ptr<TScreen> screen = Game->Screens.CurrentTScreen;
    if (Out != 0) {
        StopGameChannel(*this);
        Game->Audio.SpeechStop();
        if (FadesOn() == 1) {
            ShowBlackFrame();
        }
        if (screen) {
            screen->PostFadeOut();
        }
    } else if (screen) {
        screen->PostFadeIn();
    }
    // Cleared only now, because FadesOn reads it above to decide on the black frame.
    Game->NoFade = 0;
    ccFlushAll();
    return 0;
}

int TGameFade::Manage() {
    if (Active == 0) {
        return 0;
    }
    const int key = KeyPressed();
    const int clicks = Game->Screens.Mouse->GetMh(1);
    if (clicks != 0 || key != -1) {
        // Noted before Finish, which stores the counter only for a fade-in marked as aborted.
        if (Out == 0) {
            FadeInAborted = 1;
            AbortKey = key;
        }
        Finish();
        return -1;
    }
    Counter += Delta();
    CalcRatio();
    FadeChannels();
    if (Counter >= float(Length)) {
        Finish();
        return 1;
    }
    return 0;
}

int TGameFade::CalcRatio() {
    if (Length == 0) {
        Ratio = Counter > 0.0f ? 1.0f : 0.0f;
    } else {
        Ratio = Counter / float(Length);
        // Written as a negated test so that a ratio that is not a number also fails it and becomes
        // 0.
        if (!(Ratio >= 0.0f)) {
            Ratio = 0.0f;
        }
        if (!(Ratio <= 1.0f)) {
            Ratio = 1.0f;
        }
    }
    if (Out != 0) {
        Ratio = 1.0f - Ratio;
    }
    return 0;
}

int TGameFade::FadeChannels() {
    if (Channel) {
        Channel->SetVolume(Share(Ratio, Game->MusicPart.GetMusicVolume()));
    }
    if (Channel2 && Channel2->Channel) {
        Channel2->Channel->SetVolume(Share(Ratio, Game->Audio.SoundVolume));
    }
    if (Game->Audio.SpeechChannel) {
        Game->Audio.SpeechChannel->SetVolume(Share(Ratio, Game->Audio.SpeechVolume));
    }
    return 0;
}

int TGameFade::Draw() {
    if (Active != 1) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    // The veil is the reverse of the ratio: 0.25 of the picture left means black at 0.75.
    platform::SetAlpha(1.0f - Ratio);
    platform::SetColor(0, 0, 0);
    platform::DrawRect(0.0f, 0.0f, float(ScreenWidth), float(ScreenHeight), true);
    platform::SetAlpha(1.0f);
    platform::SetColor(255, 255, 255);
    return 0;
}

int TGameFade::GetDone() {
    if (Done != 1) {
        return 0;
    }
    Done = 0;
    return 1;
}
