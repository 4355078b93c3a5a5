#pragma once

#include <cstddef>
#include <type_traits>

namespace engine::core {

// Identity of the object a tween or delayed call is aimed at. Built from any pointer; for
// polymorphic classes the address of the most-derived object is used, so the same object
// matches whether it is named through a base or a derived pointer.
class TargetRef {
  public:
    TargetRef() = default;
    TargetRef(std::nullptr_t) {}
    template <class T>
    TargetRef(const T* p) : _p(normalise(p)) {}

    const void* get() const { return _p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const TargetRef&) const = default;

  private:
    template <class T>
    static const void* normalise(const T* p) {
        if constexpr (std::is_polymorphic_v<T>) {
            return p ? dynamic_cast<const void*>(p) : nullptr;
        } else {
            return p;
        }
    }
    const void* _p = nullptr;
};

}  // namespace engine::core
