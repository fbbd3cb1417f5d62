// The metric reader: x, y, z as three white-space separated real numbers per
// record, whatever the line structure.
#include "files/LOADDATA_chunks.h"

namespace {
class MetricParser {
public:
    RecordResult Next(InputFile& in, PointRecord& record) {
        // Field yields a double while the record holds z as a float, so z is parsed here and
        // narrowed last; a value that ToFloat refuses makes the record a Fault.
        double z = 0;
        // A field is read only when the one before it was complete. If the input ends after "1 2",
        // x and y are already overwritten, but the result is End and the caller must not use the
        // record.
        RecordResult result = Field(in, record.x);
        if (result == RecordResult::Complete) result = Field(in, record.y);
        if (result == RecordResult::Complete) result = Field(in, z);
        if (result != RecordResult::Complete) return result;
        return ToFloat(z, record.z) ? RecordResult::Complete : RecordResult::Fault;
    }
    bool Check(PointRecord&) const { return true; }
    bool Accept(PointRecord&) const { return true; }

private:
    RecordResult Field(InputFile& in, double& value) {
        switch (NextReal(in, scratch, value)) {
        case TokenResult::Ok: return RecordResult::Complete;
        case TokenResult::End: return RecordResult::End;
        case TokenResult::Bad: break;
        }
        return RecordResult::Fault;
    }

    char scratch[MaxNumberLength + 1];
};
}  // namespace

int LoadFileMetricData(HWND& window, const char* fileName) {
    MetricParser parser;
    return ReadPointFile(window, fileName, 0, "Error reading scattered data points from file ", parser, RecordLayout::ThreeTokens);
}
