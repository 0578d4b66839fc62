#pragma once
// A scripted component: a component with named methods, timed invocations of
// them (InvokeScheduler.h) and routines (Routine.h).
//
//   void Awake() override {
//       Method("setDice", [this] { setDice(); });
//       RemoteMethod<std::string, bool>("OnDummyPlayerMove",
//           [this](std::string move, bool finished, const engine::CallInfo& info) { ... });
//   }
//   Invoke("setDice", 0.25f);

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/MethodRegistry.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy gets no methods, invocations or routines: its Awake registers them.
    Behaviour(const Behaviour& other) : Component(other) {}

    void Method(const std::string& name, std::function<void()> fn) { methods_.Add(name, std::move(fn)); }
    template <class... Args, class Fn>
    void RemoteMethod(const std::string& name, Fn fn) {
        methods_.AddRemote<Args...>(name, std::move(fn));
    }
    MethodRegistry& methods() { return methods_; }
    const MethodRegistry& methods() const { return methods_; }

    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float period);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Returns an id for StopCoroutine; 0 when the routine ended at once.
    std::uint64_t StartCoroutine(Routine routine);
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();
    int runningRoutines() const;

private:
    MethodRegistry methods_;
};

}  // namespace engine
