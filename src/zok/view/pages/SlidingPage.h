#pragma once

#include "quillaby/framework/view/pageManager/TesselPage.h"
#include "zok/view/Anim.h"
#include "zok/view/Design.h"

namespace zok {

/// A page of the main layer that comes and goes with the shared slide.
///
/// A subclass draws itself in `init` and calls `slideIn`. Everything that it owns is released when the
/// slide out has ended; what must stop as soon as it starts leaving belongs to `whileShown()`.
class SlidingPage : public quillaby::TesselPage {
protected:
    /// The transition that moves this page; item pages inside a section may use the inner one.
    [[nodiscard]] virtual Anim& transition() const { return AppModel::anim(); }
    /// Does nothing for a page that an address opened from its own `init` has sent away already.
    void slideIn();
    void hideAndDestroy() override;

    /// Owns callbacks until the page starts leaving: `delayCall(1, {whileShown(), [this] { ... }})`.
    [[nodiscard]] const base::Owner& whileShown() const { return _whileShown; }

    /// Tells the user that the section has nothing to show, in a message that closes by itself.
    void reportNoContent();
    /// Says the same on the page, in its face and colour, centred in that part of the screen. It stays for
    /// as long as the page, and the next visit, which may bring the module, builds the page anew.
    std::shared_ptr<TextField> addNoContentNote(const TextFormat& format, const Rect& area);

private:
    /// Ends for good, so that a callback made during the slide out is dead too.
    struct Shown : base::Owner {
        explicit Shown(const base::Owner* page) : Owner(page->lifetime()) {}
        void end() { endLifetime(); }
    };
    Shown _whileShown{this};
};

} // namespace zok
