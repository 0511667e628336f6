#pragma once

#include <memory>
#include <string>

class VLProfile;

// Choosing, creating and deleting players: what the title screen, the name prompt and the player
// manager do to the current player, the settings file and the players' files.

// A new profile of that name with SaveProfile and LoadProfile installed, made `currentProfile`; the
// previous one is dropped unsaved. Nothing is loaded yet.
std::shared_ptr<VLProfile> vlMakeCurrentProfile(const std::string& name);

// Makes the named player the current one: a new profile that loads the player's file (written anew with
// empty results when there is none), and the settings file names the player. Returns 0.
int CreateProfile(const std::string& name);

// The check of a typed name: 1 and "" when it may be used; -1 and a message when a player of that name
// exists (the text of "Name Error", asked only of whether the player's file exists), when a player's name
// differs from it only in case (the text of "Name Case Error"), or when the name breaks the name rule or
// holds a character the game's fonts cannot draw (the text of "Name Not Allowed"). A blank name passes:
// the prompt refuses it itself, without a message.
int CheckPlayerName(const std::string& name, std::string& message);

// Makes a listed player current without a new profile: the settings name the player, and the current
// profile takes the name and loads that player's file, so that another player's results are never kept
// under it. Returns what the load returns.
int vlSwitchPlayer(const std::string& name);

// Deletes the player's profile file; when the player is the current one, nothing is written under that
// name again in this run. A missing file is passed over. Returns 0.
int vlDeleteProfileFile(const std::string& name);

// Deletes the player's completed-levels file; a missing file is passed over. Returns 0.
int vlDeleteCompletedLevelsFile(const std::string& name);
