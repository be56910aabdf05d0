// The object reader on hostile bytes, as a document of plain objects (a
// root holding its child objects, as documents hold pages) and as a canvas
// object; what was read is written again, as a save after a load would.
#include "FuzzMain.h"

#include "../tests/general/ChildObjectsXml.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aProperty.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <list>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace
{

// A root that holds the objects written after its properties.
class FuzzDocument : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(FuzzDocument);

public:
    pelkotest::ChildObjects children;

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return new FuzzDocument; }
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override
    {
        d2aObject::DoSave(parent, out, part, towrite);
        pelkotest::SaveChildObjects(*this, children, out, part, towrite);
    }
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override
    {
        d2aObject::DoLoad(parent, in, part);
        pelkotest::LoadChildObjects(*this, children, in, part);
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(FuzzDocument, d2aObject);

// Every object reachable from root through properties and children.
void Collect(d2aObject* object, std::unordered_set<d2aObject*>& seen, std::vector<d2aObject*>& all)
{
    if (!object || !seen.insert(object).second)
        return;
    all.push_back(object);
    for (const d2aNamedPropertyPtr& property : object->GetPropertyList())
        Collect(property->FindRefObject(), seen, all);
    if (auto* document = dynamic_cast<FuzzDocument*>(object))
        for (const d2aSmrtPtr<d2aObject>& child : document->children)
            Collect(child.Get(), seen, all);
}

// Properties may hold their own object or one that holds it (the format
// allows such rings); they are cut so that everything read is freed.
void CutRings(d2aObject* root)
{
    std::unordered_set<d2aObject*> seen;
    std::vector<d2aSmrtPtr<d2aObject>> all;
    std::vector<d2aObject*> raw;
    Collect(root, seen, raw);
    all.assign(raw.begin(), raw.end());
    for (const d2aSmrtPtr<d2aObject>& object : all) {
        const d2aNamedPropertyList properties = object->GetPropertyList();
        for (const d2aNamedPropertyPtr& property : properties)
            if (property->FindRefObject() && property->GetId())
                object->RemoveProperty(property->GetId(), true);
        if (auto* document = dynamic_cast<FuzzDocument*>(object.Get()))
            document->children.clear();
    }
}

void LoadAndSave(d2aObject* root, const std::string& text)
{
    const d2aSmrtPtr<d2aObject> hold = root;
    std::istringstream in(text);
    d2aIOHandlerXmlSerIn reader;
    reader.Load(in, root);
    std::ostringstream out;
    d2aIOHandlerXmlSerOut writer;
    writer.Save(out, root);
    CutRings(root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    const std::string text(reinterpret_cast<const char*>(data), size);
    LoadAndSave(new FuzzDocument, text);
    LoadAndSave(new d2aCanvasObject, text);
    return 0;
}
