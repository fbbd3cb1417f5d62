// Reading a point file or a grid file in large chunks, and the number
// grammar of a point file's fields.
//
// InputFile keeps one buffer of BufferSize bytes followed by a NUL sentinel;
// the parsers walk it between `p` and `end`, and call Refill when they reach
// its end.  Refill replaces the buffer's contents, so a parser in the middle
// of a token copies that token out first.  Tokens and fields are short (at
// most MaxNumberLength characters), so nothing larger is ever carried over.
//
// An InputFile may also show the parsers bytes held elsewhere (View): Refill
// then finds nothing more and notes that it was asked, which tells whether
// what was parsed depends on bytes beyond the view.
//
// The sentinel lets the scanning loops run without a bounds test: it is
// neither white space nor part of a number, so every loop stops on it, and a
// stop at `end` means "look at the next chunk".
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "base/UTILITYS.h"

constexpr int MaxNumberLength = 49;  // longest number token or field accepted

class InputFile {
public:
    static constexpr std::size_t BufferSize = std::size_t(1) << 20;

    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False when the file cannot be opened for reading (a directory
    // included); OpenFailure then says which file and why.
    bool Open(const char* name);
    const FileError& OpenFailure() const { return openFailure; }
    void Close();

    // Reads the next chunk; false at the end of the data or after a read error.
    bool Refill();
    // Reads up to `room` bytes of the file into `to` (one read); 0 at the end
    // of the data or after a read error.  Counts and reports them as Refill does.
    std::size_t ReadInto(char* to, std::size_t room);

    // Shows the parsers begin ... end - 1 (*end must be the NUL sentinel)
    // instead of the file, which must not be open.
    void View(const char* begin, const char* end);
    // Whether a parser asked for bytes beyond the data (a Refill that found none).
    bool Exhausted() const { return exhausted; }
    // True after a read error, or when a regular file ended short of the size
    // it had when opened (it shrank while it was read); false at its real end.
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
    const char* end = nullptr;  // end of the bytes in the buffer; *end is the sentinel

private:
    bool Refuse(const char* name, int error);  // notes the failure; false

    int fd = -1;
    char* buffer = nullptr;
    bool failed = false;
    bool finished = false;
    bool exhausted = false;
    long long bytesRead = 0;
    long long totalBytes = -1;
    FileError openFailure;
};

// White space between tokens: blank, tab, line feed, carriage return, vertical tab, form feed.
extern const bool IsSpaceTable[256];
inline bool IsSpace(char c) { return IsSpaceTable[static_cast<unsigned char>(c)]; }
inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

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
inline bool ToFloat(double value, float& result) {
    constexpr double largest = 3.40282346638528859811704183484516925e+38;  // FLT_MAX
    if (!(value <= largest && value >= -largest)) return false;
    result = static_cast<float>(value);
    return true;
}

// Scans a real literal from p without a bounds test: the text must be
// followed by a byte that cannot continue a number (the buffer's sentinel, a
// blank, a comma).  Returns where the literal stops; `valid` tells whether
// what was scanned is a complete literal, `number` where from_chars may start
// (after a plus sign, which from_chars does not take).
inline const char* ScanReal(const char* p, const char*& number, bool& valid) {
    number = p;
    if (*p == '-') {
        ++p;
    } else if (*p == '+') {
        number = ++p;
    }
    const char* digits = p;
    while (IsDigit(*p)) ++p;
    std::ptrdiff_t count = p - digits;
    if (*p == '.') {
        const char* fraction = ++p;
        while (IsDigit(*p)) ++p;
        count += p - fraction;
    }
    valid = count > 0;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        const char* exponent = p;
        while (IsDigit(*p)) ++p;
        valid = valid && p > exponent;
    }
    return p;
}

// Converts the checked literal [start, stop); `number` as ScanReal gave it.
inline bool ConvertReal(const char* start, const char* number, const char* stop, double& value) {
    const auto [ptr, ec] = std::from_chars(number, stop, value);
    if (ec == std::errc() && ptr == stop) return true;
    return ParseReal(start, static_cast<std::size_t>(stop - start), value);  // underflow or overflow
}

// The next token as a real number (ParseReal's rules).  The common case, a
// token that lies inside the buffer, is checked and converted in one pass.
inline TokenResult NextReal(InputFile& in, char* scratch, double& value) {
    const char* p = in.p;
    while (IsSpace(*p)) ++p;
    const char* const start = p;
    if (p != in.end) {
        const char* number = nullptr;
        bool valid = false;
        p = ScanReal(p, number, valid);
        if (p != in.end) {
            in.p = p;
            if (!valid || !IsSpace(*p) || p - start > MaxNumberLength) return TokenResult::Bad;
            return ConvertReal(start, number, p, value) ? TokenResult::Ok : TokenResult::Bad;
        }
    }
    // At the end of the buffer: the slow path carries the token over.
    in.p = start;
    const char* token = nullptr;
    std::size_t length = 0;
    const TokenResult result = NextToken(in, scratch, token, length);
    if (result != TokenResult::Ok) return result;
    return ParseReal(token, length, value) ? TokenResult::Ok : TokenResult::Bad;
}

// The next token as a decimal integer (ParseInteger's rules).
inline TokenResult NextInteger(InputFile& in, char* scratch, std::int32_t& value) {
    const char* p = in.p;
    while (IsSpace(*p)) ++p;
    const char* const start = p;
    if (p != in.end) {
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        const char* digits = p;
        long long magnitude = 0;
        // Accumulation stops once the magnitude is beyond any 32-bit value
        // (2147483648 is still one, negated), so it stays far below overflow.
        for (; IsDigit(*p); ++p)
            if (magnitude <= 2147483648LL) magnitude = magnitude * 10 + (*p - '0');
        if (p != in.end) {
            in.p = p;
            if (p == digits || !IsSpace(*p) || p - start > MaxNumberLength) return TokenResult::Bad;
            const long long signedValue = negative ? -magnitude : magnitude;
            if (signedValue < INT32_MIN || signedValue > INT32_MAX) return TokenResult::Bad;
            value = static_cast<std::int32_t>(signedValue);
            return TokenResult::Ok;
        }
    }
    in.p = start;
    const char* token = nullptr;
    std::size_t length = 0;
    const TokenResult result = NextToken(in, scratch, token, length);
    if (result != TokenResult::Ok) return result;
    return ParseInteger(token, length, value) ? TokenResult::Ok : TokenResult::Bad;
}
