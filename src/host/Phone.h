#pragma once

/// The phone screen that a desktop window stands for, whatever its own size.
namespace host {

inline constexpr int PHONE_WIDTH = 640;
inline constexpr int PHONE_HEIGHT = 1136;
inline constexpr double PHONE_DPI = 326;

} // namespace host
