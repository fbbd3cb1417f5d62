// The help pages as built beside the executables: every help context of the
// program has its page, and every link, anchor and picture of every page
// resolves, so that no Help button and no link leads nowhere.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/help_pages.h"
#include "platform/resource_lookup.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

const std::string BuiltPages = std::string(TESSORAL_BINARY_DIR) + "/help";
const std::string SourcePages = std::string(TESSORAL_TEST_DATA) + "/../../help";

// A page's links (href and src, as written) and the anchors it defines.
struct Page {
    std::string title;
    std::vector<std::string> links;
    std::set<std::string> anchors;
};

Page ReadPage(const std::string& path) {
    const std::string html = ReadWholeFile(path);
    Page page;
    std::smatch found;
    if (std::regex_search(html, found, std::regex("<title>([^<]*)</title>"))) page.title = found[1];
    const std::regex link("(?:href|src)=\"([^\"]*)\"");
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) page.links.push_back((*it)[1]);
    const std::regex anchor("(?:name|id)=\"([^\"]*)\"");
    for (std::sregex_iterator it(html.begin(), html.end(), anchor), end; it != end; ++it) page.anchors.insert((*it)[1]);
    return page;
}

// The pages that are meant to be there: those of the source folder and the
// page made at build time (a built folder may still hold pages since
// removed).
std::vector<std::string> PageNames() {
    std::vector<std::string> names = {"batch-options.html"};
    for (const fs::directory_entry& entry : fs::directory_iterator(SourcePages))
        if (entry.path().extension() == ".html") names.push_back(entry.path().filename().string());
    return names;
}

bool External(const std::string& link) { return link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0; }

// The page a link of `from` leads to, relative to the pages' folder ("" for
// one within the same page), and its anchor.
void Resolve(const std::string& from, const std::string& link, std::string& target, std::string& anchor) {
    const std::size_t hash = link.find('#');
    target = link.substr(0, hash);
    anchor = hash == std::string::npos ? std::string() : link.substr(hash + 1);
    if (target.empty()) target = from;
}

}  // namespace

TEST(HelpPages, EveryHelpContextOfTheProgramHasItsPage) {
    struct Context {
        unsigned long number;
        const char* asker;
    };
    const Context contexts[] = {
        {1, "point information"},       {2, "contour lines"},       {3, "3d rotation"}, {4, "grid line coordinates"},
        {5, "generation options"},      {6, "generation progress"}, {7, "title"},       {8, "surface z-ratio"},
        {9, "view data point options"}, {HelpContextCoordinateSystem, "coordinate system"},
    };
    ASSERT_EQ(FindHelpFolder(TESSORAL_BINARY_DIR), BuiltPages);
    EXPECT_EQ(HelpPagePath(BuiltPages, HELP_INDEX, 0), BuiltPages + "/index.html");
    std::set<std::string> pages;
    for (const Context& c : contexts) {
        const char* page = FindHelpPage(c.number);
        ASSERT_NE(page, nullptr) << c.asker;
        EXPECT_EQ(HelpPagePath(BuiltPages, HELP_CONTEXT, c.number), BuiltPages + "/" + page) << c.asker;
        EXPECT_NE(std::string(page), "index.html") << c.asker;
        EXPECT_TRUE(pages.insert(page).second) << c.asker << " shares its page";
    }
}

TEST(HelpPages, EveryLinkAnchorAndPictureResolves) {
    std::vector<std::string> faults;
    std::map<std::string, Page> pages;
    for (const std::string& name : PageNames()) pages[name] = ReadPage(BuiltPages + "/" + name);
    for (const auto& [name, page] : pages) {
        if (page.title.empty()) faults.push_back(name + ": no title");
        for (const std::string& link : page.links) {
            if (External(link)) continue;
            std::string target, anchor;
            Resolve(name, link, target, anchor);
            const fs::path file = fs::path(BuiltPages) / target;
            if (target.find("..") != std::string::npos || target[0] == '/')
                faults.push_back(name + ": " + link + " leads out of the pages");
            else if (!fs::is_regular_file(file))
                faults.push_back(name + ": " + link + " is not there");
            else if (!anchor.empty() && ReadPage(file.string()).anchors.count(anchor) == 0)
                faults.push_back(name + ": " + link + " has no such anchor");
        }
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << list;
}

TEST(HelpPages, EveryPageCanBeReachedFromTheIndex) {
    std::set<std::string> reached = {"index.html"};
    std::deque<std::string> next = {"index.html"};
    while (!next.empty()) {
        const std::string name = next.front();
        next.pop_front();
        for (const std::string& link : ReadPage(BuiltPages + "/" + name).links) {
            std::string target, anchor;
            Resolve(name, link, target, anchor);
            if (!External(link) && fs::path(target).extension() == ".html" && reached.insert(target).second)
                next.push_back(target);
        }
    }
    for (const std::string& name : PageNames()) EXPECT_TRUE(reached.count(name)) << name << " has no way in";
}

// The build tree keeps the pages in help/ beside the executables, an
// installation in share/tessoral/help beside bin/; a folder without its
// index is no help folder, and a page that is missing is no answer (the
// callers then say that help is not available).
TEST(HelpPages, RequestsFindTheirFolderAndPageOrNothing) {
    const std::string root = ScratchFolder();
    EXPECT_EQ(FindHelpFolder(root), "");
    fs::create_directories(root + "/help");
    EXPECT_EQ(FindHelpFolder(root), "");
    ASSERT_TRUE(WriteWholeFile(root + "/help/index.html", "<title>Contents</title>"));
    EXPECT_EQ(FindHelpFolder(root), root + "/help");

    fs::create_directories(root + "/bin");
    fs::create_directories(root + "/share/tessoral/help");
    ASSERT_TRUE(WriteWholeFile(root + "/share/tessoral/help/index.html", "<title>Contents</title>"));
    EXPECT_EQ(FindHelpFolder(root + "/bin"), root + "/bin/../share/tessoral/help");

    const std::string folder = root + "/help";
    EXPECT_EQ(HelpPagePath(folder, HELP_INDEX, 0), folder + "/index.html");
    EXPECT_EQ(HelpPagePath(folder, HELP_CONTEXT, 5), "");  // its page is missing
    ASSERT_TRUE(WriteWholeFile(folder + "/" + FindHelpPage(5), "<title>Options</title>"));
    EXPECT_EQ(HelpPagePath(folder, HELP_CONTEXT, 5), folder + "/" + FindHelpPage(5));
    EXPECT_EQ(HelpPagePath(folder, HELP_CONTEXT, 99), folder + "/index.html");  // no page of its own
    EXPECT_EQ(HelpPagePath(folder, HELP_QUIT, 0), "");
    EXPECT_EQ(HelpPagePath("", HELP_INDEX, 0), "");
}
