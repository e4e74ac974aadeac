#pragma once

#include "base/Text.h"
#include "quillaby/framework/EventHub.h"
#include "quillaby/framework/controller/AddressEvent.h"
#include "quillaby/framework/controller/BrowserBridge.h"

namespace quillaby {

/// The base of a static facade that stores one address and sends an AddressEvent when it changes.
template <typename Holder>
class AddressHolder : public EventHub<Holder>, public BrowserBridge {
public:
    [[nodiscard]] static std::string getValue() {
        return self()._value.empty() && Holder::getStrict() ? "/" : self()._value;
    }
    [[nodiscard]] static std::string getPath() { return address().path(); }
    [[nodiscard]] static std::vector<std::string> getPathNames() { return address().pathNames(); }
    [[nodiscard]] static std::string getQueryString() { return address().queryString(); }
    [[nodiscard]] static std::vector<std::string> getParameterNames() { return address().parametersNames(); }
    [[nodiscard]] static std::optional<std::string> getParameter(std::string_view name) {
        return address().parameter(name);
    }

    /// Hooks that are called after the listeners of the event.
    static void setOnChange(base::Callback<> hook) { self()._onChange = std::move(hook); }
    static void setOnInit(base::Callback<> hook) { self()._onInit = std::move(hook); }

    /// Opens the parent path: "/a/b" and "/a/b/" both lead to "/a/".
    static void up() {
        std::string path = getPath();
        if (path.ends_with('/'))
            path.pop_back();
        store(path.substr(0, path.size() - base::afterLast(path, "/").size()));
    }

    /// Opens the same path with another query.
    static void setParametersObj(const std::map<std::string, std::string>& parameters) {
        std::vector<std::string> pairs;
        for (const auto& [name, value] : parameters)
            pairs.push_back(name + "=" + value);
        store(base::join(getPathNames(), "/") + (pairs.empty() ? "" : "?") + base::join(pairs, "&"));
    }

    /// Forgets the address, so that the next one is a change whatever it is.
    static void clear() { self()._value.clear(); }

protected:
    /// An address equal to the stored one is ignored.
    static void store(std::string_view text) {
        std::string value(text == UNDEFINED ? "" : text);
        if (Holder::getStrict() && !value.starts_with('/'))
            value.insert(value.begin(), '/');
        if (value == self()._value)
            return;
        self()._value = std::move(value);
        announce(AddressEvent::CHANGE);
    }

    static void announce(std::string_view type) {
        Holder::dispatchEvent(type, address());
        hookOf(type)();
    }

    [[nodiscard]] static bool isAwaited(std::string_view type) {
        return Holder::hasEventListener(type) || hookOf(type);
    }

private:
    static AddressHolder& self() { return Holder::getInstance(); }
    static AddressEvent address() { return {getValue()}; }
    static base::Callback<> hookOf(std::string_view type) {
        return type == AddressEvent::INIT ? self()._onInit : self()._onChange;
    }

    std::string _value;
    base::Callback<> _onChange;
    base::Callback<> _onInit;
};

} // namespace quillaby
