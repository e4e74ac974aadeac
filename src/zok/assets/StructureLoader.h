#pragma once

#include "base/EventDispatcher.h"
#include "zok/model/Navigation.h"

namespace zok {

/// Reads one layer's page registry into the model, and then sends "complete".
class RegistryLoader : public base::EventDispatcher {
protected:
    RegistryLoader(const std::string& path, std::string_view layer);
};

class StructureLoader final : public RegistryLoader {
public:
    StructureLoader() : RegistryLoader("xml/structure.xml", MAIN_LAYER) {}
};

class StructureOverLoader final : public RegistryLoader {
public:
    StructureOverLoader() : RegistryLoader("xml/structureOver.xml", OVER_LAYER) {}
};

} // namespace zok
