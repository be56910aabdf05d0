// The current freely programmable controller: 128 function blocks, 16
// inputs and outputs, 64 fixed values, 64 channels of each CAN kind, 32
// SX-Bus inputs and 16 outputs, 250 user designations and 16 peripheral
// devices. It owns every data area, shows 16 input and 16 output pins on
// its element in the project drawing, keeps its areas in the project file
// and writes and reads its parameter image and function-data file.
#pragma once

#include "Rgl700/controller/DokuOpt.h"
#include "Rgl700/controller/ReglerQ9Bereiche.h"

#include <vector>

class DatEeprom;

class RGL700 : public ReglerQ9Bereiche<RGL700>
{
    wxDECLARE_DYNAMIC_CLASS(RGL700);
    template <class, ReglerQ9Art> friend class ReglerQ9Bereiche;

public:
    // The device code of its function-data files.
    static constexpr int32_t DevId = 0x87;
    // The first data-format version whose images hold peripheral devices.
    static constexpr int32_t ersteVexaVersion = 13;

    // With drawing, the programming drawing is a clone of the controller
    // habitat's template and the element gets its pins; without, both come
    // from a project file.
    explicit RGL700(double x = 0, double y = 0, const wxString& name = wxString(), bool mitDrawing = false);
    // With clone option ShareDrawing the copy only shares the source's
    // drawing and has no data; otherwise it clones the drawing and takes
    // over every data area.
    RGL700(const RGL700& src, d2aCloneOptions options, d2aRefMap* refs);
    ~RGL700() override;

    // Output capabilities: switching on every output, speed control on 1,
    // 2, 6 and 7, output pairs on 1, 3, 6, 8, 10, 12 and 14, 0-10 V and PWM
    // on 12-16 (for output 0, the placeholder, 3).
    static int32_t AusgangMaske(int nr);

    // The clone option under which a copy shares the drawing.
    static constexpr d2aCloneOptions ShareDrawingOption = 0x100;

    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    Regler* CreateNewObject() const override;
    int InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings,
                          const Regler* reference) override;
    bool WriteDatDatei(DatDatei& dat) const override;
    using Regler::GetModelName;
    wxString GetModelName() const override { return "RGL700"; }
    const d2aDrawingId& GetDrawingId() const override;
    wxString GetModelKey() const override { return "Rgl700"; }

    int GetMaxFunktionen() const override { return 128; }
    int GetMaxBenDefBez() const override { return 250; }
    int GetAnzEingaenge() const override { return 16; }
    int GetAnzAusgaenge() const override { return 16; }
    int GetAnzFixwerte() const override { return 64; }
    int GetAnzCANEinAnalog() const override { return 64; }
    int GetAnzCANEinDigital() const override { return 64; }
    int GetAnzCANAusAnalog() const override { return 64; }
    int GetAnzCANAusDigital() const override { return 64; }
    int GetAnzSXEin() const override { return 32; }
    int GetAnzSXAus() const override { return 16; }
    uint32_t GetModelFlags() const override { return 0x5FF7; }
    bool HasDatLog() const override { return true; }

    int GetMaxVexaGeraete() const override { return 16; }
    // Operating system from V1.77 on, any serial number, whatever the
    // program holds; the same two lines in both lists.
    bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int& anzFehler,
                   int& anzWarnungen) const override;

    // The parameter image: written as version 21, read up to version 21.
    bool InterpretEeprom(DatEeprom& ee);
    bool FillEeprom(DatEeprom& ee) const;

    // The controller whose data areas every new one copies before it takes
    // them over: one of its own, without a drawing, that lives as long as
    // the program.
    static const RGL700& Vorlagenregler();

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // The data areas of a new controller, kept once for all new ones.
    struct Vorgabe;
    // Made once; never rebuilt, since a copy takes its texts anew.
    static const Vorgabe& Vorlage();
    // The kept areas' controller: its areas are built for it, not copied.
    struct EigeneBereiche {
    };
    explicit RGL700(EigeneBereiche);

    // The geometry of the element and the records of inputs, outputs and
    // fixed values with the types each allows.
    void ErzeugeElement();
    void ErzeugeDatensaetze();
    // What a copy of the kept areas makes its own: the texts of the catalog
    // loaded now, and the simulator values of the fixed values' elements.
    void NeueTexte();
    // The areas copied from another controller take this one as owner.
    void UebernimmBereiche();
    void SchreibBloecke(d2aIOHandlerXMLWrite& writer) const;
    void LiesBloecke(d2aIOHandlerXMLPull& reader);
    // What a project load ends with: drawing id, owners, module lists and
    // the conversions of older files.
    void NachLaden(d2aIOHandlerXmlSerIn& in);

    r700Funktionen m_Funktionen{this, 128};
    r700VexaGeraete m_VexaGeraete{*this, 16};
    std::vector<r700Eingang> m_Eingaenge;
    std::vector<r700Ausgang> m_Ausgaenge;
    std::vector<r700Fixwert> m_Fixwerte;
    r700CANBus m_CANBus{this, 1, "RGL700"};
    r700SX m_SX{this};
    r700BlockierSchutz m_BlockierSchutz{this};
    r700BenDefBezListe m_BDB{this, 250};
    r700DatLog m_DatLog{this};
    r700GeraeteEinst m_GeraeteEinst{1, false};
    r700DokuOpt m_DokuOpt;
    r700ErzInfo m_ErzInfo;
    r700Systemwert m_Systemwerte{r700Systemwert::MaskeRegler, false};
};
