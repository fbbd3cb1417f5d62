// The dialog templates of each resource file, gathered by FindDialogResource.
#pragma once

#include <span>

#include "platform/resource_types.h"

// The settings dialogs of the Edit menu and the grid line dialog.
std::span<const DialogTemplate* const> EditDialogTemplates();
