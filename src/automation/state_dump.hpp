#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pawtel {

class GameLoop;

// The `state` line: one JSON object whose fields each system adds. Fields keep the order in
// which they were added, and are never renamed once published.
class StateDump {
  public:
    using Field = std::function<nlohmann::ordered_json(GameLoop&)>;

    void Add(std::string name, Field field);
    std::string Line(GameLoop& loop) const;

  private:
    std::vector<std::pair<std::string, Field>> fields_;
};

}  // namespace pawtel
