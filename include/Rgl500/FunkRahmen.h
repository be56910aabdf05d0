// The shape every function block of the RGL500 is built to. A block names
// its members once (input variables by number, values, output variables)
// and three tables: its 128-byte record (offset, member, a whole byte or a
// bit field), the child order of its project element and its pins. The
// frame runs the block operations over them: pins, image record, project
// element, copies, variables by number, documentation and the edit in the
// block's dialog, so that a block class only says what is its own.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataEinVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataWert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;
class r500DlgFunktion;
class r500DlgRahmen;
class r500ZeitProg;
class wxWindow;

// One field of the record at its offset from the record start: an input
// variable (2 bytes), a value (1 byte, or bits von..bis of its byte) or an
// output variable (its type's bytes). Bit fields of one byte stand next to
// each other in the table; the byte they share is built from zero.
struct r500SatzFeld {
    int32_t offset = 0;
    r500EinVar* ev = nullptr;
    r500Wert* wert = nullptr;
    r500AusVar* av = nullptr;
    int8_t bitVon = -1;
    int8_t bitBis = -1;
    // Read before the other fields: what they hold depends on it.
    bool vorab = false;
    // Without a member: a fixed byte the frame writes and the reader steps
    // over, or bytes the block writes and reads itself.
    bool fest = false;
    uint8_t festByte = 0;
    int8_t eigenBytes = 0;
    // A check of the block (its number) at this point of the reading: the
    // read messages keep the order of the fields they are about.
    int8_t pruefung = -1;

    bool IstBitfeld() const { return wert && bitVon >= 0; }
    int32_t Bytes() const;
};

// One child of the block's project element.
struct r500XmlGlied {
    r500EinVar* ev = nullptr;
    r500Wert* wert = nullptr;
    r500AusVar* av = nullptr;
};

// One pin: input (left) or output (right), the variable's number, its row,
// the key (pin name), the German text and its translation context ("16"
// or "20"), the kind handed to the pin and a number the text is followed
// by (" 1"; none for 0).
struct r500PinZeile {
    bool eingang;
    int32_t nr;
    int32_t row;
    const char* key;
    const char* text;
    const char* kontext;
    int32_t kind;
    int32_t nummer = 0;
};

struct r500FunkGlieder {
    // By number: "Fg" first.
    std::vector<r500EinVar*> ev;
    // The values in member order.
    std::vector<r500Wert*> werte;
    // By number from 1 (entry 0 is output variable 1).
    std::vector<r500AusVar*> av;
    std::vector<r500SatzFeld> satz;
    std::vector<r500XmlGlied> xml;
};

namespace r500Rahmen
{
// N members made by make (0 to N - 1), for a row of numbered variables
// built in place.
template <size_t N, class Make> auto Reihe(Make&& make)
{
    return [&make]<size_t... I>(std::index_sequence<I...>)
    {
        return std::array<decltype(make(size_t(0))), N>{make(I)...};
    }
    (std::make_index_sequence<N>{});
}

r500SatzFeld Feld(int32_t offset, r500EinVar& ev);
r500SatzFeld Feld(int32_t offset, r500Wert& wert);
r500SatzFeld Feld(int32_t offset, r500AusVar& av);
r500SatzFeld Bits(int32_t offset, r500Wert& wert, int von, int bis);
r500SatzFeld Vorab(r500SatzFeld feld);
r500SatzFeld Fest(int32_t offset, uint8_t byte);
r500SatzFeld Eigen(int32_t offset, int bytes);
// No bytes: while the record is read, the block's check nr runs here.
r500SatzFeld Pruefung(int nr);
r500XmlGlied Xml(r500EinVar& ev);
r500XmlGlied Xml(r500Wert& wert);
r500XmlGlied Xml(r500AusVar& av);
// The fields of a block's time programs: the configuration byte at the
// record's start and the program data from byte 64.
r500SatzFeld ZeitProgKonf();
r500SatzFeld ZeitProgDaten();
// The pin text translated in its context.
wxString PinText(const r500PinZeile& pin);
// The shared own value of input variables whose value is not used: raw 0,
// scale 5, no unit, 0..255.
const r500Wert& Egal();
// The own value of an input variable that must have a source: 0..0.
const r500Wert& Null();
// Type sources of values that follow a process quantity: -50..200 °C in
// whole degrees, and a signed difference of -85..+85 K.
const r500Wert& T50200();
const r500Wert& TOffset();
// A block's pair of switching differences read from an image: unless the
// switch-on difference is greater (einGroesser) or smaller than the
// switch-off one, the read message "<designation>: Diff. Ein nicht größer
// Diff. Aus" (or "kleiner") at pos, the pair's first byte; a block with
// several pairs names the pair after the designation ("<designation>,
// <paar>: ..."). Both stay.
void PruefeDiffPaar(DatEeprom& ctx, const char* pos, const r500Funktion& funk, const r500Wert& ein,
                    const r500Wert& aus, bool einGroesser, const wxString& paar = wxString());
// The child element the reader stands on must be tag with the name key:
// children are taken by position, so another one means a broken file, and
// the load ends with the reader's failure naming the line and the key.
void PruefeKind(d2aIOHandlerXMLPull& reader, const char* tag, const wxString& key);
// The number attribute name of the element the reader stands on (0 when
// absent); outside lo..hi the warning "Wert ... ist ungültig" and standard.
int64_t LadeZahl(d2aIOHandlerXMLPull& reader, const char* name, int64_t lo, int64_t hi, int64_t standard);

// The operations over a block's tables, for the frame and for the blocks
// that stand on another base: the fields written into the record at start
// (bit fields of one byte built from zero), the fields read first (vorab)
// or the others, the children saved and loaded in table order (nachWert
// after each value read) and the pins of a pin table.
void SchreibSatz(char* start, const std::vector<r500SatzFeld>& satz);
void LiesSatz(DatEeprom& ctx, const char* start, const std::vector<r500SatzFeld>& satz, bool vorab,
              const std::function<void(int)>& pruefe = {});
void SaveGlieder(d2aIOHandlerXMLWrite& out, const std::vector<r500XmlGlied>& xml);
void LoadGlieder(d2aIOHandlerXMLPull& in, const std::vector<r500XmlGlied>& xml,
                 const std::function<void(const r500Wert&)>& nachWert = {});
void SetzePins(r500Funktion& funk, const std::vector<r500PinZeile>& pins);

// The double-click edit of a block in its dialog, on the edit copy kopie:
// the dialog made by neu is filled from the copy; on OK lesen takes it
// back and, unless it refused, one command carries the copy to the drawn
// block. Cancel leaves no trace.
using DlgFabrik = std::function<std::unique_ptr<r500DlgFunktion>(wxWindow* parent)>;
bool Bearbeite(r500Funktion& kopie, const DlgFabrik& neu,
               const std::function<void(r500DlgFunktion&)>& fuellen,
               const std::function<bool(r500DlgFunktion&)>& lesen);
// The same for a block whose dialog D fills from it with LoadFunktion and
// takes it back with TakeOverFunktion.
template <class D, class F> bool Bearbeite(F& kopie)
{
    return Bearbeite(
        kopie,
        [](wxWindow* parent) -> std::unique_ptr<r500DlgFunktion> { return std::make_unique<D>(parent); },
        [&kopie](r500DlgFunktion& dlg) { static_cast<D&>(dlg).LoadFunktion(kopie); },
        [&kopie](r500DlgFunktion& dlg) { return static_cast<D&>(dlg).TakeOverFunktion(kopie); });
}
} // namespace r500Rahmen

class r500FunkRahmen : public r500Funktion
{
    wxDECLARE_ABSTRACT_CLASS(r500FunkRahmen);

public:
    r500FunkRahmen(uint8_t typ, int rows);
    r500FunkRahmen(const r500FunkRahmen& src, d2aCloneOptions options, d2aRefMap* refs);

    // The bytes of the block's record.
    virtual int32_t SatzGroesse() const { return RecordGroesse; }
    // The members and tables; pointers into this block.
    virtual const r500FunkGlieder& Glieder() const = 0;
    virtual const std::vector<r500PinZeile>& PinTabelle() const = 0;
    // The block's time programs, when it has some: the frame writes and
    // reads them in their record fields (ZeitProgKonf, ZeitProgDaten),
    // stores their element after the block's children and copies them in
    // Assign; the dialog edits a copy.
    virtual r500ZeitProg* GetZeitProg() { return nullptr; }
    const r500ZeitProg* GetZeitProg() const { return const_cast<r500FunkRahmen*>(this)->GetZeitProg(); }

    // Base part, then (same class only) every member in member order.
    void Assign(const r500Funktion& src) override;
    r500EinVar* GetEV(int n) override;
    r500AusVar* GetAV(int n) override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // Input variables, the block's input lines, output variables, the
    // block's parameter lines.
    void ZuText(DokuTextFile& doku) const override;
    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    // The block's dialog with its rows, for the edit.
    virtual std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const = 0;
    // After the dialog's input variables were taken over, before its values.
    virtual void NachEinVarUebernahme() {}

protected:
    // After the fields read first (vorab) and before the others.
    virtual void NachVorab() {}
    // The check nr of the record table, run where the table places it.
    virtual void PruefeBeimLesen(DatEeprom& /*ctx*/, const char* /*start*/, int /*nr*/) {}
    // After the record that starts at start was read.
    virtual void NachLesen(DatEeprom& /*ctx*/, const char* /*start*/) {}
    // After a value of the project element was read, and after all of it.
    virtual void NachXmlWert(const r500Wert&) {}
    virtual void NachLaden() {}
    // Lines of the block that belong to the inputs (step 5), and its
    // parameter lines (step 8).
    virtual void ZuTextEingaenge(DokuTextFile&) const {}
    virtual void ZuTextParameter(DokuTextFile& doku) const = 0;
    // The heading "Eingangsvariable" and the aligned lines of the input
    // variables (ZuText's first steps).
    void ZuTextEinVars(DokuTextFile& doku) const;
    // Lines after those of input variable nr (inside the aligned block).
    virtual void ZuTextEinVar(DokuTextFile&, int /*nr*/) const {}
    // The caption of output variable n in the documentation, and the label
    // of its line of assigned outputs.
    virtual wxString AusVarDokuText(int n) const;
    virtual wxString AusVarDokuLabel(int n) const;

    // Checks the tables of the block against each other (internal checks).
    void PruefeTabellen() const;
};
