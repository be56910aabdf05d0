#include "Rgl700/values/DataAusSchaltBox.h"

#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/controller/ReglerQ9Access.h"

#include <algorithm>
#include <wx/intl.h>

namespace
{
constexpr int MaxBoxen = 16;
constexpr int Spalten = 7;
} // namespace

r700AusSchaltBox::r700AusSchaltBox(wxWindow* parent, const r700AusVar& var, const wxString& label)
    : wxStaticBoxSizer(wxVERTICAL, parent, label + " (" + _("Schaltausg.") + ")")
{
    const ReglerQ9Access* rgl = var.GetRGL();
    const int n = std::clamp(rgl ? rgl->GetAnzAusgaenge() : 0, 0, MaxBoxen);
    const int border = wxWindow::FromDIP(5, parent);
    auto* grid = new wxGridSizer(n > 0 ? (n - 1) / Spalten + 1 : 0, Spalten, 0, 0);
    Add(grid, 0, wxEXPAND);
    for (int i = 1; i <= n; ++i) {
        auto* check = new wxCheckBox(GetStaticBox(), wxID_ANY, wxString::Format(_("A%d"), i),
                                     wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
        grid->Add(check, 1, wxALL, border);
        m_Checks.push_back(check);
    }
    SetAusVar(var);
}

void r700AusSchaltBox::SetAusVar(const r700AusVar& var)
{
    for (size_t i = 0; i < m_Checks.size(); ++i)
        m_Checks[i]->SetValue((var.GetAusgaenge() >> i) & 1);
}

void r700AusSchaltBox::GetAusVar(r700AusVar& var) const
{
    uint32_t bits = 0;
    for (size_t i = 0; i < m_Checks.size(); ++i)
        if (m_Checks[i]->GetValue())
            bits |= uint32_t(1) << i;
    var.SetAlle(bits);
}
