#pragma once

#include "platform/events.hpp"

#include <array>
#include <cstddef>
#include <deque>

namespace platform {

// Keyboard and mouse state gathered from the events while the game runs a blocking loop without its
// event pump (the start-up splash, the message boxes).
class PolledInput {
public:
    void Enable(); // starts cleared; ignored while already on
    void Disable();
    bool Enabled() const { return enabled; }
    void Feed(const Event& event);

    int KeyHit(int key); // presses since the key was last asked about; asking clears them
    bool KeyDown(int key) const;
    int GetChar(); // the oldest typed character, 0 when none
    void FlushKeys();

    int MouseHit(int button); // presses of button 1..3 since last asked; asking clears them
    bool MouseDown(int button) const;
    int MouseX() const { return mouseX; }
    int MouseY() const { return mouseY; }
    void FlushMouse();

private:
    static constexpr int kKeyCount = 256;
    static constexpr int kButtonCount = 3;
    static constexpr std::size_t kMaxChars = 256;

    void Press(int key);
    void Click(const Event& event);

    bool enabled = false;
    std::array<int, kKeyCount> keyHits{};
    std::array<bool, kKeyCount> keysHeld{};
    std::deque<int> chars;
    std::array<int, kButtonCount> buttonHits{};
    std::array<bool, kButtonCount> buttonsHeld{};
    int mouseX = 0;
    int mouseY = 0;
};

// The platform's one polled input. Opening a display switches it on; every reader below first collects
// the system's pending events, so a loop that only asks still sees the player.
void EnablePolledInput();
void DisablePolledInput();
bool PolledInputEnabled();
void FeedPolledInput(const Event& event);

int PolledKeyHit(int key);
bool PolledKeyDown(int key);
int PolledGetChar();
void PolledFlushKeys();
int PolledMouseHit(int button);
bool PolledMouseDown(int button);
int PolledMouseX();
int PolledMouseY();
void PolledFlushMouse();

} // namespace platform
