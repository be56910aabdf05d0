// The RGL500's function areas of the image: 44 definitions of 8 bytes at
// 0x1D00, read first because they create the blocks, and 44 records of 128
// bytes at 0x0100, one per block.
#include "Rgl500/DataFunktionen.h"

#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

namespace
{

constexpr int r500FunkDef = r500Funktion::DefGroesse;
constexpr int r500FunkRec = r500Funktion::RecordGroesse;
// From this slot on a definition starting with 0xFF ends the list.
constexpr int r500FunkErsterFreierSlot = 40;

} // namespace

bool r500Funktionen::SchreibEepromDefs(char*& pos) const
{
    char* const start = pos;
    for (int i = 0; i < m_AnzRgl; ++i) {
        pos = start + i * r500FunkDef;
        if (i < GetAnz())
            m_Funktionen[size_t(i)]->SchreibEepromDef(pos);
        else
            r500Funktion::SchreibEepromLeerDef(pos);
    }
    pos = start + m_AnzRgl * r500FunkDef;
    return GetAnz() <= m_AnzRgl;
}

void r500Funktionen::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    for (int i = 0; i < m_AnzRgl && i < GetAnz(); ++i) {
        pos = start + i * r500FunkRec;
        m_Funktionen[size_t(i)]->SchreibEeprom(pos);
        if (pos != start + (i + 1) * r500FunkRec)
            wxFAIL_COND_MSG("pos - start == 0x80", "pos - start == 0x80");
    }
    pos = start + m_AnzRgl * r500FunkRec;
}

void r500Funktionen::LiesEepromDefs(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    m_Funktionen.clear();
    m_Slots.clear();
    for (int i = 0; i < m_AnzRgl; ++i) {
        const char* const def = start + i * r500FunkDef;
        if (i >= r500FunkErsterFreierSlot && uint8_t(def[0]) == 0xFF)
            break;
        pos = def;
        const r500FunkTyp typ = r500Funktion::LiesEepromTyp(ctx, pos);
        if (typ.GetWert() == r500FunkTyp::Unbenutzt)
            break;
        if (!r500Funktion::IstRegistriert(typ.GetWert())) {
            // A type this program has no class for is reported and passed over.
            ctx.AddErrorAt(def,
                           wxString::Format(ZOTr("Funktionstyp %d nicht verfügbar"), int(typ.GetWert())));
            continue;
        }
        d2aSmrtPtr<r500Funktion> funk = r500Funktion::ErzeugeFunktion(typ, true);
        if (!funk)
            continue;
        funk->SetRegler(m_Regler);
        funk->SetNr(GetAnz() + 1);
        funk->LiesEepromDef(ctx, pos);
        if (HatFunkId(funk->GetFunkId())) {
            ctx.AddErrorAt(def + 3,
                           wxString::Format(ZOTr("FunktionsID %d doppelt vergeben"), funk->GetFunkId()));
            continue;
        }
        m_Funktionen.push_back(funk);
        m_Slots.push_back(i);
    }
    pos = start + m_AnzRgl * r500FunkDef;
}

void r500Funktionen::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    for (size_t k = 0; k < m_Funktionen.size(); ++k) {
        // Each block reads the record of its own slot, also when a slot
        // before it was passed over.
        const int slot = k < m_Slots.size() ? m_Slots[k] : int(k);
        if (slot >= m_AnzRgl)
            break;
        pos = start + slot * r500FunkRec;
        m_Funktionen[k]->LiesEeprom(ctx, pos);
        if (pos != start + (slot + 1) * r500FunkRec)
            wxFAIL_COND_MSG("pos - start == 0x80", "pos - start == 0x80");
    }
    pos = start + m_AnzRgl * r500FunkRec;
}
