// Peripheral device models of the tests: a device of any type with only
// the common link header and the timeout output (shaped like the heating
// rod), registered for the image reader while a ModelleRegistriert lives,
// and a controller of the current generation with a device list.
#pragma once

#include "Q9TestModell.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/devices/DataVexaUniv.h"
#include "common/ZOTranslation.h"

#include <vector>

namespace rgltest
{

class TestVexaGe : public r700VexaGeraet
{
public:
    // The bytes of its own the model writes after the header.
    static constexpr int EigeneBytes = 4;

    explicit TestVexaGe(int32_t typ = r700VexaGeTyp::Hzr) : r700VexaGeraet(typ) { SetPins(); }
    TestVexaGe(const TestVexaGe& other, d2aCloneOptions options, d2aRefMap* refs)
        : r700VexaGeraet(other, options, refs), m_Wert(other.m_Wert)
    {
        SetPins();
    }

    void SetPins() override
    {
        SetPinAnz(0, 1);
        SetFop(0, 0, "To", ZOTr("Timeout"));
        Relayout();
    }
    r700AusVar* GetAV(int32_t index) const override
    {
        return index == 0 ? const_cast<r700AusVarVexaGe*>(&m_To) : nullptr;
    }
    r700EinVar* GetEV(int32_t) const override { return nullptr; }
    void AssignGeraet(const r700VexaGeraet& other) override
    {
        r700VexaGeraet::AssignGeraet(other);
        m_Wert = static_cast<const TestVexaGe&>(other).m_Wert;
    }
    void SchreibEeprom(char*& pos) const override
    {
        char* const start = pos;
        SchreibEepromAnb(pos);
        m_Wert.SchreibEeprom(pos);
        pos = start + VexaGeParEepromSize;
    }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override
    {
        const char* const start = pos;
        LiesEepromAnb(ctx, pos);
        m_Wert.LiesEeprom(ctx, pos);
        pos = start + VexaGeParEepromSize;
    }
    void ZuText(DokuTextFile& doc) const override { ZuTextAnb(doc); }

    Wert m_Wert{"w", 0, Einheit::dimlos, {0, 1000}, S32};

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TestVexaGe(*this, options, refs);
    }
};

// A model shaped like the extension module KX310: 2 inputs whose values
// reach the program through output variables 1 and 2, 16 switched outputs
// driven through input variables 0 to 15 (6 of them with pins) and an
// anti-blocking protection. After the channels it writes its variables.
class TestKx310 : public r700VexaGeraet
{
public:
    // ausgTypen: the output types allowed, bit n for type n; the module's
    // own outputs allow unused and switched only.
    explicit TestKx310(int32_t ausgTypen = 3) : r700VexaGeraet(r700VexaGeTyp::Kx310), m_AusgTypen(ausgTypen)
    {
        NeueEingaenge(2, 1, 2);
        NeueAusgaenge(16, 0, 6, true);
        SetPins();
    }
    TestKx310(const TestKx310& other, d2aCloneOptions options, d2aRefMap* refs)
        : r700VexaGeraet(other, options, refs), m_AusgTypen(other.m_AusgTypen)
    {
        CloneEingaenge(other);
        CloneAusgaenge(other);
        SetPins();
    }

    // Bytes of the parameter area the model writes.
    static constexpr int Bytes = r700VexaGeAnb::EepromSize + 2 * r700VexaEingang::EingEepromSize + 7 +
                                 4 * 16 + 16 * r700VexaAusgang::AusgEepromSize + 16 * r700EinVar::EepromSize +
                                 3 * r700AusVarVexaGe::EepromSize;

    int32_t GetTypMglMaskeEingang(int32_t) const override { return 0x1F; }
    int32_t GetTypMglMaskeAusgang(int32_t) const override { return m_AusgTypen; }
    void SetPins() override
    {
        SetPinAnz(16, 3);
        for (int i = 0; i < 16; ++i)
            SetFip(i, i, wxString::Format("A%d", i + 1), wxString::Format("Ausgang %d", i + 1));
        SetFop(0, 0, "To", ZOTr("Timeout"));
        for (int k = 1; k <= 2; ++k)
            SetFop(k, k, wxString::Format("E%d", k), wxString::Format("Eingang %d", k));
        Relayout();
    }
    r700EinVar* GetEV(int32_t index) const override
    {
        return index >= 0 && index < 16 ? GetUniv()->m_AusgEinVars[size_t(index)].get() : nullptr;
    }
    r700AusVar* GetAV(int32_t index) const override
    {
        if (index == 0)
            return const_cast<r700AusVarVexaGe*>(&m_To);
        return index <= 2 ? GetUniv()->m_EingAusVars[size_t(index - 1)].get() : nullptr;
    }
    void SchreibEeprom(char*& pos) const override
    {
        char* const start = pos;
        SchreibEepromAnb(pos);
        SchreibEepromEing(pos);
        SchreibEepromAusg(pos);
        for (const auto& ev : GetUniv()->m_AusgEinVars)
            ev->SchreibEeprom(pos);
        m_To.SchreibEeprom(pos);
        for (const auto& av : GetUniv()->m_EingAusVars)
            av->SchreibEeprom(pos);
        wxASSERT_MSG(pos - start <= VexaGeParEepromSize, "pos - start <= VexaGeParEepromSize");
        pos = start + VexaGeParEepromSize;
    }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override
    {
        const char* const start = pos;
        LiesEepromAnb(ctx, pos);
        LiesEepromEing(ctx, pos);
        LiesEepromAusg(ctx, pos);
        for (const auto& ev : GetUniv()->m_AusgEinVars)
            ev->LiesEeprom(ctx, pos);
        m_To.LiesEeprom(ctx, pos);
        for (const auto& av : GetUniv()->m_EingAusVars)
            av->LiesEeprom(ctx, pos);
        pos = start + VexaGeParEepromSize;
    }
    void ZuText(DokuTextFile& doc) const override
    {
        ZuTextAnb(doc);
        ZuTextEing(doc);
        ZuTextAusg(doc);
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TestKx310(*this, options, refs);
    }

private:
    int32_t m_AusgTypen;
};

// Registers test models for the types while it lives.
struct ModelleRegistriert {
    std::vector<int32_t> typen;
    explicit ModelleRegistriert(std::vector<int32_t> t = {1, 2, 3, 7}) : typen(std::move(t))
    {
        for (int32_t typ : typen)
            r700VexaGeraet::RegisterVexaGeraet(typ, [typ]() -> r700VexaGeraet* {
                if (typ == r700VexaGeTyp::Kx310)
                    return new TestKx310;
                return new TestVexaGe(typ);
            });
    }
    ~ModelleRegistriert()
    {
        for (int32_t typ : typen)
            r700VexaGeraet::UnregisterVexaGeraet(typ);
    }
};

// A controller with room for 16 devices.
class VexaTestRegler : public Q9TestModell
{
public:
    // On the stack unless dynamic: commands then may hold counted
    // references to it.
    explicit VexaTestRegler(bool dynamisch = false, Ausstattung a = {}) : Q9TestModell(a)
    {
        if (!dynamisch)
            SetNonDynamic();
    }

    r700VexaGeraete* GetVexaGeraete() override { return &m_Vexa; }
    const r700VexaGeraete* GetVexaGeraete() const override { return &m_Vexa; }
    bool HasVexaGeId(int id) const override { return ReglerQ9::HasVexaGeId(id); }
    int GetVexaGeNr(int id) const override { return ReglerQ9::GetVexaGeNr(id); }
    wxString GetVexaGeBez(int id) const override { return ReglerQ9::GetVexaGeBez(id); }
    wxArrayString GetVexaGeAusVarBez(int id) const override { return ReglerQ9::GetVexaGeAusVarBez(id); }

    // A new device of the type added as the drawing's add command does.
    TestVexaGe* Neu(int32_t typ = r700VexaGeTyp::Hzr)
    {
        auto* g = new TestVexaGe(typ);
        g->SetRegler(this);
        m_Halter.emplace_back(g);
        m_Vexa.AddVexaGe(*g, true);
        return g;
    }

    r700VexaGeraete m_Vexa{*this, 16};
    std::vector<d2aSmrtPtr<r700VexaGeraet>> m_Halter;
};

} // namespace rgltest
