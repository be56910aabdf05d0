#include "Rgl700/controller/DokuOpt.h"

#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <algorithm>

namespace
{

struct ZeilenDef {
    const char* label;
    bool checked;
    bool subOption;
};

// Label, default choice and sub-option mark of every row, in row order.
constexpr ZeilenDef zeilenDefs[r700DokuOptBase::AnzZeilen] = {
    {"Anforderungen", true, false},
    {"Eingänge", true, false},
    {PTR_("Ohne unbenutzte Eingänge"), false, true},
    {"Ausgänge", true, false},
    {PTR_("Ohne unbenutzte Ausgänge"), false, true},
    {"Funktionen", true, false},
    {PTR_("Ohne unbenutzte Variablen"), true, true},
    {"Fixwerte", true, false},
    {PTR_("Ohne unbenutzte Fixwerte"), true, true},
    {"SX-Bus", true, false},
    {PTR_("Ohne unbenutzte SX-Variablen"), true, true},
    {"CAN-Bus", true, false},
    {PTR_("Ohne unbenutzte CAN-Variablen"), true, true},
    {"CAN-Bus2", true, false},
    {PTR_("Ohne unbenutzte CAN2-Variablen"), true, true},
    {"M-Bus", true, false},
    {PTR_("Ohne unbenutzte M-Bus Variablen"), true, true},
    {"Modbus", true, false},
    {PTR_("Ohne unbenutzte Modbus-Variablen"), true, true},
    {"KNX-Bus", true, false},
    {PTR_("Ohne unbenutzte KNX-Variablen"), true, true},
    {"VEXA-Geräte", true, false},
    {PTR_("Ohne unbenutzte Variablen"), true, true},
    {"Datenlogging", true, false},
    {PTR_("Ohne unbenutzte Variablen"), false, true},
};

} // namespace

r700DokuOptBase::r700DokuOptBase()
{
    for (int32_t i = 0; i < AnzZeilen; ++i) {
        m_Rows[i].label = ZOTr(zeilenDefs[i].label);
        m_Rows[i].checked = zeilenDefs[i].checked;
        m_Rows[i].subOption = zeilenDefs[i].subOption;
    }
}

void r700DokuOptBase::Assign(const r700DokuOptBase& src)
{
    if (&src == this)
        return;
    m_Format = src.m_Format;
    // The offered flags stay this set's own: they are what this set's model
    // offers, in step with its list of offered rows, and the writer relies
    // on them to leave out areas the model lacks. Between sets of one model
    // they agree anyway; taken from another model's set they would open
    // sections nothing can fill.
    for (int32_t i = 0; i < AnzZeilen; ++i) {
        m_Rows[i].label = src.m_Rows[i].label;
        m_Rows[i].checked = src.m_Rows[i].checked;
        m_Rows[i].subOption = src.m_Rows[i].subOption;
    }
}

void r700DokuOptBase::Offer(Zeile zeile)
{
    wxCHECK_RET(zeile >= 0 && zeile < AnzZeilen, "zeile < AnzZeilen");
    if (m_Rows[zeile].offered)
        return;
    m_Rows[zeile].offered = true;
    m_Angeboten.push_back(zeile);
}

void r700DokuOptBase::ClearOffered()
{
    for (auto it = m_Angeboten.rbegin(); it != m_Angeboten.rend(); ++it)
        m_Rows[*it].offered = false;
    m_Angeboten.clear();
}

bool r700DokuOptBase::Gilt(Zeile zeile) const
{
    return m_Rows[zeile].offered && m_Rows[zeile].checked;
}

int32_t r700DokuOptBase::GetGeraeteTypIndex() const
{
    if (!m_GeraeteTyp)
        return 0;
    const WertEnumMask& mask = m_GeraeteTyp->GetMask();
    if (mask.GetSize() == 0)
        return m_GeraeteTyp->GetWert();
    return mask.HasWert(m_GeraeteTyp->GetWert()) ? mask.GetIndex(m_GeraeteTyp->GetWert()) : -1;
}
