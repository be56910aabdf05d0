// The function area of the controller image: one 1024-byte slot per block,
// written and read in two passes (the definition records of all slots,
// then the parameter areas).
#include "codec/DatEeprom.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/controller/ReglerQ9.h"

#include <wx/debug.h>
#include <wx/intl.h>

namespace
{

constexpr int SlotSize = r700Funktion::FunkEepromSize;
constexpr int DefSize = r700Funktion::FunkDefEepromSize;

template <class Pos> void PruefeEnde(Pos pos, Pos start, int anzRgl)
{
    if (pos - start != anzRgl * SlotSize)
        wxFAIL_COND_MSG("pos - start == m_AnzRgl * r700Funktion::FunkEepromSize",
                        "pos - start == m_AnzRgl * r700Funktion::FunkEepromSize");
}

// A block's reader or writer that leaves pos elsewhere than at its slot's
// end is an internal error; the next slot starts at its place all the same.
template <class Pos> void PruefeSlotEnde(Pos& pos, Pos slotEnde)
{
    if (pos != slotEnde) {
        wxFAIL_COND_MSG("pos - start == FunkParEepromSize", "pos - start == FunkParEepromSize");
        pos = slotEnde;
    }
}

} // namespace

bool r700Funktionen::PasstInsImage() const
{
    if (GetAnz() <= m_AnzRgl)
        return true;
    wxFAIL_COND_MSG("anz <= m_AnzRgl", "anz <= m_AnzRgl");
    return false;
}

bool r700Funktionen::SchreibEepromDefs(char*& pos) const
{
    char* const start = pos;
    for (int i = 0; i < m_AnzRgl; ++i) {
        char* slot = start + i * SlotSize;
        pos = slot;
        if (i < GetAnz())
            m_Funktionen[size_t(i)]->SchreibEepromDef(pos);
        else
            r700Funktion::SchreibEepromLeerDef(pos);
        pos = slot + SlotSize;
    }
    PruefeEnde(pos, start, m_AnzRgl);
    return PasstInsImage();
}

bool r700Funktionen::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    for (int i = 0; i < m_AnzRgl; ++i) {
        pos = start + i * SlotSize + DefSize;
        char* const slotEnde = start + (i + 1) * SlotSize;
        if (i < GetAnz()) {
            m_Funktionen[size_t(i)]->SchreibEeprom(pos);
            PruefeSlotEnde(pos, slotEnde);
        }
        pos = slotEnde;
    }
    PruefeEnde(pos, start, m_AnzRgl);
    return PasstInsImage();
}

void r700Funktionen::LiesEepromDefs(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    const char* const ende = start + m_AnzRgl * SlotSize;
    m_Funktionen.clear();
    for (int i = 0; i < m_AnzRgl; ++i) {
        const char* const slot = start + i * SlotSize;
        pos = slot;
        const r700FunkTyp typ = r700Funktion::LiesEepromTyp(ctx, pos);
        if (typ.GetWert() == 0)
            break;
        d2aSmrtPtr<r700Funktion> funk = r700Funktion::ErzeugeFunktion(typ);
        if (!funk) {
            // A type this program has no class for: the slot is reported and
            // skipped, and the parameters are then not read.
            ctx.AddErrorAt(slot, wxString::Format(_("Funktionstyp %d nicht verfügbar"), typ.GetWert()));
            continue;
        }
        funk->SetRegler(m_Regler);
        funk->SetNr(GetAnz() + 1);
        funk->LiesEepromDef(ctx, pos);
        if (HatFunkId(funk->GetId())) {
            ctx.AddErrorAt(slot + 1, wxString::Format(_("FunktionsID %d doppelt vergeben"), funk->GetId()));
            continue;
        }
        m_Funktionen.push_back(funk);
    }
    pos = ende;
    PruefeEnde(pos, start, m_AnzRgl);
}

void r700Funktionen::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    for (int i = 0; i < m_AnzRgl; ++i) {
        pos = start + i * SlotSize + DefSize;
        const char* const slotEnde = start + (i + 1) * SlotSize;
        if (i < GetAnz()) {
            m_Funktionen[size_t(i)]->LiesEeprom(ctx, pos);
            PruefeSlotEnde(pos, slotEnde);
        }
        pos = slotEnde;
    }
    PruefeEnde(pos, start, m_AnzRgl);
}
