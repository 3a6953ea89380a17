// Feeds arbitrary bytes to the table parser and builds records of a few kinds from the rows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/log.hpp"
#include "refdata/d2_table_mgr.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_mission.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"

namespace {

// Drops the text and only adds up its length.
class DiscardSink : public pawtel::LogSink {
  public:
    void Write(pawtel::LogLevel, std::string_view line) override { written += line.size(); }
    size_t written = 0;
};

// Fills the record type's shared map from the table, looks each key up again, then empties the
// map.
template <class V>
void BuildRecords(const pawtel::ParsedTable& parsed) {
    pawtel::D2TableMgr::LoadByTable(V::cacheMap, parsed);
    for (const auto& [key, record] : V::cacheMap) {
        V::GetRef(key);
    }
    // Without this, records from one input would still be there for the next, and a crash might
    // not repeat from its input alone.
    V::cacheMap.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, because the log keeps using this sink after the call returns.
    static DiscardSink sink;
    pawtel::Log::SetSink(&sink);
    // The input has no terminating zero, so its length must travel with it.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pawtel::ParsedTable parsed = pawtel::D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    // The same rows go to four record types, so columns rarely fit the type being built.
    BuildRecords<pawtel::RefFloor>(parsed);
    BuildRecords<pawtel::RefWorld>(parsed);
    BuildRecords<pawtel::RefUpgrade>(parsed);
    BuildRecords<pawtel::RefMission>(parsed);
    return 0;
}
