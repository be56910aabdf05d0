// The RGL500's 16 user-defined designations: texts of at most 12 characters
// from the controller's own character set, their image area, XML block,
// edit dialog and undoable command.
#pragma once

#include "codec/EepromInhalt.h"
#include "common/ZODialog.h"

#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/arrstr.h>

#include <array>
#include <memory>
#include <vector>

class RGL500;
class wxTextCtrl;
class wxCommandEvent;

namespace r500Zeichensatz
{
constexpr size_t MaxLaenge = 12;
// Codes 32..126 and ° ä ö ü.
bool IstErlaubt(wxUniChar c);
bool IstErlaubt(const wxString& text);
// The controller's byte of a character; others become a blank.
uint8_t ZuByte(wxUniChar c);
// A byte of the image: 127..130 are ° ä ö ü, bytes outside 32..130 blanks.
wxUniChar VonByte(uint8_t b);
} // namespace r500Zeichensatz

class r500BenDefBez : public XmlIO
{
public:
    static constexpr int Groesse = 0x0D;

    r500BenDefBez(int nr, const wxString& text);

    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // Reads only a "bdb" element of its own key; otherwise leaves the reader.
    void Load(d2aIOHandlerXMLPull& reader) override;
    virtual void SchreibEeprom(char*& pos) const;
    virtual void LiesEeprom(DatEeprom& ctx, const char*& pos);

    int GetNr() const { return m_Nr; }
    const wxString& GetText() const { return m_Text; }
    void SetText(const wxString& text);
    bool IsStandard() const { return m_Text == m_Default; }

private:
    wxString m_XmlKey;
    int m_Nr;
    wxString m_Default;
    wxString m_Text;
    // The text's image record, kept with the text: writing copies it.
    std::array<char, Groesse> m_Bytes{};
    // Whether reading m_Bytes gives m_Text back (no character the
    // controller lacks, at most 12): then reading the same bytes again
    // leaves the text as it is.
    bool m_BytesSindText = false;
};

class r500BenDefBezListe
{
public:
    static constexpr int Groesse = 0xD0;

    r500BenDefBezListe(RGL500* regler, int anz);
    virtual ~r500BenDefBezListe() = default;
    r500BenDefBezListe(const r500BenDefBezListe&) = default;
    r500BenDefBezListe& operator=(const r500BenDefBezListe&) = default;

    virtual void SchreibEeprom(char*& pos) const;
    virtual void LiesEeprom(DatEeprom& ctx, const char*& pos);
    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);

    // Entries with entry 0 ("------------").
    int GetAnz() const { return int(m_Liste.size()); }
    // Entry n's text; a number outside the list gives the empty text.
    wxString GetText(int n) const;
    void SetText(int n, const wxString& text);
    wxArrayString GetTexte(bool mitErstem) const;
    // Entry n with the index appended, as a designation in the list of
    // GetTexte(true) reads; a number outside the list gives the empty text.
    wxString GetBezText(int n, int idx) const;
    bool IsStandard(int n) const;
    // Whether an input, output, block or message of the controller uses
    // user designation n.
    bool IsVerwendet(int n) const;

    RGL500* GetRegler() const { return m_Regler; }
    void SetRegler(RGL500* regler) { m_Regler = regler; }
    // Swaps texts and owner with another list.
    void Swap(r500BenDefBezListe& other);

private:
    RGL500* m_Regler;
    std::vector<r500BenDefBez> m_Liste;
};

class r500BenDefBezDlg : public ZODialog
{
public:
    static constexpr int IdErstesFeld = 11020;

    r500BenDefBezDlg() = default;
    explicit r500BenDefBezDlg(wxWindow* parent);

    void Set(const r500BenDefBezListe& liste);
    void Get(r500BenDefBezListe& liste) const;
    wxTextCtrl* GetFeld(int n) const { return m_Felder[size_t(n - 1)]; }

private:
    void OnText(wxCommandEvent& event);

    std::array<wxTextCtrl*, 16> m_Felder{};
    std::array<wxString, 16> m_Akzeptiert;

    wxDECLARE_DYNAMIC_CLASS(r500BenDefBezDlg);
    wxDECLARE_EVENT_TABLE();
};

// Swaps the controller's user designations with the list it owns. It lives
// in the history of the controller's own drawing, so it does not count the
// controller (that would make a ring keeping both alive for good); a
// controller gone leaves the command without effect.
class d2aCommand_r500BenDefBez : public d2aCommand
{
public:
    d2aCommand_r500BenDefBez(RGL500* regler, const r500BenDefBezListe& neu);
    ~d2aCommand_r500BenDefBez() override;

    bool Do() override;
    bool Undo() override;
    const r500BenDefBezListe& GetListe() const { return *m_Neu; }

private:
    bool Tausche();

    d2aAutoZeroPtr<RGL500> m_Regler;
    std::unique_ptr<r500BenDefBezListe> m_Neu;
};
