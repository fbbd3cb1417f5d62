// NotifyUser and DoAssert.
#include <cstdlib>
#include <string>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "platform/user.h"

namespace {
// Only the one-argument numbered overload loads into it; the overload with values has its own
// buffer.
char messageBuffer[256];  // the one buffer for loaded message texts
}

int NotifyUser(const char* text) {
    MessageBeep(MB_ICONQUESTION);
    return MessageBox(nullptr, text, "Tessoral", MB_ICONASTERISK | MB_OK | MB_TASKMODAL);
}

int NotifyUser(Message message) {
    const int number = int(message);
    // A result of zero or less counts as a missing text, and the box then shows the number
    // instead.
    if (LoadString(hInst, UINT(number), messageBuffer, 255) > 0) return NotifyUser(messageBuffer);
    const std::string missing =
        "Missing message number " + std::to_string(number) + " should appear here (internal error).";
    return NotifyUser(missing.c_str());
}

int NotifyUser(Message message, std::initializer_list<std::string> values) {
    char pattern[1024];
    // Without a text, the plain overload reports the missing number.
    if (LoadString(hInst, UINT(message), pattern, sizeof pattern - 1) <= 0) return NotifyUser(message);
    std::string text = pattern;
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = text.find("%s", at);
        // Values left over after the last "%s" are dropped; a "%s" without a value stays in the
        // text.
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        // The search resumes behind the inserted value, so a "%s" inside it is not filled: "%s,
        // %s" with "a%sb" and "c" gives "a%sb, c".
        at += value.size();
    }
    return NotifyUser(text.c_str());
}

void DoAssert(const char* expression, const char* file, unsigned line) {
    const std::string text = "at line " + std::to_string(line) + " in file " + file + ": \"" + expression + "\"";
    MessageBeep(0);
    const int answer = MessageBox(nullptr, text.c_str(), "Assertion Failure", MB_ICONHAND | MB_OKCANCEL | MB_TASKMODAL);
    // _Exit runs no destructors or atexit handlers.
    if (answer != IDOK) std::_Exit(255);
}
