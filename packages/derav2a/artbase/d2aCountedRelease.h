// Release of the plain counted geometry objects (segments, vertex lists),
// which are counted like canvas objects but are no d2aObject.
#pragma once

#include <wx/debug.h>

// Drops one reference; deletes the object when none is left. An extra
// release is reported and still ends the object.
template <class T> bool d2aReleaseCounted(T* object, const char* unmatchedMessage)
{
    if (--object->m_refcount < 0)
        wxFAIL_COND_MSG("m_refcount >= 0", unmatchedMessage);
    if (object->m_refcount > 0)
        return false;
    object->m_refcount = 0;
    delete object;
    return true;
}
