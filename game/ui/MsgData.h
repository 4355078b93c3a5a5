#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <variant>

namespace game::ui {

// A value handed to a message: nothing, a number, a text, or a call for its button.
class MsgData {
  public:
    MsgData() = default;
    MsgData(int v) : _v(v) {}
    MsgData(const char* v) : _v(std::string(v ? v : "")) {}
    MsgData(std::string v) : _v(std::move(v)) {}
    MsgData(std::function<void()> f) : _v(std::move(f)) {}
    MsgData(std::function<void(int)> f) : _v(std::move(f)) {}
    template <class F>
    requires(std::invocable<F> && !std::same_as<std::decay_t<F>, std::function<void()>>)
        MsgData(F f)
        : _v(std::function<void()>(std::move(f))) {}
    template <class F>
    requires(!std::invocable<F> && std::invocable<F, int> &&
             !std::same_as<std::decay_t<F>, std::function<void(int)>>) MsgData(F f)
        : _v(std::function<void(int)>(std::move(f))) {}

    bool empty() const { return std::holds_alternative<std::monostate>(_v); }
    bool isInt() const { return std::holds_alternative<int>(_v); }
    // A number, or a text that reads as one; 0 otherwise.
    int asInt() const;
    std::string asText() const;
    bool callable() const;
    // Calls a call without an argument, or one with an argument with `arg`; nothing else.
    void call(int arg = 0) const;

  private:
    std::variant<std::monostate, int, std::string, std::function<void()>, std::function<void(int)>>
        _v;
};

}  // namespace game::ui
