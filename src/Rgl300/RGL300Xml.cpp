// The RGL300 in project files: its variant as an attribute, then its data
// areas as children ahead of the controller's own members and drawing.
#include "Rgl300/RGL300.h"

#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

namespace
{

// Files from this version on carry the variant.
const d2aVersion VersionRglModel(1, 0, 12);

} // namespace

void RGL300::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                         d2aObjectList* towrite)
{
    if (part == d2aXmlSer_attrib) {
        out.WriteAttribute("rglModel", static_cast<long long>(GetVariante()));
    } else {
        // The bus writers ask which channels an element shows.
        BaueElementIndex();
        SaveDaten(out);
        LoescheElementIndex();
    }
    ReglerQ9::SaveMembers(parent, out, part, towrite);
}

void RGL300::SaveDaten(d2aIOHandlerXmlSerOut& out) const
{
    SaveBereiche(out);
    if (m_MBus)
        m_MBus->Save(out);
    if (m_Modbus)
        m_Modbus->Save(out);
}

void RGL300::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        int variante = r300ModelDaten::Rgl300;
        if (ZoProjektDatei::GetDateiVersion(in) >= VersionRglModel) {
            variante = in.RequireAttributeValueInt("rglModel");
            if (variante != r300ModelDaten::Rgl300 && variante != r300ModelDaten::Rgl300Modb)
                throw d2aIOHandlerXMLException(
                    wxString::Format(_("unknown controller variant %d"), variante), in.GetCurrentLineNumber(),
                    in.GetCurrentColumnNumber());
        }
        m_Variante = variante;
        m_ModelDaten.Set(variante);
        ErzeugeModellBus();
        ReglerQ9::LoadMembers(parent, in, part);
        return;
    }
    LoadDaten(in);
    ReglerQ9::LoadMembers(parent, in, part);
    DrawingGeladen(in, false);
    SetPins();
}

void RGL300::LoadDaten(d2aIOHandlerXmlSerIn& in)
{
    LoadBereiche(in);
    if (m_MBus)
        m_MBus->Load(in);
    if (m_Modbus)
        m_Modbus->Load(in);
}

