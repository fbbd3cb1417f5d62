// Where tests find their fixtures and may write scratch files.
#pragma once

#include <string>

// Full path of a fixture in tests/data.
std::string TestDataPath(const std::string& name);
// A fresh, empty scratch folder for the running test; returns its path.
std::string ScratchFolder();
// A scratch folder of this run alone (the test's name and a unique suffix),
// for a test that runs of several processes may share at once; the caller
// removes it.
std::string PrivateScratchFolder();
// A folder made below `under` whose path is longer than 300 characters
// (each name in it shorter than 255); returns its path.
std::string LongFolder(const std::string& under);
// The whole content of a file ("" when it cannot be read).
std::string ReadWholeFile(const std::string& path);
// Writes content to path (binary); returns false on failure.
bool WriteWholeFile(const std::string& path, const std::string& content);
