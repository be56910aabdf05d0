#include "Rgl700/family/Q9Geraet.h"

#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "codec/RGLDatDatei.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_ABSTRACT_CLASS(Q9Geraet, ReglerQ9);

Q9Geraet::Q9Geraet(double x, double y, const wxString& name, const Q9GeraetDaten& daten)
    : ReglerQ9Bereiche(x, y, name), m_Daten(daten), m_Funktionen(this, daten.maxFunktionen),
      m_VexaGeraete(daten.maxVexa > 0 ? std::make_unique<r700VexaGeraete>(*this, daten.maxVexa) : nullptr),
      m_CANBus(this, daten.canKnoten, daten.name),
      m_SX(daten.mitSX ? std::make_unique<r700SX>(this) : nullptr),
      m_CANBus2(daten.mitCAN2 ? std::make_unique<r700CANBus2>(this, daten.canKnoten, daten.name) : nullptr),
      m_BlockierSchutz(this), m_BDB(this, daten.maxBenDefBez), m_DatLog(this),
      m_GeraeteEinst(daten.einstArt, daten.elMessung), m_Systemwerte(daten.sysMaske, false)
{
}

Q9Geraet::Q9Geraet(const Q9Geraet& src, d2aCloneOptions options, d2aRefMap* refs)
    : ReglerQ9Bereiche(src, options, refs), m_ModelInfo(src.m_ModelInfo), m_Daten(src.m_Daten),
      m_Funktionen(this, m_Daten.maxFunktionen),
      m_VexaGeraete(m_Daten.maxVexa > 0 ? std::make_unique<r700VexaGeraete>(*this, m_Daten.maxVexa)
                                        : nullptr),
      m_CANBus(this, m_Daten.canKnoten, m_Daten.name),
      m_SX(m_Daten.mitSX ? std::make_unique<r700SX>(this) : nullptr),
      m_CANBus2(m_Daten.mitCAN2 ? std::make_unique<r700CANBus2>(this, m_Daten.canKnoten, m_Daten.name)
                                : nullptr),
      m_BlockierSchutz(this), m_BDB(this, m_Daten.maxBenDefBez), m_DatLog(this),
      m_GeraeteEinst(m_Daten.einstArt, m_Daten.elMessung), m_Systemwerte(m_Daten.sysMaske, false)
{
}

Q9Geraet::~Q9Geraet() = default;

void Q9Geraet::Init(const wxString& name, bool mitDrawing)
{
    (void)name;
    m_bez = m_Daten.name;
    SetSize(4500, m_Daten.hoehe);
    SetBox(d2aBoundingBox(0, 0, 4500, m_Daten.hoehe));
    CreateRglElements();
    if (!mitDrawing)
        return;
    ErzeugeDrawing();
    SetPins();
}

void Q9Geraet::InitKopie(const Q9Geraet& src, d2aCloneOptions options, d2aRefMap* refs)
{
    if (options & CloneTeiltDrawing) {
        ShareDrawing(src.GetDrawing());
        return;
    }
    CreateRglElements();
    KopiereDrawingUndDaten(src, options, refs);
}

int32_t Q9Geraet::GetEingangMaske(int nr) const
{
    return nr == 0 ? 0x01 : 0x1F;
}

int32_t Q9Geraet::GetAusgangMaske(int nr) const
{
    return nr == 0 ? 0x01 : 0x03;
}

void Q9Geraet::CreateRglElements()
{
    m_Eingaenge.clear();
    if (m_Daten.anzEingaenge > 0) {
        m_Eingaenge.reserve(size_t(m_Daten.anzEingaenge) + 1);
        for (int nr = 0; nr <= m_Daten.anzEingaenge; ++nr)
            m_Eingaenge.emplace_back(this, nr, GetEingangMaske(nr));
    }
    ErzeugeAusgaenge();
    m_Fixwerte.clear();
    m_Fixwerte.reserve(65);
    for (int nr = 0; nr <= GetAnzFixwerte(); ++nr)
        m_Fixwerte.emplace_back(this, nr);
    CreateModelObjects();
}

void Q9Geraet::ErzeugeAusgaenge()
{
    m_Ausgaenge.clear();
    if (m_Daten.anzAusgaenge <= 0)
        return;
    m_Ausgaenge.reserve(size_t(m_Daten.anzAusgaenge) + 1);
    for (int nr = 0; nr <= m_Daten.anzAusgaenge; ++nr)
        m_Ausgaenge.emplace_back(this, nr, GetAusgangMaske(nr));
}

void Q9Geraet::SetzeBusse(bool mbus, bool modbus, bool knx)
{
    m_MBus = mbus ? std::make_unique<r700MBus>(this) : nullptr;
    m_Modbus = modbus ? std::make_unique<r700Modbus>(this) : nullptr;
    m_Knx = knx ? std::make_unique<r700KnxBus>(this) : nullptr;
}

void Q9Geraet::SetVariante(int) {}

void Q9Geraet::SetPins()
{
    SetzeEinAusPins(m_Daten.anzEingaenge, m_Daten.anzAusgaenge);
}

// ------------------------------------------------------------ project file

void Q9Geraet::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                           d2aObjectList* towrite)
{
    if (part == d2aXmlSer_attrib) {
        if (m_Daten.anzVarianten > 0)
            out.WriteAttribute("rglModel", static_cast<long long>(GetVariante()));
    } else {
        // The bus writers ask which channels an element shows.
        BaueElementIndex();
        SaveBereiche(out);
        if (m_MBus)
            m_MBus->Save(out);
        if (m_Modbus)
            m_Modbus->Save(out);
        if (m_Knx)
            m_Knx->Save(out);
        LoescheElementIndex();
    }
    ReglerQ9::SaveMembers(parent, out, part, towrite);
}

void Q9Geraet::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (part == d2aXmlSer_attrib) {
        if (m_Daten.anzVarianten > 0) {
            int variante = 0;
            if (version >= m_Daten.modelAb) {
                variante = in.RequireAttributeValueInt("rglModel");
                // An unknown variant would pick the plain model's layout
                // but reach the file header and the label tables.
                if (variante < 0 || variante >= m_Daten.anzVarianten)
                    throw d2aIOHandlerXMLException(
                        wxString::Format(_("unknown controller variant %d"), variante),
                        in.GetCurrentLineNumber(), in.GetCurrentColumnNumber());
            }
            SetVariante(variante);
        }
        ReglerQ9::LoadMembers(parent, in, part);
        return;
    }
    LoadBereiche(in);
    if (m_MBus)
        m_MBus->Load(in);
    if (m_Modbus && version >= m_Daten.modbusAb)
        m_Modbus->Load(in);
    if (m_Knx)
        m_Knx->Load(in);
    ReglerQ9::LoadMembers(parent, in, part);
    DrawingGeladen(in, m_Daten.alteDateien);
    SetPins();
}

// ---------------------------------------------------------- image and file

bool Q9Geraet::FillEeprom(DatEeprom& ee) const
{
    return Q9Image::Fill(*this, ee);
}

bool Q9Geraet::InterpretEeprom(DatEeprom& ee)
{
    return InterpretEeprom(ee, false);
}

bool Q9Geraet::InterpretEeprom(DatEeprom& ee, bool)
{
    return Q9Image::Interpret(*this, ee, m_Daten.form);
}

bool Q9Geraet::FileAkzeptiert(int32_t model, bool& alsPlain) const
{
    alsPlain = false;
    return model == GetVariante();
}

bool Q9Geraet::WriteDatDatei(DatDatei& dat) const
{
    return Q9Image::SchreibDatDatei(
        *this, dat, m_Daten.geraetId, GetVariante(), [this](DatEeprom& ee) { return FillEeprom(ee); },
        m_Daten.form.komprimiert);
}

int Q9Geraet::InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings, const Regler* reference)
{
    const Regler* drawing_rgl = reference && IstGleicheKlasse(*reference) ? reference : nullptr;
    wxCHECK_MSG(drawing_rgl, 1, "\"drawing_rgl\"");
    bool alsPlain = false;
    if (dat.GetDevice() != m_Daten.geraetId || !FileAkzeptiert(dat.GetModel(), alsPlain))
        return 1;
    return Q9Image::LiesDatDatei(
        *this, dat, errors, warnings, static_cast<const ReglerQ9&>(*drawing_rgl),
        [this, alsPlain](DatEeprom& ee) { return InterpretEeprom(ee, alsPlain); }, m_Daten.form.komprimiert);
}

bool Q9Geraet::GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int&,
                         int&) const
{
    SetzeMinAnfZeilen(m_Daten.osVersion, 0, ZOArrayString(), anfKurz, anfLang);
    return true;
}
