#pragma once

#include "zok/view/pages/modules/news/NewsSection.h"

#include <deque>

namespace zok {

class NewsThumbImage;

/// The certificates as a grid of thumbnails, which load one after another.
class NewsListPage final : public NewsSection {
protected:
    void init() override;
    void onShowAnim() override;
    void showItems(const std::vector<Entry>& items) override;

private:
    [[nodiscard]] std::shared_ptr<DisplayObject> makeCell(const Entry& item);
    void loadNextThumbnail();

    std::deque<std::shared_ptr<NewsThumbImage>> _waiting;
    bool _inPlace = false;
};

} // namespace zok
