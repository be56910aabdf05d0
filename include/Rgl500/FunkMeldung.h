// The message block (type 24): one controller message with its type
// ("Fehler", "Warnung", "Störung", "Meldung"), a designation naming its
// cause, a warning tone, inputs that raise and clear it and four switch
// outputs. It belongs to the controller's message list, not to its function
// slots, and has a 16-byte record in the message area of the image.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// 0 "unbenutzt", 1 "Fehler", 2 "Warnung", 3 "Störung", 4 "Meldung".
class r500MeldTyp : public r500WertEnum
{
public:
    enum : uint8_t { Unbenutzt = 0 };
    static const r500Labels& Labels();
    explicit r500MeldTyp(const wxString& name = "typ", uint8_t wert = Unbenutzt);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500MeldTyp>(*this); }
};

class r500FunkMeldung : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkMeldung);

public:
    static constexpr uint8_t Typ = 24;
    static constexpr int32_t Groesse = 0x10;

    explicit r500FunkMeldung(bool mitPins = false);
    r500FunkMeldung(const r500FunkMeldung& src, d2aCloneOptions options, d2aRefMap* refs);

    int32_t SatzGroesse() const override { return Groesse; }
    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;

    void SchreibEeprom(char*& pos) const override;
    // The designation's lists follow the type, which the children bring:
    // it is held to them only after the children are read.
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void ZuText(DokuTextFile& doku) const override;
    // A message takes no function memory.
    bool GetRam(int&, int&) const override { return true; }
    // Deleting the block: the data logging loses it, and with more messages
    // than ids the one with the highest id takes over the freed id.
    void PrepareCommand(d2aCanvasObject* parent, d2aCommand* command) override;

    // The designation: general causes or user designations, or only
    // "unbenutzt" for an unused message.
    wxString GetBez() const override;
    wxArrayString GetBezGruppen() const override;
    const std::vector<wxArrayString>& GetBezListen() const override;
    size_t GetBezListeAnz(size_t grp) const override;
    // The designation byte: number × 10 + index − 9, number 0 as its
    // list's length.
    uint8_t MeldBezCode() const;

    r500EinVar& GetAkt() { return m_Akt; }
    r500EinVar& GetLoe() { return m_Loe; }
    r500MeldTyp& GetMeldTyp() { return m_MTyp; }
    r500WertNeinJa& GetWarn() { return m_Warn; }
    r500AusVar& GetNEin() { return m_NEin; }
    r500AusVar& GetEntr() { return m_Entr; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void NachLaden() override { BezInBereich(); }
    void ZuTextParameter(DokuTextFile&) const override {}

private:
    void BaueGlieder();

    r500EinVar m_Akt;
    r500EinVar m_Loe;
    r500MeldTyp m_MTyp;
    r500WertNeinJa m_Warn;
    r500AusVar m_Meld;
    r500AusVar m_NEin;
    r500AusVar m_DEin;
    r500AusVar m_DAus;
    r500AusVar m_Entr;
    r500FunkGlieder m_Glieder;
};

class r500DlgMeldung : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgMeldung);

public:
    static constexpr int IdTyp = 11150;

    r500DlgMeldung() = default;
    explicit r500DlgMeldung(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;
    void UpdateTitle() override;
    void OnTyp(wxCommandEvent& event);

    r500WertJitBox* GetTypZeile() const { return m_Typ; }
    r500WertJitBox* GetWarnZeile() const { return m_Warn; }

private:
    r500WertJitBox* m_Typ = nullptr;
    r500WertJitBox* m_Warn = nullptr;

    wxDECLARE_EVENT_TABLE();
};
