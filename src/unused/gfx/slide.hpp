#pragma once

#include <functional>
#include <memory>
#include <string>

class TGameImage;
class TTransitionEffect;

// One picture of a slide show with up to three stages (in, hold, out), its own position and scale, and a
// link to the slide before it for cross-fades.
class TSlide {
public:
    // Own movement (0 holds back the stage's scroll and zoom for the tick) or own drawing of a slide.
    using SlideHook = std::function<int(TSlide&)>;

    virtual ~TSlide() = default;

    // Loads the picture unless the path is empty, handled at its centre when `centred` is 1, which also
    // puts the slide at the screen centre. Any stage may be absent; the first present one runs first.
    static std::shared_ptr<TSlide> Create(const std::string& path, int flags, int centred,
                                          std::shared_ptr<TTransitionEffect> in,
                                          std::shared_ptr<TTransitionEffect> hold,
                                          std::shared_ptr<TTransitionEffect> out);

    // The screen centre, when the slide has a picture.
    virtual int CentreCoords();
    // Drops the picture and the previous slide.
    virtual int Kill();
    virtual int StoreOriginalCoords();
    // One logic tick; 1 in the tick in which the last stage ended. A slide without stages ends at once.
    virtual int Manage();
    virtual int Draw();
    // The current stage's mask at the screen centre, scaled by `size`.
    virtual int DrawMask(float size) const;

    std::string name;
    std::shared_ptr<TGameImage> Image;
    std::shared_ptr<TTransitionEffect> InEffect;
    std::shared_ptr<TTransitionEffect> HoldEffect;
    std::shared_ptr<TTransitionEffect> OutEffect;
    std::shared_ptr<TTransitionEffect> CurrentEffect;
    float Counter = 0.0f; // ticks spent in the current stage
    float x = 0.0f;
    float y = 0.0f;
    float ox = 0.0f;
    float oy = 0.0f;
    float scale = 1.0f;
    int Centred = 1;
    std::shared_ptr<TSlide> LastSlide; // shown before this one; a cross-fade draws it beneath
    SlideHook UserManage;
    SlideHook UserDraw; // after the picture

private:
    enum class Stage { In, Hold, Out };

    void MoveByStage();
    // Into the next stage present; false when the slide has run its last.
    bool NextStage();
    // 0 to 1 through the current stage.
    float StageRatio() const;
    void DrawPicture() const;

    Stage stage_ = Stage::In;
};
