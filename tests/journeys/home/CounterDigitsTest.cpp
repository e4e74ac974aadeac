/*
 * Measures the drawn glyphs of the counters on the home page and the campaign page and checks that
 * their digits share one top and one bottom and are as tall as a capital. A count with all ten
 * digits feeds the first two counters; a change of date then brings another home module for the
 * third. The text fields of each counter go through the same helper, which gathers their ink and
 * compares it in stage pixels.
 */
#include "HomeJourney.h"
#include "display/Painter.h"

#include <algorithm>

namespace zok {
namespace {

/// The ink of a text's glyphs, from the highest top to the lowest bottom, in stage pixels.
struct Ink {
    // The limits start inverted and far out, so the first quad replaces all four.
    double highestTop = 1e9;
    double lowestTop = -1e9;
    double highestBottom = 1e9;
    double lowestBottom = -1e9;

    void add(const TextField& text) {
        // Corners 0 and 2 of a quad serve as its top and bottom; localToGlobal() makes fields of
        // different scales comparable.
        for (const auto& quad : display::Painter::record(const_cast<TextField&>(text)).quads) {
            const double top = text.localToGlobal({0, quad[0].y}).y;
            const double bottom = text.localToGlobal({0, quad[2].y}).y;
            highestTop = std::min(highestTop, top);
            lowestTop = std::max(lowestTop, top);
            highestBottom = std::min(highestBottom, bottom);
            lowestBottom = std::max(lowestBottom, bottom);
        }
    }
};

/// Figures that stand on one line begin and end at one height, as high as the display face's capitals.
void expectLiningFigures(const std::vector<std::shared_ptr<TextField>>& texts) {
    ASSERT_FALSE(texts.empty());
    Ink figures;
    for (const auto& text : texts)
        figures.add(*text);
    // Figures of uneven height, as in an old-style face, would spread past these two pixels.
    EXPECT_LE(figures.lowestTop - figures.highestTop, 2) << texts.front()->text();
    EXPECT_LE(figures.lowestBottom - figures.highestBottom, 2) << texts.front()->text();

    const TextField& sample = *texts.front();
    const TextField capital(0, 0, "H", bigFont(sample.shownSize(), WHITE), TextFit::GrowBoth);
    Ink capitals;
    capitals.add(capital);
    // The capital stands on no stage, so its ink is in its own units. A sample 40 high that covers
    // 60 stage pixels gives a scale of 1.5.
    const double scale = sample.stageBounds().height / sample.height();
    const double capitalHeight = scale * (capitals.lowestBottom - capitals.highestTop);
    EXPECT_NEAR(figures.lowestBottom - figures.highestTop, capitalHeight, 0.1 * capitalHeight);
}

std::vector<std::shared_ptr<TextField>> cellFigures(const test::Driver& user) {
    std::vector<std::shared_ptr<TextField>> figures;
    for (const auto& cell : user.findAll<CounterItem>()) {
        // The cell with the word holds letters, whose heights would spoil the measurement.
        if (cell->str() != "osób")
            figures.push_back(std::dynamic_pointer_cast<TextField>(cell->txt().shared_from_this()));
    }
    return figures;
}

using CounterDigits = HomeJourney;

TEST_F(CounterDigits, StandOnOneLineInEveryCounter) {
    server.setResult(COUNT_METHOD, 1234567890);
    platform.clock.setDate(APPEAL_DAY);
    startAtHome();
    ASSERT_EQ(cells(), "1 2 3 4 5 6 7 8 9 0 osób");
    expectLiningFigures(cellFigures(user));

    open("Lunvar");
    expectLiningFigures({user.findText("1 234 567 890")});

    // The date changes while another page shows, and the home page opened next picks its module by
    // it.
    open("DayInfo");
    platform.clock.setDate(TAX_DAY);
    open("MainPage");
    ASSERT_TRUE(user.sees("DO ROZLICZENIA PIT"));
    expectLiningFigures(cellFigures(user));
}

} // namespace
} // namespace zok
