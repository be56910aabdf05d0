// The documentation options of a device of the current generation: which
// sections the parameter documentation writes and which unused entries it
// leaves out. The rows are the same for every model; each model offers the
// rows that fit its hardware, in the order the generation dialog shows them,
// and names the value that selects the device type whose requirements are
// documented.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct r700DokuOptRow {
    wxString label;
    bool checked = false;
    // Set while the model offers the row.
    bool offered = false;
    // Refines the main row before it.
    bool subOption = false;
};

class r700DokuOptBase
{
public:
    // The rows; a sub-option follows the row it refines.
    enum Zeile : int32_t {
        Anforderungen = 0,
        Eingaenge,
        OhneUnbEingaenge,
        Ausgaenge,
        OhneUnbAusgaenge,
        Funktionen,
        OhneUnbFunkVars,
        Fixwerte,
        OhneUnbFixwerte,
        SXBus,
        OhneUnbSX,
        CANBus,
        OhneUnbCAN,
        CANBus2,
        OhneUnbCAN2,
        MBus,
        OhneUnbMBus,
        Modbus,
        OhneUnbModbus,
        KNX,
        OhneUnbKNX,
        VexaGeraete,
        OhneUnbVexaVars,
        DatLog,
        OhneUnbDatLog,
        AnzZeilen
    };

    r700DokuOptBase();
    virtual ~r700DokuOptBase() = default;
    r700DokuOptBase(const r700DokuOptBase&) = delete;
    r700DokuOptBase& operator=(const r700DokuOptBase&) = delete;

    // Takes over the format and the rows' labels, choices and sub-option
    // marks. The offered rows stay this model's own: another model's offers
    // would open sections for areas this model lacks.
    virtual void Assign(const r700DokuOptBase& src);
    // An option set of the same model (its offers and selector) carrying
    // this one's choices.
    virtual std::unique_ptr<r700DokuOptBase> Clone() const = 0;

    void Offer(Zeile zeile);
    void ClearOffered();

    // The row takes effect: offered and checked.
    bool Gilt(Zeile zeile) const;
    const r700DokuOptRow& GetRow(Zeile zeile) const { return m_Rows[zeile]; }
    void SetChecked(Zeile zeile, bool checked) { m_Rows[zeile].checked = checked; }

    // The offered rows in the order the model offered them.
    int32_t GetAnzAngeboten() const { return int32_t(m_Angeboten.size()); }
    const r700DokuOptRow& GetAngeboten(int32_t i) const { return m_Rows[m_Angeboten.at(i)]; }
    void SetAngebotenChecked(int32_t i, bool checked) { m_Rows[m_Angeboten.at(i)].checked = checked; }

    // The index of the file format last chosen (DokuTextFile::Format).
    int32_t GetFormat() const { return m_Format; }
    void SetFormat(int32_t format) { m_Format = format; }

    // The selector of the documented device type; none until the model sets
    // it. Its index is the value's position among the allowed values (the
    // value itself without a list of allowed values).
    const WertEnum* GetGeraeteTyp() const { return m_GeraeteTyp; }
    int32_t GetGeraeteTypIndex() const;

protected:
    // The model's own value, which lives as long as the option set.
    void SetGeraeteTyp(WertEnum* typ) { m_GeraeteTyp = typ; }

private:
    int32_t m_Format = 0;
    std::array<r700DokuOptRow, AnzZeilen> m_Rows;
    std::vector<Zeile> m_Angeboten;
    WertEnum* m_GeraeteTyp = nullptr;
};

// The two variants of the RGL700; the image is the same for both.
R700_WERT_ENUM(r700RglTyp, 2);

// The RGL700's options: no second CAN bus, M-Bus, Modbus or KNX; the
// variant is the device type.
class r700DokuOpt : public r700DokuOptBase
{
public:
    r700DokuOpt();

    // The base's choices, then the variant when src is an RGL700's set.
    void Assign(const r700DokuOptBase& src) override;
    std::unique_ptr<r700DokuOptBase> Clone() const override;

    r700RglTyp& GetRglTyp() { return m_RglTyp; }
    const r700RglTyp& GetRglTyp() const { return m_RglTyp; }

private:
    r700RglTyp m_RglTyp;
};
