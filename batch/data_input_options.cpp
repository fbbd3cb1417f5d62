// "Data Input Options" OK: both settings apply to the next input only.
#include "batch/dialog_actions.h"
#include "files/LOADDATA.h"

namespace batch {

void DataInputOptionsOK(int keepEveryNth, bool ignoreZeroZ) {
    IgnoreZzero(ignoreZeroZ ? 1 : 0);
    KeepEveryNth(keepEveryNth);
}

}  // namespace batch
