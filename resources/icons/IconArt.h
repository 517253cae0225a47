#pragma once
// The icons' pixel rows, one file of drawings for each program.

namespace brindle::resources {

extern const char* const kContavoIcon32[32];
extern const char* const kContavoIcon16[16];
extern const char* const kNotavoIcon32[32];
extern const char* const kNotavoIcon16[16];

} // namespace brindle::resources
