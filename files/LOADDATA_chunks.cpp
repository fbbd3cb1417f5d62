// Reading a point file in windows cut into chunks (see LOADDATA_chunks.h).
#include "files/LOADDATA_chunks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t DefaultWindowBytes = std::size_t(4) << 20;
constexpr std::size_t DefaultChunkBytes = std::size_t(64) << 10;
std::size_t windowBytes = DefaultWindowBytes;
std::size_t chunkBytes = DefaultChunkBytes;
std::size_t parsedAgain = 0;  // in the last read

constexpr std::size_t None = SIZE_MAX;

// The most a cut record of one line can hold before its parse skips the rest
// of the line: the identifier and the character after it, three number
// fields with their commas and the kept rest with the character after it
// come to 267 bytes.  Beyond that a cut record is in that skip, and every
// byte after this many is one it skips.
constexpr std::size_t LineRecordBytes = 512;
// The longest token kept of a cut record's tokens: one past the longest
// number, so that a longer token stays one that no number fits.
constexpr std::size_t TokenBytes = MaxNumberLength + 1;

// A record as parsed, until it is taken.
struct StagedRecord {
    PointRecord record;
    RecordResult result;
    bool exhausted;       // its parse asked for bytes beyond the data
    std::size_t comment;  // offset of its comment in the chunk's texts, or None
};

struct Chunk {
    std::size_t begin = 0, end = 0;  // it parses the records that start in begin ... end - 1
    std::size_t tokens = 0;          // ThreeTokens: tokens that start in it
    std::size_t first = None;        // where its first record starts, as the prefix pass says
    std::vector<StagedRecord> records;
    std::string comments;     // the records' comments, each ended by a NUL
    std::size_t next = None;  // where the record after its last one starts
    std::size_t cut = None;   // where a record starts that the window's end cuts
};

class ChunkedReader {
public:
    ChunkedReader(const ChunkedFormat& format, InputFile& in) : format(format), in(in), every(KeepEveryNth()) {
        text.resize(windowBytes + 1);
        carryLimit = std::max(LineRecordBytes, windowBytes / 4);
    }

    // Reads the whole input; then Failure says whether the read-failure box is due.
    void Run() {
        while (TakeWindow()) {
        }
    }
    bool Failure() const { return errorMark || (in.Failed() && stopExhausted); }
    long RecordsRead() const { return recordsRead; }

private:
    bool IsFiller(char c) const {
        if (format.layout == RecordLayout::Lines) return c == '\n' || c == '\r';
        return IsSpace(c);
    }
    // The start of the record a parse from `at` reads: past what the parser skips first.
    std::size_t Skip(std::size_t at) const {
        while (at < filled && IsFiller(text[at])) ++at;
        return at;
    }
    bool TokenStart(std::size_t at) const { return !IsSpace(text[at]) && (at == 0 || IsSpace(text[at - 1])); }

    // Reads until the window is full or the data end, as the record-by-record
    // reader reads: at most InputFile::BufferSize bytes at a time.
    void Fill() {
        while (filled < windowBytes && !atEnd) {
            const std::size_t room = std::min(windowBytes - filled, InputFile::BufferSize);
            const std::size_t count = in.ReadInto(text.data() + filled, room);
            if (count == 0) atEnd = true;
            filled += count;
        }
        text[filled] = '\0';
    }

    // The prefix pass: where each chunk's first record starts.
    void FindFirstRecords() {
        if (format.layout == RecordLayout::ThreeTokens) {
            ParallelFor(chunks.size(), [this](std::size_t c) {
                Chunk& chunk = chunks[c];
                chunk.tokens = 0;
                for (std::size_t at = chunk.begin; at < chunk.end; ++at) chunk.tokens += TokenStart(at);
            });
        }
        std::size_t tokensBefore = 0;
        for (Chunk& chunk : chunks) {
            chunk.first = None;
            if (format.layout == RecordLayout::ThreeTokens) {
                // The first token that begins a record: every third one from the window's first.
                std::size_t skip = (3 - tokensBefore % 3) % 3;
                tokensBefore += chunk.tokens;
                if (skip >= chunk.tokens) continue;
                for (std::size_t at = chunk.begin; at < chunk.end; ++at) {
                    if (!TokenStart(at)) continue;
                    if (skip == 0) {
                        chunk.first = at;
                        break;
                    }
                    --skip;
                }
            } else if (chunk.begin == 0) {
                chunk.first = Skip(0);
            } else {
                // The first line that starts in the chunk.
                for (std::size_t at = chunk.begin; at < chunk.end; ++at) {
                    if (text[at - 1] == '\n' || text[at - 1] == '\r') {
                        chunk.first = Skip(at);
                        break;
                    }
                }
            }
        }
    }

    // Parses the chunk's records from `from` on.
    void Parse(Chunk& chunk, std::size_t from, int worker) {
        chunk.first = from;
        chunk.records.clear();
        chunk.comments.clear();
        chunk.next = chunk.cut = None;
        if (from == None) return;
        InputFile view;
        std::size_t at = from;
        while (at < chunk.end) {
            view.View(text.data() + at, text.data() + filled);
            PointRecord record;
            const RecordResult result = format.next(worker, view, record);
            if (view.Exhausted() && !atEnd) {
                chunk.cut = at;
                return;
            }
            StagedRecord staged{record, result, view.Exhausted(), None};
            if (result == RecordResult::Complete && record.comment != nullptr) {
                staged.comment = chunk.comments.size();
                chunk.comments.append(record.comment);
                chunk.comments.push_back('\0');
            }
            chunk.records.push_back(staged);
            if (result != RecordResult::Complete) return;
            at = Skip(std::size_t(view.p - text.data()));
        }
        chunk.next = at;
    }

    // One record taken as the record-by-record loop takes it; false when the
    // input ends with it.
    bool Take(const StagedRecord& staged, const Chunk& chunk) {
        stopExhausted = staged.exhausted;
        if (staged.result == RecordResult::End) return false;
        if (staged.result == RecordResult::Fault) {
            errorMark = true;
            return false;
        }
        if (recordsRead % every != 0) {
            ++recordsRead;
            return true;
        }
        PointRecord record = staged.record;
        if (staged.comment != None) record.comment = chunk.comments.data() + staged.comment;
        if (!format.accept(record)) return false;
        const StoreResult stored = StorePoint(record, pointsStored);
        if (stored == StoreResult::Full) return false;
        if (stored == StoreResult::Fault) {
            errorMark = true;
            return false;
        }
        ++pointsStored;
        ++recordsRead;
        return !CheckLimits(pointsStored);
    }

    // Keeps the bytes from `from` on (a record the window's end cut) for the
    // next window.  A long one keeps only what its parse reads again alike:
    // its tokens, each cut to TokenBytes, with one blank between them; or
    // the first LineRecordBytes of a line.
    void Carry(std::size_t from) {
        std::size_t kept = filled - from;
        if (kept <= carryLimit) {
            std::memmove(text.data(), text.data() + from, kept);
        } else if (format.layout == RecordLayout::Lines) {
            std::memmove(text.data(), text.data() + from, LineRecordBytes);
            kept = LineRecordBytes;
        } else {
            std::string tokens;
            for (std::size_t at = from; at < filled;) {
                if (IsSpace(text[at])) {
                    if (!tokens.empty() && tokens.back() != ' ') tokens.push_back(' ');
                    ++at;
                    continue;
                }
                const std::size_t start = at;
                while (at < filled && !IsSpace(text[at])) ++at;
                tokens.append(text.data() + start, std::min(at - start, TokenBytes));
            }
            std::memcpy(text.data(), tokens.data(), tokens.size());
            kept = tokens.size();
        }
        filled = kept;
    }

    // Reads, parses and takes one window; false when the input has ended.
    bool TakeWindow() {
        Fill();
        const ChunkedRange pieces{filled, chunkBytes};
        chunks.resize(pieces.Chunks());
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            chunks[c].begin = pieces.ChunkBegin(c);
            chunks[c].end = pieces.ChunkEnd(c);
        }
        FindFirstRecords();
        ParallelFor(chunks.size(), [this](std::size_t c) { Parse(chunks[c], chunks[c].first, ParallelWorker()); });
        std::size_t next = Skip(0);
        for (Chunk& chunk : chunks) {
            if (chunk.first != next) {
                // The guess was wrong: parsed again from where the record before ends.
                if (next < chunk.end) ++parsedAgain;
                Parse(chunk, next, 0);
            }
            for (const StagedRecord& staged : chunk.records)
                if (!Take(staged, chunk)) return false;
            if (chunk.cut != None) {
                Carry(chunk.cut);
                return true;
            }
            next = chunk.next;
        }
        if (atEnd) {
            stopExhausted = true;  // the next record's parse finds the end
            return false;
        }
        Carry(std::min(next, filled));
        return true;
    }

    const ChunkedFormat& format;
    InputFile& in;
    const long every;
    std::vector<char> text;  // the window, with the NUL sentinel after its filled bytes
    std::size_t filled = 0;
    std::size_t carryLimit = 0;
    bool atEnd = false;
    std::vector<Chunk> chunks;

    long recordsRead = 0;
    long pointsStored = 0;
    bool errorMark = false;
    bool stopExhausted = false;  // the record the input ended with asked for bytes beyond the data
};

}  // namespace

void SetChunkedReadSizes(std::size_t window, std::size_t chunk) {
    windowBytes = window == 0 ? DefaultWindowBytes : std::max(window, ChunkedMinimumWindow);
    chunkBytes = chunk == 0 ? DefaultChunkBytes : chunk;
}

std::size_t ChunksParsedAgain() { return parsedAgain; }

int ReadPointFileInChunks(HWND& window, const char* fileName, std::int16_t nos, const char* failureText,
                          const ChunkedFormat& format) {
    parsedAgain = 0;
    InputFile in;
    if (!BeginPointInput(window, fileName, in, nos)) return 0;
    {
        ChunkedReader reader(format, in);
        reader.Run();
        if (reader.Failure()) ReportReadFailure(failureText, fileName, reader.RecordsRead() + 1);
    }
    in.Close();
    return FinishPointInput(window, fileName);
}
