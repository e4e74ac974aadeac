#pragma once

#include "amf/Decoder.h"
#include "amf/Heap.h"
#include "amf/Hex.h"

namespace test {

/// Decodes a value with no more of the heap than the allowance of its bytes, beyond what the decoder holds
/// for itself whatever it reads.
inline HeapUse decodeWithinAllowance(const std::string& bytes, std::optional<amf::Value>& value) {
    static const std::size_t decoderBytes = [] {
        const std::string null = hex("01");
        return heapUseOf([&] { amf::decodeValue(null); }).peakBytes;
    }();
    return heapUseOf([&] { value = amf::decodeValue(bytes); },
                     amf::Reader::allowanceFor(bytes.size()) + decoderBytes);
}

} // namespace test
