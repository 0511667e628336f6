#pragma once

#include <memory>
#include <string>
#include <vector>

class TMenu;

namespace platform {
class Image;
} // namespace platform

// A paged viewer: a title picture, one page picture at a time and a row of previous, close and next
// buttons. Its host runs Logic and Draw until isActive drops to 0.
class VLTutorial {
public:
    VLTutorial();
    virtual ~VLTutorial();
    VLTutorial(const VLTutorial&) = delete;
    VLTutorial& operator=(const VLTutorial&) = delete;

    // Room for pageCount pages, loaded as prefix + 1 ... prefix + pageCount when a prefix is given; the
    // title picture when its name is not empty. Opens the viewer.
    virtual int Init(int show, int pageCount, const std::string& prefix, const std::string& title);
    // Loads the next page from the image folder; returns the page's index, or 0 when every slot is full.
    virtual int AddPage(const std::string& name);
    virtual int Logic();
    virtual int Draw();
    // Moves to the page before or after when it is loaded, with its sound.
    virtual int PrevPage();
    virtual int NextPage();
    virtual int Close();
    // Called whenever a page becomes current, for viewers that follow the pages.
    virtual int selectPage(int index);

    std::vector<std::shared_ptr<platform::Image>> pages;
    int numPages = 0;
    int currPage = 0;
    int pageAddCounter = 0;
    std::shared_ptr<TMenu> menu;
    int showThisTutorial = 1; // for the host: whether this tutorial is to be shown at all
    int posx;
    int posy;
    int isActive = 0;
    std::shared_ptr<platform::Image> titleImage;

private:
    bool PageLoaded(int index) const;
    void TurnTo(int index, const std::string& sound);
};
