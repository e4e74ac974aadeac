/*
 * Reads queued files one at a time, the front item being the one in progress.
 */
#include "quillaby/framework/model/LoaderQueue.h"

#include "platform/Platform.h"

namespace quillaby {

void LoaderQueue::append(platform::File file, base::Callback<platform::Bytes> done) {
    _items.push_back({std::move(file), std::move(done)});
    if (_items.size() == 1)
        readFirst();
}

void LoaderQueue::readFirst() {
    platform::files().read(_items.front().file, {this, &LoaderQueue::onRead});
}

void LoaderQueue::onRead(platform::Bytes bytes) {
    const Item item = std::move(_items.front());
    // Removed before `done` runs, so that an `append` made from there sees the true length and
    // starts reading if the queue is idle.
    _items.pop_front();
    if (!_items.empty())
        readFirst();
    item.done(std::move(bytes));
}

} // namespace quillaby
