#pragma once

#include "quillaby/framework/controller/lumoaddress/LumoAddress.h"
#include "quillaby/framework/controller/viewaddress/ViewAddress.h"
#include "quillaby/framework/model/Model.h"
#include "quillaby/framework/remoting/AMFService.h"
#include "quillaby/utils/Library.h"

namespace quillaby {

/// Owns the instances behind the framework's static facades, which work for as long as it lives.
class Framework {
    Model _model;
    ViewAddress _viewAddress;
    LumoAddress _lumoAddress;
    AMFService _amfService;
    Library _library;
};

} // namespace quillaby
