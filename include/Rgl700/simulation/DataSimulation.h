// The simulation value cells that every simulated element of a controller
// carries, the simulation buttons of modules, and the choices and status
// labels of the simulator's values. The cells are plain data: they are owned
// by their elements and copied with them.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

R700_WERT_ENUM(r700SimRMFModus, 4);
R700_WERT_ENUM(r700SimMischStatus, 3);
R700_WERT_ENUM(r700SimHzkrBetr, 12);
R700_WERT_ENUM(r700SimHzkrBeSt, 7);
// The simulator's own unit codes, which its value dialogs offer.
R700_WERT_ENUM(r700SimEinheit, 50);

// The value the user sets for the simulator, with its unit and range.
// One object of a simulator reply: object index, sub-index, value, unit.
struct r700SimCanObject {
    // The kind of module objects; the element kinds are 0 to 15.
    static constexpr int KindModul = 16;

    uint16_t index;
    uint8_t subIndex;
    int32_t value;
    int32_t unit;

    // Parses the object at pos and moves pos past it (4 + its payload
    // length). False when the object runs past end: pos then stays, and the
    // reply's parse ends there.
    bool Read(const uint8_t*& pos, const uint8_t* end);
    // 16 for module objects, else the element kind of the object index.
    int GetKind() const { return (index & 0x800) ? KindModul : (index >> 7) & 0x1F; }
};
// The objects a poll request asks for, as (object index, sub-index).
using r700SimPollListe = std::vector<std::pair<uint16_t, uint8_t>>;

class r700SimBenWert
{
public:
    r700SimBenWert();
    virtual ~r700SimBenWert() = default;

    virtual Einheit GetEinheit() const { return m_Wert.GetEinheit(); }
    // Whether a room-sensor mode goes with the value (only inputs have one).
    virtual bool HatModus() const { return false; }
    virtual void SetEinheitBereich(Einheit eh, const WertRange& range);

    // Storage type, unit and the unit's default range; the key is emptied.
    void SetEinheit(Einheit eh, EepromTyp typ);
    // The given range, or without one the unit's default range for the
    // current storage type.
    void SetEinheitStdBereich(Einheit eh, const std::optional<WertRange>& range = std::nullopt);
    // Unit and range of another value.
    void SetEinheitWie(const Wert& wert);
    // Digital units 0 to 1, the time of day 0 to 1440, anything else the
    // whole range of the storage type.
    static WertRange GetDefaultWertRange(Einheit eh, EepromTyp typ);

    Wert& GetWert() { return m_Wert; }
    const Wert& GetWert() const { return m_Wert; }
    // from + step stored and marked changed, unless it leaves the range (no
    // clamping: the user sees the limit was reached). Scaled, a step is one
    // of the shown number: 1.00 for two decimals.
    bool StepFrom(int32_t from, int step, bool scaled);
    // Set by the owner's preparation for a run.
    bool IsInitialisiert() const { return m_Initialisiert; }
    void SetInitialisiert(bool on) { m_Initialisiert = on; }
    // Set by whoever changes the value for the simulator; cleared once a
    // change message has carried it.
    bool IsGeaendert() const { return m_Geaendert; }
    void SetGeaendert(bool on) { m_Geaendert = on; }

protected:
    Wert m_Wert;
    bool m_Initialisiert = false;
    bool m_Geaendert = false;
};

// The user-set value of an input or bus input: a room sensor's value is
// held as a temperature (unit 1) beside its mode.
class r700SimBenEing : public r700SimBenWert
{
public:
    // 46 while the value has a mode, else the value's unit.
    Einheit GetEinheit() const override;
    // The room-sensor unit 46 gives a mode and is stored as unit 1.
    void SetEinheitBereich(Einheit eh, const WertRange& range) override;

    // The two flags the owning input sets when it prepares a run: the first
    // is set for every simulated input, the second for pulse counts.
    void SetEingFlags(bool first, bool pulse)
    {
        m_Flag1 = first;
        m_Impuls = pulse;
    }
    // The owner's preparation for a run: unit eh stored signed 32-bit with
    // the unit's default range and the two flags; a value kept from the last
    // run survives only while it was in use and its unit stays, else value
    // and mode start at 0. The value counts as in use when benutzt.
    void InitFuerLauf(Einheit eh, bool first, bool pulse, bool benutzt);
    bool GetFlag1() const { return m_Flag1; }
    bool IsImpuls() const { return m_Impuls; }
    bool HatModus() const override { return m_HatModus; }
    r700SimRMFModus& GetModus() { return m_Modus; }
    const r700SimRMFModus& GetModus() const { return m_Modus; }

private:
    bool m_Flag1 = true;
    bool m_Impuls = false;
    bool m_HatModus = false;
    r700SimRMFModus m_Modus;
};

// A value received from the simulator, with a counter of its changes.
class r700SimCanValue
{
public:
    virtual ~r700SimCanValue() = default;

    // Stores value and unit; the counter goes up when either differs.
    void SetValue(int32_t value, int32_t unit);
    // Sets the counter and forgets the unit, so the next value counts as a
    // change.
    void Reset(int32_t counter);

    int32_t GetChangeCounter() const { return m_Counter; }
    int32_t GetValue() const { return m_Value; }
    // -1 until a value has been received.
    int32_t GetUnit() const { return m_Unit; }

    // The text of the current value.
    virtual wxString GetText() const;
    // The text of a received value in the simulator's unit.
    static wxString GetText(int32_t value, int32_t unit);

protected:
    int32_t m_Counter = 0;
    int32_t m_Value = 0;
    int32_t m_Unit = -1;
};

// A received input value with the simulator's fault status.
class r700SimCanValueEing : public r700SimCanValue
{
public:
    // Stores the status; the counter goes up when it differs.
    void SetStatus(bool fault);
    bool GetStatus() const { return m_Status; }

    // A faulty temperature shows the sensor's short or open circuit value.
    wxString GetText() const override;

private:
    bool m_Status = false;
};

// A simulation value cell: the value received from the simulator and the
// value the user sets for it.
class r700SimWertCan
{
public:
    explicit r700SimWertCan(bool readOnly) : m_ReadOnly(readOnly) {}
    virtual ~r700SimWertCan() = default;

    virtual const r700SimCanValue& GetCanValue() const = 0;
    virtual r700SimCanValue& GetCanValue() = 0;
    virtual const r700SimBenWert& GetBenWert() const = 0;
    virtual r700SimBenWert& GetBenWert() = 0;

    // A read-only value cannot be set by the user on the canvas.
    bool IsReadOnly() const { return m_ReadOnly; }
    // The simulator's read-back decides which values the user may set.
    void SetReadOnly(bool on) { m_ReadOnly = on; }

private:
    bool m_ReadOnly;
};

// The cell of outputs, fixed values, bus outputs, system values and module
// pins.
class r700SimWertCanValue : public r700SimWertCan
{
public:
    explicit r700SimWertCanValue(bool readOnly) : r700SimWertCan(readOnly) {}

    const r700SimCanValue& GetCanValue() const override { return m_CanValue; }
    r700SimCanValue& GetCanValue() override { return m_CanValue; }
    const r700SimBenWert& GetBenWert() const override { return m_BenWert; }
    r700SimBenWert& GetBenWert() override { return m_BenWert; }

private:
    r700SimCanValue m_CanValue;
    r700SimBenWert m_BenWert;
};

// The cell of inputs and bus inputs; always settable.
class r700SimWertCanValueEing : public r700SimWertCan
{
public:
    r700SimWertCanValueEing() : r700SimWertCan(false) {}

    const r700SimCanValueEing& GetCanValue() const override { return m_CanValue; }
    r700SimCanValueEing& GetCanValue() override { return m_CanValue; }
    const r700SimBenEing& GetBenWert() const override { return m_BenWert; }
    r700SimBenEing& GetBenWert() override { return m_BenWert; }

private:
    r700SimCanValueEing m_CanValue;
    r700SimBenEing m_BenWert;
};

// An enumerated value bound for display during a run, with the flag that
// makes the next change message send it once the user set it.
class r700SimWertEnum
{
public:
    r700SimWertEnum() = default;
    explicit r700SimWertEnum(WertEnum* wert, bool* geaendert = nullptr);

    WertEnum* GetWertEnum() const { return m_pWert; }
    int32_t GetWert() const { return m_pWert ? m_pWert->GetWert() : -1; }
    wxString GetText() const { return m_pWert ? m_pWert->GetText() : wxString(); }
    void SetGeaendert(bool on)
    {
        if (m_pGeaendert)
            *m_pGeaendert = on;
    }

private:
    WertEnum* m_pWert = nullptr;
    bool* m_pGeaendert = nullptr;
};

// A button of a module that the user presses during a run.
class r700SimWertButton
{
public:
    explicit r700SimWertButton(const wxString& label) : m_Label(label) {}
    virtual ~r700SimWertButton() = default;

    virtual wxArrayString GetLabels() const;
    // Label for the state the simulator reported.
    virtual wxString GetLabel() const { return m_Label; }
    virtual void Press(bool down) = 0;
    // Label for the state requested by the user.
    virtual wxString GetNextLabel() const { return m_Label; }

    // The state reported by the simulator, -2 to 1; negative disables the
    // button.
    void SetSimValue(int32_t value);
    int32_t GetSimValue() const { return m_SimValue; }
    bool IsEnabled() const { return m_SimValue >= 0; }
    int32_t GetRequested() const { return m_Requested; }
    bool IsChanged() const { return m_Changed; }
    void SetChanged(bool on) { m_Changed = on; }

protected:
    void Request(int32_t value)
    {
        m_Requested = value;
        m_Changed = true;
    }

    wxString m_Label;
    int32_t m_SimValue = 0;
    int32_t m_Requested = 0;
    bool m_Changed = false;
};

// Sends 1 when pressed, nothing when released.
class r700SimWertButtonImpuls : public r700SimWertButton
{
public:
    using r700SimWertButton::r700SimWertButton;
    void Press(bool down) override;
};

// Sends 1 while held and 0 when released.
class r700SimWertButtonTaster : public r700SimWertButton
{
public:
    using r700SimWertButton::r700SimWertButton;
    void Press(bool down) override;
};

// Switches between two states, each with its own label.
class r700SimWertButtonToggle : public r700SimWertButton
{
public:
    r700SimWertButtonToggle(const wxString& label0, const wxString& label1)
        : r700SimWertButton(label0), m_Label1(label1)
    {
    }
    wxArrayString GetLabels() const override;
    wxString GetLabel() const override;
    void Press(bool down) override;
    wxString GetNextLabel() const override;

private:
    wxString m_Label1;
};

using r700SimButtonListe = std::vector<std::shared_ptr<r700SimWertButton>>;

class r700SimDisplayObjCan;
// The value displays of one wire net: they hide or shift so as not to cover
// each other. The run holds the groups; every member refers to its group.
using r700SimDisplayGruppe = std::vector<r700SimDisplayObjCan*>;
using r700SimDisplayGruppen = std::vector<std::shared_ptr<r700SimDisplayGruppe>>;
void AddSimButton(r700SimButtonListe& liste, std::shared_ptr<r700SimWertButton> button);
