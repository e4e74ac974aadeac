#pragma once

#include "host/render/TextureCache.h"
#include "platform/DrawList.h"

#include <QSGNode>

#include <memory>
#include <vector>

namespace host {

/// A draw list in Qt Quick's scene graph: one child for each batch, reused from frame to frame.
class DrawListNode final : public QSGNode {
public:
    explicit DrawListNode(QQuickWindow& window);
    ~DrawListNode() override;

    void show(const platform::DrawList& list);
    /// Between frames: lets go of the textures that the last frame did not draw.
    void releaseUndrawn() { _textures.releaseUndrawn(); }

private:
    class BatchNode;

    BatchNode& attachedNode(std::size_t index);

    TextureCache _textures;
    std::vector<std::unique_ptr<BatchNode>> _nodes;
};

} // namespace host
