#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"

namespace pawtel {

// The string table: every text the player reads, by key, in the chosen language. The tables are
// "strings/<language>.txt" under the resource root, one "key<TAB>text" per line ("#" starts a
// comment, "\n" in a text is a line break). English is the default; the choice is saved, and a
// change publishes LangChange so that open windows rewrite their texts.
class Localization : public Singleton<Localization> {
  public:
    static constexpr std::string_view LANGUAGE_KEY = SaveKeys::GAME_LANGUAGE;
    static constexpr std::string_view ENGLISH = "en";
    static constexpr std::string_view CHINESE = "zh";

    // Reads the saved language (English when none or unknown) and loads its table.
    void Init();
    const std::string& Language() const { return language_; }
    // Unknown languages are refused with a log line and change nothing.
    bool SetLanguage(std::string_view language);

    // The text of the key; a missing key logs once and reads as the key itself, so the screen
    // shows what is missing instead of nothing.
    const std::string& Get(std::string_view key);
    // The text with "{0}", "{1}" … filled in.
    std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
    bool Has(std::string_view key) const { return table_.find(key) != table_.end(); }
    // The text of the key, or the fallback (without an error) when the table has none.
    std::string_view GetOr(std::string_view key, std::string_view fallback);
    // The text of a reference-table cell shown to the player: the key "<table>.<id>.<field>"
    // (upgrade.1.name), falling back to the cell's own text, which stays the table's truth for
    // stored data and analytics.
    std::string_view TableText(std::string_view table, int id, std::string_view field,
                               std::string_view fallback);
    // "<table>.<id>.<field>", written into the buffer so that a lookup allocates nothing.
    static std::string_view TableTextKey(std::span<char> buffer, std::string_view table, int id,
                                         std::string_view field);

    // key -> text of one table file; an unreadable file logs and yields an empty table.
    static std::map<std::string, std::string, std::less<>> LoadTable(std::string_view language);

  private:
    friend class Singleton<Localization>;
    Localization() = default;
    void Ensure();
    void Load(std::string_view language);

    bool loaded_ = false;
    std::string language_{ENGLISH};
    std::map<std::string, std::string, std::less<>> table_;
    std::map<std::string, std::string, std::less<>> missing_;
};

// Shorthand for Localization::Instance().Get(key).
const std::string& Tr(std::string_view key);

}  // namespace pawtel
