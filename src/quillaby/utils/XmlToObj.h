#pragma once

#include "amf/Value.h"
#include "base/Xml.h"

namespace quillaby {

/// Reads a document whose elements name their kind in a `type` attribute.
struct XmlToObj {
    /// One value per child element: an "Array" of `item`s, a "Boolean", an "int", a "String", or else an
    /// object.
    [[nodiscard]] static amf::Object parse(const base::Xml& document);
};

} // namespace quillaby
