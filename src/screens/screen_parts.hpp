#pragma once

// What the shell's start-up and game object need of the screens, put in before the game runs: the
// screens' maker, the splash, the in-game flags, the load screen's entry, the loading bar's steps and the
// game object's own loading screen.
void InstallScreenParts();

// The screens, one of each, with the loading screen they draw the loading pass on.
void MakeScreens();
// The in-game flags, every one cleared.
void MakeStates();
// The load screen's Load and Start, then it is current without a fade.
void EnterLoadScreen();
