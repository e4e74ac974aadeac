#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quillaby {

/// A named record of the local store. It holds one property, the bytes, and is written only by `flush`.
class SharedObject {
public:
    /// Reads the record.
    explicit SharedObject(std::string name);
    [[nodiscard]] static std::shared_ptr<SharedObject> getLocal(std::string name);

    /// Absent when nothing is stored; empty when something is stored that cannot be read.
    [[nodiscard]] const std::optional<std::string>& bytes() const { return _bytes; }
    void setBytes(std::string bytes);

    /// Writes the bytes if they changed, and tells whether the device now holds them.
    bool flush();
    /// Moves the stored record out of the way of the next flush, and tells whether it could.
    [[nodiscard]] bool setAside();

private:
    std::string _name;
    std::optional<std::string> _bytes;
    bool _changed = false;
};

} // namespace quillaby
