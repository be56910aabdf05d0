// Whether letting go of an object's last counted reference frees it. A ring
// of counted references (a command in an object's own history that counts
// the object) would keep it, and all it owns, for the rest of a session.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

namespace pelkotest
{

template <class T> bool LetGoFrees(d2aSmrtPtr<T>& holder)
{
    d2aAutoZeroPtr<T> watch = holder.Get();
    holder = nullptr;
    return !watch;
}

} // namespace pelkotest
