// The anti-blocking protection of a controller's outputs: on which weekdays
// and at which time it runs, which outputs take part and which outputs are
// switched together with each output.
#pragma once

#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataWert.h"

#include <vector>

class DokuTextFile;
class ReglerQ9Access;

// Size of the record in images from data-format version 18; older images
// hold the first 16 bytes.
inline constexpr int32_t BsEepromSize = 80;
inline constexpr int32_t BsEepromSizeAlt = 16;

// The weekday byte of the image keeps Sunday in bit 0 and Monday to
// Saturday in bits 1 to 6; the value keeps Monday in bit 0 and Sunday in
// bit 6. Bit 7 of the byte means nothing.
inline uint8_t r700WochentageZuBild(int32_t wt)
{
    return uint8_t(((wt & 0x3F) << 1) | ((wt >> 6) & 1));
}

inline int32_t r700WochentageAusBild(uint8_t b)
{
    return ((b >> 1) & 0x3F) | ((b & 1) << 6);
}

// The documentation of the joint-switching sets: under a heading at the
// level "Gemeinsames Schalten", written only when some set is not empty, one
// line in the column per such set.
void r700ZuTextGemSchalt(DokuTextFile& doc, const std::vector<WertAusgaenge>& gs, int32_t ebene,
                         int32_t spalte);

class r700BlockierSchutz : public EepromInhalt, public XmlIO
{
public:
    explicit r700BlockierSchutz(ReglerQ9Access* regler = nullptr);

    // Makes regler the owner of the output variable and fits the sets to
    // its outputs.
    void SetRegler(ReglerQ9Access* regler);
    // One common-switching set per output of regler; values keep the bits
    // of existing outputs.
    void AnpassenAusgaenge(ReglerQ9Access* regler);
    // The copy of the edit command: the output variable keeps its owner.
    void AssignDaten(const r700BlockierSchutz& src);

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // Bytes of the record in an image of the data-format version.
    static int32_t GetBlockGroesse(int32_t version);
    // The element "bs" with its "av" child; nothing in an element library.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    void ZuText(DokuTextFile& doc) const;
    // The output variable's label in the catalog loaded now, as a new
    // record gives it.
    static wxString SchutzLabel();
    // That label: for a record copied from one made under other texts.
    void NeueTexte(const wxString& label) { m_Sch.SetLabel(label); }

    Wert& GetWt() { return m_Wt; }
    Wert& GetAz() { return m_Az; }
    r700AusVar& GetSch() { return m_Sch; }
    const r700AusVar& GetSch() const { return m_Sch; }
    std::vector<WertAusgaenge>& GetGs() { return m_Gs; }
    const std::vector<WertAusgaenge>& GetGs() const { return m_Gs; }

private:
    Wert m_Wt;
    Wert m_Az;
    r700AusVar m_Sch;
    std::vector<WertAusgaenge> m_Gs;
};
