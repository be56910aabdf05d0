// The calendar block's parameter records: a named group of three set
// values, a named group of five time-of-day windows, and the ten date
// windows, each saying which operating state applies from which date and
// time to which, once or every year. Each writes its own project element,
// image record and documentation lines.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <array>

class DokuTextFile;

// "Nicht aktiv", "Party", "Urlaub", "Standby", "Feiertag".
R700_WERT_ENUM(r700WertKalenderBetrieb, 5);
// "Einmalig", "Jährlich".
R700_WERT_ENUM(r700WertKalenderZyklisch, 2);

class r700KalenderSollwerte : public EepromInhalt, public XmlIO
{
public:
    static constexpr int AnzSWMax = 3;
    static constexpr int EepromSize = 4 * AnzSWMax;

    r700KalenderSollwerte(const wxString& xmlName, int32_t wert);

    // Set value index + 1; an index past the three is an internal error and
    // gives the last one.
    Wert& operator[](int index);
    const Wert& operator[](int index) const;
    const wxString& GetXmlName() const { return m_XmlName; }

    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // "Sollwert 1" to "Sollwert 3" in column ebene.
    void ZuText(DokuTextFile& doku, int32_t ebene) const;

private:
    wxString m_XmlName;
    std::array<Wert, AnzSWMax> m_Sw;
};

class r700KalenderZeitfenster : public EepromInhalt, public XmlIO
{
public:
    static constexpr int AnzZFMax = 5;
    static constexpr int EepromSize = 4 * AnzZFMax;

    explicit r700KalenderZeitfenster(const wxString& xmlName);

    // Window index + 1: its start and its end.
    Wert& Ein(int index) { return Fenster(index)[0]; }
    Wert& Aus(int index) { return Fenster(index)[1]; }
    const Wert& Ein(int index) const { return const_cast<r700KalenderZeitfenster&>(*this).Ein(index); }
    const Wert& Aus(int index) const { return const_cast<r700KalenderZeitfenster&>(*this).Aus(index); }

    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The windows whose start is not their end.
    void ZuText(DokuTextFile& doku) const;

private:
    std::array<Wert, 2>& Fenster(int index);

    wxString m_XmlName;
    std::array<std::array<Wert, 2>, AnzZFMax> m_Fenster;
};

class r700KalenderDatumsFenster : public EepromInhalt, public XmlIO
{
public:
    static constexpr int AnzDFMax = 10;
    static constexpr int EepromSize = 14 * AnzDFMax;
    // 01.01.2015, one-off.
    static constexpr int32_t DatumStart = 0x7DF0101;

    struct DFenster {
        r700WertKalenderBetrieb m_Betr{"Betr", 0, U8};
        r700WertKalenderZyklisch m_Zykl{"Zykl", 0, U8};
        Wert m_EinDt{"einDt", 0, Einheit(Einheit::Datum), {0, 0}, U32};
        Wert m_EinZt{"einZt", 0, Einheit(Einheit::Uhr), {0, 1440}, U16};
        Wert m_AusDt{"ausDt", 0, Einheit(Einheit::Datum), {0, 0}, U32};
        Wert m_AusZt{"ausZt", 0, Einheit(Einheit::Uhr), {0, 1440}, U16};

        DFenster();
        // Unit and range of both dates by the repetition (0 one-off, 1
        // yearly), the dates held to it; with reset both dates 01.01.2015
        // (yearly: 31.12.). Another repetition changes nothing.
        void SetDatumZyklisch(int32_t zyklisch, bool reset);
    };

    r700KalenderDatumsFenster() = default;

    // Window index + 1; an index past the ten is an internal error and
    // gives the last one.
    DFenster& operator[](int index);
    const DFenster& operator[](int index) const;

    // "von TT.MM.JJJJ", "bis TT.MM." and so on; empty for another
    // repetition.
    static wxString GetDatumLabel(int32_t zyklisch, bool start);

    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    void SchreibEeprom(char*& pos) const override;
    // A one-off window ending before it starts is reported at its end date.
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The windows in a state other than "Nicht aktiv".
    void ZuText(DokuTextFile& doku) const;

private:
    std::array<DFenster, AnzDFMax> m_DF;
};
