// System values: what a controller produces by itself (its state, clock,
// date, the sun's position, measured electrical power). A selector names one
// of them as a pair (group, value); blocks and the data logging store that
// pair. The controller's set also holds the simulation cells the simulator
// fills while a program runs.
#pragma once

#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataWert.h"

#include <memory>
#include <vector>

// Label of a value of the system-value tables, translated in their context.
wxString r700SysWertLabel(const char* klasse, const char* const* labels, int32_t anz, int32_t wert,
                          bool check);

// A value table of a system-value group: its labels are translated in the
// context of system values.
template <class T, int32_t N> class r700SysWertEnum : public WertEnumTabelle<T, N>
{
public:
    using WertEnumTabelle<T, N>::WertEnumTabelle;
    static wxString GetText(int32_t wert)
    {
        return r700SysWertLabel(T::KlassenName, T::Labels, N, wert, true);
    }
    wxString GetText() const override
    {
        return r700SysWertLabel(T::KlassenName, T::Labels, N, this->m_Wert, false);
    }
    wxArrayString GetTexte() const override
    {
        wxArrayString texte;
        for (int32_t i = 0; i < N; ++i)
            texte.Add(r700SysWertLabel(T::KlassenName, T::Labels, N, i, false));
        return texte;
    }
};

#define R700_SYSWERT_ENUM(Name, N)                                                                           \
    class Name : public r700SysWertEnum<Name, N>                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        using r700SysWertEnum<Name, N>::r700SysWertEnum;                                                     \
        using WertEnum::operator=;                                                                           \
        static const char* const Labels[N];                                                                  \
        static constexpr const char* KlassenName = #Name;                                                    \
    }

R700_WERT_ENUM(r700SysWertGruppen, 6);
R700_SYSWERT_ENUM(r700SysWerteAllg, 17);
R700_SYSWERT_ENUM(r700SysWerteZeit, 8);
R700_SYSWERT_ENUM(r700SysWerteDatum, 10);
R700_SYSWERT_ENUM(r700SysWerteSonne, 13);
R700_SYSWERT_ENUM(r700SysWerteLeist, 33);

class r700Systemwert
{
public:
    // Groups allowed by the bits of a set's mask; group 0 always is.
    enum Maske : int { MaskeRegler = 0x0F, MaskeEnergie = 0x1F };
    // Each system value is the simulator object SimObjektBasis + value with
    // sub-index group - 1.
    static constexpr uint16_t SimObjektBasis = 9360;

    explicit r700Systemwert(int gruppenMaske = MaskeEnergie, bool ohneSimWerte = false);
    // Copies share the simulation cells.
    r700Systemwert(const r700Systemwert&) = default;
    r700Systemwert& operator=(const r700Systemwert&) = default;
    virtual ~r700Systemwert();

    // The attributes "typ", "tAllg", "tZeit", "tDatum", "tSonne", "tLeist";
    // a missing one keeps its value, a value outside its table is refused.
    virtual void SaveAttr(d2aIOHandlerXMLWrite& writer) const;
    virtual void LoadAttr(d2aIOHandlerXMLPull& reader);

    int GetGruppe() const { return m_Gruppe.GetWert(); }
    // A group the set does not allow is an internal error and selects 0.
    void SetGruppe(int grp);
    // The value selected in the current group; 0 for group 0.
    int GetWert() const;
    // Sets the value of the current group; nothing for group 0.
    void SetWert(int wert);
    // The value selector of a group; none for 0 and (an internal error) for
    // a number past the groups.
    WertEnum* GetGruppePtr(int grp);
    const WertEnum* GetGruppePtr(int grp) const;
    bool ImBereich(int grp) const;
    bool ImBereich(int grp, int wert) const;

    wxString GetText() const;
    static wxString GetWertText(int grp, int wert);

    // The allowed groups by position, as lists show them.
    int GetAnzGruppen() const { return m_Gruppe.GetAnz(); }
    int GetGruppeAt(int pos) const;
    wxArrayString GetWertTexte(int pos) const;
    int GetWert(int pos, int wertPos) const;

    // The simulation cell of (group, value); none for a set without cells
    // and for a pair outside the set (internal errors).
    std::shared_ptr<r700SimWertCanValue> GetWertIndex(int grp, int wert) const;
    void GetSimCanObjects(r700SimPollListe& liste) const;
    void InterpretSimCanObject(const r700SimCanObject& objekt);

    r700SysWertGruppen m_Gruppe;
    r700SysWerteAllg m_Allg;
    r700SysWerteZeit m_Zeit;
    r700SysWerteDatum m_Datum;
    r700SysWerteSonne m_Sonne;
    r700SysWerteLeist m_Leist;

private:
    std::vector<std::vector<std::shared_ptr<r700SimWertCanValue>>> m_SimValVector;
};
