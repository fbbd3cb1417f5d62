// Look-up of the program's resources by name.  Each returns nullptr when there
// is no resource of that name.
#pragma once

#include "platform/resource_types.h"

const MenuTemplate* FindMenuResource(const char* name);
const AcceleratorTableTemplate* FindAcceleratorResource(const char* name);
const DialogTemplate* FindDialogResource(const char* name);
const IconResource* FindIconResource(const char* name);
