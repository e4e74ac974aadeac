#pragma once

#include <optional>
#include <string>

namespace quillaby {
class StructureObj;
}

namespace zok {

/// What the share popup posts.
struct ShareData {
    ShareData() = default;
    /// An item's name and uid, and its paragraphs run together.
    explicit ShareData(const quillaby::StructureObj& entry);

    std::string uid;
    std::string title;
    std::string desc;
    /// The popup has a default for each of these two.
    std::optional<std::string> image;
    std::optional<std::string> url;
};

} // namespace zok
