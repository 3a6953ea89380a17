// Feeds arbitrary bytes to the save-file reader with the import's value checks, and writes back
// whatever it accepts: an accepted file must export again and read back the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "automation/save_transfer.hpp"
#include "engine/services/log.hpp"
#include "platform/save_file.hpp"

namespace {

class DiscardSink : public pawtel::LogSink {
  public:
    void Write(pawtel::LogLevel, std::string_view line) override { written += line.size(); }
    size_t written = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DiscardSink sink;
    pawtel::Log::SetSink(&sink);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto contents = pawtel::SaveFile::Read(text, &pawtel::SaveTransfer::CheckValue, error);
    if (!contents) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto written = pawtel::SaveFile::Write(contents->entries, contents->gameVersion, 0, error);
    if (!written) {
        std::abort();
    }
    const auto again = pawtel::SaveFile::Read(*written, &pawtel::SaveTransfer::CheckValue, error);
    if (!again || again->entries.size() != contents->entries.size()) {
        std::abort();
    }
    for (size_t i = 0; i < again->entries.size(); ++i) {
        if (again->entries[i].key != contents->entries[i].key ||
            again->entries[i].kind != contents->entries[i].kind ||
            again->entries[i].value != contents->entries[i].value) {
            std::abort();
        }
    }
    return 0;
}
