/*
 * Listens before it loads, so that even an immediate answer reaches `onData`; the page stays
 * hidden until a subclass calls `reveal`, which waits before it slides in.
 */
#include "zok/view/pages/gifts/GiftModulePage.h"

namespace zok {
namespace {

constexpr double REVEAL_DELAY = 0.4;

} // namespace

void GiftModulePage::init() {
    setVisible(false);
    _gifts.emplace(data());
    _gifts->addEventListener(ModuleData::ON_DATA, {whileShown(), [this] { onData(*_gifts); }});
    _gifts->load();
}

void GiftModulePage::reveal() {
    const auto show = [this] {
        setVisible(true);
        slideIn();
    };
    juggler().delayCall(REVEAL_DELAY, {whileShown(), show});
}

} // namespace zok
