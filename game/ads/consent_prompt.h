#pragma once

#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"

namespace game {

/// The ad-consent question of the menu: shown when the menu starts until the player has answered it once
/// ("myconcent" is 0 until then); its two buttons give the answer to adMobManager.SetGameConsent.
class ConsentPrompt : public engine::Component {
public:
    static constexpr std::string_view typeName = "ConsentPrompt";
    static void describe(engine::ClassBuilder<ConsentPrompt>& c);

    engine::Ref<engine::GameObject> consentPanel;

    void start() override;
    /// The "yes" button: consent given (2).
    void Agree();
    /// The "no" button: consent refused (1).
    void Refuse();

private:
    void answer(int value);
};

}  // namespace game
