// What a drawn RGL500 program needs of the controller it runs on: per
// device type the lowest operating system and serial numbers, the short
// list, and the reasons behind them, the long list.
#include "Rgl500/RGL500.h"

#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <algorithm>

namespace
{

const wxString& r500Einzug()
{
    return r500Bericht::Einzug();
}

// A serial number of 0 stands for no restriction and reads "jedes Gerät"; 13286 reads "ab 13286".
wxString r500SerieText(int serie)
{
    return serie != 0 ? wxString::Format(ZOTr("ab %d"), serie) : ZOTr("jedes Gerät");
}

// The version packs major and minor into one number: 324 gives 324 / 100 = 3 and 324 % 100 = 24,
// so "A3.24". The minor part is padded to two digits, so 305 would read "A3.05".
wxString r500OsZeile(int version)
{
    return wxString::Format(ZOTr("Betriebssystem: ab A%d.%02d"), version / 100, version % 100);
}

// The features found in the program, each as its reason lines.
struct r500Merkmale {
    // The two flags are plain yes/no findings. The lists below hold finished, indented lines, and
    // an empty list means that the feature does not occur, which is what GetMinAnf tests before it
    // opens a group.
    bool optionD = false;
    bool anwenderSperre = false;
    ZOArrayString a15Pwm, a16Spannung, a16Angesteuert, sxBus, rmfPt, ueber40, idUeber39, speicher, benDef,
        pid, wmz;
};

// A list with its heading when it has entries; nothing else.
void r500Liste(ZOArrayString& ziel, const char* kopf, const ZOArrayString& eintraege)
{
    // Without this return the heading alone would make the target non-empty, and GetMinAnf would
    // then raise the requirements for a feature nobody uses.
    if (eintraege.IsEmpty())
        return;
    ziel.Add(r500Einzug() + ZOTr(kopf));
    for (const wxString& e : eintraege)
        ziel.Add(r500Einzug() + r500Einzug() + e);
}

// Adds one block to the long list and raises the running maxima. Version and serial number are
// raised independently, so the final pair may combine the version of one group with the serial
// number of another.
void r500Gruppe(ZOArrayString& lang, int version, int serie, int& maxVersion, int& maxSerie,
                const ZOArrayString& gruende)
{
    maxVersion = std::max(maxVersion, version);
    maxSerie = std::max(maxSerie, serie);
    lang.Add(r500OsZeile(version));
    lang.Add(ZOTr("Seriennummer:") + " " + r500SerieText(serie));
    lang.Add(r500Bericht::Trenner());
    lang.Append(gruende);
    lang.Add(wxString());
}

// The two-part device types: only the user lock raises their needs.
void r500ZweiTeile(const r500Merkmale& m, const char* erstesTeil, ZOArrayString& kurz, ZOArrayString& lang)
{
    // 320 is the floor for these device types, whatever the program contains; with the user lock
    // it becomes 324, and both parts keep serial number 0, any device.
    int version = 320;
    auto zeilen = [erstesTeil](ZOArrayString& z, int v) {
        z.Add(r500OsZeile(v));
        z.Add(ZOTr("Seriennummer:"));
        z.Add(r500Einzug() + ZOTr(erstesTeil) + " " + r500SerieText(0));
        z.Add(r500Einzug() + ZOTr("Leistungsteil:") + " " + r500SerieText(0));
    };
    if (m.anwenderSperre) {
        version = 324;
        zeilen(lang, 324);
        lang.Add(r500Bericht::Trenner());
        lang.Add(r500Einzug() + ZOTr("Anwendersperre des Menüs"));
        lang.Add(wxString());
    }
    zeilen(kurz, version);
    // With no reason to give, the long list repeats the short one, so it is not left empty.
    if (!m.anwenderSperre)
        lang = kurz;
}

} // namespace

// Collects the features first, then turns them into lists per device type. ramBytes is only read
// here, as the memory needed by the variables, and the result is true in every case.
bool RGL500::GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang,
                       unsigned& ramBytes, unsigned&) const
{
    r500Merkmale m;
    const r500Ausgang& a14 = m_AusgangListe[14];
    const r500Ausgang& a15 = m_AusgangListe[15];
    const r500Ausgang& a16 = m_AusgangListe[16];
    // Both conditions must hold: output 14 set as a switching output and its m_RglE at 1. This
    // alone rules out the RGL500-A further down.
    m.optionD = a14.m_DigTyp.GetWert() == r500AusDigTyp::Schalt && a14.m_RglE.GetWert() == 1;
    m.anwenderSperre = m_KontrollFunk.m_ULM.GetWert() != 0;
    if (a15.m_AnaModus.GetWert() == r500AusAnaModus::PWM)
        m.a15Pwm.Add(r500Einzug() + ZOTr("Ausgang 15 per PWM gesteuert"));
    // The limit itself still passes: a value of 40 adds nothing, 41 does.
    if (a16.m_Mgrs1.GetWert() == 0 && a16.m_Pgrs1.GetWert() > 40)
        m.a16Spannung.Add(r500Einzug() + ZOTr("Ausgang 16 ist Spannungsversorgung (über 2,0 V)"));

    ZOArrayString angesteuert;
    // Output variables are numbered from 1 and the loop ends at the first null pointer. A function
    // that sets output 16 through several variables gets a line for each.
    auto aufA16 = [&angesteuert](r500Funktion* funk) {
        for (int n = 1; const r500AusVar* av = funk->GetAV(n); ++n)
            if (av->IsGesetzt(16))
                angesteuert.Add(wxString::Format("%s  %s", funk->GetBez(), av->GetName()));
    };
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        aufA16(funk.Get());
    for (int i = 0; i < m_Meldungen.GetAnz(); ++i)
        aufA16(m_Meldungen.GetMeld(i));
    // The blocking protection has an output variable of its own and stands in neither of the two
    // lists above, so it is asked separately.
    if (m_AntiBlockierSchutz.m_AusVar.IsGesetzt(16))
        angesteuert.Add(ZOTr("Antiblockierschutz"));
    r500Liste(m.a16Angesteuert, PTR_("Ausgang 16 angesteuert:"), angesteuert);

    ZOArrayString sx;
    for (const r500NWEingang& nwe : m_Netzwerk.m_Eingaenge)
        if (nwe.m_Bus.GetWert() == 2)
            sx.Add(nwe.GetName());
    r500Liste(m.sxBus, PTR_("SX-Bus für Netzwerk-Eingang:"), sx);

    // Entry 0 is skipped, so the index equals the input number shown in the text.
    for (size_t i = 1; i < m_EingangListe.size(); ++i)
        if (m_EingangListe[i].m_SensorTyp.GetWert() == 4)
            m.rmfPt.Add(r500Einzug() + wxString::Format(ZOTr("Sensortyp RMF PT an Eingang %d"), int(i)));
    if (m_Funktionen.GetAnz() > 40)
        m.ueber40.Add(r500Einzug() + ZOTr("Programm hat über 40 Funktionen"));

    ZOArrayString ids, benDef, pid, wmz;
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe()) {
        const int id = funk->GetFunkId();
        wxASSERT_MSG(id >= 0 && id < AnzFunktionen, "RGL500::GetMinAnf: id >= 0 && id < AnzFunkRgl");
        if (id > 39)
            ids.Add(funk->GetBez());
        if (funk->GetBezGrp() != 0)
            benDef.Add(funk->GetBez());
        const int typ = funk->GetFunkTyp();
        if (typ == 8 || typ == 12) {
            // The function is asked against the lowest state of an RGL500-A, version 228 and
            // serial number 0, the same values the maxima start from below. Those that answer true
            // are listed by type, 8 under PID and 12 under WMZ.
            r500AnfAbfrage abfrage(r500RglTyp(r500RglTyp::A), 228, 0);
            if (funk->GetMinAnf(abfrage))
                (typ == 8 ? pid : wmz).Add(funk->GetBez());
        }
    }
    r500Liste(m.idUeber39, PTR_("Funktions-ID über 39:"), ids);
    // Exactly 288 bytes still fit; the reason appears from 289 on.
    if (ramBytes > 288)
        m.speicher.Add(
            r500Einzug() +
            wxString::Format(ZOTr("Speicherbedarf Variablen %d Bytes (Grenze 288 Bytes)"), int(ramBytes)));
    r500Liste(m.benDef, PTR_("Benutzerdef. Bezeichner in Funktionen:"), benDef);
    r500Liste(m.pid, PTR_("PID Sollwert über 150:"), pid);
    r500Liste(m.wmz, PTR_("WMZ als Energiezähler genutzt:"), wmz);

    // The vectors grow when too short but are not shortened. The entries of the known device types
    // are then emptied, so a repeated call does not append to old lists.
    anfKurz.resize(std::max<size_t>(anfKurz.size(), r500RglTyp::Anzahl));
    anfLang.resize(std::max<size_t>(anfLang.size(), r500RglTyp::Anzahl));
    for (int t = 0; t < r500RglTyp::Anzahl; ++t) {
        anfKurz[size_t(t)].Clear();
        anfLang[size_t(t)].Clear();
    }

    // RGL500-A.
    ZOArrayString& kurzA = anfKurz[0];
    ZOArrayString& langA = anfLang[0];
    // With this option there is no version to name: short and long list both carry just the
    // refusal and its reason, and the other features are not evaluated for this type.
    if (m.optionD) {
        langA.Add(ZOTr("Programm läuft nicht auf RGL500-A:"));
        langA.Add(r500Einzug() + ZOTr("Ausgang 14, Option RGL500-D aktiviert"));
        kurzA = langA;
    } else {
        // These starting values are the answer when no group applies. With the user lock and the
        // SX bus together they rise to 324 and 13286, so the short list reads "ab A3.24" and "ab
        // 13286".
        int maxVersion = 228, maxSerie = 0;
        if (m.anwenderSperre) {
            ZOArrayString g1;
            g1.Add(r500Einzug() + ZOTr("Anwendersperre des Menüs"));
            r500Gruppe(langA, 324, 0, maxVersion, maxSerie, g1);
        }
        ZOArrayString g2;
        // The three reasons around outputs 15 and 16 share one group because they have the same
        // needs; a single one is enough to demand serial number 41674.
        for (const ZOArrayString* teil : {&m.a15Pwm, &m.a16Spannung, &m.a16Angesteuert})
            g2.Append(*teil);
        if (!g2.IsEmpty())
            r500Gruppe(langA, 320, 41674, maxVersion, maxSerie, g2);
        if (!m.sxBus.IsEmpty())
            r500Gruppe(langA, 320, 13286, maxVersion, maxSerie, m.sxBus);
        ZOArrayString g4;
        for (const ZOArrayString* teil :
             {&m.rmfPt, &m.ueber40, &m.idUeber39, &m.speicher, &m.benDef, &m.pid, &m.wmz})
            g4.Append(*teil);
        if (!g4.IsEmpty())
            r500Gruppe(langA, 320, 0, maxVersion, maxSerie, g4);
        kurzA.Add(r500OsZeile(maxVersion));
        kurzA.Add(ZOTr("Seriennummer:") + " " + r500SerieText(maxSerie));
        // No group was written, so the long list takes over the short one.
        if (langA.IsEmpty())
            langA = kurzA;
    }
    r500ZweiTeile(m, PTR_("Prozessormodul:"), anfKurz[1], anfLang[1]);
    r500ZweiTeile(m, PTR_("Bedienteil:"), anfKurz[2], anfLang[2]);
    return true;
}
