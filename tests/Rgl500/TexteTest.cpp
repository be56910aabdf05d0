// The RGL500 as text: its parameter documentation decoded from each of the
// four file formats, and the element texts the find dialog and the copy of
// inputs and outputs ask for.
#include "../codec/ImageTestSupport.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "TempDir.h"
#include "codec/DokuTextFile.h"
#include "common/Version.h"
#include "model/ElementIndex.h"
#include "model/FindCategory.h"

#include <gtest/gtest.h>

namespace
{

struct R500Texte : r500test::FunkFixture {
    // The documentation in the format, decoded to UTF-8 with "\n" line ends.
    std::string Doku(const r500DokuOpt& opt, DokuTextFile::Format format = DokuTextFile::FormatText)
    {
        pelkotest::TempDir dir;
        const std::string path = dir.Path("doku.txt");
        {
            DokuTextFile doku(wxString::FromUTF8(path), format);
            EXPECT_TRUE(rgl->ZuText(opt, doku));
            EXPECT_TRUE(doku.Write());
        }
        std::string bytes = pelkotest::TempDir::Read(path);
        if (format == DokuTextFile::FormatTextUnicode || format == DokuTextFile::FormatCsvUnicode) {
            EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
            bytes = wxString(bytes.data() + 2, wxMBConvUTF16LE(), bytes.size() - 2).utf8_string();
        } else {
            bytes = wxString(bytes.data(), wxConvLibc, bytes.size()).utf8_string();
        }
        std::string out;
        for (char c : bytes)
            if (c != '\r')
                out += c;
        return out;
    }
    static r500DokuOpt Nur(bool r500DokuOpt::*was)
    {
        r500DokuOpt opt;
        for (bool r500DokuOpt::*f :
             {&r500DokuOpt::m_Begruessung, &r500DokuOpt::m_Anforderungen, &r500DokuOpt::m_Eingaenge,
              &r500DokuOpt::m_Ausgaenge, &r500DokuOpt::m_Funktionen, &r500DokuOpt::m_Meldungen,
              &r500DokuOpt::m_Netzwerk, &r500DokuOpt::m_CanDatLog, &r500DokuOpt::m_FunkUeber})
            opt.*f = false;
        if (was)
            opt.*was = true;
        return opt;
    }
    template <class T> T* Element(int nr, bool selektiert = false)
    {
        auto* e = new T(true);
        e->SetRegler(rgl.Get());
        e->SetNum(nr);
        rgl->GetDrawing()->GetRootObject()->Append(e);
        e->Update(d2aCanvasObject::UpdateAll);
        e->SetSelected(selektiert);
        return e;
    }
};

const std::string R500Doppel(35, '=');
const std::string R500Kurz(30, '-');

// The lines joined, each followed by a line end.
std::string R500Zeilen(std::initializer_list<std::string> zeilen)
{
    std::string text;
    for (const std::string& z : zeilen)
        text.append(z).append("\n");
    return text;
}

TEST_F(R500Texte, TitleAndRulesInEveryFormat)
{
    const std::string titel = "PELKO2 - Version " + GetVersionString().utf8_string();
    const std::string kopf = R500Zeilen({R500Doppel, titel, R500Doppel});
    for (auto format : {DokuTextFile::FormatText, DokuTextFile::FormatTextUnicode}) {
        const std::string text = Doku(Nur(&r500DokuOpt::m_Begruessung), format);
        EXPECT_EQ(text.substr(0, kopf.size()), kopf) << format;
        EXPECT_NE(text.find("BEGR"), std::string::npos) << format;
        EXPECT_EQ(text.substr(text.size() - R500Doppel.size() - 1), R500Zeilen({R500Doppel})) << format;
    }
    // The CSV kinds put a text line into its level's column.
    EXPECT_EQ(Doku(Nur(nullptr), DokuTextFile::FormatCsv).substr(0, kopf.size()), kopf);
    EXPECT_EQ(Doku(Nur(nullptr), DokuTextFile::FormatCsvUnicode).substr(0, kopf.size()), kopf);
    EXPECT_EQ(Doku(Nur(nullptr)), kopf);
}

TEST_F(R500Texte, OutputsLeaveOutUnusedAndTheMixersPartner)
{
    rgl->m_AusgangListe[8].m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    rgl->m_AusgangListe[9].UpdateMischPartner();
    rgl->m_AusgangListe[2].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    r500DokuOpt opt = Nur(&r500DokuOpt::m_Ausgaenge);
    opt.m_OhneUnbenutzteAusgaenge = true;
    const std::string text = Doku(opt, DokuTextFile::FormatCsv);
    EXPECT_NE(text.find("Ausgang 2:"), std::string::npos);
    EXPECT_EQ(text.find("Ausgang 3:"), std::string::npos) << "an unused digital output is left out";
    EXPECT_NE(text.find("Ausgang 8, 9:"), std::string::npos);
    EXPECT_EQ(text.find("Ausgang 9:"), std::string::npos) << "the mixer's partner is not documented alone";
    EXPECT_NE(text.find("Ausgang 15:"), std::string::npos) << "analog outputs always stay";
    EXPECT_NE(text.find("ANTIBLOCKIERSCHUTZ:"), std::string::npos);
}

TEST_F(R500Texte, RequirementsFromTheGenerationInfo)
{
    r500DokuOpt opt = Nur(&r500DokuOpt::m_Anforderungen);
    std::string text = Doku(opt);
    EXPECT_NE(text.find(R500Zeilen({"MINDESTANFORDERUNGEN:", R500Kurz, "RGL500-A:", R500Doppel})),
              std::string::npos)
        << "before a generation the heading stands without lines:\n"
        << text;

    std::vector<ZOArrayString> kurz(3), lang(3);
    unsigned ram = 0, par = 0;
    rgl->GetMinAnf(kurz, lang, ram, par);
    rgl->m_ErzInfo.Set(true, "", kurz, lang);
    opt.m_AlleGeraeteTypen = true;
    text = Doku(opt);
    for (const char* typ : {"RGL500-A:", "RGL500-B:", "RGL500-C:"})
        EXPECT_NE(text.find(R500Zeilen({R500Kurz, typ})), std::string::npos) << typ;
    EXPECT_NE(text.find("Betriebssystem: ab A2.28"), std::string::npos);
    EXPECT_NE(text.find("Prozessormodul: jedes Gerät"), std::string::npos);
}

TEST_F(R500Texte, FunctionsAndTheLeaveOutSwitch)
{
    Platziere<r500FunkLogik>()->SetBez(0, 1, 0);
    r500DokuOpt opt = Nur(&r500DokuOpt::m_Funktionen);
    opt.m_OhneUnbenutzteEinVars = true;
    const std::string text = Doku(opt);
    EXPECT_NE(text.find(R500Zeilen({"FUNKTIONEN:", R500Kurz, "Funktion 1:"})), std::string::npos) << text;
    EXPECT_NE(text.find("LOGIK"), std::string::npos);
    EXPECT_FALSE(r500EinVar::OhneUnbenutzte) << "the switch is reset when the documentation ends";
}

TEST_F(R500Texte, ElementTextsAndSlots)
{
    rgl->m_EingangListe[3].SetTyp(r500EinTyp::Analog);
    rgl->m_EingangListe[3].SetBez(0, 15, 0);
    auto* a = Element<r500ZocoEingang>(3, true);
    auto* b = Element<r500ZocoEingang>(3);
    Element<r500ZocoEingang>(0);
    auto* nw = Element<r500ZocoNWEingang>(0);
    Element<r500ZocoNWAusgang>(20);
    Element<r500ZocoSensorStatus>(17);
    // A number from a broken file has no slot and is left out.
    Element<r500ZocoEingang>(40);
    auto* logik = Platziere<r500FunkLogik>();
    logik->SetBez(0, 1, 0);
    logik->SetSelected(true);

    std::vector<FindCategory> kategorien;
    wxArrayString selektiert;
    r700ElementIndex index;
    rgl->GetElementTexte(&kategorien, &selektiert, &index);

    std::vector<std::string> namen;
    for (const FindCategory& k : kategorien)
        namen.push_back(k.GetName().utf8_string());
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Eingang", "Sensorstatus", "Funktion", "Netzwerk-Eingang Digital",
                                        "Netzwerk-Eingang Analog", "Netzwerk-Ausgang Analog"}));
    const FindCategory& eingang = kategorien[0];
    ASSERT_EQ(eingang.GetObjCount(), 2u);
    EXPECT_EQ(eingang.GetObjectName(0), "0: " + rgl->m_EingangListe[0].GetBez());
    EXPECT_EQ(eingang.GetObjectName(1), "3: Temp.Aussen");
    EXPECT_EQ(eingang.GetObjCanvasObjectList(1).size(), 2u) << "both elements of input 3 in one entry";
    EXPECT_EQ(kategorien[2].GetObjectName(0), "1: LOGIK  (" + logik->GetZocoLongBez() + ")");
    EXPECT_EQ(kategorien[3].GetObjCanvasObjectList(0).front().Get(), nw);
    EXPECT_EQ(kategorien[4].GetObjCanvasObjectList(0).front().Get(), nw)
        << "unassigned in both network kinds";

    ASSERT_EQ(selektiert.size(), 2u);
    EXPECT_EQ(selektiert[0], "Eingang 3: " + a->GetBez());
    EXPECT_EQ(selektiert[1],
              wxString::Format("Funktion %d: LOGIK  (%s)", logik->GetNr(), logik->GetZocoLongBez()));

    ASSERT_EQ(index.GetAnzArten(), 8u);
    for (size_t art = 0; art < 8; ++art)
        EXPECT_EQ(index.GetAnzahl(int(art)), 16) << art;
    EXPECT_EQ(index.GetElemente(0, 3).size(), 2u);
    EXPECT_EQ(index.GetElemente(0, 3)[1].Get(), b);
    EXPECT_EQ(index.GetElemente(7, 4).size(), 1u) << "analog network output 20 in slot 4";
}

} // namespace
