/*
 * Each call names the content server's gateway and service to the AMF layer first, so callers need
 * not connect beforehand.
 */
#include "zok/model/Remote.h"

#include "quillaby/framework/remoting/AMFService.h"
#include "zok/model/AppModel.h"

namespace zok {

std::uint32_t callServer(std::string_view method, amf::Array arguments,
                         base::Callback<const amf::Value&> onResult, base::Callback<> onFailure) {
    using quillaby::AMFService;
    AMFService::connect(AppModel::AMF_GATEWAY(), AppModel::AMF_SERVICE);
    // The result callback precedes the arguments here, the reverse of this function's own
    // parameters.
    return AMFService::call(method, std::move(onResult), std::move(arguments), AMFService::DEFAULT_GATEWAY, 0,
                            std::move(onFailure));
}

} // namespace zok
