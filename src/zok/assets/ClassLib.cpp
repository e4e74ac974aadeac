#include "zok/assets/ClassLib.h"

namespace zok {

quillaby::Library::Dictionary ClassLib() {
    return {};
}

} // namespace zok
