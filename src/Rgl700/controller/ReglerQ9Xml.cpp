// The data areas of a controller of the current generation in its
// project-file element.
#include "Rgl700/controller/ReglerQ9.h"

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ElementIndex.h"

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

template <class F> void LiesBlock(d2aIOHandlerXMLPull& reader, const char* block, F inhalt)
{
    reader.Require(START_TAG, "rgl");
    if (reader.RequireAttributeValue("block") != block)
        wxFAIL_MSG(wxString::Format("xml == \"%s\"", block));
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
    if (const r700SX* sx = GetSXBus())
        sx->Save(writer);
    GetDatLog()->Save(writer);
    SchreibBlock(writer, "Eingaenge", [&] { SpeichereAb1(writer, GetEingaenge()); });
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
    if (r700SX* sx = GetSXBus())
        sx->Load(reader);
    GetDatLog()->Load(reader);
    LiesBlock(reader, "Eingaenge", [&] { LadeAb1(reader, GetEingaenge()); });
    LiesBlock(reader, "Ausgaenge", [&] {
        LadeAb1(reader, GetAusgaenge());
        GetBlockierSchutz()->Load(reader);
    });
    LiesBlock(reader, "Fixwerte", [&] { LadeAb1(reader, GetFixwerte()); });
}

bool ReglerQ9::IsIOZocoPlatziert(int art, int nr) const
{
    return m_ElementIndex && m_ElementIndex->IsGezeigt(art, nr);
}
