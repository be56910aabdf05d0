// The common base of the current generation's function blocks and
// peripheral devices: an element with a designation that knows its kind,
// type, id and number in its controller's list, ties its pins to the
// module's input and output variables through one record per pin row, draws
// the standard symbol (a box with pins on both sides and a head with type
// name, designation and number) and takes part in the simulation.
#pragma once

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/designations/DataBezeichnung.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "model/Zoco.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>
#include <utility>
#include <vector>

class ReglerQ9;
class Wert;
class ZocoPin;
class d2aPin;
class d2aStroke;
class r700AusVar;
class r700EinVar;

// What a module is; stored in one byte.
R700_WERT_ENUM(r700ZocoModulArt, 3);

// One pin row of a module: the pin, the variable it stands for (an input
// variable in input records, an output variable in output records; neither
// in a placeholder row) and where and how the row is drawn.
struct FPinData {
    ZocoPin* m_Pin = nullptr;
    r700EinVar* m_EinVar = nullptr;
    r700AusVar* m_AusVar = nullptr;
    bool m_Show = false;
    // Position among the shown records of its side, -1 while hidden.
    int32_t m_Row = -1;
    double m_Y = 0;
    wxString m_Label;
    wxString m_Text;
    const d2aStroke* m_TextStroke = nullptr;
    // The value last received from the simulator and the one the user sets.
    r700SimWertCanValue m_SimWert{true};

    bool HasVar() const { return m_EinVar || m_AusVar; }
};

class r700ZocoModul : public Zoco, public r700Bezeichnung, public ZocoAccess
{
    wxDECLARE_ABSTRACT_CLASS(r700ZocoModul);

public:
    enum Art : int32_t { Ungueltig = 0, Funktion = 1, VexaGeraet = 2 };

    // Simulation objects of the buttons: 0x2F00 + position in the list.
    static constexpr int32_t SimIdButtons = 0x2F00;
    static constexpr int32_t SimAnzButtons = 256;

    explicit r700ZocoModul(int32_t art);
    // Copies the element, the designation, kind, type name, id and number;
    // the records and buttons start empty, since the copy's class rebuilds
    // its pins.
    r700ZocoModul(const r700ZocoModul& other, d2aCloneOptions options, d2aRefMap* refs);
    ~r700ZocoModul() override;

    // Both bases have a designation setter: the element's text and the
    // designation part's numbers.
    using r700Bezeichnung::SetBez;
    using Zoco::SetBez;
    // The designation part's text; the element's text is that text with a
    // blank on both sides after the next update.
    wxString GetBez() const override = 0;
    // "Allgemein" and "Benutzerdef.", translated.
    const wxArrayString& GetBezGruppen() const override;
    // The user-defined designation in use: its number in the user-defined
    // group (the last one), else -1.
    int GetBezListIdx() const override;

    // The variables reach their controller through their module.
    ReglerQ9Access* GetReglerQ9() const override;
    // The owning controller when it is of the current generation; none
    // without an owner.
    ReglerQ9* GetQ9() const;
    // While the controller's simulation runs: the received value of output
    // variable index of the module of this kind and id in the controller's
    // drawing, so that an edited copy shows its original's. None otherwise.
    const r700SimCanValue* GetSimAusVarValue(int index) const override;

    // Element data and designation of another module of the same kind and
    // type, then id and number; pins and variables stay.
    virtual void Assign(const r700ZocoModul& src);

    // Simulation object numbering: object index of input variable n is
    // GetSimIdBaseEV() + n * GetSimIdStepEV(), of output variable n
    // GetSimIdBaseAV() + n * GetSimIdStepAV(); the sub-index is GetIndex().
    virtual int32_t GetSimIdBaseEV() const = 0;
    virtual int32_t GetSimIdBaseAV() const = 0;
    virtual int32_t GetIndex() const = 0;
    virtual int32_t GetSimIdStepEV() const = 0;
    virtual int32_t GetSimIdStepAV() const = 0;

    // One input (output) record and its pin; variable index -1 makes a
    // placeholder row that has only its label. SetPins sizes the record
    // lists (SetPinAnz) and then sets every row.
    // The label is taken over (the record keeps it), so that a text made for
    // the call is not copied again.
    virtual void SetFip(int32_t varIndex, int32_t rank, const wxString& pinName, wxString label);
    virtual void SetFop(int32_t varIndex, int32_t rank, const wxString& pinName, wxString label);
    // Rows, visibility and positions of all records from the variables'
    // show-pin flags; true when anything moved or the row count changed.
    virtual bool UpdatePinLayout();
    // Height and box from the row count.
    virtual void UpdateSize();
    // UpdatePinLayout, then UpdateSize when something changed.
    virtual bool Relayout();
    // Stores in every variable whether its pin is connected.
    virtual void UpdateConnState();
    // The block type or device type.
    virtual const Wert& GetTyp() const = 0;
    // Blocks derive the allowed modes of dependent inputs here.
    virtual void UpdateEinVarStates() {}
    // The variable of the first record whose pin is pin; none otherwise.
    virtual r700EinVar* FindEinVar(const d2aPin* pin) const;
    // Input variable index; none when there is no such variable. The base
    // has none and reports it.
    virtual r700EinVar* GetEV(int32_t index) const;
    virtual r700AusVar* FindAusVar(const d2aPin* pin) const;
    virtual r700AusVar* GetAV(int32_t index) const;
    // The module's simulation buttons, built anew; none in the base.
    virtual r700SimButtonListe GetSimButtons() const { return {}; }

    int32_t GetArt() const { return m_Art.GetWert(); }
    const wxString& GetTypName() const { return m_TypName; }
    void SetTypName(wxString name) { m_TypName = std::move(name); }
    int32_t GetId() const { return m_Id; }
    int32_t GetNr() const { return m_Nr; }
    // Both mark the module changed when the value differs.
    void SetId(int32_t id);
    void SetNr(int32_t nr);

    // While set, the module shows the participating modules' texts it
    // had and does not look them up in its own controller's lists.
    bool IsRefsUngeloest() const { return m_RefsUngeloest; }
    void SetRefsUngeloest(bool on) { m_RefsUngeloest = on; }

    int32_t GetRowAnz() const { return m_RowAnz; }
    int32_t GetRowAnzAlt() const { return m_RowAnzAlt; }
    bool IsEingaengeSichtbar() const { return m_FipShown; }
    bool IsAusgaengeSichtbar() const { return m_FopShown; }

    // Sizes both record lists; new records are empty.
    void SetPinAnz(size_t fipAnz, size_t fopAnz);
    const std::vector<FPinData>& GetFipDatas() const { return m_FipDatas; }
    const std::vector<FPinData>& GetFopDatas() const { return m_FopDatas; }
    // The record's pin, variable or received value at a rank; a rank past
    // the records is reported and gives none.
    ZocoPin* GetFipPinByRank(size_t rank) const;
    r700EinVar* GetFipVarByRank(size_t rank) const;
    ZocoPin* GetFopPinByRank(size_t rank) const;
    r700AusVar* GetFopVarByRank(size_t rank) const;
    // None too when the record has no pin.
    r700SimCanValue* GetFopSimValueByRank(size_t rank);
    // By the number stored in the output variable: the first such record's
    // pin, its received value (none without pin) and the variable; none when
    // no record has it.
    ZocoPin* GetFopPinByIndex(int32_t index) const;
    r700SimCanValue* GetFopSimValueByIndex(int32_t index);
    const r700SimCanValue* GetFopSimValueByIndex(int32_t index) const;
    r700AusVar* GetFopVarByIndex(int32_t index) const;

    // Output variables counted by asking GetAV(0), GetAV(1), ... until one
    // is missing; the label of output variable n (empty past them, with a
    // report).
    int32_t GetAusVarAnz() const;
    wxString GetAusVarBez(int32_t n) const;

    // Simulation: the (object index, sub-index) pairs to poll, every output
    // with a variable when alleAusgaenge, else the shown ones.
    void AddSimPollObjects(r700SimPollListe& liste, bool alleAusgaenge) const;
    // One reply object: applied to the records and buttons it addresses.
    void InterpretSimCanObject(const r700SimCanObject& object);
    // The cells of the output variables numbered 0, 1, ... up to the
    // number of output records, each when its record exists and has a pin:
    // a device's user-set output values in the order the simulator numbers
    // them.
    std::vector<r700SimWertCanValue*> GetSimAusgangsZellen();
    // The same into zellen, which keeps its storage from call to call.
    void GetSimAusgangsZellen(std::vector<r700SimWertCanValue*>& zellen);
    // The inputs without a source show their own value.
    void UpdateSimOwnValues();
    const r700SimButtonListe& GetSimButtonWerte() const { return m_SimButtonWerte; }
    void SetSimButtonWerte(r700SimButtonListe buttons) { m_SimButtonWerte = std::move(buttons); }

    bool Update(int mode) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The body between the pin stubs is the block: pressed there, it is
    // selected and dragged.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    // The text of the record an input (output) variable is linked to:
    // peripheral devices link each variable to one of their channels. None
    // (false) in the base.
    virtual bool GetEinVarLinkText(const r700EinVar& var, wxString& text) const;
    virtual bool GetAusVarLinkText(const r700AusVar& var, wxString& text) const;

    int32_t m_RowAnz = 0;
    int32_t m_RowAnzAlt = 0;
    bool m_FipShown = false;
    bool m_FopShown = false;
    std::vector<FPinData> m_FipDatas;
    std::vector<FPinData> m_FopDatas;
    bool m_RefsUngeloest = false;
    r700ZocoModulArt m_Art;
    wxString m_TypName;
    int32_t m_Id = 0;
    int32_t m_Nr = 0;
    r700SimButtonListe m_SimButtonWerte;

private:
    // The pin of that name among the children, made when there is none.
    ZocoPin* PinNamed(const wxString& name);
    // The record at a rank, none past the list (reported with its check).
    const FPinData* FipAt(size_t rank) const;
    const FPinData* FopAt(size_t rank) const;
    const FPinData* FopByIndex(int32_t index) const;
    bool UpdatePinTexte();
};

// The modules among a list of canvas objects, by ascending number; of two
// with the same number the one found later comes first.
class r700ModulListe : public std::vector<d2aSmrtPtr<r700ZocoModul>>
{
public:
    r700ModulListe() = default;
    explicit r700ModulListe(const d2aCanvasObjectList* objects);

    void Add(r700ZocoModul* modul);
};
