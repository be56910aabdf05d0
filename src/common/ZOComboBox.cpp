/*
 * Builds two owner-drawn combo boxes with a limited drop-down height and measures the text widths
 * that controls are sized by. ZOComboBox has its entries from the start; ZOJitComboBox asks its
 * provider for them only when it gets the focus or opens, and until then shows the chosen entry as
 * plain text. Its choice therefore lives in m_choice while the list is unfilled or the box
 * disabled, and in the list's selection otherwise. ZOInitTextWidths has to run before ZOTextWidth
 * and ZoChoiceWidth, which return 0 until then.
 */
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"
#include "common/ZOTypedChoice.h"

#include <derav2a/general/d2aOpenList.h>

#include <array>

namespace
{

// Both boxes limit their drop-down list to this height.
constexpr int kPopupMaxHeightDip = 230;

std::array<int32_t, ZOTW_COUNT>& TextWidths()
{
    static std::array<int32_t, ZOTW_COUNT> widths{};
    return widths;
}

// At least as wide as the text needs; true when the box grew.
bool FitTextOf(wxOwnerDrawnComboBox& box, const wxString& text)
{
    if (text.empty())
        return false;
    // The toolkit measures the frame smaller before the box is shown: a
    // little room more keeps the text whole.
    const int needed = box.GetSizeFromTextSize(box.GetTextExtent(text).x + box.FromDIP(10)).x;
    if (needed <= box.GetMinSize().x)
        return false;
    // Only the minimum width is raised, and it is never lowered again: a shorter text later leaves
    // the box as wide as it is.
    box.SetMinSize(wxSize(needed, box.GetMinSize().y));
    return true;
}

} // namespace

ZOComboBox::ZOComboBox(wxWindow* parent, wxWindowID id, int width, const wxArrayString& choices, long style)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, wxSize(width, wxDefaultCoord), choices,
                           style, wxDefaultValidator, wxComboBoxNameStr)
{
    SetPopupMaxHeight(FromDIP(kPopupMaxHeightDip));
    d2aOpenListKeys(*this);
    if (style & wxCB_READONLY)
        m_typing = std::make_unique<ZOTypedChoice>(*this);
}

ZOComboBox::~ZOComboBox()
{
    // The list closes and the typing helper, which was given this box, goes while the box itself
    // still exists.
    d2aCloseListBeforeGoing(*this);
    m_typing.reset();
}

bool ZOComboBox::FitEntries()
{
    bool grew = false;
    // The call stands left of the ||, so every entry is measured; the other way round, the first
    // one that grew the box would end the measuring.
    for (unsigned i = 0; i < GetCount(); ++i)
        grew = FitTextOf(*this, GetString(i)) || grew;
    return grew;
}

ZOJitComboBox::ZOJitComboBox(wxWindow* parent, wxWindowID id, int width, const wxString& disabledText)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, wxSize(width, wxDefaultCoord),
                           wxArrayString(), wxCB_READONLY, wxDefaultValidator, wxComboBoxNameStr),
      m_disabledText(disabledText)
{
    SetPopupMaxHeight(FromDIP(kPopupMaxHeightDip));
    d2aOpenListKeys(*this);
    // Focus that arrives by the keyboard or a click fills the list too.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        if (m_enabled)
            FillList();
        event.Skip();
    });
    m_typing = std::make_unique<ZOTypedChoice>(*this);
}

ZOJitComboBox::~ZOJitComboBox()
{
    d2aCloseListBeforeGoing(*this);
    m_typing.reset();
}

wxString ZOJitComboBox::ChoiceText(int index) const
{
    if (!m_provider || index < 0)
        return wxString();
    return m_provider->GetAuswahlText(index);
}

void ZOJitComboBox::SelectChoice()
{
    // A stored choice beyond the list (the provider's texts changed) selects
    // nothing rather than an item that does not exist.
    const bool inList = m_choice >= 0 && unsigned(m_choice) < GetCount();
    // With three entries a stored choice of 5 selects nothing, and so does -1; m_choice itself
    // keeps its number.
    SetSelection(inList ? m_choice : wxNOT_FOUND);
}

void ZOJitComboBox::ClearBox()
{
    Clear();
    // A read-only box ignores an empty value that is not in its list.
    SetText(wxString());
}

void ZOJitComboBox::SetProvider(ZOAuswahlProvider* provider)
{
    if (provider == m_provider)
        return;
    m_provider = provider;
    // The new provider's text is not shown yet: m_choice stays, and the next SetChoice, change of
    // Enable or FillList brings it into the box.
    ClearBox();
}

void ZOJitComboBox::FitText(const wxString& text)
{
    FitTextOf(*this, text);
}

void ZOJitComboBox::SetChoice(int index)
{
    m_choice = index;
    // Where GetVeraenderlich is true the filled list is dropped, so ShowChoice reads the text from
    // the provider and the next FillList fetches the entries anew.
    if (m_provider && m_provider->GetVeraenderlich())
        ClearBox();
    ShowChoice();
}

void ZOJitComboBox::ShowChoice()
{
    if (!m_enabled)
        SetText(m_disabledText);
    else if (IsListFilled())
        SelectChoice();
    else
        SetText(ChoiceText(m_choice));
    FitText(GetValue());
}

int ZOJitComboBox::GetChoice() const
{
    if (m_enabled && IsListFilled())
        return GetSelection();
    return m_choice;
}

bool ZOJitComboBox::Enable(bool enable)
{
    if (enable == m_enabled)
        return false;
    // The user's selection is saved before m_enabled changes, because a disabled box answers
    // GetChoice from m_choice.
    if (m_enabled && IsListFilled())
        m_choice = GetSelection();
    m_enabled = enable;
    ShowChoice();
    wxComboCtrlBase::Enable(enable);
    return true;
}

void ZOJitComboBox::SetDisabledText(const wxString& text)
{
    m_disabledText = text;
    if (!m_enabled)
        SetText(m_disabledText);
}

void ZOJitComboBox::FillList()
{
    if (IsListFilled() || !m_provider)
        return;
    const wxArrayString& texts = m_provider->GetAuswahl();
    if (!texts.empty())
        Append(texts);
    // The text set so far was no selection; now that the entries exist, the stored choice becomes
    // one.
    SelectChoice();
}

void ZOJitComboBox::SetFocus()
{
    if (!m_enabled)
        return;
    FillList();
    wxOwnerDrawnComboBox::SetFocus();
}

void ZOJitComboBox::ShowPopup()
{
    if (!m_enabled)
        return;
    // The list can be opened without the focus having filled it, so it is filled here before the
    // popup shows.
    FillList();
    wxOwnerDrawnComboBox::ShowPopup();
}

wxArrayString ZOTextWidthSamples(int index)
{
    const wxString tail = "WWA";
    wxArrayString samples;
    if (index >= 1 && index <= 21) {
        // Index 3 gives four W and the tail, "WWWWWWA"; below, index 22 gives "00WWA" and index 25
        // "00000WWA". An index that no branch names gives no sample and so the width 0.
        samples.push_back(wxString('W', index + 1) + tail);
    } else if (index >= 22 && index <= 25) {
        samples.push_back(wxString('0', index - 20) + tail);
    } else if (index == ZOTW_TEMPERATUR) {
        samples.push_back(ZOTr("000 °C") + tail);
    } else if (index == ZOTW_ZEIT) {
        samples.push_back(wxString::Format("%03d ", 0) + _("Min") + tail);
        samples.push_back(wxString::Format("%3.1f ", 0.0) + _("Sek") + tail);
        samples.push_back(wxString::Format("%04.1f ", 0.0) + _("Std") + tail);
    } else if (index == ZOTW_STRAHLUNG) {
        samples.push_back(ZOTr("000 W/m²") + tail);
    } else if (index == ZOTW_STRAHLUNG4) {
        samples.push_back(ZOTr("0000 W/m²") + tail);
    } else if (index == ZOTW_WIDERSTAND) {
        samples.push_back(wxString::FromUTF8("00,00 kΩ") + tail);
    }
    return samples;
}

namespace
{

int32_t& ZoComboChoiceWidthSlot()
{
    static int32_t width = 0;
    return width;
}

} // namespace

void ZOInitTextWidths(wxWindow* mainFrame)
{
    auto& widths = TextWidths();
    for (int index = 1; index < ZOTW_COUNT; ++index) {
        int32_t widest = 0;
        for (const wxString& sample : ZOTextWidthSamples(index))
            widest = std::max<int32_t>(widest, mainFrame->GetTextExtent(sample).x);
        widths[index] = widest;
    }
    // Copied after the loop, which would otherwise overwrite it with its own measurement.
    widths[ZOTW_WERT] = widths[ZOTW_TEMPERATUR];
    ZoComboChoiceWidthSlot() = mainFrame->GetTextExtent(wxString('W', 21) + "WWA").x;
}

int32_t ZoChoiceWidth()
{
    return ZoComboChoiceWidthSlot();
}

int32_t ZOTextWidth(int index)
{
    wxCHECK_MSG(index >= 0 && index < ZOTW_COUNT, 0, "text width index out of range");
    return TextWidths()[index];
}
