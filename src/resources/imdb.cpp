/*
 * Reads a text catalogue of pictures, strips and animations into shared entries, then finds, loads
 * and unloads them by name. Init opens the file anew for each pass: the count sizes the image
 * table, the image pass fills it, and the animation pass measures its blocks against the frames
 * that table holds, so the order is fixed. Reload runs the same passes with zz_IsReloading set,
 * which turns adding into updating in place. The passes share zz_lineNumber, restarted per pass,
 * from which a rejected entry gets its line. Lookups by name that miss go through RecordFailure,
 * which keeps the first text.
 */
#include "resources/imdb.hpp"

#include "common/host_folders.hpp"
#include "common/numbers.hpp"
#include "common/resources_path.hpp"
#include "platform/file_stream.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// The text after the first "=", or the whole line when it has none.
std::string ValueOf(const std::string& line) {
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? line : line.substr(equals + 1);
}

// Without the characters 0..32 at either end.
std::string Trimmed(const std::string& text) {
    // The cast matters where char is signed: a byte above 127, as in UTF-8 text, would be negative
    // there and count as blank.
    const auto blank = [](const char c) { return static_cast<unsigned char>(c) <= 32; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() turns the reverse position into the one just after the last character kept. For text
    // that is all blank, first is the end and last the beginning, so the test below gives an empty
    // string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string TrimmedValue(const std::string& line) {
    return Trimmed(ValueOf(line));
}

int IntValue(const std::string& line) {
    return ccDecimalTextToInt(ValueOf(line));
}

bool LineHolds(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

// -1 unless the line holds "false" (0) or "true" (1), written in lower case; "true" wins.
int FlagOf(const std::string& line) {
    if (LineHolds(line, "true")) {
        return 1;
    }
    return LineHolds(line, "false") ? 0 : -1;
}

// Seconds with a decimal fraction as whole milliseconds, truncated; a length too long for an int is held
// at the longest one.
int MillisecondsOf(const std::string& line) {
    // "0.5" gives 500, while "0.0004" gives 0.4 and so 0, which AnimationBody::Read then rejects
    // as too short.
    const double ms = std::trunc(ccTextToFloat(ValueOf(line)) * 1000.0);
    // The clamp comes before the conversion because turning a double outside the range of int into
    // an int is undefined.
    return int(std::clamp(ms, double(INT_MIN), double(INT_MAX)));
}

// Frame indices split at every single blank; two blanks give an empty part, which reads 0.
std::vector<int> FrameList(const std::string& list) {
    std::vector<int> frames;
    std::size_t start = 0;
    for (std::size_t blank = list.find(' '); blank != std::string::npos; blank = list.find(' ', start)) {
        frames.push_back(ccDecimalTextToInt(list.substr(start, blank - start)));
        start = blank + 1;
    }
    // The part after the last blank is added even when there is no blank at all, so the result has
    // at least one frame: "3" gives {3}, and "0 2 1" gives {0, 2, 1} in that order.
    frames.push_back(ccDecimalTextToInt(list.substr(start)));
    return frames;
}

// The next line of the database file, as it stands.
using LineSource = std::function<std::string()>;

// Lines 2 to 8 of an animation block, each checked as soon as it is read. A frame count or a file count
// beyond the frames the table holds could never be drawn, and taken at its word it would allocate without
// end, so it rejects the block.
struct AnimationBody {
    std::string filename;
    std::vector<int> frames;
    int length = 0;
    int numFiles = 0;
    int cycle = -1;
    int leaveActive = -1;

    bool Read(const LineSource& nextLine, const int framesHeld) {
        // The lines carry no check of their labels and are told apart by position alone, so the
        // order of the nextLine calls is the file format. A failed check returns at once and
        // leaves the rest of the block unread; the callers then give up the whole pass.
        filename = TrimmedValue(nextLine());
        if (filename.empty()) {
            return false;
        }
        // The count matters only when the list on the next line is blank; a list that is given
        // decides the frames by itself.
        const int count = IntValue(nextLine());
        const std::string list = TrimmedValue(nextLine());
        frames.clear();
        if (!list.empty()) {
            frames = FrameList(list);
        } else {
            if (count > framesHeld) {
                return false;
            }
            // A count of 4 stands for the frames 0, 1, 2, 3. A count of zero or below adds nothing
            // and falls to the empty check after this.
            for (int i = 0; i < count; ++i) {
                frames.push_back(i);
            }
        }
        if (frames.empty()) {
            return false;
        }
        length = MillisecondsOf(nextLine());
        if (length < 1) {
            return false;
        }
        numFiles = IntValue(nextLine());
        if (numFiles < 1 || numFiles > framesHeld) {
            return false;
        }
        // Neither flag can reject the block: a line with neither word leaves -1. The callers pass
        // lines with their case kept, so "True" also reads as -1.
        cycle = FlagOf(nextLine());
        leaveActive = FlagOf(nextLine());
        return true;
    }

    void CopyTo(VLAnimation& animation) const {
        animation.filename = filename;
        animation.frames = frames;
        // Taken from the list and not from the count line: a block with count 10 and the list "0 1
        // 2" is stored with 3 frames.
        animation.numFrames = int(frames.size());
        animation.length = length;
        animation.numFiles = numFiles;
        animation.cycle = cycle;
        animation.leaveActive = leaveActive;
    }
};

// The three lines after an "animimage =" line: frame width, frame height and number of frames.
struct StripLayout {
    int width = 0;
    int height = 0;
    int numFrames = 0;

    // All three lines are read before the values are tested, so the stream stands just after the
    // entry whether or not the layout is accepted.
    bool Read(const LineSource& nextLine) {
        width = IntValue(nextLine());
        height = IntValue(nextLine());
        numFrames = IntValue(nextLine());
        return width >= 1 && height >= 1 && numFrames >= 1;
    }
};

} // namespace

// Without host folders the path stays empty.
VLIMDB::VLIMDB() : Path(HostFolders() ? HostFolders()->ImageFolder() : std::string()) {}

int VLIMDB::Init(const std::string& imdbFile, const std::string& imagesetFile) {
    // The name is kept for Reload, which hands this same member back in as imdbFile; the
    // assignment is then one to itself and changes nothing.
    zz_imdbFile = imdbFile;
    zz_imdbImagesetFile = imagesetFile;
    zz_rejectedLine = 0;
    std::unique_ptr<platform::Stream> stream = OpenFile(imdbFile);
    if (!stream) {
        return IMDB_ERROR_IMDBFILE_NOT_FOUND;
    }
    // The result is not needed, since the count is left in numImages. It has to be known before
    // the image pass, which makes the table exactly that long.
    zz_CountImages(std::move(stream));
    if (numImages < 1) {
        return IMDB_ERROR_NO_IMAGES_IN_IMDB_FILE;
    }
    if (zz_ReadImageData(imdbFile) == 0) {
        return IMDB_ERROR_WHILE_READING_IMAGES;
    }
    if (zz_ReadAnimationData(imdbFile) == 0) {
        return IMDB_ERROR_WHILE_READING_ANIMATIONS;
    }
    // A reload leaves the sets as they are. The result of the set file is not looked at, so one
    // that cannot be opened still ends in IMDB_OK.
    if (zz_IsReloading == 0 && !imagesetFile.empty()) {
        zz_ReadImagesetFile();
    }
    return IMDB_OK;
}

int VLIMDB::Reload(const int reread, const int reloadImages) {
    // Set before Init, because the passes read it to choose between adding and updating, and
    // cleared again on both ways out. Left at 1, it would make a later Init keep the old tables
    // and skip the set file.
    zz_IsReloading = 1;
    if (reread != 0 && Init(zz_imdbFile, "") != IMDB_OK) {
        zz_IsReloading = 0;
        return 0;
    }
    if (reloadImages != 0) {
        // A re-read counts the file again but does not resize the table, so the two can differ.
        // With 10 slots and 12 entries now counted, the loop stops at 10; with 8 counted, it
        // visits the first 8.
        const std::size_t count = std::min(std::size_t(std::max(numImages, 0)), images.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<VLImage>& entry = images[i];
            // Entries without a picture are passed over, so a reload does not load what nobody has
            // asked for yet.
            if (!entry || !entry->image) {
                continue;
            }
            // A strip of one frame takes the same way as a single picture, with the flags and
            // handle stored by GetAndLoadImage.
            if (entry->numFrames > 1) {
                entry->LoadAnim(entry->filename);
            } else {
                entry->Load(entry->flags, entry->tmidhandle);
            }
        }
    }
    zz_IsReloading = 0;
    return 1;
}

// Walks the table from the front, so of two entries with one file name the later is not reached.
// The folding is for ASCII letters; other letters have to agree in case. A miss also marks the
// whole database as failed, so this is no silent test for existence.
std::shared_ptr<VLImage> VLIMDB::GetImage(const std::string& name) {
    const std::string wanted = platform::AsciiLower(name);
    const std::size_t count = std::min(std::size_t(std::max(numImages, 0)), images.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (images[i] && platform::AsciiLower(images[i]->filename) == wanted) {
            return images[i];
        }
    }
    RecordFailure("GetImage: " + name);
    return nullptr;
}

// Returns the first match in file order. There is no null test here because the block reader
// appends finished animations only.
std::shared_ptr<VLAnimation> VLIMDB::FindAnimation(const std::string& name) {
    const std::string wanted = platform::AsciiLower(name);
    for (const std::shared_ptr<VLAnimation>& animation : animations) {
        if (platform::AsciiLower(animation->name) == wanted) {
            return animation;
        }
    }
    RecordFailure("FindAnimation: " + name);
    return nullptr;
}

std::shared_ptr<VLImage> VLIMDB::GetAndLoadImage(const std::string& name, const int flags,
                                                 const int midHandle) {
    std::shared_ptr<VLImage> entry = GetImage(name);
    if (!entry) {
        return nullptr;
    }
    // Stored on the entry as well as passed to Load, since Reload loads from these two fields. A
    // later call with other values replaces them.
    entry->flags = flags;
    entry->tmidhandle = midHandle;
    entry->Load(flags, midHandle);
    // The result of Load is not looked at, so a pointer that is not null says that the name is
    // listed and not that the picture arrived.
    return entry;
}

std::shared_ptr<VLAnimation> VLIMDB::GetAndLoadAnim(const std::string& name) {
    std::shared_ptr<VLAnimation> animation = FindAnimation(name);
    // Stricter than GetAndLoadImage: an animation whose Load gives anything but 1 comes back as
    // null.
    return animation && animation->Load() == 1 ? animation : nullptr;
}

int VLIMDB::LoadImageSet(const std::string& name) {
    const std::string wanted = platform::AsciiLower(name);
    // Takes the first set of that name, whereas UnloadImageSet goes through every set that bears
    // it.
    const auto set = std::find_if(zz_ImageSets.begin(), zz_ImageSets.end(), [&](const VLImageSet& s) {
        return platform::AsciiLower(s.name) == wanted;
    });
    if (set == zz_ImageSets.end()) {
        return 0;
    }
    for (const std::string& file : set->files) {
        GetAndLoadImage(file, -1, 1);
    }
    return 1;
}

int VLIMDB::UnloadImageSet(const std::string& name) {
    const std::string wanted = platform::AsciiLower(name);
    int found = 0;
    for (const VLImageSet& set : zz_ImageSets) {
        if (platform::AsciiLower(set.name) != wanted) {
            continue;
        }
        for (const std::string& file : set.files) {
            if (const std::shared_ptr<VLImage> entry = GetImage(file)) {
                // Sets refer to entries by name, so two sets that list one file share its entry,
                // and unloading one set takes the picture from the other too.
                entry->Unload();
                found = 1;
            }
        }
    }
    return found;
}

std::unique_ptr<platform::Stream> VLIMDB::OpenFile(const std::string& fileName) const {
    return platform::FileStream::Open(ResourcesPath() + fileName, platform::OpenMode::Read);
}

// For section headers and the first line of an entry, which are compared in lower case. The values
// on those lines are folded as well, so names of pictures and animations are stored in small
// letters, while an animation's file name, read through ReadCountedLine, keeps its case.
std::string VLIMDB::zz_ReadLine(platform::Stream& stream) {
    return platform::AsciiLower(ReadCountedLine(stream));
}

std::string VLIMDB::ReadCountedLine(platform::Stream& stream) {
    ++zz_lineNumber;
    return stream.ReadLine();
}

// The header must be given in lower case, as the lines are folded before the comparison. When it
// is missing, the stream is at its end on return and the callers' loops do not run.
std::string VLIMDB::SkipToHeader(platform::Stream& stream, const std::string& header) {
    std::string line;
    while (!stream.Eof()) {
        line = zz_ReadLine(stream);
        if (line == header) {
            break;
        }
    }
    return line;
}

int VLIMDB::zz_CountImages(const std::unique_ptr<platform::Stream> stream) {
    numImages = 0;
    zz_lineNumber = 0;
    std::string line = SkipToHeader(*stream, "[image files]");
    while (line != "[animations]" && line != "[end]" && !stream->Eof()) {
        line = zz_ReadLine(*stream);
        // The match is exact up to the "=": "image=" without the blank is not an entry, here or in
        // the image pass.
        if (line.starts_with("image =")) {
            ++numImages;
        } else if (line.starts_with("animimage =")) {
            // Width and height are skipped. The strip counts if the third line has its label, and
            // that line then also serves the loop's test for the end of the section.
            zz_ReadLine(*stream);
            zz_ReadLine(*stream);
            line = zz_ReadLine(*stream);
            if (line.starts_with("number of frames")) {
                ++numImages;
            }
        }
    }
    return 0;
}

int VLIMDB::zz_ReadImageData(const std::string& fileName) {
    if (zz_IsReloading == 0) {
        // Slots start out null and are filled in file order; a rejected entry leaves the rest
        // null, which is why the lookups test each slot. On a reload the table stays, so pointers
        // already handed out remain the listed entries.
        images.assign(std::size_t(numImages), nullptr);
        zz_currentImage = 0;
    }
    const std::unique_ptr<platform::Stream> stream = OpenFile(fileName);
    if (!stream) {
        return 0;
    }
    zz_lineNumber = 0;
    std::string line = SkipToHeader(*stream, "[image files]");
    while (!LineHolds(line, "[animations]") && !LineHolds(line, "[end]") && !stream->Eof()) {
        line = zz_ReadLine(*stream);
        // Taken before the entry reads its further lines, so that a rejected strip is reported at
        // its "animimage =" line and not at its last.
        const int entryLine = zz_lineNumber;
        int result = 1;
        if (line.starts_with("animimage =")) {
            result = zz_IsReloading == 0 ? zz_AddAnimationImage(line, *stream)
                                         : zz_UpdateAnimationImage(line, *stream);
        } else if (line.starts_with("image =") && zz_IsReloading == 0) {
            result = zz_AddImageFile(line);
        }
        if (result == 0) {
            zz_rejectedLine = entryLine;
            return 0;
        }
    }
    return 1;
}

int VLIMDB::zz_AddImageFile(const std::string& line) {
    auto entry = std::make_shared<VLImage>();
    entry->filename = TrimmedValue(line);
    // The entry points back to this database, which therefore has to outlive any use of that
    // pointer.
    entry->imdb = this;
    return zz_AddImage(std::move(entry));
}

int VLIMDB::zz_AddImage(std::shared_ptr<VLImage> entry) {
    // Stops an entry that the count pass did not count: with 2 counted, a third finds
    // zz_currentImage at 2 and is refused, which ends Init with IMDB_ERROR_WHILE_READING_IMAGES.
    if (zz_currentImage >= numImages || std::size_t(zz_currentImage) >= images.size()) {
        return 0;
    }
    images[std::size_t(zz_currentImage)] = std::move(entry);
    ++zz_currentImage;
    return 1;
}

int VLIMDB::zz_AddAnimationImage(const std::string& line, platform::Stream& stream) {
    StripLayout layout;
    // The layout is checked before an entry is made, so a bad strip takes up no slot.
    if (!layout.Read([&] { return ReadCountedLine(stream); })) {
        return 0;
    }
    auto entry = std::make_shared<VLImage>();
    entry->filename = TrimmedValue(line);
    entry->width = layout.width;
    entry->height = layout.height;
    entry->numFrames = layout.numFrames;
    entry->imdb = this;
    return zz_AddImage(std::move(entry));
}

int VLIMDB::zz_UpdateAnimationImage(const std::string& line, platform::Stream& stream) {
    StripLayout layout;
    if (!layout.Read([&] { return ReadCountedLine(stream); })) {
        return 0;
    }
    const std::string filename = TrimmedValue(line);
    const std::shared_ptr<VLImage> entry = GetImage(filename);
    // A strip that is new in the file fails the re-read here, and GetImage has recorded the miss.
    // Strips handled earlier in the pass keep their new values.
    if (!entry) {
        return 0;
    }
    entry->filename = filename;
    entry->width = layout.width;
    entry->height = layout.height;
    entry->numFrames = layout.numFrames;
    entry->imdb = this;
    return 1;
}

// Relies on the image pass having run on the same file, because FramesHeld adds up the frame
// numbers it stored. A file without an animation section is accepted and gives 1.
int VLIMDB::zz_ReadAnimationData(const std::string& fileName) {
    if (zz_IsReloading == 0) {
        animations.clear();
    }
    const std::unique_ptr<platform::Stream> stream = OpenFile(fileName);
    if (!stream) {
        return 0;
    }
    zz_lineNumber = 0;
    std::string line = SkipToHeader(*stream, "[animations]");
    while (!LineHolds(line, "[end]") && !stream->Eof()) {
        line = zz_ReadLine(*stream);
        if (!line.starts_with("name =")) {
            continue;
        }
        const int blockLine = zz_lineNumber;
        const int result = zz_IsReloading == 0 ? zz_ReadAnimationImage(line, *stream)
                                               : zz_ReadAnimationImageUpdates(line, *stream);
        if (result == 0) {
            zz_rejectedLine = blockLine;
            return 0;
        }
    }
    return 1;
}

int VLIMDB::zz_ReadAnimationImage(const std::string& line, platform::Stream& stream) {
    const std::string name = TrimmedValue(line);
    AnimationBody body;
    // An empty name is refused before any further line is read. Two blocks with one name are both
    // kept, and FindAnimation finds the earlier.
    if (name.empty() || !body.Read([&] { return ReadCountedLine(stream); }, FramesHeld())) {
        return 0;
    }
    auto animation = std::make_shared<VLAnimation>();
    animation->name = name;
    body.CopyTo(*animation);
    animation->imdb = this;
    animations.push_back(std::move(animation));
    return 1;
}

int VLIMDB::zz_ReadAnimationImageUpdates(const std::string& line, platform::Stream& stream) {
    const std::shared_ptr<VLAnimation> animation = FindAnimation(TrimmedValue(line));
    AnimationBody body;
    // A block that fails a check leaves the animation as it was, never half re-read.
    if (!animation || !body.Read([&] { return ReadCountedLine(stream); }, FramesHeld())) {
        return 0;
    }
    body.CopyTo(*animation);
    // Marks the animation as changed by a re-read, which sets it apart from one that the first
    // read made.
    animation->wasUpdated = 1;
    animation->imdb = this;
    return 1;
}

int VLIMDB::zz_ReadImagesetFile() {
    const std::unique_ptr<platform::Stream> stream = OpenFile(zz_imdbImagesetFile);
    if (!stream) {
        return IMDB_ERROR_IMDBFILE_NOT_FOUND;
    }
    // Cleared after the file has opened, so a file that cannot be opened leaves the earlier sets
    // in place.
    zz_ImageSets.clear();
    // Every line that is not blank, after the end line of a set, heads the next set.
    while (!stream->Eof()) {
        const std::string header = zz_ReadLine(*stream);
        if (!Trimmed(header).empty()) {
            zz_AddImageSet(header, *stream);
        }
    }
    return 0;
}

int VLIMDB::zz_AddImageSet(const std::string& header, platform::Stream& stream) {
    VLImageSet set;
    set.name = TrimmedValue(header);
    while (!stream.Eof()) {
        const std::string line = zz_ReadLine(stream);
        if (line.starts_with("endset")) {
            break;
        }
        // Lines go in as read, in small letters but untrimmed, so blanks around a file name become
        // part of the name that GetImage looks for. A set without its end line runs to the end of
        // the file and is still added.
        set.files.push_back(line);
    }
    zz_ImageSets.push_back(std::move(set));
    return 1;
}

int VLIMDB::FramesHeld() const {
    // Summed in 64 bits because each strip may claim up to INT_MAX frames, and capped on return.
    // Two single pictures and a strip of 8 give 1 + 1 + 8 = 10.
    std::int64_t held = 0;
    const std::size_t count = std::min(std::size_t(std::max(numImages, 0)), images.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (images[i]) {
            held += std::max(images[i]->numFrames, 1);
        }
    }
    return int(std::min<std::int64_t>(held, INT_MAX));
}

void VLIMDB::RecordFailure(const std::string& text) {
    // The first failure stays: later ones are usually its consequences, and a later success does
    // not clear it.
    if (zz_failed != 0) {
        return;
    }
    zz_failed = 1;
    zz_errorImage = text;
}
