// The RGL500 in project files: its records as "rgl" elements ahead of the
// controller's drawing; the blocks stand on the drawing, and the lists are
// rebuilt from it after loading.
#include "Rgl500/RGL500.h"

#include "Rgl500/XmlBlock.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

void RGL500::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                         d2aObjectList* towrite)
{
    if (part != d2aXmlSer_attrib) {
        m_KontrollFunk.Save(out);
        m_CanDatLog.Save(out);
        m_BenDefBez.Save(out);
        m_Netzwerk.Save(out);
        SaveEinAus(out);
        m_Begruessung.Save(out);
        m_FunkUeber.Save(out);
    }
    Regler::SaveMembers(parent, out, part, towrite);
}

void RGL500::SaveEinAus(d2aIOHandlerXMLWrite& out) const
{
    out.WriteStartElementAttributes("rgl");
    out.WriteAttribute("block", wxString("Eingaenge"));
    out.WriteEndAttributes(false);
    for (int nr = 1; nr <= AnzEingaenge; ++nr)
        m_EingangListe[size_t(nr)].Save(out);
    out.WriteEndElement();
    out.WriteStartElementAttributes("rgl");
    out.WriteAttribute("block", wxString("Ausgaenge"));
    out.WriteEndAttributes(false);
    for (int nr = 1; nr <= AnzAusgaenge; ++nr)
        m_AusgangListe[size_t(nr)].Save(out);
    m_AntiBlockierSchutz.Save(out);
    out.WriteEndElement();
}

void RGL500::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        Regler::LoadMembers(parent, in, part);
        return;
    }
    m_KontrollFunk.Load(in);
    m_CanDatLog.Load(in);
    m_BenDefBez.Load(in);
    m_Netzwerk.Load(in);
    LoadEinAus(in);
    m_Begruessung.Load(in);
    m_FunkUeber.Load(in);
    Regler::LoadMembers(parent, in, part);
    if (d2aDrawing* drawing = GetDrawing()) {
        drawing->SetDrawingId(GetDrawingId());
        SetModified(false);
        d2aWalker_SetRegler(this).Start(drawing->GetRootObject());
        if (!GetTransfer()) {
            if (ZoProjektDatei::GetDateiVersion(in) == d2aVersion(1, 0, 6))
                RenumberFunks();
            RebuildLists();
        }
    }
    SetPins();
}

void RGL500::LoadEinAus(d2aIOHandlerXMLPull& in)
{
    r500BeginBlock(in, "Eingaenge");
    for (int nr = 1; nr <= AnzEingaenge; ++nr)
        m_EingangListe[size_t(nr)].Load(in);
    r500EndBlock(in);
    r500BeginBlock(in, "Ausgaenge");
    for (int nr = 1; nr <= AnzAusgaenge; ++nr)
        m_AusgangListe[size_t(nr)].Load(in);
    m_AntiBlockierSchutz.Load(in);
    r500EndBlock(in);
}
