#pragma once

#include "display/ParticleEmitter.h"

namespace zok {

/// A burst of sparks for the bottom bar.
class BottomPexs final : public display::ParticleEmitter {
public:
    BottomPexs();

protected:
    void build() override;
};

} // namespace zok
