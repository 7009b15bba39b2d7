#pragma once

#include <string_view>

#include "game/data/run_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace game {

/// Base of the components that live for the whole run: the first one becomes `Instance` and survives scene
/// loads; a later copy removes its object at once when it is created.
template <class Self>
class SingleInstance : public engine::Component {
public:
    using Instanced = Self;
    /// The instance of this class, kept across scene loads (held by the run context).
    static engine::Ref<Self>& Instance(engine::Engine& engine) { return context(engine).instance<Self>(); }

    void awake() override {
        engine::Ref<Self>& instance = Instance(engine());
        if (instance && instance.get() != this) {
            engine().destroy(&gameObject());
            return;
        }
        engine().dontDestroyOnLoad(&gameObject());
        instance = static_cast<Self*>(this);
    }
};

/// A chain member's show operation, which the member before it calls.
template <class T>
using ShowOperation = void (T::*)();

/// The show gate: internet reachable and "isads" is 1.
bool adsAllowed(engine::Engine& engine);
/// Logs that a show was asked while no ad network is set up.
void logNoAdNetwork(std::string_view wrapper, std::string_view operation);
/// The show gate, then the log line; every show of the entry points goes through it.
void requestShow(engine::Engine& engine, std::string_view wrapper, std::string_view operation);

}  // namespace game
