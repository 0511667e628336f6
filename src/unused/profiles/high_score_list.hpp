#pragma once

#include <string>
#include <vector>

// One row of a high-score table.
class THighScore {
public:
    std::string name;
    int score = 0;
    int level = 0;
};

// The game framework's table of high scores with its small file; the game object holds an empty one and
// never fills, shows, reads or writes it.
class THighScoreList {
public:
    // Empties the table; its file becomes path + ".dat". maxNameLength is kept for the caller. Returns 0.
    int Create(const std::string& path, int maxNameLength);
    // Appends a row. Returns 0.
    int Add(const std::string& name, int score, int level);
    // Puts the row above the first row whose score is not higher, or last; the table never shrinks.
    // Returns 0.
    int Insert(const std::string& name, int score, int level);
    // Reads the file into the emptied table; a missing file gives the default table, written. A file that
    // ends inside a row is fatal. Returns 0.
    int Load();
    // Writes every row in order; a file that cannot be written is fatal. Returns 0.
    int Save() const;
    // Appends ten default rows, 10000 at level 10 down to 1000 at level 1, and saves. Returns 0.
    int CreateDefault();
    // The table becomes `count` rows "Empty", 0, 0, saved. Returns 0.
    int Zero(int count);

    std::vector<THighScore> rows; // in table order
    std::string filepath;         // ".dat" included
    int MaxNameLength = 10;
};
