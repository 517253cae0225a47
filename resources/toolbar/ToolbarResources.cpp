#include "ToolbarResources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace brindle::resources {

namespace {

// The definition both applications carry: About | Open Save | Cut Copy Paste | Cascade Tile.
constexpr std::array<std::uint16_t, 23> kDefinition = {
    11,                                  // N
    501, 301,   0, 8,                    // About, gap
    502, 24332, 503, 24333, 0, 8,        // Open, Save, gap
    504, 24320, 505, 24321, 506, 24322, 0, 8, // Cut, Copy, Paste, gap
    511, 24337, 510, 24336};             // Cascade, Tile

std::string Bytes(const std::uint16_t* words, std::size_t count) {
    std::string bytes;
    for (std::size_t k = 0; k < count; ++k) {
        bytes.push_back(static_cast<char>(words[k] & 0xFF));
        bytes.push_back(static_cast<char>(words[k] >> 8));
    }
    return bytes;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The 16 colours, one letter each.
QRgb Colour(char c) {
    switch (c) {
    case 'k': return qRgb(0, 0, 0);
    case 'r': return qRgb(128, 0, 0);
    case 'G': return qRgb(0, 128, 0);
    case 'o': return qRgb(128, 128, 0);
    case 'n': return qRgb(0, 0, 128);
    case 'p': return qRgb(128, 0, 128);
    case 't': return qRgb(0, 128, 128);
    case 'g': return qRgb(128, 128, 128);
    case 'R': return qRgb(255, 0, 0);
    case 'L': return qRgb(0, 255, 0);
    case 'y': return qRgb(255, 255, 0);
    case 'B': return qRgb(0, 0, 255);
    case 'm': return qRgb(255, 0, 255);
    case 'c': return qRgb(0, 255, 255);
    case 'w': return qRgb(255, 255, 255);
    default: return qRgb(192, 192, 192); // '.', the button face
    }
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

QImage FromArt(const char* const* rows) {
    QImage image(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) image.setPixel(x, y, Colour(rows[y][x]));
    return image;
}

} // namespace

std::optional<std::string> ToolbarData(const ResourceName& name) {
    const bool contavo = name.text.empty() && name.number == 500;
    const bool notavo = !name.text.empty() && SameText(name.text, "IDS_TOOLBAR");
    if (!contavo && !notavo) return std::nullopt;
    return Bytes(kDefinition.data(), kDefinition.size());
}

std::optional<std::vector<ToolbarEntry>> ToolbarDefinition(const ResourceName& name) {
    const std::optional<std::string> bytes = ToolbarData(name);
    return bytes ? ParseToolbarDefinition(*bytes) : std::nullopt;
}

QImage ToolbarBitmap(int id) {
    switch (id) {
    case 501: return FromArt(kAbout);
    case 502: return FromArt(kOpen);
    case 503: return FromArt(kSave);
    case 504: return FromArt(kCut);
    case 505: return FromArt(kCopy);
    case 506: return FromArt(kPaste);
    case 510: return FromArt(kTile);
    case 511: return FromArt(kCascade);
    default: return {};
    }
}

} // namespace brindle::resources
