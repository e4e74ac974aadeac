#pragma once

#include "amf/Value.h"
#include "base/EventDispatcher.h"
#include "base/Xml.h"

namespace quillaby {

/// A configuration record: the framework's defaults, overlaid with the values of a document.
class Config : public base::EventDispatcher {
public:
    explicit Config(const base::Xml& document);

    /// By name: "SERVER", "GATEWAY", "SERVICE_NAME", "FILES_PATH" and so on.
    amf::Object values;
};

} // namespace quillaby
