/*
 * Opens a shared library once, on a worker thread or on the first thread that asks for the handle,
 * and looks up symbols in it. A mutex guards the state, which goes from idle to loading to
 * settled; whoever makes the first move runs the load, and other callers of handle() wait on the
 * condition variable.
 */
#include "engine/core/LateLibrary.h"

#include <dlfcn.h>

namespace engine::core {

LateLibrary::LateLibrary(std::string soname) : _soname(std::move(soname)) {}

LateLibrary::~LateLibrary() {
    if (_worker.joinable()) _worker.join();
}

void LateLibrary::startLoading() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_state != State::IDLE) return;
    _state = State::LOADING;
    _worker = std::thread([this] { load(); });
}

bool LateLibrary::settled() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _state == State::SETTLED;
}

void* LateLibrary::handle() {
    std::unique_lock<std::mutex> lock(_mutex);
    if (_state == State::IDLE) {
        _state = State::LOADING;
        // load() locks this same non-recursive mutex, so it must be free here. LOADING, set
        // beforehand, keeps a second caller from opening the library too.
        lock.unlock();
        load();
        lock.lock();
    }
    _settled.wait(lock, [this] { return _state == State::SETTLED; });
    return _handle;
}

std::string LateLibrary::error() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _error;
}

void LateLibrary::load() {
    // Everything bound now, on this thread, rather than at each first call on the game's.
    void* h = dlopen(_soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string why;
    if (!h) {
        const char* text = dlerror();
        why = text ? text : "cannot open " + _soname;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _handle = h;
        _error = why;
        _state = State::SETTLED;
    }
    _settled.notify_all();
}

void* LateLibrary::rawSymbol(const char* name) {
    void* h = handle();
    if (!h) return nullptr;
    void* p = dlsym(h, name);
    if (!p) {
        // handle() has released the mutex by now, so locking again cannot deadlock.
        std::lock_guard<std::mutex> lock(_mutex);
        _error = _soname + " has no " + name;
    }
    return p;
}

}  // namespace engine::core
