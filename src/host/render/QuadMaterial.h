#pragma once

#include <QSGMaterial>
#include <QSGTexture>

namespace host {

/// How one batch of quads is painted: tinted samples of a picture, of glyphs or of plain white.
class QuadMaterial final : public QSGMaterial {
public:
    QuadMaterial();

    [[nodiscard]] QSGMaterialType* type() const override;
    [[nodiscard]] QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    QSGTexture* picture = nullptr;
    QSGTexture* glyphs = nullptr;
    bool blended = true;
};

} // namespace host
