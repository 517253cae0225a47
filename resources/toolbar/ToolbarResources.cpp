#include "ToolbarResources.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "contavo/commands/ContavoCommands.h"
#include "resources/pixelart/PixelArt.h"

namespace brindle::resources {

namespace {

// An 8-pixel gap between groups of buttons.
constexpr ToolbarEntry kGap{0, 8};

// Both applications carry the same bar: About | Open Save | Cut Copy Paste | Cascade Tile.
const std::vector<ToolbarEntry> kContavoDefinition = {{BitmapAbout, contavo::CmAbout},
                                                      kGap,
                                                      {BitmapOpen, contavo::CmOpenBook},
                                                      {BitmapSave, contavo::CmSaveBook},
                                                      kGap,
                                                      {BitmapCut, contavo::CmEditCut},
                                                      {BitmapCopy, contavo::CmEditCopy},
                                                      {BitmapPaste, contavo::CmEditPaste},
                                                      kGap,
                                                      {BitmapCascade, contavo::CmCascade},
                                                      {BitmapTile, contavo::CmTile}};
// Notavo's own command numbers for the same buttons.
const std::vector<ToolbarEntry> kNotavoDefinition = {{BitmapAbout, 301},
                                                     kGap,
                                                     {BitmapOpen, 24332},
                                                     {BitmapSave, 24333},
                                                     kGap,
                                                     {BitmapCut, 24320},
                                                     {BitmapCopy, 24321},
                                                     {BitmapPaste, 24322},
                                                     kGap,
                                                     {BitmapCascade, 24337},
                                                     {BitmapTile, 24336}};

void Word(std::string& bytes, std::uint16_t word) {
    bytes.push_back(static_cast<char>(word & 0xFF));
    bytes.push_back(static_cast<char>(word >> 8));
}

// The resource's bytes: the number of entries, then each entry's bitmap and
// command (for a gap: 0 and its width), little-endian.
std::string Bytes(const std::vector<ToolbarEntry>& entries) {
    std::string bytes;
    Word(bytes, static_cast<std::uint16_t>(entries.size()));
    for (const ToolbarEntry& entry : entries) {
        Word(bytes, entry.bitmap);
        Word(bytes, entry.command);
    }
    return bytes;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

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
    return FromPixelRows(rows, 20, PaletteColour('s')).convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::optional<std::string> ToolbarData(const ResourceName& name) {
    if (name.text.empty() && name.number == 500) return Bytes(kContavoDefinition);
    if (!name.text.empty() && SameText(name.text, "IDS_TOOLBAR")) return Bytes(kNotavoDefinition);
    return std::nullopt;
}

std::optional<std::vector<ToolbarEntry>> ToolbarDefinition(const ResourceName& name) {
    const std::optional<std::string> bytes = ToolbarData(name);
    return bytes ? ParseToolbarDefinition(*bytes) : std::nullopt;
}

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
