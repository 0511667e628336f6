#pragma once

class TIniFile;

// The game's own values kept between runs apart from the settings file: "config.ini" in the writable
// folder, with the lines SHOWTIMER, FIRSTRUN and COLORBLIND (the colour-blind option of OptionValues).

extern TIniFile ConfigIni;
// Kept in the config file and written back unchanged; nothing else reads it.
extern int ShowTimer;
// 1 until the first run of the game has ended in order; the end opens the web page while it is set.
extern int FirstRun;

// Clears ConfigIni and registers the three keys with the current values. Returns 0.
int ConfigIniFill();
// Copies the values of ConfigIni into the variables; a value without a number gives 0. Returns 0.
int ConfigIniExtract();
// Saves the current values; a failed save throws as TIniFile::Save does. Does nothing before
// ConfigIniLoad has named the file. Returns 0.
int ConfigIniUpdate();
// The start's read: names the file after Game's writable folder, registers the current values as the
// defaults, reads the file (creating it on the first start) and takes its values. Returns 0.
int ConfigIniLoad();
