/*
 * Shows an archive's header, expands its member into a file, or packs one file into a new archive.
 * Each command returns the exit status, tells failures on io.err and checks its paths before it
 * reads or writes data. Since an archive can go on in numbered volumes beside it, extract compares
 * its output with those volumes as well, and pack does so with its input when it splits the
 * archive. Extraction works on a temporary file that replaces the target only after full success,
 * and fetches each further volume through a callback.
 */
#include "ArchiveCommands.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sys/stat.h>

#include "kit/files/FileKind.h"
#include "kit/files/FileReplacement.h"
#include "kit/text/Cp1252.h"
#include "launcher/archive/ErrorTexts.h"
#include "launcher/archive/ExtractArchive.h"
#include "launcher/archive/Packer.h"
#include "tools/brindle/SameFile.h"
#include "tools/brindle/TableText.h"

namespace brindle::cli {

namespace {

// The width counts only the hex digits, not the "0x": Hex(0x1A, 4) gives "0x001A". A 32-bit value
// needs at most 8 digits, so with widths up to 8 the text takes 11 bytes including its end, well
// within the buffer.
std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// The letters come in a fixed order, and bits without a letter are passed over: 0x21 gives "RA",
// while 0x10 alone gives "-".
std::string AttributeLetters(std::uint32_t attributes) {
    std::string letters;
    if (attributes & 0x01) letters += 'R';
    if (attributes & 0x02) letters += 'H';
    if (attributes & 0x04) letters += 'S';
    if (attributes & 0x20) letters += 'A';
    return letters.empty() ? "-" : letters;
}

// The text for a result code: the registered texts, the platform's, or ours.
std::string ResultText(std::int16_t code) {
    if (code == ExtractOk) return "success";
    if (code == ExtractFailed)
        return "refused, the data ended early, or the compressed data is damaged";
    if (code == ExtractSizeMismatch) return "the expanded size differs from the header";
    // Registered texts are looked up before strerror, so that a positive code with a text of its
    // own is not described as a system error.
    const std::string registered = ErrorText(code);
    if (!registered.empty()) return registered;
    // Only positive codes are taken as errno values; strerror has nothing useful to say about a
    // negative one.
    return code > 0 ? std::strerror(code) : "unknown error";
}

bool ParseSize(const std::string& text, std::size_t& value) {
    // The text is checked before std::stoul sees it, because stoul throws on empty text and
    // accepts a minus sign, wrapping the value round. Nine digits at most, 999999999, fit even a
    // 32-bit unsigned long, so the conversion cannot overflow.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 9)
        return false;
    value = std::stoul(text);
    // Zero is refused, but only after it was stored in `value`, so callers must go by the result
    // and not by the value.
    return value > 0;
}

// True, told on err, when the archive is no file to read: opening a pipe
// would wait for a writer for good.
bool RefusedAsNoFile(const std::string& archive, Io io) {
    const std::string problem = NotAFileToRead(archive);
    if (problem.empty()) return false;
    io.err << "brindle: " << problem << "\n";
    return true;
}

// The further volumes of an archive that exist now ("ARCHIVE.1", ...,
// whatever their numbers), found in its folder.
std::vector<std::string> ExistingVolumes(const std::string& archive) {
    const std::filesystem::path path(archive);
    const std::string prefix = path.filename().string() + ".";
    std::vector<std::string> volumes;
    std::error_code error;
    // A bare file name has an empty parent path, which cannot be iterated, so the current folder
    // is named instead.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Volumes are numbered 1 to 65535; a longer number is no volume.
        if (!name.starts_with(prefix) || name.size() == prefix.size() ||
            name.size() > prefix.size() + 5 ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
            continue;
        // At most five digits are left after the prefix, so stoul cannot fail here. For the
        // archive "a/data.arc", the entry "data.arc.12" leaves "12" and adds the path of volume
        // 12.
        volumes.push_back(VolumePath(archive, std::stoul(name.substr(prefix.size()))));
    }
    return volumes;
}

// True, told on err, when `output` is the archive or one of its volumes.
bool WritesOverVolume(const std::string& archive, const std::string& output, Io io) {
    // SameFile is given io to tell the user itself, which is why the callers return 1 without a
    // message of their own.
    if (SameFile(archive, output, io)) return true;
    for (const std::string& volume : ExistingVolumes(archive))
        if (SameFile(volume, output, io)) return true;
    return false;
}

} // namespace

int ArchiveList(const std::string& path, bool json, Io io) {
    if (RefusedAsNoFile(path, io)) return 1;
    ArchiveHeader h;
    const std::int16_t code = ReadArchiveHeader(path, h);
    if (code != 0) {
        io.err << "brindle: cannot open \"" << path << "\": " << std::strerror(code) << "\n";
        return 1;
    }
    // A header can be read without an error from a file of another kind, so the signature is
    // checked separately before its fields are shown.
    if (h.signature != "ARCV") {
        io.err << "brindle: \"" << path << "\": Not an ARCV file\n";
        return 1;
    }
    if (json) {
        // The ordered variant keeps the keys in the order written here. The name has to be
        // converted because dump() throws on text that is not valid UTF-8.
        nlohmann::ordered_json out = {{"signature", h.signature},
                                      {"version", h.version},
                                      {"flags", h.flags},
                                      {"compressed", h.Compressed()},
                                      {"name", Utf8FromCp1252(h.name)},
                                      {"expandedSize", h.expandedSize},
                                      {"packedSize", h.packedSize},
                                      {"attributes", h.attributes},
                                      {"dateTime", FatDateTimeText(h.dateTime)},
                                      {"checksum", h.checksum}};
        io.out << out.dump() << "\n";
        return 0;
    }
    // Flags equal to InvalidHeaderFlags are shown as invalid whatever Compressed() says of them,
    // so that test has to come first.
    io.out << "Member:        " << ShownText(h.name) << "\n"
           << "Version:       " << Hex(h.version, 4) << "\n"
           << "Flags:         " << Hex(h.flags, 8) << " ("
           << (h.flags == InvalidHeaderFlags ? "invalid"
               : h.Compressed()              ? "compressed"
                                             : "stored")
           << ")\n"
           << "Expanded size: " << h.expandedSize << " bytes\n"
           << "Packed size:   " << h.packedSize << " bytes\n"
           << "Attributes:    " << Hex(h.attributes, 8) << " (" << AttributeLetters(h.attributes)
           << ")\n"
           << "Last written:  " << FatDateTimeText(h.dateTime) << "\n"
           << "Checksum:      " << Hex(h.checksum, 8) << "\n";
    return 0;
}

int ArchiveExtract(const std::string& archive, const std::string& output, Io io) {
    // This comes before anything that can fail with a code, since ResultText looks up the
    // registered texts.
    RegisterArchiveErrorTexts();
    if (RefusedAsNoFile(archive, io) || WritesOverVolume(archive, output, io)) return 1;
    // The archive is opened first, so that one that cannot be read leaves
    // nothing behind to clean up.
    ArchiveHeader header;
    if (const std::int16_t code = ReadArchiveHeader(archive, header); code != 0) {
        io.err << code << " " << ResultText(code) << "\n";
        return 1;
    }
    // Expand beside the real target and put the result in place only when it
    // is whole, so that a failed extraction never destroys an existing file;
    // a target the user may not replace is refused before anything is done.
    FileReplacement replacement(output);
    if (!replacement.Error().empty()) {
        io.err << "brindle: " << replacement.Error() << "\n";
        return 1;
    }
    // The callback can only answer true or false, so it leaves the reason for stopping in one of
    // these two texts, which are looked at once ExtractArchive has returned.
    std::string missingVolume;
    std::string volumeProblem;
    const ExtractionCallback nextVolume = [&](char* buffer, std::uint16_t count,
                                              const ArchiveHeader&, std::uint16_t volume,
                                              std::uint32_t) {
        // Volume 0 needs no new path, as its numbered name would not be the archive itself; the
        // buffer stays as it is.
        if (volume == 0) return true;
        const std::string next = VolumePath(archive, volume);
        struct stat info {};
        if (::stat(next.c_str(), &info) != 0 || next.size() >= count) {
            // Reading on from the archive's first file would only report that
            // it is no archive; the user needs the name of the missing file.
            missingVolume = next;
            return false;
        }
        // stat follows symbolic links, so a link to a regular file passes, while a pipe is refused
        // before an attempt to open it could block.
        if (!S_ISREG(info.st_mode)) {
            volumeProblem = NotAFileToRead(next);
            return false;
        }
        // The path is known to be shorter than count, so its closing zero fits too: a path of 259
        // characters needs a count of at least 260.
        std::memcpy(buffer, next.c_str(), next.size() + 1);
        return true;
    };
    const std::int16_t code = ExtractArchive(archive, replacement.TempPath(), nextVolume, 0);
    // The callback's reasons are told in place of the result code, because they name the file
    // concerned. Returning here skips Commit, so the target stays as it was.
    if (!missingVolume.empty()) {
        io.err << "brindle: volume " << missingVolume << " is missing\n";
        return 1;
    }
    if (!volumeProblem.empty()) {
        io.err << "brindle: " << volumeProblem << "\n";
        return 1;
    }
    if (code == ExtractOk) {
        // Commit can fail even though the expansion went well; the success line is therefore
        // printed only after it.
        if (const std::string error = replacement.Commit(); !error.empty()) {
            io.err << "brindle: " << error << "\n";
            return 1;
        }
    }
    (code == ExtractOk ? io.out : io.err) << code << " " << ResultText(code) << "\n";
    return code == ExtractOk ? 0 : 1;
}

int ArchivePack(const std::string& input, const std::string& archive,
                const std::vector<std::string>& options, Io io) {
    PackOptions pack;
    for (std::size_t k = 0; k < options.size(); ++k) {
        const std::string& option = options[k];
        if (option == "--stored") {
            pack.compress = false;
        } else if ((option == "--chunk-size" || option == "--volume-size") &&
                   k + 1 < options.size()) {
            // The same parsing serves both sizes by writing through a reference to the chosen one.
            std::size_t& target = option == "--chunk-size" ? pack.chunkSize : pack.volumeSize;
            // The increment consumes the value, so the loop goes on behind it: with "--chunk-size
            // 4096 --stored", k moves from 0 to 1 here and the loop continues at 2.
            if (!ParseSize(options[++k], target)) {
                io.err << "brindle: " << option << " needs a positive number of bytes\n";
                return 2;
            }
        } else {
            io.err << "brindle: unknown option " << option << "\n";
            return 2;
        }
    }
    if (SameFile(input, archive, io)) return 1;
    // Further volumes are compared only when the archive is to be split. Looking at existing ones
    // is enough, since an input that can be read must exist already.
    if (pack.volumeSize > 0) {
        for (const std::string& volume : ExistingVolumes(archive))
            if (SameFile(input, volume, io)) return 1;
    }
    const std::string error = PackFile(input, archive, pack);
    if (!error.empty()) {
        io.err << "brindle: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace brindle::cli
