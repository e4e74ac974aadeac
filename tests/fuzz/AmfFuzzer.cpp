// Feeds the AMF decoder arbitrary bytes. Whatever it accepts must survive being written and read again.

#include "amf/Decoder.h"
#include "amf/Encoder.h"
#include "amf/Packet.h"

#include <cstdlib>

namespace {

/// Compares bytes and not values, since not-a-number does not equal itself.
template <typename Decode, typename Encode>
void checkRoundTrip(std::string_view input, Decode decode, Encode encode) {
    const auto decoded = decode(input);
    if (!decoded)
        return;
    const std::string written = encode(*decoded);
    const auto reread = decode(written);
    if (!reread || encode(*reread) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(input, amf::decodeValue, amf::encodeValue);
    checkRoundTrip(input, amf::decodePacket, amf::encodePacket);
    return 0;
}
