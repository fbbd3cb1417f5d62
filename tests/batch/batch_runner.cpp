/*
 * Starts the tool in a child process and hands its exit status and output back to the test. A run
 * either sends stdout and stderr to files, read back once the child has ended, or puts the child
 * on a pseudo-terminal and collects what arrives while it is running. Both ways build the argument
 * array before the fork, and the child leaves only through exec or _exit, so it never returns into
 * the test program.
 */
#include "batch/batch_runner.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "support/test_paths.h"

namespace {

// The array borrows the characters of `program` and `args`, so both have to stay alive and
// unchanged until the exec. execv finds the end of the list by the null pointer.
std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// A signal that interrupts the wait only starts it again. A tool killed by a signal gives -1, the
// same as a failed wait, so it cannot be mistaken for an exit status from 0 to 255.
int ExitStatus(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string BatchExecutable() { return std::string(TESSORAL_BINARY_DIR) + "/tessoral-batch"; }

std::vector<std::string> LatticeRun(const std::vector<std::string>& extra) {
    // Count, first line and step, for x and then for y: x is 1000, 1010, 1020 and y is 2000, 2010,
    // 2020, 2030.
    std::vector<std::string> args = {"--metric", TestDataPath("batch_lattice.txt"), "--grid-lines",
                                     "3,1000,10,4,2000,10"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

namespace {
// Without this check a missing tool would show only as status 127 from the child. ADD_FAILURE
// marks the test as failed but does not leave it, so the callers return an empty run with status
// -1.
bool ExecutableBuilt(const std::string& program) {
    if (access(program.c_str(), X_OK) == 0) return true;
    ADD_FAILURE() << program << " is missing: build the tessoral-batch target first";
    return false;
}
}  // namespace

BatchRun RunBatchTool(const std::vector<std::string>& args, const std::string& folder,
                      const std::function<bool()>& prepare) {
    const std::string program = BatchExecutable();
    if (!ExecutableBuilt(program)) return {};
    const std::string outPath = folder + "/stdout.txt";
    const std::string errPath = folder + "/stderr.txt";
    std::vector<char*> argv = Argv(program, args);
    const pid_t child = fork();
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        // Truncated on each run, so a second run in the same folder does not see the output of the
        // first.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // Runs after the redirections, so that it can put something else in place of the empty
        // stdin; done earlier, its input would be overwritten by the dup2 above. The statuses 125,
        // 126 and 127 tell a failed preparation, redirection and exec apart.
        if (prepare && !prepare()) _exit(125);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    BatchRun run;
    if (child < 0) return run;
    run.status = ExitStatus(child);
    run.out = ReadWholeFile(outPath);
    run.err = ReadWholeFile(errPath);
    return run;
}

BatchRun RunBatchToolOnTerminal(const std::vector<std::string>& args) {
    const std::string program = BatchExecutable();
    if (!ExecutableBuilt(program)) return {};
    std::vector<char*> argv = Argv(program, args);
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        // forkpty has put all three standard streams on the terminal. Taking stdout away leaves
        // stderr as the tool's only output there.
        const int out = open("/dev/null", O_WRONLY);
        if (out >= 0) dup2(out, 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    BatchRun run;
    if (child < 0) {
        run.terminal = false;
        return run;
    }
    char buffer[4096];
    // Reads to the end before waiting for the child: a tool that filled the terminal's buffer
    // would block, and a wait placed first would then never return.
    while (true) {
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n > 0) {
            run.err.append(buffer, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;  // EIO once the child has closed its side
    }
    close(terminal);
    run.status = ExitStatus(child);
    return run;
}

// Empty lines inside the text are kept, but a final newline adds none: "a\n\nb\n" gives "a", ""
// and "b". An empty text gives no lines, and a carriage return stays part of its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}
