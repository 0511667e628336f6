#pragma once

#include "resources/vl_image.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Stream;
}

// The catalogue of pictures read from "imdb.ini" in the resource folder: picture and strip entries whose
// pictures load on first request, frame animations over the strips, and optional named sets of entries.
class VLIMDB {
public:
    // Results of Init.
    static constexpr int IMDB_OK = 1;
    static constexpr int IMDB_ERROR_IMDBFILE_NOT_FOUND = 101;
    static constexpr int IMDB_ERROR_NO_IMAGES_IN_IMDB_FILE = 102;
    static constexpr int IMDB_ERROR_WHILE_READING_IMAGES = 103;
    static constexpr int IMDB_ERROR_WHILE_READING_ANIMATIONS = 104;

    // Pictures come from the game's image folder as it stands now.
    VLIMDB();
    virtual ~VLIMDB() = default;
    VLIMDB(const VLIMDB&) = delete;
    VLIMDB& operator=(const VLIMDB&) = delete;

    // Reads ResourcesPath + the database file in three passes (count, image section, animation section),
    // then the image-set file when one is named; IMDB_OK or the code of the first pass that failed.
    virtual int Init(const std::string& imdbFile, const std::string& imagesetFile);
    // Re-reads the file in place (re-read flag), updating strips and animations that exist but adding
    // nothing, then loads every loaded picture again (reload flag); 0 when the re-read failed.
    virtual int Reload(int reread, int reloadImages);
    // 1 once a lookup by name has failed; the text of the first failure.
    virtual int HasFailed() const { return zz_failed; }
    virtual std::string GetErrorMessage() const { return zz_errorImage; }
    // The line of the database file at which the entry or animation that the last Init rejected begins;
    // 0 when it rejected none.
    int RejectedLine() const { return zz_rejectedLine; }

    // The first entry whose file name matches in any case; null, recorded as a failure, when none does.
    virtual std::shared_ptr<VLImage> GetImage(const std::string& name);
    virtual std::shared_ptr<VLAnimation> FindAnimation(const std::string& name);
    // The entry with its picture loaded (the flags and handle of its first load are kept); null for a
    // name that is not listed.
    virtual std::shared_ptr<VLImage> GetAndLoadImage(const std::string& name, int flags, int midHandle);
    virtual std::shared_ptr<VLAnimation> GetAndLoadAnim(const std::string& name);
    // Loads every entry of the set (a file that is not listed goes into the failure record): 1, or 0 when
    // no set has the name.
    virtual int LoadImageSet(const std::string& name);
    // Drops the pictures of the set's entries; 1 when at least one entry was found.
    virtual int UnloadImageSet(const std::string& name);

    int IsReloading() const { return zz_IsReloading; }

    std::vector<std::shared_ptr<VLImage>> images; // slot i: the i-th entry of the image section
    std::vector<std::shared_ptr<VLAnimation>> animations;
    int numImages = 0;
    std::string Path; // folder of the pictures, ending in "/"

private:
    std::unique_ptr<platform::Stream> OpenFile(const std::string& fileName) const;
    std::string zz_ReadLine(platform::Stream& stream);
    // One line as it stands, counted in zz_lineNumber.
    std::string ReadCountedLine(platform::Stream& stream);
    // Reads lines at section level up to the header (or the end) and gives the last line read.
    std::string SkipToHeader(platform::Stream& stream, const std::string& header);
    // Frames the entries of the table hold, a strip its frames and a single picture one: the most an
    // animation can index, and so the bound of its frame and file counts.
    int FramesHeld() const;
    int zz_CountImages(std::unique_ptr<platform::Stream> stream);
    int zz_ReadImageData(const std::string& fileName);
    int zz_ReadAnimationData(const std::string& fileName);
    int zz_ReadAnimationImage(const std::string& line, platform::Stream& stream);
    int zz_ReadAnimationImageUpdates(const std::string& line, platform::Stream& stream);
    int zz_AddImage(std::shared_ptr<VLImage> entry);
    int zz_AddImageFile(const std::string& line);
    int zz_UpdateAnimationImage(const std::string& line, platform::Stream& stream);
    int zz_AddAnimationImage(const std::string& line, platform::Stream& stream);
    int zz_ReadImagesetFile();
    int zz_AddImageSet(const std::string& header, platform::Stream& stream);
    void RecordFailure(const std::string& text);

    int zz_currentImage = 0; // next free slot of images
    int zz_failed = 0;
    std::string zz_errorImage;
    std::string zz_imdbFile;
    std::string zz_imdbImagesetFile;
    int zz_IsReloading = 0;
    std::vector<VLImageSet> zz_ImageSets;
    int zz_lineNumber = 0;   // lines read from the file that the running pass opened
    int zz_rejectedLine = 0; // see RejectedLine
};

// The game's image database; null until the load screen's first draw reads it.
std::unique_ptr<VLIMDB>& imdb();
