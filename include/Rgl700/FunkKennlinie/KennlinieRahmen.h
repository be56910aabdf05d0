// What the characteristic blocks share: inputs with a result while
// disabled, one function quantity per axis that ranges the axis' points,
// counts that size the point arrays, and one result. The record holds the
// input variables, the quantities, the counts, every allocated point of
// each array and the result; the reader takes the quantities first, since
// the values after them are checked against their ranges. The project
// element holds the quantities first, then the input variables, the
// counts, the points in use of each array and the result.
//
// F gives its members in Glieder() (the quantities first among the
// parameters, then the counts; the point arrays as wa), Typ, its dialog
// Dlg (FunkToDlg, DlgToFunk), and as tables: Eingaenge (the inputs
// after "Fg", in index order), Variablen (the input variables, "Fg"
// first), Achsen (each quantity with the setter that takes it over) and
// SetzeAnz (what sizes the arrays by the counts).
#pragma once

#include "Rgl700/FunkKennlinie/KennlinieWertArray.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <cstdint>
#include <utility>

template <class F> class r700FunkKennlinieT : public r700Funktion
{
public:
    // One axis: its quantity and what takes it over (units and ranges of
    // its input and points).
    struct Achse {
        r700WertFktGr F::*fktGr;
        void (F::*setze)(const r700WertFktGr&);
    };

    static void Registriere() { r700FunkRahmen::RegistriereBlock<F>(); }

    // The record: input variables, parameters, points, result.
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    bool GetRam(int& a, int& b) const override;

    // The project element: the quantities first.
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

    // "Fg" and the inputs of Eingaenge; the result is output 0.
    void SetPins() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;

    // Members and points of another block of the class; the edit through Dlg.
    void AssignFunk(const r700Funktion& src) override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    r700FunkKennlinieT() : r700Funktion(F::Typ) {}
    r700FunkKennlinieT(const r700FunkKennlinieT& src, d2aCloneOptions options, d2aRefMap* refs)
        : r700Funktion(src, options, refs)
    {
    }

    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    // A quantity of the characteristics: any but an angle.
    static r700WertFktGr FktGr(const char* key);
    // The end of a new block's construction: the pins when pinsNow, the
    // quantities' choices.
    void Fertig(bool pinsNow);
    // Takes quantity fktGr over into ziel: the units and ranges of the axis'
    // points and, where the quantity ranges an input's own value, of ev's.
    static void SetzeAchse(r700WertFktGr& ziel, const r700WertFktGr& fktGr, r700KennlinieWertArray& werte,
                           r700EinVar* ev = nullptr)
    {
        ziel = fktGr;
        if (ev)
            ev->GetWert().SetEhRange(r700GetFktGrEinh(ziel), r700GetFktGrRange(ziel));
        werte.SetFktGr(ziel);
    }

private:
    F& Self() { return static_cast<F&>(*this); }
    const F& Self() const { return static_cast<const F&>(*this); }
    // A point array of the members' list.
    static r700KennlinieWertArray& Punkte(XmlIO* wa) { return *static_cast<r700KennlinieWertArray*>(wa); }
    template <size_t... I> void SaveElement(d2aIOHandlerXmlSerOut& out, std::index_sequence<I...>) const;
    template <size_t... I> void LoadListen(d2aIOHandlerXmlSerIn& in, std::index_sequence<I...>);
};
