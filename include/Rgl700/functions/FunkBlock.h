// The block operations every function block of the current controller runs
// the same way over its members: registration, clone, copy, RAM count, the
// image record's writer and the frame of its reader, the project element's
// writer and the frame of its reader. Block F with record S (r700FunkSatz:
// its type number, record size and RAM) on base B (r700Funktion, one of its
// kinds, or r700FunkVariablen over one) gives:
//  - Glieder(): its members (r700FunkRahmen);
//  - Vorab(): the parameters its project element holds first (none);
//  - LiesSatz(ctx, start, pos): its record read from start (the members
//    in the image's layout unless F reads them its own way);
//  - LadeGlieder(in): its project element's children (the members'
//    lists unless F reads more).
// A block whose operation is its own overrides it as before. The routines
// are defined in FunkBlockImpl.h, instantiated in each block's source.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkRahmen.h"

#include <cstdint>

class DokuTextFile;

// Opens block class F with its class information and the public part with
// what every block declares and defines itself, since each does it its own
// way: its constructors (a new block, with its pins when pinsNow; the copy a
// clone makes), its edit, its pins, its documentation and the list of its
// members.
#define R700_FUNK_BLOCK(F)                                                                                   \
    wxDECLARE_DYNAMIC_CLASS(F);                                                                              \
                                                                                                             \
public:                                                                                                      \
    explicit F(bool pinsNow = false);                                                                        \
    F(const F& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);                                     \
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;                              \
    void SetPins() override;                                                                                 \
    void ZuText(DokuTextFile& doku) const override;                                                          \
    r700FunkGlieder Glieder() const

// A block's record: its type number T, the size S of the record it writes
// and the RAM it takes (A, B; none unless the block says so).
template <int T, int S, int A = 0, int B = 0> struct r700FunkSatz {
    static constexpr int Typ = T;
    static constexpr int RecordSize = S;
    static constexpr int RamA = A;
    static constexpr int RamB = B;
};

template <class F, class S, class B = r700Funktion> class r700FunkBlock : public B
{
public:
    static constexpr int Typ = S::Typ;
    static constexpr int RecordSize = S::RecordSize;
    static constexpr int RamA = S::RamA;
    static constexpr int RamB = S::RamB;

    static void Registriere() { r700FunkRahmen::RegistriereBlock<F>(); }

    void AssignFunk(const r700Funktion& src) override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

    r700FunkRahmen::VorabListe Vorab() const { return {}; }
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);
    void LadeGlieder(d2aIOHandlerXmlSerIn& in);

protected:
    using B::B;

    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    F& Self() { return static_cast<F&>(*this); }
    const F& Self() const { return static_cast<const F&>(*this); }
};
