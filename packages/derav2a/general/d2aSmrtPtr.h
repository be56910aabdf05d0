// Counted and auto-zero pointers to reference-counted objects.
//
// d2aSmrtPtr<T> works for every T that offers SmrtPtrOwn() and
// SmrtPtrRelease() (objects, named properties, property ids). The count is
// intrusive, so the pointer is one raw pointer wide.
//
// d2aAutoZeroPtr<T> does not count: it reads null once its target is
// destroyed. The pointers aimed at one object are the nodes of a list headed
// by the object itself, so aiming one costs no allocation.
#pragma once

#include <utility>

class d2aObject;

template <class T> class d2aSmrtPtr
{
public:
    d2aSmrtPtr() noexcept = default;
    d2aSmrtPtr(T* object) : m_ptr(object) { Own(m_ptr); }
    d2aSmrtPtr(const d2aSmrtPtr& other) : d2aSmrtPtr(other.m_ptr) {}
    template <class U> d2aSmrtPtr(const d2aSmrtPtr<U>& other) : d2aSmrtPtr(other.Get()) {}
    d2aSmrtPtr(d2aSmrtPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    template <class U> d2aSmrtPtr(d2aSmrtPtr<U>&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr))
    {
    }
    ~d2aSmrtPtr() { Drop(m_ptr); }

    // The new object is owned before the old one is released, so assigning
    // the object a pointer already holds never deletes it on the way.
    d2aSmrtPtr& operator=(T* object)
    {
        Own(object);
        T* old = std::exchange(m_ptr, object);
        Drop(old);
        return *this;
    }
    d2aSmrtPtr& operator=(const d2aSmrtPtr& other) { return *this = other.m_ptr; }
    template <class U> d2aSmrtPtr& operator=(const d2aSmrtPtr<U>& other) { return *this = other.Get(); }
    d2aSmrtPtr& operator=(d2aSmrtPtr&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(m_ptr, std::exchange(other.m_ptr, nullptr));
            Drop(old);
        }
        return *this;
    }

    T* Get() const noexcept { return m_ptr; }
    T* operator->() const noexcept { return m_ptr; }
    T& operator*() const noexcept { return *m_ptr; }
    operator T*() const noexcept { return m_ptr; }

private:
    template <class U> friend class d2aSmrtPtr;

    static void Own(T* object)
    {
        if (object)
            object->SmrtPtrOwn();
    }
    static void Drop(T* object)
    {
        if (object)
            object->SmrtPtrRelease();
    }

    T* m_ptr = nullptr;
};

// The list node part of an auto-zero pointer; d2aObject clears the nodes
// aimed at it when it dies.
class d2aAutoZeroPtrBase
{
protected:
    d2aAutoZeroPtrBase() noexcept = default;
    ~d2aAutoZeroPtrBase() { Aim(nullptr); }
    d2aAutoZeroPtrBase(const d2aAutoZeroPtrBase&) = delete;
    d2aAutoZeroPtrBase& operator=(const d2aAutoZeroPtrBase&) = delete;

    // Unlinks from the old target's list and links in at the head of the new
    // target's list; never touches a reference count.
    void Aim(d2aObject* target);
    d2aObject* Target() const noexcept { return m_target; }

private:
    friend class d2aObject;

    d2aObject* m_target = nullptr;
    d2aAutoZeroPtrBase* m_next = nullptr;
    d2aAutoZeroPtrBase* m_previous = nullptr;
};

template <class T> class d2aAutoZeroPtr : public d2aAutoZeroPtrBase
{
public:
    d2aAutoZeroPtr() noexcept = default;
    d2aAutoZeroPtr(T* object) { Aim(object); }
    d2aAutoZeroPtr(const d2aAutoZeroPtr& other) : d2aAutoZeroPtrBase() { Aim(other.Target()); }
    d2aAutoZeroPtr& operator=(const d2aAutoZeroPtr& other)
    {
        Aim(other.Target());
        return *this;
    }
    d2aAutoZeroPtr& operator=(T* object)
    {
        Aim(object);
        return *this;
    }

    T* Get() const noexcept { return static_cast<T*>(Target()); }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    operator T*() const noexcept { return Get(); }
};
