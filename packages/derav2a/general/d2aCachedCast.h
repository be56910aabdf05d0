// dynamic_cast for paths that ask the same cast of many objects of a few
// classes, as loading asks it of every pin's parent and every child read.
// The answer depends only on the object's class and on which part of the
// object the pointer points to, so it is remembered for the last few such
// pairs; the full search then runs once per class instead of once per object.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

template <class To, class From> To* d2aCachedCast(From* object)
{
    static_assert(std::is_polymorphic_v<From>, "the cast needs a polymorphic type");
    static_assert(std::is_const_v<To> || !std::is_const_v<From>, "the cast must keep const");
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    if (!object)
        return nullptr;
    // Both come from the object's virtual table, without a search.
    Byte* const whole = static_cast<Byte*>(
        dynamic_cast<std::conditional_t<std::is_const_v<From>, const void, void>*>(object));
    const std::type_info* const type = &typeid(*object);
    const std::ptrdiff_t part = reinterpret_cast<Byte*>(object) - whole;

    struct Answer {
        const std::type_info* type = nullptr;
        std::ptrdiff_t part = 0;
        std::ptrdiff_t result = 0;
        bool found = false;
    };
    constexpr unsigned Kept = 4;
    thread_local Answer answers[Kept];
    thread_local unsigned next = 0;
    // Type records are compared by address: one type may have several
    // records across libraries, which only costs a search, never a wrong
    // answer.
    for (const Answer& answer : answers)
        if (answer.type == type && answer.part == part)
            return answer.found ? reinterpret_cast<To*>(whole + answer.result) : nullptr;
    To* const result = dynamic_cast<To*>(object);
    Answer& kept = answers[next++ % Kept];
    kept.type = type;
    kept.part = part;
    kept.found = result != nullptr;
    kept.result = result ? reinterpret_cast<Byte*>(result) - whole : 0;
    return result;
}
