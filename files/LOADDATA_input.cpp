// Chunked file input and the progress observer.
#include "files/LOADDATA_input.h"

#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/UTILITYS.h"
#include "files/LOADDATA.h"
#include "files/standard_streams.h"

namespace {
ProgressCallback progressObserver = nullptr;
}

void SetReadProgressObserver(ProgressCallback observer) { progressObserver = observer; }

InputFile::~InputFile() { Close(); }

bool InputFile::Open(const char* name) {
    Close();
    openFailure = FileError();
    if (name == nullptr) return Refuse("", ENOENT);
    // Opened without blocking, so that a named pipe nobody writes to reads as
    // empty instead of waiting for ever; reads block again once it is open.
    int descriptor;
    if (IsStandardStream(name))
        descriptor = OpenStandardInput();
    else
        do descriptor = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return Refuse(name, errno);
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags != -1) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    struct stat info;
    const bool known = ::fstat(descriptor, &info) == 0;
    if (!known || S_ISDIR(info.st_mode)) {
        const int error = known ? EISDIR : errno;
        ::close(descriptor);
        return Refuse(name, error);
    }
    buffer = new (std::nothrow) char[BufferSize + 1];
    if (buffer == nullptr) {
        ::close(descriptor);
        return Refuse(name, ENOMEM);
    }
    fd = descriptor;
    buffer[0] = '\0';
    p = end = buffer;
    failed = finished = exhausted = false;
    bytesRead = 0;
    totalBytes = S_ISREG(info.st_mode) ? static_cast<long long>(info.st_size) : -1;
    return true;
}

bool InputFile::Refuse(const char* name, int error) {
    openFailure.path = name;
    openFailure.error = error;
    return false;
}

void InputFile::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    delete[] buffer;
    buffer = nullptr;
    p = end = nullptr;
}

std::size_t InputFile::ReadInto(char* to, std::size_t room) {
    if (fd < 0 || finished) return 0;
    ssize_t count;
    do count = ::read(fd, to, room);
    while (count < 0 && errno == EINTR);
    if (count <= 0) {
        // A regular file that ends before the size it had when opened has
        // been cut while it was read: that is a failure, not its end.
        failed = count < 0 || (totalBytes >= 0 && bytesRead < totalBytes);
        finished = true;
        return 0;
    }
    bytesRead += count;
    if (progressObserver != nullptr) progressObserver(bytesRead, totalBytes);
    return std::size_t(count);
}

bool InputFile::Refill() {
    if (fd < 0 || finished) {
        exhausted = true;
        return false;
    }
    const std::size_t count = ReadInto(buffer, BufferSize);
    if (count == 0) {
        exhausted = true;
        buffer[0] = '\0';
        p = end = buffer;
        return false;
    }
    buffer[count] = '\0';
    p = buffer;
    end = buffer + count;
    return true;
}

void InputFile::View(const char* begin, const char* viewEnd) {
    p = begin;
    end = viewEnd;
    exhausted = false;
}

const bool IsSpaceTable[256] = {
    false, false, false, false, false, false, false, false, false, true,  true,
    true,  true,  true,  false, false, false, false, false, false, false, false,
    false, false, false, false, false, false, false, false, false, false, true,
};

TokenResult NextToken(InputFile& in, char* scratch, const char*& token, std::size_t& length) {
    for (;;) {
        while (in.p < in.end && IsSpace(*in.p)) ++in.p;
        if (in.p < in.end) break;
        if (!in.Refill()) return TokenResult::End;
    }
    const char* start = in.p;
    // Scan at most one character past the limit: a longer token is refused at once.
    const std::size_t room = static_cast<std::size_t>(in.end - start);
    const char* limit = start + (room < MaxNumberLength + 1 ? room : MaxNumberLength + 1);
    const char* q = start;
    while (q < limit && !IsSpace(*q)) ++q;
    std::size_t n = static_cast<std::size_t>(q - start);
    if (n > static_cast<std::size_t>(MaxNumberLength)) return TokenResult::Bad;
    in.p = q;
    if (q < in.end) {
        token = start;
        length = n;
        return TokenResult::Ok;
    }
    // The token runs into the next chunk: carry it over in scratch.
    std::memcpy(scratch, start, n);
    while (in.Refill()) {
        while (in.p < in.end && !IsSpace(*in.p)) {
            if (n == static_cast<std::size_t>(MaxNumberLength)) return TokenResult::Bad;
            scratch[n++] = *in.p++;
        }
        if (in.p < in.end) break;
    }
    token = scratch;
    length = n;
    return TokenResult::Ok;
}
