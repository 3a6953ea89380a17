/*
 * Writes the label's text when the template is read, again at Start, and from then on at each
 * LangChange message.
 */
#include "ui/text/localized_text.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/ui/text.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void LocalizedText::Configure(const nlohmann::json& fields) {
    TemplateFields(fields, TYPE_NAME, gameObject()->Name()).Read("key", key);
    Apply();
}

void LocalizedText::Start() {
    Apply();
    msgScope_.Register<&LocalizedText::OnLangChange>(SendType::LangChange, this);
}

void LocalizedText::Apply() {
    // An empty key leaves the Text as it is, where Tr would log it as missing.
    if (Text* text = gameObject()->GetComponent<Text>(); text != nullptr && !key.empty()) {
        text->text = Tr(key);
    }
}

}  // namespace pawtel
