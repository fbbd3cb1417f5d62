// The settings store: named values kept between runs of the program (the
// window's place, the recent files, the last folders, and what other parts
// of the program ask to keep).  Names are words joined by "/"
// ("Window/Width"); values are text.
//
// The store in force is the memory store unless the program installs
// another (the window's entry installs the one kept on disk): tessoral-batch
// and the tests therefore read and keep nothing between runs.
#pragma once

#include <map>
#include <optional>
#include <string>

class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual std::optional<std::string> Get(const std::string& name) = 0;
    virtual void Set(const std::string& name, const std::string& value) = 0;
    virtual void Remove(const std::string& name) = 0;
};

// Keeps the values for the run only.
class MemoryProfileStore : public ProfileStore {
public:
    std::optional<std::string> Get(const std::string& name) override;
    void Set(const std::string& name, const std::string& value) override;
    void Remove(const std::string& name) override;
    void Clear() { values.clear(); }
    const std::map<std::string, std::string>& Values() const { return values; }

private:
    std::map<std::string, std::string> values;
};

// Installs `store` (the caller keeps it); nullptr goes back to the memory store.
void InstallProfileStore(ProfileStore* store);
// The memory store (in force when no other is installed).
MemoryProfileStore& MemoryProfile();

// The value of `name`, or `fallback` when there is none.
std::string GetProfileString(const std::string& name, const std::string& fallback = "");
// A whole number; `fallback` when there is none or it is not one.
int GetProfileInt(const std::string& name, int fallback);
void WriteProfileString(const std::string& name, const std::string& value);
void WriteProfileInt(const std::string& name, int value);
void RemoveProfileValue(const std::string& name);
