/*
 * Exposes six integer ad switches whose values live in the preference store, not in the object, so
 * two Datamanagers on one engine read the same numbers. Each getter and setter pair goes through
 * read and write with its own key. awake has to run before a switch is set, because it puts all
 * six back to 0.
 */
#include "game/ads/datamanager.h"

#include "game/data/preference_keys.h"
#include "game/data/run_context.h"

namespace game {

void Datamanager::describe(engine::ClassBuilder<Datamanager>& c) {
    // The getter and setter of a switch share one name, so a lambda picks the getter; the value is
    // read from the store whenever it is asked for.
    c.staticField("Instance", &Instance)
        .computed("isads", [](const Datamanager& d) { return d.isads(); })
        .computed("admobads", [](const Datamanager& d) { return d.admobads(); })
        .computed("ironsourceads", [](const Datamanager& d) { return d.ironsourceads(); })
        .computed("unityads", [](const Datamanager& d) { return d.unityads(); })
        .computed("applovinads", [](const Datamanager& d) { return d.applovinads(); })
        .computed("webads", [](const Datamanager& d) { return d.webads(); });
}
PARKING_REGISTER_CLASS(Datamanager);

engine::Ref<Datamanager>& Datamanager::Instance(engine::Engine& engine) {
    return context(engine).instance<Datamanager>();
}

void Datamanager::awake() {
    // Replaces any earlier instance without a check.
    Instance(engine()) = this;
    // Runs for a later Datamanager as well: an isads of 1 set in the meantime drops back to 0.
    for (const Pref<int>* key :
         {&keys::isads, &keys::admobads, &keys::ironsourceads, &keys::unityads, &keys::applovinads, &keys::webads})
        write(*key, 0);
}

int Datamanager::read(const Pref<int>& key) const {
    return context(engine()).prefs().get(key);
}

void Datamanager::write(const Pref<int>& key, int value) const {
    context(engine()).prefs().set(key, value);
}

int Datamanager::isads() const { return read(keys::isads); }
void Datamanager::isads(int value) const { write(keys::isads, value); }
int Datamanager::admobads() const { return read(keys::admobads); }
void Datamanager::admobads(int value) const { write(keys::admobads, value); }
int Datamanager::ironsourceads() const { return read(keys::ironsourceads); }
void Datamanager::ironsourceads(int value) const { write(keys::ironsourceads, value); }
int Datamanager::unityads() const { return read(keys::unityads); }
void Datamanager::unityads(int value) const { write(keys::unityads, value); }
int Datamanager::applovinads() const { return read(keys::applovinads); }
void Datamanager::applovinads(int value) const { write(keys::applovinads, value); }
int Datamanager::webads() const { return read(keys::webads); }
void Datamanager::webads(int value) const { write(keys::webads, value); }

}  // namespace game
