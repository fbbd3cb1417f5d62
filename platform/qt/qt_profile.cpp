// The settings store kept on disk, in Qt's settings file of the program
// (on Linux ~/.config/Tessoral/Tessoral.conf).
#include <QSettings>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_parts.h"

namespace {

class QtProfileStore : public ProfileStore {
public:
    std::optional<std::string> Get(const std::string& name) override {
        const QVariant value = settings.value(FromLocal(name));
        if (!value.isValid()) return std::nullopt;
        return ToLocal(value.toString());
    }
    void Set(const std::string& name, const std::string& value) override {
        settings.setValue(FromLocal(name), FromLocal(value));
    }
    void Remove(const std::string& name) override { settings.remove(FromLocal(name)); }

private:
    QSettings settings{"Tessoral", "Tessoral"};
};

}  // namespace

std::unique_ptr<ProfileStore> CreateQtProfileStore() { return std::make_unique<QtProfileStore>(); }
