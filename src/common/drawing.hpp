#pragma once

#include <string>
#include <vector>

namespace platform {
class Image;
}
class TShadow;

// Drawing helpers shared by the screens, dialogs, widgets and the play field. What each leaves in the
// drawing layer's global state (colour, alpha, blend, clear colour) is part of its contract: callers draw
// on with that state. A shadow argument may be null for none.

// The synchronisation of every flip through ccFlip: 1 waits for the vertical blank, 0 flips at once, -1
// paces flips to the display's refresh rate. The shell sets it from the settings.
int& ccFlipSync();

// Frame 0 at its handle. With a shadow the shadow copy is drawn first, and the image itself then white at
// full alpha, which is also the state left behind; without one the state is untouched.
int ccDrawImage(platform::Image& image, float x, float y, const TShadow* shadow = nullptr);
// The w x h rectangle at (sx, sy) of the frame with its top-left corner at (x, y), scaled and turned
// about that corner; the image's handle plays no part.
int ccDrawImageArea(platform::Image& image, float x, float y, float sx, float sy, float w, float h,
                    int frame);
// The w x h window at (sx, sy) of frame 0, drawn as a picture of its own would be: by its centre while
// images get mid handles, else by its top-left corner.
int ccDrawImageRect(platform::Image& image, int x, int y, int sx, int sy, int w, int h);
// A filled rectangle in the current colour. With a shadow the rectangle is drawn at full alpha, which
// stays set; the colour is kept.
int ccDrawRect(float x, float y, float w, float h, const TShadow* shadow = nullptr);
// One-pixel edges inside the rectangle, each line drawn without its last pixel.
int ccDrawRectOutline(int x, int y, int w, int h);
// Black at the alpha over the whole logical screen; leaves white, alpha 1 and the alpha blend.
int ccDimScreen(float alpha);
// As ccDimScreen, over the rectangle only.
int ccDimArea(float alpha, int x, int y, int w, int h);
// Clears the back buffer; the clear colour stays set.
int ccClsNoFlip(int red, int green, int blue);
// Clears, then flips waiting for the vertical blank whatever ccFlipSync says.
int ccClsVSync(int red, int green, int blue);
int ccCls(int red, int green, int blue);
int ccFlip();
// Drops every pending key, typed character and mouse press.
int ccFlushAll();
// Solid blend, alpha 1, white.
int ccRestoreSolidMode();

// Centres an image whose handle is its top-left corner on the logical screen.
int ccDrawImageCentred(platform::Image& image, const TShadow* shadow = nullptr);
// Additive drawing tinted by intensity x the colour ratios; leaves the alpha blend and white, the alpha
// untouched.
int ccDrawImageLight(platform::Image& image, float x, float y, float intensity, float redRatio,
                     float greenRatio, float blueRatio, int frame);

// Draws a digit text from a strip whose frame n shows the digit n; a character that is not a digit shows
// frame 0. A cell width of 0 is the strip's width. With centre set the text is centred on x, and with
// wholePixel as well its left edge is rounded to a whole pixel.
int ccDrawNumbers(const std::string& digits, float x, float y, platform::Image& strip, float cellWidth,
                  int centre, int wholePixel);
// Digits of their own widths and x-offsets (indexed by digit; a digit without an entry counts 0), spacing
// apart, all scaled; returns the drawn width rounded half up.
int ccDrawNumbersVariableWidth(const std::string& digits, float x, float y, platform::Image& strip,
                               const std::vector<int>& widths, const std::vector<int>& offsets, float spacing,
                               int centre, int wholePixel, float scale);
// The drawn width of ccDrawNumbersVariableWidth; an empty text gives -spacing x scale.
float ccDrawNumbersVariableWidthCalcWidth(const std::string& digits, const std::vector<int>& widths,
                                          const std::vector<int>& offsets, float spacing, float scale);
