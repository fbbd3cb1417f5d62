// Writing an output file so that it is never left half-written under its name.
//
// OutputFile writes through one large buffer into a temporary file beside the
// final name (same folder, so the rename stays on one file system) and
// remembers the first failed write.  Callers append to Buffer() and call
// Good() after each item; Close() writes out the rest, flushes and closes, and
// reports failures that only show at that point (a full disk, a quota, a
// network file system refusing the data on close); Commit() then renames the
// temporary file over the final name.  Until then the file of that name, if
// there is one, keeps what it held; Discard() (or the destructor of an output
// never committed) removes the temporary file.
//
// A final name that is not a regular file (a device such as /dev/null, a
// named pipe), or that names an open file through /dev or /proc
// (/dev/stdout), is written directly: there is nothing to replace.  A symbolic
// link is followed, so the link stays and its target is replaced.
//
// WriteOutputFiles is the one sequence every writer follows: open (message 11
// when a file cannot be created), wait cursor, write, close, the "Write
// failure" report, and the outputs put in place together once all are
// complete, so that a pair (the ER Mapper header and raster) never mixes old
// and new.  A writer that hands the file to a library writing by name writes
// to TemporaryPath() from its body.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

class OutputFile {
public:
    static constexpr std::size_t FlushSize = 64 * 1024;  // buffered bytes that trigger a write

    OutputFile() = default;
    ~OutputFile();  // removes the temporary file of an output never committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file for path; false when it cannot (the reason
    // is noted for LastFileError).
    bool Open(const char* path);
    std::string& Buffer() { return buffer; }
    // Writes the buffer out once it holds FlushSize bytes; false once any write has failed.
    bool Good() {
        if (buffer.size() >= FlushSize) WriteBuffer();
        return !failed;
    }
    // Writes out what is buffered (unless a write already failed), flushes and
    // closes; true only when every byte reached the file and the close succeeded.
    bool Close();
    // Puts a closed, complete file in place under its final name; true on success.
    bool Commit();
    // Removes the temporary file (closing it first); the final name keeps what it held.
    void Discard();

    const std::string& Path() const { return path; }                // the final name
    const std::string& TemporaryPath() const { return temporary; }  // where the bytes go

private:
    void WriteBuffer();
    void Fail(int error);

    int fd = -1;
    std::string path;
    std::string temporary;  // equal to path when the file is written directly
    std::string buffer;
    bool failed = false;
    bool direct = false;
    int slot = -1;  // entry in the table of pending temporary files
};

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
int WriteOutputFiles(std::initializer_list<OutputPart> parts, const char* failureEnding,
                     const char* failureStart = "Error writing Grid output to the file ");

// The endings of the write-failure text.
constexpr const char* OutputTerminated = ". Output terminated. ";
constexpr const char* DiskFullOutputTerminated = ". Disk full? Output terminated. ";

// Removes every temporary file not yet committed or discarded.  Safe to call
// from a signal handler (it only unlinks); the batch tool calls it on SIGINT
// and SIGTERM.
void RemovePendingOutputs();
