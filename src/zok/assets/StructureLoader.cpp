/*
 * Reads a registry file of the application and stores its home address and structure under the
 * given layer; the main layer's document is also kept whole.
 */
#include "zok/assets/StructureLoader.h"

#include "base/Log.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace zok {

RegistryLoader::RegistryLoader(const std::string& path, std::string_view layer) {
    // The path is copied, but the layer stays a view, so its text must outlive the read.
    const auto onRead = [this, path, layer](const platform::Bytes& bytes) {
        const base::Xml registry = base::Xml::parse(bytes.value_or(""));
        // An unreadable file is parsed as empty text; a failed parse leaves the model untouched
        // and sends no "complete".
        if (!registry)
            return base::warn("cannot read the page registry ", path);

        Model::setHomeURL(registry.child("pages").attribute("homeURL").value_or(""), layer);
        Model::setStructureData(registry, layer);
        if (layer == MAIN_LAYER)
            Model::setStructureXml(registry);
        dispatchEvent(base::Event::COMPLETE);
    };
    platform::files().read(platform::File::application(path), {this, onRead});
}

} // namespace zok
