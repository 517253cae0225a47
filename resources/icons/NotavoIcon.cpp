// Notavo's icon (resource 100) drawn in 32 and 16 pixels: a ring-bound page
// of notes with coloured index tabs, the key words its items are filed under.
// '.' is transparent; the other letters are the palette's (PixelArt.h).

#include "resources/icons/IconArt.h"

namespace brindle::resources {

// One row a line, so that the source shows the picture.
// clang-format off
const char* const kNotavoIcon32[32] = {
    "................................",
    ".....kkkkkkkkkkkkkkkkkkkkkk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwk.....",
    ".....kwwwwwwwwwwwwwwwwwwwwkg....",
    "..kkkkkwwwwwwwwwwwwwwwwwwwkkkkk.",
    "..gggggwwRRRRRRRRRRRRwwwwwkRRRk.",
    ".....kwwwwwwwwwwwwwwwwwwwwkRRRk.",
    ".....kwwwwwwwwwwwwwwwwwwwwkRRRk.",
    "..kkkkkwwwwwwwwwwwwwwwwwwwkRRRk.",
    "..gggggwwtttttttttttttttwwkkkkk.",
    ".....kwwwwwwwwwwwwwwwwwwwwkg....",
    ".....kwwwwwwwwwwwwwwwwwwwwkkkkk.",
    "..kkkkkwwtttttttttttttwwwwkyyyk.",
    "..gggggwwwwwwwwwwwwwwwwwwwkyyyk.",
    ".....kwwwwwwwwwwwwwwwwwwwwkyyyk.",
    ".....kwwwtttttttttttttttwwkyyyk.",
    "..kkkkkwwwwwwwwwwwwwwwwwwwkkkkk.",
    "..gggggwwwwwwwwwwwwwwwwwwwkg....",
    ".....kwwwtttttttttttttwwwwkkkkk.",
    ".....kwwwwwwwwwwwwwwwwwwwwkLLLk.",
    "..kkkkkwwwwwwwwwwwwwwwwwwwkLLLk.",
    "..gggggwwtttttttttttttttwwkLLLk.",
    ".....kwwwwwwwwwwwwwwwwwwwwkLLLk.",
    ".....kwwwwwwwwwwwwwwwwwwwwkkkkk.",
    "..kkkkkwwtttttttttttttwwwwkg....",
    "..gggggwwwwwwwwwwwwwwwwwwwkg....",
    ".....kwwwwwwwwwwwwwwwwwwwwkg....",
    ".....kwwwwwwwwwwwwwwwwwwwwkg....",
    ".....kwwwwwwwwwwwwwwwwwwwwkg....",
    ".....kkkkkkkkkkkkkkkkkkkkkkg....",
    "......gggggggggggggggggggggg....",
    "................................",
};

const char* const kNotavoIcon16[16] = {
    "..kkkkkkkkkkk...",
    "..kwwwwwwwwwkkkk",
    "kkkkRRRRRRwwkRRk",
    "..kwwwwwwwwwkRRk",
    "..kwwwwwwwwwkkkk",
    "kkkktttttttwkg..",
    "..kwwwwwwwwwkkkk",
    "..kwtttttttwkyyk",
    "kkkkwwwwwwwwkyyk",
    "..kwtttttttwkkkk",
    "..kwwwwwwwwwkg..",
    "kkkktttttttwkkkk",
    "..kwwwwwwwwwkLLk",
    "..kwwwwwwwwwkLLk",
    "..kkkkkkkkkkkkkk",
    "...ggggggggggg..",
};
// clang-format on

} // namespace brindle::resources
