// BufferedOutput: an output file written through one large buffer, which
// remembers the first failed write.  Callers append to Buffer() and call
// Good() after each item; Close() writes out the rest, flushes and closes,
// and reports failures that only show at that point (a full disk, a quota,
// a network file system refusing the data on close).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class BufferedOutput {
public:
    static constexpr std::size_t FlushSize = 64 * 1024;  // buffered bytes that trigger a write

    BufferedOutput() = default;
    ~BufferedOutput();  // closes a file left open, discarding unwritten data
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    // Creates (or truncates) path for output; false when it cannot.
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

private:
    void WriteBuffer();

    std::FILE* file = nullptr;
    std::string buffer;
    bool failed = false;
};
