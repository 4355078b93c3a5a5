#pragma once

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace engine::core {

// A shared library the game needs only after its first frames (HTTP, sound mixing), opened by
// its soname at run time rather than by the program loader. Loading one and its dependencies
// costs tens of milliseconds before main; opened on a worker once the window is up, that time
// falls inside the logo's frames.
//
// Rules:
// - startLoading() begins the open on a worker thread of this object; handle() waits for it,
//   or opens on the calling thread when nothing started it. Both may be called from any thread.
// - A library is opened once and never closed: libraries such as libcurl keep threads and exit
//   handlers, and their functions may be held anywhere.
// - A library that cannot be opened, or lacks a symbol, is an error the caller reports; it is
//   not retried.
// - The destructor waits for a load in flight.
class LateLibrary {
  public:
    explicit LateLibrary(std::string soname);
    ~LateLibrary();
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    const std::string& soname() const { return _soname; }

    // Begins opening on a worker; nothing when it is loading or settled already.
    void startLoading();
    // Opened or failed, without waiting.
    bool settled() const;
    // The library's handle, waiting for the load; nullptr when it cannot be opened (why in
    // error()).
    void* handle();
    // Why the library or a symbol is missing; empty when nothing failed.
    std::string error() const;

    // Looks up a function into `out` (its pointer type); false, with the reason in error(),
    // when the library or the symbol is missing.
    template <class F>
    bool symbol(const char* name, F& out) {
        void* p = rawSymbol(name);
        if (!p) return false;
        static_assert(sizeof(F) == sizeof(void*));
        std::memcpy(&out, &p, sizeof p);
        return true;
    }

  private:
    enum class State { IDLE, LOADING, SETTLED };

    void* rawSymbol(const char* name);
    void load();  // opens and settles; the state is LOADING, on the thread that set it

    const std::string _soname;
    mutable std::mutex _mutex;
    std::condition_variable _settled;
    State _state = State::IDLE;
    void* _handle = nullptr;
    std::string _error;
    std::thread _worker;
};

}  // namespace engine::core
