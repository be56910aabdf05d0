// The RGL300's documentation options: the rows that fit the variant (the
// M-Bus or the Modbus section, never the second CAN bus or KNX) and the
// variant as the documented device type.
#pragma once

#include "Rgl700/controller/DokuOpt.h"

// The device types whose requirements the documentation states; the same
// labels as the controller's variant, not stored.
R700_WERT_ENUM(r300RglTyp, 2);

class r300DokuOpt : public r700DokuOptBase
{
public:
    // No variant yet: CreateForModel sets it.
    r300DokuOpt();

    // The variant becomes the only allowed device type, and the rows of its
    // hardware are offered. Another variant than 0 or 1 is an internal
    // error: no device type is allowed then.
    void CreateForModel(int variante);
    // The base's choices, then the device type when src is an RGL300's set;
    // the variant stays this set's own.
    void Assign(const r700DokuOptBase& src) override;
    std::unique_ptr<r700DokuOptBase> Clone() const override;

    int GetVariante() const { return m_Variante; }
    r300RglTyp& GetRglTyp() { return m_RglTyp; }
    const r300RglTyp& GetRglTyp() const { return m_RglTyp; }

private:
    r300RglTyp m_RglTyp;
    int m_Variante = -1;
};
