/*
 * Ties module names to the classes that they stand for, in a dictionary for the library to look
 * them up in.
 */
#include "zok/assets/ClassLib.h"

#include "zok/view/ui/modules/Countdowns.h"
#include "zok/view/ui/modules/PeopleCounter.h"
#include "zok/view/ui/modules/PictureModules.h"

namespace zok {

quillaby::Library::Dictionary ClassLib() {
    using quillaby::Library;
    // The keys are plain strings, so renaming a class must leave its key as the page data spells
    // it.
    return {
        {"ImgModule", Library::classOf<ImgModule>()},
        {"DaysCounter", Library::classOf<DaysCounter>()},
        {"PitDaysCounter", Library::classOf<PitDaysCounter>()},
        {"FacebookModule", Library::classOf<FacebookModule>()},
        {"HelpMainModule", Library::classOf<HelpMainModule>()},
        {"PeopleCounter", Library::classOf<PeopleCounter>()},
    };
}

} // namespace zok
