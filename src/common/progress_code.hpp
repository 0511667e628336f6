#pragma once

// The progress code of start-up and of the settings-file writer, put in front of a fatal error's text
// while it is not 0.
int& DebugInt();
