// The shape of the RGL500 blocks that list participating functions of the
// controller behind their own fields: the record holds the block's fields
// (a table) and from byte 0x40 one byte per entry, every schritt bytes; the
// project element holds the children of one table, the entries, then those
// of a second table; the entries' names are drawn where the block says. A
// block names its tables and adds only what is its own through the hooks.
#pragma once

#include "Rgl500/DataFunktion.h"
#include "Rgl500/FunkRahmen.h"

#include <vector>

class r500FunkBetRahmen : public r500FunkMitBetFunk
{
    wxDECLARE_ABSTRACT_CLASS(r500FunkBetRahmen);

public:
    static constexpr int BetStart = 0x40;

    // laenge entries, schritt bytes apart in the record.
    r500FunkBetRahmen(uint8_t typ, int rows, const wxString& key, uint8_t minimum, int laenge,
                      int schritt = 1);
    r500FunkBetRahmen(const r500FunkBetRahmen& src, d2aCloneOptions options, d2aRefMap* refs);

    // Every entry is written, also those past the count.
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

protected:
    // Bytes of the record the block writes itself, after the fields.
    virtual void SchreibEigene(char* /*start*/) const {}
    // After the fields were read and before the entries.
    virtual void NachFeldern(DatEeprom& /*ctx*/, const char* /*start*/) {}
    // After entry i was read.
    virtual void NachEintrag(DatEeprom& /*ctx*/, const char* /*start*/, int /*i*/) {}
    // Where the name of entry i is drawn.
    virtual wxPoint BetNamenOrt(int i) const = 0;

    std::vector<r500SatzFeld> m_Satz;
    // The element's children before and after the entries.
    std::vector<r500XmlGlied> m_XmlVor;
    std::vector<r500XmlGlied> m_XmlNach;

private:
    int m_Schritt = 1;
};

// A block of class F on the frame above, edited in its dialog D: its copies
// and its edit. Each such block declares with R500_BET_BLOCK what it
// defines itself: its constructors, the copy of its members, its variables
// by number, its memory demand, its documentation and its pins.
template <class F, class D> class r500FunkBetBlock : public r500FunkBetRahmen
{
public:
    using r500FunkBetRahmen::r500FunkBetRahmen;

    bool DoStartEdit(std::uint16_t, std::uint16_t) override
    {
        return r500Rahmen::Bearbeite<D>(static_cast<F&>(*this));
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new F(static_cast<const F&>(*this), options, refs);
    }
};

#define R500_BET_BLOCK(F)                                                                                    \
public:                                                                                                      \
    explicit F(bool mitPins = false);                                                                        \
    F(const F& src, d2aCloneOptions options, d2aRefMap* refs);                                               \
    void Assign(const r500Funktion& src) override;                                                           \
    r500EinVar* GetEV(int n) override;                                                                       \
    r500AusVar* GetAV(int n) override;                                                                       \
    bool GetRam(int& a, int& b) const override;                                                              \
    void ZuText(DokuTextFile& doku) const override;                                                          \
    void SetPins() override
