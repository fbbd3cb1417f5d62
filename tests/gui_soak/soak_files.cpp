/*
 * Writes a fixed set of point and grid files, sound and damaged, into a scratch folder and then
 * hands out paths for the open, save and print prompts of a soak walk. The constructor has to
 * finish first, as the choices draw from the lists it fills. Choices come from the caller's random
 * generator, while the generated contents use fixed seeds of their own. Files saved by the program
 * land in an output subfolder, from which OpenPath may offer them again, so one step can feed a
 * later one.
 */
#include "gui_soak/soak_files.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <utility>

#include "support/test_paths.h"

namespace {

using Content = std::pair<const char*, std::string>;

// Heights are (7i + 3j) mod 11, which gives uneven values from 0 to 10 without a random generator.
// With spacing 2.5 and origin 100, the point i = 1, j = 2 becomes "102.5 105 2", since 13 mod 11
// is 2.
std::string Lattice(int side, double spacing, double origin) {
    std::ostringstream out;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            out << origin + i * spacing << ' ' << origin + j * spacing << ' ' << (i * 7 + j * 3) % 11 << "\n";
    return out.str();
}

std::string Scattered(int count, std::uint64_t seed, const char* separator, const char* end) {
    SoakRandom random(seed);
    std::ostringstream out;
    // The default of six digits would shorten 5123.456789 to 5123.46; nine digits keep 5123.45679.
    out.precision(9);
    for (int k = 0; k < count; ++k)
        out << random.Uniform(5000, 5400) << separator << random.Uniform(-200, 100) << separator
            << random.Uniform(-3, 40) << end;
    return out.str();
}

std::string Repeated(const std::string& line, int times) {
    std::string all;
    for (int k = 0; k < times; ++k) all += line;
    return all;
}

std::vector<Content> PointFiles() {
    static const char nulText[] = "1 2 3\n\0\0\0 4 5\n6 7 8\n9 1 2\n";
    // The length is passed because the text contains zero bytes: built from the pointer alone, the
    // string would end after the first line. The 1 taken off is the terminator that the compiler
    // adds.
    const std::string nul(nulText, sizeof nulText - 1);
    std::string binary;
    // A fixed seed makes the 300 noise bytes the same in every run, so a failure on this file can
    // be repeated.
    SoakRandom noise(99);
    for (int k = 0; k < 300; ++k) binary += char(noise.Below(256));
    return {
        {"three.txt", "0 0 1\n10 0 2\n0 10 3\n"},
        {"five.txt", ReadWholeFile(TestDataPath("gui_five_points.txt"))},
        {"lattice.txt", Lattice(5, 2.5, 100)},
        {"scattered.txt", Scattered(60, 7, " ", "\n")},
        {"scattered_crlf_tabs.txt", Scattered(30, 8, "\t", "\r\n")},
        {"scattered_cr.txt", Scattered(20, 9, "  ", "\r")},
        {"across_lines.txt", ReadWholeFile(TestDataPath("readers_across_lines.txt"))},
        {"header.txt", ReadWholeFile(TestDataPath("readers_header.txt"))},
        {"two_points.txt", "1 1 1\n2 2 2\n"},
        {"one_column.txt", "5 1 1\n5 2 2\n5 3 3\n5 4 4\n"},
        {"collinear.txt", "0 0 0\n1 1 1\n2 2 2\n3 3 3\n"},
        {"identical.txt", Repeated("3.5 7.25 2\n", 40)},
        {"flat.txt", "0 0 0\n10 0 0\n0 10 0\n10 10 0\n5 5 0\n"},
        {"empty.txt", ""},
        {"blank.txt", "\n\n   \n\t\n"},
        {"words.txt", "Easting Northing Height\nno numbers here\n"},
        {"binary.bin", binary},
        {"nul.txt", nul},
        {"odd_count.txt", "1 2 3\n4 5 6\n7 8\n"},
        {"huge_z.txt", "0 0 3e38\n1 0 -3e38\n0 1 0\n1 1 5\n"},
        {"far_apart.txt", "1e38 1e38 1\n-1e38 -1e38 2\n1e38 -1e38 3\n-1e38 1e38 4\n"},
        {"not_finite.txt", "nan nan nan\n1 2 inf\n3 4 -inf\n5 6 7\n8 9 1\n2 7 3\n"},
        {"overflow.txt", "1e999 2 3\n4 1e999 6\n7 8 1e999\n1 2 3\n4 5 6\n"},
        {"denormal.txt", "0 0 0\n1e-40 0 1\n0 1e-40 2\n1e-40 1e-40 3\n"},
        {"long_line.txt", std::string(20000, '7') + " 1 2\n3 4 5\n6 7 8\n"},
        {"negative.txt", "-10 -10 -5\n-20 -5 -7\n-15 -30 -1\n-5 -25 -9\n"},
        {"commas.txt", "1,2,3\n4,5,6\n7,8,9\n"},
        {"big_integers.txt", "123456789012345678901234567890 1 1\n2 3 4\n5 6 7\n8 9 1\n"},
        {"tiny_range.txt", "1000000 1000000 1\n1000000.01 1000000 2\n1000000 1000000.01 3\n"},
        {"nos_valid.nos", ReadWholeFile(TestDataPath("batch_lattice.nos"))},
        {"nos_sampled.nos", ReadWholeFile(TestDataPath("readers_nos.txt"))},
        {"nos_metric.nos", "1000.5 2000.5 3\n1001 2002 4\n1003 2001 5\n"},
        {"nos_overflow.nos", "99999999999 -99999999999 1\n45000000 10000000 2\n-999999999 999999999 3\n"},
        {"nos_bad_minutes.nos", "45996099 -122996099 1\n45000000 10000000 2\n45300000 10300000 3\n"},
        {"dca_valid.dca", ReadWholeFile(TestDataPath("batch_zero.dca"))},
        {"dca_fields.dca", ReadWholeFile(TestDataPath("readers_dca.txt"))},
        {"dca_commas.dca", ",,,,\n,,\nabc\n,1,2,3\n,4,5,6,\n,7,8,9,,,\n"},
        {"dca_long_comment.dca", "A,1,1,1," + std::string(3000, 'c') + "\nB,2,1,2,x\nC,1,2,3,y\n"},
        {"dca_quotes.dca", "\"P1\",1,2,3,\"a, b\"\n'P2',4,5,6,'c'\nP3,7,8,9,\"\n"},
    };
}

// Most of the damaged grids differ from a small regular one in a single respect, such as the
// counts, the order of the lines or the values, so that a failure points to its cause. The
// truncated one is the first half of the real grid.
std::vector<Content> GridFiles() {
    const std::string grid = ReadWholeFile(TestDataPath("batch_grid.grd"));
    return {
        {"grid.grd", grid},
        {"lattice.grd", ReadWholeFile(TestDataPath("batch_lattice_expected.grd"))},
        {"grid_truncated.grd", grid.substr(0, grid.size() / 2)},
        {"grid_too_large.grd", "200 200 0\n0 1 2\n\n0 1 2\n\n1 2 3\n"},
        {"grid_zero.grd", "0 0 0\n"},
        {"grid_negative.grd", "-3 -3 0\n1 2 3\n\n1 2 3\n\n1 2 3 4 5 6 7 8 9\n"},
        {"grid_two.grd", "2 2 0\n0 1 \n\n0 1 \n\n1 2 3 4 \n"},
        {"grid_not_finite.grd", "3 3 0\n0 1 2 \n\n0 1 2 \n\nnan 1 2 inf 4 5 -inf 7 8 \n"},
        {"grid_overflow.grd", "3 3 1e39\n0 1e39 2e39 \n\n0 1 2 \n\n1 2 3 4 5 6 7 8 9 \n"},
        {"grid_descending.grd", "3 3 0\n2 1 0 \n\n2 1 0 \n\n1 2 3 4 5 6 7 8 9 \n"},
        {"grid_equal_lines.grd", "3 3 0\n5 5 5 \n\n5 5 5 \n\n1 2 3 4 5 6 7 8 9 \n"},
        {"grid_long_token.grd", "3 3 0\n" + std::string(120, '1') + " 1 2 \n\n0 1 2 \n\n1 2 3 4 5 6 7 8 9 \n"},
        {"grid_undefined.grd", "3 3 0\n0 1 2 \n\n0 1 2 \n\n-1 -2 -3 -4 -5 -6 -7 -8 -9 \n"},
        {"grid_words.grd", "three by three\n"},
    };
}

// The files every reader of their kind takes whole.
const std::set<std::string>& SoundNames() {
    // Names are matched exactly against the lists above. A new file that is not entered here is
    // still offered, but only from the general list of inputs.
    static const std::set<std::string> names = {
        "three.txt",        "five.txt",         "lattice.txt",   "scattered.txt", "scattered_crlf_tabs.txt",
        "scattered_cr.txt", "across_lines.txt", "nos_valid.nos", "dca_valid.dca", "dca_fields.dca",
        "grid.grd",         "lattice.grd"};
    return names;
}

}  // namespace

SoakFiles::SoakFiles(const std::string& scratch) : folder(scratch), outputs(scratch + "/out") {
    // Creates the scratch folder as well when it does not exist yet, so this has to come before
    // the files are written.
    std::filesystem::create_directories(outputs);
    for (const auto& list : {PointFiles(), GridFiles()})
        for (const auto& [name, content] : list) {
            const std::string path = folder + "/" + name;
            WriteWholeFile(path, content);
            inputs.push_back(path);
            if (SoundNames().count(name)) sound.push_back(path);
        }
}

std::string SoakFiles::Mutation(SoakRandom& random) {
    // Works on a copy in memory, so the input file stays intact for later picks.
    std::string content = ReadWholeFile(random.Pick(inputs));
    static const std::vector<std::string> tokens = {
        "nan", "1e39",  "-",  std::string(1, '\0'), "\r", "\n", "9999999999", " ", ",", "-3.4e38", "e", ".",
        "\t",  "1e-45", "--1"};
    const int edits = random.Between(1, 4);
    for (int edit = 0; edit < edits; ++edit) {
        // An empty text uses position 0, because there is no index to draw. Erasing and inserting
        // are valid there; only overwriting a byte needs the check below.
        const std::size_t at = content.empty() ? 0 : std::size_t(random.Below(int(content.size())));
        switch (random.Below(5)) {
        case 0:
            if (!content.empty()) content[at] = char(random.Below(256));
            break;
        case 1: content.erase(at, std::size_t(random.Between(1, 12))); break;
        // Repeats a stretch in place: "1 2 3" with position 2 and length 3 becomes "1 2 32 3". A
        // length beyond the end is cut to what is left.
        case 2: content.insert(at, content.substr(at, std::size_t(random.Between(1, 40)))); break;
        case 3: content.insert(at, random.Pick(tokens)); break;
        // Cuts the text off at the position, which empties it when that is 0.
        default: content.resize(at); break;
        }
    }
    // Sixteen names are used in turn, so the seventeenth mutation overwrites the first and the
    // folder does not grow with the length of the walk.
    const std::string path = folder + "/mutation" + std::to_string(mutations++ % 16) + ".txt";
    WriteWholeFile(path, content);
    return path;
}

// Out of 100 draws, about 35 give a sound file, 25 any input, 20 a fresh mutation, 15 something
// the program wrote, 3 a missing file and 2 a folder in place of a file.
std::string SoakFiles::OpenPath(SoakRandom& random) {
    const int kind = random.Below(100);
    if (kind < 35) return random.Pick(sound);
    if (kind < 60) return random.Pick(inputs);
    if (kind < 80) return Mutation(random);
    if (kind < 95) {
        std::vector<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(outputs))
            if (entry.is_regular_file()) written.push_back(entry.path().string());
        // The order of a directory listing is unspecified; sorting makes the same seed pick the
        // same file when the folder holds the same names.
        std::sort(written.begin(), written.end());
        if (!written.empty()) return random.Pick(written);
        return random.Pick(inputs);
    }
    return kind < 98 ? folder + "/no such file.txt" : outputs;
}

std::string SoakFiles::SavePath(SoakRandom& random) {
    // Five names and seven extensions make only 35 paths, so a long walk soon saves over its own
    // files and meets the question about replacing them.
    static const std::vector<std::string> names = {"grid", "map", "same", "a b", "x"};
    static const std::vector<std::string> extensions = {".grd", ".xyz", ".ers", ".ERS", ".dxf", ".txt", ""};
    const int kind = random.Below(100);
    if (kind < 85) return outputs + "/" + random.Pick(names) + random.Pick(extensions);
    // The constructor does not create this folder, so the path has no parent to be written into.
    if (kind < 92) return folder + "/missing folder/" + random.Pick(names) + random.Pick(extensions);
    if (kind < 96) return folder + "/three.txt/inside.grd";                  // a file where a folder should be
    return outputs + "/" + std::string(230, 'n') + random.Pick(extensions);  // a name near the length limits
}

std::string SoakFiles::PrintPath(SoakRandom& random) {
    if (random.Chance(10)) return folder + "/missing folder/print.pdf";
    // With only three names, later prints go over the PDF files of earlier ones.
    return outputs + "/print" + std::to_string(random.Below(3)) + ".pdf";
}
