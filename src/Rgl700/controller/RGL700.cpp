#include "Rgl700/controller/RGL700.h"

#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/controller/ZahlText.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(RGL700, ReglerQ9);

// A new controller's areas are the same for every new controller but for
// their owner and the catalog's texts: building their channels, records and
// values anew for each controller a project file brings was a fifth of
// opening it. The device settings are not kept: they take the access codes
// and the designations' language from the program's settings.
//
// The areas are kept in a controller of their own, never deleted: every
// record keeps a pointer to its owner, and the first controller of the
// program, had it made them, may be gone long before the set is.
struct RGL700::Vorgabe {
    const RGL700* const eigner = new RGL700(EigeneBereiche{});
    // The catalog's texts the areas were made with.
    std::vector<wxString> canTexte = r700CANBus::KanalTexte();
    std::vector<wxString> sxTexte = r700SX::KanalTexte();
    std::vector<wxString> logTexte = r700DatLog::EintragTexte();
    wxString schutzLabel = r700BlockierSchutz::SchutzLabel();
};

const RGL700::Vorgabe& RGL700::Vorlage()
{
    // Never destroyed: controllers in static objects may outlive it.
    static const Vorgabe* const vorlage = new Vorgabe;
    return *vorlage;
}

const RGL700& RGL700::Vorlagenregler()
{
    return *Vorlage().eigner;
}

// Its areas are made with it as their owner, as the members say.
RGL700::RGL700(EigeneBereiche) : ReglerQ9Bereiche(0, 0, "RGL700")
{
    ErzeugeDatensaetze();
}

RGL700::RGL700(double x, double y, const wxString& name, bool mitDrawing)
    : ReglerQ9Bereiche(x, y, name), m_Eingaenge(Vorlagenregler().m_Eingaenge),
      m_Ausgaenge(Vorlagenregler().m_Ausgaenge), m_Fixwerte(Vorlagenregler().m_Fixwerte),
      m_CANBus(Vorlagenregler().m_CANBus), m_SX(Vorlagenregler().m_SX),
      m_BlockierSchutz(Vorlagenregler().m_BlockierSchutz), m_BDB(Vorlagenregler().m_BDB),
      m_DatLog(Vorlagenregler().m_DatLog)
{
    UebernimmBereiche();
    NeueTexte();
    ErzeugeElement();
    if (!mitDrawing)
        return;
    ErzeugeDrawing();
    SetPins();
}

// The texts are made again only where the catalog's differ from those the
// kept areas were made with: the names and labels follow from them alone.
void RGL700::NeueTexte()
{
    const Vorgabe& vorlage = Vorlage();
    r700CANBus::NeuerBusText();
    r700SX::NeuerBusText();
    if (std::vector<wxString> texte = r700CANBus::KanalTexte(); texte != vorlage.canTexte)
        m_CANBus.NeueTexte(texte);
    if (std::vector<wxString> texte = r700SX::KanalTexte(); texte != vorlage.sxTexte)
        m_SX.NeueTexte(texte);
    if (std::vector<wxString> texte = r700DatLog::EintragTexte(); texte != vorlage.logTexte)
        m_DatLog.NeueTexte(texte);
    if (wxString label = r700BlockierSchutz::SchutzLabel(); label != vorlage.schutzLabel)
        m_BlockierSchutz.NeueTexte(label);
    for (r700Fixwert& f : m_Fixwerte)
        f.EigenerSimWert();
}

namespace
{

bool TeiltDrawing(d2aCloneOptions options)
{
    return (options & RGL700::ShareDrawingOption) != 0;
}

} // namespace

// A full copy is made with src's data areas at once, instead of areas built
// empty and then overwritten; a copy that shares the drawing starts with the
// empty areas of a new controller.
RGL700::RGL700(const RGL700& src, d2aCloneOptions options, d2aRefMap* refs)
    : ReglerQ9Bereiche(src, options, refs),
      m_Eingaenge(TeiltDrawing(options) ? std::vector<r700Eingang>() : src.m_Eingaenge),
      m_Ausgaenge(TeiltDrawing(options) ? std::vector<r700Ausgang>() : src.m_Ausgaenge),
      m_Fixwerte(TeiltDrawing(options) ? std::vector<r700Fixwert>() : src.m_Fixwerte),
      m_CANBus(TeiltDrawing(options) ? r700CANBus(this, 1, "RGL700") : src.m_CANBus),
      m_SX(TeiltDrawing(options) ? r700SX(this) : src.m_SX),
      m_BlockierSchutz(TeiltDrawing(options) ? r700BlockierSchutz(this) : src.m_BlockierSchutz),
      m_BDB(TeiltDrawing(options) ? r700BenDefBezListe(this, 250) : src.m_BDB),
      m_DatLog(TeiltDrawing(options) ? r700DatLog(this) : src.m_DatLog),
      m_GeraeteEinst(TeiltDrawing(options) ? r700GeraeteEinst(1, false) : src.m_GeraeteEinst)
{
    if (TeiltDrawing(options)) {
        // Records even for a sharing copy, so that no question about an
        // input or output can reach past an empty list.
        ErzeugeDatensaetze();
        ShareDrawing(src.GetDrawing());
        return;
    }
    UebernimmBereiche();
    KopiereDrawing(src, options, refs);
}

RGL700::~RGL700() = default;

d2aObject* RGL700::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new RGL700(*this, options, refs);
}

void RGL700::ErzeugeElement()
{
    m_bez = "RGL700";
    SetSize(4500, 5600);
    m_box.Expand(4500, 5600);
}

void RGL700::ErzeugeDatensaetze()
{
    m_Eingaenge.clear();
    m_Eingaenge.emplace_back(this, 0, 0x01);
    for (int nr = 1; nr <= 16; ++nr)
        m_Eingaenge.emplace_back(this, nr, nr == 8 ? 0x3F : 0x1F);
    m_Ausgaenge.clear();
    m_Ausgaenge.emplace_back(this, 0, 0x01);
    for (int nr = 1; nr <= 16; ++nr)
        m_Ausgaenge.emplace_back(this, nr, AusgangMaske(nr));
    m_Fixwerte.clear();
    for (int nr = 0; nr <= 64; ++nr)
        m_Fixwerte.emplace_back(this, nr);
}

void RGL700::UebernimmBereiche()
{
    // In the order in which AssignIOData hands them over.
    m_BDB.SetRegler(this);
    m_DatLog.SetRegler(this);
    for (r700Eingang& e : m_Eingaenge)
        e.SetRegler(this);
    for (r700Ausgang& a : m_Ausgaenge)
        a.SetRegler(this);
    m_BlockierSchutz.SetRegler(this);
    for (r700Fixwert& f : m_Fixwerte)
        f.SetRegler(this);
    m_CANBus.SetRegler(this);
    m_SX.SetRegler(this);
}

int32_t RGL700::AusgangMaske(int nr)
{
    int32_t maske = 3;
    if (nr == 1 || nr == 2 || nr == 6 || nr == 7)
        maske |= 4;
    if (nr == 1 || nr == 3 || nr == 6 || nr == 8 || nr == 10 || nr == 12 || nr == 14)
        maske |= 8;
    if (nr >= 12)
        maske |= 48;
    return maske;
}

const d2aDrawingId& RGL700::GetDrawingId() const
{
    return d2aDrawingId_Rgl700();
}

Regler* RGL700::CreateNewObject() const
{
    return new RGL700(0, 0, "RGL700", true);
}

void RGL700::SetPins()
{
    for (int row = 0; row < 16; ++row) {
        const int nr = row + 1;
        AddFunkInPin(row, row, r700ZahlFormat("S%d", nr), r700ZahlFormat("Input %d", nr), 0, ElectricPin);
        AddFunkOutPin(row, row, 1, r700ZahlFormat("O%d", nr), r700ZahlFormat("Output %d", nr), ElectricPin);
    }
}

bool RGL700::GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int&,
                       int&) const
{
    for (std::vector<ZOArrayString>* liste : {&anfKurz, &anfLang}) {
        if (liste->empty())
            liste->resize(1);
        ZOArrayString& zeilen = liste->front();
        zeilen.Clear();
        int maxSerial = 0;
        AddMinAnfZeilen(177, 0, maxSerial, zeilen);
        // The requirement block without its closing separator.
        zeilen.RemoveAt(zeilen.size() - 1);
    }
    return true;
}

// ------------------------------------------------------------ project file

void RGL700::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                         d2aObjectList* towrite)
{
    if (part == d2aXmlSer_Content) {
        // Held while the areas are written: the bus outputs ask it whether
        // an element of the drawing shows them.
        BaueElementIndex();
        SchreibBloecke(out);
        LoescheElementIndex();
    }
    ReglerQ9::SaveMembers(parent, out, part, towrite);
}

void RGL700::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_Content)
        LiesBloecke(in);
    ReglerQ9::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_Content)
        NachLaden(in);
}

void RGL700::SchreibBloecke(d2aIOHandlerXMLWrite& writer) const
{
    SaveBereiche(writer);
}

void RGL700::LiesBloecke(d2aIOHandlerXMLPull& reader)
{
    LoadBereiche(reader);
}

void RGL700::NachLaden(d2aIOHandlerXmlSerIn& in)
{
    DrawingGeladen(in, true);
    SetPins();
}

// ---------------------------------------------------------- image and file

bool RGL700::FillEeprom(DatEeprom& ee) const
{
    return Q9Image::Fill(*this, ee);
}

bool RGL700::InterpretEeprom(DatEeprom& ee)
{
    return Q9Image::Interpret(*this, ee, ersteVexaVersion);
}

bool RGL700::WriteDatDatei(DatDatei& dat) const
{
    return Q9Image::SchreibDatDatei(*this, dat, DevId, 0, [this](DatEeprom& ee) { return FillEeprom(ee); });
}

int RGL700::InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings, const Regler* reference)
{
    const auto* drawing_rgl = dynamic_cast<const RGL700*>(reference);
    wxCHECK_MSG(drawing_rgl, 1, "drawing_rgl");
    if (dat.GetDevice() != DevId || dat.GetModel() != 0)
        return 1;
    return Q9Image::LiesDatDatei(*this, dat, errors, warnings, *drawing_rgl,
                                 [this](DatEeprom& ee) { return InterpretEeprom(ee); });
}
