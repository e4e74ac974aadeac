#pragma once

#include "amf/Value.h"
#include "base/Callback.h"

#include <cstdint>

namespace zok {

/// Calls a method of the content server's service and gives the call's id. `onFailure` runs once, when
/// the server cannot be reached or every attempt has faulted.
///
/// A result may echo the arguments, so it must stay out of the log.
std::uint32_t callServer(std::string_view method, amf::Array arguments,
                         base::Callback<const amf::Value&> onResult = {}, base::Callback<> onFailure = {});

} // namespace zok
