// Function blocks of the current controller generation: the table of the 45
// block types with their names and standard designations, the layout of a
// block's slot in the controller image, and the base every block class
// derives from.
#pragma once

#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/arrstr.h>

class DatEeprom;
class DokuTextFile;
class ReglerQ9;

// The block type; its labels are the type names. 0 marks an empty slot.
// The names share their German words with other texts that translate
// differently, so they are translated in the designations' context "22".
R700_WERT_ENUM_KONTEXT(r700FunkTyp, 46, "22");

namespace r700FunkLayout
{
// One block slot of the image's function area: the definition record, then
// the block's parameter area.
constexpr int FunkEepromSize = 1024;
constexpr int FunkDefEepromSize = 16;
constexpr int FunkParEepromSize = FunkEepromSize - FunkDefEepromSize;
} // namespace r700FunkLayout

// Number of standard designations of each block type; the type's list has
// one entry more, entry 0 being "------------".
extern const int32_t FMBezAnz[r700FunkTyp::Anz];

// The standard designations of a type, entry 0 included, translated; empty
// for a type outside the table.
wxArrayString r700FunkStdBezListe(int32_t typ);
// The text of standard designation nr of a type, followed by a blank and the
// index when the index is not 0. A number beyond the type's list is an
// internal error and gives the empty text.
wxString r700FunkStdBez(int32_t typ, int32_t nr, int32_t index);
// The text of standard designation nr of a type as a check keeps it
// (r700BezTexteScope); null outside a check and for a number beyond the
// type's list.
const wxString* r700FunkStdBezGehalten(int32_t typ, int32_t nr);

// Reads the type byte of a slot's definition record; a byte outside the
// table is reported and reads as 0.
r700FunkTyp r700LiesEepromFunkTyp(DatEeprom& ctx, const char*& pos);

// The common base of the function blocks: block type, enable input,
// designation by type, the definition record of the block's image slot, the
// contract of its parameter area, and the clean-up of references when the
// block is deleted. The block classes register themselves with the factory
// at start-up (RegistriereTyp).
class r700Funktion : public r700ZocoModul
{
    wxDECLARE_DYNAMIC_CLASS(r700Funktion);

public:
    static constexpr int FunkEepromSize = r700FunkLayout::FunkEepromSize;
    static constexpr int FunkDefEepromSize = r700FunkLayout::FunkDefEepromSize;
    static constexpr int FunkParEepromSize = r700FunkLayout::FunkParEepromSize;

    // Builds a block of the type; it has no id and no number until it joins
    // a controller's function list.
    explicit r700Funktion(int typ = 0);
    r700Funktion(const r700Funktion& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);
    ~r700Funktion() override;

    // The factory: a new block of the type with its pins, by the class the
    // block classes registered for it; none (and the internal check "funk")
    // for a type without a class.
    using Erzeuger = r700Funktion* (*)();
    static r700Funktion* ErzeugeFunktion(r700FunkTyp typ);
    static void RegistriereTyp(int typ, Erzeuger erzeuger);
    static bool IstRegistriert(int typ);
    // The factory registered for the type, none when there is none.
    static Erzeuger GetErzeuger(int typ);

    // Before a command acts on the block: its release cleans up what refers
    // to it.
    void PrepareCommand(d2aCanvasObject* parent, d2aCommand* command) override;
    wxString GetZocoLongBez() const override;
    const Wert& GetTyp() const override { return m_Typ; }
    int GetFunkTyp() const { return m_Typ.GetWert(); }
    int32_t GetSimIdBaseEV() const override { return 11013; }
    int32_t GetSimIdBaseAV() const override { return 11521; }
    int32_t GetIndex() const override { return GetNr() - 1; }
    int32_t GetSimIdStepEV() const override { return 6; }
    int32_t GetSimIdStepAV() const override { return 2; }

    // Takes the data of src: module base and enable input.
    virtual void AssignFunk(const r700Funktion& src);
    // Participating blocks and devices; the base has neither.
    virtual bool HatBetFunk(int id) const;
    virtual void RemoveBetFunk(int id);
    virtual void MapBetFunk(int from, int to);
    virtual void MapPasteBetFunks(const r700MapIds& map, bool flag, ReglerQ9* target);
    virtual bool HatBetVexaGe(int id) const;
    virtual void RemoveBetVexaGe(int id);
    virtual void MapBetVexaGe(int from, int to);
    virtual void MapPasteBetVexaGes(const r700MapIds& map, bool flag, ReglerQ9* target);
    // Whether the block runs in manual operation; only blocks with a mode
    // switch can.
    virtual bool IsHandbetrieb() const { return false; }
    // Adds the block's memory demand to both counters; false when it cannot.
    virtual bool GetRam(int& a, int& b) const;
    // The parameter area: starts 16 bytes into the slot, ends at its end.
    virtual void SchreibEeprom(char*& pos) const;
    virtual void LiesEeprom(DatEeprom& ctx, const char*& pos);
    virtual void ZuText(DokuTextFile& doku) const;

    // The designation.
    wxString GetBez() const override;
    Teile GetBezTeile() const override;
    const std::vector<r700BezList>& GetBezListe() override;
    int GetBezListLaenge(int grp) const override;

    // The 16-byte definition record at the slot start; pos moves on by 16.
    void SchreibEepromDef(char*& pos) const;
    // The record of an empty slot: bytes 0 to 8 zero.
    static void SchreibEepromLeerDef(char*& pos);
    // The type byte of a definition record.
    static r700FunkTyp LiesEepromTyp(DatEeprom& ctx, const char*& pos);
    // The rest of the record behind the type byte; pos ends at the record's
    // end.
    void LiesEepromDef(DatEeprom& ctx, const char*& pos);
    // The documentation lines of the block's head.
    void ZuTextDef(DokuTextFile& doku) const;

    r700EinVar& GetFreigabe() { return m_Fg; }
    const r700EinVar& GetFreigabe() const { return m_Fg; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // The designation bytes of the record.
    void SchreibEepromBez(char*& pos) const;
    void LiesEepromBez(const char*& pos);
    r700EinVar m_Fg;
    r700FunkTyp m_Typ;

private:
    // The clean-up of a released block (see PrepareCommand).
    void AufraeumenNachLoeschen();
};

// What the blocks with participating modules share: the list of the
// modules' ids, drawn in the rows below the pins. Its two classes differ in
// what the list holds.
class r700FunkMitBetModul : public r700Funktion
{
public:
    r700FunkMitBetModul(int typ, int art, const wxString& key, int minimum, int maximum);
    r700FunkMitBetModul(const r700FunkMitBetModul& src, d2aCloneOptions options, d2aRefMap* refs);

    // The list's texts from the controller's modules, then the module.
    bool Update(int flags) override;
    // Pins, then the list's rows, then always the size.
    bool Relayout() override;
    // Also the list's entries, when src is of the same class; from another
    // class nothing is taken.
    void AssignFunk(const r700Funktion& src) override;
    // The list's rows joined to the block's; true when they changed.
    virtual bool UpdateBetFunks();
    // After the controller's file was read, with every block and device in
    // its list: an entry naming a module the block may not command (a file
    // edited by hand or damaged) is emptied as the image reader refuses it,
    // and noted for the load's warning.
    void BetModuleGeladen();
    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    r700BetModulList m_BetModule;
};

// A block that commands other blocks (solar priority, maintenance, solar
// start, energy manager).
class r700FunkMitBetFunk : public r700FunkMitBetModul
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkMitBetFunk);

public:
    r700FunkMitBetFunk(int typ = 0, const wxString& key = wxString(), int minimum = 0, int maximum = 0);
    r700FunkMitBetFunk(const r700FunkMitBetFunk& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);

    bool HatBetFunk(int id) const override;
    void RemoveBetFunk(int id) override;
    void MapBetFunk(int from, int to) override;
    void MapPasteBetFunks(const r700MapIds& map, bool flag, ReglerQ9* target) override;

    r700BetModulList& GetBetFunks() { return m_BetModule; }
    const r700BetModulList& GetBetFunks() const { return m_BetModule; }

    // The most blocks a block commands, and its count of them ("BetF").
    static constexpr int AnzBet = 12;
    Wert& GetBetF() { return m_BetModule.GetAnz(); }
};

// A block that commands one peripheral device (power control).
class r700FunkMitBetVexaGe : public r700FunkMitBetModul
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkMitBetVexaGe);

public:
    r700FunkMitBetVexaGe(int typ = 0, const wxString& key = wxString(), int minimum = 0, int maximum = 0);
    r700FunkMitBetVexaGe(const r700FunkMitBetVexaGe& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);

    bool HatBetVexaGe(int id) const override;
    void RemoveBetVexaGe(int id) override;
    void MapBetVexaGe(int from, int to) override;
    void MapPasteBetVexaGes(const r700MapIds& map, bool flag, ReglerQ9* target) override;

    r700BetModulList& GetBetVexaGes() { return m_BetModule; }
    const r700BetModulList& GetBetVexaGes() const { return m_BetModule; }
};

// One undoable change of a block's data: every execution swaps the block's
// data with the copy the command holds, and keeps the block's selection as
// it was.
class d2aCommand_r700Funktion : public d2aCommand
{
public:
    d2aCommand_r700Funktion(r700Funktion* funk, r700Funktion* edited);
    bool Do() override;
    bool Undo() override { return Do(); }
    bool Redo() override { return Do(); }

    static const d2aCommandId& CommandId();

private:
    d2aSmrtPtr<r700Funktion> m_Funk;
    d2aSmrtPtr<r700Funktion> m_Edited;
};
