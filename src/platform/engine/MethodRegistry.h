#pragma once
// Methods reachable by name: the ones without arguments serve named
// invocations (Invoke, InvokeRepeating); the ones with typed arguments serve
// remote calls, which also hand over who called.

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/Value.h"

namespace engine {

// Who made a remote call.
struct CallInfo {
    int senderActor = 0;
    std::string senderNickname;
    std::int32_t serverTimestamp = 0;
};

namespace detail {
// Converts one argument from a Value; false when the type does not fit.
template <class T>
bool FromValue(const Value& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.isBool()) return false;
        out = v.asBool();
    } else if constexpr (std::is_integral_v<T>) {
        // A value the type cannot hold would arrive as another number.
        if (!v.isInteger() || !std::in_range<T>(v.asInt())) return false;
        out = static_cast<T>(v.asInt());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.isDouble() && !v.isInteger()) return false;
        out = static_cast<T>(v.asDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.isString()) return false;
        out = v.asString();
    } else if constexpr (std::is_same_v<T, Value>) {
        out = v;
    } else {
        static_assert(sizeof(T) == 0, "unsupported remote-call argument type");
    }
    return true;
}
}  // namespace detail

class MethodRegistry {
public:
    using Plain = std::function<void()>;
    using Remote = std::function<bool(const ValueArray&, const CallInfo&)>;

    // A method without arguments.
    void Add(const std::string& name, Plain fn) { plain_[name] = std::move(fn); }

    // A method with typed arguments; `fn` may take a trailing `const CallInfo&`.
    template <class... Args, class Fn>
    void AddRemote(const std::string& name, Fn fn) {
        remote_[name] = [fn = std::move(fn)](const ValueArray& args, const CallInfo& info) {
            if (args.size() != sizeof...(Args)) return false;
            std::tuple<std::decay_t<Args>...> values;
            bool ok = ConvertAll(args, values, std::index_sequence_for<Args...>{});
            if (!ok) return false;
            std::apply(
                [&](auto&... a) {
                    if constexpr (std::is_invocable_v<Fn&, decltype(a)..., const CallInfo&>)
                        fn(a..., info);
                    else
                        fn(a...);
                },
                values);
            return true;
        };
    }

    bool HasPlain(const std::string& name) const { return plain_.count(name) != 0; }
    bool HasRemote(const std::string& name) const { return remote_.count(name) != 0; }

    // Runs a method without arguments; false when there is none of that name.
    bool CallPlain(const std::string& name) const {
        auto it = plain_.find(name);
        if (it == plain_.end()) return false;
        Plain fn = it->second;  // the call may re-register the method
        fn();
        return true;
    }

    // Runs a method by name with arguments; false (nothing run) when the name is
    // unknown or the arguments do not fit. A method without arguments also
    // answers a call with no arguments.
    bool CallRemote(const std::string& name, const ValueArray& args, const CallInfo& info) const {
        if (auto it = remote_.find(name); it != remote_.end()) {
            Remote fn = it->second;
            return fn(args, info);
        }
        if (args.empty()) return CallPlain(name);
        return false;
    }

private:
    template <class Tuple, std::size_t... I>
    static bool ConvertAll(const ValueArray& args, Tuple& values, std::index_sequence<I...>) {
        return (detail::FromValue(args[I], std::get<I>(values)) && ...);
    }

    std::unordered_map<std::string, Plain> plain_;
    std::unordered_map<std::string, Remote> remote_;
};

}  // namespace engine
