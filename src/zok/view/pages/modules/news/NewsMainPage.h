#pragma once

#include "zok/view/pages/modules/news/NewsSection.h"

namespace zok {

/// The section of the news or the certificates: it opens one item, and keeps a close button above it.
class NewsMainPage final : public NewsSection {
protected:
    void init() override;
    void showItems(const std::vector<Entry>& items) override;

private:
    void close();
};

} // namespace zok
