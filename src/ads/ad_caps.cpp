#include "ads/ad_caps.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "refdata/ref_ad_cap.hpp"

namespace pawtel {
namespace {

std::string ShownKey(std::string_view placement) {
    return std::string(SaveKeys::AD_SHOWN_PREFIX) + std::string(placement);
}

// "1767225600,1767229200": whole seconds; anything that does not read as a finite number is
// dropped, so a damaged value costs at most the cap it held.
std::vector<double> ParseMoments(std::string_view text) {
    std::vector<double> moments;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        long long seconds = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), seconds);
        if (error == std::errc() && end == item.data() + item.size()) {
            moments.push_back(static_cast<double>(seconds));
        }
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

std::string FormatMoments(const std::vector<double>& moments) {
    std::string text;
    for (const double moment : moments) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(static_cast<long long>(std::floor(moment)));
    }
    return text;
}

// The wait until the window of LENGTH holds fewer than LIMIT of the sorted MOMENTS. A moment
// after NOW (the clock was set back) counts as NOW, so setting the clock back never blocks a
// placement for longer than the window.
double WaitInWindow(const std::vector<double>& moments, double now, double length, int limit) {
    std::vector<double> inWindow;
    for (const double moment : moments) {
        const double at = std::min(moment, now);
        if (at > now - length) {
            inWindow.push_back(at);
        }
    }
    if (static_cast<int>(inWindow.size()) < limit) {
        return 0.0;
    }
    std::sort(inWindow.begin(), inWindow.end());
    return inWindow[inWindow.size() - static_cast<size_t>(limit)] + length - now;
}

}  // namespace

void AdCaps::Load() {
    caps_.clear();
    shown_.clear();
    for (const auto& [index, record] : RefAdCap::cacheMap) {
        SetCap(record->Placement, {record->PerHour, record->PerDay});
        shown_[record->Placement] = ParseMoments(LocalSave::GetString(ShownKey(record->Placement), ""));
    }
}

double AdCaps::SecondsUntilAllowed(std::string_view placement, double now) const {
    const auto cap = caps_.find(placement);
    const auto shown = shown_.find(placement);
    if (cap == caps_.end() || shown == shown_.end()) {
        return 0.0;
    }
    return std::max(WaitInWindow(shown->second, now, HOUR, cap->second.perHour),
                    WaitInWindow(shown->second, now, DAY, cap->second.perDay));
}

void AdCaps::Record(std::string_view placement, double now) {
    const auto shown = shown_.find(placement);
    if (shown == shown_.end() || !std::isfinite(now)) {
        return;
    }
    std::vector<double>& moments = shown->second;
    std::erase_if(moments, [now](double moment) { return std::min(moment, now) <= now - DAY; });
    moments.push_back(now);
    std::sort(moments.begin(), moments.end());
    LocalSave::SetString(ShownKey(placement), FormatMoments(moments));
}

void AdCaps::SetCap(std::string_view placement, Cap cap) {
    caps_[std::string(placement)] = cap;
    shown_.try_emplace(std::string(placement));
}

}  // namespace pawtel
