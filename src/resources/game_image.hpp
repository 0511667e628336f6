#pragma once

#include <memory>
#include <string>

namespace platform {
class Image;
}

// One loaded picture or frame strip with its name, its size and where its handle sits; sprites, widgets,
// screen headers, the banks and the image database all hold their pictures in these.
class TGameImage {
public:
    // When set, every load ends with Precache; the game leaves it off, so textures are made at first draw.
    static int AutoPrecache;

    // A new record on which Load has run.
    static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int midHandle);
    // LoadAnim when cellCount is above 1, else Load.
    static std::shared_ptr<TGameImage> CreateAuto(const std::string& path, int cellWidth, int cellHeight,
                                                  int firstCell, int cellCount, int flags, int midHandle);
    // A record around a picture made elsewhere, named as given.
    static std::shared_ptr<TGameImage> CreateFromImage(std::shared_ptr<platform::Image> image,
                                                       const std::string& name, int midHandle);

    // Names the record after the file (upper-cased, without folder and extension) and loads it through
    // ccLoadBitmap; a picture that cannot be loaded is fatal. Returns 0.
    int Load(const std::string& path, int flags, int midHandle);
    // The same for a strip cut into cellCount cells from firstCell on, through ccLoadAnimBitmap.
    int LoadAnim(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                 int flags, int midHandle);
    // Takes w, h, w2 and h2 from the picture; nothing changes without one.
    int GetSize();
    // Puts the handle at the centre (flag set) or the top-left corner, whatever the drawing layer's
    // automatic mid-handle setting did at load time.
    int MidHandle(int flag);
    // Draws frame 0 with its handle at (x, y) in the current drawing state.
    int Draw(float x, float y) const;
    // Makes the frames' textures now.
    int Precache() const;
    // Bytes of the frames at 4 bytes a pixel, and of their textures, whose sides are powers of two.
    int CalcRAM() const;
    int CalcVRAM() const;

    std::string name;
    std::shared_ptr<platform::Image> image; // null until loaded
    int w = 0;                              // of one frame for a strip
    int h = 0;
    float w2 = 0.0f; // w / 2 in whole pixels
    float h2 = 0.0f;
    int midhandled = 0;
    int tag = 0; // free for the record's users
};
