/*
 * Turns an information database into JSON or a readable outline, and builds one from JSON read on
 * standard input. DatabaseMake parses the input and hands it to DatabaseFromJson, which passes the
 * entries to ReadCategory, ReadItem and ReadFont; these fill one InfoDatabase in place and report
 * failure by returning false with the reason in a shared error string. The first failure discards
 * the partly filled database, so WriteDatabase is reached only with a complete one. Texts are
 * Windows-1252 in the database and UTF-8 in JSON, and are converted here in both directions.
 */
#include "DatabaseCommands.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "kit/text/Cp1252.h"
#include "notavo/database/DatabaseFile.h"
#include "tools/brindle/JsonText.h"
#include "tools/brindle/TableText.h"

namespace brindle::cli {

namespace {

using Json = nlohmann::json;

// A number written as 3.0 is refused, since the JSON library stores it as floating point. The type
// is tested before get, which would throw for a text.
bool IntegerIn(const Json& value, long long low, long long high) {
    return value.is_number_integer() && value.get<long long>() >= low &&
           value.get<long long>() <= high;
}

// The array under `key`, or an empty one when the key is missing.
std::optional<Json> ArrayAt(const Json& object, const char* key, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return Json::array();
    // A key that is present but null counts as found and is refused here.
    if (!found->is_array()) {
        error = std::string("\"") + key + "\" must be an array";
        return std::nullopt;
    }
    return *found;
}

// The "name" of a category or item entry.
std::optional<std::string> NameOf(const Json& entry, const std::string& where, std::string& error) {
    // The const operator[] below requires the key to exist, so contains must come first.
    if (!entry.is_object() || !entry.contains("name")) {
        error = where + " must be an object with a \"name\"";
        return std::nullopt;
    }
    return TextFromJson(entry["name"], where + " name", error);
}

// The category is added before its key words are read, so a bad key word leaves it in db;
// DatabaseFromJson then drops the whole database.
bool ReadCategory(const Json& entry, const std::string& where, InfoDatabase& db,
                  std::string& error) {
    const auto name = NameOf(entry, where, error);
    if (!name) return false;
    Category* category = db.AddCategory(*name);
    if (category == nullptr) {
        error = "more than 16380 categories";
        return false;
    }
    const auto words = ArrayAt(entry, "keywords", error);
    if (!words) return false;
    for (const Json& word : *words) {
        const auto text = TextFromJson(word, where + " key word", error);
        if (!text) return false;
        if (text->empty()) {
            error = where + " has an empty key word";
            return false;
        }
        if (!InfoDatabase::InsertKeyWord(*category, *text)) {
            error = where + " has more than 16380 key words";
            return false;
        }
    }
    return true;
}

bool ReadItem(const Json& entry, const std::string& where, InfoDatabase& db, std::string& error) {
    const auto name = NameOf(entry, where, error);
    if (!name) return false;
    if (name->empty() || db.FindItem(*name) != nullptr) {
        error =
            where + (name->empty() ? " has an empty name" : " repeats the name of an earlier item");
        return false;
    }
    // Index 0 is the text and 1 the key words, which for an item are one string, not an array as
    // in a category. A missing key leaves its string empty.
    std::string texts[2];
    const char* keys[2] = {"text", "keywords"};
    for (int k = 0; k < 2; ++k) {
        if (!entry.contains(keys[k])) continue;
        const auto text = TextFromJson(entry[keys[k]], where + " " + keys[k], error);
        if (!text) return false;
        texts[k] = *text;
    }
    Date date = Today();
    if (const auto found = entry.find("date"); found != entry.end()) {
        // The array and size tests come first because the parts are then taken by index. Each part
        // need only fit 16 bits: [2024, 2, 31] is accepted, while [2024, 2] and [2024, 2, 70000]
        // are refused.
        if (!found->is_array() || found->size() != 3 ||
            !std::all_of(found->begin(), found->end(),
                         [](const Json& part) { return IntegerIn(part, 0, 65535); })) {
            error = where + " date must be [year, month, day], each 0 to 65535";
            return false;
        }
        date = {(*found)[0].get<std::uint16_t>(), (*found)[1].get<std::uint16_t>(),
                (*found)[2].get<std::uint16_t>()};
    }
    if (db.AddItem(*name, texts[0], texts[1], date) == nullptr) {
        error = "more than 16380 items";
        return false;
    }
    return true;
}

bool ReadFont(const Json& font, FontRecord& record, std::string& error) {
    if (!font.is_object()) {
        error = "\"font\" must be an object";
        return false;
    }
    // Without a true "chosen" the record stays as it was and the other keys are not looked at.
    if (!font.value("chosen", false)) return true;
    // The height is required and must fit the 16-bit type it is read as. NoFontMarker lies inside
    // that range, so it needs a test of its own.
    if (!font.contains("height") || !IntegerIn(font["height"], -32768, 32767) ||
        font["height"].get<int>() == NoFontMarker) {
        error = "a chosen \"font\" needs a \"height\" from -32768 to 32767 other than 9336";
        return false;
    }
    record.font = LOGFONT{};
    record.font.lfHeight = font["height"].get<std::int16_t>();
    if (font.contains("face")) {
        const auto face = TextFromJson(font["face"], "the font face", error);
        if (!face) return false;
        // A LOGFONT face name has room for 32 characters including the closing zero, hence 31. The
        // text is already converted, so this counts Windows-1252 bytes.
        if (face->size() > 31) {
            error = "the font face is longer than 31 characters";
            return false;
        }
        record.font.SetFaceName(*face);
    }
    if (font.contains("pointSize")) {
        if (!IntegerIn(font["pointSize"], -32768, 32767)) {
            error = "the font's \"pointSize\" must be a whole number";
            return false;
        }
        record.pointSize = font["pointSize"].get<std::int16_t>();
    }
    record.chosen = 1;
    return true;
}

} // namespace

// The ordered JSON type keeps keys in the order they are set here. Texts must become UTF-8 first,
// because dump throws on invalid UTF-8.
nlohmann::ordered_json DatabaseToJson(const InfoDatabase& db) {
    nlohmann::ordered_json out;
    out["categories"] = nlohmann::ordered_json::array();
    for (const auto& category : db.Categories().entries) {
        nlohmann::ordered_json words = nlohmann::ordered_json::array();
        for (const std::string& word : category->keyWords.entries)
            words.push_back(Utf8FromCp1252(word));
        out["categories"].push_back(
            {{"name", Utf8FromCp1252(category->name)}, {"keywords", words}});
    }
    out["items"] = nlohmann::ordered_json::array();
    for (const auto& item : db.Items().entries) {
        // The library turns a list of pairs that each begin with a text into an object, but the
        // three plain numbers of the date into an array, which is the form ReadItem expects.
        out["items"].push_back(
            {{"name", Utf8FromCp1252(item->name)},
             {"text", Utf8FromCp1252(item->text)},
             {"keywords", Utf8FromCp1252(item->keyWords)},
             {"date", {item->entered.year, item->entered.month, item->entered.day}}});
    }
    // Height and point size are written even when no font is chosen; ReadFont skips them in that
    // case.
    out["font"] = {{"chosen", db.font.chosen != 0},
                   {"face", db.font.HasFont() ? Utf8FromCp1252(db.font.font.FaceName()) : ""},
                   {"height", db.font.font.lfHeight},
                   {"pointSize", db.font.pointSize}};
    return out;
}

std::optional<InfoDatabase> DatabaseFromJson(const Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "the database must be one JSON object";
        return std::nullopt;
    }
    InfoDatabase db;
    const auto categories = ArrayAt(object, "categories", error);
    if (!categories) return std::nullopt;
    for (std::size_t k = 0; k < categories->size(); ++k)
        if (!ReadCategory((*categories)[k], "category " + std::to_string(k + 1), db, error))
            return std::nullopt;
    const auto items = ArrayAt(object, "items", error);
    if (!items) return std::nullopt;
    for (std::size_t k = 0; k < items->size(); ++k)
        if (!ReadItem((*items)[k], "item " + std::to_string(k + 1), db, error)) return std::nullopt;
    if (const auto font = object.find("font"); font != object.end())
        if (!ReadFont(*font, db.font, error)) return std::nullopt;
    return db;
}

int DatabaseShow(const std::string& path, bool json, Io io) {
    const DatabaseFile file = ReadDatabase(path);
    if (file.status != DatabaseFile::Status::Ok) {
        io.err << "brindle: " << file.error << "\n";
        return 1;
    }
    const InfoDatabase& db = file.database;
    if (json) {
        io.out << DatabaseToJson(db).dump() << "\n";
        return 0;
    }
    io.out << "Categories (" << db.Categories().entries.size() << "):\n";
    for (const auto& category : db.Categories().entries) {
        io.out << "  " << ShownText(category->name) << ":";
        const char* separator = " ";
        for (const std::string& word : category->keyWords.entries) {
            io.out << separator << ShownText(word);
            separator = ", ";
        }
        io.out << "\n";
    }
    io.out << "Items (" << db.Items().entries.size() << "):\n";
    for (const auto& item : db.Items().entries) {
        io.out << "  " << ShownText(item->name) << "  (" << item->entered.month << "/"
               << item->entered.day << "/" << item->entered.year
               << ")  key words: " << ShownText(item->keyWords) << "\n";
        std::string text;
        // Splits the text at CR LF and indents each line by four blanks. For "ab\r\ncd" the loop
        // finds the break at 2, adds "ab" with a new indented line and goes on from 4; the rest,
        // "cd", is added after the loop. An empty text prints no line at all.
        std::size_t from = 0;
        for (std::size_t at; (at = item->text.find("\r\n", from)) != std::string::npos;
             from = at + 2)
            text += ShownText(std::string_view(item->text).substr(from, at - from)) + "\n    ";
        text += ShownText(std::string_view(item->text).substr(from));
        if (!text.empty()) io.out << "    " << text << "\n";
    }
    if (db.font.chosen != 0) {
        io.out << "Font: " << ShownText(db.font.font.FaceName()) << ", height "
               << db.font.font.lfHeight << ", " << db.font.pointSize << " pt\n";
    } else {
        io.out << "Font: none chosen\n";
    }
    return 0;
}

int DatabaseMake(const std::string& path, Io io) {
    const std::string input((std::istreambuf_iterator<char>(io.in)),
                            std::istreambuf_iterator<char>());
    // With exceptions turned off, a syntax error gives a discarded value and the message set
    // beforehand stands. For valid JSON that describes no database, DatabaseFromJson replaces that
    // message.
    const Json object = Json::parse(input, nullptr, false);
    std::string error = "standard input is not valid JSON";
    std::optional<InfoDatabase> db;
    if (!object.is_discarded()) db = DatabaseFromJson(object, error);
    if (!db) {
        io.err << "brindle: " << error << "; nothing was written\n";
        return 1;
    }
    error = WriteDatabase(path, *db);
    if (!error.empty()) {
        io.err << "brindle: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace brindle::cli
