/*
 * Reads and writes named settings through whichever store is in force. The free functions ask
 * Store() on each call, so installing another store takes effect at once, but values already
 * written stay in the old one. The installed pointer is not owned and must outlive its use.
 * Numbers are kept as decimal text.
 */
#include "platform/profile.h"

#include <charconv>

namespace {
ProfileStore* installed = nullptr;

ProfileStore& Store() { return installed ? *installed : MemoryProfile(); }
}  // namespace

std::optional<std::string> MemoryProfileStore::Get(const std::string& name) {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void MemoryProfileStore::Set(const std::string& name, const std::string& value) { values[name] = value; }

void MemoryProfileStore::Remove(const std::string& name) { values.erase(name); }

void InstallProfileStore(ProfileStore* store) { installed = store; }

MemoryProfileStore& MemoryProfile() {
    static MemoryProfileStore memory;
    return memory;
}

std::string GetProfileString(const std::string& name, const std::string& fallback) {
    return Store().Get(name).value_or(fallback);
}

int GetProfileInt(const std::string& name, int fallback) {
    const std::optional<std::string> text = Store().Get(name);
    if (!text) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number: "12" gives 12, while "12px", empty text or a value too
    // large for int gives the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

void WriteProfileString(const std::string& name, const std::string& value) { Store().Set(name, value); }

void WriteProfileInt(const std::string& name, int value) { Store().Set(name, std::to_string(value)); }

void RemoveProfileValue(const std::string& name) { Store().Remove(name); }
