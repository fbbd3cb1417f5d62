// The NOS reader: two packed latitude/longitude integers and a real z per
// record, white-space separated like the metric format.
#include "base/UTILITYS.h"
#include "files/LOADDATA_procedure.h"
#include "model/packed_degrees.h"
#include "resources/message_ids.h"

namespace {
RecordResult FromToken(TokenResult result) {
    switch (result) {
    case TokenResult::Ok: return RecordResult::Complete;
    case TokenResult::End: return RecordResult::End;
    case TokenResult::Bad: break;
    }
    return RecordResult::Fault;
}

class NOSParser {
public:
    RecordResult Next(InputFile& in, PointRecord& record) {
        std::int32_t first = 0, second = 0;
        double z = 0;
        RecordResult result = FromToken(NextInteger(in, scratch, first));
        if (result == RecordResult::Complete) result = FromToken(NextInteger(in, scratch, second));
        if (result == RecordResult::Complete) result = FromToken(NextReal(in, scratch, z));
        if (result != RecordResult::Complete) return result;
        if (!ToFloat(z, record.z)) return RecordResult::Fault;
        record.x = first;  // packed until Accept converts them
        record.y = second;
        return RecordResult::Complete;
    }

    // Converts the packed angles; a part out of range means the file is not NOS data.
    bool Accept(PointRecord& record) {
        record.x = ConvertDegDec(long(record.x));
        record.y = ConvertDegDec(long(record.y));
        if (record.x > 720.0 || record.y > 720.0) {
            NotifyUser(Message::NotNOSFormat);
            return false;
        }
        return true;
    }

private:
    char scratch[MaxNumberLength + 1];
};
}  // namespace

int LoadFileNOSData(HWND& window, const char* fileName) {
    NOSParser parser;
    return ReadPointFile(window, fileName, 1, "Error reading scattered NOS formatted data points from file ", parser);
}
