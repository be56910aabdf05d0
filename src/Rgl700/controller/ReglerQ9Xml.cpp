// The data areas of a controller of the current generation in its
// project-file element.
#include "Rgl700/controller/ReglerQ9.h"

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ElementIndex.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

namespace
{

template <class F> void SchreibBlock(d2aIOHandlerXMLWrite& writer, const char* block, F inhalt)
{
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", block);
    writer.WriteEndAttributes();
    inhalt();
    writer.WriteEndElement();
}

// A group that names another block is reported and passed over: its
// records would land in the wrong areas. The expected records keep what
// they hold.
template <class F> void LiesBlock(d2aIOHandlerXMLPull& reader, const char* block, F inhalt)
{
    reader.Require(START_TAG, "rgl");
    const wxString name = reader.RequireAttributeValue("block");
    if (name != block) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("Block '%s' found where '%s' was expected, line %d"),
                                       name, block, reader.GetCurrentLineNumber());
        reader.SkipSubTree();
        reader.Next();
        return;
    }
    reader.Next();
    inhalt();
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

// Records 1..n; element 0 is a placeholder.
template <class V> void SpeichereAb1(d2aIOHandlerXMLWrite& writer, const V* v)
{
    for (size_t nr = 1; v && nr < v->size(); ++nr)
        (*v)[nr].Save(writer);
}

template <class V> void LadeAb1(d2aIOHandlerXMLPull& reader, V* v)
{
    for (size_t nr = 1; v && nr < v->size(); ++nr)
        (*v)[nr].Load(reader);
}

} // namespace

void ReglerQ9::SaveBereiche(d2aIOHandlerXMLWrite& writer) const
{
    GetGeraeteEinst()->Save(writer);
    GetBenDefBezListe()->Save(writer);
    GetCANBus()->Save(writer);
    if (const r700CANBus2* can2 = GetCANBus2())
        can2->Save(writer);
    if (const r700SX* sx = GetSXBus())
        sx->Save(writer);
    GetDatLog()->Save(writer);
    if (GetAnzEingaenge() > 0)
        SchreibBlock(writer, "Eingaenge", [&] { SpeichereAb1(writer, GetEingaenge()); });
    if (GetAnzAusgaenge() > 0)
        SchreibBlock(writer, "Ausgaenge", [&] {
            SpeichereAb1(writer, GetAusgaenge());
            GetBlockierSchutz()->Save(writer);
        });
    SchreibBlock(writer, "Fixwerte", [&] { SpeichereAb1(writer, GetFixwerte()); });
}

void ReglerQ9::LoadBereiche(d2aIOHandlerXMLPull& reader)
{
    GetGeraeteEinst()->Load(reader);
    GetBenDefBezListe()->Load(reader);
    GetCANBus()->Load(reader);
    if (r700CANBus2* can2 = GetCANBus2())
        can2->Load(reader);
    if (r700SX* sx = GetSXBus())
        sx->Load(reader);
    GetDatLog()->Load(reader);
    if (GetAnzEingaenge() > 0)
        LiesBlock(reader, "Eingaenge", [&] { LadeAb1(reader, GetEingaenge()); });
    if (GetAnzAusgaenge() > 0)
        LiesBlock(reader, "Ausgaenge", [&] {
            LadeAb1(reader, GetAusgaenge());
            GetBlockierSchutz()->Load(reader);
        });
    LiesBlock(reader, "Fixwerte", [&] { LadeAb1(reader, GetFixwerte()); });
}

void ReglerQ9::DrawingGeladen(const d2aIOHandler& in, bool reparaturen)
{
    d2aDrawing* drawing = GetDrawing();
    if (!drawing)
        return;
    drawing->SetDrawingId(GetDrawingId());
    SetModified(false);
    d2aWalker_SetRegler(this).Start(drawing->GetRootObject());
    if (GetTransfer())
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    const d2aVersion v106(1, 0, 6);
    if (reparaturen && version == v106)
        RenumberFunks();
    ModulsLoaded();
    if (reparaturen && !(version >= v106))
        GetDatLog()->ConvertOldFormat();
}

void ReglerQ9::SetzeEinAusPins(int anzEin, int anzAus)
{
    for (int row = 0; row < anzEin; ++row)
        AddFunkInPin(row, row, wxString::Format("S%d", row + 1), wxString::Format("Input %d", row + 1), 0,
                     ElectricPin);
    for (int row = 0; row < anzAus; ++row)
        AddFunkOutPin(row, row, 1, wxString::Format("O%d", row + 1), wxString::Format("Output %d", row + 1),
                      ElectricPin);
}

bool ReglerQ9::IsIOZocoPlatziert(int art, int nr) const
{
    return m_ElementIndex && m_ElementIndex->IsGezeigt(art, nr);
}
