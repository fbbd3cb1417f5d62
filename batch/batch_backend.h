// The headless backend as the batch tool uses it: every message box is one
// line "CAPTION: TEXT" on stderr, answered with OK (Cancel is never pressed,
// so an assertion report lets the run go on), and the progress bar is taken
// off the line before the box is printed.  Save prompts are answered with the
// names queued in fileAnswers; an existing file is replaced.
#pragma once

#include "platform/headless/headless_backend.h"

namespace batch {

class BatchBackend : public HeadlessBackend {
public:
    BatchBackend();
    int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) override;
};

}  // namespace batch
