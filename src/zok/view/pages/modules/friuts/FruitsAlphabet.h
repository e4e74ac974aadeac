#pragma once

#include "zok/view/pages/modules/friuts/LetterItem.h"

namespace zok {

/// The strip of initials at the right edge. A drag along it jumps to the first product of a letter.
class FruitsAlphabet final : public Sprite {
public:
    /// Where the strip comes to rest, from the stage's left edge.
    [[nodiscard]] static double restingX() { return whole(stageWidth() - units(41)); }

    explicit FruitsAlphabet(const FruitsLetters& letters);

    /// Counted from 1; 0 before the first drag.
    [[nodiscard]] int activeLetter() const { return _activeLetter; }
    /// A position beyond either end is that end.
    void setActiveLetter(int position);
    void destroy() { dispose(); }

protected:
    void build() override;

private:
    void onViewChanged();
    void onTouch(const Touch& touch);
    [[nodiscard]] bool startsDrag(const Touch& touch) const;
    void highlight(const LetterItem& letter);
    void announceJump(const FruitsLetter& letter);
    void jump(const FruitsLetter& letter);
    /// Makes the highlight and the header say again what is on screen.
    void dropChoice();

    std::shared_ptr<Image> _highlight;
    std::vector<std::shared_ptr<LetterItem>> _letters;
    int _activeLetter = 0;
    std::optional<int> _touchId;
    base::Scope _tracking{this};
    base::Scope _pendingJump{this};
};

} // namespace zok
