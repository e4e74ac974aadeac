/*
 * Fills the share text from a page entry, joining the plainText elements of its content in
 * document order with nothing between them.
 */
#include "zok/model/data/ShareData.h"

#include "quillaby/utils/structure/StructureObj.h"

namespace zok {

ShareData::ShareData(const quillaby::StructureObj& entry)
    : uid(entry.text("uid").value_or("")), title(entry.name) {
    for (const base::Xml& paragraph : entry.xml("content").children("plainText"))
        desc += paragraph.text();
}

} // namespace zok
