/*
 * Runs two count-downs in ticks: one for the whole flashing, and one for the current on or off
 * phase, which starts moving once the first has fallen to DelayEnd.
 */
#include "unused/gfx/flasher.hpp"

#include "common/host_sound.hpp"
#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "gfx/channel_array.hpp"

std::shared_ptr<TFlasher> TFlasher::Create(const int totalMs, const int onMs, const int offMs,
                                           const int delayMs) {
    auto flasher = std::make_shared<TFlasher>();
    flasher->AnimCounter = HostTiming()->CalcAnimLength(totalMs);
    flasher->OnLength = ccTrunc(HostTiming()->CalcAnimLength(onMs));
    flasher->OffLength = ccTrunc(HostTiming()->CalcAnimLength(offMs));
    flasher->FlashCounter = float(flasher->OnLength);
    // The delay becomes a mark on the falling counter: 100 ticks in total with a delay of 30 give
    // 70.
    flasher->DelayEnd = ccTrunc(flasher->AnimCounter - HostTiming()->CalcAnimLength(delayMs));
    return flasher;
}

int TFlasher::Manage() {
    if (AnimCounter > 0.0f) {
        AnimCounter -= Delta();
        if (AnimCounter <= 0.0f) {
            // Set to exactly 0, because the return value tests for equality.
            AnimCounter = 0.0f;
        } else if (AnimCounter <= float(DelayEnd)) {
            FlashCounter -= Delta();
            if (FlashCounter < 0.0f) {
                if (FlashState == 0) {
                    FlashState = 1;
                    // The new phase starts from its full length; what the counter fell below 0 is
                    // dropped.
                    FlashCounter = float(OnLength);
                    PlayFlashSound();
                } else {
                    SetToOff();
                }
            }
        }
    }
    return AnimCounter == 0.0f ? 1 : 0;
}

int TFlasher::PlayFlashSound() const {
    TChannelArray* const channels = HostSound()->EffectChannels();
    if (FlashSound && channels) {
        channels->PlayGameSound(*FlashSound, nullptr, 1.0f, 0.0f);
    }
    return 0;
}

int TFlasher::SetToOff() {
    FlashCounter = float(OffLength);
    FlashState = 0;
    return 0;
}
