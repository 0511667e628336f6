#pragma once

#include "ui/dialog.hpp"

#include <functional>
#include <memory>
#include <string>

class TDialogOK;
class TDialogYesNo;
class VLListBox;

// The framework's save-file chooser: the files of one folder with one extension in a scrolling list,
// "Up" and "Down" arrows above and below it, and "Cancel", "Delete" (after a confirmation) and "Load"
// under it. The chosen file is the list's Value: Directory + Value + "." + Extension.
class TSaveGameManager : public TDialog {
public:
    using MessageFunction = std::function<std::shared_ptr<TDialogOK>(const std::string& text)>;
    using QuestionFunction = std::function<std::shared_ptr<TDialogYesNo>(const std::string& text)>;

    // A filled dialog, not started; the position holds only once Centre is 0. The directory ends in "/".
    static std::shared_ptr<TSaveGameManager> Create(const std::string& caption,
                                                    std::shared_ptr<platform::Image> background, int width,
                                                    int left, int top, const std::string& extension,
                                                    const std::string& directory,
                                                    const std::string& deleteMessage);

    // Opens the dialog, lays out the list and puts the arrows beside it.
    int Start() override;
    // The row of buttons centred Border above the dialog's bottom edge.
    int MenuPosition() override;
    // One logic tick: 1 when a file was chosen, -1 when the dialog was cancelled, else 0.
    int Manage() override;
    int Draw() override;
    int Kill() override;

    virtual int MenuArrowCreate();
    virtual int BoxSize();
    virtual int MenuCreate();
    // The files' names without the extension, in the folder's order, none selected.
    virtual int FillList();
    // Asks before deleting the selected file; without DialogYesNoFunc nothing is deleted.
    virtual int DeleteSaveGameCheck();
    // Closes with a selection and returns 1; without one returns 0.
    virtual int OKClick();
    // Closes; returns 0 (Manage tells the owner -1).
    virtual int CancelClick();
    virtual int ClickSound();

    int ButtonGap = 10;
    int BoxBorderH = 20;
    int BoxBorderV = 20;
    int BoxY = 0; // not 0: the list's top on the screen
    int DimWhenActive = 0;
    int DimWhenShowingDialogs = 0; // kept; an open sub-dialog always darkens the screen under it here
    int UpperFirstChar = 1;        // kept for the owner
    std::string Extension = "dat";
    std::string Directory;
    std::string DeleteMessage = "Do you want to delete this file?";
    std::shared_ptr<VLListBox> ListBox;
    MessageFunction ErrorDialogFunc; // kept for the owner
    std::shared_ptr<TDialogOK> DialogOK;
    QuestionFunction DialogYesNoFunc;
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::shared_ptr<TMenu> MenuArrowUp;
    std::shared_ptr<TMenu> MenuArrowDown;
    int NavButtonsXPosition = -1; // -1: at the list's right edge, worked out at the first Start

private:
    // The window of shown lines from the first file on, no longer than the list.
    void ShowFromTop();
    void DeleteSelectedFile();
    void ScrollUp();
    void ScrollDown();
};
