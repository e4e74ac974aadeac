/*
 * Turns a drag along the right edge into a choice of letter and, after release, into a delayed
 * jump to that letter's first product. onTouch claims one touch and follows it by its id,
 * setActiveLetter marks the letter under the finger, and announceJump starts the delay that ends
 * in jump(). Between drags the highlight follows the product on screen, through the view-changed
 * event. A touch that ends in another way than by release goes to dropChoice instead.
 */
#include "zok/view/pages/modules/friuts/FruitsAlphabet.h"

#include "base/Text.h"
#include "display/Stage.h"
#include "zok/view/ui/OverLayer.h"

#include <algorithm>

namespace zok {
namespace {

/// Null when the main layer shows no product.
Entry shownProduct() {
    const Entry entry = mainChain().at(1);
    return entry && entry->className == "FruitsItemPage" ? entry : nullptr;
}

} // namespace

// The highlight is added before the letters, so that it is drawn behind them.
FruitsAlphabet::FruitsAlphabet(const FruitsLetters& letters)
    : _highlight(add<Image>(texture("monthBtnSkinMint"))) {
    _highlight->setSize(LetterItem::side(), LetterItem::side());
    _highlight->setVisible(false);
    double top = 0;
    for (FruitsLetter& letter : inPolishOrder(letters)) {
        _letters.emplace_back(add<LetterItem>(std::move(letter)))->setY(top);
        top += LetterItem::side();
    }
    // The whole alphabet would run on under the bottom bar, out of the finger's reach.
    const double room = stageHeight() - 3 * headerHeight();
    // Letters 1280 high in a room of 960 give a scale of 0.75.
    if (top > room)
        setScale(room / top);
}

void FruitsAlphabet::setActiveLetter(int position) {
    if (_letters.empty())
        return;
    position = std::clamp(position, 1, static_cast<int>(_letters.size()));
    // A finger that moves within one letter changes nothing. After a release the letter is no
    // longer active, so the same position passes this test and is marked again.
    if (position == _activeLetter && _letters[position - 1]->active())
        return;
    // A previous value of 0 means that no letter was marked yet, and there is none to clear.
    if (const int previous = std::exchange(_activeLetter, position))
        _letters[previous - 1]->setActive(false);
    _letters[position - 1]->setActive(true);
    highlight(*_letters[position - 1]);
}

void FruitsAlphabet::build() {
    display::stage().touched.connect({_tracking, [this](const Touch& touch) { onTouch(touch); }});
    Model::addEventListener(Model::TESSEL_VIEW_CHANGED, {this, &FruitsAlphabet::onViewChanged});
    onViewChanged();
}

void FruitsAlphabet::onViewChanged() {
    const Entry product = shownProduct();
    if (!product) {
        // With no product on screen the strip stops following touches and gives up a pending jump,
        // which would otherwise open a product over the page that came instead.
        _tracking.cancel();
        _pendingJump.cancel();
        return;
    }
    for (const auto& letter : _letters) {
        if (letter->data.letter == initialOf(*product))
            highlight(*letter);
    }
}

void FruitsAlphabet::onTouch(const Touch& touch) {
    // The claim keeps the product's text from scrolling along.
    if (!_touchId && startsDrag(touch) && display::stage().touches().claim(touch.id, *this)) {
        _touchId = touch.id;
        _pendingJump.cancel();
    }
    // While no touch is claimed the optional is empty and so differs from any id: stray touches
    // end here.
    if (touch.id != _touchId)
        return;

    // globalToLocal undoes the strip's scale, so the unscaled side is the right divisor. With a
    // side of 40, a local y of 85 gives 3.125, the third letter.
    if (!touch.isOver())
        return setActiveLetter(base::toInt32(globalToLocal(touch.position).y / LetterItem::side() + 1));
    _touchId.reset();
    // The claimed touch has passed through setActiveLetter when it began, so the position is at
    // least 1 here.
    LetterItem& chosen = *_letters[_activeLetter - 1];
    chosen.setActive(false);
    if (touch.phase == TouchPhase::Ended)
        announceJump(chosen.data);
    else
        dropChoice();
}

bool FruitsAlphabet::startsDrag(const Touch& touch) const {
    if (touch.phase != TouchPhase::Began || _letters.empty())
        return false;
    // The menu, the legend's cross and the bottom bar lie over the strip or close to it.
    if (touch.target && touch.target->isWithin(*AppModel::overLayer()))
        return false;
    // The reach runs 40 units beyond both ends of the strip. Across, the right tenth of the stage
    // counts: from x = 576 on a stage 640 wide.
    const Rect reach = stageBounds().inset(-units(40));
    return touch.position.x >= 0.9 * stageWidth() && touch.position.y >= reach.y &&
           touch.position.y <= reach.bottom();
}

void FruitsAlphabet::highlight(const LetterItem& letter) {
    _highlight->setY(letter.y());
    _highlight->setVisible(true);
}

void FruitsAlphabet::announceJump(const FruitsLetter& letter) {
    setHeaderTitle("przejdź do: " + letter.letter);
    // The letter is captured by reference and belongs to an item of this strip. Tying the call to
    // _pendingJump lets a new drag call it off.
    juggler().delayCall(0.5, {_pendingJump, [this, &letter] { jump(letter); }});
}

void FruitsAlphabet::jump(const FruitsLetter& letter) {
    // A product that stays on screen does not set the title anew.
    if (shownProduct() == letter.items.front())
        dropChoice();
    else
        openPage(letter.url + backQuery());
}

void FruitsAlphabet::dropChoice() {
    onViewChanged();
    if (const Entry product = shownProduct())
        setHeaderTitle(base::toUpper(product->text("monthName").value_or("")));
}

} // namespace zok
