#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/value_text.h"

namespace engine {

/// What scripts can reach of one component class by name: operations and fields, statics included.
struct ClassInfo {
    using Call = std::function<std::optional<std::string>(Component*, const std::optional<std::string>& arg)>;
    using Get = std::function<std::optional<std::string>(Component*, std::optional<size_t> index)>;
    using Set = std::function<bool(Component*, const std::string& value)>;
    struct Operation {
        Call call;
        bool takesArgument = false;
    };
    struct Field {
        Get get;
        Set set;
        bool isStatic = false;
        /// What `set` takes, for the error when it refuses a value.
        std::string_view expects;
    };
    std::string name;
    /// The live component of the class (active ones first), or null.
    std::function<Component*()> findLive;
    std::map<std::string, Operation, std::less<>> operations;
    std::map<std::string, Field, std::less<>> fields;
};

/// Every registered class, by name. Components register themselves through `describe`.
class ClassRegistry {
public:
    static ClassRegistry& instance();
    const ClassInfo* find(std::string_view name) const;
    ClassInfo& add(std::string name);
    std::vector<std::string> names() const;

private:
    std::map<std::string, ClassInfo, std::less<>> classes_;
};

/// Fills a ClassInfo for T with typed members.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    /// An operation with no argument, one int, float or string argument, returning nothing or text.
    template <class R, class... A>
    ClassBuilder& op(const std::string& name, R (T::*method)(A...)) {
        static_assert(sizeof...(A) <= 1, "operations take at most one argument");
        info_.operations[name] = {
            [method](Component* c, const std::optional<std::string>& arg) -> std::optional<std::string> {
                return invoke(static_cast<T*>(c), method, arg);
            },
            sizeof...(A) == 1};
        return *this;
    }
    /// A field read through `get` and, when it is a bool, number or string, written through `set`.
    template <class V>
    ClassBuilder& field(const std::string& name, V T::*member) {
        info_.fields[name] = {
            [member](Component* c, std::optional<size_t> index) {
                return valueText(static_cast<T*>(c)->*member, index);
            },
            setterOf<V>([member](Component* c) -> V& { return static_cast<T*>(c)->*member; }), false,
            expectedText<V>()};
        return *this;
    }
    /// A static field, readable without a live instance; written as `field` says.
    template <class V>
    ClassBuilder& staticField(const std::string& name, V* variable) {
        info_.fields[name] = {
            [variable](Component*, std::optional<size_t> index) { return valueText(*variable, index); },
            setterOf<V>([variable](Component*) -> V& { return *variable; }), true, expectedText<V>()};
        return *this;
    }
    /// A static field whose value lives with the running engine (its run context), reached through `value`;
    /// readable without a live instance, written as `field` says.
    template <class V>
    ClassBuilder& staticField(const std::string& name, V& (*value)(Engine&)) {
        info_.fields[name] = {[value](Component*, std::optional<size_t> index) {
                                  return valueText(value(Engine::current()), index);
                              },
                              setterOf<V>([value](Component*) -> V& { return value(Engine::current()); }),
                              true, expectedText<V>()};
        return *this;
    }
    /// A read-only value computed from the instance.
    template <class F>
    ClassBuilder& computed(const std::string& name, F getter) {
        info_.fields[name] = {[getter](Component* c, std::optional<size_t> index) {
                                  return valueText(getter(*static_cast<T*>(c)), index);
                              },
                              nullptr, false, {}};
        return *this;
    }

private:
    /// Parses text into the value `place` finds, for the types scripts may write; no setter for the rest.
    template <class V, class Place>
    static ClassInfo::Set setterOf(Place place) {
        if constexpr (isSettable<V>) {
            return [place](Component* c, const std::string& text) { return parseValue(text, place(c)); };
        } else {
            return nullptr;
        }
    }

    template <class R, class... A>
    static std::optional<std::string> invoke(T* target, R (T::*method)(A...),
                                             const std::optional<std::string>& arg) {
        if constexpr (sizeof...(A) == 0) {
            if constexpr (std::is_void_v<R>) {
                (target->*method)();
                return std::nullopt;
            } else {
                return valueText((target->*method)(), std::nullopt);
            }
        } else {
            using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
            Arg value{};
            if (!arg || !parseValue(*arg, value)) throw std::invalid_argument("bad argument");
            if constexpr (std::is_void_v<R>) {
                (target->*method)(value);
                return std::nullopt;
            } else {
                return valueText((target->*method)(value), std::nullopt);
            }
        }
    }
    ClassInfo& info_;
};

/// Registers T once (T has `static constexpr std::string_view typeName` and `static void
/// describe(ClassBuilder<T>&)`).
template <class T>
bool registerClass() {
    static const bool done = [] {
        ClassInfo& info = ClassRegistry::instance().add(std::string(T::typeName));
        info.findLive = []() -> Component* {
            Engine& engine = Engine::current();
            if (T* active = engine.findObjectOfType<T>(false)) return active;
            return engine.findObjectOfType<T>(true);
        };
        ClassBuilder<T> builder(info);
        T::describe(builder);
        return true;
    }();
    return done;
}

}  // namespace engine

/// Registers a component class at program start, in the .cpp that defines it.
#define PARKING_REGISTER_CLASS(Type) \
    [[maybe_unused]] static const bool registered_##Type = ::engine::registerClass<Type>()
