// Where an output name lands: the folder and the name of the file that
// writing it replaces or creates, and whether two names land in one file.
//
// Symbolic links in the final component are followed by hand, dangling ones
// too, so that a link to a file not yet there names that file, not the link.
// A link of the process file system (/proc/PID/fd/N, reached from /dev/stdout
// or /dev/fd/N) is not a name but a file some process holds open: it is kept
// as it is and written in place.  What a path is, is decided by the file
// system (stat, statfs), never by how it is spelt.
#pragma once

#include <string>

struct OutputTarget {
    std::string folder;     // the file's folder as a path ("." for a bare name)
    std::string name;       // the file's name in that folder, links followed
    bool heldOpen = false;  // a process file system link to an open file: folder/name is the link
    std::string Path() const { return folder + "/" + name; }
};

// Follows the final component's links of path; false with the system's
// reason in `error` for an empty name, a name ending in "/" or a loop of links.
bool ResolveOutputTarget(const std::string& path, OutputTarget& target, int& error);

// Whether names a and b in the open folder `folder` are one entry: equal, or
// equal but for ASCII letter case in a folder that ignores letter case.
bool SameNameInFolder(int folder, const std::string& a, const std::string& b);

// Whether writing a and writing b would end in one file: the same existing
// file (links, hard links and bind mounts included), or the same name in one
// folder (compared by device and inode) once final links are followed.
bool SameOutputTarget(const std::string& a, const std::string& b);

// Whether writing path writes in place, as a device, a pipe or a file held
// open through the process file system is written: there is no file to replace.
bool WrittenInPlace(const std::string& path);
