#pragma once

#include "display/Quad.h"
#include "support/StageTest.h"

namespace controls {

/// A stage, and a log of the events that a test listens to.
class ControlFixture : public test::StageTest {
protected:
    using Events = std::vector<std::string>;

    static std::shared_ptr<display::Quad> box(double width, double height) {
        return std::make_shared<display::Quad>(width, height);
    }

    void listen(base::EventDispatcher& sender, std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types)
            sender.addEventListener(
                type, {_listening, [this](base::Event& event) { _heard.emplace_back(event.type); }});
    }
    /// What was heard since the last time of asking.
    Events heard() { return std::exchange(_heard, {}); }

private:
    Events _heard;
    base::Scope _listening;
};

} // namespace controls
