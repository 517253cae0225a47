/*
 * Supplies toolbar definitions and the pictures for their buttons. A definition starts as a list
 * of entries and is written out as bytes; a caller who wants entries gets those bytes parsed
 * again, so both ways of asking rest on the same data. The bitmap number in an entry is what ties
 * it to a picture, which is drawn from rows of letters at each request. Nothing is kept between
 * calls, so they may come in any order.
 */
#include "ToolbarResources.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "resources/contavo/ContavoToolbar.h"
#include "resources/notavo/NotavoToolbar.h"
#include "resources/pixelart/PixelArt.h"

namespace brindle::resources {

namespace {

// Appends the low byte first, whatever the byte order of the machine: 501 is 0x01F5 and becomes F5
// 01.
void Word(std::string& bytes, std::uint16_t word) {
    bytes.push_back(static_cast<char>(word & 0xFF));
    bytes.push_back(static_cast<char>(word >> 8));
}

// The resource's bytes: the number of entries, then each entry's bitmap and
// command (for a gap: 0 and its width), little-endian.
std::string Bytes(const std::vector<ToolbarEntry>& entries) {
    std::string bytes;
    // The count includes the gaps. Notavo's bar has 8 buttons and 3 gaps, so it begins 0B 00 and
    // takes 2 + 11 * 4 = 46 bytes.
    Word(bytes, static_cast<std::uint16_t>(entries.size()));
    for (const ToolbarEntry& entry : entries) {
        // A gap needs no special case, as its entry already holds 0 and the width: 00 00 08 00 for
        // 8 pixels.
        Word(bytes, entry.bitmap);
        Word(bytes, entry.command);
    }
    return bytes;
}

// The sizes are compared first because std::equal is given no end for `b` and would read past a
// shorter one. The casts are needed because toupper is undefined for negative values, which a
// plain char may hold.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Each drawing is 20 strings of 20 letters, four strings to a source line, so the first line holds
// rows 0 to 3 from the top. If a string were left out, the array would still have 20 elements but
// end in a null pointer, which FromPixelRows would read as a row.
constexpr const char* kAbout[20] = {
    "....................", ".......nnnnnn.......", ".....nnBBBBBBnn.....", "....nBBBBBBBBBBn....",
    "...nBBBBBwwBBBBBn...", "...nBBBBBwwBBBBBn...", "..nBBBBBBBBBBBBBBn..", "..nBBBBBwwwBBBBBBn..",
    "..nBBBBBBwwBBBBBBn..", "..nBBBBBBwwBBBBBBn..", "..nBBBBBBwwBBBBBBn..", "..nBBBBBBwwBBBBBBn..",
    "..nBBBBBBwwBBBBBBn..", "...nBBBBwwwwBBBBn...", "...nBBBBBBBBBBBBn...", "....nBBBBBBBBBBn....",
    ".....nnBBBBBBnn.....", ".......nnnnnn.......", "....................", "...................."};
constexpr const char* kOpen[20] = {
    "....................", "....................", "...........kkk......", "..........k...k.k...",
    "...............kk...", "..kkkk.........kkk..", ".kyyyyk.............", ".kywywkkkkkkkkk.....",
    ".kwywywywywywyk.....", ".kywywywywywywk.....", ".kwywywkkkkkkkkkkk..", ".kywywkoooooooooook.",
    ".kwywkoooooooooook..", ".kywkoooooooooook...", ".kwkoooooooooook....", ".kkoooooooooook.....",
    ".kkkkkkkkkkkkk......", "....................", "....................", "...................."};
constexpr const char* kSave[20] = {
    "....................", "..kkkkkkkkkkkkkkkk..", "..knnkwwwwwwwwknnk..", "..knnkwwwwwwwwknnk..",
    "..knnkwggggggwknnk..", "..knnkwwwwwwwwknnk..", "..knnkwggggggwknnk..", "..knnkwwwwwwwwknnk..",
    "..knnnkkkkkkkknnnk..", "..knnnnnnnnnnnnnnk..", "..knnnnnnnnnnnnnnk..", "..knnnkkkkkkkkknnk..",
    "..knnnk..kk...knnk..", "..knnnk..kk...knnk..", "..knnnk..kk...knnk..", "..knnnk..kk...knnk..",
    "...kkkkkkkkkkkkkkk..", "....................", "....................", "...................."};
constexpr const char* kCut[20] = {
    "....................", "......k.....k.......", "......k.....k.......", "......k.....k.......",
    "......kk...kk.......", ".......k...k........", ".......kk.kk........", "........k.k.........",
    "........kkk.........", ".........k..........", "........nkn.........", ".......n...n........",
    ".....nnn...nnn......", "....n..n...n..n.....", "...n...n...n...n....", "...n...n...n...n....",
    "...n..n.....n..n....", "....nn.......nn.....", "....................", "...................."};
constexpr const char* kCopy[20] = {
    "....................", "..kkkkkkk...........", "..kwwwwwkk..........", "..kwkkkwkwk.........",
    "..kwwwwwkkkk........", "..kwkkkkwwwk........", "..kwwwwkkkkkkkk.....", "..kwkkkkwwwwwkkk....",
    "..kwwwwkwkkkkwkwk...", "..kwkkkkwwwwwwkkkk..", "..kwwwwkwkkkkkwwwk..", "..kkkkkkwwwwwwwwwk..",
    ".......kwkkkkkkkwk..", ".......kwwwwwwwwwk..", ".......kwkkkkkkkwk..", ".......kwwwwwwwwwk..",
    ".......kkkkkkkkkkk..", "....................", "....................", "...................."};
constexpr const char* kPaste[20] = {
    "....................", ".......kkkkk........", "..kkkkkkgggkkkkkk...", "..koookkkkkkkoook...",
    "..koooooooooooook...", "..koooooooookkkkkkk.", "..koooooooookwwwwkwk", "..koooooooookwkkwkkk",
    "..koooooooookwwwwwwk", "..koooooooookwkkkkwk", "..koooooooookwwwwwwk", "..koooooooookwkkkkwk",
    "..koooooooookwwwwwwk", "..koooooooookwkkkkwk", "..kkkkkkkkkkkwwwwwwk", ".............kkkkkkk",
    "....................", "....................", "....................", "...................."};
constexpr const char* kCascade[20] = {
    "....................", ".kkkkkkkkkkkk.......", ".knnnnnnnnnnk.......", ".kkkkkkkkkkkkkkk....",
    ".kwwkknnnnnnnnnk....", ".kwwkkkkkkkkkkkkkkk.", ".kwwkwwkknnnnnnnnnk.", ".kwwkwwkkkkkkkkkkkk.",
    ".kwwkwwkwwwwwwwwwwk.", ".kkkkwwkwwwwwwwwwwk.", "....kwwkwwwwwwwwwwk.", "....kkkkwwwwwwwwwwk.",
    ".......kwwwwwwwwwwk.", ".......kwwwwwwwwwwk.", ".......kwwwwwwwwwwk.", ".......kkkkkkkkkkkk.",
    "....................", "....................", "....................", "...................."};
constexpr const char* kTile[20] = {
    "....................", ".kkkkkkkkkkkkkkkkkk.", ".knnnnnnnkknnnnnnnk.", ".kkkkkkkkkkkkkkkkkk.",
    ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.",
    ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.",
    ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.", ".kwwwwwwwkkwwwwwwwk.", ".kkkkkkkkkkkkkkkkkk.",
    "....................", "....................", "....................", "...................."};

// '.' is the button face.
QImage FromArt(const char* const* rows) {
    // The 20 must agree with the size of the arrays above. Silver, (192, 192, 192), fills the
    // places marked '.', so every pixel is opaque and dropping the alpha channel loses nothing.
    return FromPixelRows(rows, 20, PaletteColour('s')).convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::optional<std::string> ToolbarData(const ResourceName& name) {
    // The number counts only when the text is empty. A name with both a text and the number 500 is
    // looked up by its text alone.
    if (name.text.empty() && name.number == 500) return Bytes(ContavoToolbar());
    if (!name.text.empty() && SameText(name.text, "IDS_TOOLBAR")) return Bytes(NotavoToolbar());
    return std::nullopt;
}

std::optional<std::vector<ToolbarEntry>> ToolbarDefinition(const ResourceName& name) {
    const std::optional<std::string> bytes = ToolbarData(name);
    // A missing resource and bytes that do not parse both come back as nothing, so the caller
    // cannot tell them apart here.
    return bytes ? ParseToolbarDefinition(*bytes) : std::nullopt;
}

// Takes the bitmap number of an entry, not its command. The numbers do not follow the order of the
// bar: Tile is 510 and Cascade 511, yet Cascade stands first. A gap's 0 falls to the default and
// gives a null image.
QImage ToolbarBitmap(int id) {
    switch (id) {
    case BitmapAbout:
        return FromArt(kAbout);
    case BitmapOpen:
        return FromArt(kOpen);
    case BitmapSave:
        return FromArt(kSave);
    case BitmapCut:
        return FromArt(kCut);
    case BitmapCopy:
        return FromArt(kCopy);
    case BitmapPaste:
        return FromArt(kPaste);
    case BitmapTile:
        return FromArt(kTile);
    case BitmapCascade:
        return FromArt(kCascade);
    default:
        return {};
    }
}

} // namespace brindle::resources
