#include "zok/Application.h"

#include "display/Stage.h"
#include "platform/Platform.h"
#include "quillaby/framework/Framework.h"
#include "zok/model/AppModel.h"
#include "zok/view/AppPreloader.h"

namespace zok {
namespace {

/// A write cut short by a kill leaves its temporary copy behind, and the user record's holds contact data.
void removeLeftovers() {
    platform::localStore().removeLeftovers();
    for (const char* folder : {AppModel::LOCAL_STORAGE, AppModel::RINGTONES_STORAGE})
        platform::files().removeLeftovers(platform::File::documents(folder));
}

} // namespace

struct Application::Parts {
    explicit Parts(const Settings& settings) : appModel(settings.server) {
        removeLeftovers();
        stage.add<AppPreloader>();
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    /// What is on screen ends first, while the models that it uses are still there.
    ~Parts() { stage.disposeChildren(); }

    quillaby::Framework framework;
    display::Stage stage;
    AppModel appModel;
};

Application::Application(const Settings& settings) : _parts(std::make_unique<Parts>(settings)) {}

Application::~Application() = default;

} // namespace zok
