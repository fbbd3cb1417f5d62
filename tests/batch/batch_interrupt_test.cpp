// Ctrl+C, termination requests, a closed terminal and Ctrl+\: tessoral-batch
// ends with the shell's status for the signal and the outputs of an earlier
// run are left as they were.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "batch/batch_runner.h"
#include "support/test_paths.h"

namespace {

// Runs the tool on a named pipe that delivers a few records and then stays
// open; once the tool has taken them (it is reading, its handlers are in
// place) the signal is sent.  Returns the raw wait status.
int InterruptWhileReading(const std::string& folder, int signal) {
    const std::string pipe = folder + "/points.fifo";
    if (mkfifo(pipe.c_str(), 0600) != 0) return -1;
    const int writer = open(pipe.c_str(), O_RDWR);  // keeps the pipe open, so reads wait
    if (writer < 0) return -1;
    const std::string records = "1 2 3\n4 5 6\n";
    if (write(writer, records.data(), records.size()) != ssize_t(records.size())) return -1;

    const std::string program = BatchExecutable();
    const std::string output = folder + "/out.xyz";
    const pid_t child = fork();
    if (child == 0) {
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl(program.c_str(), program.c_str(), "--metric", pipe.c_str(), "--xyz", output.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int wait = 0; wait < 1000; ++wait) {  // at most 10 s for the tool to start reading
        int unread = 0;
        if (ioctl(writer, FIONREAD, &unread) == 0 && unread == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    close(writer);
    return status;
}

TEST(BatchInterrupt, SignalsEndTheRunWithTheShellsStatusAndKeepEarlierOutputs) {
    for (const auto& [signal, expected] :
         {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}, std::pair{SIGQUIT, 131}}) {
        const std::string folder = ScratchFolder() + "/" + std::to_string(signal);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(WriteWholeFile(folder + "/out.xyz", "earlier run"));
        const int status = InterruptWhileReading(folder, signal);
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << ", status " << status;
        EXPECT_EQ(WEXITSTATUS(status), expected);
        EXPECT_EQ(ReadWholeFile(folder + "/out.xyz"), "earlier run");
    }
}

}  // namespace
