// The Qt backend.  This header is free of Qt so that the program's entry can
// include it.
#pragma once

#include <memory>

#include "platform/profile.h"

// Creates the application object and installs the backend; call once, first.
void InstallQtBackend(int& argc, char** argv);
// Removes the backend and the application object; call once, last, before
// main returns (Qt must not be torn down among the program's statics).
void UninstallQtBackend();
// The settings store kept on disk between runs; the program's entry installs it.
std::unique_ptr<ProfileStore> CreateQtProfileStore();
