/*
 * Gives model tests a fake server on the test platform's network, an AppModel pointed at that
 * server, and a running address controller. The constructor registers a small page tree for both
 * layers and then starts the controller, so a derived fixture can follow addresses from its own
 * constructor on.
 */
#pragma once

#include "quillaby/framework/Framework.h"
#include "quillaby/framework/controller/LumoAddressController.h"
#include "support/FakeServer.h"
#include "support/StageTest.h"
#include "zok/model/AppModel.h"
#include "zok/model/Navigation.h"

#include <gmock/gmock.h>

namespace zok {

/// The app's model and a server, without any page. Both layers follow addresses through tiny registries.
class ModelFixture : public test::StageTest {
protected:
    ModelFixture() {
        addLayer(
            MAIN_LAYER,
            R"(<page url="MainPage"/><page url="LunvarForm"/><page url="Tips"><page url="one"/></page>)");
        addLayer(OVER_LAYER, R"(<page url="FormPopup"/>)");
        _controller.init();
    }

    // Built in this order: the server stands before the model takes its root address, and the
    // scope, destroyed before the model, ends first.
    test::FakeServer server{platform.network};
    quillaby::Framework framework;
    AppModel model{test::FakeServer::ROOT};
    base::Scope scope;

private:
    static void addLayer(std::string_view layer, const std::string& pages) {
        Model::addView(layer);
        Model::setStructureData(base::Xml::parse("<site><pages>" + pages + "</pages></site>"), layer);
    }

    quillaby::LumoAddressController _controller;
};

} // namespace zok
