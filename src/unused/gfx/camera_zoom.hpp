#pragma once

#include <cstdint>

// The view of a world larger than the screen, dragged with the mouse and zoomed about a point, applied
// through the drawing layer's global scale.
class TCameraZoom {
public:
    virtual ~TCameraZoom() = default;

    // World, view and zoom back to their first values; the mouse and click fields are kept.
    virtual int Clear();
    // Screen position of a world point in the current view.
    virtual float GetX(float worldX) const;
    virtual float GetY(float worldY) const;
    // Moves the view onto the zoom target and sets the drawing scale to it.
    virtual int SetViewScale();
    // Moves the view by the mouse movement since the previous call, kept within the world.
    virtual int Drag(int mouseX, int mouseY);
    // A new target zoomed by `factor` from scale 1 about (x, y) from the world's centre; the view follows at
    // the next SetViewScale. A factor above ZoomMAX, of 0 or below asks for scale 1.
    virtual int Zoom(double zoomX, double zoomY, double factor);

    std::uint8_t Dragging = 0;
    int MSX = 0; // mouse position at the previous Drag
    int MSY = 0;
    int MPosX = 0;
    int MPosY = 0;
    int DoubleClickTime = 0;
    int DoubleClickDelay = 300;
    int GW = 1024; // the world
    int GH = 768;
    float GHW = 512.0f;
    float GHH = 384.0f;
    float Viewscale = 1.0f;
    float WorldViewOriginX = 512.0f; // world point at the centre of the view
    float WorldViewOriginY = 384.0f;
    float ZoomTargetX = 512.0f;
    float ZoomTargetY = 384.0f;
    float ZoomTargetScale = 1.0f;
    float ZoomFactor = 1.25f;
    float ZoomMAX = 30.0f;
    float ZoomMin = 0.5f;
};
