// The RGL300, the small controller of the current generation: the RGL700's
// kinds of data areas and record formats with 6 inputs, 10 outputs and no
// speed-controlled output, and a field bus that depends on the variant: the
// plain RGL300 has an M-Bus, the RGL300-MODB a Modbus. Its image follows
// the RGL700's area order with these counts and ends with that bus.
#pragma once

#include "Rgl300/DokuOpt300.h"
#include "Rgl700/controller/ReglerQ9Bereiche.h"
#include "common/ZOTranslation.h"

#include <derav2a/canvas/d2aDrawingId.h>

#include <memory>
#include <vector>

// The controller's variant; stored in project files as "rglModel", in
// function-data files as the model.
R700_WERT_ENUM(r300Model, 2);

// What the variant fixes: drawing kind, model key, bus counts and the
// element kinds of the model (laid out as the drag-and-drop flags).
struct r300ModelDaten {
    enum Variante : int { Rgl300 = 0, Rgl300Modb = 1 };

    const d2aDrawingId* m_DrawingId = nullptr;
    const char* m_ModelKey = "";
    int m_AnzMBusGeraete = 0;
    int m_AnzMBusEin = 0;
    int m_AnzModbusEin = 0;
    int m_AnzModbusAus = 0;
    uint32_t m_ModelFlags = 0;

    // Variant 1 is the Modbus variant; every other value the plain one.
    void Set(int variante);
};

class RGL300 : public ReglerQ9Bereiche<RGL300>
{
    wxDECLARE_DYNAMIC_CLASS(RGL300);
    template <class, ReglerQ9Art> friend class ReglerQ9Bereiche;

public:
    static constexpr int32_t GeraetId = 0x91;
    static constexpr int AnzEingaenge = 6;
    static constexpr int AnzAusgaenge = 10;
    // Where the field bus starts in the image.
    static constexpr int32_t FeldbusOffset = 664944;
    // The first data-format version with peripheral devices.
    static constexpr int32_t ErsteVexaVersion = 14;

    // The class-info creation: at (0, 0), unnamed, without drawing, plain.
    RGL300() : RGL300(0, 0, wxString(), false, r300ModelDaten::Rgl300) {}
    // With pins, the controller gets its programming drawing and the pins
    // of its element.
    RGL300(double x, double y, const wxString& name, bool pins, int variante);
    // Clone option 0x100 only shares the source's drawing; every other clone
    // gets the records and a drawing of its own and takes over the data.
    RGL300(const RGL300& src, d2aCloneOptions options, d2aRefMap* refs);
    ~RGL300() override;

    static constexpr d2aCloneOptions CloneTeiltDrawing = 0x100;

    int GetVariante() const { return m_Variante.GetWert(); }
    const r300ModelDaten& GetModelDaten() const { return m_ModelDaten; }

    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    // ------------------------------------------------------------- model
    Regler* CreateNewObject() const override;
    // 1 for a file of another device or variant and for a reference that is
    // no RGL300; else the image read with the reference's access codes.
    int InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings, const Regler* reference) override;
    bool WriteDatDatei(DatDatei& dat) const override;
    wxString GetModelName() const override { return GetModelName(0); }
    // Kind 1 names the variant ("RGL300" or "RGL300-MODB").
    wxString GetModelName(int kind) const override;
    const d2aDrawingId& GetDrawingId() const override { return *m_ModelDaten.m_DrawingId; }
    wxString GetModelKey() const override { return m_ModelDaten.m_ModelKey; }
    // Operating system 1.47; with a device linked by radio also a serial
    // number of 71000 or more, and the long lines name those devices.
    bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int& anzFehler,
                   int& anzWarnungen) const override;

    // The image: the generation's areas with this model's counts, then the
    // variant's field bus. Writing fails when blocks or devices do not fit
    // their slots; reading reads every data-format version up to the
    // current one (devices from version 14 on).
    bool FillEeprom(DatEeprom& ee) const;
    bool InterpretEeprom(DatEeprom& ee);

    int GetMaxFunktionen() const override { return 128; }
    int GetMaxBenDefBez() const override { return 250; }
    int GetAnzEingaenge() const override { return AnzEingaenge; }
    int GetAnzAusgaenge() const override { return AnzAusgaenge; }
    int GetAnzFixwerte() const override { return 64; }
    int GetAnzCANEinAnalog() const override { return 64; }
    int GetAnzCANEinDigital() const override { return 64; }
    int GetAnzCANAusAnalog() const override { return 64; }
    int GetAnzCANAusDigital() const override { return 64; }
    int GetAnzSXEin() const override { return 32; }
    int GetAnzSXAus() const override { return 16; }
    uint32_t GetModelFlags() const override { return m_ModelDaten.m_ModelFlags; }
    bool HasDatLog() const override { return true; }
    bool HasVexaFunk() const override { return true; }
    int GetSimModell() const override { return GetVariante(); }
    int GetMaxVexaGeraete() const override { return 16; }
    int GetAnzMBusGeraete() const override { return m_ModelDaten.m_AnzMBusGeraete; }
    int GetAnzMBusEin() const override { return m_ModelDaten.m_AnzMBusEin; }
    int GetAnzModbusEin() const override { return m_ModelDaten.m_AnzModbusEin; }
    int GetAnzModbusAus() const override { return m_ModelDaten.m_AnzModbusAus; }

    // -------------------------------------------------------- data areas
    r700MBus* GetMBus() override { return m_MBus.get(); }
    const r700MBus* GetMBus() const override { return m_MBus.get(); }
    r700Modbus* GetModbus() override { return m_Modbus.get(); }
    const r700Modbus* GetModbus() const override { return m_Modbus.get(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // The records of inputs, outputs and fixed values, then the variant's
    // field bus.
    void ErzeugeEinAus();
    // The M-Bus for the plain variant, the Modbus for the Modbus variant
    // (a bus the variant lacks is dropped), and the documentation options
    // of the variant.
    void ErzeugeModellBus();
    // The programming drawing from the template, and the element's pins.
    void ErzeugeDrawingUndPins();

    void SaveDaten(d2aIOHandlerXmlSerOut& out) const;
    void LoadDaten(d2aIOHandlerXmlSerIn& in);

    r300Model m_Variante{"rglModel"};
    r300ModelDaten m_ModelDaten;
    r700Funktionen m_Funktionen{this, 128};
    r700VexaGeraete m_VexaGeraete{*this, 16};
    std::vector<r700Eingang> m_Eingaenge;
    std::vector<r700Ausgang> m_Ausgaenge;
    std::vector<r700Fixwert> m_Fixwerte;
    r700CANBus m_CANBus{this, 32, PTR_("RGL300")};
    r700SX m_SX{this};
    r700BlockierSchutz m_BlockierSchutz{this};
    r700BenDefBezListe m_BDB{this, 250};
    r700DatLog m_DatLog{this};
    r700GeraeteEinst m_GeraeteEinst{r700GeraeteEinst::DisplayKontrast, false};
    r300DokuOpt m_DokuOpt;
    r700ErzInfo m_ErzInfo;
    r700Systemwert m_Systemwerte{r700Systemwert::MaskeRegler, false};
    std::unique_ptr<r700MBus> m_MBus;
    std::unique_ptr<r700Modbus> m_Modbus;
};
