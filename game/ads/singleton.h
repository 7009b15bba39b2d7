#pragma once

#include <string>

#include "game/data/run_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace game {

/// Base of a component of which one instance is wanted, found or made on first use. It keeps no guard:
/// copies placed in scenes live on beside the cached one.
template <class T>
class Singleton : public engine::Component {
public:
    /// The cached instance; when there is none, the first component of the class among the loaded scenes'
    /// objects, else a new one on an empty object named after the class. The result is cached for the run.
    static T& Instance(engine::Engine& engine) {
        engine::Ref<T>& cached = context(engine).instance<T>();
        if (!cached) cached = engine.findObjectOfType<T>(true);
        if (!cached) cached = engine::GameObject::create(std::string(T::typeName))->template addComponent<T>();
        return *cached.get();
    }
};

}  // namespace game
