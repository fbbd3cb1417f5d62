#include "batch/outputs.h"

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"

namespace batch {

int SaveGridOutput(OutputKind kind, const std::string& path) {
    if (GridGeneratedOK == 0) {
        NotifyUser(25);
        return 0;
    }
    switch (kind) {
        case OutputKind::GridFile: return WriteGridFile(path.c_str());
        case OutputKind::Xyz: return WriteXYZfile(path.c_str());
        case OutputKind::ErMapper: return WriteERMapperFile(ERMapperHeaderName(path).c_str());
    }
    return 0;
}

}  // namespace batch
