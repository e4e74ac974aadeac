#include "zok/Application.h"

#include "display/Stage.h"

namespace zok {

struct Application::Parts {
    display::Stage stage;
};

Application::Application(const Settings& /*settings*/) : _parts(std::make_unique<Parts>()) {}

Application::~Application() = default;

} // namespace zok
