/*
 * Draws the pointer with its trail and, in a window, takes its position from the desktop cursor at
 * every Draw. Active gates both the trail's ticks and the drawing, but not that position update.
 * In full screen Draw uses x and y as they stand.
 */
#include "shell/mouse_pointer.hpp"

#include "common/images.hpp"
#include "common/numbers.hpp"
#include "common/window.hpp"
#include "gfx/particle_list.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_window.hpp"
#include "shell/vantorel_game.hpp"

TMousePointer::TMousePointer() {
    ParticleList = std::make_shared<TParticleList>();
}

int TMousePointer::On() {
    Active = 1;
    return 0;
}

int TMousePointer::Off() {
    Active = 0;
    if (ParticleList) {
        ParticleList->Clear();
    }
    return 0;
}

int TMousePointer::Load(const std::string& name) {
    Image = ccLoadBitmap(Game->Folders.ImagePath + name + Ext, platform::kImageDefaultFlags);
    // The offsets are read here, so they count for this picture only when set before the call.
    Image->SetHandle(float(offsetx), float(offsety));
    return CalcSize();
}

int TMousePointer::CalcSize() {
    w = Image ? Image->Width() : 0;
    h = Image ? Image->Height() : 0;
    return 0;
}

int TMousePointer::Manage() {
    if (Active == 0) {
        return 0;
    }
    // Particles move on only while a ParticleFunc is set, although Draw shows the list without
    // one.
    if (ParticleFunc) {
        ParticleFunc();
        if (ParticleList) {
            ParticleList->Manage();
        }
    }
    return 1;
}

int TMousePointer::UpdateCoords() {
    const std::shared_ptr<TPoint> cursor = ccGetCursorPosOSX();
    if (!cursor) {
        return 0;
    }
    // The cursor's y counts from the bottom of the desktop, so it is turned over first: with a
    // height of 1080, a cursor at 1000 is 80 from the top, and a ClientY of 50 makes y 30.
    const int desktopY = Game->Window.DesktopHeight - cursor->Y;
    // The window may have been moved since the last call, so its origin is read anew before it is
    // subtracted.
    Game->SetClientCoords();
    x = cursor->X - Game->Window.ClientX;
    y = desktopY - Game->Window.ClientY;
    return 0;
}

int TMousePointer::Draw() {
    if (Game->Window.FullScreen == 0) {
        UpdateCoords();
    }
    if (Active == 0) {
        return 0;
    }
    if (ParticleList) {
        ParticleList->Draw();
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetRotation(float(Rotation));
    if (Image2) {
        platform::SetScale(Image2Scale, Image2Scale);
        platform::DrawImage(*Image2, float(x + Image2xoff), float(y + Image2yoff), Image2Frame);
        platform::SetScale(1.0f, 1.0f);
    }
    if (Image) {
        platform::DrawImage(*Image, float(x), float(y), ImageFrame);
    } else {
        platform::Plot(float(x), float(y));
    }
    // Turned back before the hook, so that UserDraw and later drawing do not inherit the pointer's
    // rotation.
    platform::SetRotation(0.0f);
    if (UserDraw) {
        UserDraw(x, y);
    }
    return 0;
}
