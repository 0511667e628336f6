/*
 * Holds the pictures of the image database and plays animations from them. VLAnimation::Load
 * fetches its strips from the database as VLImage entries and has each load its frames. Logic then
 * advances the timer, and Draw turns the timer's ratio into a frame number and finds the strip
 * holding it. Until Start or Init has made the timer, Draw shows nothing.
 */
#include "resources/vl_image.hpp"

#include "gfx/animation.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"
#include "resources/imdb.hpp"

#include <algorithm>
#include <cmath>

int VLImage::Draw(const float x, const float y) {
    if (image) {
        image->Draw(x, y);
    }
    return 0;
}

std::uint64_t VLImage::Stamp() const {
    return image && image->image ? image->image->Stamp() : 0;
}

int VLImage::SetHandle(const int x, const int y) {
    if (image && image->image) {
        image->image->SetHandle(float(x), float(y));
    }
    return 0;
}

int VLImage::Load(const int loadFlags, const int midHandle) {
    // A picture that is already loaded is kept even if this request has other flags or another
    // handle; only a reloading database gets past this test.
    if (image && !(imdb && imdb->IsReloading() != 0)) {
        return 1;
    }
    auto loaded = std::make_shared<TGameImage>();
    loaded->Load(FolderOfDatabase() + filename, loadFlags, midHandle);
    image = std::move(loaded);
    return 1;
}

int VLImage::Unload() {
    image.reset();
    return 0;
}

int VLImage::LoadAnim(const std::string& fileName) {
    auto loaded = std::make_shared<TGameImage>();
    loaded->LoadAnim(FolderOfDatabase() + fileName, width, height, 0, numFrames, flags, tmidhandle);
    // Stored even when loading failed, so image can be set while image->image is null. That is why
    // the drawing code tests both.
    image = std::move(loaded);
    return image->image ? 1 : 0;
}

int VLImage::IsWithinImage(const int px, const int py, const int x, const int y) {
    if (!image) {
        return 0;
    }
    const int w = image->w;
    const int h = image->h;
    // With w = 100 and x = 200, a centred picture contains px 151 to 249; the edges 150 and 250
    // are outside.
    if (tmidhandle != 0) {
        const int hw = w / 2;
        const int hh = h / 2;
        return x - hw < px && px < x + hw && y - hh < py && py < y + hh ? 1 : 0;
    }
    return x < px && px < x + w && y < py && py < y + h ? 1 : 0;
}

std::string VLImage::FolderOfDatabase() const {
    return imdb ? imdb->Path : std::string();
}

int VLAnimation::Init() {
    if (!admin) {
        admin = std::make_shared<TAnimation>();
    }
    admin->Init(length, leaveActive, reverse, cycle, 0);
    return 0;
}

int VLAnimation::Start() {
    if (!admin) {
        Init();
    }
    admin->Start();
    wasUpdated = 0;
    return 0;
}

int VLAnimation::Logic() {
    if (wasUpdated != 0) {
        // Start calls Init only when there is no timer, so dropping the old one makes the changed
        // length and flags take effect. Start also clears wasUpdated, so this happens once for
        // each change.
        admin.reset();
        Start();
    }
    if (admin) {
        admin->Manage();
    }
    return 0;
}

int VLAnimation::Draw(const float x, const float y) {
    // Without a timer or a frame there is nothing to show; the game never draws an animation unstarted.
    if (!admin || admin->Active == 0 || frames.empty()) {
        return 0;
    }
    const int count = int(frames.size());
    // With 8 frames, a ratio of 0.5 gives slot 4. A ratio of 1 gives 8, which the clamp brings
    // back to the last slot, 7.
    const int slot = std::clamp(int(std::floor(admin->GetRatioInv() * float(count))), 0, count - 1);
    int frameInStrip = 0;
    const std::shared_ptr<VLImage> strip = StripOfFrame(frames[std::size_t(slot)], frameInStrip);
    if (!strip || !strip->image || !strip->image->image) {
        return 0;
    }
    platform::DrawImage(*strip->image->image, x + float(strip->modx), y + float(strip->mody), frameInStrip);
    return 0;
}

std::shared_ptr<VLImage> VLAnimation::StripOfFrame(const int frame, int& frameInStrip) const {
    if (numFiles == 1) {
        frameInStrip = frame;
        return images.empty() ? nullptr : images.front();
    }
    int first = 0;
    for (const std::shared_ptr<VLImage>& strip : images) {
        if (!strip) {
            continue;
        }
        // Frame numbers run on from strip to strip: with strips of 10 and 6 frames, frame 12 is
        // index 2 of the second, and frame 16 belongs to none.
        if (frame < first + strip->numFrames) {
            frameInStrip = frame - first;
            return strip;
        }
        first += strip->numFrames;
    }
    return nullptr;
}

int VLAnimation::Load() {
    if (numFiles > 0) {
        // Clears every slot, so a strip not found this time stays null and does not keep its
        // earlier entry.
        images.assign(std::size_t(numFiles), nullptr);
    }
    for (int i = 1; i <= numFiles; ++i) {
        std::string file = filename;
        // Replaces each star with the file number, counted from 1: "ball*.png" becomes "ball2.png"
        // for i = 2, stored in slot 1. Searching on from the same position ends because digits
        // contain no star.
        for (std::size_t star = file.find('*'); star != std::string::npos; star = file.find('*', star)) {
            file.replace(star, 1, std::to_string(i));
        }
        std::shared_ptr<VLImage> entry = imdb ? imdb->GetImage(file) : nullptr;
        if (entry) {
            entry->LoadAnim(file);
            images[std::size_t(i - 1)] = std::move(entry);
        }
    }
    return 1;
}
