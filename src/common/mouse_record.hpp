#pragma once

#include <memory>

class TParticleList;

// The state of the game's mouse record that the helpers, effects and widgets read: pointer position,
// held buttons and presses as the event pump delivers them, the pointer picture's size and the sparkles
// of its trail. The shell's mouse pointer adds the pictures and their drawing.
class TMouseRecord {
public:
    TMouseRecord() = default;
    virtual ~TMouseRecord() = default;
    TMouseRecord(const TMouseRecord&) = delete;
    TMouseRecord& operator=(const TMouseRecord&) = delete;

    // Position and buttons from the platform's polled mouse, for loops that run without the event pump.
    virtual int Update();
    // Releases every held button and forgets the presses.
    virtual int ClearButtons();
    virtual int ClearMouseHit();
    virtual int GetMb() const;
    // The presses of this tick; with `clear` set they are taken, so one press reaches one reader only.
    virtual int GetMh(int clear);
    virtual int CalcButtonTotals();

    int x = 0; // logical screen pixels; outside the window they leave 0..799 and 0..599
    int y = 0;
    int z = 0; // the sum of all wheel steps; readers keep their own baseline
    int w = 0; // size of the pointer picture
    int h = 0;
    int b1 = 0; // buttons held: 1 left, 2 right, 3 middle
    int b2 = 0;
    int b3 = 0;
    int mb = 0; // b1 + b2 + b3
    int h1 = 0; // presses since the hits were last cleared
    int h2 = 0;
    int h3 = 0;
    int mh = 0;                                  // h1 + h2 + h3
    std::shared_ptr<TParticleList> ParticleList; // the trail's sparkles; the pointer makes the list
    float SparkleCounter = 0.0f;                 // logic ticks until the trail's next sparkle
    int SparkleLength = 15;                      // logic ticks between two sparkles
};
