#include "batch/outputs.h"

#include <cstdio>

#include "base/UTILITYS.h"
#include "batch/progress.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "shell/TESSORAL.h"

namespace batch {

int SaveGridOutput(HWND& window, BatchBackend& backend, OutputKind kind, const std::string& path) {
    if (GridGeneratedOK == 0) {
        NotifyUser(25);
        return 0;
    }
    backend.fileAnswers.clear();
    backend.fileAnswers.push_back(path);
    const std::size_t promptsBefore = backend.prompts.size();
    int written = 0;
    switch (kind) {
        case OutputKind::GridFile: written = SaveGridData(window); break;
        case OutputKind::Xyz: written = OutputXYZfile(window); break;
        case OutputKind::ErMapper: written = OutputERMapperFile(window); break;
    }
    backend.fileAnswers.clear();
    // A prompt refuses a name in a folder that does not exist, and the writer
    // then stops as if the user had cancelled: say so, since nobody saw it.
    if (!written && backend.prompts.size() > promptsBefore && !backend.prompts.back().answer) {
        ProgressClear();
        std::fprintf(stderr, "tessoral-batch: cannot write %s: its folder does not exist\n", path.c_str());
    }
    return written;
}

}  // namespace batch
