/*
 * Keeps track of temporary files in static arrays, each entry going from Free to Temporary,
 * perhaps to Replacing, and back to Free. Writers fill an entry's text before its state, and
 * RemovePendingOutputs looks at the state before the text, so a signal in between finds a usable
 * entry. The folder descriptor is stored, not duplicated, and so must stay open until the entry is
 * freed.
 */
#include "files/output_pending.h"

#include <fcntl.h>
#include <limits.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "files/output_file.h"

namespace {

constexpr int Slots = 16;

enum State : int { Free = 0, Temporary = 1, Replacing = 2 };

struct Slot {
    int folder;
    char temporary[TemporaryNameLength + 1];
    char name[NAME_MAX + 1];
    char backup[TemporaryNameLength + 1];
};
Slot slots[Slots];
volatile std::sig_atomic_t states[Slots];

void Copy(char* to, std::size_t size, const std::string& from) {
    const std::size_t n = from.size() < size ? from.size() : size - 1;
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

}  // namespace

std::string TemporaryName() {
    static unsigned long counter = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Two calls within one clock tick share process number and time; the counter still makes their
    // mixes differ.
    unsigned long long mix = (static_cast<unsigned long long>(::getpid()) << 32) ^
                             static_cast<unsigned long long>(now.tv_nsec) ^ (++counter * 0x9E3779B97F4A7C15ULL);
    mix ^= mix >> 29;
    mix *= 0xBF58476D1CE4E5B9ULL;
    mix ^= mix >> 32;
    std::string name = ".tessoral-";
    for (int k = 0; k < 6; ++k, mix /= 36) name += "abcdefghijklmnopqrstuvwxyz0123456789"[mix % 36];
    return name;
}

int RememberTemporary(int folder, const std::string& temporary) {
    for (int k = 0; k < Slots; ++k) {
        if (states[k] != Free) continue;
        slots[k].folder = folder;
        Copy(slots[k].temporary, sizeof slots[k].temporary, temporary);
        // Stops the compiler from moving the state ahead of the copies, which would show a handler
        // a half-filled entry.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        states[k] = Temporary;
        return k;
    }
    return -1;
}

void RememberReplacing(int slot, const std::string& name, const std::string& backup) {
    if (slot < 0) return;
    Copy(slots[slot].name, sizeof slots[slot].name, name);
    Copy(slots[slot].backup, sizeof slots[slot].backup, backup);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    states[slot] = Replacing;
}

void Forget(int slot) {
    if (slot >= 0) states[slot] = Free;
}

void PutBackOldFile(int folder, const char* name, const char* backup) {
    if (backup[0] == '\0') {
        ::unlinkat(folder, name, 0);
        return;
    }
    ::renameat(folder, backup, folder, name);
    ::unlinkat(folder, backup, 0);  // still there when both names held the same file
}

void RemovePendingOutputs() {
    for (int k = 0; k < Slots; ++k) {
        const int state = states[k];
        if (state == Free) continue;
        const Slot& slot = slots[k];
        ::unlinkat(slot.folder, slot.temporary, 0);
        // If the signal came before the rename, name and backup may be two links to the old file;
        // the rename then changes nothing and only the backup name goes.
        if (state == Replacing) PutBackOldFile(slot.folder, slot.name, slot.backup);
        states[k] = Free;
    }
}
