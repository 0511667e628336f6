#include "play/level_file.hpp"

#include "common/numbers.hpp"
#include "play/marble_colours.hpp"
#include "play/tile_code.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kXBlockLines = 9;
// No board brings anywhere near this much of a marble mass into view; a longer layout is a broken file,
// and reading it whole would hold the game (and the solver) for minutes.
constexpr int kMostLayoutLines = 1000;
constexpr int kMostMarbles = 20000;
// The layout's digit for a marble; every other digit but 0 is an empty place.
constexpr int kLayoutMarble = 2;

// The bytes of the file one at a time, counting the lines of text they lie on.
class TByteReader {
public:
    explicit TByteReader(const std::string_view bytes) : bytes_(bytes) {}

    std::string_view Bytes() const { return bytes_; }
    bool AtEnd() const { return at_ >= bytes_.size(); }
    // The line of text of the next byte, from 1.
    int Line() const { return line_; }

    char Next() {
        const char byte = bytes_[at_++];
        if (byte == '\n') {
            ++line_;
        }
        return byte;
    }

    // The bytes up to a line feed, a zero byte or the end, without their carriage returns.
    std::string ReadLine() {
        std::string text;
        while (!AtEnd()) {
            const char byte = Next();
            if (byte == '\n' || byte == '\0') {
                break;
            }
            if (byte != '\r') {
                text += byte;
            }
        }
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// 0 to 9 for the digits, 0 for every other byte.
int DigitValue(const char byte) {
    return byte >= '0' && byte <= '9' ? byte - '0' : 0;
}

// Reads one level file and refuses it at its first fault.
class TLevelFileParser {
public:
    TLevelFileParser(const std::string& name, const std::string_view bytes, const int width, const int height)
        : name_(name), reader_(bytes) {
        file_.width = width;
        file_.height = height;
        file_.tiles.assign(std::size_t(width > 0 && height > 0 ? width * height : 0), 0);
    }

    TLevelFile Parse() {
        RefuseZeroByte();
        ReadGrid();
        CheckGrid();
        reader_.ReadLine();
        ReadXBlock();
        ReadLayout();
        return file_;
    }

private:
    [[noreturn]] void Refuse(const int line, const std::string& reason) const {
        throw TLevelFileError(name_ + ":" + std::to_string(line) + ": " + reason);
    }

    int CellCount() const { return int(file_.tiles.size()); }

    // A level is text: a zero byte means a damaged file, and the line reader would take it for a line
    // end and read the rest of the award block one line out.
    void RefuseZeroByte() const {
        const std::string_view bytes = reader_.Bytes();
        const std::size_t zero = bytes.find('\0');
        if (zero != std::string_view::npos) {
            Refuse(1 + int(std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(zero), '\n')),
                   "a zero byte stands in the text");
        }
    }

    // Tile digits fill the grid row by row until the "X" that starts the award block.
    void ReadGrid() {
        while (!reader_.AtEnd()) {
            const int line = reader_.Line();
            const char byte = reader_.Next();
            if (byte == 'X') {
                xLine_ = line;
                return;
            }
            if (byte == '-') {
                Refuse(line, "'-' ends the level before its \"X\" block");
            }
            const int value = DigitValue(byte);
            if (filled_ < CellCount() && value == 9) {
                Refuse(line, "'9' ends the level before its \"X\" block");
            }
            if (IsTileCode(value)) {
                if (filled_ == CellCount()) {
                    Refuse(line, "the tile grid has more than " + GridSize() + " cells");
                }
                Store(value, line);
            }
        }
        Refuse(reader_.Line(), "the level has no \"X\" block after its tile grid");
    }

    void Store(const int value, const int line) {
        file_.tiles[std::size_t(filled_)] = value;
        const TTileCell where{filled_ % file_.width, filled_ / file_.width};
        if (IsBallWallTile(value)) {
            file_.ballWallTiles.push_back(where);
            ballWallLines_.push_back(line);
        }
        if (IsCannonTile(value)) {
            file_.cannonTiles.push_back(where);
        }
        ++filled_;
    }

    std::string GridSize() const {
        return std::to_string(CellCount()) + " (" + std::to_string(file_.width) + " x " +
               std::to_string(file_.height) + ")";
    }

    void CheckGrid() const {
        if (filled_ != CellCount()) {
            Refuse(xLine_,
                   "the tile grid holds " + std::to_string(filled_) + " cells, expected " + GridSize());
        }
        if (file_.cannonTiles.empty()) {
            Refuse(xLine_, "the tile grid has no cannon tile");
        }
        if (file_.ballWallTiles.size() < 2) {
            Refuse(xLine_, "the tile grid has fewer than two ball-wall tiles");
        }
        const TTileCell& first = file_.ballWallTiles[0];
        const TTileCell& second = file_.ballWallTiles[1];
        if (first.column != second.column && first.row != second.row) {
            Refuse(ballWallLines_[1],
                   "the first two ball-wall tiles lie neither in one row nor in one column");
        }
    }

    // Nine lines of numbers; a line that the file does not hold reads 0.
    void ReadXBlock() {
        std::array<int, kXBlockLines> values{};
        for (int k = 0; k < kXBlockLines; ++k) {
            const int line = reader_.Line();
            const std::optional<TCheckedInt> number = ccCheckedTextToInt(reader_.ReadLine(), false);
            if (number && !number->fits) {
                Refuse(line,
                       "line " + std::to_string(k + 1) + " of the \"X\" block holds a number out of range");
            }
            values[std::size_t(k)] = number ? number->value : 0;
            if (values[std::size_t(k)] < 0) {
                Refuse(line, "line " + std::to_string(k + 1) + " of the \"X\" block holds a negative number");
            }
            if (k == 7 && values[std::size_t(k)] > kHighestMarbleColour) {
                Refuse(line, "the highest marble colour " + std::to_string(values[std::size_t(k)]) +
                                 " lies outside 0.." + std::to_string(kHighestMarbleColour));
            }
        }
        file_.reqTime = values[0];
        file_.reqTime2 = values[1];
        file_.reqScore = values[2];
        file_.reqScore2 = values[3];
        file_.reqBalls = values[4];
        file_.reqBalls2 = values[5];
        file_.unused = values[6];
        file_.numBallsInLevel = values[7];
        file_.numMinBalls = values[8];
    }

    // Every digit but 0 is a place of the layout, and kLayoutMarble puts a marble there; "-" ends the file.
    void ReadLayout() {
        const std::size_t mostPlaces = std::size_t(kMostLayoutLines) * PlacesPerLayoutLine();
        int marbles = 0;
        while (!reader_.AtEnd()) {
            const int line = reader_.Line();
            const char byte = reader_.Next();
            if (byte == '-') {
                break;
            }
            const int value = DigitValue(byte);
            if (value == 0) {
                continue;
            }
            if (file_.layout.size() == mostPlaces) {
                Refuse(line, "the marble layout runs past " + std::to_string(kMostLayoutLines) + " lines");
            }
            if (value == kLayoutMarble && ++marbles > kMostMarbles) {
                Refuse(line,
                       "the marble layout holds more than " + std::to_string(kMostMarbles) + " marbles");
            }
            file_.layout.push_back(value == kLayoutMarble ? 1 : 0);
        }
        if (marbles == 0) {
            Refuse(reader_.Line(), "the marble layout holds no marble");
        }
    }

    // As the board counts them: a wall along a row takes two places per tile in a line, one along a
    // column one.
    std::size_t PlacesPerLayoutLine() const {
        const bool alongRow = file_.ballWallTiles[0].row == file_.ballWallTiles[1].row;
        return file_.ballWallTiles.size() * (alongRow ? 2 : 1);
    }

    const std::string& name_;
    TByteReader reader_;
    TLevelFile file_;
    int filled_ = 0;
    int xLine_ = 1;
    std::vector<int> ballWallLines_;
};

} // namespace

int TLevelFile::Tile(const int column, const int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) {
        return 0;
    }
    return tiles[std::size_t(row * width + column)];
}

TLevelFile ReadLevelFile(const std::string& name, const std::string_view bytes, const int width,
                         const int height) {
    return TLevelFileParser(name, bytes, width, height).Parse();
}
