/*
 * Makes the last attempt to get the game onto the disk when a run ends. KeepRoom sets a file aside
 * beforehand; Finish flushes the save with retries and, if they all fail, gives up that file's
 * room and writes the values LocalSave holds to an export. The result tells the caller whether the
 * store took the save, so a written export still counts as a failure.
 */
#include "app/final_save.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "platform/save_file.hpp"
#include "ui/text/saving_trouble_text.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

bool SaveWithRetries() {
    for (int attempt = 1; attempt <= FinalSave::ATTEMPTS; ++attempt) {
        if (LocalSave::Flush()) {
            return true;
        }
        // No pause follows the last attempt: three failures sleep twice, 1 s in all.
        if (attempt < FinalSave::ATTEMPTS) {
            std::this_thread::sleep_for(FinalSave::RETRY_PAUSE);
        }
    }
    return false;
}

std::optional<fs::path> WriteEmergencyExport(const fs::path& dataDir, std::string_view gameVersion) {
    std::error_code ignored;
    // Must come before the write, which may need the freed room on a full disk; a missing reserve
    // is no obstacle.
    fs::remove(dataDir / FinalSave::RESERVE_FILE_NAME, ignored);
    const auto now = Services::GetClock().NowWholeSeconds();
    const fs::path file = dataDir / SaveFile::EmergencyFileName(now);
    std::string error;
    const std::optional<std::string> text = SaveFile::Write(LocalSave::Entries(), gameVersion, now, error);
    if (!text || !SaveFile::WriteFileAtomically(file, *text, error)) {
        Log::ErrorF("FinalSave: the emergency export could not be written: {}", error);
        return std::nullopt;
    }
    Log::ErrorF("FinalSave: the last save failed; the game is in the emergency export {}", file.string());
    return file;
}

}  // namespace

void FinalSave::KeepRoom(const fs::path& dataDir) {
    const fs::path reserve = dataDir / RESERVE_FILE_NAME;
    std::error_code code;
    if (fs::file_size(reserve, code) == RESERVE_BYTES && !code) {
        return;
    }
    const int fd = ::open(reserve.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    // Allocated, not written: keeping the room costs the disk no writes.
    const bool kept = ::posix_fallocate(fd, 0, static_cast<off_t>(RESERVE_BYTES)) == 0;
    ::close(fd);
    if (!kept) {
        // A partly allocated file would take up room without being the full reserve.
        fs::remove(reserve, code);
    }
}

bool FinalSave::Finish(const fs::path& dataDir, std::string_view gameVersion, std::ostream& err) {
    if (SaveWithRetries()) {
        return true;
    }
    // Measured before the reserve is given back: the room that made the save fail.
    const Store::Place place = Services::GetStore().Where();
    const std::optional<fs::path> emergency = WriteEmergencyExport(dataDir, gameVersion);
    err << "pawtel: " << SavingTroubleText::QuitFailed(place, emergency) << std::endl;
    return false;
}

}  // namespace pawtel
