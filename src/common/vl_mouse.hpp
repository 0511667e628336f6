#pragma once

// Turns the mouse record's buttons into clicks that game code tests once per logic tick: how long each
// button has been held, double clicks and drags. A left press with a Control key held counts as right.
class VLMouse {
public:
    virtual ~VLMouse() = default;

    // Ticks the left button has been held; 1 on the tick of the press, 0 while it is up.
    virtual int LeftClick() const;
    virtual int RightClick() const;
    // 1 on the tick whose left press completes a double click.
    virtual int DoubleClick() const;
    // 1 while the current left press has moved far enough from where Drag first saw it; callers that
    // want drags ask on every tick.
    virtual int Drag();
    // One logic tick's look at the game's mouse record. Returns 0.
    virtual int UpdateMouseClicks();

    int MBL = 0;
    int MBR = 0;
    int MBLDC = 0;
    int x = 0; // the pointer in logical screen pixels, as of the last update
    int y = 0;
    float DoubleClickTime = 500.0f;  // milliseconds of the clock, not logic ticks
    float DoubleClickCounter = 0.0f; // milliseconds left for a second press; only its sign counts
    int DoubleClickX = -1;           // where the press that opened the double-click window was
    int DoubleClickY = -1;
    int DoubleClickSquare = 30; // half-width of the square a second press must land in
    int _milliCounter = 0;      // the clock at the previous update
    int DraggingPixels = 4;     // x plus y distance a held press must exceed to become a drag
    int DragStartX = -1;        // -1 while no drag start is set
    int DragStartY = -1;
    int IsDragging = 0;
};

// The one click tracker, updated once per logic tick that runs the current screen's logic.
VLMouse& vmouse();
