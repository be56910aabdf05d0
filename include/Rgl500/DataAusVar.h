// An output variable of an RGL500 block: which of the 16 outputs its kind
// allows and which are assigned to it (bit n - 1 = output n).
#pragma once

#include "codec/EepromInhalt.h"

#include <wx/string.h>

#include <cstdint>

class r500Funktion;

enum class r500AusVarTyp : int32_t {
    Unbenutzt = 0,
    Schalt15 = 1,
    Schalt16 = 2,
    Drehzahl = 3,
    Mischer = 4,
    KeinAusgang = 5
};

class r500AusVar : public EepromInhalt, public XmlIO
{
public:
    r500AusVar(r500Funktion* funktion, int nr, r500AusVarTyp typ, const wxString& xmlName,
               const wxString& name, bool waehlbar = false);
    r500AusVar(const r500AusVar& other, r500Funktion* funktion);
    r500AusVar(const r500AusVar& other) = default;
    // Takes everything but the owning block.
    r500AusVar& operator=(const r500AusVar& other);
    ~r500AusVar() override = default;

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    // Never stores an output the kind does not allow.
    virtual void SetAusgang(int ausg, bool ein);
    virtual void SetAlle(uint32_t alle);
    virtual bool IsGesetzt(int ausg) const;
    virtual int GetBitAnz() const { return m_BitAnz; }
    virtual bool Erlaubt(int ausg) const;
    virtual uint32_t GetErlaubt() const { return m_Erlaubt; }
    virtual bool IsWaehlbar() const { return m_Waehlbar; }
    virtual uint32_t GetAlle() const { return m_Ausgaenge; }
    virtual wxString GetName() const { return m_Name; }
    virtual r500AusVarTyp GetTyp() const { return m_Typ; }
    // Whether the variable can drive controller outputs: an unused one and a
    // value alone cannot, and have no bytes and nothing to list.
    bool TreibtAusgaenge() const
    {
        return m_Typ != r500AusVarTyp::Unbenutzt && m_Typ != r500AusVarTyp::KeinAusgang;
    }
    virtual wxString GetAusgText() const;

    int GetNr() const { return m_Nr; }
    r500Funktion* GetFunktion() const { return m_Funktion; }
    const wxString& GetXmlName() const { return m_XmlName; }
    // Bytes of the kind in the image.
    int GetBytes() const;

private:
    wxString m_XmlName;
    int m_Nr = 0;
    r500Funktion* m_Funktion = nullptr;
    r500AusVarTyp m_Typ = r500AusVarTyp::Unbenutzt;
    wxString m_Name;
    uint32_t m_Erlaubt = 0;
    bool m_Waehlbar = false;
    int m_BitAnz = 0;
    int m_MaxAusg = 0;
    uint32_t m_Ausgaenge = 0;
};
