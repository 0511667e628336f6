/*
 * Steps through a list of slides by index. Manage runs the current slide and moves CurrentSlide on
 * when that slide reports 1, while Draw paints the same slide and then the bars over it. Both find
 * the slide through GetCurrentSlide and do nothing once Finished is 1.
 */
#include "unused/gfx/slide_show.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "platform/draw_state.hpp"
#include "resources/game_image.hpp"

std::shared_ptr<TSlideShow> TSlideShow::Create() {
    return std::make_shared<TSlideShow>();
}

std::shared_ptr<TSlide> TSlideShow::AddSlide(const std::string& path, const int flags, const int centred,
                                             std::shared_ptr<TTransitionEffect> in,
                                             std::shared_ptr<TTransitionEffect> hold,
                                             std::shared_ptr<TTransitionEffect> out) {
    auto slide = TSlide::Create(path, flags, centred, std::move(in), std::move(hold), std::move(out));
    Add(slide);
    return slide;
}

int TSlideShow::Kill() {
    for (const auto& slide : Elements()) {
        slide->Kill();
    }
    Clear();
    return 0;
}

// Walks the list while counting, so an index outside it falls through to null.
std::shared_ptr<TSlide> TSlideShow::GetCurrentSlide() const {
    int index = 0;
    for (const auto& slide : Elements()) {
        if (index++ == CurrentSlide) {
            return slide;
        }
    }
    return nullptr;
}

int TSlideShow::PreCache() const {
    for (const auto& slide : Elements()) {
        if (slide->Image) {
            slide->Image->Precache();
        }
    }
    return 0;
}

int TSlideShow::Manage() {
    if (Finished == 1) {
        return 0;
    }
    const std::shared_ptr<TSlide> slide = GetCurrentSlide();
    if (!slide) {
        Finished = 1;
        return 1;
    }
    if (slide->Manage() != 1) {
        return 0;
    }
    // With three slides, leaving index 2 gives 3, which ends the show and puts the index back to
    // 2, so it stays on a real slide.
    ++CurrentSlide;
    if (CurrentSlide >= int(Count())) {
        Finished = 1;
        CurrentSlide = int(Count()) - 1;
        return 1;
    }
    // The new slide is handed the one it follows, which a cross-fade comes from.
    GetCurrentSlide()->LastSlide = slide;
    return 2;
}

int TSlideShow::Draw() {
    if (Finished == 1) {
        return 0;
    }
    const std::shared_ptr<TSlide> slide = GetCurrentSlide();
    if (!slide) {
        return 0;
    }
    slide->Draw();
    platform::SetBlend(platform::BlendMode::Solid);
    if (LetterBoxHeight > 0) {
        // On a screen 600 high with a picture area of 400, each bar is 100 high.
        const int bar = (ScreenHeight - LetterBoxHeight) / 2;
        platform::SetColor(0, 0, 0);
        ccDrawRect(0.0f, 0.0f, float(ScreenWidth), float(bar));
        ccDrawRect(0.0f, float(ScreenHeight - bar), float(ScreenWidth), float(bar));
        // Without this, later drawing would take on the bars' black.
        platform::SetColor(255, 255, 255);
    }
    return 1;
}
