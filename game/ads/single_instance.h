#pragma once

#include <string_view>

#include "platform/engine/engine.h"

namespace game {

/// Base of the components that live for the whole run: the first one becomes `Instance` and survives scene
/// loads; a later copy removes its object at once when it is created.
template <class Self>
class SingleInstance : public engine::Component {
public:
    /// The instance of this class, kept across scene loads.
    static inline engine::Ref<Self> Instance;

    void awake() override {
        if (Instance && Instance.get() != this) {
            engine::Engine::current().destroy(&gameObject());
            return;
        }
        engine::Engine::current().dontDestroyOnLoad(&gameObject());
        Instance = static_cast<Self*>(this);
    }

    /// Calls an operation on the instance, if there is one (callers carry on either way).
    static void call(void (Self::*op)()) {
        if (Self* self = Instance.get()) (self->*op)();
    }
};

/// The show gate: internet reachable and "isads" is 1.
bool adsAllowed();
/// Logs that a show was asked while no ad network is set up.
void logNoAdNetwork(std::string_view wrapper, std::string_view operation);
/// The show gate, then the log line; every show of the entry points goes through it.
void requestShow(std::string_view wrapper, std::string_view operation);

}  // namespace game
