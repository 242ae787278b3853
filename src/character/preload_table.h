#pragma once

#include "foundation/resources/resource_manager.h"

namespace harvelle {

/// The resources worth loading before the first character is drawn. Put it among the `Services` before the
/// `ResourceManager` is first used. Some rows are asked for only to learn that they are missing.
ResourceManager::PreloadTable SetupPreloads();

}  // namespace harvelle
