// Contavo's icon (resource 100) drawn in 32 and 16 pixels: an address card
// with a title band, a person beside the lines of their entry, and the slot
// that holds the card in a card file.
// '.' is transparent; the other letters are the palette's (PixelArt.h).

#include "resources/icons/IconArt.h"

namespace brindle::resources {

// One row a line, so that the source shows the picture.
// clang-format off
const char* const kContavoIcon32[32] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnk..",
    ".knnccccccnnnnnnnnnnnnnnnnnnnkg.",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnkg.",
    ".kwwwwwwwwwwwwwwwwwwwwwwwwwwwkg.",
    ".kwwwwwwwwwwwwwwwwwwwwwwwwwwwkg.",
    ".kwwwwwyyywwwwwwwwwwwwwwwwwwwkg.",
    ".kwwwwyyyyywwwwkkkkkkkkkkkkwwkg.",
    ".kwwwwyyyyywwwwwwwwwwwwwwwwwwkg.",
    ".kwwwwyyyyywwwwwwwwwwwwwwwwwwkg.",
    ".kwwwwwyyywwwwwggggggggggwwwwkg.",
    ".kwwwwwwywwwwwwwwwwwwwwwwwwwwkg.",
    ".kwwwBBwwwBBwwwwwwwwwwwwwwwwwkg.",
    ".kwwBBBBRBBBBwwggggggggggggwwkg.",
    ".kwwBBBBBBBBBwwwwwwwwwwwwwwwwkg.",
    ".kwwBBBBBBBBBwwwwwwwwwwwwwwwwkg.",
    ".kwwBBBBBBBBBwwgggggggwwwwwwwkg.",
    ".kwwBBBBBBBBBwwwwwwwwwwwwwwwwkg.",
    ".kwwwwwwwwwwwwwwwwwwwwwwwwwwwkg.",
    ".kwwwwwwwwwwkkkkkkkwwwwwwwwwwkg.",
    ".kwwwwwwwwwww.....wwwwwwwwwwwkg.",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkg.",
    "...gggggggggggggggggggggggggggg.",
    "...gggggggggggggggggggggggggggg.",
    "................................",
    "................................",
    "................................",
};

const char* const kContavoIcon16[16] = {
    "................",
    "................",
    "kkkkkkkkkkkkkkk.",
    "knnnnnnnnnnnnnk.",
    "kwwwwwwwwwwwwwkg",
    "kwwyywwwkkkkkwkg",
    "kwyyyywwwwwwwwkg",
    "kwwyywwwggggwwkg",
    "kwBBBBwwwwwwwwkg",
    "kBBBBBBwgggggwkg",
    "kBBBBBBwwwwwwwkg",
    "kBBBBBBwgggwwwkg",
    "kwwwwwwwwwwwwwkg",
    "kwwwwwwwwwwwwwkg",
    "kkkkkkkkkkkkkkkg",
    ".ggggggggggggggg",
};
// clang-format on

} // namespace brindle::resources
