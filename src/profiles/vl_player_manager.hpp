#pragma once

#include "profiles/player_manager.hpp"

#include <functional>
#include <memory>
#include <string>

// The most players the game's player dialog lets exist.
inline constexpr int MAX_PLAYERS = 7;

// The game's player dialog: the framework's dialog working on the game's current player, which it
// switches, and taking a deleted player's other files along through CustomDeleteFunction.
class VLPlayerManager : public TPlayerManager {
public:
    using DeleteFunction = std::function<int(VLPlayerManager& dialog)>;

    // A filled dialog, not started, with the current player selected when listed. The button image is
    // not used: the buttons show their own pictures.
    static std::unique_ptr<VLPlayerManager> Create(const std::string& caption,
                                                   std::shared_ptr<platform::Image> background, int width,
                                                   int left, int top, int limit,
                                                   const std::string& buttonImage);

    // One logic tick: an open error message, confirmation or name prompt first, then the dialog itself.
    // 0 while open, 1 on the tick a player is accepted, -1 on the tick it is cancelled.
    int Manage() override;
    // The listed players, with the current player selected when listed.
    int FillList() override;
    // The selected player becomes current; without a selection nothing happens and 0 is returned.
    int OKClick() override;
    // The current player stays when still listed; else the first listed player (or none) becomes current.
    int CancelClick() override;

    DeleteFunction CustomDeleteFunction; // after a confirmed deletion, while the name is still selected

private:
    void DeleteSelectedPlayer();
};

// Deletes the completed-levels file of the player selected in the dialog. Returns 0.
int CustomDeleteProfile(VLPlayerManager& dialog);

// The player dialog as the title screen opens it: "manager.png" with the game's texts, fonts, colours and
// callbacks, at most MAX_PLAYERS players, started. The owner runs Manage each logic tick and Draw each
// frame, and Kills it once Manage gives a result other than 0.
std::unique_ptr<VLPlayerManager> vlShowPlayerManager();
