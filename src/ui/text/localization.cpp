/*
 * Loads the string table of the current language and answers lookups in it. The first lookup
 * through Get or GetOr loads the saved language if Init has not run yet. Each load replaces the
 * table, forgets the missing keys and passes the new words to GameWords; a change of language also
 * saves the choice beforehand and sends LangChange afterwards. Texts are handed out as references
 * and views into the table, so they are good only until the next load.
 */
#include "ui/text/localization.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/text/game_words.hpp"

namespace pawtel {
namespace {

bool IsKnownLanguage(std::string_view language) {
    return language == Localization::ENGLISH || language == Localization::CHINESE;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by "n" is replaced; other backslashes, one at the end of the
        // text included, are kept as they are.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

std::map<std::string, std::string, std::less<>> Localization::LoadTable(std::string_view language) {
    std::map<std::string, std::string, std::less<>> table;
    const std::filesystem::path path = LocalAssetMgr::Root() / "strings" / (std::string(language) + ".txt");
    std::ifstream file(path);
    if (!file) {
        Log::ErrorF("string table {0} cannot be read", path.string());
        return table;
    }
    for (std::string line; std::getline(file, line);) {
        // A file with Windows line ends may leave a carriage return on each line, which would
        // otherwise become part of the text.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) {
            continue;
        }
        // The line is split at its first tab, so further tabs belong to the text. When a key
        // occurs twice, the later line wins.
        table.insert_or_assign(line.substr(0, tab), Unescape(std::string_view(line).substr(tab + 1)));
    }
    return table;
}

void Localization::Init() {
    const std::string saved = LocalSave::GetString(LANGUAGE_KEY, ENGLISH);
    Load(IsKnownLanguage(saved) ? saved : ENGLISH);
}

void Localization::Load(std::string_view language) {
    language_ = language;
    table_ = LoadTable(language_);
    missing_.clear();
    // Must be set before Install: it calls GetOr, whose Ensure would otherwise start Init and this
    // load again, without end.
    loaded_ = true;
    GameWords::Install(*this);
}

void Localization::Ensure() {
    if (!loaded_) {
        Init();
    }
}

bool Localization::SetLanguage(std::string_view language) {
    if (!IsKnownLanguage(language)) {
        Log::ErrorF("unknown language {0}", language);
        return false;
    }
    LocalSave::SetString(LANGUAGE_KEY, language);
    Load(language);
    // Sent after the load, so that whoever redraws on it reads the new table.
    Send::SendMsg(SendType::LangChange);
    return true;
}

const std::string& Localization::Get(std::string_view key) {
    Ensure();
    if (const auto found = table_.find(key); found != table_.end()) {
        return found->second;
    }
    if (const auto known = missing_.find(key); known != missing_.end()) {
        return known->second;
    }
    Log::ErrorF("string table {0} has no text {1}", language_, key);
    // Remembering the key keeps a text redrawn often from logging each time. A map does not move
    // its entries, so references given out earlier survive this insertion.
    return missing_.emplace(std::string(key), std::string(key)).first->second;
}

std::string_view Localization::GetOr(std::string_view key, std::string_view fallback) {
    Ensure();
    const auto found = table_.find(key);
    return found != table_.end() ? std::string_view(found->second) : fallback;
}

std::string_view Localization::TableTextKey(std::span<char> buffer, std::string_view table, int id,
                                            std::string_view field) {
    char* const end = buffer.data() + buffer.size();
    char* out = buffer.data();
    // Copies no more than still fits, so a key too long for the buffer is cut short instead of
    // written past its end. The pieces for upgrade, 1 and name give "upgrade.1.name", 14
    // characters.
    const auto append = [&](std::string_view part) {
        const size_t count = std::min(part.size(), static_cast<size_t>(end - out));
        std::memcpy(out, part.data(), count);
        out += count;
    };
    append(table);
    append(".");
    out = std::to_chars(out, end, id).ptr;
    append(".");
    append(field);
    return {buffer.data(), static_cast<size_t>(out - buffer.data())};
}

std::string_view Localization::TableText(std::string_view table, int id, std::string_view field,
                                         std::string_view fallback) {
    std::array<char, 64> buffer{};
    // The key may live on the stack, as the view returned points into the table or at the
    // fallback, not into the buffer.
    return GetOr(TableTextKey(buffer, table, id, field), fallback);
}

std::string Localization::Format(std::string_view key, std::initializer_list<std::string_view> args) {
    const std::vector<std::string> values(args.begin(), args.end());
    return MsgTipWindow::FormatTip(Get(key), values);
}

const std::string& Tr(std::string_view key) {
    return Localization::Instance().Get(key);
}

}  // namespace pawtel
