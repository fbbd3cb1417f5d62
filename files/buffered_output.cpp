#include "files/buffered_output.h"

#include <fcntl.h>
#include <unistd.h>

BufferedOutput::~BufferedOutput() {
    if (file != nullptr) std::fclose(file);
}

bool BufferedOutput::Open(const char* path) {
    if (file != nullptr) std::fclose(file);
    file = nullptr;
    buffer.clear();
    buffer.reserve(FlushSize + 256);
    failed = false;
    if (path == nullptr) return false;
    // Opened without blocking so that a pipe nobody reads is refused instead
    // of waiting for ever; blocking writes are restored once it is open.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file = ::fdopen(fd, "wb");
    if (file == nullptr) ::close(fd);
    return file != nullptr;
}

void BufferedOutput::WriteBuffer() {
    if (file == nullptr) failed = true;
    if (!failed && !buffer.empty() && std::fwrite(buffer.data(), 1, buffer.size(), file) != buffer.size())
        failed = true;
    buffer.clear();
}

bool BufferedOutput::Close() {
    if (file == nullptr) return false;
    if (!failed) WriteBuffer();
    if (std::fflush(file) != 0 || std::ferror(file)) failed = true;
    if (std::fclose(file) != 0) failed = true;
    file = nullptr;
    return !failed;
}
