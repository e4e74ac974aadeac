/*
 * Turns each frame's draw list into scene graph nodes. Every batch with quads gets a node from a
 * pool that grows but does not shrink; the node copies the quads into its vertex buffer and takes
 * its textures from the shared cache. Nodes left over are detached and kept for later frames, and
 * the cache is told last that the frame has ended.
 */
#include "host/render/DrawListNode.h"

#include "host/render/QuadMaterial.h"

#include <algorithm>
#include <bit>
#include <span>

namespace host {
namespace {

using platform::DrawList;

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
constexpr std::size_t CORNERS = std::tuple_size_v<DrawList::Quad>;
constexpr std::size_t FEWEST_QUADS = 16;

// Both objects are static because the set points at the attributes, and each geometry keeps a
// reference to the set.
const QSGGeometry::AttributeSet& vertexLayout() {
    using Attribute = QSGGeometry::Attribute;
    static const std::array ATTRIBUTES{
        Attribute::create(0, 2, QSGGeometry::FloatType, true),  // x, y
        Attribute::create(1, 2, QSGGeometry::FloatType),        // u, v
        Attribute::create(2, 4, QSGGeometry::UnsignedByteType), // tint
        Attribute::create(3, 1, QSGGeometry::FloatType),        // source
    };
    static_assert(sizeof(DrawList::Vertex) == 5 * sizeof(float) + 4);
    static const QSGGeometry::AttributeSet LAYOUT{ATTRIBUTES.size(), sizeof(DrawList::Vertex),
                                                  ATTRIBUTES.data()};
    return LAYOUT;
}

} // namespace

class DrawListNode::BatchNode final : public QSGGeometryNode {
public:
    BatchNode() {
        _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&_geometry);
        setMaterial(&_material);
        // The node vector owns the batch nodes, so the scene graph must not delete them with their
        // parent.
        setFlag(OwnedByParent, false);
    }

    void show(std::span<const DrawList::Quad> quads, const DrawList::Batch& batch, TextureCache& textures) {
        // Room grows to a power of two, at least 16, so that slowly growing batches seldom
        // allocate: 20 quads get room for 32.
        if (quads.size() > room().size())
            grow(std::bit_ceil(std::max(quads.size(), FEWEST_QUADS)));
        // A geometry cannot shrink without allocating, so its spare room holds quads of no area.
        const auto spare = std::ranges::copy(quads, room().begin()).out;
        std::fill(spare, room().end(), DrawList::Quad());

        _material.picture = textures.textureOf(batch.picture);
        _material.glyphs = textures.textureOf(batch.glyphs);
        _material.blended = batch.blended;
        markDirty(DirtyGeometry | DirtyMaterial);
    }

private:
    std::span<DrawList::Quad> room() {
        return {static_cast<DrawList::Quad*>(_geometry.vertexData()), _geometry.vertexCount() / CORNERS};
    }

    // Allocating does not keep the old contents, so the indices are written anew for the whole
    // room, and show() then fills all the vertices. The second quad, whose first vertex is 4, gets
    // 4, 5, 6, 4, 6, 7.
    void grow(std::size_t quads) {
        _geometry.allocate(static_cast<int>(quads * CORNERS), static_cast<int>(quads * QUAD_INDICES.size()));
        std::uint32_t* index = _geometry.indexDataAsUInt();
        for (std::uint32_t first = 0; first < quads * CORNERS; first += CORNERS) {
            for (const std::uint32_t corner : QUAD_INDICES)
                *index++ = first + corner;
        }
    }

    QSGGeometry _geometry{vertexLayout(), 0, 0, QSGGeometry::UnsignedIntType};
    QuadMaterial _material;
};

DrawListNode::DrawListNode(QQuickWindow& window) : _textures(window) {}

DrawListNode::~DrawListNode() {
    removeAllChildNodes();
}

void DrawListNode::show(const DrawList& list) {
    std::size_t used = 0;
    for (const auto& batch : list.batches) {
        const auto quads = std::span(list.quads).subspan(batch.firstQuad, batch.quadCount);
        // An empty batch takes no node, so the index counts drawn batches and not list positions.
        if (!quads.empty())
            attachedNode(used++).show(quads, batch, _textures);
    }
    // The attached nodes are always the first ones in the vector. After a frame of three batches
    // and one of a single batch, nodes 1 and 2 are detached; they are later appended in that order
    // again, so children keep the order of the batches, which is the order of drawing for blended
    // ones.
    for (const auto& spare : std::span(_nodes).subspan(used)) {
        if (spare->parent())
            removeChildNode(spare.get());
    }
    _textures.endFrame();
}

DrawListNode::BatchNode& DrawListNode::attachedNode(std::size_t index) {
    // Callers ask for indices in rising order, so an index is at most one past the end.
    if (index == _nodes.size())
        _nodes.push_back(std::make_unique<BatchNode>());
    BatchNode& node = *_nodes[index];
    if (!node.parent())
        appendChildNode(&node);
    return node;
}

} // namespace host
