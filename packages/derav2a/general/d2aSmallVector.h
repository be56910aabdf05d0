// A vector that keeps up to N elements inside itself and moves them all to
// the heap once it holds more. Meant for lists that nearly always stay short
// and are read far more often than they change: a walk over one reads no
// storage apart from the object that holds it. It takes no more room than
// a std::vector as long as N elements fit in two pointers: the elements
// kept inside share their bytes with the pointer to the heap storage.
//
// Only for elements that copy as plain bytes (pointers, numbers): they are
// never constructed or destroyed one by one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>

template <class T, std::size_t N> class d2aSmallVector
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "elements are copied as bytes");
    static_assert(N >= 1, "at least one element inside");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    d2aSmallVector() noexcept {}
    d2aSmallVector(std::initializer_list<T> values) { Assign(values.begin(), values.size()); }
    d2aSmallVector(const_iterator first, const_iterator last) { Assign(first, size_type(last - first)); }
    d2aSmallVector(const d2aSmallVector& other) { Assign(other.data(), other.size()); }
    d2aSmallVector(d2aSmallVector&& other) noexcept { Take(other); }
    ~d2aSmallVector() { Free(); }

    d2aSmallVector& operator=(const d2aSmallVector& other)
    {
        if (this != &other)
            Assign(other.data(), other.size());
        return *this;
    }
    d2aSmallVector& operator=(d2aSmallVector&& other) noexcept
    {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }

    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + m_size; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + m_size; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    T* data() noexcept { return OnHeap() ? m_heap : m_inline; }
    const T* data() const noexcept { return OnHeap() ? m_heap : m_inline; }
    size_type size() const noexcept { return m_size; }
    size_type capacity() const noexcept { return m_capacity; }
    bool empty() const noexcept { return m_size == 0; }
    // Whether the elements lie in the heap storage, not inside.
    bool OnHeap() const noexcept { return m_capacity > N; }

    T& operator[](size_type i) noexcept { return data()[i]; }
    const T& operator[](size_type i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[m_size - 1]; }
    const T& back() const noexcept { return data()[m_size - 1]; }

    void reserve(size_type capacity)
    {
        if (capacity > m_capacity)
            Grow(capacity);
    }
    void push_back(const T& value)
    {
        // value may lie in this vector; it is copied before any move.
        const T copy = value;
        // Never less than N + 1: the compiler cannot see that the capacity
        // is at least N, and warns of a copy into no storage.
        if (m_size == m_capacity)
            Grow(std::max(2 * size_type(m_capacity), N + 1));
        data()[m_size++] = copy;
    }
    void pop_back() noexcept { --m_size; }
    void clear() noexcept { m_size = 0; }

    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last)
    {
        T* at = data() + (first - data());
        std::copy(last, cend(), at);
        m_size -= std::uint32_t(last - first);
        return at;
    }

    friend bool operator==(const d2aSmallVector& a, const d2aSmallVector& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void Assign(const T* values, size_type count)
    {
        if (count > m_capacity) {
            Free();
            m_capacity = std::uint32_t(N);
            m_size = 0;
            Grow(count);
        }
        std::copy(values, values + count, data());
        m_size = std::uint32_t(count);
    }
    // Storage for capacity elements on the heap, the present ones moved there.
    void Grow(size_type capacity)
    {
        T* storage = std::allocator<T>().allocate(capacity);
        std::copy(begin(), end(), storage);
        Free();
        m_heap = storage;
        m_capacity = std::uint32_t(capacity);
    }
    void Free() noexcept
    {
        if (OnHeap())
            std::allocator<T>().deallocate(m_heap, m_capacity);
    }
    // Takes other's elements (its heap storage as it is) and leaves it empty.
    void Take(d2aSmallVector& other) noexcept
    {
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        if (other.OnHeap())
            m_heap = other.m_heap;
        else
            std::copy(other.m_inline, other.m_inline + other.m_size, m_inline);
        other.m_size = 0;
        other.m_capacity = std::uint32_t(N);
    }

    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = std::uint32_t(N);
    union {
        T m_inline[N];
        T* m_heap;
    };
};
