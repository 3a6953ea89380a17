#pragma once

#include <string>

namespace pawtel {

class BalanceReport;

// The picture of a bot run: income per second and cash over game time on one logarithmic money
// axis, time away shaded, new floors as ticks along the time axis, hotels and worlds as labelled
// lines. A standalone SVG document that browsers and librsvg draw the same.
class BalanceReportChart {
  public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    static std::string Svg(const BalanceReport& report);
};

}  // namespace pawtel
