// The revision of everything a derived result may be computed from: one
// count for the whole process that every write of such state raises. A
// result kept together with the count it was made at still holds while the
// count stands; any change anywhere makes it fall, which is coarse but
// cannot miss as long as the state is only written through the types below.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace d2aRevision
{

inline std::atomic<std::uint64_t> Count{1};

inline std::uint64_t Now()
{
    return Count.load(std::memory_order_relaxed);
}

// Cheap enough for every write: no locked instruction. Two threads raising
// it at once still leave it above any value read before either.
inline void Bump()
{
    Count.store(Count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

} // namespace d2aRevision

// A value whose every change raises the revision: it is read through const
// access only, and written by assignment, by Set or through Edit. Making,
// copying, moving and destroying one raise it too, so that a container of
// records holding one cannot grow, shrink or be reordered unseen.
template <class T> class d2aTracked
{
public:
    d2aTracked() : m_value() { d2aRevision::Bump(); }
    template <class... A>
    requires std::is_constructible_v<T, A&&...> d2aTracked(A&&... args) : m_value(std::forward<A>(args)...)
    {
        d2aRevision::Bump();
    }
    d2aTracked(const d2aTracked& other) : m_value(other.m_value) { d2aRevision::Bump(); }
    d2aTracked(d2aTracked&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : m_value(std::move(other.m_value))
    {
        d2aRevision::Bump();
    }
    ~d2aTracked() { d2aRevision::Bump(); }

    d2aTracked& operator=(const d2aTracked& other)
    {
        m_value = other.m_value;
        d2aRevision::Bump();
        return *this;
    }
    d2aTracked& operator=(d2aTracked&& other) noexcept(std::is_nothrow_move_assignable_v<T>)
    {
        m_value = std::move(other.m_value);
        d2aRevision::Bump();
        return *this;
    }
    template <class U>
    requires std::is_assignable_v<T&, U&&> d2aTracked& operator=(U&& value)
    {
        m_value = std::forward<U>(value);
        d2aRevision::Bump();
        return *this;
    }

    const T& Get() const { return m_value; }
    operator const T&() const { return m_value; }
    // A kept pointer hands out its target; anything else itself, const.
    decltype(auto) operator->() const
    {
        if constexpr (std::is_pointer_v<T>)
            return m_value;
        else
            return &m_value;
    }

    template <class U> void Set(U&& value) { *this = std::forward<U>(value); }
    // Changes the value in place; the revision rises before the change, so
    // that it has risen whatever the change does.
    template <class F> decltype(auto) Edit(F&& change)
    {
        d2aRevision::Bump();
        return std::forward<F>(change)(m_value);
    }

private:
    T m_value;
};
