// The weekly time program of the time-switch block: seven programs, each
// valid on a set of weekdays and holding five time windows with an on and
// an off time, each optionally shifted by a source value, and up to two set
// values that apply while the window is on. Choices of the time windows:
// the stored value is the index into the class's label table.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <array>

class DokuTextFile;

R700_WERT_ENUM(r700WertZFZeitOffset, 21);
R700_WERT_ENUM(r700WertZFWertQuelle, 12);

class r700ZeitProg : public EepromInhalt, public XmlIO
{
public:
    static constexpr int AnzSWMax = 2;
    static constexpr int AnzProg = 7;
    static constexpr int AnzFenster = 5;
    static constexpr int EepromSize = 0x238;

    // One time window of a program.
    struct Fenster {
        r700WertZFZeitOffset m_OffsEin;
        Wert m_Ein;
        r700WertZFZeitOffset m_OffsAus;
        Wert m_Aus;
        r700WertZFWertQuelle m_Quelle[AnzSWMax];
        Wert m_Sw[AnzSWMax];

        // Window n (1 to 5) with its keys and defaults.
        explicit Fenster(int n = 1);
        // Shifted by a source, or on and off at different times.
        bool IsBenutzt() const;
    };

    // One program: its weekdays (bit 0 Monday to bit 6 Sunday) and windows.
    struct Programm {
        Wert m_Wt;
        Fenster m_Fenster[AnzFenster];

        Programm();
        bool IsAktiv() const;
    };

    explicit r700ZeitProg(int anzSw = 0);
    r700ZeitProg(const r700ZeitProg&) = default;
    r700ZeitProg& operator=(const r700ZeitProg&) = default;
    ~r700ZeitProg() override;

    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    virtual void ZuText(DokuTextFile& doc) const;

    // Gives set value idx + 1 of every window the unit and range of a
    // function quantity, clamping the values.
    void SetFktGr(int idx, const r700WertFktGr& fktGr);

    // The weekday byte of the image: Sunday in bit 0, Monday to Saturday in
    // bits 1 to 6.
    static uint8_t WochentageZuEeprom(int32_t wt);
    static int32_t WochentageVonEeprom(uint8_t b);

    Wert& GetAnzSw() { return m_AnzSw; }
    const Wert& GetAnzSw() const { return m_AnzSw; }
    Programm& GetProgramm(int p) { return m_Prog[p]; }
    const Programm& GetProgramm(int p) const { return m_Prog[p]; }
    int GetLastPage() const { return m_LastPage; }
    void SetLastPage(int page) { m_LastPage = page; }

private:
    // Every value of a program in the order of the image and the XML, in
    // place: the image passes run for every block of a controller.
    static constexpr size_t AnzWerte = size_t(AnzFenster) * (4 + 2 * AnzSWMax);
    static std::array<const WertBase*, AnzWerte> Werte(const Programm& p);
    static std::array<WertBase*, AnzWerte> Werte(Programm& p);
    // The set values in use; a file may hold more than exist.
    int GetAnzSwBenutzt() const;

    Wert m_AnzSw;
    Programm m_Prog[AnzProg];
    int m_LastPage = -1;
};
