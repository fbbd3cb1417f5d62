// The NOS reader: two packed latitude/longitude integers and a real z per
// record, white-space separated like the metric format.
#include "base/UTILITYS.h"
#include "files/LOADDATA_chunks.h"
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

    // Converts the packed angles; false when a part is out of range (the
    // file is not NOS data).  Touches nothing but the record.
    bool Check(PointRecord& record) const {
        record.x = ConvertDegDec(long(record.x));
        record.y = ConvertDegDec(long(record.y));
        return !(record.x > 720.0 || record.y > 720.0);
    }
    bool Accept(PointRecord& record) const {
        if (Check(record)) return true;
        NotifyUser(Message::NotNOSFormat);
        return false;
    }

private:
    char scratch[MaxNumberLength + 1];
};
}  // namespace

int LoadFileNOSData(HWND& window, const char* fileName) {
    NOSParser parser;
    return ReadPointFile(window, fileName, 1, "Error reading scattered NOS formatted data points from file ", parser, RecordLayout::ThreeTokens);
}
