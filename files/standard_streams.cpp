#include "files/standard_streams.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool dashNamesStreams = false;
int copy = -1;      // standard input as a file to read: itself, or its copy
off_t start = 0;    // where its data start
int copyError = 0;  // why it could not be had, once that failed

// An unnamed file in the temporary folder, or in memory where there is none.
int UnnamedFile() {
    const char* folder = std::getenv("TMPDIR");
    int fd = ::open(folder && *folder ? folder : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) fd = ::memfd_create("tessoral-standard-input", MFD_CLOEXEC);
    return fd;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(fd, data, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        data += count;
        size -= std::size_t(count);
    }
    return true;
}

// Standard input copied into an unnamed file; -1 with errno on failure.
int CopiedStandardInput() {
    const int fd = UnnamedFile();
    if (fd < 0) return -1;
    static char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) return fd;
        if (count < 0 || !WriteAll(fd, buffer, std::size_t(count))) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
    }
}

}  // namespace

void DashNamesStandardStreams(bool on) { dashNamesStreams = on; }

bool IsStandardStream(const char* path) { return dashNamesStreams && path != nullptr && std::strcmp(path, "-") == 0; }

int OpenStandardInput() {
    if (copy < 0 && copyError == 0) {
        struct stat info;
        if (::fstat(STDIN_FILENO, &info) != 0) {
            copyError = errno;
        } else if (S_ISREG(info.st_mode)) {
            copy = STDIN_FILENO;
            start = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
            if (start < 0) start = 0;
        } else {
            copy = CopiedStandardInput();
            if (copy < 0) copyError = errno;
        }
    }
    if (copy < 0) {
        errno = copyError;
        return -1;
    }
    const int fd = ::fcntl(copy, F_DUPFD_CLOEXEC, 0);
    if (fd >= 0 && ::lseek(fd, start, SEEK_SET) < 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
