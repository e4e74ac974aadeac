#include "host/render/QuadMaterial.h"

#include <cstring>
#include <memory>

namespace host {
namespace {

class QuadShader final : public QSGMaterialShader {
public:
    QuadShader() {
        setShaderFileName(VertexStage, ":/host/render/quad.vert.qsb");
        setShaderFileName(FragmentStage, ":/host/render/quad.frag.qsb");
        setFlag(UpdatesGraphicsPipelineState);
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        std::memcpy(state.uniformData()->data(), state.combinedMatrix().constData(), 16 * sizeof(float));
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        constexpr int PICTURE_BINDING = 1;
        const auto& quads = static_cast<const QuadMaterial&>(*material);
        *texture = binding == PICTURE_BINDING ? quads.picture : quads.glyphs;
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }

    bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* pipeline, QSGMaterial* material,
                                     QSGMaterial*) override {
        pipeline->blendEnable = static_cast<const QuadMaterial&>(*material).blended;
        return true;
    }
};

} // namespace

QuadMaterial::QuadMaterial() {
    // The quads come batched and in order. With these flags Qt Quick neither reorders the opaque ones
    // nor merges and transforms vertices on the processor; the shader turns blending off where it can.
    setFlag(Blending | NoBatching);
}

QSGMaterialType* QuadMaterial::type() const {
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* QuadMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return std::make_unique<QuadShader>().release();
}

} // namespace host
