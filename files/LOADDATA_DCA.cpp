// The DCA reader: one record per line, "identifier,x,y,z,rest", where the
// comment becomes the identifier followed by the rest (the comma after z
// included).  Number fields may have blanks before the number, nothing after.
#include "files/LOADDATA_procedure.h"

namespace {
constexpr int MaxIdentifier = 10;
constexpr int MaxRest = 100;

class DCAParser {
public:
    explicit DCAParser(bool ignoreZero) : ignoreZero(ignoreZero) {}

    RecordResult Next(InputFile& in, PointRecord& record) {
        int c;
        // Empty lines between records hold no record.
        while ((c = in.Peek()) == '\n' || c == '\r') ++in.p;
        int identifierLength = 0;
        while (identifierLength < MaxIdentifier && (c = in.Peek()) >= 0 && c != ',') {
            comment[identifierLength++] = char(c);
            ++in.p;
        }
        if (in.Peek() < 0) return RecordResult::End;
        ++in.p;  // the comma (or, after a longer identifier, its 11th character)
        double z = 0;
        bool ended = false;
        RecordResult result = NumberField(in, record.x, ended);
        if (result != RecordResult::Complete) return result;
        in.Get();
        result = NumberField(in, record.y, ended);
        if (result != RecordResult::Complete) return result;
        in.Get();
        result = NumberField(in, z, ended);
        if (result != RecordResult::Complete) return result;
        if (!ToFloat(z, record.z)) return RecordResult::Fault;
        record.flags = (ignoreZero && record.z == 0.0f) ? 1 : 0;
        const int restLength = ended ? 0 : Rest(in, comment + identifierLength);
        comment[identifierLength + restLength] = '\0';
        record.comment = comment;
        return RecordResult::Complete;
    }
    bool Accept(PointRecord&) { return true; }

private:
    // Up to the next comma or the end of the file.  End when the file ends
    // before the field starts; `ended` tells that it ended right after it.
    RecordResult NumberField(InputFile& in, double& value, bool& ended) {
        std::size_t n = 0;
        int c;
        while ((c = in.Peek()) >= 0 && c != ',') {
            if (n == static_cast<std::size_t>(MaxNumberLength)) return RecordResult::Fault;
            field[n++] = char(c);
            ++in.p;
        }
        if (c < 0 && n == 0) return RecordResult::End;
        ended = c < 0;
        return ParseRealField(field, n, value) ? RecordResult::Complete : RecordResult::Fault;
    }

    // The rest of the line into `out`, at most MaxRest characters kept; the
    // line end (and a carriage return before it) is consumed, not kept.
    int Rest(InputFile& in, char* out) {
        int kept = 0;
        long total = 0;
        int last = 0;
        int c;
        while ((c = in.Get()) >= 0 && c != '\n') {
            if (kept <= MaxRest) out[kept++] = char(c);
            last = c;
            ++total;
        }
        if (last == '\r') --total;
        return int(total < kept ? total : (kept > MaxRest ? MaxRest : kept));
    }

    bool ignoreZero;
    char field[MaxNumberLength];
    char comment[MaxIdentifier + MaxRest + 2];
};
}  // namespace

int LoadFileDCAData(HWND& window, const char* fileName) {
    DCAParser parser(IgnoreZzero() != 0);
    return ReadPointFile(window, fileName, 0, "Error reading DCA formatted data points from file ", parser);
}
