// The CSV reader: x, y and z in three columns of comma- or semicolon-
// separated lines.
//
// The first line that is neither blank nor a comment ("#" first) decides the
// layout: its separator (";" when it holds one, else ","; with ";" a decimal
// comma is taken as a point), and whether it is a header, which it is when
// none of its first three fields is a number.  A header names the columns:
// those called x, y and z (or the names CsvColumnNames gives), or, when it
// has three columns and names none of the default ones, those three in
// order.  Without a header the first three columns are x, y and z.  Column
// numbers (from 1) choose columns with or without a header.  Fields may be
// quoted ("..."), with blanks around them; further columns are ignored.
//
// Every later line is a record, except blank and comment lines and lines
// equal to the header: a record numbers its data lines only, as the DCA
// reader counts records and not the empty lines between them.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "files/LOADDATA_procedure.h"

namespace {

constexpr std::size_t MaxLine = 4096;  // a longer line is a fault
constexpr const char* FailureText = "Error reading CSV formatted data points from file ";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string columnNames = "x,y,z";

struct CsvLayout {
    char separator = ',';
    std::array<std::size_t, 3> columns{0, 1, 2};
    std::string header;  // the header line as written, empty without one
};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The fields of a line, blanks around them and their quotes removed ("" in
// quotes stands for one quote).
void SplitFields(std::string_view line, char separator, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (std::size_t k = 0; k <= line.size(); ++k) {
        const char c = k < line.size() ? line[k] : separator;
        if (quoted) {
            if (c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
                field += '"';
                ++k;
            } else if (c == '"') {
                quoted = false;
            } else if (k < line.size()) {
                field += c;
            }
        } else if (c == '"' && Trimmed(field).empty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back(Trimmed(field));
            field.clear();
        } else {
            field += c;
        }
    }
}

bool Number(std::string_view field, char separator, double& value) {
    char text[MaxNumberLength + 1];
    field = Trimmed(field);
    if (field.empty() || field.size() > MaxNumberLength) return false;
    for (std::size_t k = 0; k < field.size(); ++k) text[k] = (separator == ';' && field[k] == ',') ? '.' : field[k];
    return ParseReal(text, field.size(), value);
}

bool Blank(std::string_view line) { return Trimmed(line).empty(); }
bool Comment(std::string_view line) { return !Trimmed(line).empty() && Trimmed(line).front() == '#'; }

enum class LineResult { Line, End, TooLong };

// The next line that is not empty, without its line end and a byte order mark.
LineResult NextLine(InputFile& in, std::string& line) {
    line.clear();
    int c;
    while ((c = in.Peek()) == '\n' || c == '\r') ++in.p;
    if (c < 0) return LineResult::End;
    bool tooLong = false;
    for (;;) {
        const char* q = in.p;
        while (q != in.end && *q != '\n' && *q != '\r') ++q;
        if (!tooLong) line.append(in.p, q);
        tooLong = tooLong || line.size() > MaxLine;
        in.p = q;
        if (q != in.end || !in.Refill()) break;
    }
    if (line.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0) line.erase(0, ByteOrderMark.size());
    return tooLong ? LineResult::TooLong : LineResult::Line;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The three columns CsvColumnNames asks for: numbers from 1, or names.
bool ColumnNumbers(const std::vector<std::string>& names, std::array<std::size_t, 3>& columns) {
    for (std::size_t k = 0; k < 3; ++k) {
        double value = 0;
        if (!Number(names[k], ',', value) || value < 1 || value > 4096 || value != double(long(value))) return false;
        columns[k] = std::size_t(value) - 1;
    }
    return true;
}

// Decides the layout from the first line of `fileName` that holds data or a
// header; false with the reason when the columns cannot be found.  A file
// that cannot be opened is left to the reading itself to report.
bool FindLayout(const char* fileName, CsvLayout& layout, std::string& problem) {
    std::vector<std::string> wanted;
    SplitFields(columnNames, ',', wanted);
    const bool numbered = ColumnNumbers(wanted, layout.columns);
    InputFile in;
    if (!in.Open(fileName)) return true;
    std::string line;
    LineResult result;
    while ((result = NextLine(in, line)) == LineResult::Line && (Blank(line) || Comment(line))) {
    }
    if (result != LineResult::Line) return true;  // an empty file, or a fault the reading reports
    layout.separator = line.find(';') != std::string::npos ? ';' : ',';
    std::vector<std::string> fields;
    SplitFields(line, layout.separator, fields);
    bool header = true;
    for (std::size_t k = 0; k < std::min<std::size_t>(3, fields.size()); ++k) {
        double value = 0;
        header = header && !Number(fields[k], layout.separator, value);
    }
    if (header) layout.header = line;
    if (numbered) return true;
    const bool defaultNames = Lower(columnNames) == "x,y,z";
    if (!header) {
        if (defaultNames) return true;
        problem = "it has no header line to find the columns " + columnNames + " in";
        return false;
    }
    std::string missing, names;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const std::string& name) { return Lower(name) == Lower(wanted[k]); });
        if (found == fields.end()) missing += (missing.empty() ? "" : k == 2 ? " or " : ", ") + wanted[k];
        layout.columns[k] = std::size_t(found - fields.begin());
    }
    if (missing.empty()) return true;
    if (defaultNames && fields.size() == 3) {
        layout.columns = {0, 1, 2};
        return true;
    }
    for (const std::string& name : fields) names += (names.empty() ? "" : ", ") + name;
    problem = "its header line has no column named " + missing + " (its columns: " + names +
              "); choose the x, y and z columns with --columns";
    return false;
}

class CSVParser {
public:
    explicit CSVParser(const CsvLayout& layout) : layout(layout) {}

    RecordResult Next(InputFile& in, PointRecord& record) {
        for (;;) {
            const LineResult result = NextLine(in, line);
            if (result == LineResult::End) return RecordResult::End;
            if (result == LineResult::TooLong) return RecordResult::Fault;
            if (!Blank(line) && !Comment(line) && line != layout.header) break;
        }
        SplitFields(line, layout.separator, fields);
        double value[3];
        for (std::size_t k = 0; k < 3; ++k)
            if (layout.columns[k] >= fields.size() || !Number(fields[layout.columns[k]], layout.separator, value[k]))
                return RecordResult::Fault;
        record.x = value[0];
        record.y = value[1];
        return ToFloat(value[2], record.z) ? RecordResult::Complete : RecordResult::Fault;
    }
    bool Accept(PointRecord&) { return true; }

private:
    CsvLayout layout;
    std::string line;
    std::vector<std::string> fields;
};

}  // namespace

const std::string& CsvColumnNames() { return columnNames; }

std::string CsvColumnNames(const std::string& names) {
    std::string previous = columnNames;
    std::vector<std::string> parts;
    SplitFields(names, ',', parts);
    if (parts.size() == 3 && std::none_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); }))
        columnNames = parts[0] + "," + parts[1] + "," + parts[2];
    return previous;
}

int LoadFileCSVData(HWND& window, const char* fileName) {
    CsvLayout layout;
    std::string problem;
    if (!FindLayout(fileName, layout, problem)) {
        ReportFileFailure(FileFailure::Read, std::string(FailureText) + fileName + ": " + problem + ". ");
        return 0;
    }
    CSVParser parser(layout);
    return ReadPointFile(window, fileName, 0, FailureText, parser);
}
