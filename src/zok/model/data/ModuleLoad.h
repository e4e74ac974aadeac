#pragma once

#include "base/Callback.h"
#include "base/Xml.h"

namespace zok {

/// Brings one module's document into the cache: a copy from the device, and the server's if that is newer.
///
/// The load belongs to the app, so it fills the cache and the disk also when its caller is gone.
class ModuleLoad {
public:
    /// What the cache answers with, which may be no document; absent when a load is needed.
    [[nodiscard]] static std::optional<base::Xml> cached(std::string_view type);
    /// Answers once, as a later event, with the best document to be had or with none.
    static void start(const std::string& type, base::Callback<base::Xml> done);

private:
    ModuleLoad(std::string type, base::Callback<base::Xml> done)
        : _type(std::move(type)), _done(std::move(done)) {}

    void onRead(const base::Xml& copy) const;
    void download(const base::Xml& copy) const;
    [[nodiscard]] bool isStale(const base::Xml& copy) const;
    void remember(const base::Xml& document) const;

    std::string _type;
    base::Callback<base::Xml> _done;
};

} // namespace zok
