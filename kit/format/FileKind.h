#pragma once
// Saying what a path is when it is not the plain file a reader or writer
// expected.

#include <sys/types.h>

namespace brindle {

// "it is a folder", "it is a device", ... for a mode that is not a regular
// file's.
const char* NotARegularFile(mode_t mode);

} // namespace brindle
