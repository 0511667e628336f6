#include "common/word_wrap.hpp"

#include "common/bitmap_font_face.hpp"
#include "platform/draw.hpp"

#include <cstddef>

namespace {

// Every pair of adjacent spaces becomes one, pairs taken left to right without overlap.
std::string FoldSpacePairs(const std::string& line) {
    std::string folded;
    folded.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        folded += line[i];
        if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') {
            ++i;
        }
    }
    return folded;
}

// Takes the text up to the first space off the front of `rest`, and that space with it.
std::string TakeWord(std::string& rest) {
    const std::size_t space = rest.find(' ');
    std::string word = rest.substr(0, space);
    rest.erase(0, space == std::string::npos ? rest.size() : space + 1);
    return word;
}

// Collects the output lines and knows which width the next test uses.
class TWrapper {
public:
    TWrapper(const int wrapWidth, const int secondWidth, const int switchLine, const TBitmapFontFace* font,
             const float scale)
        : width_(wrapWidth), secondWidth_(secondWidth), switchLine_(switchLine), font_(font), scale_(scale) {}

    void Wrap(const std::string& line) {
        if (line.empty()) {
            Add("");
            return;
        }
        std::string rest = FoldSpacePairs(line);
        std::string current = TakeWord(rest);
        while (!rest.empty()) {
            const std::string word = TakeWord(rest);
            // A longer run of spaces leaves an empty word behind after the fold: one separator, nothing
            // to place.
            if (word.empty()) {
                continue;
            }
            std::string candidate = current + " " + word;
            if (Fits(candidate)) {
                current = std::move(candidate);
            } else {
                Add(std::move(current));
                current = word;
            }
        }
        Add(std::move(current));
    }

    std::vector<std::string> Lines() && { return std::move(lines_); }

private:
    bool Fits(const std::string& text) const {
        const double measured = font_ ? font_->StringWidth(text) : double(platform::TextWidth(text));
        return measured * double(scale_) <= double(width_);
    }

    void Add(std::string line) {
        lines_.push_back(std::move(line));
        if (int(lines_.size()) == switchLine_ - 1) {
            width_ = secondWidth_;
        }
    }

    int width_;
    const int secondWidth_;
    const int switchLine_;
    const TBitmapFontFace* const font_;
    const float scale_;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string> ccWordWrapArray(const std::vector<std::string>& lines, const int wrapWidth,
                                         const TBitmapFontFace* const font, const float scale) {
    return ccWordWrapArraySpecial(lines, wrapWidth, wrapWidth, 0, font, scale);
}

std::vector<std::string> ccWordWrapArraySpecial(const std::vector<std::string>& lines, const int wrapWidth,
                                                const int secondWidth, const int switchLine,
                                                const TBitmapFontFace* const font, const float scale) {
    TWrapper wrapper(wrapWidth, secondWidth, switchLine, font, scale);
    for (const std::string& line : lines) {
        wrapper.Wrap(line);
    }
    return std::move(wrapper).Lines();
}
