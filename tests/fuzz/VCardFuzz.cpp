// vCard files: any bytes are read without harm, and the records of a file
// that reads come back the same from the vCard written of them.

#include <cstdint>

#include "tests/fuzz/ContactsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brindle::fuzz::CheckRoundTrip({reinterpret_cast<const char*>(data), size}, "cards.vcf",
                                  brindle::ContactFormat::VCard);
    return 0;
}
