#pragma once

#include "platform/draw_backend.hpp"
#include "platform/draw_state.hpp"
#include "platform/logical_screen.hpp"
#include "platform/pixmap.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Image;

// The 2-D drawing layer: every screen, sprite, widget and the board draw through these calls, with the global
// state of draw_state.hpp, into whichever backend runs (headless until a display opens).

void SetDrawBackend(std::unique_ptr<DrawBackend> backend); // null installs the headless backend
DrawBackend& CurrentDrawBackend();

// Whether a frame that repeats the one shown rests: the backend neither builds nor shows it, and its flip
// waits for the next refresh (frame_rest.hpp). Off until the game's loop switches it on.
void RestRepeatedFrames(bool on);
// Whether the last flip rested.
bool LastFlipRested();
// The window lost what it showed (uncovered, resized): the next frame is drawn and shown whatever it holds.
void ForgetShownFrame();
// A picture is about to change or go: calls held back that may draw it go to the backend first.
void BeforeImageChange();

// A frame with its handle at (x, y), turned, scaled, tinted and blended by the state.
void DrawImage(Image& image, float x, float y, int frame = 0);
// The source rectangle (cut to the frame) with the point `handle` of that rectangle at (x, y); the texture is
// the frame's own, so no picture is made per call.
void DrawImageRect(Image& image, float x, float y, const Rect& source, int frame = 0, Point handle = {});
void DrawRect(float x, float y, float width, float height, bool filled = true);
void DrawLine(float x1, float y1, float x2, float y2);
void DrawOval(float x, float y, float width, float height);
// A convex polygon whose corners are relative to (x, y), turned and scaled about that point. With a feather,
// its edges fade out over that many pixels instead of stepping from pixel to pixel.
void DrawPoly(float x, float y, const std::vector<Point>& corners, float feather = 0.0f);
void Plot(float x, float y);
// A line of UTF-8 text in the current image font, (x, y) its top-left corner.
void DrawText(const std::string& utf8, float x, float y);
// Unscaled measures of the current image font; 0 without one.
int TextWidth(const std::string& utf8);
int TextHeight();

// A still run is a run of calls that draws the same picture each time it is drawn under its number from the
// same state, and leaves the state as it found it (still_run.hpp gives the numbers). BeginStillRun is false
// when the backend repeated what the run drew before: its calls are then left out. Otherwise they follow
// and EndStillRun closes them.
std::uint64_t NewStillRun(); // a number never given before
bool BeginStillRun(std::uint64_t run);
void EndStillRun();

// Clears the logical screen to the clear colour.
void Cls();
void Flip(FlipSync sync);
// Makes the textures of every frame now instead of at their first draw.
void CreateFrames(Image& image);

// Read-back of the logical picture (alpha 255, without an alpha channel of its own).
Pixmap GrabPixmap(int x, int y, int width, int height);
// Fills a frame of the image with the logical picture from (x, y), masked as a loaded picture is.
void GrabImage(Image& image, int x, int y, int frame = 0);

} // namespace platform
