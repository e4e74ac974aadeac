#pragma once

#include "platform/Files.h"

#include <deque>

namespace quillaby {

/// A named queue that reads files one after another.
class LoaderQueue : public base::Owner {
public:
    explicit LoaderQueue(std::string name) : name(std::move(name)) {}

    /// `done` is called after that of every file appended before.
    void append(platform::File file, base::Callback<platform::Bytes> done);

    const std::string name;

private:
    struct Item {
        platform::File file;
        base::Callback<platform::Bytes> done;
    };

    void readFirst();
    void onRead(platform::Bytes bytes);

    std::deque<Item> _items;
};

} // namespace quillaby
