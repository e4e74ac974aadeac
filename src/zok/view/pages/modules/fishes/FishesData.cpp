/*
 * Marks the guide's categories and fishes when the XML arrives, so that a fish handed around alone
 * still tells its category and colour. The other screens rely on these attributes for textures,
 * text colours and the list to return to.
 */
#include "zok/view/pages/modules/fishes/FishesData.h"

#include <algorithm>
#include <array>

namespace zok {
namespace {

struct Light {
    std::string name;
    std::string color;
};

// The order matters: a category's position picks its light.
const std::array<Light, FishesData::CATEGORY_COUNT> LIGHTS{
    {{"green", "0x70daac"}, {"yellow", "0xf3bb43"}, {"red", "0xde695d"}}};

void mark(const base::Xml& category, int index) {
    const Light& light = LIGHTS[index];
    // The name picks the category's textures, so it must be one that the app has textures for.
    std::string name = category.attribute("name").value_or("");
    // A second category with the unknown name "blue" becomes "yellow", while the colour comes from
    // the position in any case.
    if (std::ranges::find(LIGHTS, name, &Light::name) == LIGHTS.end())
        name = light.name;

    category.setAttribute("name", name);
    category.setAttribute("color", light.color);
    category.setAttribute("index", std::to_string(index));
    for (const base::Xml& fish : category.children("item")) {
        fish.setAttribute("category", name);
        fish.setAttribute("color", light.color);
        fish.setAttribute("categoryIndex", std::to_string(index));
    }
}

} // namespace

std::vector<base::Xml> FishesData::categories() const {
    std::vector<base::Xml> categories = xml().children("category");
    // Marking and `fishes` both go through this cut, so no unmarked fish is listed.
    if (std::ssize(categories) > CATEGORY_COUNT)
        categories.resize(CATEGORY_COUNT);
    return categories;
}

std::vector<base::Xml> FishesData::fishes() const {
    std::vector<base::Xml> fishes;
    for (const base::Xml& category : categories())
        std::ranges::copy(category.children("item"), std::back_inserter(fishes));
    return fishes;
}

void FishesData::onXMLData() {
    for (int index = 0; const base::Xml& category : categories())
        mark(category, index++);
    // The base class gets its turn after the marking, so whatever it sets off finds the attributes
    // in place.
    ModuleData::onXMLData();
}

} // namespace zok
