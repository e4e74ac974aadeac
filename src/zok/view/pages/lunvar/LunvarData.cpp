/*
 * Builds the section's entries from the loaded document before the base class goes on with it, so
 * that they are in place by then; all of them share the same directions.
 */
#include "zok/view/pages/lunvar/LunvarData.h"

namespace zok {

void LunvarData::onXMLData() {
    const base::Xml directions = base::Xml::parse(R"(<directions showMenu="false" hMoves="true"/>)");
    buildItemEntries({.className = "ChallengesItem",
                      .complete = [&](quillaby::StructureObj& entry,
                                      const base::Xml&) { entry.set("directions", directions); },
                      .urlPrefix = "challenge_",
                      .firstOrd = 1,
                      .ring = false});
    ModuleData::onXMLData();
}

} // namespace zok
