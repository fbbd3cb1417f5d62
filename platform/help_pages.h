// The program's help pages: where they are and which page answers a help
// request.  The pages are HTML files in one folder, "help" beside the
// executables in the build tree or share/tessoral/help in an installation;
// the page of each context number is a resource (FindHelpPage).
#pragma once

#include <string>

#include "platform/types.h"

// The page every help folder has; HELP_INDEX shows it.
constexpr const char* HelpIndexPage = "index.html";

// The help folder of an executable in `executableFolder`: "help" beside it,
// else "../share/tessoral/help"; the first that holds the index page, or ""
// when neither does.
std::string FindHelpFolder(const std::string& executableFolder);

// The file in `folder` that answers `command` (HELP_INDEX, or HELP_CONTEXT
// with the context number `data`), or "" when the request names no page or
// its page is not there.  A context without a page of its own gets the index.
std::string HelpPagePath(const std::string& folder, UINT command, unsigned long data);
