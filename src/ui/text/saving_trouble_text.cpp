/*
 * Builds the messages about failing saves from the store's directory, its free space and, on
 * quitting, the emergency copy. Both messages word the space through FreeSpace.
 */
#include "ui/text/saving_trouble_text.hpp"

#include <fmt/format.h>

#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

constexpr double KIB = 1024.0;

}  // namespace

std::string SavingTroubleText::FreeSpace(std::optional<uint64_t> bytes) {
    // An unknown amount is kept apart from a full disk, which reads "0 bytes".
    if (!bytes) {
        return Tr("save.free_unknown");
    }
    const auto amount = static_cast<double>(*bytes);
    if (amount < KIB) {
        return fmt::format("{} bytes", *bytes);
    }
    // Units step by 1024 and each bound belongs to the larger unit: 1536 bytes read "1.5 KB", and
    // 1048576 read "1.0 MB".
    if (amount < KIB * KIB) {
        return fmt::format("{:.1f} KB", amount / KIB);
    }
    if (amount < KIB * KIB * KIB) {
        return fmt::format("{:.1f} MB", amount / (KIB * KIB));
    }
    return fmt::format("{:.1f} GB", amount / (KIB * KIB * KIB));
}

std::string SavingTroubleText::Warning(const Store::Place& place) {
    return Localization::Instance().Format("save.failing", {place.directory, FreeSpace(place.freeBytes)});
}

std::string SavingTroubleText::QuitFailed(const Store::Place& place,
                                          const std::optional<std::filesystem::path>& emergencyCopy) {
    const std::string free = FreeSpace(place.freeBytes);
    // Without a copy there is no path to name, so another text with two values is used.
    if (!emergencyCopy) {
        return Localization::Instance().Format("save.quit_lost", {place.directory, free});
    }
    return Localization::Instance().Format("save.quit_failed",
                                           {place.directory, free, emergencyCopy->string()});
}

}  // namespace pawtel
