#pragma once

#include "platform/containers.hpp"

#include <memory>
#include <string>

class TButton;
class TGameSound;

// The menu of image buttons of every screen, dialog and end-of-level menu: the buttons in the order they
// were added, built from picture names, laid out on the logical screen, run once per logic tick and
// drawn once per frame. Buttons are addressed by name, compared upper-cased; after Manage the owner asks
// Clicked and MouseOver by name.
class TMenu : public platform::List<TButton> {
public:
    inline static const std::string SoundExt = ".wav";

    // A new menu on which Init has run.
    static std::unique_ptr<TMenu> Create(const std::string& soundMouseOver, const std::string& soundClick,
                                         float left, float top, int gap);

    TMenu() = default;
    virtual ~TMenu() = default;

    // Empties the menu (the buttons are not killed), places it and loads the two sounds handed to every
    // button added afterwards; an empty name keeps that sound. A missing sound file is fatal.
    virtual int Init(const std::string& soundMouseOver, const std::string& soundClick, float left, float top,
                     int gap);
    // Kills every button and empties the menu.
    virtual int Kill();
    // The rounding switches of every button's caption.
    virtual int SetButtonCaptionRoundCoords(int round, int roundX, int roundY);
    // The shadow of buttons added from now on.
    virtual int SetShadow(int on, float offsetX, float offsetY, float alpha);
    // The shadow of the buttons there are and of those added from now on.
    virtual int ChangeShadow(int on, float offsetX, float offsetY, float alpha);
    virtual int SetAlpha(float alpha);
    // The shadow of the buttons there are; later buttons keep the menu's own.
    virtual int ResetShadow(int on, float offsetX, float offsetY, float alpha);
    // A button centred on the screen below the ones added before it; the picture's name is its name unless
    // `name` is given. A missing picture is fatal.
    virtual TButton* AddNew(const std::string& image, const std::string& imageMouseOver,
                            const std::string& name, int cellWidth, int cellHeight, int frames);
    // The same at NextY, which stays where it is.
    virtual TButton* DoAddNew(const std::string& image, const std::string& imageMouseOver,
                              const std::string& name, int cellWidth, int cellHeight, int frames);
    // Moves NextY and the height past the button.
    virtual int IncreaseHeight(const TButton& button);
    // A single picture with the mouse-over picture image + "MO".
    virtual TButton* AddQuick(const std::string& image, const std::string& name);
    // As AddQuick, with image + "_disabled" and image + "_down" (200 ms) when those files exist.
    virtual TButton* AddQuickAuto(const std::string& image, const std::string& name);
    // Two buttons side by side on one line, `gap` apart, named after their pictures behind the prefix;
    // the first stays centred on the screen.
    virtual int AddPair(const std::string& image1, const std::string& image2, int gap,
                        const std::string& prefix);
    // The first button with that name, borrowed from the menu; null when none has it.
    virtual TButton* FindButton(const std::string& name) const;
    virtual int StoreOriginalCoords();
    // Moves the buttons so that the leftmost left edge lies at `left`.
    virtual int SetX(float left);
    // Moves the buttons so that the topmost top edge lies at `top`.
    virtual int SetY(float top);
    // Puts the first button's left edge at `left` and moves the second by as much; nothing happens when
    // either name is not in the menu.
    virtual int SetPairX(const std::string& name1, const std::string& name2, int left);
    // Scales the buttons and their distances from the menu's corner, from the stored original places.
    virtual int ScaleMenu(float scaleX, float scaleY);
    virtual int CalcCoords();
    virtual int CalcLeft();
    virtual int CalcTop();
    virtual int CalcWidth();
    virtual int CalcHeight();
    virtual int CentreHoriz();
    virtual int CentreVert();
    virtual int Centre();
    // Re-lays the buttons as one column, left edges aligned, and centres the menu.
    virtual int MakeColumn(int gap);
    // Re-lays the buttons as one row, top edges aligned, and centres the menu.
    virtual int MakeRow(int gap);
    virtual int ClearStates();
    virtual int ClearScale();
    virtual int ClearGlow();
    virtual int ClearMouseClick();
    virtual int ClearMouseOver();
    // 1 when the named button was clicked in the last managed tick; the answer is taken unless
    // ClearClickedName is 0.
    virtual int Clicked(const std::string& name);
    // 1 when the pointer was over the named button in the last managed tick.
    virtual int MouseOver(const std::string& name);
    // Manage without the buttons' sounds.
    virtual int ManageNoSound(float offsetX, float offsetY);
    virtual int Precache();
    // One logic tick of every button, shifted by the offset: 1, or 0 when the tick was skipped because
    // the screen fade runs, input is not accepted or the game's pointer is off.
    virtual int Manage(float offsetX, float offsetY);
    virtual int ManageFixedGlowOnly();
    virtual int ManageScaleOnMO();
    // Draws the buttons in order, shifted by the offset.
    virtual int Draw(float offsetX, float offsetY);

    float x = 0.0f; // left edge
    float y = 0.0f; // top edge
    float OX = 0.0f;
    float OY = 0.0f;
    int w = 0;
    int h = 0;
    std::string MouseOverName; // of the last managed tick
    std::string ClickedName;   // of the last managed tick
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    int NextY = 0; // top edge of the next button AddNew places
    int Gap = 0;   // between buttons stacked by AddNew
    int AddGap = 0;
    int NoSound = 0;
    int Shadow = 0;
    float ShadowX = 3.0f;
    float ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    int ClearClickedName = 1;
    int ClearMouseOverName = 0;
    int AcceptInput = 1;
};
