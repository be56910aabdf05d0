// The objects a test root holds after its properties, in the object XML:
// each written as an element "o" of the content, one written already as a
// reference to it; read back in their order, a reference resolved once its
// object was read.
#pragma once

#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aSmrtPtr.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <list>

namespace pelkotest
{

using ChildObjects = std::list<d2aSmrtPtr<d2aObject>>;

inline void SaveChildObjects(d2aObject& owner, const ChildObjects& children, d2aIOHandlerXmlSerOut& out,
                             d2aXmlSerIOMode part, d2aObjectList* towrite)
{
    if (part == d2aXmlSer_Content)
        for (const d2aSmrtPtr<d2aObject>& child : children)
            if (child)
                child->Save(&owner, out, towrite);
}

inline void LoadChildObjects(d2aObject& owner, ChildObjects& children, d2aIOHandlerXmlSerIn& in,
                             d2aXmlSerIOMode part)
{
    if (part != d2aXmlSer_Content)
        return;
    while (in.AtStartTag("o")) {
        const d2aSmrtPtr<d2aObject> child = in.LoadOneObject(&owner);
        if (!child)
            continue;
        const bool reference = !in.GetLastObjectLoadedId().empty();
        children.push_back(reference ? nullptr : child);
        in.ResolveOrAdd(&children.back());
    }
}

} // namespace pelkotest
