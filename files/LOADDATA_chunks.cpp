// Reading a point file in windows cut into chunks (see LOADDATA_chunks.h).
#include "files/LOADDATA_chunks.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "files/LOADDATA_take.h"

namespace {

constexpr std::size_t DefaultWindowBytes = std::size_t(4) << 20;
constexpr std::size_t DefaultChunkBytes = std::size_t(64) << 10;
std::size_t windowBytes = DefaultWindowBytes;
std::size_t chunkBytes = DefaultChunkBytes;
std::size_t parsedAgain = 0;  // in the last read

constexpr std::size_t None = std::size_t(-1);

// The most a cut record of one line can hold before its parse skips the rest
// of the line: the identifier and the character after it, three number
// fields with their commas and the kept rest with the character after it
// come to 267 bytes.  Beyond that a cut record is in that skip, and every
// byte after this many is one it skips.
constexpr std::size_t LineRecordBytes = 512;
// The longest token kept of a cut record's tokens: one past the longest
// number, so that a longer token stays one that no number fits.
constexpr std::size_t TokenBytes = MaxNumberLength + 1;

struct Chunk : ChunkRecords {
    std::size_t begin = 0, end = 0;  // it parses the records that start in begin ... end - 1
    std::size_t tokens = 0;          // ThreeTokens: tokens that start in it
    std::size_t first = None;        // where its first record starts, as the prefix pass says
    std::size_t next = None;         // where the record after its last one starts
    std::size_t cut = None;          // where a record starts that the window's end cuts
};

class ChunkedReader {
public:
    // `text` holds windowBytes + 1 bytes.
    ChunkedReader(const ChunkedFormat& format, InputFile& in, char* text)
        : format(format), in(in), text(text), taker(format), carryLimit(std::max(LineRecordBytes, windowBytes / 4)) {}

    // Reads the whole input; then Failure says whether the read-failure box is due.
    void Run() {
        while (TakeWindow()) {
        }
    }
    bool Failure() const { return taker.Failure(in.Failed()); }
    long RecordsRead() const { return taker.RecordsRead(); }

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
            const std::size_t count = in.ReadInto(text + filled, room);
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
                std::size_t tokens = 0;
                bool afterSpace = chunk.begin == 0 || IsSpace(text[chunk.begin - 1]);
                for (std::size_t at = chunk.begin; at < chunk.end; ++at) {
                    const bool space = IsSpace(text[at]);
                    tokens += std::size_t(afterSpace & !space);
                    afterSpace = space;
                }
                chunk.tokens = tokens;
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
            view.View(text + at, text + filled);
            PointRecord record;
            const RecordResult result = format.next(worker, view, record);
            if (view.Exhausted() && !atEnd) {
                chunk.cut = at;
                return;
            }
            StagedRecord staged{record, 0, 0, NoComment, result, view.Exhausted(), false};
            if (result == RecordResult::Complete && record.comment != nullptr) {
                staged.comment = std::uint32_t(chunk.comments.size());
                chunk.comments.append(record.comment);
                chunk.comments.push_back('\0');
            }
            chunk.records.push_back(staged);
            if (result != RecordResult::Complete) return;
            at = Skip(std::size_t(view.p - text));
        }
        chunk.next = at;
    }

    // Keeps the bytes from `from` on (a record the window's end cut) for the
    // next window.  A long one keeps only what its parse reads again alike:
    // its tokens, each cut to TokenBytes, with one blank between them; or
    // the first LineRecordBytes of a line.
    void Carry(std::size_t from) {
        std::size_t kept = filled - from;
        if (kept <= carryLimit) {
            std::memmove(text, text + from, kept);
        } else if (format.layout == RecordLayout::Lines) {
            std::memmove(text, text + from, LineRecordBytes);
            kept = LineRecordBytes;
        } else {
            kept = 0;  // written behind the reading, in place
            for (std::size_t at = from; at < filled;) {
                if (IsSpace(text[at])) {
                    if (kept > 0 && text[kept - 1] != ' ') text[kept++] = ' ';
                    ++at;
                    continue;
                }
                const std::size_t start = at;
                while (at < filled && !IsSpace(text[at])) ++at;
                const std::size_t length = std::min(at - start, TokenBytes);
                std::memmove(text + kept, text + start, length);
                kept += length;
            }
        }
        filled = kept;
    }

    // The window's records parsed and taken one after another, without the
    // worker threads and without memory of their own.
    bool TakeWindowInOrder() {
        InputFile view;
        for (std::size_t at = Skip(0); at < filled;) {
            view.View(text + at, text + filled);
            PointRecord record;
            const RecordResult result = format.next(0, view, record);
            if (view.Exhausted() && !atEnd) {
                Carry(at);
                return true;
            }
            if (!taker.TakeParsed(record, result, view.Exhausted())) return false;
            at = Skip(std::size_t(view.p - text));
        }
        return TakeEndOfWindow(filled);
    }

    // Parses the window's chunks on the worker threads, checked in order (a
    // chunk that does not start where the one before ends is parsed again
    // from there); the chunks to take, up to one that a cut or a stop ends.
    std::size_t ParseChunks(std::size_t& cut, std::size_t& next) {
        const ChunkedRange pieces{filled, chunkBytes};
        chunks.resize(pieces.Chunks());
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            chunks[c].begin = pieces.ChunkBegin(c);
            chunks[c].end = pieces.ChunkEnd(c);
            if (chunks[c].records.capacity() == 0) chunks[c].records.reserve(chunkBytes / 32 + 1);
        }
        taken.resize(chunks.size());
        taker.Prepare(chunks.size());
        FindFirstRecords();
        ParallelFor(chunks.size(), [this](std::size_t c) { Parse(chunks[c], chunks[c].first, ParallelWorker()); });
        next = Skip(0);
        cut = None;
        for (std::size_t c = 0; c < chunks.size(); ++c) {
            Chunk& chunk = chunks[c];
            if (chunk.first != next) {
                if (next < chunk.end) ++parsedAgain;
                Parse(chunk, next, 0);
            }
            taken[c] = &chunk;
            cut = chunk.cut;
            if (cut != None || (!chunk.records.empty() && chunk.records.back().result != RecordResult::Complete))
                return c + 1;
            next = chunk.next;
        }
        return chunks.size();
    }

    // After the window's last record: the end of the input, or the rest
    // from `next` on carried to the next window.
    bool TakeEndOfWindow(std::size_t next) {
        if (atEnd) {
            taker.EndOfData();
            return false;
        }
        Carry(std::min(next, filled));
        return true;
    }

    // Reads, parses and takes one window; false when the input has ended.
    // Without memory for parsing in chunks, this window and the rest are
    // taken in order.
    bool TakeWindow() {
        Fill();
        if (inOrder) return TakeWindowInOrder();
        std::size_t cut = None, next = None, count = 0;
        try {
            count = ParseChunks(cut, next);
        } catch (const std::bad_alloc&) {
            inOrder = true;
            return TakeWindowInOrder();
        }
        if (!taker.Take(taken.data(), count)) return false;
        if (cut != None) {
            Carry(cut);
            return true;
        }
        return TakeEndOfWindow(next);
    }

    const ChunkedFormat& format;
    InputFile& in;
    char* const text;  // the window, with the NUL sentinel after its filled bytes
    RecordTaker taker;
    const std::size_t carryLimit;
    std::size_t filled = 0;
    bool atEnd = false;
    bool inOrder = false;
    std::vector<Chunk> chunks;
    std::vector<ChunkRecords*> taken;
};

}  // namespace

void SetChunkedReadSizes(std::size_t window, std::size_t chunk) {
    windowBytes = window == 0 ? DefaultWindowBytes : std::max(window, ChunkedMinimumWindow);
    chunkBytes = chunk == 0 ? DefaultChunkBytes : chunk;
}

std::size_t ChunksParsedAgain() { return parsedAgain; }

int ReadPointFileInChunks(HWND& window, const char* fileName, std::int16_t nos, const char* failureText,
                          const ChunkedFormat& format) {
    const std::unique_ptr<char[]> text(new (std::nothrow) char[windowBytes + 1]);
    if (!text) return -1;
    parsedAgain = 0;
    InputFile in;
    if (!BeginPointInput(window, fileName, in, nos)) return 0;
    {
        ChunkedReader reader(format, in, text.get());
        reader.Run();
        if (reader.Failure()) ReportReadFailure(failureText, fileName, reader.RecordsRead() + 1);
    }
    in.Close();
    return FinishPointInput(window, fileName);
}
