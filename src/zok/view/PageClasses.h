#pragma once

namespace zok {

/// Tells the framework which class draws each `className` of the two page registries.
void registerPageClasses();

} // namespace zok
