#pragma once

#include <functional>
#include <string>

// Pages opened in the player's browser. The browser runs from an argument vector, never through a shell.

// Steps that belong to the display and the shell, which install them. A link that needs one while it is
// unset throws std::logic_error naming it.
struct TWebLinkHooks {
    std::function<void()> ccCloseDisplayHook;
    // The orderly end of the program with the given profile-save flag; does not return.
    std::function<void(int saveProfile)> ccShutdownHook;
    // Opens a page or address in the browser; default platform::OpenLocalPage.
    std::function<void(const std::string& page)> vlOpenPageHook;
};

TWebLinkHooks& webLinkHooks();

// The pages shipped in the resource folder: the getting-started page of the first run and the maker's
// home page.
std::string vlInstallationPage();
std::string vlVantorelWebsitePage();

// Opens the address. In full screen the display is closed first and the program then ends through the
// orderly shutdown; in a window the game goes on. Returns 0.
int vlOpenURL(const std::string& address);
int vlOpenVantorelWebsite();
// With a non-zero flag: closes the display when in full screen, then opens the getting-started page.
int vlOpenInstallationUrl(int flag);
