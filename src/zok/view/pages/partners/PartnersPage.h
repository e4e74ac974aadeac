#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// An empty page: all that the user sees is its entry's background and header.
class PartnersPage final : public SlidingPage {
protected:
    void init() override { slideIn(); }
};

} // namespace zok
