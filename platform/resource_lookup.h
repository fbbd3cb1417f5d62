// Look-up of the program's resources by name or number.  The window services
// declare what they need here; the tables themselves are data in resources/,
// which defines these functions, so the platform layer includes nothing above it.
// Each returns nullptr when there is no resource of that name or number.
#pragma once

#include "platform/resource_types.h"

const MenuTemplate* FindMenuResource(const char* name);
const AcceleratorTableTemplate* FindAcceleratorResource(const char* name);
const DialogTemplate* FindDialogResource(const char* name);
const IconResource* FindIconResource(const char* name);
// The text of string resource `id`: numbered message texts and the file filter.
const char* FindStringResource(unsigned id);
// The help page (a file name in the help folder) of a help context number.
const char* FindHelpPage(unsigned long context);
