// Tests that need what only a separate process may do: run as an ordinary
// user, mount file systems of its own, take a signal.  The body runs in a
// forked child and answers with its exit status (0 for "as expected", else a
// number telling which check failed); gtest assertions stay in the parent.
#pragma once

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

// The exit status of `body` run in a child; -1 when it did not exit, or
// 128 + N when signal N ended it.
inline int RunInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    if (child < 0) return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether tests may drop to another user and mount file systems (root).
inline bool Privileged() { return geteuid() == 0; }

// The user and group "nobody" (65534), in a child.
constexpr uid_t NobodyUser = 65534;
constexpr gid_t NobodyGroup = 65534;
inline bool BecomeNobody() {
    return setgroups(0, nullptr) == 0 && setresgid(NobodyGroup, NobodyGroup, NobodyGroup) == 0 &&
           setresuid(NobodyUser, NobodyUser, NobodyUser) == 0;
}

// Mounts of the child's own, seen by no other process; in a child.
inline bool PrivateMounts() {
    return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A tmpfs of `kilobytes` over folder; in a child with private mounts.
inline bool MountSmallTmpfs(const std::string& folder, int kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}
