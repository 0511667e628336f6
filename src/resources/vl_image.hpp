#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TAnimation;
class TGameImage;
class VLIMDB;

// One entry of the image database: a picture file, or a strip of frames with its layout, whose picture is
// loaded on its first request and kept.
class VLImage {
public:
    virtual ~VLImage() = default;

    // Frame 0 with its handle at (x, y) in the current drawing state; nothing while not loaded. Returns 0.
    virtual int Draw(float x, float y);
    // The handle (x, y) pixels from the top-left corner, when loaded. Returns 0.
    virtual int SetHandle(int x, int y);
    // Loads the picture from the database's folder unless it is loaded already (a database reload reads it
    // again); a picture that cannot be loaded is fatal. Returns 1.
    virtual int Load(int flags, int midHandle);
    // Drops the picture. Returns 0.
    virtual int Unload();
    // Loads the file as a strip of numFrames cells of width x height, always anew; 1 when loaded.
    virtual int LoadAnim(const std::string& fileName);
    // Whether (px, py) lies strictly inside the picture drawn at (x, y); 0 while not loaded.
    virtual int IsWithinImage(int px, int py, int x, int y);
    // What the loaded picture shows, changing whenever it does; 0 while not loaded.
    std::uint64_t Stamp() const;

    std::shared_ptr<TGameImage> image; // null until loaded and after Unload
    std::string filename;              // below the database's folder, lower case
    int numFrames = 0;                 // of a strip; 0 for a single picture
    int flags = 0;                     // of the latest request; -1: the drawing layer's defaults
    int tmidhandle = 0;                // of the latest request: 1 centre, 0 top-left corner
    int width = 0;                     // of one frame of a strip
    int height = 0;
    int modx = 0; // added when an animation draws this strip
    int mody = 0;
    VLIMDB* imdb = nullptr; // the owning database

private:
    std::string FolderOfDatabase() const;
};

// A list of frames taken from one or more strip entries, played over a fixed time.
class VLAnimation {
public:
    virtual ~VLAnimation() = default;

    // Rebuilds the timer after a database re-read changed the animation, then advances it. Returns 0.
    virtual int Logic();
    virtual int Start();
    // Sets the timer up from length, leaveActive, reverse and cycle. Returns 0.
    virtual int Init();
    // The frame the timer has reached, at (x, y) moved by its strip's offset; nothing while the timer is
    // not active or the frame's strip is missing. Returns 0.
    virtual int Draw(float x, float y);
    // Looks up and loads the strip of each file number ("*" in filename stands for it). Returns 1.
    virtual int Load();

    std::string name;
    std::string filename;
    std::vector<int> frames;                      // in playing order, counted across the strip files
    std::vector<std::shared_ptr<VLImage>> images; // one per strip file; null where it is missing
    int length = 0;                               // milliseconds of one pass
    std::shared_ptr<TAnimation> admin;            // the timer
    int numImages = 0;
    int numFiles = 0;
    int numFrames = 0;
    int cycle = -1;
    int leaveActive = -1;
    int reverse = 0;
    std::string uniqueKey;
    VLIMDB* imdb = nullptr;
    int wasUpdated = 0; // a re-read changed it; the timer is rebuilt at the next Logic

private:
    // The strip that holds the frame and the frame's index inside it; null when it is missing.
    std::shared_ptr<VLImage> StripOfFrame(int frame, int& frameInStrip) const;
};

// A named group of database entries loaded and dropped together.
struct VLImageSet {
    std::string name;
    std::vector<std::string> files; // lower case
};
