// A module for the tests of the module base: its input and output variables
// are plain lists, and its rows a table of variable indices per rank, -1 for
// a placeholder row. It numbers its simulation objects as a function block
// (kind 1) or a peripheral device (kind 2) does.
#pragma once

#include "../model/ProjectTextSupport.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "TestSupport.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pelkotest
{

// The project file text of an object (a sheet with modules, or a module).
using projecttext::SaveText;

// The bytes of a file below the tests' data folder.
inline std::string DatenText(const std::string& pfad)
{
    std::ifstream stream(DataDir() + "/" + pfad, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The objects of a project file text as children of a sheet.
inline d2aSmrtPtr<d2aCanvasObject> LoadText(const std::string& text)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    EXPECT_TRUE(in.Load(stream, sheet.Get()));
    return sheet;
}

class TestModul : public r700ZocoModul
{
    wxDECLARE_DYNAMIC_CLASS(TestModul);

public:
    // As the reader makes it: the block of Standard() without pins, which
    // it gets after its children are read.
    TestModul() : TestModul(Funktion, 7, {0, 1, 2}, {0}, false) {}
    TestModul(int32_t art, int32_t typ, std::vector<int> fipVars, std::vector<int> fopVars,
              bool mitPins = true)
        : r700ZocoModul(art), m_TypWert("typ", typ, Einheit::dimlos, {0, 255}, U8),
          m_FipVars(std::move(fipVars)), m_FopVars(std::move(fopVars))
    {
        SetTypName(art == VexaGeraet ? "Geraet" : "Funktion");
        for (int i : m_FipVars)
            if (i >= 0)
                AddEinVar(i, false);
        for (int i : m_FopVars)
            if (i >= 0)
                m_AV.push_back(std::make_unique<r700AusVar>(this, i, r700AusVarTyp::Schaltend,
                                                            wxString::Format("a%d", i),
                                                            wxString::Format("Aus %d", i), true));
        if (!mitPins)
            return;
        SetPins();
        Relayout();
    }
    // A block of type 7 with three analog inputs and one output, all shown.
    static TestModul* Standard() { return new TestModul(Funktion, 7, {0, 1, 2}, {0}); }
    TestModul(const TestModul& other, d2aCloneOptions options, d2aRefMap* refs)
        : r700ZocoModul(other, options, refs), m_TypWert(other.m_TypWert), m_FipVars(other.m_FipVars),
          m_FopVars(other.m_FopVars), m_Bez(other.m_Bez)
    {
        for (const auto& ev : other.m_EV)
            m_EV.push_back(std::make_unique<r700EinVar>(*ev, this, nullptr));
        for (const auto& av : other.m_AV)
            m_AV.push_back(std::make_unique<r700AusVar>(*av, this, nullptr));
        SetPins();
    }

    // An input variable of number i; digital ones may be inverted.
    void AddEinVar(int i, bool digital)
    {
        const wxString key = wxString::Format("e%d", i);
        if (digital)
            m_EV.push_back(std::make_unique<r700EinVar>(this, i, key, wxString::Format("Ein %d", i), true,
                                                        r700EinVarTyp("", 1, U8), false,
                                                        r700BenTyp("", 2, U8), WertAusEin(key, 0, S32)));
        else
            m_EV.push_back(std::make_unique<r700EinVar>(
                this, i, key, wxString::Format("Ein %d", i), true, r700EinVarTyp("", 2, U8), false,
                r700BenTyp("", 3, U8), Wert(key, 0, Einheit(1), {-500, 1500}, S32)));
    }

    int32_t GetSimIdBaseEV() const override { return 0x2B05; }
    int32_t GetSimIdBaseAV() const override { return 0x2D01; }
    int32_t GetIndex() const override { return GetArt() == VexaGeraet ? GetNr() + 127 : GetNr() - 1; }
    int32_t GetSimIdStepEV() const override { return 6; }
    int32_t GetSimIdStepAV() const override { return GetArt() == VexaGeraet ? 10 : 2; }
    const Wert& GetTyp() const override { return m_TypWert; }
    r700EinVar* GetEV(int32_t index) const override
    {
        for (const auto& ev : m_EV)
            if (ev->GetIndex() == index)
                return ev.get();
        return nullptr;
    }
    r700AusVar* GetAV(int32_t index) const override
    {
        for (const auto& av : m_AV)
            if (av->GetIndex() == index)
                return av.get();
        return nullptr;
    }
    // A fake controller answers in place of the owning one when set.
    ReglerQ9Access* GetReglerQ9() const override { return m_Rgl ? m_Rgl : r700ZocoModul::GetReglerQ9(); }
    wxString GetBez() const override { return m_Bez; }
    const std::vector<r700BezList>& GetBezListe() override { return m_BezListen; }
    r700SimButtonListe GetSimButtons() const override { return m_Buttons; }
    void SetPins() override
    {
        SetPinAnz(m_FipVars.size(), m_FopVars.size());
        for (size_t r = 0; r < m_FipVars.size(); ++r)
            SetFip(m_FipVars[r], int32_t(r), wxString::Format("E%zu", r), wxString::Format("Label E%zu", r));
        for (size_t r = 0; r < m_FopVars.size(); ++r)
            SetFop(m_FopVars[r], int32_t(r), wxString::Format("A%zu", r), wxString::Format("Label A%zu", r));
    }

    Wert m_TypWert;
    std::vector<int> m_FipVars;
    std::vector<int> m_FopVars;
    std::vector<std::unique_ptr<r700EinVar>> m_EV;
    std::vector<std::unique_ptr<r700AusVar>> m_AV;
    wxString m_Bez = "Heizkreis";
    r700SimButtonListe m_Buttons;
    ReglerQ9Access* m_Rgl = nullptr;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TestModul(*this, options, refs);
    }
};

} // namespace pelkotest
