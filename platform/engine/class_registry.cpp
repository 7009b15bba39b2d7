/*
 * Keeps class descriptions by name in one registry, built on first use so that registrations
 * during static initialisation find it ready.
 */
#include "platform/engine/class_registry.h"

namespace engine {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

// Adding a known name returns its existing entry, members included.
ClassInfo& ClassRegistry::add(std::string name) {
    ClassInfo& info = classes_[name];
    info.name = std::move(name);
    return info;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> all;
    for (const auto& [name, info] : classes_) all.push_back(name);
    return all;
}

}  // namespace engine
