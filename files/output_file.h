// Writing an output file so that it is never left half-written under its name.
//
// OutputFile writes through one large buffer into a temporary file of a short
// fixed-length name in the final file's folder (so the rename stays on one
// file system and the name fits wherever the final one does), and remembers
// the first failed write.  Callers append to Buffer() and call Good() after
// each item; Close() writes out the rest, flushes and closes, and reports
// failures that only show at that point (a full disk, a quota, a network file
// system refusing the data on close); Commit() then renames the temporary
// file over the final name.  Until then the file of that name, if there is
// one, keeps what it held; Discard() (or the destructor of an output never
// committed) removes the temporary file.
//
// What the final name is decides how it is written (files/output_target.h):
// a symbolic link is followed, dangling or not, and its target replaced or
// created; a device or a pipe (by stat) is written in place, and so is a file
// some process holds open through /dev/stdout or /proc/PID/fd/N, our own
// descriptors through the descriptor itself.  Every other name is replaced
// by a new file, with the old one's mode, and its owner and group where the
// user may set them; a file the user may not write is refused with the
// system's reason, and so is a folder that takes no temporary file: nothing
// is ever truncated in place.
//
// WriteOutputFiles is the one sequence every writer follows: open (message 11
// when a file cannot be created), wait cursor, write, close, the "Write
// failure" report, and the outputs put in place together once all are
// complete: under a lock on their folders, so that two programs writing the
// same pair (the ER Mapper header and raster) never mix theirs, and with the
// old files kept under a second name until the last rename, so that a
// failure or a signal part way puts them back.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class OutputFile {
public:
    static constexpr std::size_t FlushSize = 64 * 1024;  // buffered bytes that trigger a write

    OutputFile() = default;
    ~OutputFile();  // removes the temporary file of an output never committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file for path, or opens a device, pipe or held
    // file in place; false when it cannot (the reason is noted for LastFileError).
    bool Open(const char* path);
    std::string& Buffer() { return buffer; }
    // Writes the buffer out once it holds FlushSize bytes; false once any write has failed.
    bool Good() {
        if (buffer.size() >= FlushSize) WriteBuffer();
        return !failed;
    }
    // Appends bytes and writes them out as Good does; the shape of a sink
    // handed to a library that produces a document piece by piece.
    bool Append(const char* data, std::size_t size) {
        buffer.append(data, size);
        return Good();
    }
    // Writes out what is buffered (unless a write already failed), flushes and
    // closes; true only when every byte reached the file and the close succeeded.
    bool Close();
    // Puts a closed, complete file in place under its final name; true on success.
    bool Commit();
    // Removes the temporary file (closing it first); the final name keeps what it held.
    void Discard();

    const std::string& Path() const { return path; }  // the name as given
    bool InPlace() const { return direct; }           // written in place: nothing to commit
    bool Failed() const { return failed; }
    long long Written() const { return written; }  // bytes that reached the file

private:
    friend bool CommitTogether(OutputFile* files, std::size_t count);
    void WriteBuffer();
    void Fail(int error, const char* why = nullptr);
    bool OpenInPlace(const std::string& name, int descriptor);
    void CloseFolder();

    int fd = -1;
    int folder = -1;        // the final file's folder; -1 when written in place
    std::string path;       // as given
    std::string name;       // the final file's name in `folder`
    std::string temporary;  // the temporary file's name in `folder`
    std::string buffer;
    long long written = 0;
    bool failed = false;
    bool direct = false;
    int slot = -1;  // entry in the table of pending temporary files
};

// Puts closed, complete files in place together (the last first); on a
// failure those already renamed get their old files back and false is
// returned (the reason noted for LastFileError).
bool CommitTogether(OutputFile* files, std::size_t count);

// One file of an output: its name and what writes its contents (false once a
// write has failed, as OutputFile::Good says).
struct OutputPart {
    const char* path;
    std::function<bool(OutputFile&)> write;
};

// Writes the parts in order, each opened after the one before it is closed:
// message 11 when one cannot be created, the wait cursor from the first open
// to the end, and on a failed write or close the "Write failure" box
// failureStart + PATH + failureEnding ("Error writing Grid output to the file
// PATH" unless the writer names its own kind of output).  Once every part is
// complete they are put in place together.  On any failure no final name is
// touched and every temporary file is removed.  Returns 1 when all parts were
// written and put in place, else 0.
int WriteOutputFiles(const std::vector<OutputPart>& parts, const char* failureEnding,
                     const char* failureStart = "Error writing Grid output to the file ");
inline int WriteOutputFiles(std::initializer_list<OutputPart> parts, const char* failureEnding,
                            const char* failureStart = "Error writing Grid output to the file ") {
    return WriteOutputFiles(std::vector<OutputPart>(parts), failureEnding, failureStart);
}

// The endings of the write-failure text.
constexpr const char* OutputTerminated = ". Output terminated. ";
constexpr const char* DiskFullOutputTerminated = ". Disk full? Output terminated. ";

// While on, an output whose file another output has already put in place
// since it was turned on is refused when it is committed (the batch tool,
// whose outputs must be distinct files).
void RequireDistinctOutputs(bool on);

// For tests: called after each rename of a group of files being put in
// place, with the count renamed so far.
void SetGroupRenameObserver(void (*observer)(std::size_t renamed));

// Removes every temporary file not yet committed or discarded, and puts back
// the old files of a group caught between its renames.  Safe to call from a
// signal handler (it only unlinks and renames); the batch tool calls it on
// the signals that end it.
void RemovePendingOutputs();
