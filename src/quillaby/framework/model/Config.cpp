/*
 * Builds a configuration by parsing the document and then filling in the defaults, which relies on
 * `merge` leaving existing keys alone.
 */
#include "quillaby/framework/model/Config.h"

#include "quillaby/utils/XmlToObj.h"

namespace quillaby {
namespace {

// The paths derive from the literal folder here, not from the document: overriding FILES_PATH
// leaves XML_PATH and the others as they are, and overriding LIBRARY_URL leaves MAIN_LOADER_URLS.
amf::Object defaults() {
    const std::string files = "files/";
    const std::string structure = files + "xml/structure.xml";
    const std::string library = files + "library.movie";
    return {
        {"SERVER", ""},
        {"GATEWAY", ""},
        {"SERVICE_NAME", "gmp"},
        {"SO_NAME", "sn"},
        {"FILES_PATH", files},
        {"XML_PATH", files + "xml/"},
        {"VIDEO_PATH", files + "video/"},
        {"SOUND_PATH", files + "sounds/"},
        {"FONTS_PATH", files + "fonts/"},
        {"MOVIE_PATH", files + "movies/"},
        {"STRUCTURE_XML_URL", structure},
        {"LIBRARY_URL", library},
        {"MAIN_LOADER_URLS", amf::Array{files + "fonts/main.font", library, structure}},
    };
}

} // namespace

Config::Config(const base::Xml& document) : values(XmlToObj::parse(document)) {
    values.merge(defaults());
}

} // namespace quillaby
