// Reporting helpers used throughout the program: numbered and fixed
// messages, consistency-check reports, the file prompts and the wait cursor.
#pragma once

#include <initializer_list>
#include <string>

#include "base/file_path.h"
#include "platform/types.h"
#include "resources/message_ids.h"

// Shows `text` in an information box captioned "Tessoral"; returns the box result.
int NotifyUser(const char* text);
// Shows a numbered message of the message table.
int NotifyUser(Message message);
// Shows a numbered message with each "%s" of its text replaced by the next of `values`.
int NotifyUser(Message message, std::initializer_list<std::string> values);

// Reports a failed consistency check (the caller has tested the condition).
// OK lets the caller continue; Cancel ends the program at once with status 255.
void DoAssert(const char* expression, const char* file, unsigned line);

// Ask for a file to read / to write.  `file` must hold FilePathSize characters.
// Return 1 with the full path in `file`, 0 when cancelled.
short GetReadFile(char* file, HWND& owner, const char* title);
short GetSaveFile(char* file, HWND& owner, const char* title);
// Asks for a file to write of the types `filter` lists (description and
// pattern pairs, NUL-separated, the first chosen); a name typed without an
// extension gets `extension`.
short GetSaveFileOfType(char* file, HWND& owner, const char* title, const char* filter, const char* extension);

// Bracket a long operation with the hourglass cursor.
void SetWaitCursor();
void RestoreCursor();

// The one shape of a progress report, for reading, presorting and generating:
// `done` of `total` units (bytes read, percent of the presort, nodes), total
// -1 when it is not known.  A null callback reports nothing.
using ProgressCallback = void (*)(long long done, long long total);

// The box for a failure inside a file: the exclamation beep, then a
// task-modal box without owner, captioned "Read failure" or "Write failure",
// with the stop icon and one OK button, showing `text` (which names the file).
enum class FileFailure { Read, Write };
void ReportFileFailure(FileFailure kind, const std::string& text);

// A file that could not be opened or written, with the system's reason (an
// errno value).
struct FileError {
    std::string path;
    int error = 0;
    std::string note;
};
// The last output file that could not be created or written; the writers
// note it.  `note`, when there is one, says what the system's reason alone
// would not ("no temporary file can be made in its folder").
void NoteFileError(const char* path, int error, const char* note = nullptr);
const FileError& LastFileError();

// Shows `message`, which says that a file could not be opened but not
// which, then hands the file and the reason to the file-error observer, if
// one is set (the batch tool names the file in a line of its own).
using FileErrorObserver = void (*)(FileFailure kind, const FileError& failure);
void SetFileErrorObserver(FileErrorObserver observer);
int NotifyFileError(Message message, FileFailure kind, const FileError& failure);
