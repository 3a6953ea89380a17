/*
 * Turns store entries into a checksummed JSON text and back, and moves such text to and from disk.
 * On the way out each entry is checked for UTF-8 and shaped by EntryJson, then the checksum is
 * taken over the finished fields and Layout writes them. On the way in the checks run in a chain
 * that stops at the first failure, and the entries that pass go to the schema migration. Both
 * directions share KIND_NAMES and BodyChecksum, so changing either one affects saves already
 * written.
 */
#include "platform/save_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <system_error>

namespace pawtel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A name's position is the numeric value of its StoreKind in both directions, so the order must
// follow the enum. The words also stand in the files: renaming one makes existing saves
// unreadable.
constexpr std::string_view KIND_NAMES[] = {"int", "text", "float"};

// The named field of an object; nullptr when absent or when the value is not an object.
const Json* Field(const Json& object, const char* name) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::string_view KindName(StoreKind kind) {
    return KIND_NAMES[static_cast<size_t>(kind)];
}

std::optional<StoreKind> KindFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(KIND_NAMES); ++i) {
        if (KIND_NAMES[i] == name) {
            return static_cast<StoreKind>(i);
        }
    }
    return std::nullopt;
}

// Succeeds only when the number uses up the entire text and fits T: "12" gives 12, while "12a", "
// 12", "+12" and an empty text give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// For a float this is the shortest text that reads back as the same float. The buffer has room to
// spare for both types in use: the longest int, -2147483648, takes 11 characters.
template <class T>
std::string NumberText(T value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, static_cast<size_t>(result.ptr - buffer));
}

// Relies on dump() throwing for malformed UTF-8 under its default error handler, so this test
// accepts just what the later dumps can write.
bool IsUtf8(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// The entry as the file holds it: ints and floats as JSON numbers, texts as strings.
Json EntryJson(const StoreEntry& entry) {
    // Starts out as the plain text, which stays in place whenever the number below cannot be used;
    // kind then changes to Text along with it.
    Json value = entry.value;
    StoreKind kind = entry.kind;
    if (kind == StoreKind::Int) {
        const std::optional<int> number = ParseWhole<int>(entry.value);
        kind = number ? kind : StoreKind::Text;
        value = number ? Json(*number) : value;
    } else if (kind == StoreKind::Float) {
        const std::optional<float> number = ParseWhole<float>(entry.value);
        // from_chars also accepts "inf" and "nan", which JSON has no number for; they would be
        // dumped as null and refused on reading, so they are kept as text.
        const bool usable = number && std::isfinite(*number);
        kind = usable ? kind : StoreKind::Text;
        // Widening is exact, so narrowing to float again in ValueText restores the same value.
        value = usable ? Json(static_cast<double>(*number)) : value;
    }
    return Json{{"key", entry.key}, {"kind", KindName(kind)}, {"value", std::move(value)}};
}

// The fields one per line and each entry on a line of its own: a file a person can read and
// compare, without the five lines per entry of a fully indented dump.
std::string Layout(const Json& document) {
    // Only whitespace is decided here. The checksum is taken over the compact dump, so this layout
    // can change without invalidating existing files.
    std::string text = "{\n";
    for (auto field = document.begin(); field != document.end(); ++field) {
        text += fmt::format(" {}: ", Json(field.key()).dump());
        if (field.value().is_array()) {
            text += "[\n";
            for (size_t i = 0; i < field.value().size(); ++i) {
                text += "  " + field.value()[i].dump() + (i + 1 < field.value().size() ? ",\n" : "\n");
            }
            text += " ]";
        } else {
            text += field.value().dump();
        }
        text += std::next(field) != document.end() ? ",\n" : "\n";
    }
    return text + "}\n";
}

// Takes the document by value because it erases the checksum from it. In Write the field is not
// there yet and the erase does nothing; in Read it removes the stored one, so both sides hash the
// same fields.
std::string BodyChecksum(Json document) {
    document.erase("checksum");
    return SaveFile::Checksum(document.dump());
}

std::string IsoDate(int64_t unixSeconds, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // A moment whose year does not fit std::tm becomes "unknown", which then also stands in a file
    // name: "pawtel-save-unknown.json".
    if (gmtime_r(&seconds, &utc) == nullptr) {
        return "unknown";
    }
    char buffer[40];
    const size_t length = std::strftime(buffer, sizeof(buffer), format, &utc);
    return std::string(buffer, length);
}

// The value of one entry in the store's text form, or why it does not fit its kind.
std::optional<std::string> ValueText(StoreKind kind, const Json& value, std::string& reason) {
    switch (kind) {
        case StoreKind::Int:
            // A number written with a fraction or exponent, such as 1.0, is parsed as floating
            // point and refused here.
            if (!value.is_number_integer()) {
                reason = fmt::format("an int must be a whole number, found {}", value.type_name());
                return std::nullopt;
            }
            // The parser keeps non-negative integers as unsigned and negative ones as signed, so
            // each is compared in its own 64-bit type. The check must come before get<int>(),
            // which would cut 4294967297 down to 1.
            if (value.is_number_unsigned()
                    ? value.get<uint64_t>() > INT32_MAX
                    : value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX) {
                reason = "an int must fit in 32 bits";
                return std::nullopt;
            }
            return NumberText(value.get<int>());
        case StoreKind::Float:
            if (value.is_number()) {
                const auto number = value.get<double>();
                // Compared as a double, because converting an out-of-range value to float is
                // undefined: 1e39 is refused. Whole numbers are let through too, so 2 is a valid
                // float and becomes "2".
                if (std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())) {
                    return NumberText(static_cast<float>(number));
                }
                reason = "a float must fit in single precision";
                return std::nullopt;
            }
            reason = fmt::format("a float must be a number, found {}", value.type_name());
            return std::nullopt;
        case StoreKind::Text:
            if (value.is_string()) {
                return value.get<std::string>();
            }
            reason = fmt::format("a text must be a string, found {}", value.type_name());
            return std::nullopt;
    }
    reason = "unknown kind";
    return std::nullopt;
}

// Gives back all entries in file order or none. An empty list is valid and yields an empty vector.
// Messages count entries from one.
std::optional<std::vector<StoreEntry>> ReadEntries(const Json& list, const SaveFile::ValueRule& rule,
                                                   std::string& error) {
    if (!list.is_array()) {
        error = "the save file has no list of entries";
        return std::nullopt;
    }
    std::vector<StoreEntry> entries;
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        // An item that is no object, such as a bare 5, has no fields for Field to find and is
        // reported as having no key.
        const Json* key = Field(item, "key");
        if (key == nullptr || !key->is_string() || key->get_ref<const std::string&>().empty()) {
            error = fmt::format("entry {} of the save file has no key", i + 1);
            return std::nullopt;
        }
        const std::string& name = key->get_ref<const std::string&>();
        const Json* kindField = Field(item, "kind");
        const std::optional<StoreKind> kind = kindField != nullptr && kindField->is_string()
                                                  ? KindFromName(kindField->get_ref<const std::string&>())
                                                  : std::nullopt;
        if (!kind) {
            error = fmt::format("entry {} (\"{}\") of the save file has no known kind (int, text or float)",
                                i + 1, name);
            return std::nullopt;
        }
        const Json* valueField = Field(item, "value");
        // This text survives only when the field is absent; ValueText replaces it whenever it
        // refuses a value.
        std::string reason = "the value is missing";
        const std::optional<std::string> value =
            valueField != nullptr ? ValueText(*kind, *valueField, reason) : std::nullopt;
        if (!value) {
            error = fmt::format("entry {} (\"{}\") of the save file is refused: {}", i + 1, name, reason);
            return std::nullopt;
        }
        // Two entries with one key would leave it open which value counts, so the whole file is
        // refused, even when both values agree.
        if (!seen.insert(name).second) {
            error = fmt::format("the key \"{}\" appears twice in the save file", name);
            return std::nullopt;
        }
        StoreEntry entry{name, *kind, *value};
        // An empty rule means no further check. The rule sees the value in the store's text form,
        // but before migration, so it must know the keys of older format versions as well.
        if (rule) {
            if (const std::optional<std::string> refused = rule(entry)) {
                error =
                    fmt::format("entry {} (\"{}\") of the save file is refused: {}", i + 1, name, *refused);
                return std::nullopt;
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::string SaveFile::Checksum(std::string_view text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // Without the cast, a char above 127 would be sign-extended where char is signed and flip
        // the upper bits too, giving another hash there. The multiplication is meant to wrap at 64
        // bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

std::optional<std::string> SaveFile::Write(std::span<const StoreEntry> entries, std::string_view gameVersion,
                                           int64_t exportedAtUnixSeconds, std::string& error) {
    Json list = Json::array();
    for (const StoreEntry& entry : entries) {
        if (!IsUtf8(entry.key) || !IsUtf8(entry.value)) {
            // The key may itself hold the bad bytes, so it is dumped with the replacing handler;
            // the default one would throw here.
            error = fmt::format("the key {} holds bytes that are not UTF-8 text; the save was not exported",
                                Json(entry.key).dump(-1, ' ', false, Json::error_handler_t::replace));
            return std::nullopt;
        }
        list.push_back(EntryJson(entry));
    }
    Json document = {{"format", FORMAT},
                     {"formatVersion", FORMAT_VERSION},
                     {"gameVersion", gameVersion},
                     {"exportedAt", IsoDate(exportedAtUnixSeconds, "%Y-%m-%dT%H:%M:%SZ")},
                     {"entries", std::move(list)}};
    // Must come after the last field: anything added to the document later is not in the hash, and
    // Read would refuse the file.
    document["checksum"] = BodyChecksum(document);
    return Layout(document);
}

std::optional<SaveFile::Contents> SaveFile::Read(std::string_view text, const ValueRule& rule,
                                                 std::string& error) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& parseError) {
        // Out-of-range numbers (1e999) come as another kind of exception than syntax errors.
        error = fmt::format("the save file is truncated or is not JSON ({})", parseError.what());
        return std::nullopt;
    }
    const Json* format = Field(document, "format");
    // A root that is no object, or a format of another type, ends here as well.
    if (format == nullptr || *format != FORMAT) {
        error = "this is not a Pawtel save file";
        return std::nullopt;
    }
    const Json* version = Field(document, "formatVersion");
    if (version == nullptr || !version->is_number_integer()) {
        error = "the save file has no format version";
        return std::nullopt;
    }
    // Compared as JSON numbers, before any narrowing, so 4294967298 is refused instead of being
    // cut to 2.
    if (*version < 1 || *version > FORMAT_VERSION) {
        error =
            fmt::format("the save file has format version {}; this game reads versions 1 to {}{}",
                        version->dump(), FORMAT_VERSION,
                        *version > FORMAT_VERSION ? " (it was written by a newer version of Pawtel)" : "");
        return std::nullopt;
    }
    const Json* checksum = Field(document, "checksum");
    if (checksum == nullptr || !checksum->is_string()) {
        error = "the save file has no checksum";
        return std::nullopt;
    }
    // The parsed document is dumped anew for this, so reindenting the file or reordering its
    // fields does no harm, while changing a value does.
    if (*checksum != BodyChecksum(document)) {
        error = "the save file's checksum does not match: it was changed or damaged after it was exported";
        return std::nullopt;
    }
    const Json* gameVersion = Field(document, "gameVersion");
    if (gameVersion == nullptr || !gameVersion->is_string()) {
        error = "the save file does not say which game version wrote it";
        return std::nullopt;
    }
    const Json* entryList = Field(document, "entries");
    std::optional<std::vector<StoreEntry>> entries =
        ReadEntries(entryList != nullptr ? *entryList : Json(), rule, error);
    if (!entries) {
        return std::nullopt;
    }
    // Runs last, in place, on entries that have passed their checks. The version lies between 1
    // and FORMAT_VERSION by now, so the conversion to int loses nothing.
    StoreSchema::MigrateEntries(*entries, version->get<int>());
    return Contents{gameVersion->get<std::string>(), std::move(*entries)};
}

// The name holds only the day, so two exports on the same UTC day get the same name.
std::string SaveFile::DefaultFileName(int64_t unixSeconds) {
    return "pawtel-save-" + IsoDate(unixSeconds, "%Y-%m-%d") + ".json";
}

std::string SaveFile::EmergencyFileName(int64_t unixSeconds) {
    return "emergency-save-" + IsoDate(unixSeconds, "%Y%m%d-%H%M%S") + ".json";
}

bool SaveFile::WriteFileAtomically(const fs::path& file, std::string_view text, std::string& error) {
    std::error_code code;
    if (file.has_parent_path()) {
        // A failure is not reported here: the open below then fails and supplies the message.
        fs::create_directories(file.parent_path(), code);
    }
    // The temporary file sits in the target's own folder, which keeps the rename within one file
    // system, where it replaces the target in a single step.
    const fs::path temporary = file.string() + ".partial";
    // O_TRUNC clears what an interrupted earlier run may have left under this name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error =
            fmt::format("cannot write {}: {}", temporary.string(), std::generic_category().message(errno));
        return false;
    }
    size_t written = 0;
    // write() may take fewer bytes than offered, so the loop goes on from where it stopped.
    while (written < text.size()) {
        const ssize_t step = ::write(fd, text.data() + written, text.size() - written);
        if (step <= 0) {
            break;
        }
        written += static_cast<size_t>(step);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on a file without its contents.
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    // Saved at once, since close() may overwrite errno.
    const int savedErrno = errno;
    ::close(fd);
    if (!complete) {
        error = fmt::format("cannot write {}: {}", temporary.string(),
                            std::generic_category().message(savedErrno));
        fs::remove(temporary, code);
        return false;
    }
    fs::rename(temporary, file, code);
    if (code) {
        // The message is built before the removal, which reuses `code` and would lose the reason.
        error = fmt::format("cannot move {} to {}: {}", temporary.string(), file.string(), code.message());
        fs::remove(temporary, code);
        return false;
    }
    return true;
}

std::optional<std::string> SaveFile::ReadFile(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the stream's fail bit here but still returns an empty text, which Read
    // then refuses as not being JSON.
    text << in.rdbuf();
    return text.str();
}

}  // namespace pawtel
