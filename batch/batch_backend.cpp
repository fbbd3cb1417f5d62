#include "batch/batch_backend.h"

#include "batch/progress.h"

namespace batch {

BatchBackend::BatchBackend() {
    echo = true;
    replaceExistingFiles = true;
}

int BatchBackend::ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) {
    ProgressClear();
    return HeadlessBackend::ShowMessageBox(owner, text, caption, style);
}

}  // namespace batch
