// The options of tessoral-batch as one table: name, value syntax, range,
// help and handler of each, in the order --help lists them.  The parser
// reads values and checks ranges from it, and the help is written from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/option_values.h"
#include "batch/options.h"

namespace batch {

struct OptionSpec;

// What an option does with its value.  A switch takes none; a whole number
// (or a pair of them, "W,H") arrives checked against the option's range;
// any other value arrives as given, and its handler says what is wrong with
// it (empty when it was taken).
using SwitchHandler = void (*)(BatchOptions& options);
using WholeHandler = void (*)(BatchOptions& options, int value);
using WholePairHandler = void (*)(BatchOptions& options, int first, int second);
using TextHandler = std::string (*)(BatchOptions& options, std::string_view value, const OptionSpec& option);
using OptionHandler = std::variant<SwitchHandler, WholeHandler, WholePairHandler, TextHandler>;

// What else an option is, beyond what its handler does: one of the inputs
// (exactly one is given), one of the outputs (at least one), or a request
// for the help or the version.
enum class OptionRole { Setting, Input, Output, Help, Version };

struct OptionSpec {
    const char* name;    // "--levels"
    const char* syntax;  // "N", "FILE"; null for a switch
    std::optional<WholeRange> range;
    // One or more lines, "\n" between them; "{range}" stands for the range.
    const char* help;
    OptionHandler handler;
    OptionRole role = OptionRole::Setting;
    const char* shortName = nullptr;  // "-q"
};

struct OptionSection {
    const char* heading;  // null: the options follow a blank line alone
    std::vector<OptionSpec> options;
};

const std::vector<OptionSection>& OptionTable();

// The option called `name` (long or short), or null.
const OptionSpec* FindOption(std::string_view name);

}  // namespace batch
