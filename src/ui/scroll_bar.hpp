#pragma once

#include <memory>
#include <string>

class TButton;
class TGameImage;
class TMenu;

// A scroll bar: a slider dragged along a track of fixed length, with optional arrow buttons before and
// after the track that step the value and repeat while held, an optional background picture, and a glow
// on the slider while the pointer is over it or drags it. The value runs from 0 to ValueMax; a list box
// takes the rounded Value as its first visible row.
class TScrollBar {
public:
    TScrollBar();
    virtual ~TScrollBar();

    // A bar whose track starts at (x, y); a maximum below 0 becomes 0.
    static std::unique_ptr<TScrollBar> Create(std::shared_ptr<TGameImage> slider, int size, double valueMax,
                                              float x, float y, int vertical);

    // Shows the arrows disabled at the ends of the range; arrows without a disabled picture are left alone.
    virtual int DisableButtons();
    virtual int Draw();
    virtual int Kill();
    // One logic tick: the arrows, the glow and the drag.
    virtual int Manage();
    // The arrow buttons from the menu folder, just before and just after the track, centred across it; a
    // held arrow repeats after 400 ms and then every 100 ms, and shows its down picture for `repeatMs`.
    virtual int SetArrows(const std::string& upImage, const std::string& downImage, int repeatMs);
    virtual int SetBackground(std::shared_ptr<TGameImage> background, float x, float y);
    // Moves the track, the arrows and the background together.
    virtual int SetCoords(float x, float y);
    // Puts the slider where the value lies along the track.
    virtual int SliderSetPosition(double value);
    // The value from where the slider lies along the track.
    virtual int ValueCalc();
    virtual int ValueRound();

    std::shared_ptr<TGameImage> Background;
    float BackgroundX = 0.0f;
    float BackgroundY = 0.0f;
    std::shared_ptr<TGameImage> Slider; // across the track its thickness, along it the slider's length
    std::unique_ptr<TMenu> Menu;        // the arrow buttons; none without SetArrows
    int Vertical = 1;                   // 0: the track runs to the right
    int Value = 0;                      // ValuePrecise rounded
    double ValuePrecise = 0.0;          // 0 to ValueMax
    double ValueStep = 1.0;             // per arrow click
    int Size = 0;                       // the track's length in pixels, longer than the slider
    double ValueMax = 0.0;
    int SliderPosition = 0; // the slider's leading edge along the track, 0 to Size minus its length
    int SliderSelected = 0; // 1 while dragged
    int SliderOffset = 0;   // from the slider's leading edge to where it was grabbed
    float X = 0.0f;         // the track's top-left corner
    float Y = 0.0f;
    std::string UpName; // the arrow buttons' names
    std::string DownName;
    int FixedGlowOnMO = 0; // 1: the slider glows while the pointer is over it
    float SliderGlow = 0.0f;
    float GlowMax = 0.5f;
    float GlowSpeed = 0.02f; // lost per logic tick
    float Scale = 1.0f;      // of the slider's picture and its offset along the track when drawn

private:
    int SliderLength() const;
    bool PointerOnSlider(int px, int py) const;
    // The pointer's distance along the track from its start.
    float AlongTrack(int px, int py) const;
    void ManageArrows();
    void StepBy(double step);
    void ManageDrag();
};
