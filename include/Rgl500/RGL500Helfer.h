// What the RGL500's reports share: its three device types, the options of
// its parameter documentation, the generation info the function-data
// dialog keeps, and the requirement query handed to blocks.
#pragma once

#include "Rgl500/DataWert.h"
#include "common/ZOArrayString.h"

#include <vector>

// The device types of the family: 0 "RGL500-A", 1 "RGL500-B", 2 "RGL500-C".
// Not part of the controller's data: the type documented and the key of the
// requirement lists.
class r500RglTyp : public r500WertEnum
{
public:
    enum : uint8_t { A = 0, B = 1, C = 2 };
    static constexpr int Anzahl = 3;
    static const r500Labels& Labels();
    explicit r500RglTyp(uint8_t wert = A);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500RglTyp>(*this); }
};

// Which sections the parameter documentation holds.
struct r500DokuOpt {
    int m_DateiTyp = 0;
    bool m_Begruessung = true;
    bool m_Anforderungen = true;
    bool m_AlleGeraeteTypen = false;
    r500RglTyp m_GeraeteTyp;
    bool m_Eingaenge = true;
    bool m_OhneUnbenutzteEingaenge = false;
    bool m_Ausgaenge = true;
    bool m_OhneUnbenutzteAusgaenge = false;
    bool m_Funktionen = true;
    bool m_OhneUnbenutzteEinVars = false;
    bool m_Meldungen = true;
    bool m_OhneUnbenutzteMeldungen = false;
    bool m_Netzwerk = true;
    bool m_OhneUnbenutzteNWVars = false;
    bool m_CanDatLog = true;
    bool m_OhneUnbenutzteCanVars = false;
    bool m_FunkUeber = true;
};

// What the last generation found: whether the connection check was clean,
// its report, and the short and long requirement lines per device type.
class r500ErzInfo
{
public:
    // Both lists take the length of anfKurz.
    void Set(bool fehlerfrei, const wxString& bericht, const std::vector<ZOArrayString>& anfKurz,
             const std::vector<ZOArrayString>& anfLang);

    bool m_Fehlerfrei = false;
    wxString m_Bericht;
    std::vector<ZOArrayString> m_AnfKurz;
    std::vector<ZOArrayString> m_AnfLang;
};

// The question a block answers for the requirement report: the device type
// asked about, the lowest operating system (hundredths: 320 is A3.20) and
// the lowest serial number.
class r500AnfAbfrage
{
public:
    r500AnfAbfrage(const r500RglTyp& typ, int minOs, int minSerie)
        : m_Typ(typ), m_MinOs(minOs), m_MinSerie(minSerie)
    {
    }
    void RaiseMinOs(int version)
    {
        if (version > m_MinOs)
            m_MinOs = version;
    }

    r500RglTyp m_Typ;
    int m_MinOs;
    int m_MinSerie;
};

// The report lines the requirement report and the documentation share.
namespace r500Bericht
{
// 30 hyphens.
const wxString& Trenner();
// Four blanks: one level of indentation.
const wxString& Einzug();
} // namespace r500Bericht
