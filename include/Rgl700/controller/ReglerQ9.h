// The base of every device of the current generation: the freely
// programmable controllers and the bus devices. It knows the model's limits
// and capabilities through virtual queries, reaches each data area of the
// controller through a pair of accessors (the model class owns the areas;
// an area the model lacks is answered with none and a count of 0), copies a
// whole controller into another, and collects the input variables, output
// variables and designated elements of all its areas.
//
// The records of the program reach their controller through
// ReglerQ9Access; this class answers those questions from its areas.
#pragma once

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "common/ZOArrayString.h"
#include "model/RGLGeneric.h"

#include <cstdint>
#include <memory>
#include <vector>

class d2aCanvasObject;
class d2aDrawingId;
class DokuTextFile;
class r700AusVar;
class r700Bezeichnung;
class r700BezList;
class r700BlockierSchutz;
class r700CANBus;
class r700CANBus2;
class r700DnDZocoInfo;
class r700DokuOptBase;
class r700EinVar;
class r700Eingang;
class r700ElementIndex;
class r700ErzInfo;
class r700Fixwert;
class r700Funktion;
class r700Funktionen;
class r700KnxBus;
class r700MBus;
class r700Modbus;
class r700SX;
class r700Systemwert;
class r700VexaGeraet;
class r700VexaGeraete;
class r700ZocoModul;

class ReglerQ9 : public Regler, public ReglerQ9Access, public ReglerQ9SimAccess
{
    wxDECLARE_ABSTRACT_CLASS(ReglerQ9);
    wxDECLARE_EVENT_TABLE();

public:
    // The link kinds a controller offers its peripheral devices, one bit
    // per value of the devices' link-kind enumeration.
    enum VexaAnbindung : int { AnbFunk = 1 << 0, AnbSX = 1 << 1, AnbCAN = 1 << 2 };

    ReglerQ9(double x, double y, const wxString& name);
    // Copies no data area: the model's own cloning constructor builds its
    // areas and drawing and then takes the data over with AssignIOData, or
    // makes its areas as copies at once (RGL700).
    ReglerQ9(const ReglerQ9& src, d2aCloneOptions options, d2aRefMap* refs);
    ~ReglerQ9() override;

    // A new empty controller of the same model; every model makes its own.
    Regler* CreateNewObject() const override = 0;
    // The drawing id of the model's programming drawing.
    const d2aDrawingId& GetDrawingId() const override = 0;
    // A new empty controller of the same model with this one's identity,
    // transfer flag and bus settings (no channel, input, output or block).
    // None, with an assertion, when the model makes no controller of this
    // generation.
    Regler* CreateNewLike() const override;
    // Takes over the drawing and the data of src, a controller of this
    // generation (else an assertion, and nothing changes): the drawing gets
    // a deep clone of src's root (or keeps root when given), every element
    // this controller as owner, the lists are rebuilt from the drawing and
    // the data areas copied. A controller without drawing gets one first.
    void Assign(const Regler& src, d2aCanvasObject* root) override;

    // Copies the data areas of src into this controller's and makes this
    // controller their owner. Function and device lists are rebuilt from
    // the drawing, not copied; a bus only one of the two has is left alone.
    void AssignIOData(const ReglerQ9& src);
    // What a model's cloning constructor ends with once its areas are
    // built: src's drawing cloned (none there: a new one, unless option 1
    // asks for none) with this controller set in it, then the data areas.
    void KopiereDrawingUndDaten(const ReglerQ9& src, d2aCloneOptions options, d2aRefMap* refs);
    // The same without the data areas, for a model that made its areas as
    // copies of src's.
    void KopiereDrawing(const ReglerQ9& src, d2aCloneOptions options, d2aRefMap* refs);
    // Function data of a controller of this generation read from a file
    // into this one, keeping its drawing where the file agrees (the import
    // in ReglerQ9Import.h). Run on a clone: false leaves it half changed.
    bool ImportIntoExisting(Regler* imported) override;

    // The function blocks and the peripheral devices among the direct
    // children of the drawing's root, in child order, released ones left out.
    std::vector<r700Funktion*> GetDrawingFunks() const;
    std::vector<r700VexaGeraet*> GetDrawingVexaGes() const;
    // Gives the function blocks of the drawing the numbers 1..n, each once:
    // a block keeps its number when it is valid and no block before it has
    // it, the others get the lowest numbers left. Project files of one old
    // version need it before the lists are built.
    void RenumberFunks();
    // Rebuilds the function list and the device list from the blocks and
    // devices of the drawing, each at its number.
    void ModulsLoaded();
    // A block or device joins or leaves the drawing: its list gives a new
    // one the lowest free id and the next number, puts one that comes back
    // at its stored number, and closes the gap of one that leaves. Other
    // objects are ignored.
    void ModulAdded(d2aCanvasObject* module, bool isNew);
    void ModulRemoved(d2aCanvasObject* module);
    // The lists follow the drawing's add and release commands as they are
    // done, undone and redone.
    void OnCommandDone(d2aCommandProcessorEvent& event);
    void OnCommandUndone(d2aCommandProcessorEvent& event);
    void OnCommandRedone(d2aCommandProcessorEvent& event);
    // Called on the transient controller that holds pasted modules, before
    // they move into target: they are numbered behind target's modules, get
    // ids target does not use, and their references among each other follow
    // the new ids. sameSource: the modules were copied from target itself.
    void MapPasteModuls(ReglerQ9* target, bool sameSource);
    // Whether copied or dragged elements fit this controller: it holds
    // every kind they use and links every device among them.
    bool IsDnDCompatible(const r700DnDZocoInfo& info) const;
    // Whether a device type has a link kind this controller offers.
    bool CanLinkVexaTyp(int deviceType) const;
    // Called on the transient controller of a paste of CAN outputs into
    // another controller on the same bus: its drawing keeps only new CAN
    // input elements, one for each CAN output element, whose records
    // receive those outputs from this controller's node; every other
    // channel's data is cleared.
    void PasteAsCANInputs();

    // The link kinds offered to peripheral devices (VexaAnbindung bits):
    // radio when the model has it, SX and CAN when it has those buses.
    int GetVexaAnbindungen() const;

    // ---------------------------------------------------- copying elements
    // The record or records element shows (a pair's two outputs, an output
    // in pair mode with its second) copied from src; nothing for number 0,
    // an element without records or a number past them.
    void TakeOverEinAus(Zoco* element, Regler* src) override;
    // The texts of the user-defined designations those records (or the
    // module and a device's channels) use, from src's list into this one's.
    void TakeOverBDB(Zoco* element, Regler* src) override;

    // ---------------------------------------------------- connection check
    // The installed connection check (ConnUpdateSeam.h) for element (none:
    // the whole program).
    ConnErgebnis ConnUpdate(Zoco* element, wxString& report, int& ramA, int& ramB, bool deleteInvalid);
    // Only the check's effects on the modules remain.
    void ConnUpdateQuiet(bool deleteInvalid) override;
    ConnErgebnis ConnUpdateReport(wxString& report, int& ramA, int& ramB) override;
    // With errors the report is shown in a box with OK and Cancel; true
    // without errors or on OK.
    bool ConnUpdateConfirm(Zoco* element) override;

    // The checks of the channels, links and designations the connection
    // check runs beside its graphs (RGLReglerQ9Conn.h). focus: the element
    // the check runs for, none for the whole drawing; objects: those under
    // the drawing's root. Each finding is one text appended to the list.
    void CheckForCANDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                               wxArrayString& errors);
    void CheckForSXDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                              wxArrayString& errors);
    void CheckForKnxDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                               wxArrayString& errors);
    void CheckForMBusDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                                wxArrayString& errors);
    void CheckForModbusDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                                  wxArrayString& errors);
    void CheckForVexaLinks(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                           wxArrayString& errors);
    // The warnings of a check of the whole drawing.
    void CheckForCANSendCondition(wxArrayString& warnings);
    void CheckForManualMode(wxArrayString& warnings);
    void CheckForDeactivatedFunctions(wxArrayString& warnings);
    void CheckForUnusedIOs(const d2aCanvasObjectList& objects, wxArrayString& warnings);
    void CheckForDuplicateBez(const d2aCanvasObjectList& objects, wxArrayString& warnings);

    // The categories of the find dialog, the selected elements' texts and
    // the element index, from one pass over the drawing's top elements.
    void GetElementTexte(std::vector<FindCategory>* categories, wxArrayString* selected,
                         r700ElementIndex* index) const override;
    // The element index a project save keeps while it writes the data
    // areas (the bus writers ask it whether an element shows a channel);
    // none outside a save.
    void BaueElementIndex();
    void LoescheElementIndex();
    const r700ElementIndex* GetElementIndex() const { return m_ElementIndex.get(); }
    // The records' question during a save: whether an element of the
    // drawing shows a channel, answered from the element index.
    bool HatIOZocoList() const override { return m_ElementIndex != nullptr; }
    bool IsIOZocoPlatziert(int art, int nr) const override;

    // The element kinds and device link kinds of the whole drawing, for the
    // clipboard. An element of a kind the record has no bit for is an
    // internal error: the walk stops there and the record gets kind 0.
    r700DnDZocoInfo GetDnDCompatibilityInfo() const;

    // ---------------------------------------------------------- model queries
    virtual int GetMaxFunktionen() const = 0;
    virtual int GetMaxBenDefBez() const = 0;
    int GetAnzEingaenge() const override = 0;
    int GetAnzAusgaenge() const override = 0;
    int GetAnzFixwerte() const override = 0;
    int GetAnzCANEinAnalog() const override = 0;
    int GetAnzCANEinDigital() const override = 0;
    int GetAnzCANAusAnalog() const override = 0;
    int GetAnzCANAusDigital() const override = 0;
    int GetAnzSXEin() const override = 0;
    int GetAnzSXAus() const override = 0;
    // The element kinds and features of the model, one bit each, laid out
    // as the drag-and-drop compatibility flags.
    virtual uint32_t GetModelFlags() const = 0;
    bool HasDatLog() const override { return false; }
    virtual bool HasVexaFunk() const { return false; }
    // Model number handed to the simulator.
    virtual int GetSimModell() const { return 0; }
    // The minimum requirements of the drawn program (operating-system
    // version, serial numbers): the caller passes one text array per device
    // type in each list, the model fills those of its device type with the
    // short and the long lines. The two counts are the connection check's
    // errors and warnings. True when the lists are filled.
    virtual bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang,
                           int& anzFehler, int& anzWarnungen) const = 0;

    // The parameter documentation of the sections the options select, in
    // the order requirements, inputs, outputs, functions, fixed values,
    // SX-Bus, CAN bus, second CAN bus, devices, M-Bus, Modbus, KNX, data
    // logging. A section whose area the model lacks is left out.
    bool ZuText(const r700DokuOptBase& opt, DokuTextFile& doku) const;
    virtual int GetMaxFunkId() const { return GetMaxFunktionen(); }
    virtual int GetMaxVexaGeId() const { return GetMaxVexaGeraete(); }

    // The user-defined designations as short texts, in list order.
    r700BezList GetBenDefBezList() const;

    // Every input variable with a source: blocks, devices, then the digital
    // and analog CAN outputs, SX-Bus, Modbus and KNX outputs. Returns the
    // number of entries.
    int CollectEinVars(std::vector<r700EinVar*>& vars);
    // Every output variable of the blocks, then of the devices.
    int CollectAusVars(std::vector<r700AusVar*>& vars);
    // The designation part of every named element: inputs, outputs, fixed
    // values, bus channels, blocks, then each device followed by its
    // channels. Copy, paste and rearranging work on this list.
    int CollectQuellen(std::vector<r700Bezeichnung*>& quellen);

    // ---------------------------------------------------------- data areas
    virtual r700Funktionen* GetFunktionen() = 0;
    virtual const r700Funktionen* GetFunktionen() const = 0;
    r700BenDefBezListe* GetBenDefBezListe() override = 0;
    const r700BenDefBezListe* GetBenDefBezListe() const override = 0;
    virtual std::vector<r700Eingang>* GetEingaenge() = 0;
    virtual const std::vector<r700Eingang>* GetEingaenge() const = 0;
    virtual std::vector<r700Ausgang>* GetAusgaenge() = 0;
    virtual const std::vector<r700Ausgang>* GetAusgaenge() const = 0;
    virtual r700BlockierSchutz* GetBlockierSchutz() = 0;
    virtual const r700BlockierSchutz* GetBlockierSchutz() const = 0;
    virtual std::vector<r700Fixwert>* GetFixwerte() = 0;
    virtual const std::vector<r700Fixwert>* GetFixwerte() const = 0;
    virtual r700CANBus* GetCANBus() = 0;
    virtual const r700CANBus* GetCANBus() const = 0;
    virtual r700SX* GetSXBus() = 0;
    virtual const r700SX* GetSXBus() const = 0;
    r700DatLog* GetDatLog() override = 0;
    virtual const r700DatLog* GetDatLog() const = 0;
    virtual r700GeraeteEinst* GetGeraeteEinst() = 0;
    const r700GeraeteEinst* GetGeraeteEinst() const override = 0;
    virtual r700DokuOptBase* GetDokuOpt() = 0;
    virtual const r700DokuOptBase* GetDokuOpt() const = 0;
    virtual r700ErzInfo* GetErzInfo() = 0;
    virtual const r700ErzInfo* GetErzInfo() const = 0;
    virtual r700Systemwert* GetSystemwerte() = 0;
    virtual const r700Systemwert* GetSystemwerte() const = 0;

    virtual int GetMaxVexaGeraete() const { return 0; }
    virtual r700VexaGeraete* GetVexaGeraete() { return nullptr; }
    virtual const r700VexaGeraete* GetVexaGeraete() const { return nullptr; }
    int GetAnzMBusGeraete() const override { return 0; }
    int GetAnzMBusEin() const override { return 0; }
    virtual r700MBus* GetMBus() { return nullptr; }
    virtual const r700MBus* GetMBus() const { return nullptr; }
    int GetAnzModbusEin() const override { return 0; }
    int GetAnzModbusAus() const override { return 0; }
    virtual r700Modbus* GetModbus() { return nullptr; }
    virtual const r700Modbus* GetModbus() const { return nullptr; }
    int GetAnzKnxEin() const override { return 0; }
    int GetAnzKnxAus() const override { return 0; }
    virtual r700KnxBus* GetKnx() { return nullptr; }
    virtual const r700KnxBus* GetKnx() const { return nullptr; }
    virtual r700CANBus2* GetCANBus2() { return nullptr; }
    virtual const r700CANBus2* GetCANBus2() const { return nullptr; }

    // ---------------------------------------------------------- simulation
    Q9Simulation& GetSimulation() { return m_Simulation; }
    const Q9Simulation& GetSimulation() const { return m_Simulation; }
    d2aObject* GetReglerObject() override { return this; }
    Q9SimulationAccess* GetQ9Simulation() override { return &m_Simulation; }
    d2aCommandProcessor* GetDrawingCommandProcessor() override;

    // ---------------------------------------------- what the records ask
    wxString GetEingangBez(int nr) const override;
    wxString GetAusgangBez(int nr) const override;
    wxString GetFixwertBez(int nr) const override;
    wxString GetSXEinBez(int nr) const override;
    wxString GetCANEinAnalogBez(int nr) const override;
    wxString GetCANEinDigitalBez(int nr) const override;
    wxString GetMBusEinBez(int nr) const override;
    wxString GetKnxEinBez(int nr) const override;
    wxString GetModbusEinBez(int nr) const override;
    uint32_t GetAusgangTypMaske(int nr) const override;
    bool HatFunkId(int id) const override;
    int GetFunkNr(int id) const override;
    wxString GetFunkBez(int id) const override;
    wxArrayString GetFunkAusVarBez(int id) const override;
    std::vector<int> GetFunkIdsVonKlasse(const char* klasse) const override;
    r700Ausgang* GetAusgang(int nr) override;
    const r700Ausgang* GetAusgang(int nr) const override;
    void GetBezHalter(int art, std::vector<const r700Bezeichnung*>& halter) const override;
    bool HatVexaGeraete() const override { return GetVexaGeraete() != nullptr; }
    // The device list's answers; a model without list has no device.
    bool HasVexaGeId(int id) const override;
    int GetVexaGeNr(int id) const override;
    wxString GetVexaGeBez(int id) const override;
    wxArrayString GetVexaGeAusVarBez(int id) const override;
    int GetAnzVexaGeraete() const override;
    void GetVexaBezHalter(int nr, std::vector<const r700Bezeichnung*>& halter) const override;
    bool IsSystemwertGruppe(int gruppe) const override;
    bool IsSystemwert(int gruppe, int wert) const override;
    wxArrayString GetSystemwertLabels(int gruppe) const override;
    wxString GetSysWertGruppeText(int gruppe) const override;
    void SetModified(bool modified) override { Regler::SetModified(modified); }
    using Regler::SetModified;
    bool HatDrawing() const override { return GetDrawing() != nullptr; }

protected:
    // A new programming drawing for this controller: a clone of the
    // template of the controller drawings' habitat, named "RGL Diagram",
    // with the model's drawing id and this controller as its parent.
    void ErzeugeDrawing();

    // The data areas in a controller's project-file element, as both
    // controller models keep them: device settings, user designations, CAN
    // bus, SX-Bus and data logging, then the blocks "Eingaenge" (inputs),
    // "Ausgaenge" (outputs and the anti-blocking protection) and "Fixwerte".
    // Reading requires the same order; a block of another name is reported
    // and read all the same.
    void SaveBereiche(d2aIOHandlerXMLWrite& writer) const;
    void LoadBereiche(d2aIOHandlerXMLPull& reader);
    // After the content of a project file was read: the drawing gets the
    // model's drawing id, the controller is unmodified, every element knows
    // its controller and, unless read as clipboard or drag data, the lists
    // are rebuilt from the drawing. With repairs, a file of version 1.0.6
    // gets unique block numbers first and an older one its data logging
    // converted afterwards.
    void DrawingGeladen(const d2aIOHandler& in, bool reparaturen);
    // The element's pins of the smaller models: input pins "S1".."Sn", then
    // output pins "O1".."On", pin i in row i.
    void SetzeEinAusPins(int anzEin, int anzAus);

private:
    // The blocks in list order, then the devices in list order.
    std::vector<const r700ZocoModul*> GetModuls() const;
    // The block of the function list with that id; none without one.
    const r700Funktion* FindFunk(int id) const;
    // The bus settings into a new controller of the same model: both CAN
    // buses', the SX-Bus data output, the M-Bus's with its device list and
    // the Modbus's.
    void UebernimmBusSettings(ReglerQ9& neu) const;
    // The designation parts of one kind of element (BDBErsatz::Art),
    // elements 1..n; for both the read-only and the changeable collection.
    template <class Self, class Bez> static void SammleBez(Self& self, int art, std::vector<Bez*>& halter);

    // Built by BaueElementIndex, never copied.
    std::unique_ptr<r700ElementIndex> m_ElementIndex;
    // Every controller owns its simulation; a copy starts halted.
    Q9Simulation m_Simulation{this};
};
