/*
 * Turns the manifest's text into a DataManifest, one trimmed line at a time. A section line sets
 * the state that decides which list the following lines go to, and blank lines and lines starting
 * with "#" are skipped. The first line that cannot be placed or split as its section asks throws,
 * so a caller gets a complete manifest or none.
 */
#include "data/data_manifest.hpp"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace data_test {

namespace {

const std::set<std::string> kKinds = {"picture", "font", "effect", "music", "pack", "truetype", "text"};
const std::set<std::string> kTuningSections = {"int", "float", "string"};
constexpr std::string_view kPackPrefix = "data/resources/data.pak:";

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Reads the manifest one line at a time, remembering the section it is in.
class ManifestParser {
public:
    DataManifest Parse(const std::string& text) {
        std::istringstream stream(text);
        for (std::string raw; std::getline(stream, raw);) {
            // Counted before blank and comment lines are skipped, so the number in an error or an
            // entry is the line's place in the file.
            ++lineNumber_;
            const std::string line = Trimmed(raw);
            if (line.empty() || line.front() == '#')
                continue;
            // The section name is kept with its brackets and is not compared here. TakeLine does
            // that when a line below it arrives, matching the letter case exactly.
            if (line.front() == '[')
                section_ = line;
            else
                TakeLine(line);
        }
        // A member is not moved on return by itself, so the move is spelled out. It leaves the
        // parser's manifest emptied out, which makes a parser good for one text.
        return std::move(manifest_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("manifest line " + std::to_string(lineNumber_) + ": " + what);
    }

    void TakeLine(const std::string& line) {
        if (section_ == "[files]")
            TakeFile(line, EntryStatus::Shipped);
        else if (section_ == "[still to come]")
            TakeFile(line, EntryStatus::StillToCome);
        else if (section_ == "[optional]")
            TakeFile(line, EntryStatus::Optional);
        else if (section_ == "[same size]")
            manifest_.sameSize.push_back(Words(line));
        else if (section_ == "[image database]")
            manifest_.imageNames.push_back(line);
        else if (section_ == "[text keys]")
            manifest_.textKeys.push_back(line);
        else if (section_ == "[tuning keys]")
            TakeTuningKey(line);
        else
            Fail(section_.empty() ? "a line before the first section" : "unknown section " + section_);
    }

    void TakeFile(const std::string& line, EntryStatus status) {
        const std::vector<std::string> words = Words(line);
        // The count is tested first so that words[0] exists. Words are split at blanks, so a path
        // cannot contain one.
        if (words.size() < 2 || words.size() > 3 || !kKinds.count(words[0]))
            Fail("expected KIND PATH [DETAIL]");
        // The three file sections fill one list, so a path under both [files] and [optional] is
        // refused too.
        if (manifest_.Find(words[1]))
            Fail(words[1] + " is listed twice");
        manifest_.files.push_back(
            {words[0], words[1], words.size() > 2 ? words[2] : "", status, lineNumber_});
    }

    void TakeTuningKey(const std::string& line) {
        const std::vector<std::string> words = Words(line);
        if (words.size() != 2 || !kTuningSections.count(words[0]))
            Fail("expected int, float or string and a key");
        manifest_.tuningKeys.push_back({words[0], words[1]});
    }

    DataManifest manifest_;
    std::string section_;
    int lineNumber_ = 0;
};

} // namespace

bool ManifestEntry::InPack() const {
    return path.rfind(kPackPrefix, 0) == 0;
}

std::string ManifestEntry::PackItemName() const {
    return InPack() ? path.substr(kPackPrefix.size()) : "";
}

const ManifestEntry* DataManifest::Find(const std::string& path) const {
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const ManifestEntry& entry) { return entry.path == path; });
    // The pointer refers into the files vector and stops being valid when that vector grows or is
    // destroyed.
    return found == files.end() ? nullptr : &*found;
}

DataManifest ParseManifest(const std::string& text) {
    // A new parser for each call starts with no section and with the line count at 0.
    return ManifestParser().Parse(text);
}

} // namespace data_test
