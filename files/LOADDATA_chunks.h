// Reading a point file on the worker threads, with the points, their order
// and every message of reading it record by record (LOADDATA_procedure.h).
//
// The file is read in windows; each window is cut into chunks, and each
// chunk parses the records that start in it (a record may run on into the
// next chunk).  Where a chunk's first record
// starts is found by a prefix pass: with records of three white-space
// separated tokens, from the number of tokens in the chunks before it; with
// records of one line, by taking the first line that starts in the chunk.
// The chunks' records are then taken in file order, exactly as the
// record-by-record loop takes them (LOADDATA_take.h).  A chunk is taken only
// if the chunk before it ended where it began; otherwise (a record that spans
// lines) it is parsed again from there, so a guess never changes a result.
//
// A record that the window's end cuts is carried to the next window.  A
// parse depends on bytes beyond a window exactly when it asks for more
// (InputFile::Exhausted), so such a record is parsed again, whole, in the
// next window; at the end of the file the answer stands, as it does for the
// record-by-record reader (a record cut by the end is dropped, a token cut
// by it is complete).
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <vector>

#include "base/parallel.h"
#include "files/LOADDATA_procedure.h"

// How a format's records lie in the text, as its parser reads them.
enum class RecordLayout {
    ThreeTokens,  // three white-space separated tokens, whatever the lines
    Lines,        // a line each; Next skips the line ends before a record
};

struct ChunkedFormat {
    RecordLayout layout;
    // Parser::Next and Parser::Check with the parser of worker thread `worker`.
    std::function<RecordResult(int worker, InputFile& in, PointRecord& record)> next;
    std::function<bool(int worker, PointRecord& record)> check;
    // Parser::Accept, on the calling thread.
    std::function<bool(PointRecord& record)> accept;
};

// The bytes of a window and of a chunk; tests may make them smaller (both
// at least 1, the window at least ChunkedMinimumWindow) to put the cuts
// everywhere; 0 restores the default.
void SetChunkedReadSizes(std::size_t windowBytes, std::size_t chunkBytes);
constexpr std::size_t ChunkedMinimumWindow = 2048;

// The chunks of the last read parsed again because their first record did
// not start where the prefix pass said (with records over lines).
std::size_t ChunksParsedAgain();

// ReadPointFile's procedure, on the worker threads; -1, before it does
// anything, when there is no memory for its window.
int ReadPointFileInChunks(HWND& window, const char* fileName, std::int16_t nos, const char* failureText,
                          const ChunkedFormat& format);

// ReadPointFile (LOADDATA_procedure.h) for a format whose records lie as
// `layout` says: record by record on one thread, in chunks on several (each
// thread parses and checks with its own copy of `parser`; Accept runs on
// `parser`), and record by record when there is no memory for the chunks.
template <class Parser>
int ReadPointFile(HWND& window, const char* fileName, std::int16_t nos, const char* failureText, Parser& parser,
                  RecordLayout layout) {
    if (WorkerThreads() > 1) {
        std::vector<Parser> parsers;
        try {
            parsers.assign(std::size_t(WorkerThreads()), parser);
        } catch (const std::bad_alloc&) {
            parsers.clear();
        }
        if (!parsers.empty()) {
            const ChunkedFormat format{
                layout,
                [&parsers](int worker, InputFile& in, PointRecord& record) {
                    return parsers[std::size_t(worker)].Next(in, record);
                },
                [&parsers](int worker, PointRecord& record) { return parsers[std::size_t(worker)].Check(record); },
                [&parser](PointRecord& record) { return parser.Accept(record); }};
            const int read = ReadPointFileInChunks(window, fileName, nos, failureText, format);
            if (read >= 0) return read;
        }
    }
    return ReadPointFile(window, fileName, nos, failureText, parser);
}
