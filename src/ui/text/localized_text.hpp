#pragma once

#include <string>
#include <string_view>

#include "core/msg_scope.hpp"
#include "engine/scene/component.hpp"

namespace pawtel {

// A fixed label: the Text on the same object shows the string table's text for "key", and
// follows every change of language. Template field: "key".
class LocalizedText : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "LocalizedText";

    void Configure(const nlohmann::json& fields) override;
    void Start() override;
    void Apply();

    std::string key;

  private:
    void OnLangChange() { Apply(); }

    MsgScope msgScope_;
};

}  // namespace pawtel
