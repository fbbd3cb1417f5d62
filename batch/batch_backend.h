// The headless backend as the batch tool uses it: every message box is one
// line "CAPTION: TEXT" on stderr, answered with OK (Cancel is never pressed,
// so an assertion report lets the run go on), and the progress bar is taken
// off the line before the box is printed.  Where the program's message for
// a file that cannot be opened does not name it (messages 2, 11 and 12), the
// file failure it is handed names the file and the system's reason in one
// more line:
//   tessoral-batch: cannot read FILE: REASON
//   tessoral-batch: cannot write FILE: REASON
#pragma once

#include <string>

#include "base/UTILITYS.h"
#include "platform/headless/headless_backend.h"

namespace batch {

class BatchBackend : public HeadlessBackend {
public:
    BatchBackend();
    ~BatchBackend() override;
    // Printed and counted, not kept: a run may show a great many.
    int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) override;
    long boxesShown = 0;
};

// Why `failure` happened, in words: the writer's note with the system's text
// after it when there is a note, "its folder does not exist" for a file to
// write in a missing folder, "PART is not a folder" when a part of the path
// is a file, else the system's text for the error.
std::string FileErrorReason(const FileError& failure, bool writing);

}  // namespace batch
