#pragma once

#include "base/Singleton.h"
#include "quillaby/utils/DataObject.h"

#include <functional>
#include <vector>

namespace display {
class DisplayObject;
}

namespace quillaby {

/// Finds classes of display objects by name, in the tables registered with it.
class Library final : public base::Singleton<Library> {
public:
    /// Makes one object of the class.
    using Class = std::function<std::shared_ptr<display::DisplayObject>(const DataObject&)>;
    using Dictionary = std::map<std::string, Class, std::less<>>;

    /// The class of a type that is constructed from a data object.
    template <typename Type>
    [[nodiscard]] static Class classOf() {
        return [](const DataObject& data) { return std::make_shared<Type>(data); };
    }

    static void addClassesDictionary(Dictionary dictionary);
    /// From the first table that has the name; empty when none has.
    [[nodiscard]] static Class getClass(std::string_view name);

private:
    std::vector<Dictionary> _dictionaries;
};

} // namespace quillaby
