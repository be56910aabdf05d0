// The frame every bus device of the current generation follows (the bus
// converter, the room/system controller, the bus I/O module, the energy
// meters and the bus monitor): the same members built in the same order,
// the same accessors and limits answered from the model's figures, the
// same project-file element, image walk and function-data envelope. A
// device class hands its figures to this frame and adds its variants,
// record masks and requirement lines.
#pragma once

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
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/controller/ErzInfo.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/controller/ReglerQ9Bereiche.h"

#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aValueUtils.h>

#include <memory>
#include <vector>

// The figures a device model fixes for all its variants.
struct Q9GeraetDaten {
    const char* name = "";       // model name, new designation, CAN bus name
    int32_t geraetId = 0;        // device id of the function-data file
    double hoehe = 3800;         // the element is 4500 wide
    int maxFunktionen = 0;
    int maxBenDefBez = 100;
    int anzEingaenge = 0;
    int anzAusgaenge = 0;
    int anzCANAus = 32;          // analog and digital CAN outputs each
    bool mitSX = true;
    bool mitCAN2 = false;
    int maxVexa = 0;             // devices; with them radio links and SD logging
    int32_t canKnoten = 0;
    int32_t einstArt = r700GeraeteEinst::OhneDisplay;
    bool elMessung = false;
    int sysMaske = r700Systemwert::MaskeRegler;
    Q9ImageForm form;            // first versions, compression
    // Project files of 1.0.6 renumber their blocks, older ones convert the
    // data logging.
    bool alteDateien = false;
    // Operating-system version of the requirements (156 is V1.56).
    int osVersion = 0;
    // Variants: count (0 without), first project-file version that stores
    // the variant; the Modbus's first project-file version.
    int anzVarianten = 0;
    d2aVersion modelAb{0, 0, 0};
    d2aVersion modbusAb{0, 0, 0};
};

// What the variant fixes: drawing kind, model key, field-bus counts and the
// element kinds (laid out as the drag-and-drop flags).
struct Q9ModelInfo {
    const d2aDrawingId* drawingId = nullptr;
    const char* modelKey = "";
    int anzMBusGeraete = 0;
    int anzMBusEin = 0;
    int anzModbusEin = 0;
    int anzModbusAus = 0;
    int anzKnxEin = 0;
    int anzKnxAus = 0;
    uint32_t modelFlags = 0;
};

class Q9Geraet : public ReglerQ9Bereiche<Q9Geraet, ReglerQ9Art::Feldbusse>
{
    wxDECLARE_ABSTRACT_CLASS(Q9Geraet);
    template <class, ReglerQ9Art> friend class ReglerQ9Bereiche;

public:
    static constexpr d2aCloneOptions CloneTeiltDrawing = 0x100;

    ~Q9Geraet() override;

    const Q9GeraetDaten& GetDaten() const { return m_Daten; }
    const Q9ModelInfo& GetModelInfo() const { return m_ModelInfo; }
    // The variant (0 for a device without variants).
    virtual int GetVariante() const { return 0; }

    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    // The image and the function-data file. A file of another device, of
    // another variant (FileAkzeptiert) or for a reference of another class
    // gives 1; a faulty file 4 with the messages; 0 when read completely.
    virtual bool FillEeprom(DatEeprom& ee) const;
    virtual bool InterpretEeprom(DatEeprom& ee);
    bool WriteDatDatei(DatDatei& dat) const override;
    int InterpretDatDatei(DatDatei& dat, wxString& errors, wxString& warnings, const Regler* reference) override;

    using Regler::GetModelName;
    wxString GetModelName() const override { return m_Daten.name; }
    const d2aDrawingId& GetDrawingId() const override { return *m_ModelInfo.drawingId; }
    wxString GetModelKey() const override { return m_ModelInfo.modelKey; }
    // The operating system of the model and every serial number; models
    // whose features raise them override.
    bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int& anzFehler,
                   int& anzWarnungen) const override;

    int GetMaxFunktionen() const override { return m_Daten.maxFunktionen; }
    int GetMaxBenDefBez() const override { return m_Daten.maxBenDefBez; }
    int GetAnzEingaenge() const override { return m_Daten.anzEingaenge; }
    int GetAnzAusgaenge() const override { return m_Daten.anzAusgaenge; }
    int GetAnzFixwerte() const override { return 64; }
    int GetAnzCANEinAnalog() const override { return 64; }
    int GetAnzCANEinDigital() const override { return 64; }
    int GetAnzCANAusAnalog() const override { return m_Daten.anzCANAus; }
    int GetAnzCANAusDigital() const override { return m_Daten.anzCANAus; }
    int GetAnzSXEin() const override { return m_Daten.mitSX ? 32 : 0; }
    int GetAnzSXAus() const override { return m_Daten.mitSX ? 16 : 0; }
    uint32_t GetModelFlags() const override { return m_ModelInfo.modelFlags; }
    bool HasDatLog() const override { return m_Daten.maxVexa > 0; }
    bool HasVexaFunk() const override { return m_Daten.maxVexa > 0; }
    int GetSimModell() const override { return GetVariante(); }
    int GetMaxVexaGeraete() const override { return m_Daten.maxVexa; }
    int GetAnzMBusGeraete() const override { return m_ModelInfo.anzMBusGeraete; }
    int GetAnzMBusEin() const override { return m_ModelInfo.anzMBusEin; }
    int GetAnzModbusEin() const override { return m_ModelInfo.anzModbusEin; }
    int GetAnzModbusAus() const override { return m_ModelInfo.anzModbusAus; }
    int GetAnzKnxEin() const override { return m_ModelInfo.anzKnxEin; }
    int GetAnzKnxAus() const override { return m_ModelInfo.anzKnxAus; }

    r700Funktionen* GetFunktionen() override { return &m_Funktionen; }
    const r700Funktionen* GetFunktionen() const override { return &m_Funktionen; }
    r700VexaGeraete* GetVexaGeraete() override { return m_VexaGeraete.get(); }
    const r700VexaGeraete* GetVexaGeraete() const override { return m_VexaGeraete.get(); }

protected:
    // The members of the model, built in the frame's order; the device's
    // constructor then calls Init.
    Q9Geraet(double x, double y, const wxString& name, const Q9GeraetDaten& daten);
    // New members for a copy of src; the device's constructor then calls
    // InitKopie.
    Q9Geraet(const Q9Geraet& src, d2aCloneOptions options, d2aRefMap* refs);

    // Designation, size, records, and with drawing the programming drawing
    // and the pins.
    void Init(const wxString& name, bool mitDrawing);
    // A drag copy shares the source's drawing and nothing more; every other
    // copy gets records, a drawing (cloned, or new unless option 0x1 says
    // none) and the source's data.
    void InitKopie(const Q9Geraet& src, d2aCloneOptions options, d2aRefMap* refs);

    // The allowed types of input nr and the allowed modes of output nr.
    virtual int32_t GetEingangMaske(int nr) const;
    virtual int32_t GetAusgangMaske(int nr) const;
    // Inputs, outputs and fixed values anew, then the variant's objects.
    virtual void CreateRglElements();
    // The buses and documentation options of the variant.
    virtual void CreateModelObjects() {}
    // Reads the variant of a project file (attribute pass); the devices with
    // variants store it and rebuild its objects.
    virtual void SetVariante(int variante);
    // Whether a file of that model can be read into this device, and whether
    // it is to be read as a file of the plain variant.
    virtual bool FileAkzeptiert(int32_t model, bool& alsPlain) const;
    virtual bool InterpretEeprom(DatEeprom& ee, bool alsPlain);
    // A device of the same class as this one.
    virtual bool IstGleicheKlasse(const Regler& other) const = 0;

    // The field buses present in the variant; absent ones are dropped.
    void SetzeBusse(bool mbus, bool modbus, bool knx = false);
    // Outputs 0..n anew with their allowed modes.
    void ErzeugeAusgaenge();

    Q9ModelInfo m_ModelInfo;

private:
    Q9GeraetDaten m_Daten;
    r700Funktionen m_Funktionen;
    std::unique_ptr<r700VexaGeraete> m_VexaGeraete;
    std::vector<r700Eingang> m_Eingaenge;
    std::vector<r700Ausgang> m_Ausgaenge;
    std::vector<r700Fixwert> m_Fixwerte;
    r700CANBus m_CANBus;
    std::unique_ptr<r700SX> m_SX;
    std::unique_ptr<r700CANBus2> m_CANBus2;
    r700BlockierSchutz m_BlockierSchutz;
    r700BenDefBezListe m_BDB;
    r700DatLog m_DatLog;
    r700GeraeteEinst m_GeraeteEinst;
    r700ErzInfo m_ErzInfo;
    r700Systemwert m_Systemwerte;
    std::unique_ptr<r700MBus> m_MBus;
    std::unique_ptr<r700Modbus> m_Modbus;
    std::unique_ptr<r700KnxBus> m_Knx;
};
