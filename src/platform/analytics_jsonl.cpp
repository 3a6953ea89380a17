/*
 * Turns events into JSON lines in a memory buffer and appends them to a file in batches. Record
 * fills the buffer, Flush empties it whether or not the write succeeds, and RotateIfFull runs
 * before each write to make room.
 */
#include "platform/analytics_jsonl.hpp"

#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

AnalyticsJsonl::AnalyticsJsonl(const std::filesystem::path& dataDir, std::uintmax_t rotateBytes)
    : path_(dataDir / FILE_NAME), rotateBytes_(rotateBytes) {}

AnalyticsJsonl::~AnalyticsJsonl() {
    Flush();
}

void AnalyticsJsonl::Record(AnalyticsKind kind, std::string_view name, const nlohmann::json& fields) {
    // Rounded to whole milliseconds, so 12.34567 is stored as 12.346.
    const double millis = std::round(Services::GetClock().NowUtcSeconds() * 1000.0);
    nlohmann::ordered_json line;
    line["time"] = millis / 1000.0;
    line["kind"] = AnalyticsKindName(kind);
    line["name"] = name;
    // Anything but an object becomes {}, so readers find the same shape on every line.
    line["fields"] = fields.is_object() ? fields : nlohmann::json::object();
    // A name that is not UTF-8 must not cost the event (or throw out of the game).
    buffer_ += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    buffer_ += '\n';
    if (buffer_.size() >= BUFFER_BYTES) {
        Flush();
    }
}

bool AnalyticsJsonl::Flush() {
    if (buffer_.empty()) {
        return true;
    }
    bool written = RotateIfFull();
    if (written) {
        std::ofstream file(path_, std::ios::binary | std::ios::app);
        file.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        file.flush();
        // The stream keeps its failed state, so this one check after the flush covers the open,
        // the write and the flush.
        written = static_cast<bool>(file);
    }
    if (!written) {
        Log::ErrorF("Analytics: {} could not be written; {} bytes of events dropped", path_.string(),
                    buffer_.size());
    }
    buffer_.clear();
    return written;
}

bool AnalyticsJsonl::RotateIfFull() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // An error here, such as a file that does not exist yet, counts as room. An empty file is not
    // rotated, so a batch larger than the limit still gets written. With a limit of 1000, a file
    // of 900 takes 100 more bytes but rotates for 101.
    if (error || size == 0 || size + buffer_.size() <= rotateBytes_) {
        return true;
    }
    std::filesystem::path rotated = path_;
    rotated += ROTATED_SUFFIX;
    std::filesystem::rename(path_, rotated, error);
    if (error) {
        Log::ErrorF("Analytics: {} could not be rotated: {}", path_.string(), error.message());
        return false;
    }
    return true;
}

bool AnalyticsCommitStore::Commit(std::span<const StoreEntry> entries) {
    const bool committed = store_.Commit(entries);
    // Runs even when the store's commit failed; the result returned is the store's alone.
    analytics_.Flush();
    return committed;
}

}  // namespace pawtel
