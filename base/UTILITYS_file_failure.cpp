// The file-failure box and the record of the last file that could not be used.
#include <string>

#include "base/UTILITYS.h"
#include "platform/user.h"

namespace {
FileError lastFileError;
}

void ReportFileFailure(FileFailure kind, const std::string& text) {
    MessageBeep(MB_ICONEXCLAMATION);
    const char* caption = kind == FileFailure::Read ? "Read failure" : "Write failure";
    MessageBox(nullptr, text.c_str(), caption, MB_ICONHAND | MB_OK | MB_TASKMODAL);
}

void NoteFileError(const char* path, int error, const char* note) {
    lastFileError.path = path != nullptr ? path : "";
    lastFileError.error = error;
    lastFileError.note = note != nullptr ? note : "";
}

const FileError& LastFileError() { return lastFileError; }
