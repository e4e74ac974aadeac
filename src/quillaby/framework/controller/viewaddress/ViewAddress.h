#pragma once

#include "quillaby/framework/controller/AddressHolder.h"

namespace quillaby {

using ViewAddressEvent = AddressEvent;

/// Holds the one address that all named layers share. So an address equal to the one opened last,
/// on whichever layer, is ignored: to rebuild a page, open another address first.
class ViewAddress final : public AddressHolder<ViewAddress> {
public:
    /// Takes a layer id, "#" and the address.
    static void setValue(std::string_view value) {
        const std::string address(base::beforeFirst(base::afterFirst(value, "#"), "#"));
        setViewId(base::beforeFirst(value, "#"));
        store(address);
    }

    /// The layer of the last `setValue`, whether or not that changed the address.
    [[nodiscard]] static std::string viewId() { return getInstance()._viewId; }
    static void setViewId(std::string_view viewId) { getInstance()._viewId = viewId; }

    /// The address of a named layer always begins with "/".
    [[nodiscard]] static bool getStrict() { return true; }
    static void setStrict(bool) {}

private:
    friend class Framework;
    ViewAddress() = default;

    std::string _viewId;
};

} // namespace quillaby
