#pragma once

#include <array>
#include <memory>

// A timer over a list of timed phases, advanced by Delta once per logic tick; its ratios drive the fades,
// slides and tweens of dialogs, menus, messages and database animations.
class TAnimation {
public:
    static constexpr int MAX_PHASES = 50;

    TAnimation() = default;
    virtual ~TAnimation() = default;

    // A new animation of one phase of `ms` milliseconds, set up but not started.
    static std::unique_ptr<TAnimation> Create(int ms, int leaveActive, int reverse, int cycle, int pingPong);

    // Rebuilds the phase list to one phase of `ms` milliseconds; Active, Counter and LoopTotal are kept.
    virtual int Init(int ms, int leaveActive, int reverse, int cycle, int pingPong);
    // Appends a phase; a full table is left as it is.
    virtual int AddPhase(int ms);
    // Puts a new phase at `index` (0..TotalPhases), moving the later ones up; a full table or an index
    // outside that range is left as it is.
    virtual int InsertPhase(int ms, int index);
    virtual int Start();
    // Starts afresh from a full phase length, even while a down-count is under way.
    virtual int Reset();
    // One logic tick; 1 in the tick in which a phase ended, else 0.
    virtual int Manage();
    // Ends the current pass at once.
    virtual int Stop();
    // Every field back to its value after construction; the phase lengths stay.
    virtual int Clear();
    // Moves on to the next phase or pass; 1 when the animation finished.
    virtual int EndAnim();

    // Counter / the current phase's length: from 1 down to 0 while a plain animation runs.
    virtual float GetRatio() const;
    virtual float GetRatioInv() const;
    virtual float GetRatioSine() const;
    virtual float GetRatioInvSine() const;
    virtual float GetRatioSine180() const;
    virtual float GetRatioInvSine180() const;
    // The frame of `frames` that the current phase has reached; either counting direction steps upwards.
    virtual int GetAnimFrame(int frames) const;
    // As GetAnimFrame, but a reversed animation shows its frames backwards.
    virtual int GetAnimFrameProper(int frames) const;

    // The length of a phase in logic ticks; 0 for an index outside the table.
    float PhaseLength(int phase) const;

    int Active = 0;
    int LoopTotal = 0; // passes after which a cycling animation finishes; 0 or less: no limit
    float Counter = 0.0f;
    int CurrentPhase = 0;
    int Finished = 0;
    int TotalPhases = 1;
    int Cycle = 0;
    int Direction = 1; // 1: phases upwards; 0: downwards, the return pass of a ping-pong
    std::array<float, MAX_PHASES> Length{};
    int LeaveActive = 0; // finishing holds the last phase at its end value, still active
    int PingPong = 0;
    int Reverse = 0; // 0: the counter runs down from the phase length to 0; 1: up from 0
    int OriginalReverse = 0;
    int LoopCount = 0;

private:
    float CurrentLength() const { return PhaseLength(CurrentPhase); }
    // The counter at the start of the current phase in the current counting direction.
    float PhaseStartCounter() const { return Reverse == 0 ? CurrentLength() : 0.0f; }
    int EndPass();
    void TurnPingPong();
};
