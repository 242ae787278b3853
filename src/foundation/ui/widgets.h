#pragma once

// All that a template is built from; docs/interface.md shows how.
#include "foundation/ui/control_look.h"
#include "foundation/ui/controls.h"
#include "foundation/ui/surfaces.h"
#include "foundation/ui/swap_tint.h"
