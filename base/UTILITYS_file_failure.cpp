// The file-failure box, the record of the last output that could not be
// written, and the report of a file that could not be opened.
#include <string>

#include "base/UTILITYS.h"
#include "platform/user.h"

namespace {
FileError lastFileError;
FileErrorObserver fileErrorObserver = nullptr;
}  // namespace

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

void SetFileErrorObserver(FileErrorObserver observer) { fileErrorObserver = observer; }

int NotifyFileError(Message message, FileFailure kind, const FileError& failure) {
    const int answer = NotifyUser(message);
    if (fileErrorObserver != nullptr) fileErrorObserver(kind, failure);
    return answer;
}
