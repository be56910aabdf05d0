/*
 * Edits the font, size, alignment, flags and colours of texts through a record, m_textChanges,
 * that also tells which values the texts share; values that differ start out unselected or empty.
 * The caller fills the records before the dialog is shown, and OnInitDialog carries them into the
 * controls. From then on the handlers write font, alignment and flag changes straight into the
 * record, while colour and fill are copied only by OnOK. Type, name and style lists depend on one
 * another in that order, and a change ends in UpdatePreview, whose m_fontFound tells OnOK whether
 * a face matched exactly. Sizes are points in the controls and drawing units in the record.
 */
#include <derav2a/canvas/src/dialogs/fontdlg2.h>

#include <derav2a/artbase/d2aFontMatch.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/dialogs/d2aFontSearchPathDialog.h>
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>
#include <derav2a/canvas/src/dialogs/d2aToggleIcons.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aThemeInk.h>

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/valnum.h>

#include <cmath>

namespace
{

// Compared with the type of the font records and looked up in the type list, so it is not
// translated.
const wxString freetypeType = "Freetype font";

// Anchor values of the toggles 6009 to 6017, row by row from the top.
constexpr std::array<int, 9> anchorValues{9, 8, 10, 1, 0, 2, 5, 4, 6};

// Both an entry of the type list and a value the filters compare with; both uses must take it from
// here to agree.
wxString AllTypes()
{
    return _("* (All types)");
}

// Three one-pixel text lines, the middle one short and pushed to the side
// of the anchor's column, placed at the anchor's row.
d2aIconRows AnchorRows(int index, std::array<std::string, 16>& store)
{
    // Index 5, the right anchor of the middle row, has column 2 and row 1: full lines at rows 5
    // and 9 and a short one at row 7 from x 8 to 13.
    const int column = index % 3, row = index / 3;
    const int shortFrom = column == 0 ? 2 : column == 1 ? 5 : 8;
    int first = row == 0 ? 1 : row == 1 ? 5 : 10;
    // The last picture starts one row higher than its neighbours, with its lines at rows 9, 11 and
    // 13 instead of 10, 12 and 14.
    if (index == 8)
        first = 9;
    for (std::string& line : store)
        line.assign(16, '.');
    for (int x = 2; x <= 13; ++x) {
        store[size_t(first)][size_t(x)] = '#';
        store[size_t(first + 4)][size_t(x)] = '#';
    }
    for (int x = shortFrom; x < shortFrom + 6; ++x)
        store[size_t(first + 2)][size_t(x)] = '#';
    d2aIconRows rows{};
    // The result only points into store, so the caller must keep store alive and unchanged while
    // it uses the rows.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = store[i].c_str();
    return rows;
}

// An empty text counts as not found, so "no choice" can be passed in without being matched to an
// entry.
int FindNoCase(const wxListBox& list, const wxString& text)
{
    return text.empty() ? wxNOT_FOUND : list.FindString(text, false);
}

wxString SelectedText(const wxListBox& list)
{
    return list.GetSelection() == wxNOT_FOUND ? wxString() : list.GetStringSelection();
}

void SelectShown(wxListBox& list, int index)
{
    // wxNOT_FOUND clears the selection, and then there is no line to scroll to.
    list.SetSelection(index);
    if (index != wxNOT_FOUND)
        list.EnsureVisible(index);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(d2aTextPropDlgExt, wxDialog)
    EVT_INIT_DIALOG(d2aTextPropDlgExt::OnInitDialog)
    EVT_SIZE(d2aTextPropDlgExt::OnSize)
    EVT_BUTTON(wxID_OK, d2aTextPropDlgExt::OnOK)
    EVT_COMBOBOX(d2aTextPropDlgExt::ID_COLOUR, d2aTextPropDlgExt::OnColour)
    EVT_COMBOBOX(d2aTextPropDlgExt::ID_BACKGROUND, d2aTextPropDlgExt::OnColour)
    EVT_LISTBOX(d2aTextPropDlgExt::ID_TYPES, d2aTextPropDlgExt::OnChangeType)
    EVT_LISTBOX(d2aTextPropDlgExt::ID_NAMES, d2aTextPropDlgExt::OnChangeFontName)
    EVT_LISTBOX(d2aTextPropDlgExt::ID_STYLES, d2aTextPropDlgExt::OnChangeStyle)
    EVT_LISTBOX(d2aTextPropDlgExt::ID_SIZES, d2aTextPropDlgExt::OnSelectSize)
    EVT_TEXT(d2aTextPropDlgExt::ID_SIZE, d2aTextPropDlgExt::OnSizeText)
    EVT_TOGGLEBUTTON(wxID_ANY, d2aTextPropDlgExt::OnAlign)
    EVT_CHECKBOX(d2aTextPropDlgExt::ID_ALIGN_BBOX, d2aTextPropDlgExt::OnAlign)
    EVT_CHECKBOX(d2aTextPropDlgExt::ID_FRAME, d2aTextPropDlgExt::OnTextFlags)
    EVT_CHECKBOX(d2aTextPropDlgExt::ID_FILL_BACKGROUND, d2aTextPropDlgExt::OnTextFlags)
    EVT_BUTTON(d2aTextPropDlgExt::ID_SEARCH_PATH, d2aTextPropDlgExt::OnSearchPath)
wxEND_EVENT_TABLE()
    // clang-format on

    std::vector<d2aStyleName> d2aTextPropDlgExt::FrameworkStyleNames()
{
    // The untranslated name is the key that font records hold. wxTRANSLATE only marks a text for
    // the catalogue; the translation is fetched in the loop below. The space before " 2%" matters
    // in a sorted list: compared as text, "10%" would come before "2%" without it.
    static const char* const names[] = {"Medium",
                                        "Medium Italic",
                                        "Regular",
                                        "Italic",
                                        "Bold",
                                        "Bold Oblique",
                                        "Bold Italic",
                                        "Light",
                                        "Light Italic",
                                        "Black",
                                        "Black Italic",
                                        "Narrow",
                                        "Roman",
                                        "Condensed",
                                        "Condensed Italic",
                                        "Condensed Bold",
                                        "Condensed Oblique",
                                        "Condensed Bold Italic",
                                        "Condensed Bold Oblique",
                                        "Poster Compressed",
                                        "ExtraLight",
                                        "Oblique",
                                        "Book",
                                        "Demi",
                                        "Demi Oblique",
                                        "Demibold",
                                        "Demibold Italic",
                                        "Demibold Roman",
                                        "Semilight",
                                        "Semibold",
                                        wxTRANSLATE("Pixel Pen"),
                                        wxTRANSLATE("Normalized Pen"),
                                        /* xgettext:no-c-format */ wxTRANSLATE(" 2% of height"),
                                        /* xgettext:no-c-format */ wxTRANSLATE(" 5% of height"),
                                        /* xgettext:no-c-format */ wxTRANSLATE(" 7% of height"),
                                        /* xgettext:no-c-format */ wxTRANSLATE("10% of height"),
                                        /* xgettext:no-c-format */ wxTRANSLATE("15% of height"),
                                        /* xgettext:no-c-format */ wxTRANSLATE("20% of height")};
    // Built anew on each call, so the shown names follow the language set at that time.
    std::vector<d2aStyleName> table;
    for (const char* name : names)
        table.push_back({name, wxGetTranslation(name)});
    return table;
}

// The font list may be null, which leaves the lists without fonts. Otherwise only its address is
// kept: it must outlive the dialog, and OnSearchPath refills it in place.
d2aTextPropDlgExt::d2aTextPropDlgExt(d2aHabitat* habitat, wxWindow* parent, bool global, bool fillAllowed,
                                     d2aFontInfoList* fontList, bool layerEntry)
{
    m_customColours.fill(*wxWHITE);
    Flavour flavour;
    flavour.title = _("Font");
    flavour.globalTitle = _("Global Font");
    flavour.types = _("Type:");
    flavour.names = _("Font:");
    flavour.styles = _("Style:");
    flavour.size = _("Size:");
    flavour.alignment = _("Alignment:");
    flavour.sample = _("Sample:");
    flavour.textColour = _("Text colour:");
    flavour.background = _("Background colour:");
    flavour.ok = _("OK");
    flavour.cancel = _("Cancel");
    flavour.styleNames = FrameworkStyleNames();
    // The custom colours are a member, so the pointer handed on stays valid for as long as the
    // dialog lives.
    Build(habitat, parent, global, fillAllowed, fontList, layerEntry, flavour, m_customColours.data());
}

d2aTextPropDlgExt::~d2aTextPropDlgExt() = default;

void d2aTextPropDlgExt::Build(d2aHabitat* habitat, wxWindow* parent, bool global, bool fillAllowed,
                              d2aFontInfoList* fontList, bool layerEntry, const Flavour& flavour,
                              wxColour* customColours)
{
    // Stored before CreateControls, which takes its labels and its choice of visible controls from
    // m_flavour, and its type and style lists from m_fontList.
    m_flavour = flavour;
    m_habitat = habitat;
    m_fontList = fontList;
    m_withFill = fillAllowed;
    Create(parent, wxID_ANY, global ? flavour.globalTitle : flavour.title, wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE, "dialog");
    CreateControls(layerEntry, customColours);
}

d2aColorComboBox* d2aTextPropDlgExt::NewColourBox(wxWindow* parent, wxColour* customColours)
{
    return new d2aColorComboBox(parent, ID_COLOUR, false, customColours);
}

d2aFillComboBox* d2aTextPropDlgExt::NewBackgroundBox(wxWindow* parent, bool layerEntry,
                                                     wxColour* customColours)
{
    return new d2aFillComboBox(parent, ID_BACKGROUND, layerEntry, customColours);
}

// ---- sizes and names ----

double d2aTextPropDlgExt::ToPoints(double units, double unitScale)
{
    // Units times unitScale are millimetres; 25.4 of them make an inch of 72 points. At a scale of
    // 1, 12.7 units are 36 points.
    return units * unitScale / 25.4 * 72;
}

double d2aTextPropDlgExt::ToUnits(double points, double unitScale)
{
    // Rounds to whole units by adding a half and cutting off. At a scale of 0.001, 12 points are
    // 4233.33 units and become 4233, which ToPoints turns back into about 11.999; SizeText shows
    // that as 12.
    return std::trunc(static_cast<float>(points / 72 * 25.4 / unitScale + 0.5));
}

wxString d2aTextPropDlgExt::SizeText(double points)
{
    // Decides on the rounded tenths whether a decimal is shown: 11.96 gives 120 tenths and prints
    // as "12", 10.54 gives 105 and prints as "10.5".
    const auto tenths = static_cast<long long>(std::floor((points + 0.05) * 10));
    return wxString::Format(tenths % 10 ? "%.1f" : "%.0f", points);
}

int d2aTextPropDlgExt::AlignmentOf(int id)
{
    // The id must lie between ID_ALIGN_FIRST and ID_ALIGN_LAST, as it is used directly as an
    // index.
    return anchorValues[size_t(id - ID_ALIGN_FIRST)];
}

const wxString& d2aTextPropDlgExt::ShownStyle(const wxString& style) const
{
    // A reference is returned, so the empty answer for an unknown style has to outlive the call.
    static const wxString none;
    for (const d2aStyleName& entry : m_flavour.styleNames)
        if (entry.style == style)
            return entry.shown;
    return none;
}

// The way back from ShownStyle. Where two styles share a translation, the first of the table is
// returned; no selection gives an empty style.
wxString d2aTextPropDlgExt::StyleOf(const wxString& shown) const
{
    if (shown.empty())
        return wxString();
    for (const d2aStyleName& entry : m_flavour.styleNames)
        if (entry.shown == shown)
            return entry.style;
    return wxString();
}

// The type is waived by the all-types entry, but the name must match exactly, including case.
bool d2aTextPropDlgExt::Fits(const d2aFontInfo& info, const wxString& type, const wxString& name) const
{
    return (info.GetType() == type || type == AllTypes()) && info.GetName() == name;
}

// Gives a name once even if it comes with many styles or under several types.
wxArrayString d2aTextPropDlgExt::GetFontNames(const wxString& type) const
{
    wxArrayString names;
    if (!m_fontList)
        return names;
    for (const auto& info : *m_fontList)
        if ((info->GetType() == type || type == AllTypes()) && names.Index(info->GetName()) == wxNOT_FOUND)
            names.Add(info->GetName());
    return names;
}

// Measures by the shown, translated text, in characters. Styles missing from the table count as
// empty.
wxString d2aTextPropDlgExt::GetLongestStyle() const
{
    wxString longest;
    if (!m_fontList)
        return longest;
    for (const auto& info : *m_fontList) {
        const wxString& shown = ShownStyle(info->GetStyle());
        if (shown.length() > longest.length())
            longest = shown;
    }
    return longest;
}

// ---- layout ----

void d2aTextPropDlgExt::CreateControls(bool layerEntry, wxColour* customColours)
{
    // Distances are scaled to the display's resolution.
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // Returns the label, so that a caller can hide it together with its list.
    auto column = [&](wxSizer* pair, const wxString& label, wxWindow* list, wxWindow* field = nullptr) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        wxWindow* text = new wxStaticText(this, wxID_ANY, label);
        sizer->Add(text, 0, wxLEFT | wxRIGHT | wxTOP, b);
        if (field)
            sizer->Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT, b);
        sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, b);
        pair->Add(sizer, 0, wxEXPAND | wxALL, b);
        return text;
    };
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    top->Add(lists, 1, wxEXPAND | wxALL, b);
    // The columns are grouped in two pairs because the minimum width of a pair later sets the
    // width of the colour box below it.
    auto* fontPair = new wxBoxSizer(wxHORIZONTAL);
    auto* stylePair = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(fontPair, 0, wxEXPAND);
    lists->Add(stylePair, 0, wxEXPAND);

    m_types = new wxListBox(this, ID_TYPES, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                            wxLB_SORT | wxLB_ALWAYS_SB);
    // Filled before the layout, so that the list can be measured with its entries.
    FillTypes();
    wxWindow* typeLabel = column(fontPair, m_flavour.types, m_types);
    // Even when hidden, the type list keeps its selection, by which names and styles are still
    // filtered.
    if (!m_flavour.showTypes) {
        typeLabel->Hide();
        m_types->Hide();
    }
    // Starts with the FreeType names. That gives the list its width, and InitControls relies on it
    // when the texts have a FreeType font, as it then skips the refill.
    m_names = new wxListBox(this, ID_NAMES, wxDefaultPosition, wxDefaultSize, GetFontNames(freetypeType),
                            wxLB_SORT | wxLB_ALWAYS_SB);
    // Fixes the present size as the minimum, so that a later refill with shorter names does not
    // make the column narrower.
    m_names->SetMinSize(m_names->GetSize());
    column(fontPair, m_flavour.names, m_names);
    const wxString longest = GetLongestStyle();
    // The longest style is put in only to measure the width; DoChangeFontName clears it before it
    // adds the real styles.
    m_styles = new wxListBox(this, ID_STYLES, wxDefaultPosition, wxDefaultSize, 1, &longest,
                             wxLB_SORT | wxLB_ALWAYS_SB);
    m_styles->SetMinSize(m_styles->GetSize());
    column(stylePair, m_flavour.styles, m_styles);
    // One decimal and 1 to 300 points. The text control clones the validator, so this local may go
    // out of scope; TypedPoints and OnOK ask the clone.
    d2aFloatValidator sizeValidator(1);
    sizeValidator.SetRange(1, 300);
    m_size = new wxTextCtrl(this, ID_SIZE, wxString(), wxDefaultPosition, wxSize(FromDIP(70), -1), 0,
                            sizeValidator);
    // Steps of one up to 12, of two from 14 to 28, then 36, 48 and 72. The texts have the form
    // SizeText writes for whole sizes, so InitControls can find them.
    wxArrayString sizes;
    for (int pt = 5; pt <= 12; ++pt)
        sizes.Add(wxString::Format("%d", pt));
    for (int pt = 14; pt <= 28; pt += 2)
        sizes.Add(wxString::Format("%d", pt));
    for (int pt : {36, 48, 72})
        sizes.Add(wxString::Format("%d", pt));
    m_sizes = new wxListBox(this, ID_SIZES, wxDefaultPosition, wxDefaultSize, sizes, wxLB_ALWAYS_SB);
    column(stylePair, m_flavour.size, m_sizes, m_size);
    fontPair->Layout();
    stylePair->Layout();

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    top->Add(middle, 0, wxEXPAND | wxALL, b);
    auto* alignBox = new wxStaticBoxSizer(wxVERTICAL, this, m_flavour.alignment);
    middle->Add(alignBox, 0, wxEXPAND | wxALL, b);
    auto* grid = new wxGridSizer(3, 0, 0);
    alignBox->Add(grid, 0, wxEXPAND | wxALL, b);
    for (int i = 0; i < 9; ++i) {
        // Must live until both pictures of this toggle are drawn, as rows points into it.
        std::array<std::string, 16> store;
        const d2aIconRows rows = AnchorRows(i, store);
        auto* toggle = new wxBitmapToggleButton(
            this, ID_ALIGN_FIRST + i, d2aTwoColourIcon(rows, d2aPictureInk(wxColour(0x7A, 0x7A, 0x7A))),
            wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT, wxDefaultValidator, "check");
        toggle->SetBitmapPressed(d2aTwoColourIcon(rows, d2aPressedPictureInk(wxColour(0, 0, 0xFF))));
        m_anchors[size_t(i)] = toggle;
        grid->Add(toggle);
    }
    m_alignBbox = new wxCheckBox(this, ID_ALIGN_BBOX, _("Align on bbox"));
    alignBox->Add(m_alignBbox);
    auto* sampleBox = new wxStaticBoxSizer(wxVERTICAL, this, m_flavour.sample);
    middle->Add(sampleBox, 1, wxEXPAND | wxALL, b);
    // The cross is one pixel wide at every zoom.
    sampleBox->Add(MakeSample(this, FromDIP(wxSize(100, 100)), _("AaBbCc12"), FromDIP(1)), 1,
                   wxEXPAND | wxALL, b);

    auto* colours = new wxBoxSizer(wxHORIZONTAL);
    top->Add(colours, 0, wxALL, 2 * b);
    auto colourColumn = [&](const wxString& label, wxWindow* box, wxCheckBox* check) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, wxID_ANY, label), 0, wxLEFT | wxRIGHT | wxTOP, b);
        sizer->Add(box, 0, wxALL, b);
        sizer->Add(check, 0, wxALL, b);
        colours->Add(sizer);
    };
    m_colourBox = NewColourBox(this, customColours);
    // Read from the finished column pair, so the lists have to be built before the colour boxes.
    m_colourBox->SetMinSize(wxSize(fontPair->GetMinSize().GetWidth() - 20, -1));
    m_frame = new wxCheckBox(this, ID_FRAME, _("Frame around text"));
    colourColumn(m_flavour.textColour, m_colourBox, m_frame);
    colours->AddSpacer(10);
    m_backgroundBox = NewBackgroundBox(this, layerEntry, customColours);
    m_backgroundBox->SetMinSize(wxSize(stylePair->GetMinSize().GetWidth() - 20, -1));
    // Without permission to fill, the box stays visible but cannot be used, and OnOK does not copy
    // a fill from it.
    m_backgroundBox->Enable(m_withFill);
    m_fillBackground = new wxCheckBox(this, ID_FILL_BACKGROUND, _("Fill text background"));
    colourColumn(m_flavour.background, m_backgroundBox, m_fillBackground);
    // The boxes are hidden, not left out, because InitControls and the handlers read and set them
    // in either case.
    if (!m_flavour.showFlagBoxes)
        for (wxCheckBox* check : {m_alignBbox, m_frame, m_fillBackground})
            check->Hide();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (m_flavour.searchPath)
        buttons->Add(new wxButton(this, ID_SEARCH_PATH, _("Search Path")), 0, wxALL, b);
    // OK and cancel in the order of the platform, as in every other dialog.
    auto* standard = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, m_flavour.ok);
    // Enter in a field confirms the dialog as OK does.
    ok->SetDefault();
    standard->AddButton(ok);
    standard->AddButton(new wxButton(this, wxID_CANCEL, m_flavour.cancel));
    // Realize arranges the buttons added so far, so it has to follow both AddButton calls.
    standard->Realize();
    buttons->Add(standard, 0, wxALL, b);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, b);
    ok->SetFocus();
}

void d2aTextPropDlgExt::FillTypes()
{
    // Drops the selection too, so OnSearchPath remembers the chosen type before it calls this.
    m_types->Clear();
    wxArrayString types;
    types.Add(AllTypes());
    if (m_fontList)
        for (const auto& info : *m_fontList)
            if (types.Index(info->GetType()) == wxNOT_FOUND)
                types.Add(info->GetType());
    m_types->Append(types);
}

// ---- records and controls ----

bool d2aTextPropDlgExt::TypedPoints(double& points) const
{
    // By the field's own rule, which OK checks: its range and its one
    // decimal.
    auto* rule = dynamic_cast<d2aFloatValidator*>(m_size->GetValidator());
    // Without a validator of this class, or without a number by its rule, the method returns false
    // and leaves points untouched.
    const std::optional<double> value = rule ? rule->Number() : std::nullopt;
    if (!value)
        return false;
    points = *value;
    return true;
}

// For an empty or refused field the recorded size is used, converted back to points, so the
// preview always has a size to work with.
double d2aTextPropDlgExt::SizePoints() const
{
    double points = 0;
    if (TypedPoints(points))
        return points;
    return ToPoints(m_textChanges.GetFont().GetFontInfo().GetSize(), m_unitScale);
}

// The record's font is changed by taking a copy of its info, altering that and building a new font
// from it here. Changing the copy alone has no effect on the record.
void d2aTextPropDlgExt::RebuildFont(const d2aFontInfo& info)
{
    m_textChanges.SetFont(d2aFont(info, false));
}

void d2aTextPropDlgExt::ReportUnknownStyle(const wxString& style)
{
    // The set makes a style be reported once per dialog, although the lists are refilled often.
    // With reporting switched off, nothing is entered in it.
    if (!m_flavour.reportUnknownStyles || !m_reported.insert(style).second)
        return;
    wxFAIL_MSG(wxString::Format("Fontstyle \"%s\" is unknown.", style));
}

void d2aTextPropDlgExt::SetAlignmentButtons(int alignment)
{
    // Makes the nine toggles act as one choice. Only the low four bits are compared, so 9 with
    // further flags above them still presses the first toggle. SetValue sends no event, so OnAlign
    // is not entered again.
    for (int id = ID_ALIGN_FIRST; id <= ID_ALIGN_LAST; ++id)
        GetAnchor(id)->SetValue(AlignmentOf(id) == (alignment & 0xF));
}

void d2aTextPropDlgExt::TransferColour(bool toRecord)
{
    if (toRecord) {
        // With no colour selected the record is left alone, and texts of different colours keep
        // their own.
        if (m_colourBox->GetSelection() != wxNOT_FOUND)
            m_extStroke.SetColour(m_colourBox->m_colour);
        return;
    }
    // Without a line stroke the box is disabled and emptied; a line stroke without a set colour
    // leaves the box as it is.
    const bool line = m_extStroke.IsLine();
    m_colourBox->Enable(line);
    if (!line)
        m_colourBox->SetSelection(wxNOT_FOUND);
    else if (m_extStroke.IsColourSet())
        m_colourBox->SetColour(m_extStroke.GetColour());
}

void d2aTextPropDlgExt::InitControls()
{
    // A copy, so it keeps the values the texts came with even when the steps below change the
    // record.
    const d2aFontInfo info = m_textChanges.GetFont().GetFontInfo();
    if (m_textChanges.GetSameSize()) {
        const wxString text = SizeText(ToPoints(info.GetSize(), m_unitScale));
        // SetValue sends a text event, and OnSizeText then clears the size list, so the matching
        // entry has to be selected after it.
        m_size->SetValue(text);
        SelectShown(*m_sizes, FindNoCase(*m_sizes, text));
    }
    if (m_textChanges.GetSameType() && !m_types->IsEmpty()) {
        // A type that is not in the list falls back to the first entry.
        const int found = FindNoCase(*m_types, info.GetType());
        m_types->SetSelection(found == wxNOT_FOUND ? 0 : found);
    } else if (!m_textChanges.GetSameType() && m_flavour.defaultToFreetype) {
        const int found = FindNoCase(*m_types, freetypeType);
        if (found == wxNOT_FOUND)
            wxFAIL_MSG(m_flavour.where);
        else {
            m_types->SetSelection(found);
            // Texts of different types are moved to the FreeType type and from here on count as
            // having the same type.
            d2aFontInfo typed = info;
            typed.SetType(freetypeType);
            RebuildFont(typed);
            m_textChanges.SetSameType(true);
        }
    }
    if (m_textChanges.GetSameAlignment()) {
        SetAlignmentButtons(m_textChanges.GetAlignmentValue());
        m_alignBbox->SetValue((m_textChanges.GetAlignmentValue() & wxBASELINE) != 0);
    }
    if (m_textChanges.GetSameTextFlags()) {
        m_frame->SetValue((m_textChanges.GetTextFlagsValue() & 0x80) != 0);
        m_fillBackground->SetValue((m_textChanges.GetTextFlagsValue() & 0x40) != 0);
    }
    // With different names nothing is selected here, and DoChangeFontName takes its path for an
    // empty name.
    if (m_textChanges.GetSameName() && !m_names->IsEmpty()) {
        int found = FindNoCase(*m_names, info.GetName());
        if (found == wxNOT_FOUND)
            found = FindNoCase(*m_names, SelectedText(*m_names));
        SelectShown(*m_names, found == wxNOT_FOUND ? 0 : found);
    }
    // Asks the record again, since the type may just have been set above. The name list already
    // holds the FreeType names, so only other types need the refill by DoChangeType.
    if (m_textChanges.GetFont().GetFontInfo().GetType() == freetypeType)
        DoChangeFontName();
    else
        DoChangeType();
}

void d2aTextPropDlgExt::DoChangeType()
{
    const wxString type = SelectedText(*m_types);
    // Kept for the refill: Clear takes the selection away.
    const wxString remembered = SelectedText(*m_names);
    m_names->Clear();
    m_names->Append(GetFontNames(type));
    // Tries the recorded name, then the one selected before, then the first entry. With different
    // names the list stays unselected, so that the texts are not forced to one font.
    if (!m_names->IsEmpty() && m_textChanges.GetSameName()) {
        int found = FindNoCase(*m_names, m_textChanges.GetFont().GetFontInfo().GetName());
        if (found == wxNOT_FOUND)
            found = FindNoCase(*m_names, remembered);
        SelectShown(*m_names, found == wxNOT_FOUND ? 0 : found);
    }
    DoChangeFontName();
}

void d2aTextPropDlgExt::DoChangeFontName()
{
    const wxString type = SelectedText(*m_types);
    const wxString name = SelectedText(*m_names);
    m_styles->Clear();
    wxArrayString shown;
    // A selected name goes into the record at once and counts for all texts. Without one, the
    // styles offered are those the record lists for the texts.
    if (!name.empty()) {
        d2aFontInfo info = m_textChanges.GetFont().GetFontInfo();
        info.SetName(name);
        RebuildFont(info);
        m_textChanges.SetSameName(true);
        if (m_fontList)
            for (const auto& entry : *m_fontList) {
                if (!Fits(*entry, type, name))
                    continue;
                const wxString& text = ShownStyle(entry->GetStyle());
                // A style without a shown name cannot be chosen: it is reported, if the flavour
                // asks for it, and left out.
                if (text.empty())
                    ReportUnknownStyle(entry->GetStyle());
                else if (shown.Index(text) == wxNOT_FOUND)
                    shown.Add(text);
            }
    } else
        for (const wxString& style : m_textChanges.GetStyles())
            if (const wxString& text = ShownStyle(style); !text.empty())
                shown.Add(text);
    m_styles->Append(shown);
    // Keeps the recorded style if the new family has it. Otherwise no style is selected, and
    // UpdatePreview shows the face nearest to regular.
    if (!m_styles->IsEmpty() && m_textChanges.GetSameStyle()) {
        const wxString style = m_textChanges.GetFont().GetFontInfo().GetStyle();
        const wxString& text = ShownStyle(style);
        if (text.empty())
            ReportUnknownStyle(style);
        else if (const int found = FindNoCase(*m_styles, text); found != wxNOT_FOUND) {
            m_styles->SetSelection(found);
            m_textChanges.SetStyle(style);
        }
    }
    UpdatePreview();
}

void d2aTextPropDlgExt::UpdatePreview()
{
    const wxString type = SelectedText(*m_types);
    const wxString name = SelectedText(*m_names);
    const wxString style = StyleOf(SelectedText(*m_styles));
    // Cleared first and set again only by an exact match, as OnOK depends on it.
    m_fontFound = false;
    const d2aFontInfo* exact = nullptr;
    // Without a style the sample shows the family's regular face, as the
    // texts get it: the first face of a family may well be its bold one.
    const d2aFontInfo* fallback = nullptr;
    int fallbackDistance = 0;
    if (m_fontList)
        for (const auto& info : *m_fontList) {
            if (!Fits(*info, type, name))
                continue;
            // The first entry with the chosen style ends the search, even if a fallback was found
            // before it.
            if (info->GetStyle() == style) {
                exact = info.get();
                break;
            }
            // The fallback is only for a missing choice. A chosen style that no entry has leads to
            // the font of the habitat's text template, or to a default font.
            if (!style.empty())
                continue;
            const int distance = d2aFontDistanceFromRegular(*info);
            // The strict comparison keeps the earlier of two equal faces: distances 3, 1, 1 select
            // the second entry.
            if (!fallback || distance < fallbackDistance) {
                fallback = info.get();
                fallbackDistance = distance;
            }
        }
    const double units = ToUnits(SizePoints(), m_unitScale);
    d2aFont font;
    if (exact) {
        // A copy takes the size, so the shared font list stays unchanged.
        d2aFontInfo info = *exact;
        info.SetSize(units);
        RebuildFont(info);
        m_textChanges.SetFontSet(true);
        m_fontFound = true;
        font = m_textChanges.GetFont();
    } else if (fallback) {
        // Only shown in the sample: the record is not touched, so a merely suggested face is not
        // applied to the texts as a chosen one.
        d2aFontInfo info = *fallback;
        info.SetSize(units);
        font = d2aFont(info, false);
    } else if (m_habitat && m_habitat->GetTextTemplateObject())
        font = m_habitat->GetTextTemplateObject()->GetFont();
    m_sample->SetFont(font, 0.1);
    m_sample->SetPending(true);
    const bool aligned = m_textChanges.GetSameAlignment();
    // While the alignments differ, the sample uses a fixed one, and the toggles stay as they are.
    const int alignment = aligned ? m_textChanges.GetAlignmentValue() : wxMINX | wxMAXY | wxBASELINE_CONTRA;
    if (m_sample->GetAlignment() != alignment)
        m_sample->SetAlignment(alignment);
    m_sample->SetTextFlags(aligned ? int(m_textChanges.GetTextFlagsValue()) : 0x40);
    // Black stands in while no colour is selected; the record's colour is not changed by this.
    const wxColour colour = m_colourBox->GetSelection() != wxNOT_FOUND ? m_colourBox->m_colour : *wxBLACK;
    m_sample->SetStroke(d2aStroke(colour, 0.0, d2aSTROKE_SOLID));
    LayoutPreview();
}

void d2aTextPropDlgExt::LayoutPreview()
{
    // The background shows only for texts filled to their box's height.
    const d2aFill& background = m_backgroundBox->m_fill;
    // Passes null instead of a background when the fill has no data.
    FitSample(m_textChanges.GetAlignmentValue(), background.GetData() ? &background : nullptr);
}

// ---- handlers ----

void d2aTextPropDlgExt::OnInitDialog(wxInitDialogEvent& event)
{
    // The base stroke has to be in place before TransferColour reads the stroke record.
    d2aStroke base(wxColour(0, 0, 0), 0.3, d2aSTROKE_SOLID);
    base.SetJoin(wxJOIN_MITER);
    base.SetCap(wxCAP_BUTT);
    m_extStroke.SetBaseStroke(base);
    TransferColour(false);
    // A fill is shown only if it may be edited and the record has one; otherwise the box keeps its
    // initial state.
    if (m_withFill && m_extFill.IsSet())
        m_backgroundBox->SetFill(m_extFill.GetFill());
    InitControls();
    // Follows InitControls, so that the filled controls count for the size, and comes before
    // centring, which needs the final size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Skip lets wxWidgets run its own initialisation of the dialog after this.
    event.Skip();
}

void d2aTextPropDlgExt::OnSize(wxSizeEvent& event)
{
    event.Skip();
    LayoutPreview();
}

void d2aTextPropDlgExt::OnColour(wxCommandEvent&)
{
    // Only the sample changes here; the choice reaches the records when OnOK runs.
    UpdatePreview();
}

void d2aTextPropDlgExt::OnChangeType(wxCommandEvent&)
{
    DoChangeType();
}

void d2aTextPropDlgExt::OnChangeFontName(wxCommandEvent&)
{
    DoChangeFontName();
}

void d2aTextPropDlgExt::OnChangeStyle(wxCommandEvent&)
{
    const wxString style = StyleOf(SelectedText(*m_styles));
    if (!style.empty()) {
        // With different names no list entry can match in UpdatePreview, so the style is put into
        // the record's font here. With a common name, UpdatePreview builds the font from the
        // matching entry instead.
        if (!m_textChanges.GetSameName()) {
            d2aFontInfo info = m_textChanges.GetFont().GetFontInfo();
            info.SetStyle(style);
            info.SetExtra(wxString());
            RebuildFont(info);
            m_textChanges.SetFontSet(true);
        }
        m_textChanges.SetStyle(style);
    }
    UpdatePreview();
}

void d2aTextPropDlgExt::OnSelectSize(wxCommandEvent&)
{
    const int index = m_sizes->GetSelection();
    if (index == wxNOT_FOUND)
        return;
    const wxString text = m_sizes->GetString(unsigned(index));
    m_size->SetValue(text);
    // The text event of SetValue made OnSizeText clear the selection, so it is restored.
    m_sizes->SetSelection(index);
    double points = 0;
    text.ToCDouble(&points);
    d2aFontInfo info = m_textChanges.GetFont().GetFontInfo();
    info.SetSize(ToUnits(points, m_unitScale));
    RebuildFont(info);
    // Marks the size as shared, so the choice also applies to texts whose sizes differed.
    m_textChanges.SetSameSize(true);
    UpdatePreview();
}

void d2aTextPropDlgExt::OnSizeText(wxCommandEvent&)
{
    // A typed size need not be in the list; OnSelectSize sets its selection again after this ran.
    m_sizes->SetSelection(wxNOT_FOUND);
    // A valid size typed applies to every text, also to texts of different
    // sizes, whose record has the size off until now.
    double points = 0;
    // A text event can arrive before the sample is made, so m_sample is tested first. Text that
    // breaks the field's rule leaves the recorded size alone.
    if (m_sample && TypedPoints(points)) {
        d2aFontInfo info = m_textChanges.GetFont().GetFontInfo();
        const double units = ToUnits(points, m_unitScale);
        // Compared in whole units, so retyping 12 as 12.0 does not rebuild the font, unless the
        // sizes differed between the texts.
        if (info.GetSize() != units || !m_textChanges.GetSameSize()) {
            info.SetSize(units);
            RebuildFont(info);
            m_textChanges.SetSameSize(true);
        }
    }
    if (m_sample)
        UpdatePreview();
}

void d2aTextPropDlgExt::OnAlign(wxCommandEvent& event)
{
    int alignment = m_textChanges.GetAlignmentValue();
    // A toggle sets the anchor, while the check box keeps the recorded one and changes only the
    // baseline flags.
    if (event.GetId() >= ID_ALIGN_FIRST && event.GetId() <= ID_ALIGN_LAST)
        alignment = AlignmentOf(event.GetId());
    // An anchor value replaces all flags, so the baseline choice is applied after it, with one of
    // the two flags set and the other cleared.
    if (m_alignBbox->GetValue())
        alignment = (alignment | wxBASELINE) & ~wxBASELINE_CONTRA;
    else
        alignment = (alignment | wxBASELINE_CONTRA) & ~wxBASELINE;
    m_textChanges.SetAlignment(alignment);
    // Clicking a pressed toggle releases it; this presses it again, so one anchor stays chosen.
    SetAlignmentButtons(alignment);
    UpdatePreview();
}

void d2aTextPropDlgExt::OnTextFlags(wxCommandEvent&)
{
    // Clears just the two bits the boxes stand for. Flags 0x5a with only the frame ticked become
    // 0x1a and then 0x9a.
    unsigned flags = m_textChanges.GetTextFlagsValue() & ~0xC0u;
    if (m_frame->GetValue())
        flags |= 0x80;
    if (m_fillBackground->GetValue())
        flags |= 0x40;
    m_textChanges.SetTextFlags(flags);
    UpdatePreview();
}

void d2aTextPropDlgExt::OnSearchPath(wxCommandEvent&)
{
    d2aFontSearchPathDialog folders(this);
    if (folders.ShowModal() != wxID_OK || !m_fontList)
        return;
    // Changes the caller's own list, and the new fonts remain in it even if this dialog is
    // cancelled later.
    m_fontList->clear();
    d2aFont::GetInfoList(*m_fontList);
    // Read before FillTypes drops the selection. A type that no longer exists is replaced by the
    // first entry.
    const wxString type = SelectedText(*m_types);
    FillTypes();
    if (!m_types->IsEmpty()) {
        const int found = FindNoCase(*m_types, type);
        m_types->SetSelection(found == wxNOT_FOUND ? 0 : found);
    }
    DoChangeType();
}

void d2aTextPropDlgExt::OnOK(wxCommandEvent&)
{
    // A size that is no number of the field is refused with its range, not
    // replaced by the size the texts had; a field that came empty (texts of
    // different sizes) may stay so.
    const bool noChange = m_size->GetValue().empty() && !m_textChanges.GetSameSize();
    // Validated here by hand, because this handler does not skip the event and wxWidgets' own OK
    // handling, which would validate, does not run.
    if (!noChange && m_size->GetValidator() && !m_size->GetValidator()->Validate(this))
        return;
    // No face matched exactly, usually because no style was chosen. The record then gets name,
    // type and size from the list, while the style stays marked as not shared. With no name
    // selected nothing fits and the font is left as it is.
    if (!m_fontFound && m_fontList) {
        const wxString type = SelectedText(*m_types);
        const wxString name = SelectedText(*m_names);
        const double units = ToUnits(SizePoints(), m_unitScale);
        for (const auto& entry : *m_fontList) {
            if (!Fits(*entry, type, name))
                continue;
            d2aFontInfo info = *entry;
            info.SetSize(units);
            RebuildFont(info);
            m_textChanges.SetFontSet(true);
            m_textChanges.SetSameStyle(false);
        }
    }
    TransferColour(true);
    // Without a selection the fill record stays untouched, and so do fills that differ between the
    // texts.
    if (m_withFill && m_backgroundBox->GetSelection() != wxNOT_FOUND)
        m_extFill.Set(m_backgroundBox->m_fill);
    EndModal(wxID_OK);
}
