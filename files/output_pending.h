// The temporary files of outputs not yet put in place, in fixed storage that
// a signal handler can walk without allocating: RemovePendingOutputs
// (files/output_file.h) removes them and takes back a group of files that was
// being put in place, so that an interruption leaves every name as it was.
#pragma once

#include <cstddef>
#include <string>

// A temporary name that fits in any folder: ".tessoral-" and six lower-case
// letters or digits, different at each call.
constexpr std::size_t TemporaryNameLength = 16;
std::string TemporaryName();

// Notes the temporary file `temporary` in the open folder `folder`; returns
// its slot, -1 when the table is full (the file is then not removed on a signal).
int RememberTemporary(int folder, const std::string& temporary);
// The slot's temporary file is about to be renamed over `name`, as one of a
// group: until Forget, an interruption puts back the old file from its second
// name `backup`, or removes the new one when `backup` is empty (there was none).
void RememberReplacing(int slot, const std::string& name, const std::string& backup);
void Forget(int slot);

// Puts the old file back under `name` in `folder` from its second name
// `backup`, or removes the new one when `backup` is empty; signal-safe.
void PutBackOldFile(int folder, const char* name, const char* backup);
