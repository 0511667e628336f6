/*
 * Turns a text file into blocks of lines, each filed under its own first line, and answers lookups
 * from that table. FindString joins a block on the first request and keeps the answer, so Read has
 * to empty the joined answers together with the table, or a reload would go on showing old texts.
 */
#include "resources/game_text.hpp"

#include "common/host_folders.hpp"
#include "common/ini_lines.hpp"
#include "common/strings.hpp"
#include "platform/stream.hpp"
#include "platform/text.hpp"
#include "resources/resource_opener.hpp"
#include "resources/text_decoding.hpp"

std::string vlGameText(const std::string& key) {
    return GameText() ? GameText()->FindString(key) : std::string();
}

std::unique_ptr<VLGameText> VLGameText::Create(const std::string& fileName, const int fromPack) {
    auto table = std::make_unique<VLGameText>();
    table->Read(fileName, fromPack);
    return table;
}

int VLGameText::Read(const std::string& fileName, const int fromPack) {
    texts_.Clear();
    joined_.clear();
    const std::unique_ptr<platform::Stream> stream =
        vlOpenDataFile(HostFolders()->TextFolder() + fileName, fileName, fromPack);
    const Lines lines = ccSplitStringIntoLines(vlReadWholeText(*stream, TUnmarkedText::Latin1));
    int index = 0;
    while (index < int(lines.size())) {
        ccTestSectionHeader("TEXT", lines[std::size_t(index)]);
        // Steps past the header. The loop relies on the section reader to move index on to the
        // next header or the end.
        ++index;
        Lines block = ccLoadSectionArrayFromArray(lines, index);
        // A header straight before another header or the end has no key to file the block under.
        if (block.empty()) {
            continue;
        }
        // The first line is the key and is then removed: a block of "greeting", "Hello", "Bye"
        // files two lines under "GREETING".
        const std::string key = platform::AsciiUpper(block.front());
        block.erase(block.begin());
        texts_.Insert(key, std::make_shared<Lines>(std::move(block)));
    }
    return 0;
}

VLGameText::Lines VLGameText::Find(const std::string& key) const {
    const std::shared_ptr<Lines> lines = texts_.Find(platform::AsciiUpper(key));
    return lines ? *lines : Lines{};
}

std::string VLGameText::FindString(const std::string& key) const {
    // Answers are kept by the spelling asked for, so "Play" and "PLAY" take two entries with the
    // same text.
    if (const auto known = joined_.find(key); known != joined_.end()) {
        return known->second;
    }
    std::string text;
    if (const std::shared_ptr<Lines> lines = texts_.Find(platform::AsciiUpper(key))) {
        for (std::size_t i = 0; i < lines->size(); ++i) {
            if (i != 0) {
                text += "\r\n";
            }
            text += (*lines)[i];
        }
    }
    return joined_.emplace(key, std::move(text)).first->second;
}
