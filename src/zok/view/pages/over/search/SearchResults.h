#pragma once

#include "zok/view/Design.h"

namespace zok {

class SearchReultList;

/// What one search brought: the list of its hits, or a message.
class SearchResults final : public Sprite {
public:
    /// Searches what is loaded at this moment. The view must be on the stage.
    void search(std::string_view str);
    void destroy() { dispose(); }

protected:
    void build() override;

private:
    void onHitPicked();
    void removeList();

    std::shared_ptr<TextField> _message;
    std::shared_ptr<SearchReultList> _list;
};

} // namespace zok
