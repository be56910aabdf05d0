// The documentation options of a bus device of the current generation: the
// rows its variant offers, in the device's order, and its device-type
// value restricted to the variant (a device without variants keeps its one
// type unrestricted).
#pragma once

#include "Rgl700/controller/DokuOpt.h"

#include <memory>
#include <typeinfo>
#include <vector>

class Q9GeraetDokuOpt : public r700DokuOptBase
{
public:
    // Offers the rows of the variant and allows only the variant as device
    // type. A variant the device lacks is an internal error: the device
    // type stays unrestricted then.
    void CreateForModel(int variante);
    // The base's choices, then the device type (key, value and allowed
    // values) when src is the same device's set.
    void Assign(const r700DokuOptBase& src) override;
    int GetVariante() const { return m_Variante; }

protected:
    // typ: the device's own value, anzVarianten the size of its table.
    Q9GeraetDokuOpt(WertEnum& typ, int anzVarianten);
    // The rows the variant offers, in order.
    virtual std::vector<Zeile> GetZeilen(int variante) const = 0;

private:
    WertEnum& m_Typ;
    int m_AnzVarianten;
    int m_Variante = -1;
};

// A device's option set with its device-type value of class Typ.
template <class Self, class Typ> class Q9GeraetDokuOptT : public Q9GeraetDokuOpt
{
public:
    Q9GeraetDokuOptT() : Q9GeraetDokuOpt(m_RglTyp, Typ::Anz) {}

    std::unique_ptr<r700DokuOptBase> Clone() const override
    {
        auto kopie = std::make_unique<Self>();
        kopie->CreateForModel(GetVariante());
        kopie->Assign(*this);
        return kopie;
    }

    Typ& GetRglTyp() { return m_RglTyp; }
    const Typ& GetRglTyp() const { return m_RglTyp; }

private:
    Typ m_RglTyp;
};
