#pragma once

#include <memory>

class TGameSound;

// An on/off blinker that waits out a delay, then blinks until its total time has run, with an optional
// sound at each switch from off to on.
class TFlasher {
public:
    virtual ~TFlasher() = default;

    // Durations in milliseconds; the delay counts from the start of the total time. Starts on.
    static std::shared_ptr<TFlasher> Create(int totalMs, int onMs, int offMs, int delayMs);

    // One logic tick; 1 once the total time has run out, and in every tick after.
    virtual int Manage();
    // Plays FlashSound, when set, on the next free channel of the game's pool.
    virtual int PlayFlashSound() const;
    virtual int SetToOff();

    std::shared_ptr<TGameSound> FlashSound;
    int FlashState = 1;        // 1 on, 0 off
    float AnimCounter = 0.0f;  // ticks left of the whole flashing
    int DelayEnd = 0;          // AnimCounter at which the blinking starts
    float FlashCounter = 0.0f; // ticks left of the current phase
    int OnLength = 0;
    int OffLength = 0;
};
