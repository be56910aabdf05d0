// Output variables of the modules of the current controller generation: one
// value a function block or peripheral device produces, with the
// controller outputs it drives directly. Choices of the output variables of
// peripheral devices: the stored value is the index into the class's label
// table.
#pragma once

#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

class DokuTextFile;

R700_WERT_ENUM(r700VexaGeTimeoutVerh, 2);
// Kind of value a peripheral device delivers at an output.
R700_WERT_ENUM(r700VexaGeBenTyp, 5);

// Which controller outputs an output variable may switch.
enum class r700AusVarTyp : int32_t {
    Unbenutzt = 0,
    // Outputs that can switch.
    Schaltend = 1,
    // Outputs with speed control, 0-10 V or PWM.
    Modulierend = 2,
    // Output pairs: output n and n + 1.
    Paar = 3,
    // A value that drives no controller output.
    KeinAusgang = 4
};

class r700AusVar : public EepromInhalt, public XmlIO, public r700VarPin
{
public:
    static constexpr int EepromSize = 4;

    // Documentation leaves out variables that switch no output; the
    // controller's documentation sets it per section.
    static bool OhneUnbenutzte;

    // An output of a function block.
    r700AusVar(ZocoAccess* funk, int32_t index, r700AusVarTyp typ, WertKey key, const wxString& label,
               bool showPin);
    // A variable owned by the controller (the anti-blocking protection).
    r700AusVar(ReglerQ9Access* rgl, r700AusVarTyp typ, WertKey key, const wxString& label);
    // A copy for a new owner, by the rule of the input variables.
    r700AusVar(const r700AusVar& src, ZocoAccess* funk, ReglerQ9Access* rgl);
    r700AusVar(const r700AusVar& src) = default;
    r700AusVar& operator=(const r700AusVar& src) = default;
    ~r700AusVar() override;

    // Copies everything but the owners.
    void Assign(const r700AusVar& src);

    ReglerQ9Access* GetRGL() const;
    // The outputs the kind allows: bit n - 1 for output n.
    uint32_t Erlaubt() const;
    // Sets or clears output n; an output that is not allowed is reported and
    // changed all the same.
    void SetAusgang(int n, bool ein);
    void SetAlle(uint32_t bits);
    bool HatAusgang(int n) const;
    uint32_t GetAusgaenge() const { return m_Ausgaenge; }
    // The switched outputs as "2, 5", pairs as "2/3", none as "Keiner".
    virtual wxString GetAusgaengeText() const;
    const wxString& GetLabel() const { return m_Label; }
    // Blocks whose outputs are named after their configuration relabel them.
    void SetLabel(const wxString& label) { m_Label = label; }
    virtual void ZuText(DokuTextFile& doc) const;

    // Image: the switched outputs; reading drops those not allowed.
    using EepromInhalt::LiesEeprom;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The "av" element.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    const wxString& GetXmlName() const { return m_XmlName.Get(); }
    // The same as a project file holds it (UTF-8).
    std::string_view GetXmlNameUtf8() const { return m_XmlName.Utf8(); }
    int32_t GetIndex() const { return m_Index; }
    r700AusVarTyp GetTyp() const { return m_Typ; }

protected:
    // Attributes behind the common ones, in the element's order.
    virtual void SaveAttrs(d2aIOHandlerXMLWrite& writer) const;
    virtual void LoadAttrs(d2aIOHandlerXMLPull& reader);
    // Whether output n exists and is allowed; n = 0 is an internal error.
    bool Erlaubt(int ausg) const;

    // What the element of every output of every block holds stands together
    // with the key, before the label: a save reads them from one place.
    WertKey m_XmlName;
    int32_t m_Index = 0;
    r700AusVarTyp m_Typ = r700AusVarTyp::Unbenutzt;
    uint32_t m_Ausgaenge = 0;
    wxString m_Label;
};

// The output variable of a peripheral device, with what the device delivers
// after a timeout of its link. Its switched outputs are not in the image.
class r700AusVarVexaGe : public r700AusVar
{
public:
    static constexpr int EepromSize = 5;

    r700AusVarVexaGe(ZocoAccess* vexaGe, int32_t index, r700AusVarTyp typ, WertKey key, const wxString& label,
                     bool showPin, const WertEnum& benTyp, const Wert& wertTimeout);
    r700AusVarVexaGe(const r700AusVarVexaGe& src, ZocoAccess* vexaGe);
    r700AusVarVexaGe(const r700AusVarVexaGe& src) = default;
    r700AusVarVexaGe& operator=(const r700AusVarVexaGe& src) = default;

    // Copies everything but the owning device.
    void Assign(const r700AusVarVexaGe& src);
    void ZuText(DokuTextFile& doc) const override;

    // Image: timeout behaviour and value at timeout.
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;

    const r700VexaGeBenTyp& GetBenTyp() const { return m_BenTyp; }
    // The device's input record sets the kind to what the input delivers.
    r700VexaGeBenTyp& GetBenTyp() { return m_BenTyp; }
    r700VexaGeTimeoutVerh& GetTimeoutVerh() { return m_TimeoutVerh; }
    const r700VexaGeTimeoutVerh& GetTimeoutVerh() const { return m_TimeoutVerh; }
    Wert& GetWertTimeout() { return m_WertTimeout; }
    const Wert& GetWertTimeout() const { return m_WertTimeout; }
    ZocoAccess* GetVexaGe() const { return m_VexaGe; }

protected:
    void SaveAttrs(d2aIOHandlerXMLWrite& writer) const override;
    void LoadAttrs(d2aIOHandlerXMLPull& reader) override;

private:
    // The value at timeout as the user reads it.
    wxString GetWertTimeoutText() const;

    r700VexaGeBenTyp m_BenTyp;
    r700VexaGeTimeoutVerh m_TimeoutVerh;
    Wert m_WertTimeout;
    ZocoAccess* m_VexaGe = nullptr;
};

// Loads a run of "av" elements in any order into the variables they name.
void LoadAusVarList(d2aIOHandlerXMLPull& reader, std::span<r700AusVar* const> list);
inline void LoadAusVarList(d2aIOHandlerXMLPull& reader, std::initializer_list<r700AusVar*> list)
{
    LoadAusVarList(reader, std::span<r700AusVar* const>(list.begin(), list.size()));
}
