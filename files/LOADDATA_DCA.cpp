// The DCA reader: one record per line, "identifier,x,y,z,rest", where the
// comment becomes the identifier followed by the rest (the comma after z
// included).  Number fields may have blanks before the number, nothing after.
#include <cstring>

#include "files/LOADDATA_chunks.h"

namespace {
constexpr std::size_t MaxIdentifier = 10;
constexpr std::size_t MaxRest = 100;

// Copies bytes up to `stop` or `alsoStop` (not consumed) or the end of the
// file, at most `limit` of them.  `next` receives the byte that follows what
// was copied: a stop, another byte when the limit was reached, or -1 at the
// end of the file.
std::size_t Collect(InputFile& in, char stop, char alsoStop, char* out, std::size_t limit, int& next) {
    std::size_t n = 0;
    for (;;) {
        const char* q = in.p;
        const char* const end = in.end;
        while (q != end && n < limit && *q != stop && *q != alsoStop) out[n++] = *q++;
        in.p = q;
        if (q != end) {
            next = static_cast<unsigned char>(*q);
            return n;
        }
        if (!in.Refill()) {
            next = -1;
            return n;
        }
    }
}

// Skips to the next line end, a carriage return or a line feed (or to the
// end of the file); the next record skips the line end itself.
void SkipLine(InputFile& in) {
    for (;;) {
        const char* q = in.p;
        while (q != in.end && *q != '\n' && *q != '\r') ++q;
        in.p = q;
        if (q != in.end || !in.Refill()) return;
    }
}

class DCAParser {
public:
    explicit DCAParser(bool ignoreZero) : ignoreZero(ignoreZero) {}

    RecordResult Next(InputFile& in, PointRecord& record) {
        int c;
        // Empty lines between records hold no record.
        while ((c = in.Peek()) == '\n' || c == '\r') ++in.p;
        const std::size_t identifierLength = Collect(in, ',', ',', comment, MaxIdentifier, c);
        if (c < 0) return RecordResult::End;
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
        const std::size_t restLength = ended ? 0 : Rest(in, comment + identifierLength);
        comment[identifierLength + restLength] = '\0';
        record.comment = comment;
        return RecordResult::Complete;
    }
    bool Check(PointRecord&) const { return true; }
    bool Accept(PointRecord&) const { return true; }

private:
    // Up to the next comma or the end of the file.  End when the file ends
    // before the field starts; `ended` tells that it ended right after it.
    RecordResult NumberField(InputFile& in, double& value, bool& ended) {
        // Common case: the comma lies in the buffer; the field is read in place.
        const std::size_t available = static_cast<std::size_t>(in.end - in.p);
        const std::size_t span = available < MaxNumberLength + 1 ? available : MaxNumberLength + 1;
        const char* comma = static_cast<const char*>(std::memchr(in.p, ',', span));
        if (comma != nullptr) {
            const char* start = in.p;
            while (IsSpace(*start)) ++start;
            const char* number = nullptr;
            bool valid = false;
            const char* stop = ScanReal(start, number, valid);
            in.p = comma;
            if (!valid || stop != comma) return RecordResult::Fault;
            return ConvertReal(start, number, stop, value) ? RecordResult::Complete : RecordResult::Fault;
        }
        int next = 0;
        const std::size_t n = Collect(in, ',', ',', field, MaxNumberLength, next);
        if (next >= 0 && next != ',') return RecordResult::Fault;  // longer than a number may be
        if (next < 0 && n == 0) return RecordResult::End;
        ended = next < 0;
        return ParseRealField(field, n, value) ? RecordResult::Complete : RecordResult::Fault;
    }

    // The rest of the line into `out`, at most MaxRest characters kept.  A
    // line ends with a line feed, a carriage return or both; the next record
    // skips the line end.
    std::size_t Rest(InputFile& in, char* out) {
        int next = 0;
        const std::size_t length = Collect(in, '\n', '\r', out, MaxRest + 1, next);
        if (next >= 0 && next != '\n' && next != '\r') SkipLine(in);  // a longer rest is cut
        return length < MaxRest ? length : MaxRest;
    }

    bool ignoreZero;
    char field[MaxNumberLength];
    char comment[MaxIdentifier + MaxRest + 2];
};
}  // namespace

int LoadFileDCAData(HWND& window, const char* fileName) {
    DCAParser parser(IgnoreZzero() != 0);
    return ReadPointFile(window, fileName, 0, "Error reading DCA formatted data points from file ", parser, RecordLayout::Lines);
}
