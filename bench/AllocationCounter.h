#pragma once

// Counts the heap allocations of the thread that asks (the storage's writer and the font worker
// are not the frame). Include in exactly one file of an executable: it replaces the global
// operator new and delete.
#include <cstdlib>
#include <new>

namespace bench {

namespace detail {
inline thread_local bool counting = false;
inline thread_local long counted = 0;

inline void* allocate(std::size_t n) noexcept {
    if (counting) ++counted;
    return std::malloc(n ? n : 1);
}
}  // namespace detail

// Starting resets the count.
inline void countAllocations(bool on) {
    if (on) detail::counted = 0;
    detail::counting = on;
}
inline long allocationsCounted() {
    return detail::counted;
}

}  // namespace bench

// Every plain form is replaced, so allocation and release always pair up: the new forms take
// from malloc and the delete forms give back to free, which an optimising compiler, knowing
// only the library's own pairing, reports as mismatched.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    if (void* p = bench::detail::allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = bench::detail::allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return bench::detail::allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return bench::detail::allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
