// Taking the records that the chunks of a window parsed, in file order, as
// the record-by-record loop of LOADDATA_procedure.h takes them: sampling,
// the first point's offsets, the point limit, the stops and what the
// read-failure report needs.
//
// Records are taken one by one until the first point is stored (it sets the
// offsets), then in bulk: the chunks check and normalize their records on
// the worker threads; a pass over the chunks in order finds the first record
// that stops the input (a fault, a refused record, an extent beyond the
// float range, the point limit, a block of the store that cannot be had) and
// where each chunk's points go; the chunks store them on the worker threads;
// and the record that stops is then taken on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/LOADDATA_chunks.h"

constexpr std::uint32_t NoComment = std::uint32_t(-1);

// A record as a chunk parsed it, until it is taken.
struct StagedRecord {
    PointRecord record;
    float fx, fy;            // set while it is taken in bulk: its x and y as stored
    std::uint32_t comment;   // offset of its comment in the chunk's texts, or NoComment
    RecordResult result;
    bool exhausted;  // its parse asked for bytes beyond the data
    bool kept;       // set while it is taken in bulk: sampling keeps it
};

// The records one chunk of a window parsed, with their comments.
struct ChunkRecords {
    std::vector<StagedRecord> records;
    std::string comments;  // each ended by a NUL
    const char* CommentOf(const StagedRecord& staged) const {
        return staged.comment == NoComment ? nullptr : comments.data() + staged.comment;
    }
};

class RecordTaker {
public:
    explicit RecordTaker(const ChunkedFormat& format);

    // Room for taking `chunks` chunks at once (may throw std::bad_alloc;
    // Take itself allocates nothing).
    void Prepare(std::size_t chunks);
    // Takes every record of the chunks, in order; false when the input ends
    // with one of them.
    bool Take(ChunkRecords* const* chunks, std::size_t count);
    // Takes one record parsed into `record` (its comment where the parser
    // left it); false when the input ends with it.
    bool TakeParsed(const PointRecord& record, RecordResult result, bool exhausted);

    // Whether the read-failure box is due, given whether the data ended in
    // a failure, and the number it names.
    bool Failure(bool readFailed) const { return errorMark || (readFailed && stopExhausted); }
    long RecordsRead() const { return recordsRead; }
    // The input ended after the last record (the next parse finds the end).
    void EndOfData() { stopExhausted = true; }

private:
    // What a chunk's records come to when they are taken in bulk.
    struct Plan {
        std::size_t begin;  // its first record not yet taken
        long firstRecord;   // that record's number (from 0) in the file
        std::size_t stop;   // the record that stops the input, if one does
        long kept;          // points it stores (before `stop`)
        PointExtremes extremes;
        std::size_t commentBytes;
        long firstPoint;  // where its points go
        char* commentRoom;
    };

    bool TakeInBulk(ChunkRecords* const* chunks, std::size_t count, std::size_t offset);
    bool TakeOneByOne(ChunkRecords* const* chunks, std::size_t count, std::size_t offset);
    // Where the chunks' points go, with at most `room` of them; the chunk
    // whose record stops the input, or the count of chunks.
    std::size_t PlacePoints(ChunkRecords* const* chunks, std::size_t count, long room, long& points);

    const ChunkedFormat& format;
    const long every;
    std::vector<Plan> checked;  // each chunk's records as checked on its own
    std::vector<Plan> plans;    // and as taken in order
    long recordsRead = 0;
    long pointsStored = 0;
    bool errorMark = false;
    bool stopExhausted = false;  // the record the input ended with asked for bytes beyond the data
};
