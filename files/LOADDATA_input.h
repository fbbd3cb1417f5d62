// Reading a point file in large chunks, and the number grammar of its fields.
//
// InputFile keeps one buffer of BufferSize bytes; the parsers walk it with
// Get/Peek or scan it directly between `p` and `end`, and call Refill when
// they reach its end.  Refill replaces the buffer's contents, so a parser that
// is in the middle of a token copies that token out first.  Tokens and fields
// are short (at most 49 characters), so nothing larger is ever carried over.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MaxNumberLength = 49;  // longest number token or field accepted

class InputFile {
public:
    static constexpr std::size_t BufferSize = std::size_t(1) << 20;

    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False when the file cannot be opened for reading (a directory included).
    bool Open(const char* name);
    void Close();

    // Reads the next chunk; false at the end of the data or after a read error.
    bool Refill();
    // True after a read error (as opposed to reaching the end of the file).
    bool Failed() const { return failed; }

    int Get() {
        if (p == end && !Refill()) return -1;
        return static_cast<unsigned char>(*p++);
    }
    int Peek() {
        if (p == end && !Refill()) return -1;
        return static_cast<unsigned char>(*p);
    }

    const char* p = nullptr;    // next unread byte
    const char* end = nullptr;  // end of the bytes in the buffer

private:
    int fd = -1;
    char* buffer = nullptr;
    bool failed = false;
    bool finished = false;
    long long bytesRead = 0;
    long long totalBytes = -1;
};

// White space between tokens: blank, tab, line feed, carriage return, vertical tab, form feed.
extern const bool IsSpaceTable[256];
inline bool IsSpace(char c) { return IsSpaceTable[static_cast<unsigned char>(c)]; }

enum class TokenResult { Ok, End, Bad };

// The next white-space separated token.  Bad: longer than MaxNumberLength.
// `scratch` must hold MaxNumberLength + 1 characters; the token may be placed there.
TokenResult NextToken(InputFile& in, char* scratch, const char*& token, std::size_t& length);

// A C floating literal making up the whole text: optional sign, digits with an
// optional point and fraction (at least one digit), optional exponent.  False
// for anything else and for values beyond the double range; a value too small
// for a double becomes 0.
bool ParseReal(const char* text, std::size_t length, double& value);
// An optional sign and decimal digits making up the whole text, within 32 bits.
bool ParseInteger(const char* text, std::size_t length, std::int32_t& value);
// A real number preceded by optional white space, with nothing after it.
bool ParseRealField(const char* text, std::size_t length, double& value);
// The double as a float, false when it lies beyond the float range.
bool ToFloat(double value, float& result);
