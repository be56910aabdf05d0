// Small concrete objects for the tests of the object core.
#pragma once

#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aRefMap.h>

#include <functional>
#include <vector>

namespace generaltest
{

// A plain concrete object; counts how many of its kind are alive.
class Thing : public d2aObject
{
public:
    Thing() { ++alive; }
    Thing(const Thing& other, d2aCloneOptions options, d2aRefMap* refs) : d2aObject(other, options, refs)
    {
        ++alive;
    }
    ~Thing() override { --alive; }

    inline static int alive = 0;

    // Filled by LinkReference and ResolveInform.
    std::vector<d2aObject*> linked;
    int informed = 0;
    bool LinkReference(d2aObject* other) override
    {
        linked.push_back(other);
        return true;
    }
    void ResolveInform() override { ++informed; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Thing(*this, options, refs);
    }
};

// Sets the id clock for one scope.
class ClockScope
{
public:
    explicit ClockScope(d2aIdClock clock) : m_previous(d2aSetIdClock(std::move(clock))) {}
    ~ClockScope() { d2aSetIdClock(std::move(m_previous)); }

private:
    d2aIdClock m_previous;
};

} // namespace generaltest
