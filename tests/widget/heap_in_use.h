#pragma once

#include <cstddef>

namespace irotsumi::testing {

// Bytes the program holds on its heap now. Under AddressSanitizer this is
// the sanitizer's count of live allocations, which leaves out the freed
// blocks it keeps in quarantine; otherwise what malloc reports in use.
std::size_t HeapInUse();

}  // namespace irotsumi::testing
