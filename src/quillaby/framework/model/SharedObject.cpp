/*
 * Holds a record's bytes in memory from construction on; a change stays pending until a flush
 * manages to write it.
 */
#include "quillaby/framework/model/SharedObject.h"

#include "platform/Files.h"
#include "platform/Platform.h"

namespace quillaby {

SharedObject::SharedObject(std::string name)
    : _name(std::move(name)), _bytes(platform::localStore().read(_name)) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(std::string name) {
    return std::make_shared<SharedObject>(std::move(name));
}

void SharedObject::setBytes(std::string bytes) {
    // Setting the same bytes again must not clear a pending change.
    _changed |= _bytes != bytes;
    _bytes = std::move(bytes);
}

bool SharedObject::flush() {
    if (_changed && platform::localStore().write(_name, *_bytes))
        _changed = false;
    return !_changed;
}

bool SharedObject::setAside() {
    if (!platform::localStore().setAside(_name))
        return false;
    // Unsaved bytes stay for the next flush.
    if (!_changed)
        _bytes.reset();
    return true;
}

} // namespace quillaby
