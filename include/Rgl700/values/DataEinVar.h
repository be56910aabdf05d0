// Input variables of the modules of the current controller generation: where
// one input of a function block, a peripheral device, a bus output or a
// data-logging entry takes its value from. A variable either names a source
// (an element of the controller or an output value of a module) or has
// none, and then the module uses the variable's own value.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <wx/arrstr.h>

class DokuTextFile;
class ReglerQ9Access;
class ZocoAccess;

// Kind of signal a module expects at an input.
R700_WERT_ENUM(r700EinVarTyp, 3);
// What the own value of an input means while no source is set.
R700_WERT_ENUM(r700BenTyp, 4);
// Kinds of sources, labelled for the user.
R700_WERT_ENUM(r700EinVarQuelleTyp, 13);

// The owner of a module's variable: the module or, for variables without
// one, the controller. At most one of the two is set.
struct r700VarBesitzer {
    ZocoAccess* funk = nullptr;
    ReglerQ9Access* rgl = nullptr;

    // The owners of a copy for a new owner: a new controller makes the
    // module none, a new module the controller none; with neither both stay.
    void SetNeu(ZocoAccess* neuFunk, ReglerQ9Access* neuRgl);
    // The module's controller, else the owning controller; none when there
    // is neither, which GetRGL reports as an internal error.
    ReglerQ9Access* FindRGL() const;
    ReglerQ9Access* GetRGL() const;
};

// What input and output variables hold alike: their owner and the state of
// their pin.
class r700VarPin
{
public:
    bool IsShowPin() const { return m_ShowPin; }
    void SetShowPin(bool show) { m_ShowPin = show; }
    bool IsPinConnected() const { return m_PinConnected; }
    void SetPinConnected(bool connected) { m_PinConnected = connected; }
    ZocoAccess* GetFunk() const { return m_Besitzer.funk; }
    ReglerQ9Access* GetRegler() const { return m_Besitzer.rgl; }
    // The owners a copy for these new owners would have, taken in place.
    void NeuerBesitzer(ZocoAccess* funk, ReglerQ9Access* rgl) { m_Besitzer.SetNeu(funk, rgl); }

protected:
    r700VarPin(r700VarBesitzer besitzer, bool showPin, bool connected = false)
        : m_ShowPin(showPin), m_PinConnected(connected), m_Besitzer(besitzer)
    {
    }
    // Everything of src of the same class, but the owner: the variable's
    // own stays.
    template <class V> static void KopieVon(V& var, const V& src)
    {
        const r700VarBesitzer besitzer = var.m_Besitzer;
        var = src;
        var.m_Besitzer = besitzer;
    }

    bool m_ShowPin;
    bool m_PinConnected;
    r700VarBesitzer m_Besitzer;
};

class r700EinVar : public EepromInhalt, public XmlIO, public r700VarPin
{
public:
    // Source types: 0 none; 1, 2, 4 and 6 to 11 numbered elements of the
    // controller; 3 and 12 modules named by id; 5 a system-value group.
    enum QuelleTyp : int32_t {
        QKeine = 0,
        QEingang = 1,
        QAusgang = 2,
        QFunktion = 3,
        QFixwert = 4,
        QSystemwert = 5,
        QSXEin = 6,
        QCANEinAnalog = 7,
        QCANEinDigital = 8,
        QMBusEin = 9,
        QKnxEin = 10,
        QModbusEin = 11,
        QVexaGe = 12,
        AnzQuelleTyp = 13
    };
    static constexpr int EepromSize = 0x0B;

    // Documentation leaves out variables without a source whose own value is
    // no on/off switch; the controller's documentation sets it per section.
    static bool OhneUnbenutzte;

    // An input of a function block. Signal kind and use keep their classes
    // and take key, value, storage type and allowed values of the
    // templates; the own value takes key, value, storage type, unit and range
    // of its template, which must be stored in 4 bytes.
    r700EinVar(ZocoAccess* funk, int32_t index, WertKey key, const wxString& label, bool showPin,
               const WertEnum& typ, bool pflicht, const WertEnum& benTyp, const Wert& wert);
    // A variable owned by the controller (bus outputs, data logging).
    r700EinVar(ReglerQ9Access* rgl, WertKey key, const wxString& label, const WertEnum& typ, bool ohneWert);
    // A copy for a new owner: a new controller makes the block none, a new
    // block the controller none; with neither both owners are copied.
    r700EinVar(const r700EinVar& src, ZocoAccess* funk, ReglerQ9Access* rgl);
    r700EinVar(const r700EinVar& src) = default;
    r700EinVar& operator=(const r700EinVar& src) = default;
    ~r700EinVar() override;

    // Copies everything but the owners.
    void Assign(const r700EinVar& src);

    // Source.
    void SetQuelle(int32_t typ, int32_t nr, int32_t funkId, int32_t avIndex);
    // SetQuelle for the connection check: a numbered source of the type it
    // had before keeps the output value the user chose.
    void UpdateQuelle(int32_t typ, int32_t nr, int32_t funkId, int32_t avIndex);
    void ClearQuelle();
    bool IsBenutzt() const { return m_QTyp != QKeine; }

    // The controller the variable's checks and texts ask; none (and an
    // internal check) without one.
    virtual ReglerQ9Access* GetRGL() const;

    // Checks of the source-type table against the controller, for the
    // current source type.
    bool ChkQEANr(int32_t nr) const;
    bool ChkQFunkId(int32_t id) const;
    bool ChkQAvIndex(int32_t index) const;

    // Texts.
    wxString GetQuelleTypText() const;
    wxString GetQuelleText() const;
    void GetQuelleAvListe(wxArrayString& liste) const;
    wxString GetQuelleAvBez() const;
    wxString GetQuelleInfo() const;
    wxString GetPinZusatz() const;
    const wxString& GetLabel() const { return m_Label; }
    // The documentation of a bus output lists the variable under the
    // output's number.
    void SetLabel(const wxString& label) { m_Label = label; }
    void ZuText(DokuTextFile& doc) const;

    // The 11-byte image record.
    using EepromInhalt::LiesEeprom;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The "ev" element.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // The element with one more attribute of the owner's (none when zusatz
    // is none).
    void Save(d2aIOHandlerXMLWrite& writer, const WertBase* zusatz) const;
    void Load(d2aIOHandlerXMLPull& reader) override;

    const wxString& GetXmlName() const { return m_XmlName.Get(); }
    // The same as a project file holds it (UTF-8).
    std::string_view GetXmlNameUtf8() const { return m_XmlName.Utf8(); }
    // Older files keep some variables under other names.
    void SetXmlName(WertKey name) { m_XmlName = name; }
    int32_t GetIndex() const { return m_Index; }
    int32_t GetQTyp() const { return m_QTyp; }
    int32_t GetQEANr() const { return m_QEANr; }
    int32_t GetQFunkId() const { return m_QFunkId; }
    int32_t GetQAvIndex() const { return m_QAvIndex; }
    void SetQAvIndex(int32_t index) { m_QAvIndex = index; }
    Wert& GetWert() { return m_Wert; }
    const Wert& GetWert() const { return m_Wert; }
    const r700EinVarTyp& GetTyp() const { return m_Typ; }
    const r700BenTyp& GetBenTyp() const { return m_BenTyp; }
    // Blocks that derive the use of an own value from their counts set it.
    void SetBenTyp(int32_t benTyp) { m_BenTyp = benTyp; }
    bool IsPflicht() const { return m_Pflicht; }
    bool IsInvers() const { return m_Invers; }
    void SetInvers(bool invers) { m_Invers = invers; }
    bool IsOhneWert() const { return m_OhneWert; }
    bool IsMehrfach() const { return m_Mehrfach; }
    void SetMehrfach(bool mehrfach) { m_Mehrfach = mehrfach; }

private:
    // The source without its type: nothing stored but the type.
    void LeereQuelle();

    // What the element of every input of every block holds stands together
    // with the key and before the own value, whose number follows: a save
    // reads them from one place, not from three apart.
    WertKey m_XmlName;
    int32_t m_Index = 0;
    bool m_Invers = false;
    int32_t m_QTyp = QKeine;
    int32_t m_QEANr = 0;
    int32_t m_QFunkId = 0;
    int32_t m_QAvIndex = 0;
    Wert m_Wert;
    wxString m_Label;
    r700EinVarTyp m_Typ;
    bool m_Pflicht = false;
    r700BenTyp m_BenTyp;
    int32_t m_QTypAlt = QKeine;
    int32_t m_QAvIndexAlt = 0;
    bool m_OhneWert = false;
    bool m_Mehrfach = false;
};

// The input variable of a peripheral device: its controller is the device's.
class r700EinVarVexaGe : public r700EinVar
{
public:
    r700EinVarVexaGe(ZocoAccess* vexaGe, int32_t index, WertKey key, const wxString& label, bool showPin,
                     const WertEnum& typ, bool pflicht, const WertEnum& benTyp, const Wert& wert);
    r700EinVarVexaGe(const r700EinVarVexaGe& src, ZocoAccess* vexaGe);
    r700EinVarVexaGe(const r700EinVarVexaGe& src) = default;
    r700EinVarVexaGe& operator=(const r700EinVarVexaGe& src) = default;

    // Copies everything but the owning device.
    void Assign(const r700EinVarVexaGe& src);
    ReglerQ9Access* GetRGL() const override;
    ZocoAccess* GetVexaGe() const { return m_VexaGe; }

private:
    ZocoAccess* m_VexaGe = nullptr;
};

// Loads a run of "ev" elements in any order into the variables they name.
void LoadEinVarList(d2aIOHandlerXMLPull& reader, std::span<r700EinVar* const> list);
inline void LoadEinVarList(d2aIOHandlerXMLPull& reader, std::initializer_list<r700EinVar*> list)
{
    LoadEinVarList(reader, std::span<r700EinVar* const>(list.begin(), list.size()));
}
