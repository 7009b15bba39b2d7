#pragma once

namespace engine {

class Engine;

/// While it lives, `Engine::current()` is the given engine, so what is made without a parent goes to it.
class UsingEngine {
public:
    explicit UsingEngine(Engine& engine);
    ~UsingEngine();
    UsingEngine(const UsingEngine&) = delete;
    UsingEngine& operator=(const UsingEngine&) = delete;

private:
    Engine& engine_;
};

}  // namespace engine
