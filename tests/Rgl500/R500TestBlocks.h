// Small blocks of the RGL500 for the tests of the block base, the function
// list and what stands on them: a block of any type with a digital input
// "A", an analog input "B" and one output variable, whose 128-byte record
// holds its three input variables and then zeros; and a block with
// participating functions (types 7, 13, 16, 23).
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/RGL500.h"
#include "codec/DokuTextFile.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <cstring>

class r500TestFunk : public r500Funktion
{
    wxDECLARE_DYNAMIC_CLASS(r500TestFunk);

public:
    explicit r500TestFunk(uint8_t typ = 1, bool mitPins = false)
        : r500Funktion(typ, 3, mitPins),
          m_A(this, 1, "A", "Eingang A", r500EinVarTyp::Digital, false, r500BenTyp::AusEin, r500WertAusEin()),
          m_B(this, 2, "B", "Eingang B", r500EinVarTyp::Analog, true, r500BenTyp::Unbenutzt,
              r500EinVar::Egal()),
          m_Aus(this, 1, r500AusVarTyp::Schalt16, "X", "Ausgang X")
    {
        if (mitPins)
            r500TestFunk::SetPins();
    }
    r500TestFunk(const r500TestFunk& src, d2aCloneOptions options, d2aRefMap* refs)
        : r500Funktion(src, options, refs), m_A(src.m_A, this, nullptr), m_B(src.m_B, this, nullptr),
          m_Aus(src.m_Aus, this)
    {
    }

    void Assign(const r500Funktion& src) override
    {
        r500Funktion::Assign(src);
        if (const auto* t = dynamic_cast<const r500TestFunk*>(&src)) {
            m_A = t->m_A;
            m_B = t->m_B;
            m_Aus = t->m_Aus;
        }
    }
    // None past the block's variables, as the real blocks answer.
    r500EinVar* GetEV(int n) override { return n == 0 ? &m_Fg : n == 1 ? &m_A : n == 2 ? &m_B : nullptr; }
    r500AusVar* GetAV(int n) override { return n == 1 ? &m_Aus : nullptr; }
    bool GetRam(int& a, int& b) const override
    {
        a += 2;
        b += 1;
        return true;
    }
    void SchreibEeprom(char*& pos) const override
    {
        char* const start = pos;
        std::memset(pos, 0, RecordGroesse);
        m_Fg.SchreibEeprom(pos);
        m_A.SchreibEeprom(pos);
        m_B.SchreibEeprom(pos);
        pos = start + RecordGroesse;
    }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override
    {
        const char* const start = pos;
        m_Fg.LiesEeprom(ctx, pos);
        m_A.LiesEeprom(ctx, pos);
        m_B.LiesEeprom(ctx, pos);
        pos = start + RecordGroesse;
    }
    void ZuText(DokuTextFile& doku) const override
    {
        m_Fg.ZuText(doku);
        m_A.ZuText(doku);
        m_B.ZuText(doku);
    }
    void SetPins() override
    {
        AddFunkInPin(0, 0, "Fg", "Fg", 0, FunctionPinIn);
        AddFunkInPin(1, 1, "A", "A", 0, FunctionPinIn);
        AddFunkInPin(2, 2, "B", "B", 0, FunctionPinIn);
        AddFunkOutPin(1, 0, 2, "X", "X", FunctionPinOut);
    }

    r500EinVar m_A;
    r500EinVar m_B;
    r500AusVar m_Aus;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new r500TestFunk(*this, options, refs);
    }
};

class r500TestBetFunk : public r500FunkMitBetFunk
{
    wxDECLARE_DYNAMIC_CLASS(r500TestBetFunk);

public:
    explicit r500TestBetFunk(uint8_t typ = 7, bool mitPins = false)
        : r500FunkMitBetFunk(typ, 8, mitPins, typ == 16 ? "Anz" : "BetF", typ == 7 ? 2 : 1,
                             typ == 13   ? 5
                             : typ == 23 ? 6
                                         : 10)
    {
    }
    r500TestBetFunk(const r500TestBetFunk& src, d2aCloneOptions options, d2aRefMap* refs)
        : r500FunkMitBetFunk(src, options, refs)
    {
    }
    r500EinVar* GetEV(int n) override { return n == 0 ? &m_Fg : r500Funktion::GetEV(n); }
    bool GetRam(int& a, int&) const override
    {
        ++a;
        return true;
    }
    void SchreibEeprom(char*& pos) const override
    {
        char* const start = pos;
        std::memset(pos, 0, RecordGroesse);
        m_Fg.SchreibEeprom(pos);
        for (int id : m_BetFunks)
            *pos++ = char(id);
        pos = start + RecordGroesse;
    }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override
    {
        const char* const start = pos;
        m_Fg.LiesEeprom(ctx, pos);
        for (int& id : m_BetFunks)
            id = int8_t(*pos++);
        pos = start + RecordGroesse;
    }
    void ZuText(DokuTextFile&) const override {}
    void SetPins() override { AddFunkInPin(0, 0, "Fg", "Fg", 0, FunctionPinIn); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new r500TestBetFunk(*this, options, refs);
    }
};

namespace r500test
{
// A test block of the type on the controller's drawing, registered with its
// function list as a new block.
template <class T = r500TestFunk> T* Platziere(RGL500& rgl, uint8_t typ = 1)
{
    auto* funk = new T(typ, true);
    funk->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(funk);
    rgl.m_Funktionen.FunkAdded(funk, true);
    return funk;
}
} // namespace r500test

// Registers the test blocks: r500TestFunk for types 1, 2, 3, 6, 8 and 9,
// r500TestBetFunk for 7, 13, 16 and 23.
void r500RegistriereTestFunks();
