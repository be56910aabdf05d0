// What the RGL500's inputs and outputs share: one record of the
// controller's numbered list of inputs or of outputs (K), with its
// designation, copied and cloned as a K. Its 16-byte image record, its
// element, its documentation and its designation lists are each class's
// own (R500_KANAL).
#pragma once

#include "Rgl500/DataBezeichnung.h"
#include "model/RglEinAus.h"

class DatEeprom;
class DokuTextFile;
class RGL500;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

template <class K> class r500Kanal : public RglEinAus, public r500Bezeichnung
{
public:
    static constexpr int Groesse = 0x10;

    void Assign(const RglEinAus& src) override { RglAssignGleich(static_cast<K&>(*this), src); }
    RglEinAus* Clone() const override { return new K(static_cast<const K&>(*this)); }
    bool IsAktiv() const override { return true; }

    int GetNr() const { return m_Nr; }
    RGL500* GetRegler() const { return m_Regler; }
    void SetRegler(RGL500* regler) { m_Regler = regler; }

    RGL500* m_Regler;
    int m_Nr;

protected:
    r500Kanal(RGL500* regler, int nr) : m_Regler(regler), m_Nr(nr) {}
};

// Declares, public, what an input and an output each have in a form of
// their own: the reset to an unused record, the image record, the element,
// the documentation, the short text and the designation lists.
#define R500_KANAL()                                                                                         \
public:                                                                                                      \
    void Reset() override;                                                                                   \
    virtual void SchreibEeprom(char*& pos) const;                                                            \
    virtual void LiesEeprom(DatEeprom& ctx, const char*& pos);                                               \
    virtual void Save(d2aIOHandlerXMLWrite& writer) const;                                                   \
    virtual void Load(d2aIOHandlerXMLPull& reader);                                                          \
    virtual void ZuText(DokuTextFile& doku) const;                                                           \
    virtual wxString GetKurzText() const;                                                                    \
    wxString GetBez() const override;                                                                        \
    int GetBenDefBezNr() const override;                                                                     \
    wxArrayString GetBezGruppen() const override;                                                            \
    const std::vector<wxArrayString>& GetBezListen() const override;                                         \
    size_t GetBezListeAnz(size_t grp) const override
