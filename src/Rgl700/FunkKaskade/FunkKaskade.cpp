// The cascade block: members, stage assignment and names, pins, image
// record (read out of order: the stage counts first, so that the order
// values are checked against the ranges they give), project element,
// copies, documentation and the operating-hours reset buttons.
#include "Rgl700/FunkKaskade/FunkKaskade.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/translation.h>

#include <algorithm>
#include <memory>
#include <type_traits>

// Shares eight positions, A to H, among generators by their stage counts: a generator with n
// stages starts at a position with count n and covers the n - 1 positions behind it, whose count
// is 0. Names, labels, pin texts and the order values of covered positions all follow from these
// counts. After counts are read from an image or a project file, UpdateZuordErz therefore has to
// run before UpdatePins. Glieder hands out the members as lists for copying, loading and
// documentation, while Felder fixes their order in the image for both reading and writing.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKaskade, r700Funktion);
template class r700FunkBlock<r700FunkKaskade, r700FunkSatz<23, 354, 8, 18>>;

// The index is the stage count itself: entry 0 belongs to a covered position, entry 3 to a
// generator with three stages.
const char* const r700WertZuordErz::Labels[9] = {PTR_("unb"),      PTR_("1-stufig"), PTR_("2-stufig"),
                                                 PTR_("3-stufig"), PTR_("4-stufig"), PTR_("5-stufig"),
                                                 PTR_("6-stufig"), PTR_("7-stufig"), PTR_("8-stufig")};

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::Reihe;
using r700FunkRahmen::SignalArt;

constexpr size_t KaskAnz = r700FunkKaskade::AnzPos;
// The longest time a delay or minimum run time holds: 71 h 59 min 59 s.
constexpr int32_t KaskZeitMax = 259199;

// Fields of the record before the order values, before the stage counts and
// before the demand outputs.
constexpr size_t KaskSatzZuord = 36;
// These constants count entries of the Satz list, not bytes: 18 inputs, 8 delays, 8 minimum run
// times, the zero block and m_DiffBetrStd make 36; order and exchange values add 16 to give 52,
// the stage counts 8 more to give 60. A field added to or moved within Felder changes these
// numbers too.
constexpr size_t KaskSatzZuErz = 52;
constexpr size_t KaskSatzAnf = 60;

// The letter is that of the position, not of the generator. When a three-stage generator covers A
// to C, the next generator is named B, but its enable keeps the key FreigD, so keys do not move
// when the counts change.
wxString KaskPosKey(const char* stamm, size_t pos)
{
    return wxString::Format("%s%c", stamm, char('A' + pos));
}

// The index counts from 0 and the key from 1, so m_Verz[0] has the key Verz1.
wxString KaskStufeKey(const char* stamm, size_t stufe)
{
    return wxString::Format("%s%d", stamm, int(stufe + 1));
}

wxString KaskNummer(const char* format, size_t stufe)
{
    return wxString::Format(ZOTr(format), int(stufe + 1));
}

r700EinVar KaskDigital(r700Funktion* funk, int32_t index, const wxString& key, const wxString& label,
                       bool show)
{
    return r700EinVar(funk, index, key, label, show, SignalArt(1), false, BenutzungsArt(2),
                      WertAusEin(key, 1, S32));
}

// These variables are left out of Felder, so unlike m_Anf they take no bytes in the image.
r700AusVar KaskWert(r700Funktion* funk, int32_t index, const wxString& key, const wxString& label, bool show)
{
    return r700AusVar(funk, index, r700AusVarTyp::KeinAusgang, key, label, show);
}

Wert KaskZeit(const wxString& key)
{
    return Wert(key, 0, Einheit(4), {0, KaskZeitMax}, U32);
}

// The allowed stage counts: {0} for a covered position, {1 ... n} for one
// where a generator starts with n stages left over.
const WertEnumMask& KaskMaske(int32_t n)
{
    // Built once, on first use, and indexed by n: entry 3 is {1, 2, 3}. The table is static, so
    // the returned reference stays valid.
    static const std::array<WertEnumMask, KaskAnz + 1> masken = [] {
        std::array<WertEnumMask, KaskAnz + 1> m;
        m[0] = WertEnumMask{0};
        for (int32_t anz = 1; anz <= int32_t(KaskAnz); ++anz) {
            std::vector<int32_t> werte;
            for (int32_t v = 1; v <= anz; ++v)
                werte.push_back(v);
            m[size_t(anz)] = WertEnumMask(werte.data(), anz);
        }
        return m;
    }();
    // The clamp keeps the index within the nine entries for any n outside 0 to 8.
    return masken[size_t(std::clamp<int32_t>(n, 0, int32_t(KaskAnz)))];
}

// The reserved bytes behind the minimum run times, written as zeros.
const uint8_t* KaskNullen()
{
    // Static so that the pointer handed to Fest stays valid for as long as a record list is in
    // use.
    static const std::array<uint8_t, 32> nullen{};
    return nullen.data();
}

// The context has to be the one the text was marked with at the call: "20" for "Kaskadenstufe %d",
// "16" for the other pin texts.
const wxString& KaskPinText(const char* text, const char* kontext)
{
    return r700FunkRahmen::UebersetztePinText({-1, text, kontext});
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkKaskade::r700FunkKaskade(bool pinsNow)
    : r700FunkBlock(Typ), m_Freig(Reihe<KaskAnz>([this](size_t k) {
          // The label stays empty here because it depends on the stage counts; UpdateErzTexte
          // fills it in at the end of the constructor. The same holds for the other variables that
          // belong to a generator.
          return KaskDigital(this, int32_t(1 + k), KaskPosKey("Freig", k), wxString(), k < 3);
      })),
      m_Stufe(Reihe<KaskAnz>([this](size_t n) {
          return r700EinVar(this, int32_t(9 + n), KaskStufeKey("Stufe", n),
                            KaskNummer(PTRNC_("20", "Kaskadenstufe %d"), n), n < 3, SignalArt(1), false,
                            BenutzungsArt(1), r700WertEgal());
      })),
      m_FgTausch(KaskDigital(this, 17, "FgTausch", ZOTr("Freigabe Erzeugertausch"), false)),
      m_Verz(Reihe<KaskAnz>([](size_t n) { return KaskZeit(KaskStufeKey("Verz", n)); })),
      m_ZuErz(Reihe<KaskAnz>([](size_t k) { return r700WertZuordErz(KaskStufeKey("ZuErz", k), 1, U8); })),
      m_Lfzt(Reihe<KaskAnz>([](size_t k) { return KaskZeit(KaskPosKey("Lfzt", k)); })),
      m_Zuord(Reihe<KaskAnz>([](size_t k) {
          return Wert(KaskPosKey("Zuord", k), int32_t(k + 1), Einheit::dimlos, {1, 8}, U8);
      })),
      // Position F's key has a small f, as the files have always held it.
      m_Tausch(Reihe<KaskAnz>([](size_t k) {
          return WertNeinJa(k == 5 ? wxString("Tauschf") : KaskPosKey("Tausch", k), 0, U8);
      })),
      m_DiffBetrStd("DiffBetrStd", 3600000, Einheit(4), {0, 43286399}, U32),
      m_Anf(Reihe<KaskAnz>([this](size_t k) {
          return r700AusVar(this, int32_t(k), r700AusVarTyp::Schaltend, KaskPosKey("Anf", k), wxString(),
                            k < 3);
      })),
      m_Stat(Reihe<KaskAnz>([this](size_t n) {
          return KaskWert(this, int32_t(8 + n), KaskStufeKey("Stat", n),
                          KaskNummer(PTRNC_("16", "Status Stufe %d"), n), n < 3);
      })),
      m_BStd(Reihe<KaskAnz>([this](size_t k) {
          return KaskWert(this, int32_t(16 + k), KaskPosKey("BStd", k), wxString(), k < 3);
      })),
      m_VerZaehl(KaskWert(this, 24, "VerZaehl", ZOTr("Verzögerungszähler Erzeuger"), false)),
      m_LfztZaehl(Reihe<KaskAnz>([this](size_t k) {
          return KaskWert(this, int32_t(25 + k), KaskPosKey("LfztZaehl", k), wxString(), k < 3);
      })),
      m_ErzRF(Reihe<KaskAnz>([this](size_t k) {
          return KaskWert(this, int32_t(33 + k), KaskPosKey("ErzRF", k), wxString(), k < 3);
      })),
      m_KaskSt(KaskWert(this, 41, "KaskSt", ZOTr("Kaskadenstufe"), false))
{
    // No stage count is -1, so the first UpdateErzTexte cannot take the labels for up to date and
    // sets those left empty above.
    m_TexteFuer.fill(-1);
    SetZeiger();
    // SetPins needs only the counts, not the labels. They all start at 1, so the pin texts run
    // from A to H.
    if (pinsNow)
        SetPins();
    // This also gives the counts their first masks: with every count at 1, A may take 1 to 8, B 1
    // to 7 and H only 1.
    UpdateZuordErz();
}

r700FunkKaskade::r700FunkKaskade(const r700FunkKaskade& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Freig(r700FunkRahmen::Kopien(src.m_Freig, this)),
      m_Stufe(r700FunkRahmen::Kopien(src.m_Stufe, this)), m_FgTausch(src.m_FgTausch, this, nullptr),
      m_Verz(src.m_Verz), m_ZuErz(src.m_ZuErz), m_Lfzt(src.m_Lfzt), m_Zuord(src.m_Zuord),
      m_Tausch(src.m_Tausch), m_DiffBetrStd(src.m_DiffBetrStd),
      m_Anf(r700FunkRahmen::Kopien(src.m_Anf, this)), m_Stat(r700FunkRahmen::Kopien(src.m_Stat, this)),
      m_BStd(r700FunkRahmen::Kopien(src.m_BStd, this)), m_VerZaehl(src.m_VerZaehl, this, nullptr),
      m_LfztZaehl(r700FunkRahmen::Kopien(src.m_LfztZaehl, this)),
      m_ErzRF(r700FunkRahmen::Kopien(src.m_ErzRF, this)), m_KaskSt(src.m_KaskSt, this, nullptr),
      m_TexteFuer(src.m_TexteFuer)
{
    SetZeiger();
    SetPins();
    Relayout();
}

// The pointers have to lead to this object's own values, so both constructors set them afresh;
// pointers taken over from a source would reach into that other block.
void r700FunkKaskade::SetZeiger()
{
    for (size_t k = 0; k < KaskAnz; ++k) {
        m_pZuErz[k] = &m_ZuErz[k];
        m_pZuord[k] = &m_Zuord[k];
    }
}

// The lists hold non-const pointers even for a const block, so a caller that was given a const
// block must only read through them. They point into this object and must not outlive it.
r700FunkGlieder r700FunkKaskade::Glieder() const
{
    auto& f = const_cast<r700FunkKaskade&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg};
    for (r700EinVar& ev : f.m_Freig)
        g.ev.push_back(&ev);
    for (r700EinVar& ev : f.m_Stufe)
        g.ev.push_back(&ev);
    g.ev.push_back(&f.m_FgTausch);
    // On the symbol the exchange's enable stands between the generators'
    // enables and the stages.
    g.evPins.assign(g.ev.begin(), g.ev.begin() + 1 + long(KaskAnz));
    g.evPins.push_back(&f.m_FgTausch);
    for (r700EinVar& ev : f.m_Stufe)
        g.evPins.push_back(&ev);
    const auto werte = [&g](auto& reihe) {
        for (auto& wert : reihe)
            g.werte.push_back(&wert);
    };
    werte(f.m_Verz);
    werte(f.m_ZuErz);
    werte(f.m_Lfzt);
    werte(f.m_Zuord);
    werte(f.m_Tausch);
    g.werte.push_back(&f.m_DiffBetrStd);
    // GetAV returns null from index 42 on, which ends the loop; its numbering thus decides the
    // order of this list.
    for (int32_t i = 0; r700AusVar* av = GetAV(i); ++i)
        g.av.push_back(av);
    g.satz = Satz();
    return g;
}

// The order of the calls is the layout of the image. Satz turns it into a list for reading,
// SchreibEeprom walks it directly. f receives each field together with the data format version
// from which it exists, 0 meaning no limit. Moving a field changes the layout and also upsets the
// entry counts and byte steps that LiesSatz relies on.
template <class F> void r700FunkKaskade::Felder(F&& f) const
{
    const auto reihe = [&f](const auto& glieder, int32_t abVersion) {
        for (const auto& glied : glieder)
            f(glied, abVersion);
    };
    f(m_Fg, 0);
    reihe(m_Freig, 0);
    reihe(m_Stufe, 0);
    f(m_FgTausch, VersionFgTausch);
    reihe(m_Verz, 0);
    reihe(m_Lfzt, 0);
    f(r700FunkRahmen::Fest(KaskNullen(), 32), 0);
    f(m_DiffBetrStd, 0);
    reihe(m_Zuord, 0);
    reihe(m_Tausch, 0);
    reihe(m_ZuErz, VersionZuErz);
    reihe(m_Anf, 0);
}

r700FunkGlieder::SatzListe r700FunkKaskade::Satz() const
{
    r700FunkGlieder::SatzListe s;
    Felder([&s](const auto& glied, int32_t abVersion) {
        using T = std::decay_t<decltype(glied)>;
        // The zero block already is a record field and goes in as it stands. The members are
        // wrapped, with const taken off because reading an image writes into them.
        if constexpr (std::is_same_v<T, r700SatzFeld>)
            s.push_back(glied);
        else
            s.push_back(r700FunkRahmen::Feld(const_cast<T&>(glied), abVersion));
    });
    return s;
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkKaskade::GetEV(int32_t index) const
{
    // The index ranges have to match the indices given to the variables in the constructor.
    // Anything outside 0 to 17 yields null.
    auto& f = const_cast<r700FunkKaskade&>(*this);
    if (index == 0)
        return &f.m_Fg;
    if (index >= 1 && index <= 8)
        return &f.m_Freig[size_t(index - 1)];
    if (index >= 9 && index <= 16)
        return &f.m_Stufe[size_t(index - 9)];
    return index == 17 ? &f.m_FgTausch : nullptr;
}

r700AusVar* r700FunkKaskade::GetAV(int32_t index) const
{
    auto& f = const_cast<r700FunkKaskade&>(*this);
    if (index < 0 || index > 41)
        return nullptr;
    // Only the first three groups of eight use this. From 24 on a single variable shifts the
    // groups by one: index 30 gives 30 / 8 = 3, leaves the switch by the default and ends at
    // m_LfztZaehl[5].
    const auto k = size_t(index % 8);
    switch (index / 8) {
    case 0:
        return &f.m_Anf[k];
    case 1:
        return &f.m_Stat[k];
    case 2:
        return &f.m_BStd[k];
    default:
        break;
    }
    if (index == 24)
        return &f.m_VerZaehl;
    if (index <= 32)
        return &f.m_LfztZaehl[size_t(index - 25)];
    if (index <= 40)
        return &f.m_ErzRF[size_t(index - 33)];
    return &f.m_KaskSt;
}

// ------------------------------------------------------- stage assignment

std::array<wxString, r700FunkKaskade::AnzPos> r700FunkKaskade::GetErzeugerBuchstaben()
{
    static const wxString id("ABCDEFGHIJ");
    const wxString& text = wxGetTranslation(id);
    std::array<wxString, AnzPos> buchstaben;
    // If the translated alphabet is too short, the missing places take the untranslated letters.
    for (size_t i = 0; i < AnzPos; ++i)
        buchstaben[i] = wxString(i < text.length() ? text[i] : id[i]);
    return buchstaben;
}

// Yields one name for each position. The counts 3, 0, 0, 1, 2, 0, 1, 1 give A1, A2, A3, B, C1, C2,
// D, E: the letter advances with each generator, not with each position. Both loops stop at eight
// names, so counts with too large a sum cannot overrun the list.
wxArrayString r700FunkKaskade::GetErzeugerNames() const
{
    const std::array<wxString, AnzPos> buchstaben = GetErzeugerBuchstaben();
    wxArrayString names;
    size_t buchstabe = 0;
    for (size_t k = 0; k < KaskAnz && names.size() < KaskAnz; ++k) {
        const int32_t n = GetZuErz(k).GetWert();
        if (n <= 0)
            continue;
        if (n == 1)
            names.Add(wxString::Format("%s", buchstaben[buchstabe]));
        else
            for (int32_t i = 1; i <= n && names.size() < KaskAnz; ++i)
                names.Add(wxString::Format("%s%i", buchstaben[buchstabe], i));
        ++buchstabe;
    }
    // Reached when the counts add up to less than 8. The assertion reports it, and the list is
    // padded with empty names so that access by position stays within bounds.
    if (names.size() != KaskAnz) {
        wxFAIL_MSG("erzNames.size() == 8");
        // Callers take eight names.
        while (names.size() < KaskAnz)
            names.Add(wxString());
    }
    return names;
}

std::array<int8_t, r700FunkKaskade::AnzPos> r700FunkKaskade::Zuordnung() const
{
    std::array<int8_t, AnzPos> zuordnung{};
    for (size_t k = 0; k < KaskAnz; ++k)
        zuordnung[k] = int8_t(GetZuErz(k).GetWert());
    return zuordnung;
}

// Goes from A to H, because what a position may take depends on all counts before it. With 3 at A,
// frei drops from 7 to 4. B then finds 4 < 6 and C finds 4 < 5, so both are covered and set to 0.
// At D, 4 < 4 is false: a generator starts there and may have 1 to 5 stages.
void r700FunkKaskade::ZuordMasken()
{
    // One less than the stages not yet dealt out.
    int32_t frei = int32_t(KaskAnz) - 1;
    for (size_t k = 0; k < KaskAnz; ++k) {
        r700WertZuordErz& zuErz = GetZuErz(k);
        // Compares the frei + 1 stages still to deal out with the 8 - k positions from here to H.
        // Fewer stages than positions means that an earlier generator reaches over this one.
        if (frei < int32_t(KaskAnz - 1 - k)) {
            zuErz.SetMask(KaskMaske(0));
            zuErz = 0;
        } else {
            // Taking the largest allowed count brings frei to -1, and all later positions are then
            // covered.
            zuErz.SetMask(KaskMaske(frei + 1));
            frei -= zuErz.GetWert();
        }
    }
}

// The masks come first, since they may set counts to 0 and the labels are made from the counts.
void r700FunkKaskade::UpdateZuordErz()
{
    ZuordMasken();
    UpdateErzTexte();
}

void r700FunkKaskade::UpdateErzTexte()
{
    const std::array<int8_t, AnzPos> zuordnung = Zuordnung();
    // While the counts equal those the labels were last made for, the forty labels need not be
    // rebuilt.
    if (zuordnung == m_TexteFuer)
        return;
    const wxArrayString names = GetErzeugerNames();
    const wxString freig = ZOTr("Freigabe Erzeuger %s"), anf = ZOTr("Anforderung Erzeuger %s"),
                   bStd = ZOTr("Betriebsstunden %s"), lfzt = ZOTr("Mindestlaufzeitzähler %s"),
                   rang = ZOTr("Rang Erzeuger %s");
    for (size_t k = 0; k < KaskAnz; ++k) {
        m_Freig[k].SetLabel(wxString::Format(freig, names[k]));
        m_Anf[k].SetLabel(wxString::Format(anf, names[k]));
        m_BStd[k].SetLabel(wxString::Format(bStd, names[k]));
        m_LfztZaehl[k].SetLabel(wxString::Format(lfzt, names[k]));
        m_ErzRF[k].SetLabel(wxString::Format(rang, names[k]));
    }
    m_TexteFuer = zuordnung;
}

// Needs counts already put right by ZuordMasken. A generator with v stages may begin at 9 - v at
// the latest, so that its last stage gets 8. With three stages the range is 1 to 6, and the order
// value 2 gives 3 and 4 to the two positions behind it.
void r700FunkKaskade::UpdateErzReihenfolge()
{
    for (size_t k = 0; k < KaskAnz; ++k) {
        const int32_t v = GetZuErz(k).GetWert();
        GetZuord(k).SetEhRange(Einheit::dimlos, {1, 9 - v});
        // The further stages follow the first; the positions they cover
        // (count 0, so range 1 ... 9) take them. Bounded by H even when the
        // counts were not put right before.
        for (int32_t i = 1; i < v && k + size_t(i) < KaskAnz; ++i) {
            Wert& folge = GetZuord(k + size_t(i));
            folge.SetEhRange(Einheit::dimlos, {1, 9});
            folge = GetZuord(k).GetWert() + i;
        }
    }
}

// The pin texts contain generator names, so this has to follow when the stage counts change.
void r700FunkKaskade::UpdatePins()
{
    SetPins();
}

// ------------------------------------------------------------------- pins

void r700FunkKaskade::SetPins()
{
    // 18 inputs and 42 outputs, matching the indices 0 to 17 of GetEV and 0 to 41 of GetAV. A
    // further variable needs a larger number here as well.
    SetPinAnz(1 + 2 * KaskAnz + 1, 5 * KaskAnz + 2);
    const wxArrayString names = GetErzeugerNames();
    const auto nachName = [&names](const char* format, size_t k) {
        return wxString::Format(KaskPinText(format, "16"), names[k]);
    };
    const auto nachStufe = [](const char* format, const char* kontext, size_t n) {
        return wxString::Format(KaskPinText(format, kontext), int(n + 1));
    };
    SetFip(0, 0, m_Fg.GetXmlName(), KaskPinText(PTRNC_("16", "Freigabe Funktion"), "16"));
    for (size_t k = 0; k < KaskAnz; ++k)
        SetFip(int32_t(1 + k), int32_t(1 + k), m_Freig[k].GetXmlName(),
               nachName(PTRC_("16", "Freigabe Erz. %s"), k));
    // The variable's index comes first, its place on the symbol second. The exchange's enable is
    // variable 17 but stands at place 9, which pushes the first stage from index 9 to place 10.
    // The places have to agree with evPins in Glieder.
    SetFip(17, 9, m_FgTausch.GetXmlName(), KaskPinText(PTRC_("16", "Freigabe Tausch"), "16"));
    for (size_t n = 0; n < KaskAnz; ++n)
        SetFip(int32_t(9 + n), int32_t(10 + n), m_Stufe[n].GetXmlName(),
               nachStufe(PTRNC_("20", "Kaskadenstufe %d"), "20", n));

    for (size_t k = 0; k < KaskAnz; ++k)
        SetFop(int32_t(k), int32_t(k), m_Anf[k].GetXmlName(), nachName(PTRC_("16", "Anf. Erzeuger %s"), k));
    for (size_t n = 0; n < KaskAnz; ++n)
        SetFop(int32_t(8 + n), int32_t(8 + n), m_Stat[n].GetXmlName(),
               nachStufe(PTRNC_("16", "Status Stufe %d"), "16", n));
    for (size_t k = 0; k < KaskAnz; ++k)
        SetFop(int32_t(16 + k), int32_t(16 + k), m_BStd[k].GetXmlName(),
               nachName(PTRC_("16", "Betr.std. %s"), k));
    SetFop(24, 24, m_VerZaehl.GetXmlName(), KaskPinText(PTRC_("16", "Verz.zähler Erz."), "16"));
    for (size_t k = 0; k < KaskAnz; ++k)
        SetFop(int32_t(25 + k), int32_t(25 + k), m_LfztZaehl[k].GetXmlName(),
               nachName(PTRC_("16", "Mindestlaufzz. %s"), k));
    for (size_t k = 0; k < KaskAnz; ++k)
        SetFop(int32_t(33 + k), int32_t(33 + k), m_ErzRF[k].GetXmlName(),
               nachName(PTRC_("16", "Rang Erz. %s"), k));
    SetFop(41, 41, m_KaskSt.GetXmlName(), KaskPinText(PTRNC_("16", "Kaskadenstufe"), "16"));
    Relayout();
}

r700SimButtonListe r700FunkKaskade::GetSimButtons() const
{
    // The position in the list is the button's number towards the simulator.
    const wxArrayString names = GetErzeugerNames();
    const wxString format = ZOTr("Betriebsstd. rücksetzen, Erzeuger %s");
    r700SimButtonListe liste;
    for (size_t k = 0; k < KaskAnz; ++k)
        AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(wxString::Format(format, names[k])));
    // Has to stay behind the loop: entries 0 to 7 stand for the positions A to H, entry 8 for all
    // of them together.
    AddSimButton(liste,
                 std::make_shared<r700SimWertButtonImpuls>(ZOTr("Betriebsstd. rücksetzen, Alle Erzeuger")));
    return liste;
}

// ------------------------------------------------------------------ copies

void r700FunkKaskade::AssignFunk(const r700Funktion& src)
{
    // Without a source of the same class the block stays as it is.
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkKaskade>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    // The stage counts come with their masks.
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    // With the source's marker taken over, UpdateErzTexte below rebuilds the labels only if the
    // copied counts differ from those the source's labels were made for.
    m_TexteFuer = quelle->m_TexteFuer;
    UpdatePins();
    Relayout();
    UpdateErzTexte();
}

// ------------------------------------------------------------------ image

void r700FunkKaskade::SchreibEeprom(char*& pos) const
{
    // Field by field without listing them: the write pass runs for every
    // block of a controller.
    const char* start = pos;
    // The version is ignored, so a written image holds every field, including those that older
    // formats lack.
    Felder([&pos](const auto& glied, int32_t) {
        if constexpr (std::is_same_v<std::decay_t<decltype(glied)>, r700SatzFeld>) {
            // The fixed bytes have no member that would move pos on, so both steps happen here.
            // SchreibEeprom of a member takes pos by reference and advances it itself.
            std::copy(glied.fest, glied.fest + glied.bytes, reinterpret_cast<uint8_t*>(pos));
            pos += glied.bytes;
        } else {
            glied.SchreibEeprom(pos);
        }
    });
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkKaskade::SchreibEeprom");
}

void r700FunkKaskade::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    const r700FunkGlieder::SatzListe satz = Satz();
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, KaskSatzZuord, pos);
    // The stage counts stand behind the order and exchange values; each is
    // checked against what the counts before it leave.
    const bool mitZuErz = ctx.GetDataFormatVersion() >= VersionZuErz;
    if (mitZuErz) {
        // Steps over eight order and eight exchange values of one byte each. After the eight
        // counts pos is 24 bytes past the start of the order values, which the step back below
        // undoes. This holds only while all three arrays are U8.
        pos += 2 * KaskAnz;
        for (r700WertZuordErz& zuErz : m_ZuErz) {
            zuErz.LiesEeprom(ctx, pos);
            // Runs after each count rather than once at the end: when A has been read as 3, B and
            // C are already limited to 0 by the time their bytes come.
            ZuordMasken();
        }
        pos -= 3 * KaskAnz;
    }
    // Also needed for an image without counts, so that the order values are read under ranges
    // fitting the counts the block already has.
    UpdateErzReihenfolge();
    r700FunkRahmen::LiesSatzTeil(ctx, satz, KaskSatzZuord, KaskSatzZuErz, pos);
    // The counts were read above and are only stepped over on the way to the demand outputs. An
    // older image has no bytes for them.
    if (mitZuErz)
        pos += KaskAnz;
    r700FunkRahmen::LiesSatzTeil(ctx, satz, KaskSatzAnf, satz.size(), pos);
    // Labels and pin texts wait until here because both take their names from the final counts.
    UpdateZuordErz();
    UpdatePins();
}

// ----------------------------------------------------------- project file

void r700FunkKaskade::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The stage counts are taken as the file holds them; UpdateZuordErz
    // puts them right once all are read.
    for (r700WertZuordErz& zuErz : m_ZuErz)
        zuErz.SetMask(WertEnumMask());
    r700FunkRahmen::LoadGlieder(in, Glieder());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // Pins are hidden after loading, so that loading cannot show them again. A file of version
    // 1.0.10 loses only this pin, one of 1.0.7 also those of the ranks and the cascade stage.
    if (!(version >= d2aVersion(1, 0, 19)))
        m_FgTausch.SetShowPin(false);
    if (!(version >= d2aVersion(1, 0, 8))) {
        for (r700AusVar& av : m_ErzRF)
            av.SetShowPin(false);
        m_KaskSt.SetShowPin(false);
    }
    // Must precede UpdatePins: counts taken over unchecked may give more or fewer than eight names
    // until the masks have set covered positions to 0.
    UpdateZuordErz();
    UpdatePins();
}

// ----------------------------------------------------------- documentation

void r700FunkKaskade::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto gruppe = [&doku](const char* text) { doku.AddHeading(0, ZOTr(text), true); };
    static const char* const stufen[KaskAnz] = {PTR_("Stufe 1"), PTR_("Stufe 2"), PTR_("Stufe 3"),
                                                PTR_("Stufe 4"), PTR_("Stufe 5"), PTR_("Stufe 6"),
                                                PTR_("Stufe 7"), PTR_("Stufe 8")};
    gruppe(PTR_("Zeitverzögerung Kaskadenstufen"));
    for (size_t n = 0; n < KaskAnz; ++n)
        doku.AddValue(1, ZOTr(stufen[n]), m_Verz[n].GetTextZahlEh());

    // Generators by letter, one line for each in use; the sections after it
    // name the stage positions.
    const wxString erzeuger = ZOTr("Erzeuger %s");
    gruppe(PTR_("Erzeugerzuordnung"));
    const std::array<wxString, AnzPos> buchstaben = GetErzeugerBuchstaben();
    // Advances only when a line is written. With counts beginning 3, 0, 0, 1, this section lists
    // the generators A and B, while the sections below list A1, A2, A3 and B.
    size_t buchstabe = 0;
    for (size_t k = 0; k < KaskAnz; ++k)
        if (GetZuErz(k).GetWert() != 0)
            doku.AddValue(1, wxString::Format(erzeuger, buchstaben[buchstabe++]), GetZuErz(k).GetText());

    const wxArrayString names = GetErzeugerNames();
    const auto positionen = [&](const char* heading, auto text) {
        gruppe(heading);
        for (size_t k = 0; k < KaskAnz; ++k)
            doku.AddValue(1, wxString::Format(erzeuger, names[k]), text(k));
    };
    positionen(PTR_("Mindestlaufzeit Erzeuger"), [this](size_t k) { return m_Lfzt[k].GetTextZahlEh(); });
    positionen(PTR_("Erzeugerreihenfolge"), [this](size_t k) { return GetZuord(k).GetTextZahl(); });
    positionen(PTR_("Automatischer Erzeugertausch"), [this](size_t k) { return m_Tausch[k].GetText(); });
    gruppe(PTR_("Unterschied Betriebsdauer für Erzeugertausch"));
    doku.AddValue(1, ZOTr("Differenz"), m_DiffBetrStd.GetTextZahlEh());
}
