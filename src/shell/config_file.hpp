#pragma once

// The config file of shellState: "config.ini" in the writable folder.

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
