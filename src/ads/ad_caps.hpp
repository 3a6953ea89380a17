#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pawtel {

// How often each rewarded placement may be watched: at most PerHour in any hour and PerDay in any
// day (table "adcap"), counted from the moments its advertisements paid. The moments are kept
// with the save, so quitting and starting again does not reset a cap.
class AdCaps {
  public:
    static constexpr double HOUR = 3600.0;
    static constexpr double DAY = 86400.0;

    struct Cap {
        int perHour = 0;
        int perDay = 0;
    };

    // Takes the caps from the table and the moments from the save.
    void Load();
    // Seconds from NOW until PLACEMENT may show again; 0 when it may now. A placement the table
    // does not name is not capped.
    double SecondsUntilAllowed(std::string_view placement, double now) const;
    // Counts a show of PLACEMENT that paid at NOW, and saves the moments of the last day.
    void Record(std::string_view placement, double now);

    bool Caps(std::string_view placement) const { return caps_.contains(placement); }
    // For tests and the table: replaces the caps.
    void SetCap(std::string_view placement, Cap cap);

  private:
    std::map<std::string, Cap, std::less<>> caps_;
    std::map<std::string, std::vector<double>, std::less<>> shown_;
};

}  // namespace pawtel
