// Feeds the AMF decoder arbitrary bytes. Whatever it accepts must survive being written and read again, and
// no decoding may hold more memory than the allowance of its bytes.

#include "amf/Decoder.h"
#include "amf/Encoder.h"
#include "amf/Packet.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// What the heap holds, counted from when the hooks were set: what was taken earlier may be freed since.
std::int64_t held = 0;
std::int64_t peak = 0;

void onMalloc(const volatile void* /*memory*/, std::size_t size) {
    held += static_cast<std::int64_t>(size);
    peak = std::max(peak, held);
}

void onFree(const volatile void* memory) {
    held -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(memory)));
}

/// Beyond what the decoder holds for itself, whatever it reads.
constexpr std::size_t DECODER_BYTES = 16 * 1024;

template <typename Decode>
auto decodeWithinAllowance(std::string_view input, Decode decode) {
    const std::int64_t before = held;
    peak = held;
    auto decoded = decode(input);
    if (static_cast<std::size_t>(peak - before) > amf::Reader::allowanceFor(input.size()) + DECODER_BYTES)
        std::abort();
    return decoded;
}

/// Compares bytes and not values, since not-a-number does not equal itself.
template <typename Decode, typename Encode>
void checkRoundTrip(std::string_view input, Decode decode, Encode encode) {
    const auto decoded = decodeWithinAllowance(input, decode);
    if (!decoded)
        return;
    const std::string written = encode(*decoded);
    const auto reread = decode(written);
    if (!reread || encode(*reread) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(input, amf::decodeValue, amf::encodeValue);
    checkRoundTrip(input, amf::decodePacket, amf::encodePacket);
    return 0;
}
