// The RGL500's greeting: the lines the controller shows when it starts, its
// own built-in greeting unless the user gives an individual one. A 0x80-byte
// record at 0x1E80, the "rgl" element "Begruessung", the documentation, and
// templates kept as "bgs" files.
#pragma once

#include "Rgl500/DataWert.h"

#include <wx/arrstr.h>

class DokuTextFile;
class wxWindow;

// 0 "unbenutzt", 1 "RGL500" (4 lines of 22 characters).
class r500BgsTyp : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500BgsTyp(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500BgsTyp>(*this); }
};

class r500Begruessung : public EepromInhalt, public XmlIO
{
public:
    static constexpr int Groesse = 0x80;

    explicit r500Begruessung(uint8_t typ);

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // Nothing while an element library is written or read.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    virtual void ZuText(DokuTextFile& doku) const;

    wxString GetZeile(int zeile) const;
    // False, and the line stays, when a character is outside the set.
    bool SetZeile(int zeile, const wxString& text);
    int GetAnz() const { return m_Anz; }
    int GetLaenge() const { return m_Laenge; }
    uint8_t GetTyp() const { return m_Typ.GetWert(); }

    // A template file: the kind's label, then the lines. Reading takes
    // the lines mapped to the character set and cut to the line length;
    // a template of another kind gives false and "Gerätetyp der Vorlage
    // passt nicht." in fehler and leaves the lines.
    bool LiesVorlage(const wxString& pfad, wxString& fehler);
    bool SchreibVorlage(const wxString& pfad, wxString& fehler) const;
    // The same through the file dialogs, starting in the last greeting
    // folder of the settings; false when cancelled or failed.
    bool LadeVorlage(wxWindow* parent);
    bool SpeichereVorlage(wxWindow* parent) const;

    bool m_Indiv = false;

private:
    // A text mapped to the character set and cut to the line length.
    wxString Bereinigt(const wxString& text) const;

    r500BgsTyp m_Typ;
    int m_Anz = 0;
    int m_Laenge = 0;
    wxArrayString m_Zeilen;
};
