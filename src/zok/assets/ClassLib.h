#pragma once

#include "quillaby/utils/Library.h"

namespace zok {

/// The modules that the home page can show, by the names that its entry calls them.
[[nodiscard]] quillaby::Library::Dictionary ClassLib();

} // namespace zok
