/*
 * Narrows a font down through dependent lists: the type filters the names, the name filters the
 * styles, and the chosen style with the typed size gives the font of the sample. A change runs
 * down the chain DoChangeType, DoChangeFontName, UpdatePreview, and a list's handler enters it at
 * that list's level. The font the dialog was opened with stays in m_initial and is preferred
 * whenever the name and style lists are refilled. Font, alignment and flags are updated while the
 * dialog is open, not first at OK, so a caller should read them only after OK.
 */
#include <derav2a/canvas/src/dialogs/d2aTextPropDlg.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/dialogs/d2aFontSearchPathDialog.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

namespace
{

// The anchors, row by row from the top left: the arrow pointing to the
// anchor and the alignment it sets.
struct Anchor {
    const wchar_t* glyph;
    int alignment;
};
// The order is tied to the button grid: button i is made with id ID_ALIGN_FIRST + i, and OnAlign
// uses the same i to look up the alignment here.
constexpr std::array<Anchor, 9> anchors{{{L"\u2196", 9},
                                         {L"\u2191", 8},
                                         {L"\u2197", 10},
                                         {L"\u2190", 1},
                                         {L"\u25CF", 0},
                                         {L"\u2192", 2},
                                         {L"\u2199", 5},
                                         {L"\u2193", 4},
                                         {L"\u2198", 6}}};

// The size at the start of the field, with either decimal mark: "12pt"
// gives 12, "10,5" and "10.5" give 10.5.
// No number, or none above 0, is no size: a font of size 0 has no extent.
bool LeadingSize(const wxString& text, double& size)
{
    // Parsed into a local, so size keeps its old value when the text is refused. The finiteness
    // test is needed besides the range test, because NaN <= 0 is false.
    double value = 0;
    if (!d2aTextToNumber(d2aWithDecimalSeparator(text.Strip(wxString::leading), '.'), value,
                         d2aNumberEnd::Prefix) ||
        !std::isfinite(value) || value <= 0)
        return false;
    size = value;
    return true;
}

// Serves both as the list entry and as the text InType compares with, so the two agree in any
// language.
wxString EveryType()
{
    return _("* (All types)");
}

// With nothing selected the result is empty, and SelectPreferred passes over an empty text.
wxString ChoiceText(const wxListBox& list)
{
    return list.GetSelection() == wxNOT_FOUND ? wxString() : list.GetStringSelection();
}

// Selects the first of the texts the list holds (ignoring case), else the
// first entry.
void SelectPreferred(wxListBox& list, std::initializer_list<wxString> preferred)
{
    if (list.IsEmpty())
        return;
    for (const wxString& text : preferred)
        if (const int found = text.empty() ? wxNOT_FOUND : list.FindString(text, false);
            found != wxNOT_FOUND) {
            // SetSelection sends no event, so a caller has to refresh the dependent lists itself.
            list.SetSelection(found);
            return;
        }
    list.SetSelection(0);
}

} // namespace

// Creating the dialog through wxWidgets' run-time class information needs the default constructor
// below.
wxIMPLEMENT_DYNAMIC_CLASS(d2aTextPropDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aTextPropDlg, wxDialog)
    EVT_LISTBOX(d2aTextPropDlg::ID_TYPES, d2aTextPropDlg::OnChangeType)
    EVT_LISTBOX(d2aTextPropDlg::ID_NAMES, d2aTextPropDlg::OnChangeFontName)
    EVT_LISTBOX(d2aTextPropDlg::ID_STYLES, d2aTextPropDlg::OnChangeStyle)
    EVT_LISTBOX(d2aTextPropDlg::ID_SIZES, d2aTextPropDlg::OnSelectSize)
    EVT_TEXT(d2aTextPropDlg::ID_SIZE, d2aTextPropDlg::OnSizeText)
    EVT_BUTTON(d2aTextPropDlg::ID_SEARCH_PATH, d2aTextPropDlg::OnSearchPath)
    EVT_COMMAND_RANGE(d2aTextPropDlg::ID_ALIGN_FIRST, d2aTextPropDlg::ID_ALIGN_FIRST + 8, wxEVT_BUTTON,
                      d2aTextPropDlg::OnAlign)
    EVT_CHECKBOX(d2aTextPropDlg::ID_ALIGN_BBOX, d2aTextPropDlg::OnAlign)
    EVT_CHECKBOX(d2aTextPropDlg::ID_FRAME, d2aTextPropDlg::OnAlign)
    EVT_CHECKBOX(d2aTextPropDlg::ID_FILL_BACKGROUND, d2aTextPropDlg::OnAlign)
    EVT_SIZE(d2aTextPropDlg::OnSize)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aTextPropDlg::d2aTextPropDlg()
{
    // Falls back to a plain d2aFont while the stock font pointer is null. Flags 0x1a contain
    // neither 0x80 nor 0x40, so the frame and fill boxes start unticked.
    Build(nullptr, d2aStockFontDefault ? *d2aStockFontDefault : d2aFont(), 0x1a, 9);
}

d2aTextPropDlg::d2aTextPropDlg(wxWindow* parent, const d2aFont& font, int textFlags, int alignment)
{
    Build(parent, font, textFlags, alignment);
}

void d2aTextPropDlg::Build(wxWindow* parent, const d2aFont& font, int textFlags, int alignment)
{
    Create(parent, wxID_ANY, _("Choose Font"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    m_initial = font.GetFontInfo();
    // Stays the result as long as no list entry matches, since UpdatePreview returns before it
    // assigns m_font.
    m_font = d2aStockFontDefault ? *d2aStockFontDefault : font;
    m_textFlags = textFlags;
    m_alignment = alignment;
    // Seeds the size, so that UpdatePreview has one even if the field never holds a number.
    m_lastSize = m_initial.GetSize();
    d2aFont::GetInfoList(m_fonts);

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    top->Add(lists, 2, wxEXPAND | wxALL, 5);
    // Stacks label, optional field and list; only the list grows with the height of the window.
    auto column = [&](const wxString& label, wxWindow* list, int proportion, int border, wxWindow* field) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, wxID_ANY, label), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        if (field)
            sizer->Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
        sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
        lists->Add(sizer, proportion, wxEXPAND | wxALL, border);
    };
    // Sorted lists do not follow the order of m_fonts, so an entry is looked up by its text and
    // never by its index.
    m_types = new wxListBox(this, ID_TYPES, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SORT);
    column(_("Type"), m_types, 1, 10, nullptr);
    m_names = new wxListBox(this, ID_NAMES, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SORT);
    column(_("Font"), m_names, 2, 10, nullptr);
    m_styles = new wxListBox(this, ID_STYLES, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SORT);
    column(_("Style"), m_styles, 1, 5, nullptr);
    m_size = new wxTextCtrl(this, ID_SIZE);
    // Left unsorted: sorted as text, "10.0" would come before "2.0".
    m_sizes = new wxListBox(this, ID_SIZES);
    for (const char* size : {"1.0", "2.0", "5.0", "10.0", "20.0", "50.0", "100.0", "200.0", "500.0"})
        m_sizes->Append(size);
    column(_("Size"), m_sizes, 1, 5, m_size);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    top->Add(middle, 1, wxEXPAND | wxALL, 5);
    auto* alignColumn = new wxBoxSizer(wxVERTICAL);
    middle->Add(alignColumn, 0, wxEXPAND | wxALL, 5);
    alignColumn->Add(new wxStaticText(this, wxID_ANY, _("Alignment")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* grid = new wxGridSizer(3, 0, 0);
    alignColumn->Add(grid, 0, wxEXPAND | wxALL, 5);
    for (size_t i = 0; i < anchors.size(); ++i) {
        m_anchors[i] = new wxButton(this, ID_ALIGN_FIRST + int(i), wxString(anchors[i].glyph),
                                    wxDefaultPosition, wxSize(32, 32), wxBU_EXACTFIT);
        grid->Add(m_anchors[i]);
    }
    m_alignBbox = new wxCheckBox(this, ID_ALIGN_BBOX, _("Align on bbox"));
    m_frame = new wxCheckBox(this, ID_FRAME, _("Frame around text"));
    m_fillBackground = new wxCheckBox(this, ID_FILL_BACKGROUND, _("Fill text background"));
    for (wxCheckBox* check : {m_alignBbox, m_frame, m_fillBackground})
        alignColumn->Add(check);
    // The boxes show single bits of the alignment and flags passed in; OnAlign writes the same
    // bits back.
    m_alignBbox->SetValue((alignment & wxBASELINE) != 0);
    m_frame->SetValue((textFlags & 0x80) != 0);
    m_fillBackground->SetValue((textFlags & 0x40) != 0);
    // The sample has to be there before the lists are filled, because DoChangeType ends in
    // UpdatePreview, which uses m_sample.
    middle->Add(MakeSample(this, wxDefaultSize, "ABCDEFGabcdefg12345", 1), 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_SEARCH_PATH, _("Search Path")), 0, wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    // Enter in a field confirms the dialog as OK does.
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, 5);
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(top);
    // Taken while the type, name and style lists are still empty, so long font names do not widen
    // the window.
    top->SetSizeHints(this);

    FillTypes();
    SelectPreferred(*m_types, {m_initial.GetType()});
    // ChangeValue sends no text event, so no preview is attempted before DoChangeType has filled
    // the lists. A size of 12.5 shows with six decimals, and LeadingSize reads it back with either
    // decimal mark.
    m_size->ChangeValue(wxString::Format("%f", m_initial.GetSize()));
    DoChangeType();
}

// Leaves no entry selected, so a caller must select one before it calls DoChangeType.
void d2aTextPropDlg::FillTypes()
{
    m_types->Clear();
    wxArrayString types;
    types.Add(EveryType());
    for (const auto& info : m_fonts)
        if (types.Index(info->GetType()) == wxNOT_FOUND)
            types.Add(info->GetType());
    m_types->Append(types);
}

// Without a selected type only fonts whose own type is empty would pass.
bool d2aTextPropDlg::InType(const d2aFontInfo& info) const
{
    const wxString type = ChoiceText(*m_types);
    return info.GetType() == type || type == EveryType();
}

void d2aTextPropDlg::DoChangeType()
{
    // Read before Clear, which drops the selection.
    const wxString remembered = ChoiceText(*m_names);
    m_names->Clear();
    wxArrayString names;
    for (const auto& info : m_fonts)
        if (InType(*info) && names.Index(info->GetName()) == wxNOT_FOUND)
            names.Add(info->GetName());
    m_names->Append(names);
    // The opening font's name wins over the last choice. Opened with A and switched to B, a change
    // of type returns to A if the type has it, else keeps B, else takes the first name.
    SelectPreferred(*m_names, {m_initial.GetName(), remembered});
    DoChangeFontName();
}

void d2aTextPropDlg::DoChangeFontName()
{
    const wxString remembered = ChoiceText(*m_styles);
    const wxString name = ChoiceText(*m_names);
    m_styles->Clear();
    wxArrayString styles;
    // One name can occur under several types, so with all types shown its styles are gathered from
    // all of them, once per text.
    for (const auto& info : m_fonts)
        if (InType(*info) && info->GetName() == name && styles.Index(info->GetStyle()) == wxNOT_FOUND)
            styles.Add(info->GetStyle());
    m_styles->Append(styles);
    // Tries the opening style, then the last one chosen, then the usual upright names, and at last
    // the first entry.
    SelectPreferred(*m_styles, {m_initial.GetStyle(), remembered, _("Normal"), _("Regular")});
    UpdatePreview();
}

void d2aTextPropDlg::UpdatePreview()
{
    const wxString name = ChoiceText(*m_names), style = ChoiceText(*m_styles);
    const d2aFontInfo* match = nullptr;
    // The first match in the order of m_fonts wins where two types hold the same name and style.
    for (const auto& info : m_fonts)
        if (InType(*info) && info->GetName() == name && info->GetStyle() == style) {
            match = info.get();
            break;
        }
    if (!match)
        return;
    // A text that does not start with a size keeps the last size that did.
    LeadingSize(m_size->GetValue(), m_lastSize);
    // Works on a copy, so the list entry keeps its own size for later lookups.
    d2aFontInfo info = *match;
    info.SetSize(m_lastSize);
    m_font = d2aFont(info, false);
    m_sample->SetFont(m_font, 0.1);
    m_sample->SetPending(true);
    if (m_sample->GetAlignment() != m_alignment)
        m_sample->SetAlignment(m_alignment);
    m_sample->SetTextFlags(m_textFlags);
    FitSample();
}

// Texts filled to their box's height show a yellow background.
void d2aTextPropDlg::FitSample()
{
    const d2aFill background(wxColour(240, 255, 0), d2aFILL_SOLID);
    // The qualifier is needed: the FitSample of this class hides the base's method of the same
    // name.
    d2aFontDialogParts::FitSample(m_alignment, &background);
}

void d2aTextPropDlg::OnChangeType(wxCommandEvent&)
{
    DoChangeType();
}

void d2aTextPropDlg::OnChangeFontName(wxCommandEvent&)
{
    DoChangeFontName();
}

void d2aTextPropDlg::OnChangeStyle(wxCommandEvent&)
{
    UpdatePreview();
}

void d2aTextPropDlg::OnSelectSize(wxCommandEvent&)
{
    const int index = m_sizes->GetSelection();
    if (index == wxNOT_FOUND)
        return;
    m_size->SetValue(m_sizes->GetString(unsigned(index)));
    // SetValue above sends a text event, and OnSizeText answers it by clearing this selection, so
    // it is set again.
    m_sizes->SetSelection(index);
    UpdatePreview();
}

void d2aTextPropDlg::OnSizeText(wxCommandEvent&)
{
    // A typed size need not be one of the list, so the list stops showing a choice.
    m_sizes->SetSelection(wxNOT_FOUND);
    UpdatePreview();
}

void d2aTextPropDlg::OnSearchPath(wxCommandEvent&)
{
    d2aFontSearchPathDialog folders(this);
    if (folders.ShowModal() != wxID_OK)
        return;
    m_fonts.clear();
    d2aFont::GetInfoList(m_fonts);
    // Remembered as text, since the indices change with the new fonts. A type that is gone gives
    // way to the first entry.
    const wxString type = ChoiceText(*m_types);
    FillTypes();
    SelectPreferred(*m_types, {type});
    DoChangeType();
}

void d2aTextPropDlg::OnAlign(wxCommandEvent& event)
{
    // The check boxes have ids below ID_ALIGN_FIRST and give a negative index, for example -2 for
    // ID_FRAME, so they leave the anchor as it is.
    const int index = event.GetId() - ID_ALIGN_FIRST;
    if (index >= 0 && index < int(anchors.size()))
        m_alignment = anchors[size_t(index)].alignment;
    // An anchor replaces the whole alignment value, so the baseline choice is applied again after
    // it. One of the two baseline flags is set and the other cleared.
    if (m_alignBbox->GetValue())
        m_alignment = (m_alignment | wxBASELINE) & ~wxBASELINE_CONTRA;
    else
        m_alignment = (m_alignment | wxBASELINE_CONTRA) & ~wxBASELINE;
    // Other bits are kept: 0x1a becomes 0x9a with the frame and returns to 0x1a without it.
    m_textFlags = m_frame->GetValue() ? m_textFlags | 0x80 : m_textFlags & ~0x80;
    m_textFlags = m_fillBackground->GetValue() ? m_textFlags | 0x40 : m_textFlags & ~0x40;
    UpdatePreview();
}

void d2aTextPropDlg::OnSize(wxSizeEvent& event)
{
    // Skip lets wxWidgets do its own layout for the new size as well.
    event.Skip();
    FitSample();
}
