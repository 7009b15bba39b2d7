#pragma once

#include <string_view>

#include "game/data/pref.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"

namespace game {

/// The advertising switches, kept in the preference store: "isads" (the master switch, 1 = ads may show),
/// "webads" and the four per-network switches. Its creation sets them all to 0, so each run starts with
/// ads off until the game-data server says otherwise.
class Datamanager : public engine::Component {
public:
    static constexpr std::string_view typeName = "Datamanager";
    static void describe(engine::ClassBuilder<Datamanager>& c);
    /// The last one created; it lives on across scene loads.
    static engine::Ref<Datamanager>& Instance(engine::Engine& engine);

    int isads() const;
    void isads(int value) const;
    int admobads() const;
    void admobads(int value) const;
    int ironsourceads() const;
    void ironsourceads(int value) const;
    int unityads() const;
    void unityads(int value) const;
    int applovinads() const;
    void applovinads(int value) const;
    int webads() const;
    void webads(int value) const;

    void awake() override;

private:
    int read(const Pref<int>& key) const;
    void write(const Pref<int>& key, int value) const;
};

}  // namespace game
