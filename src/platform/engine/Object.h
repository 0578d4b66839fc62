#pragma once
// Base of every scene object and component: a name, an instance id and a life
// token, so that a `Weak<T>` can tell whether its target still exists.

#include <memory>
#include <string>
#include <utility>

namespace engine {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)), id_(NextId()) {}
    Object(const Object& other) : life_(std::make_shared<char>(0)), id_(NextId()), name_(other.name_) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return id_; }

    std::weak_ptr<char> LifeToken() const { return life_; }

private:
    static int NextId() {
        static thread_local int next = 0;
        return ++next;
    }
    std::shared_ptr<char> life_;
    int id_;
    std::string name_;
};

// A non-owning pointer that reads null once its object has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* p) : ptr_(p), life_(p ? p->LifeToken() : std::weak_ptr<char>{}) {}
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& o) const { return get() == o.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
