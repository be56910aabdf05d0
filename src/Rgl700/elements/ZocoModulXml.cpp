// The module's attributes in project files and the module lists of a
// drawing.
#include "Rgl700/elements/ZocoModul.h"

#include "Rgl700/values/DataWert.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

void r700ZocoModul::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                d2aObjectList* towrite)
{
    Zoco::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    out.WritePreparedAttribute(" typ=\"", GetTyp().GetWert());
    out.WritePreparedAttribute(" fid=\"", m_Id);
    out.WritePreparedAttribute(" nr=\"", m_Nr);
    SaveBez(out);
}

void r700ZocoModul::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    Zoco::LoadMembers(parent, in, part);
    if (part != d2aXmlSer_attrib) {
        // The children are read: the pins are found again by name.
        SetPins();
        return;
    }
    const int typ = in.RequireAttributeValueInt("typ");
    wxASSERT_MSG(GetTyp().GetWert() == typ, "GetTyp() == typ");
    m_Id = in.GetAttributeValueInt("fid", 0);
    m_Nr = in.GetAttributeValueInt("nr", 0);
    LoadBez(in);
}

// ------------------------------------------------------------ module lists

r700ModulListe::r700ModulListe(const d2aCanvasObjectList* objects)
{
    if (!objects)
        return;
    for (const d2aCanvasObjectPtr& object : *objects)
        if (auto* modul = wxDynamicCast(object.Get(), r700ZocoModul))
            Add(modul);
}

void r700ModulListe::Add(r700ZocoModul* modul)
{
    // After the last module with a smaller number.
    auto it = end();
    while (it != begin() && (*(it - 1))->GetNr() >= modul->GetNr())
        --it;
    insert(it, modul);
}
