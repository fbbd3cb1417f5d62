// Runs the built tessoral-batch as a user would, with its output captured.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct BatchRun {
    int status = -1;       // exit status; -1 when it did not exit normally
    std::string out;       // what it wrote to stdout
    std::string err;       // what it wrote to stderr
    bool terminal = true;  // false when no pseudo-terminal could be opened
};

// Path of the executable in the build folder.
std::string BatchExecutable();
// The lattice fixture (tests/data/batch_lattice.txt) on its 3 x 4 grid lines
// 10 apart from (1000, 2000), then `extra`.
std::vector<std::string> LatticeRun(const std::vector<std::string>& extra);
// Runs it with `args`, stdout and stderr into files of `folder`, stdin empty;
// `prepare`, when given, runs in the child just before the tool starts (a
// limit, another user, mounts of its own), and status 125 says it failed.
BatchRun RunBatchTool(const std::vector<std::string>& args, const std::string& folder,
                      const std::function<bool()>& prepare = {});
// Runs it with stderr on a pseudo-terminal; returns what the terminal received.
BatchRun RunBatchToolOnTerminal(const std::vector<std::string>& args);

// The lines of `text` split at "\n" (a last line without one included).
std::vector<std::string> Lines(const std::string& text);
bool FileExists(const std::string& path);
