// The connection check of a full RGL700 with faults of every kind: the
// report of the whole drawing, the report for one block, the report while
// faulty graphs lose their wires, and the sources and switched outputs
// every variable got, line for line as tests/data/Rgl700/conn-voll.txt
// holds them.
#include "BuiltCatalogLoader.h"
#include "ConnTestSupport.h"
#include "ConnVollesRgl700.h"
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/devices/VexaGePgk.h"
#include "Rgl700/elements/ZocoBefehl.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoSignal700.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "TestSupport.h"
#include "model/ZoConnGraph.h"
#include "model/ZoKindCast.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace
{

using rgltest::Benenne;
using rgltest::ConnZeichnung;

// Every variable of every block and device on the drawing with the source
// or the outputs the check gave it, then the bus outputs.
wxString QuellenVon(RGL700& rgl, const d2aCanvasObject& root)
{
    const auto quelle = [](const r700EinVar& ev) {
        return wxString::Format(": %d %d %d %d%s", ev.GetQTyp(), ev.GetQEANr(), ev.GetQFunkId(),
                                ev.GetQAvIndex(), ev.IsMehrfach() ? " mehrfach" : "");
    };
    wxString text;
    for (const d2aCanvasObjectPtr& objekt : *root.GetChildObjectList()) {
        const auto* modul = wxDynamicCast(objekt.Get(), r700ZocoModul);
        if (!modul || objekt->GetRelease())
            continue;
        text << modul->GetZocoLongBez() << " " << modul->GetId() << "\n";
        for (const FPinData& d : modul->GetFipDatas())
            if (const r700EinVar* ev = d.m_EinVar)
                text << "  " << ev->GetLabel() << quelle(*ev) << "\n";
        for (const FPinData& d : modul->GetFopDatas())
            if (const r700AusVar* av = d.m_AusVar)
                text << "  " << av->GetLabel() << " -> " << wxString::Format("%x", av->GetAusgaenge())
                     << "\n";
    }
    const auto bus = [&](const char* art, const auto& kanaele) {
        for (size_t i = 1; i < kanaele.size(); ++i)
            text << art << " " << i << quelle(kanaele[i].GetEinVar()) << "\n";
    };
    bus("CAN-A", rgl.GetCANBus()->m_CanAnaAs);
    bus("CAN-D", rgl.GetCANBus()->m_CanDigAs);
    bus("SX", rgl.GetSXBus()->m_Ausgaenge);
    return text;
}

// The full drawing with a finding of every kind the check reports.
struct VollMitFunden : rgltest::VollesRgl700 {
    r700FunkStufen* stufen = nullptr;
    r700FunkVergleich* ohneA = nullptr;

    VollMitFunden()
    {
        RGL700& r = *rgl;
        d2aCanvasObject* root = Root();
        const auto draht = [&](ZocoPin* a, ZocoPin* b) { r.ConnectZocoPins(root, a, b, root); };
        const auto pin = [](const d2aCanvasObject* e) { return ConnZeichnung::Pin(*e); };

        // Two sources on one block input; a mandatory input without one,
        // which is one block too many; a stage switch run by hand through
        // a signal, and a hand-over and take-overs without partner.
        draht(pin(Platz(rgltest::Platziere<r700ZocoEingang>(r, 1))),
              ConnZeichnung::Pin(*funks[0], funks[0]->GetWertA()));
        ohneA = Block<r700FunkVergleich>();
        stufen = Block<r700FunkStufen>();
        stufen->GetBetr() = 1;
        draht(ConnZeichnung::Pin(*funks[100], funks[100]->GetFopDatas()[0].m_AusVar),
              pin(Signal(SignalTyp::Nach, "Kessel")));
        draht(pin(Signal(SignalTyp::Von, "Kessel")),
              ConnZeichnung::Pin(*stufen, stufen->GetEingang(r700FunkStufen::StAu)));
        draht(ConnZeichnung::Pin(*funks[101], funks[101]->GetFopDatas()[0].m_AusVar),
              pin(Signal(SignalTyp::Nach, "Pumpe")));
        for (int i = 0; i < 2; ++i)
            draht(pin(Signal(SignalTyp::Von, "Brenner")),
                  ConnZeichnung::Pin(*funks[102 + i], funks[102 + i]->GetWertB()));

        // Sources wired straight to outputs and to CAN outputs, each output
        // drawn twice.
        draht(pin(Platz(rgltest::Platziere<r700ZocoFixwert>(r, 64))),
              rgltest::PinDerKlasse(*Platz(rgltest::Platziere<r700ZocoAusgang>(r, 16)), OutputPinIn));
        draht(pin(Platz(rgltest::PlatziereCAN<r700ZocoCANEingang>(r, 1, r700NWEinAus::Analog))),
              pin(Platz(rgltest::PlatziereCAN<r700ZocoCANAusgang>(r, 1, r700NWEinAus::Analog))));

        // Elements whose channel is no longer in use or that lost their
        // number: input 16 and output 14 are in use and not drawn then.
        (*r.GetFixwerte())[63].m_Typ = 0;
        (*r.GetAusgaenge())[15].SetTyp(0);
        for (const d2aCanvasObjectPtr& objekt : *root->GetChildObjectList()) {
            auto* e = wxDynamicCast(objekt.Get(), ZocoEinAus);
            if ((wxDynamicCast(e, r700ZocoEingang) && e->GetNum() == 16) ||
                (wxDynamicCast(e, r700ZocoAusgang) && e->GetNum() == 14)) {
                e->SetNum(0);
                e->SetModified();
                e->Update(d2aCanvasObject::UpdateAll);
            }
        }

        // Two CAN inputs reading one value; a send condition without
        // blocking time.
        r.GetCANBus()->m_CanAnaEs[64].m_Ausgang = 63;
        r.GetCANBus()->m_CanDigAs[6].m_Blockier = 0;

        // Designations used twice in every kind.
        for (int nr : {1, 2})
            Benenne(r, (*r.GetEingaenge())[size_t(nr)], 1, "Vorlauf");
        for (int nr : {3, 4})
            Benenne(r, (*r.GetAusgaenge())[size_t(nr)], 2, "Pumpe");
        for (int nr : {10, 11})
            Benenne(r, (*r.GetFixwerte())[size_t(nr)], 3, "Sollwert");
        for (int nr : {1, 2})
            Benenne(r, r.GetSXBus()->m_Eingaenge[size_t(nr)], 4, wxString::FromUTF8("Rücklauf"));
        for (int nr : {5, 9})
            Benenne(r, r.GetSXBus()->m_Ausgaenge[size_t(nr)], 5, "Brenner");
        for (int nr : {5, 6})
            Benenne(r, r.GetCANBus()->m_CanAnaEs[size_t(nr)], 6, "Speicher");
        for (int nr : {7, 8})
            Benenne(r, r.GetCANBus()->m_CanDigEs[size_t(nr)], 7, "Kessel");
        for (int nr : {2, 3})
            Benenne(r, r.GetCANBus()->m_CanAnaAs[size_t(nr)], 8, "Ventil");
        for (int nr : {4, 12})
            Benenne(r, r.GetCANBus()->m_CanDigAs[size_t(nr)], 9, "Mischer");
        const std::vector<d2aSmrtPtr<r700VexaGeraet>>& geraete = r.GetVexaGeraete()->GetListe();
        for (size_t k : {0, 1}) {
            r700VexaEingang& e = (*geraete[3]->GetEingaenge())[k];
            e.SetTyp(r700VexaEingang::Digital);
            Benenne(r, e, 10, wxString::FromUTF8("Fühler"));
        }
        for (size_t k : {2, 5}) {
            r700VexaAusgang& a = (*geraete[4]->GetAusgaenge())[k];
            a.SetTyp(r700VexaAusgang::Schaltausgang);
            Benenne(r, a, 11, "Zirkulation");
        }

        // Manual operation: an output, a device's output and a device; two
        // blocks switched off by their enable input.
        (*r.GetAusgaenge())[5].GetBetr() = r700Ausgang::HandEin;
        (*geraete[4]->GetAusgaenge())[5].GetBetr() = r700Ausgang::HandAus;
        auto* pgk = new r700VexaGePgk(true);
        pgk->SetRegler(&r);
        pgk->SetPosXY(3000.0 * 16, 40000);
        root->Append(pgk);
        pgk->SetAnbindungSuitableFor(r);
        r.GetVexaGeraete()->AddVexaGe(*pgk, true);
        pgk->GetPuBetr() = 1;
        for (size_t nr : {110, 120})
            funks[nr]->GetFreigabe().GetWert() = 0;
        r.GetDrawing()->UpdatePendingObjects();
    }

    template <class F> F* Block()
    {
        auto* f = new F(true);
        f->SetRegler(rgl.Get());
        f->SetPosXY(3000.0 * 17, 4000.0 * double(rgl->GetFunktionen()->GetAnz()));
        Root()->Append(f);
        rgl->GetFunktionen()->FunkAdded(f, true);
        f->Update(d2aCanvasObject::UpdateAll);
        return f;
    }
    r700ZocoSignal* Signal(SignalTyp typ, const char* name)
    {
        auto* s = new r700ZocoSignal(nullptr, true, typ);
        s->SetRegler(rgl.Get());
        s->SetSignalName(name);
        Root()->Append(s);
        Platz(s)->Update(d2aCanvasObject::UpdateAll);
        return s;
    }

    wxString Pruefe(Zoco* focus, bool loeschen = false)
    {
        wxString report = "vorher";
        int a = -1, b = -1;
        rgl->ConnUpdate(focus, report, a, b, loeschen);
        return report;
    }

    wxString Quellen() const { return QuellenVon(*rgl, *Root()); }

    ZocoSignal* SignalNamens(const wxString& name) const
    {
        for (const d2aCanvasObjectPtr& objekt : *Root()->GetChildObjectList())
            if (auto* s = wxDynamicCast(objekt.Get(), ZocoSignal); s && s->GetSignalName() == name)
                return s;
        return nullptr;
    }
};

int Draehte(const d2aCanvasObject& root)
{
    int n = 0;
    for (const d2aCanvasObjectPtr& kind : *root.GetChildObjectList())
        n += wxDynamicCast(kind.Get(), d2aWirePolylineL) && !kind->GetRelease();
    return n;
}

// The golden file's sections, "== name" before each.
std::map<std::string, std::string> Abschnitte(const char* dateiName = "conn-voll.txt")
{
    std::ifstream datei(pelkotest::DataDir() + "/Rgl700/" + dateiName, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    std::map<std::string, std::string> abschnitte;
    std::string zeile, name;
    while (std::getline(inhalt, zeile)) {
        if (zeile.rfind("== ", 0) == 0)
            name = zeile.substr(3);
        else
            abschnitte[name] += zeile + "\n";
    }
    return abschnitte;
}

// The first line where the text parts from the section, for a readable
// failure.
std::string Vergleich(const wxString& text, const std::string& soll)
{
    const std::string ist = text.utf8_string();
    if (ist == soll)
        return "gleich";
    std::istringstream a(ist), b(soll);
    std::string za, zb;
    for (int n = 1;; ++n) {
        const bool ha = bool(std::getline(a, za)), hb = bool(std::getline(b, zb));
        if (!ha && !hb)
            return "gleich bis auf das Ende";
        if (!ha || !hb || za != zb)
            return "Zeile " + std::to_string(n) + "\n ist: " + (ha ? za : "(Ende)") +
                   "\nsoll: " + (hb ? zb : "(Ende)");
    }
}

} // namespace

TEST(ConnCheckVoll, EveryFindingOfAFullControllerReportsAsTheFileHoldsIt)
{
    const std::map<std::string, std::string> soll = Abschnitte();
    ASSERT_EQ(soll.size(), 5u);
    VollMitFunden z;
    ASSERT_EQ(z.rgl->GetFunktionen()->GetAnz(), 130);

    // Three times: nothing of the first check may linger into the second,
    // and the third reads what the second kept and handed on.
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        EXPECT_EQ(Vergleich(z.Pruefe(nullptr), soll.at("bericht")), "gleich");
        EXPECT_EQ(Vergleich(z.Quellen(), soll.at("quellen")), "gleich");
        EXPECT_EQ(Vergleich(z.Pruefe(z.funks[0]), soll.at("block 1")), "gleich");
        EXPECT_EQ(Vergleich(z.Pruefe(z.stufen), soll.at("stufen")), "gleich");
    }

    // Deleting the faulty graphs' wires reports as the check did; the
    // check after it reports what is left.
    const int vorher = Draehte(*z.Root());
    EXPECT_EQ(Vergleich(z.Pruefe(nullptr, true), soll.at("bericht")), "gleich");
    EXPECT_LT(Draehte(*z.Root()), vorher);
    EXPECT_EQ(Vergleich(z.Pruefe(nullptr), soll.at("nach dem loeschen")), "gleich");
}

// The quiet entry writes no report, but it gives every variable its source
// and releases the faulty graphs' wires as the reporting check does.
// What the search for designations used twice keeps from one check to the
// next never shows through: after each edit of what it reads, the check
// reports as a check from scratch, and the edit shows in the report.
TEST(ConnCheckVoll, AfterAnEditOfADesignationTheCheckReportsAsFromScratch)
{
    const auto geraet = [](VollMitFunden& z, size_t d) -> r700VexaGeraet& {
        return *z.rgl->GetVexaGeraete()->GetListe()[d];
    };
    const std::pair<const char*, std::function<void(VollMitFunden&)>> aenderungen[] = {
        {"a user-defined text edited in place",
         [](VollMitFunden& z) { z.rgl->GetBenDefBezListe()->SetText(6, "Puffer"); }},
        {"a channel renamed",
         [](VollMitFunden& z) { Benenne(*z.rgl, z.rgl->GetCANBus()->m_CanDigEs[8], 12, "Brenner"); }},
        {"a channel out of use", [](VollMitFunden& z) { (*z.rgl->GetEingaenge())[2].SetTyp(0); }},
        {"an output made a pair of the same designation",
         [](VollMitFunden& z) {
             r700Ausgang& ausgang = (*z.rgl->GetAusgaenge())[3];
             ausgang.SetTyp(r700Ausgang::Ausgangspaar);
             Benenne(*z.rgl, ausgang, 2, "Pumpe");
         }},
        {"a block renumbered in its designation",
         [](VollMitFunden& z) { z.funks[5]->SetBezNr(z.funks[5]->GetBezNr() + 1); }},
        {"a device renumbered in its designation",
         [&](VollMitFunden& z) { geraet(z, 3).SetBezNr(geraet(z, 3).GetBezNr() + 1); }},
        {"a device given a running index to its designation",
         [&](VollMitFunden& z) {
             r700VexaGeraet& g = geraet(z, 3);
             g.SetBez(g.GetBezGrp(), g.GetBezNr(), g.GetBezIdx() + 1);
         }},
        {"a device's output out of use",
         [&](VollMitFunden& z) { (*geraet(z, 4).GetAusgaenge())[2].SetTyp(0); }},
    };
    for (const auto& [name, aendere] : aenderungen) {
        SCOPED_TRACE(name);
        VollMitFunden z;
        const wxString vorher = z.Pruefe(nullptr);
        aendere(z);
        const wxString nachher = z.Pruefe(nullptr);
        RGLReglerQ9Conn::VergissBezSpuren();
        EXPECT_EQ(Vergleich(nachher, z.Pruefe(nullptr).utf8_string()), "gleich");
        EXPECT_NE(nachher, vorher);
    }
}

// The graphs of the last walk serve the next check while nothing changed;
// after an edit of any kind of what they are cut from the check reports,
// and gives every variable its source, as a check that walks anew.
TEST(ConnCheckVoll, AfterAnEditOfTheWiringTheCheckReportsAsAWalkAnew)
{
    using Aendern = std::function<void(VollMitFunden&)>;
    const auto zeile = [](r700FunkVergleich* f, size_t rang) {
        return rgltest::VollesRgl700::Zeile(f->GetFipDatas(), rang);
    };
    const auto befehl = [](VollMitFunden& z, d2aCommand* c) {
        z.rgl->GetDrawing()->GetCanvasCommandProcessor()->Submit(c, true);
    };
    const auto prozessor = [](VollMitFunden& z) { return z.rgl->GetDrawing()->GetCanvasCommandProcessor(); };
    const auto draht = [=](VollMitFunden& z) { return zeile(z.funks[0], 2)->IsConnectedTo()->GetParent(); };
    const Aendern versetzeDraht = [=](VollMitFunden& z) {
        d2aPin* ende = zeile(z.funks[0], 2)->IsConnectedTo();
        ende->Disconnect(zeile(z.funks[0], 2));
        ende->ConnectTo(zeile(z.funks[120], 2));
    };
    const Aendern loescheBlock = [=](VollMitFunden& z) {
        befehl(z, new d2aCommand_ReleaseObject(z.Root(), z.funks[7]));
    };
    // The first element of class T under the root that passes welches.
    const auto loescheErstes = [=]<class T>(VollMitFunden& z, auto welches) {
        for (const d2aCanvasObjectPtr& o : *z.Root()->GetChildObjectList())
            if (auto* e = ZoKindCast<T>(o.Get()); e && !e->GetRelease() && welches(*e))
                return befehl(z, new d2aCommand_ReleaseObject(z.Root(), e));
        FAIL() << "none";
    };
    const auto undo = [=](VollMitFunden& z) { prozessor(z)->Undo(); };
    const auto redo = [=](VollMitFunden& z) { prozessor(z)->Redo(); };
    // Each edit, then the edits after it in its row, each followed by the
    // comparison.
    const std::pair<const char*, std::vector<Aendern>> reihen[] = {
        {"a wire moved to another pin", {versetzeDraht}},
        {"a wire added", {[=](VollMitFunden& z) {
             z.rgl->ConnectZocoPins(z.Root(), ConnZeichnung::Pin(*z.funks[1], z.funks[1]->GetAV(0)),
                                    zeile(z.funks[121], 2), z.Root());
         }}},
        {"a wire deleted by command, the delete undone and redone",
         {[=](VollMitFunden& z) { befehl(z, new d2aCommand_ReleaseObject(z.Root(), draht(z))); },
          [=](VollMitFunden& z) { prozessor(z)->Undo(); }, [=](VollMitFunden& z) { prozessor(z)->Redo(); }}},
        {"a block deleted by command, the delete undone and redone",
         {loescheBlock, [=](VollMitFunden& z) { prozessor(z)->Undo(); },
          [=](VollMitFunden& z) { prozessor(z)->Redo(); }}},
        // The checks pick the elements of a kind from the root's objects.
        {"an input, a CAN output and a signal deleted by command, each delete undone and redone",
         {[=](VollMitFunden& z) {
              loescheErstes.operator()<r700ZocoEingang>(
                  z, [](const r700ZocoEingang& e) { return e.GetNum() == 5; });
          },
          [=](VollMitFunden& z) {
              loescheErstes.operator()<r700ZocoCANAusgang>(z, [](const r700ZocoCANAusgang&) { return true; });
          },
          [=](VollMitFunden& z) {
              loescheErstes.operator()<ZocoSignal>(
                  z, [](const ZocoSignal& s) { return s.GetSignalName() == "Kessel"; });
          },
          undo, undo, undo, redo, redo, redo}},
        {"a wire's end released in place and taken back",
         {[=](VollMitFunden& z) { zeile(z.funks[0], 2)->IsConnectedTo()->SetRelease(true); },
          [=](VollMitFunden& z) { zeile(z.funks[0], 2)->IsConnectedTo()->SetRelease(false); }}},
        {"a wired pin hidden and shown again (the pin and its graph stay)",
         {[](VollMitFunden& z) {
              z.funks[3]->GetAV(0)->SetShowPin(false);
              z.funks[3]->Relayout();
          },
          [](VollMitFunden& z) {
              z.funks[3]->GetAV(0)->SetShowPin(true);
              z.funks[3]->Relayout();
          }}},
        // Edits of the controller's data leave the graphs as they are: the
        // rules read the data anew on every check.
        {"a block renumbered in its designation (the graphs stay)",
         {[](VollMitFunden& z) { z.funks[5]->SetBezNr(z.funks[5]->GetBezNr() + 1); }}},
        {"an input out of use (the graphs stay)",
         {[](VollMitFunden& z) { (*z.rgl->GetEingaenge())[2].SetTyp(0); }}},
        {"a wire's end taken off its pin",
         {[=](VollMitFunden& z) { zeile(z.funks[2], 1)->IsConnectedTo()->Disconnect(); }}},
        {"a signal renamed in its dialog to join another's net, the rename undone and redone",
         {[](VollMitFunden& z) {
              pelkotest::ModalAnswers antwort;
              antwort.Then([](wxDialog* dialog) {
                  auto* namen = dynamic_cast<ZocoSignalDlg*>(dialog);
                  if (!namen)
                      return int(wxID_CANCEL);
                  namen->SetSignalName("Brenner");
                  return int(wxID_OK);
              });
              ASSERT_TRUE(ZoRenameSignals(z.SignalNamens("Pumpe"), z.Root(), nullptr));
          },
          [=](VollMitFunden& z) { prozessor(z)->Undo(); }, [=](VollMitFunden& z) { prozessor(z)->Redo(); }}},
    };
    // The report, then the sources it left.
    const auto pruefe = [](VollMitFunden& z) {
        const wxString bericht = z.Pruefe(nullptr);
        return bericht + z.Quellen();
    };
    for (const auto& [name, schritte] : reihen) {
        SCOPED_TRACE(name);
        VollMitFunden z;
        wxString vorher = pruefe(z);
        // Unchanged, the check takes the graphs of the walk before.
        const std::uint64_t walks = ZoConnGraph::WalksCut();
        EXPECT_EQ(pruefe(z), vorher);
        EXPECT_EQ(ZoConnGraph::WalksCut(), walks);
        for (size_t n = 0; n < schritte.size(); ++n) {
            SCOPED_TRACE(n);
            schritte[n](z);
            const std::uint64_t walksVorher = ZoConnGraph::WalksCut();
            const wxString kept = pruefe(z);
            if (std::string(name).ends_with("graphs stay)")) {
                EXPECT_EQ(ZoConnGraph::WalksCut(), walksVorher);
            }
            ZoConnGraph::NeuSchneiden() = true;
            const wxString neu = pruefe(z);
            ZoConnGraph::NeuSchneiden() = false;
            EXPECT_EQ(Vergleich(kept, neu.utf8_string()), "gleich");
            // The first edit of a row shows, so that a check that missed it
            // would be seen.
            if (n == 0 && !std::string(name).ends_with("(the pin and its graph stay)")) {
                EXPECT_NE(kept, vorher);
            }
            vorher = kept;
        }
    }
}

TEST(ConnCheckVoll, TheQuietCheckChangesWhatTheReportingOneChanges)
{
    const std::map<std::string, std::string> soll = Abschnitte();
    VollMitFunden z;
    z.rgl->ConnUpdateQuiet(false);
    EXPECT_EQ(Vergleich(z.Quellen(), soll.at("quellen")), "gleich");
    EXPECT_EQ(Vergleich(z.Pruefe(z.stufen), soll.at("stufen")), "gleich");

    const int vorher = Draehte(*z.Root());
    z.rgl->ConnUpdateQuiet(true);
    EXPECT_LT(Draehte(*z.Root()), vorher);
    EXPECT_EQ(Vergleich(z.Pruefe(nullptr), soll.at("nach dem loeschen")), "gleich");
}

namespace
{

// A small drawing whose graphs reach the rules the full drawing leaves
// out: a block output variable on outputs and output pairs of every wrong
// kind, on bus outputs, a system value and an SX input giving their
// source, several sources on a bus output, channels not in use at both
// ends, and an input without a number.
struct JedeRegel : ConnZeichnung {
    r700FunkMischer* paarAufZwei = nullptr;

    JedeRegel()
    {
        for (int n = 1; n <= 4; ++n)
            (*Rgl().GetEingaenge())[size_t(n)].SetTyp(2);
        for (int n = 1; n <= 13; ++n)
            (*Rgl().GetAusgaenge())[size_t(n)].SetTyp(1);
        const auto aus = [this](int nr) { return Pin(*Element<r700ZocoAusgang>(nr), OutputPinIn); };
        const auto paar = [this](int nr) { return Pin(*Element<r700ZocoAusPaar>(nr)); };
        const auto ein = [this](int nr) { return Pin(*Element<r700ZocoEingang>(nr)); };

        auto* m1 = Block<r700FunkMischer>();
        Draht(Pin(*m1, m1->GetAV(1)), paar(1));
        paarAufZwei = Block<r700FunkMischer>();
        Draht(Pin(*paarAufZwei, paarAufZwei->GetAV(1)), paar(3));
        Draht(Pin(*paarAufZwei, paarAufZwei->GetAV(1)), paar(6));
        auto* m3 = Block<r700FunkMischer>();
        Draht(Pin(*m3, m3->GetAV(1)), paar(8));
        Draht(Pin(*m3, m3->GetAV(1)), aus(5));
        auto* m4 = Block<r700FunkMischer>();
        Draht(Pin(*m4, m4->GetAV(2)), aus(4));
        Draht(Pin(*m4, m4->GetAV(2)), aus(13));
        auto* f1 = Block<r700FunkVergleich>();
        Draht(Pin(*f1, f1->GetAV(0)), paar(10));
        Draht(Pin(*f1, f1->GetAV(0)), aus(7));
        auto* k = Block<r700FunkKontrFunk>();
        Draht(Pin(*k, k->GetAV(3)), aus(9));

        // Block outputs on CAN outputs: an output pair's variable may not
        // feed one, a switching one gives its source.
        auto* m5 = Block<r700FunkMischer>();
        Draht(Pin(*m5, m5->GetAV(1)), Pin(*CAN<r700ZocoCANAusgang>(3, r700NWEinAus::Analog)));
        auto* f2 = Block<r700FunkVergleich>();
        Draht(Pin(*f2, f2->GetAV(0)), Pin(*CAN<r700ZocoCANAusgang>(4, r700NWEinAus::Digital)));

        // A system value and an SX input as sources; the SX input feeds an
        // SX output and a block input at once.
        auto* f3 = Block<r700FunkVergleich>();
        Draht(Pin(*rgltest::PlatziereSystemwert(Rgl(), 2, 3, 0, 30000)), Pin(*f3, f3->GetWertA()));
        ZocoPin* sx = Pin(*Element<r700ZocoSXEingang>(2));
        Draht(sx, Pin(*Element<r700ZocoSXAusgang>(3)));
        Draht(sx, Pin(*f3, f3->GetWertB()));

        // Two inputs on one CAN output; an input not in use and one without
        // a number on block inputs; a block output on an output not in use.
        ZocoPin* canAus = Pin(*CAN<r700ZocoCANAusgang>(5, r700NWEinAus::Analog));
        Draht(ein(1), canAus);
        Draht(ein(2), canAus);
        auto* f4 = Block<r700FunkVergleich>();
        Draht(ein(10), Pin(*f4, f4->GetWertA()));
        Draht(ein(0), Pin(*f4, f4->GetWertB()));
        Draht(Pin(*f4, f4->GetAV(0)), aus(14));
        Rgl().GetDrawing()->UpdatePendingObjects();
    }
};

} // namespace

TEST(ConnCheckVoll, EveryRuleOfASmallDrawingReportsAsTheFileHoldsIt)
{
    const std::map<std::string, std::string> soll = Abschnitte("conn-regeln.txt");
    ASSERT_EQ(soll.size(), 3u);
    JedeRegel z;
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        z.Pruefe();
        EXPECT_EQ(Vergleich(z.Report(), soll.at("bericht")), "gleich");
        EXPECT_EQ(Vergleich(QuellenVon(z.Rgl(), *z.Root()), soll.at("quellen")), "gleich");
        z.Pruefe(z.paarAufZwei);
        EXPECT_EQ(Vergleich(z.Report(), soll.at("block")), "gleich");
    }
}

// Six drawings checked in turn, more than the checks keep picks of one
// kind for, each checked, edited the way its user edits it and checked
// again: a CAN output given another number and kind by its dialog's
// command (it stays in its list, of its class), an input deleted and a CAN
// output placed by command, a designation used twice, the program switched
// to English and back, the commands undone and redone, the designations
// searched alone (whose warnings are never given back), drawings closed
// and new ones made. Every drawing's check reports, and leaves the sources
// and the controller's image, as a check from scratch that picks anew,
// walks anew and searches the designations anew.
TEST(ConnCheckVoll, DrawingsCheckedInTurnReportAsChecksFromScratch)
{
    using Schritt = std::function<void(std::unique_ptr<JedeRegel>&, size_t)>;
    const auto befehl = [](JedeRegel& z, d2aCommand* c) {
        ASSERT_TRUE(z.Rgl().GetDrawing()->GetCanvasCommandProcessor()->Submit(c, true));
    };
    const auto erstes = []<class T>(JedeRegel& z, auto welches) -> T* {
        for (const d2aCanvasObjectPtr& o : *z.Root()->GetChildObjectList())
            if (auto* e = ZoKindCast<T>(o.Get()); e && !e->GetRelease() && welches(*e))
                return e;
        ADD_FAILURE() << "none";
        return nullptr;
    };
    // The digital CAN output 4 made analog output 3, which is then drawn
    // twice, by the command its dialog gives.
    const auto canNeu = [=](JedeRegel& z) {
        auto* e = erstes.operator()<r700ZocoCANAusgang>(z, [](const r700ZocoCANAusgang& a) {
            return a.GetNum() == 4 && a.GetNWTyp().GetWert() == r700NWEinAus::Digital;
        });
        ASSERT_TRUE(e);
        d2aSmrtPtr<r700ZocoCANAusgang> kopie(static_cast<r700ZocoCANAusgang*>(e->Clone(0)));
        ASSERT_TRUE(kopie->SetBusKanal(*z.Rgl().GetCANBus(), 3, r700NWEinAus::Analog));
        befehl(z, new d2aCommand_r700ZocoCAN(e, kopie.Get(), new r700CANBus(*z.Rgl().GetCANBus())));
    };
    const auto eingangWeg = [=](JedeRegel& z) {
        auto* e =
            erstes.operator()<r700ZocoEingang>(z, [](const r700ZocoEingang& a) { return a.GetNum() == 1; });
        ASSERT_TRUE(e);
        befehl(z, new d2aCommand_ReleaseObject(z.Root(), e));
    };
    // A second analog CAN output 5, placed by command.
    const auto canDazu = [=](JedeRegel& z) {
        auto* e = new r700ZocoCANAusgang(true);
        e->SetRegler(&z.Rgl());
        e->SetNWTyp(r700NWEinAus::Analog);
        e->SetNum(5);
        e->SetPosXY(0, 40000);
        befehl(z, new d2aCommand_AddObject(z.Root(), e));
        e->Update(d2aCanvasObject::UpdateAll);
    };
    const auto prozessor = [](JedeRegel& z) { return z.Rgl().GetDrawing()->GetCanvasCommandProcessor(); };
    const auto sprache = [](const char* welche) {
        if (!welche) {
            wxTranslations::Set(nullptr);
            return;
        }
        auto* t = new wxTranslations;
        t->SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
        t->SetLanguage(welche);
        wxTranslations::Set(t);
        ASSERT_TRUE(t->AddCatalog("pelko2"));
    };
    // Each round's edit of drawing i.
    const std::pair<const char*, Schritt> runden[] = {
        {"unchanged", [](std::unique_ptr<JedeRegel>&, size_t) {}},
        {"an element's number and kind set by command, an input deleted and a CAN output placed, a "
         "designation used twice",
         [=](std::unique_ptr<JedeRegel>& z, size_t i) {
             if (i % 3 == 0)
                 canNeu(*z);
             else if (i % 3 == 1) {
                 eingangWeg(*z);
                 canDazu(*z);
             } else
                 for (int nr : {3, 4})
                     Benenne(z->Rgl(), (*z->Rgl().GetEingaenge())[size_t(nr)], 1, "Vorlauf");
         }},
        {"in English",
         [=](std::unique_ptr<JedeRegel>&, size_t i) {
             if (i == 0)
                 sprache("en");
         }},
        {"the commands undone, in German",
         [=](std::unique_ptr<JedeRegel>& z, size_t i) {
             if (i == 0)
                 sprache(nullptr);
             if (i % 3 == 1)
                 prozessor(*z)->Undo();
             if (i % 3 != 2)
                 prozessor(*z)->Undo();
         }},
        // A search alone keeps the warnings it was lent.
        {"the commands redone, the designations searched alone before the check",
         [=](std::unique_ptr<JedeRegel>& z, size_t i) {
             if (i % 3 == 1)
                 prozessor(*z)->Redo();
             if (i % 3 != 2)
                 prozessor(*z)->Redo();
             wxArrayString allein;
             z->Rgl().CheckForDuplicateBez({}, allein);
             const auto vorlauf = [](const wxString& w) { return w.Contains("Vorlauf"); };
             EXPECT_EQ(std::ranges::any_of(allein, vorlauf), i % 3 == 2);
         }},
        // The lists of a new drawing may lie where those of the old lay.
        {"drawings closed and others made in their place",
         [](std::unique_ptr<JedeRegel>& z, size_t i) {
             if (i % 2 == 0) {
                 z.reset();
                 z = std::make_unique<JedeRegel>();
             }
         }},
    };
    std::vector<std::unique_ptr<JedeRegel>> zeichnungen;
    for (int i = 0; i < 6; ++i)
        zeichnungen.push_back(std::make_unique<JedeRegel>());
    // The report, the sources and the image a check leaves.
    const auto pruefe = [](JedeRegel& z) {
        z.Pruefe();
        wxString text = z.Report() + QuellenVon(z.Rgl(), *z.Root());
        z.Pruefe(z.paarAufZwei);
        return std::pair(text + z.Report(), rgltest::Bild(z.Rgl()));
    };
    std::vector<wxString> vorher(zeichnungen.size());
    for (const auto& [name, schritt] : runden) {
        SCOPED_TRACE(name);
        std::vector<std::pair<wxString, std::vector<uint8_t>>> kept;
        // Each drawing checked, edited and checked again: what the first
        // check kept is there to be taken.
        for (size_t i = 0; i < zeichnungen.size(); ++i) {
            pruefe(*zeichnungen[i]);
            schritt(zeichnungen[i], i);
            kept.push_back(pruefe(*zeichnungen[i]));
        }
        // Once more in turn, with nothing changed in between.
        for (size_t i = 0; i < zeichnungen.size(); ++i)
            EXPECT_TRUE(pruefe(*zeichnungen[i]) == kept[i]) << i;
        for (size_t i = 0; i < zeichnungen.size(); ++i) {
            SCOPED_TRACE(i);
            ZoConnGraph::NeuSchneiden() = true;
            RGLReglerQ9Conn::VergissBezSpuren();
            const auto neu = pruefe(*zeichnungen[i]);
            ZoConnGraph::NeuSchneiden() = false;
            EXPECT_EQ(Vergleich(kept[i].first, neu.first.utf8_string()), "gleich");
            EXPECT_TRUE(kept[i].second == neu.second);
            // Each edit shows, so that a check that missed it would be seen.
            const std::string runde = name;
            const bool zeigt = runde.starts_with("drawings closed")       ? i % 2 == 0
                               : runde.starts_with("the commands redone") ? i % 3 != 2
                                                                          : runde != "unchanged";
            if (zeigt) {
                EXPECT_NE(kept[i].first, vorher[i]);
            }
            vorher[i] = kept[i].first;
        }
    }
    wxTranslations::Set(nullptr);
}
