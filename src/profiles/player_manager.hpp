#pragma once

#include "ui/dialog.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;
class TGameImage;
class TListBox;

// The framework's player dialog: a list of the players whose profile files lie in the profiles folder,
// above a row of "OK", "Create", "Delete" and "Cancel", with its own error message, delete confirmation
// and name prompt, one at a time, each made by a callback its owner installs. Used by itself it works on
// the framework's player slot; the game's player dialog (VLPlayerManager) builds on it.
class TPlayerManager : public TDialog {
public:
    using MessageFunction = std::function<std::unique_ptr<TDialogOK>(const std::string& text)>;
    using QuestionFunction = std::function<std::unique_ptr<TDialogYesNo>(const std::string& text)>;
    using PromptFunction = std::function<std::unique_ptr<TDialogTextInput>(int withCancel)>;
    using NameFunction = std::function<int(const std::string& name)>;

    TPlayerManager();
    ~TPlayerManager() override;

    // A filled dialog, not started, with the framework's player selected; limit 0: no limit. A button
    // image other than "" gives all four buttons that one picture.
    static std::unique_ptr<TPlayerManager> Create(const std::string& caption,
                                                  std::shared_ptr<platform::Image> background, int width,
                                                  int left, int top, int limit,
                                                  const std::string& buttonImage);

    // Opens the dialog and lays out the list between the caption and the buttons.
    int Start() override;
    // The row of buttons centred Border above the dialog's bottom edge.
    int MenuPosition() override;
    // One logic tick: 0 while open, 1 on the tick a player is accepted, -1 on the tick it is cancelled.
    int Manage() override;
    // 0 without drawing while inactive (unless DrawDisabled), else 1.
    int Draw() override;
    int Kill() override;

    // Create pressed: the error message at the limit (0), else the name prompt opens (1).
    virtual int CreateProfile();
    virtual int BoxSize();
    virtual int MenuCreate(int gap, const std::string& buttonImage);
    // The players' names from the profiles folder in the folder's order; names the name rule refuses are
    // not offered.
    virtual int FillList();
    // Clears the selection; the game's own dialog selects its current player.
    virtual int HighlightCurrentPlayer();
    virtual int DeleteProfile();
    // Delete pressed: nothing without a selection, the error message for the last player, else the
    // confirmation. Returns 0.
    virtual int DeleteProfileCheck();
    // 0 and nothing happens without a selection; else the selected player becomes current and 1.
    virtual int OKClick();
    // Closes the dialog; the game's own dialog also makes sure a listed player is current. Returns 0.
    virtual int CancelClick();
    virtual int ClickSound();

    int Limit = 10; // the most players; also the rows the list shows
    int ButtonGap = 10;
    int BoxBorderH = 20;
    int BoxBorderV = 20;
    int BoxXTweak = 0;
    int BoxY = 0; // not 0: the list's top on the screen
    int DimWhenActive = 0;
    int DimWhenShowingDialogs = 0;
    int DimWhenShowingEnterNamePrompt = 0;
    int UpperFirstChar = 1;
    std::string ExtraBannedChars; // refused in the name prompt besides the file-name-unsafe characters
    std::shared_ptr<TGameImage> FrontFrame;
    int FrontFrameX = 0;
    int FrontFrameY = 0;
    std::shared_ptr<TGameImage> Header; // drawn over the list; the dialog's header sprite stays unset
    int HeaderX = 0;
    int HeaderY = 0;
    std::unique_ptr<TListBox> ListBox;
    int LineHeightAddition = 0;
    MessageFunction ErrorDialogFunc;
    std::unique_ptr<TDialogOK> DialogOK;
    QuestionFunction DialogYesNoFunc;
    std::unique_ptr<TDialogYesNo> DialogYesNo;
    PromptFunction EnterNamePromptFunc;
    std::unique_ptr<TDialogTextInput> EnterName;
    NameFunction CreateProfileFunc;
    int DrawDisabled = 0;          // only the open sub-dialogs are drawn
    int AutoAcceptAfterCreate = 1; // used by itself, a created player is accepted at once
    NameFunction DeleteProfileUserFunction;
    std::string MessageCannotCreate = "You cannot create any more players!";
    std::string MessageCannotDelete = "The list must contain at least one player!";
    std::string MessageConfirmDelete = "Are you sure you want to delete this player?";

protected:
    // The steps Create shares with the game's dialog; the list is filled by the FillList in force.
    void Build(const std::string& caption, std::shared_ptr<platform::Image> background, int width, int left,
               int top, int limit, const std::string& buttonImage);
    // The error message, through ErrorDialogFunc, or the blocking box when there is none.
    void ShowMessage(const std::string& text);
    // The prompt's name becomes a player through CreateProfileFunc, and the list is read again.
    void CreateEnteredPlayer();
    // Brings the buttons up to date without a sound once a sub-dialog has closed.
    void AfterSubDialog();
    // Whether the list shows the name exactly.
    bool Lists(const std::string& name) const;
    // Selects the first row showing the name exactly; none when no row does.
    void SelectListed(const std::string& name);

private:
    // The list, the buttons and the keys of the dialog when no sub-dialog is open.
    int ManageIdle();
    // The framework's own handling of open sub-dialogs: nothing when none is open, else what Manage
    // returns now.
    std::optional<int> ManageSubDialogs();
};
