/*
 * Keeps a current view (origin and scale) and a zoom target beside it. Zoom changes only the
 * target, SetViewScale copies the target into the view and the drawing layer, and Drag shifts both
 * together so that a later SetViewScale does not undo the drag.
 */
#include "unused/gfx/camera_zoom.hpp"

#include "platform/draw_state.hpp"

#include <algorithm>

// The defaults come from a fresh object, so they stand only in the field initialisers. The drawing
// layer keeps its old scale until the next SetViewScale.
int TCameraZoom::Clear() {
    const TCameraZoom fresh;
    GW = fresh.GW;
    GH = fresh.GH;
    GHW = fresh.GHW;
    GHH = fresh.GHH;
    Viewscale = fresh.Viewscale;
    WorldViewOriginX = fresh.WorldViewOriginX;
    WorldViewOriginY = fresh.WorldViewOriginY;
    ZoomTargetX = fresh.ZoomTargetX;
    ZoomTargetY = fresh.ZoomTargetY;
    ZoomTargetScale = fresh.ZoomTargetScale;
    ZoomFactor = fresh.ZoomFactor;
    ZoomMAX = fresh.ZoomMAX;
    ZoomMin = fresh.ZoomMin;
    return 0;
}

float TCameraZoom::GetX(const float worldX) const {
    return (worldX + GHW - WorldViewOriginX) * Viewscale;
}

float TCameraZoom::GetY(const float worldY) const {
    return (worldY + GHH - WorldViewOriginY) * Viewscale;
}

int TCameraZoom::SetViewScale() {
    WorldViewOriginX = ZoomTargetX;
    WorldViewOriginY = ZoomTargetY;
    Viewscale = ZoomTargetScale;
    platform::SetScale(Viewscale, Viewscale);
    return 0;
}

// Mouse pixels are divided by the scale to get world units: 20 pixels at scale 2 move the view by
// 10. MSX and MSY must hold the pointer's position when a drag begins, or the first call jumps by
// the distance from the old one.
int TCameraZoom::Drag(const int mouseX, const int mouseY) {
    const float moveX = float(mouseX - MSX) / Viewscale;
    const float moveY = float(mouseY - MSY) / Viewscale;
    WorldViewOriginX -= moveX;
    ZoomTargetX -= moveX;
    WorldViewOriginY -= moveY;
    ZoomTargetY -= moveY;
    MSX = mouseX;
    MSY = mouseY;
    // The target follows the origin onto the world's edge, so the next SetViewScale cannot leave it.
    if (WorldViewOriginX < 0.0f || WorldViewOriginX > float(GW)) {
        WorldViewOriginX = ZoomTargetX = std::clamp(WorldViewOriginX, 0.0f, float(GW));
    }
    if (WorldViewOriginY < 0.0f || WorldViewOriginY > float(GH)) {
        WorldViewOriginY = ZoomTargetY = std::clamp(WorldViewOriginY, 0.0f, float(GH));
    }
    return 0;
}

int TCameraZoom::Zoom(const double zoomX, const double zoomY, double factor) {
    ZoomTargetScale = 1.0f;
    // When scale 1 lies outside the allowed range, only the target scale is reset and the target
    // position stays.
    if (!(1.0f < ZoomMAX) || 1.0f < ZoomMin) {
        return 0;
    }
    double shift = 0.0;
    if (factor > 0.0) {
        if (factor > double(ZoomMAX)) {
            factor = 1.0;
        }
        // This shift keeps the chosen point in place on the screen. With factor 2 and zoomX 100
        // the shift is 0.5 and the target is 512 + 50 = 562; the point at 612 is then 50 from the
        // centre, which scale 2 shows as 100 again.
        shift = 1.0 - 1.0 / factor;
        ZoomTargetScale = float(factor);
    }
    // A factor of 0 or below keeps scale 1 and the world's centre: no zoom without limit.
    ZoomTargetX = std::clamp(float(double(GHW) + zoomX * shift), 0.0f, float(GW));
    ZoomTargetY = std::clamp(float(double(GHH) + zoomY * shift), 0.0f, float(GH));
    return 0;
}
