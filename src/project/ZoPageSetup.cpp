#include "project/ZoPageSetup.h"

#include "common/ZoNotebook.h"
#include "common/ZoValidators.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoPageSettingsCommand.h"
#include "project/ZoView.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/numformatter.h>
#include <wx/panel.h>
#include <wx/paper.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include <algorithm>
#include <cmath>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(ZoPageSetupDialogData, wxPageSetupDialogData);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoPageSetupDialog, wxPageSetupDialogBase)
    EVT_COMBOBOX(ZoPageSetupDialog::ID_PAPER, ZoPageSetupDialog::OnPaperOrOrientation)
    EVT_RADIOBOX(ZoPageSetupDialog::ID_ORIENTATION, ZoPageSetupDialog::OnPaperOrOrientation)
    EVT_COMMAND_RANGE(ZoPageSetupDialog::ID_MARGIN_LEFT, ZoPageSetupDialog::ID_MARGIN_BOTTOM, wxEVT_TEXT,
                      ZoPageSetupDialog::OnMargin)
    EVT_COMMAND_RANGE(ZoPageSetupDialog::ID_HEADER_POSITION, ZoPageSetupDialog::ID_FOOTER_POSITION, wxEVT_TEXT,
                      ZoPageSetupDialog::OnText)
    EVT_COMMAND_RANGE(ZoPageSetupDialog::ID_PAGES_X, ZoPageSetupDialog::ID_PAGES_Y, wxEVT_TEXT,
                      ZoPageSetupDialog::OnPages)
    EVT_COMMAND_RANGE(ZoPageSetupDialog::ID_HEADER_LEFT, ZoPageSetupDialog::ID_FOOTER_RIGHT, wxEVT_TEXT,
                      ZoPageSetupDialog::OnText)
    EVT_COMMAND_RANGE(ZoPageSetupDialog::ID_HEADER_BUTTON, ZoPageSetupDialog::ID_LAST_BUTTON, wxEVT_BUTTON,
                      ZoPageSetupDialog::OnFieldButton)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

using ZoMmValidator = d2aFloatValidator;

const char* const zoFieldTooltips[HeaderFooterData::FieldCount] = {
    wxTRANSLATE("Seitennummer einfügen"), wxTRANSLATE("Anzahl der Seiten einfügen"),
    wxTRANSLATE("Datum einfügen"),        wxTRANSLATE("Uhrzeit einfügen"),
    wxTRANSLATE("Dateiname einfügen"),    wxTRANSLATE("Dateipfad einfügen")};

// The six margin and distance fields, in the order the range update walks
// them, with whether their extent is the page's width.
struct ZoMmField {
    int id;
    bool across;
};
const ZoMmField zoMmFields[] = {
    {ZoPageSetupDialog::ID_MARGIN_LEFT, true},      {ZoPageSetupDialog::ID_MARGIN_RIGHT, true},
    {ZoPageSetupDialog::ID_MARGIN_TOP, false},      {ZoPageSetupDialog::ID_MARGIN_BOTTOM, false},
    {ZoPageSetupDialog::ID_HEADER_POSITION, false}, {ZoPageSetupDialog::ID_FOOTER_POSITION, false}};

bool ZoIsHeaderField(int id)
{
    return id >= ZoPageSetupDialog::ID_HEADER_LEFT && id < ZoPageSetupDialog::ID_FOOTER_LEFT;
}

bool ZoIsTextField(int id)
{
    return id >= ZoPageSetupDialog::ID_HEADER_LEFT && id <= ZoPageSetupDialog::ID_FOOTER_RIGHT;
}

// The 16 x 16 picture of a field button: a sheet of paper with its sign.
wxBitmap ZoFieldIcon(int field)
{
    wxBitmap bitmap(16, 16, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    const wxPen blue(*wxBLUE, 1);
    switch (field) {
    case HeaderFooterData::Seite:
    case HeaderFooterData::Seiten: {
        dc.DrawRectangle(2, 1, 12, 14);
        dc.SetPen(blue);
        const int signs = field == HeaderFooterData::Seite ? 1 : 2;
        for (int i = 0; i < signs; ++i) {
            const int x = signs == 1 ? 6 : 4 + 5 * i;
            dc.DrawLine(x, 5, x, 11);
            dc.DrawLine(x + 2, 5, x + 2, 11);
            dc.DrawLine(x - 1, 7, x + 4, 7);
            dc.DrawLine(x - 1, 9, x + 4, 9);
        }
        break;
    }
    case HeaderFooterData::Datum:
        dc.DrawRectangle(1, 2, 14, 13);
        dc.SetBrush(*wxRED_BRUSH);
        dc.DrawRectangle(1, 2, 14, 4);
        dc.DrawText("1", 6, 5);
        break;
    case HeaderFooterData::Zeit:
        dc.SetPen(blue);
        dc.DrawCircle(8, 8, 6);
        dc.DrawLine(8, 8, 8, 4);
        dc.DrawLine(8, 8, 11, 8);
        break;
    case HeaderFooterData::Datei:
        dc.DrawRectangle(3, 1, 10, 14);
        break;
    default:
        dc.SetBrush(wxBrush(wxColour(240, 200, 80)));
        dc.DrawRectangle(1, 6, 14, 9);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(5, 1, 8, 11);
        break;
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// A group box whose fields stand in a grid of label and field.
wxSizer* ZoFieldGroup(wxWindow* parent, const wxString& title,
                      std::initializer_list<std::pair<wxString, wxWindow*>> rows)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, title);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    for (const auto& [label, field] : rows) {
        grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  parent->FromDIP(5));
        field->Reparent(box->GetStaticBox());
        grid->Add(field, 1, wxEXPAND | wxALL, parent->FromDIP(5));
    }
    box->Add(grid, 1, wxEXPAND);
    return box;
}

} // namespace

// ----------------------------------------------------------------- record

bool ZoPageSetupDialogData::ToPageSetup(ZoDrawing::PageSetup& setup) const
{
    const wxSize paper = GetPaperSize();
    if (paper.x <= 0 || paper.y <= 0)
        return false;
    setup.header.SetTexts(m_header.GetLeft(), m_header.GetMiddle(), m_header.GetRight());
    setup.footer.SetTexts(m_footer.GetLeft(), m_footer.GetMiddle(), m_footer.GetRight());
    setup.pageWidth = paper.x;
    setup.pageHeight = paper.y;
    setup.pagesx = m_pagesX;
    setup.pagesy = m_pagesY;
    setup.orientation =
        GetPrintData().GetOrientation() == wxLANDSCAPE ? ZoDrawing::Landscape : ZoDrawing::Portrait;
    setup.marginTopLeftX = GetMarginTopLeft().x;
    setup.marginTopLeftY = GetMarginTopLeft().y;
    setup.marginBottomRightX = GetMarginBottomRight().x;
    setup.marginBottomRightY = GetMarginBottomRight().y;
    setup.headerPosition = m_headerPosition;
    setup.footerPosition = m_footerPosition;
    return true;
}

// ----------------------------------------------------------------- dialog

ZoPageSetupDialog::ZoPageSetupDialog(wxWindow* parent, ZoPageSetupDialogData* data, ZoDrawing* drawing)
    : wxPageSetupDialogBase(parent, wxID_ANY, _("Seite einrichten"), wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL),
      m_drawing(drawing)
{
    if (data)
        m_data = static_cast<const wxPageSetupDialogData&>(*data);
    CreateControls();
    SetAutoLayout(true);
    GetSizer()->Fit(this);
    SetMinSize(GetSize());
    Centre();
    InitDialog();
    for (int id = ID_HEADER_LEFT; id <= ID_FOOTER_RIGHT; ++id) {
        GetField(id)->Bind(wxEVT_KEY_DOWN, &ZoPageSetupDialog::OnKeyDown, this);
        GetField(id)->Bind(wxEVT_KILL_FOCUS, &ZoPageSetupDialog::OnKillFocus, this);
    }
}

ZoPageSetupDialog::~ZoPageSetupDialog()
{
    for (int id = ID_HEADER_LEFT; id <= ID_FOOTER_RIGHT; ++id)
        if (wxTextCtrl* field = GetField(id)) {
            field->Unbind(wxEVT_KEY_DOWN, &ZoPageSetupDialog::OnKeyDown, this);
            field->Unbind(wxEVT_KILL_FOCUS, &ZoPageSetupDialog::OnKillFocus, this);
        }
}

wxTextCtrl* ZoPageSetupDialog::GetField(int id) const
{
    return wxDynamicCast(FindWindow(id), wxTextCtrl);
}

void ZoPageSetupDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_notebook = new ZoNotebook(this, wxID_ANY);
    m_notebook->AddPage(CreatePaperPage(m_notebook), _("Seite einrichten"));
    m_notebook->AddPage(CreateGridPage(m_notebook), _("Zeichenfläche"));
    m_notebook->AddPage(CreateTextPage(m_notebook, true), _("Kopfzeile"));
    m_notebook->AddPage(CreateTextPage(m_notebook, false), _("Fußzeile"));
    const wxColour background = m_notebook->GetThemeBackgroundColour();
    if (background.IsOk())
        for (PrevCanvas* preview : m_previews)
            preview->SetBackgroundColour(background);
    top->Add(m_notebook, 1, wxEXPAND | wxALL, FromDIP(5));
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    // Enter in a field confirms the dialog as OK does.
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Abbrechen")));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(5));
    SetSizer(top);
}

wxWindow* ZoPageSetupDialog::CreatePaperPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    const int b = FromDIP(5);
    auto mmField = [&](int id) {
        // Unbounded until the first transfer gives the page's ranges.
        ZoMmValidator validator(1, nullptr, wxNUM_VAL_DEFAULT);
        validator.SetRange(0, 1e9);
        return new wxTextCtrl(page, id, wxString(), wxDefaultPosition, FromDIP(wxSize(80, -1)), 0, validator);
    };
    wxArrayString papers;
    for (size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); ++i)
        papers.Add(wxThePrintPaperDatabase->Item(i)->GetName());
    auto* paperBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Papierformat"));
    m_paper = new wxComboBox(paperBox->GetStaticBox(), ID_PAPER, wxString(), wxDefaultPosition, wxDefaultSize,
                             papers, wxCB_READONLY);
    paperBox->Add(m_paper, 0, wxEXPAND | wxALL, b);
    const wxString orientations[] = {_("Hochformat"), _("Querformat")};
    m_orientation = new wxRadioBox(page, ID_ORIENTATION, _("Ausrichtung"), wxDefaultPosition, wxDefaultSize,
                                   2, orientations, 1, wxRA_SPECIFY_COLS);
    m_orientation->SetSelection(0);
    wxSizer* distances = ZoFieldGroup(
        page, _("Kopf-/Fußzeile (mm)"),
        {{_("Kopfzeile:"), mmField(ID_HEADER_POSITION)}, {_("Fußzeile:"), mmField(ID_FOOTER_POSITION)}});
    wxSizer* margins = ZoFieldGroup(page, _("Seitenränder (mm)"),
                                    {{_("Links:"), mmField(ID_MARGIN_LEFT)},
                                     {_("Rechts:"), mmField(ID_MARGIN_RIGHT)},
                                     {_("Oben:"), mmField(ID_MARGIN_TOP)},
                                     {_("Unten:"), mmField(ID_MARGIN_BOTTOM)}});
    auto* leftOfMargins = new wxBoxSizer(wxVERTICAL);
    leftOfMargins->Add(m_orientation, 0, wxEXPAND | wxALL, 2 * b);
    leftOfMargins->Add(distances, 0, wxEXPAND | wxALL, 2 * b);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(leftOfMargins, 0, wxEXPAND);
    row->Add(margins, 0, wxEXPAND | wxALL, 2 * b);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(paperBox, 0, wxEXPAND | wxALL, 2 * b);
    column->Add(row, 0, wxEXPAND);
    m_previews[0] =
        new PrevCanvas(page, this, 1, wxDefaultPosition, FromDIP(wxSize(280, -1)), wxFULL_REPAINT_ON_RESIZE);
    m_previews[0]->SetMinSize(FromDIP(wxSize(280, 100)));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(column, 0, wxEXPAND);
    sizer->Add(m_previews[0], 1, wxEXPAND);
    page->SetSizer(sizer);
    return page;
}

wxWindow* ZoPageSetupDialog::CreateGridPage(wxWindow* parent)
{
    auto* page = new wxPanel(parent, wxID_ANY);
    auto pagesField = [&](int id) {
        d2aIntegerValidator validator(nullptr);
        validator.SetRange(1, ZoDrawing::MaxPages);
        return new wxTextCtrl(page, id, wxString(), wxDefaultPosition, FromDIP(wxSize(80, -1)), 0, validator);
    };
    wxSizer* counts =
        ZoFieldGroup(page, _("Seitenanzahl"),
                     {{_("Horizontal:"), pagesField(ID_PAGES_X)}, {_("Vertikal:"), pagesField(ID_PAGES_Y)}});
    m_previews[1] =
        new PrevCanvas(page, this, 2, wxDefaultPosition, FromDIP(wxSize(450, 285)), wxFULL_REPAINT_ON_RESIZE);
    m_previews[1]->SetMinSize(FromDIP(wxSize(450, 285)));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(counts, 0, wxALL, 2 * FromDIP(5));
    sizer->Add(m_previews[1], 1, wxEXPAND);
    page->SetSizer(sizer);
    return page;
}

wxWindow* ZoPageSetupDialog::CreateTextPage(wxWindow* parent, bool header)
{
    auto* page = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    const int b = FromDIP(5);
    const int firstId = header ? ID_HEADER_LEFT : ID_FOOTER_LEFT;
    const wxString labels[] = {_("Linker Bereich"), _("Mittlerer Bereich"), _("Rechter Bereich")};
    const long labelAlign[] = {wxALIGN_LEFT, wxALIGN_CENTRE_HORIZONTAL, wxALIGN_RIGHT};
    const long textAlign[] = {wxTE_LEFT, wxTE_CENTRE, wxTE_RIGHT};
    auto* fields = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 3; ++i) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(
            new wxStaticText(page, wxID_ANY, labels[i], wxDefaultPosition, wxDefaultSize, labelAlign[i]), 0,
            wxEXPAND | wxBOTTOM, b);
        auto* field =
            new wxTextCtrl(page, firstId + i, wxString(), wxDefaultPosition,
                           i == 0 ? FromDIP(wxSize(-1, 80)) : wxDefaultSize, wxTE_MULTILINE | textAlign[i]);
        column->Add(field, 1, wxEXPAND);
        fields->Add(column, 1, wxEXPAND | wxALL, b);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const int firstButton = header ? ID_HEADER_BUTTON : ID_FOOTER_BUTTON;
    for (int field = 0; field < HeaderFooterData::FieldCount; ++field) {
        auto* button = new wxBitmapButton(page, firstButton + field, ZoFieldIcon(field));
        button->SetToolTip(wxGetTranslation(zoFieldTooltips[field]));
        buttons->Add(button, 0, wxALL, b);
    }
    const int kind = header ? 3 : 4;
    m_previews[kind - 1] = new PrevCanvas(page, this, kind, wxDefaultPosition, FromDIP(wxSize(300, 120)),
                                          wxFULL_REPAINT_ON_RESIZE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fields, 0, wxEXPAND);
    sizer->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(new wxStaticText(page, wxID_ANY, _("Vorschau:")), 0, wxLEFT | wxRIGHT, b);
    sizer->Add(m_previews[kind - 1], 1, wxEXPAND | wxALL, b);
    page->SetSizer(sizer);
    return page;
}

// ----------------------------------------------------------------- transfers

void ZoPageSetupDialog::SetMillimetres(int id, double value)
{
    GetField(id)->SetValue(wxNumberFormatter::ToString(value, 1, wxNumberFormatter::Style_None));
}

double ZoPageSetupDialog::ReadMillimetres(int id, bool limited) const
{
    const wxTextCtrl* field = GetField(id);
    double value = 0;
    if (!field || !d2aReadDecimal(field->GetValue(), value))
        return 0;
    if (auto* validator =
            limited ? dynamic_cast<ZoMmValidator*>(const_cast<wxTextCtrl*>(field)->GetValidator()) : nullptr)
        value = std::clamp(value, validator->GetMin(), validator->GetMax());
    return value;
}

int ZoPageSetupDialog::ReadPages(int id) const
{
    long value = 1;
    const wxTextCtrl* field = GetField(id);
    if (!field || !wxNumberFormatter::FromString(field->GetValue(), &value))
        value = 1;
    return int(std::clamp(value, 1L, long(ZoDrawing::MaxPages)));
}

bool ZoPageSetupDialog::IsLandscape() const
{
    return m_orientation->GetSelection() == 1;
}

const wxPrintPaperType* ZoPageSetupDialog::GetSelectedPaper() const
{
    const int selection = m_paper->GetSelection();
    return selection == wxNOT_FOUND ? nullptr : wxThePrintPaperDatabase->Item(size_t(selection));
}

wxSize ZoPageSetupDialog::GetOrientedPaper() const
{
    const wxPrintPaperType* paper = GetSelectedPaper();
    if (!paper)
        return wxSize(0, 0);
    const wxSize size = paper->GetSize();
    return IsLandscape() ? wxSize(size.y, size.x) : size;
}

void ZoPageSetupDialog::SelectPaper(double widthMm, double heightMm, int paperId)
{
    // Looked up in tenths: the lookup takes what lies within a millimetre,
    // and a size cut to whole millimetres first may miss it.
    wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(
        wxSize(int(std::lround(widthMm * 10)), int(std::lround(heightMm * 10))));
    if (!paper && paperId != wxPAPER_NONE)
        paper = wxThePrintPaperDatabase->FindPaperType(wxPaperSize(paperId));
    m_paper->SetSelection(wxNOT_FOUND);
    for (size_t i = 0; paper && i < wxThePrintPaperDatabase->GetCount(); ++i)
        if (wxThePrintPaperDatabase->Item(i) == paper)
            m_paper->SetSelection(int(i));
}

bool ZoPageSetupDialog::Validate()
{
    // Checked here rather than by the validators alone: they leave fields
    // alone that stand on a notebook page not shown.
    std::vector<int> ids;
    for (const ZoMmField& entry : zoMmFields)
        ids.push_back(entry.id);
    ids.push_back(ID_PAGES_X);
    ids.push_back(ID_PAGES_Y);
    for (int id : ids) {
        wxTextCtrl* field = GetField(id);
        double value = 0, minimum = 0, maximum = 0;
        if (auto* mm = dynamic_cast<ZoMmValidator*>(field->GetValidator())) {
            minimum = mm->GetMin();
            maximum = mm->GetMax();
        } else if (auto* pages = dynamic_cast<d2aIntegerValidator*>(field->GetValidator())) {
            minimum = pages->GetMin();
            maximum = pages->GetMax();
        } else {
            continue;
        }
        // A distance has one decimal, which the toolkit's filter kept as
        // typed but a paste did not: 0,05 would be stored as 0,0.
        const int digits = id == ID_PAGES_X || id == ID_PAGES_Y ? 0 : 1;
        if (d2aReadFieldNumber(field->GetValue(), digits, minimum, maximum, value))
            continue;
        for (size_t page = 0; page < m_notebook->GetPageCount(); ++page)
            if (m_notebook->GetPage(page)->IsDescendant(field))
                m_notebook->SetSelection(page);
        // The page counts take whole numbers, and say so; a distance with
        // a decimal too many is told so, which its range does not tell.
        const bool whole = id == ID_PAGES_X || id == ID_PAGES_Y;
        const wxString low = wxNumberFormatter::ToString(minimum, whole ? 0 : 1);
        const wxString high = wxNumberFormatter::ToString(maximum, whole ? 0 : 1);
        const wxString message =
            whole ? wxString::Format(_("Nur ganze Zahlen zwischen %s und %s."), low, high)
            : d2aHasDecimalsTooMany(field->GetValue(), digits, minimum, maximum)
                ? ZODecimalsMessage(low, high, unsigned(digits))
                : wxString::Format(_("Der Wert muss zwischen %s und %s liegen."), low, high);
        wxMessageBox(message, _("Seite einrichten"), wxOK | wxICON_ERROR, this);
        field->SetFocus();
        field->SelectAll();
        return false;
    }
    return true;
}

bool ZoPageSetupDialog::TransferDataToWindow()
{
    if (m_drawing)
        TransferDataFromDrawing();
    else
        TransferDataFromRecord();
    UpdateMarginRanges();
    return true;
}

void ZoPageSetupDialog::TransferDataFromDrawing()
{
    const ZoDrawing& d = *m_drawing;
    SetMillimetres(ID_MARGIN_LEFT, d.GetMarginLeft() / 10.0);
    SetMillimetres(ID_MARGIN_TOP, d.GetMarginTop() / 10.0);
    SetMillimetres(ID_MARGIN_RIGHT, d.GetMarginRight() / 10.0);
    SetMillimetres(ID_MARGIN_BOTTOM, d.GetMarginBottom() / 10.0);
    m_orientation->SetSelection(d.GetOrientation() == ZoDrawing::Portrait ? 0 : 1);
    const wxSize paper(int(d.GetPageWidth()), int(d.GetPageHeight()));
    SelectPaper(d.GetPageWidth(), d.GetPageHeight(), m_data.GetPrintData().GetPaperId());
    // With no paper known OK keeps the drawing's.
    if (!GetSelectedPaper())
        m_data.SetPaperSize(paper);
    SetMillimetres(ID_HEADER_POSITION, d.GetHeaderPosition() / 10.0);
    SetMillimetres(ID_FOOTER_POSITION, d.GetFooterPosition() / 10.0);
    GetField(ID_PAGES_X)->SetValue(wxString::Format("%d", d.GetPagesX()));
    GetField(ID_PAGES_Y)->SetValue(wxString::Format("%d", d.GetPagesY()));
    m_data.m_header.SetTexts(d.GetHeader().GetLeft(), d.GetHeader().GetMiddle(), d.GetHeader().GetRight());
    m_data.m_footer.SetTexts(d.GetFooter().GetLeft(), d.GetFooter().GetMiddle(), d.GetFooter().GetRight());
    const HeaderFooterData* const records[] = {&m_data.m_header, &m_data.m_footer};
    for (int group = 0; group < 2; ++group) {
        const wxString texts[] = {records[group]->GetLeft(), records[group]->GetMiddle(),
                                  records[group]->GetRight()};
        for (int i = 0; i < 3; ++i) {
            wxString shown = texts[i];
            HeaderFooterData::ToGUIFormat(shown);
            GetField((group == 0 ? ID_HEADER_LEFT : ID_FOOTER_LEFT) + i)->ChangeValue(shown);
        }
    }
    for (int id : {int(ID_HEADER_LEFT), int(ID_FOOTER_LEFT)}) {
        GetField(id)->SetFocus();
        GetField(id)->SetInsertionPointEnd();
    }
    // Both fields lie on pages not shown, whose windows take no keys yet:
    // with the focus left there the toolkit dropped every key, Escape and
    // Enter too, until the user clicked into the dialog. The keys go to
    // the page shown.
    if (wxWindow* shown = m_notebook->GetCurrentPage())
        shown->SetFocus();
}

void ZoPageSetupDialog::TransferDataFromRecord()
{
    SetMillimetres(ID_MARGIN_LEFT, m_data.GetMarginTopLeft().x / 10.0);
    SetMillimetres(ID_MARGIN_TOP, m_data.GetMarginTopLeft().y / 10.0);
    SetMillimetres(ID_MARGIN_RIGHT, m_data.GetMarginBottomRight().x / 10.0);
    SetMillimetres(ID_MARGIN_BOTTOM, m_data.GetMarginBottomRight().y / 10.0);
    m_orientation->SetSelection(m_data.GetPrintData().GetOrientation() == wxPORTRAIT ? 0 : 1);
    SelectPaper(m_data.GetPaperSize().x, m_data.GetPaperSize().y, m_data.GetPrintData().GetPaperId());
    GetField(ID_HEADER_POSITION)->SetValue("0");
    GetField(ID_FOOTER_POSITION)->SetValue("0");
}

void ZoPageSetupDialog::UpdateMarginRanges()
{
    // With no paper selected the fields keep their last limits.
    const wxSize paper = GetOrientedPaper();
    if (paper.x <= 0 || paper.y <= 0)
        return;
    for (const ZoMmField& entry : zoMmFields) {
        const int extent = (entry.across ? paper.x : paper.y) / 10;
        ZoMmValidator validator(1, nullptr, wxNUM_VAL_DEFAULT);
        validator.SetRange(0, extent * 0.5);
        GetField(entry.id)->SetValidator(validator);
    }
    for (const ZoMmField& entry : zoMmFields) {
        const int half = entry.across ? paper.x / 20 : (paper.y / 10) / 2;
        double value = 0;
        if (d2aReadDecimal(GetField(entry.id)->GetValue(), value) && value > half)
            GetField(entry.id)->SetValue(wxString::Format("%d", half));
    }
}

bool ZoPageSetupDialog::TransferDataFromWindow()
{
    auto tenths = [this](int id) { return int(ReadMillimetres(id, true) * 10); };
    m_data.SetMarginTopLeft(wxPoint(tenths(ID_MARGIN_LEFT), tenths(ID_MARGIN_TOP)));
    m_data.SetMarginBottomRight(wxPoint(tenths(ID_MARGIN_RIGHT), tenths(ID_MARGIN_BOTTOM)));
    m_data.m_headerPosition = tenths(ID_HEADER_POSITION);
    m_data.m_footerPosition = tenths(ID_FOOTER_POSITION);
    m_data.GetPrintData().SetOrientation(IsLandscape() ? wxLANDSCAPE : wxPORTRAIT);
    if (const wxPrintPaperType* paper = GetSelectedPaper()) {
        m_data.SetPaperSize(wxSize(paper->GetWidth() / 10, paper->GetHeight() / 10));
        m_data.GetPrintData().SetPaperId(paper->GetId());
    }
    m_data.m_pagesX = ReadPages(ID_PAGES_X);
    m_data.m_pagesY = ReadPages(ID_PAGES_Y);
    UpdateHeaderFooterData();
    return true;
}

void ZoPageSetupDialog::UpdateHeaderFooterData()
{
    wxString texts[6];
    for (int i = 0; i < 6; ++i) {
        texts[i] = GetField(ID_HEADER_LEFT + i)->GetValue();
        texts[i].Replace("\n", wxString());
        texts[i].Replace("\r", wxString());
        HeaderFooterData::FromGUIFormat(texts[i]);
    }
    m_data.m_header.SetTexts(texts[0], texts[1], texts[2]);
    m_data.m_footer.SetTexts(texts[3], texts[4], texts[5]);
}

// ----------------------------------------------------------------- events

void ZoPageSetupDialog::OnPaperOrOrientation(wxCommandEvent&)
{
    UpdateMarginRanges();
    m_previews[0]->Refresh();
}

void ZoPageSetupDialog::OnMargin(wxCommandEvent&)
{
    m_previews[0]->Refresh();
}

void ZoPageSetupDialog::OnPages(wxCommandEvent&)
{
    m_previews[1]->Refresh();
}

void ZoPageSetupDialog::OnKeyDown(wxKeyEvent& event)
{
    // One line only: Enter adds no line break, it confirms the dialog as in
    // every other field.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        EmulateButtonClickIfPresent(wxID_OK);
        return;
    }
    event.Skip();
}

void ZoPageSetupDialog::OnKillFocus(wxFocusEvent& event)
{
    m_lastFocusHeader = FieldMemory();
    m_lastFocusFooter = FieldMemory();
    auto* field = wxDynamicCast(event.GetEventObject(), wxTextCtrl);
    if (field && ZoIsTextField(field->GetId())) {
        FieldMemory& memory = ZoIsHeaderField(field->GetId()) ? m_lastFocusHeader : m_lastFocusFooter;
        memory.field = field;
        // The caret stands at either end of a selection (at its end after a
        // drag or Shift+Right): the selection's start is where a field
        // button replaces it.
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        memory.insertion = from < to ? from : field->GetInsertionPoint();
        memory.selected = from < to ? field->GetRange(from, to) : wxString();
    }
    event.Skip();
}

void ZoPageSetupDialog::OnText(wxCommandEvent& event)
{
    const int id = event.GetId();
    // The toolkit sends this while a paste or an insertion at the caret is
    // still putting its text in: a field changed now pulls the text from
    // under the insertion, which then ends the program. The line breaks go
    // once it is done; the record never holds them.
    if (ZoIsTextField(id) && event.GetString().find_first_of("\r\n") != wxString::npos)
        CallAfter([this, id] { DropLineBreaks(id); });
    if (id == ID_HEADER_POSITION || id == ID_FOOTER_POSITION)
        m_previews[0]->Refresh();
    else if (ZoIsTextField(id))
        m_previews[ZoIsHeaderField(id) ? 2 : 3]->Refresh();
    UpdateHeaderFooterData();
}

void ZoPageSetupDialog::DropLineBreaks(int id)
{
    wxTextCtrl* field = GetField(id);
    const wxString text = field->GetValue();
    const long caret = field->GetInsertionPoint();
    wxString kept;
    long keptCaret = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        if (text[i] == '\n' || text[i] == '\r')
            continue;
        kept += text[i];
        if (long(i) < caret)
            ++keptCaret;
    }
    if (kept == text)
        return;
    field->ChangeValue(kept);
    field->SetInsertionPoint(keptCaret);
    m_previews[ZoIsHeaderField(id) ? 2 : 3]->Refresh();
    UpdateHeaderFooterData();
}

void ZoPageSetupDialog::OnFieldButton(wxCommandEvent& event)
{
    const bool header = event.GetId() < ID_FOOTER_BUTTON;
    const int field = event.GetId() - (header ? ID_HEADER_BUTTON : ID_FOOTER_BUTTON);
    wxString placeholder = HeaderFooterData::GetFieldTextUni(field);
    HeaderFooterData::ToGUIFormat(placeholder);
    const FieldMemory& memory = header ? m_lastFocusHeader : m_lastFocusFooter;
    if (!memory.field) {
        wxLogDebug(header ? "m_last_focus_header" : "m_last_focus_footer");
        return;
    }
    wxTextCtrl* target = memory.field;
    wxString text = target->GetValue();
    const size_t at = std::min<size_t>(size_t(std::max(0L, memory.insertion)), text.length());
    if (!memory.selected.empty())
        text.erase(at, memory.selected.length());
    text.insert(at, placeholder);
    target->SetValue(text);
    target->SetFocus();
    target->SetInsertionPoint(long(at + placeholder.length()));
}

// ----------------------------------------------------------------- the command

bool ZoPageSetupDialog::EditPageSetup(wxWindow* parent, wxPageSetupDialogData& record, d2aView* view)
{
    auto* zoView = wxDynamicCast(view, ZoView);
    auto* part = zoView ? wxDynamicCast(zoView->GetDrawingPart(), ZoDrawingPart) : nullptr;
    ZoDrawing* drawing = part ? part->GetZoDrawing() : nullptr;
    if (!drawing || !drawing->GetCanvasCommandProcessor())
        return false;
    auto* zoRecord = wxDynamicCast(&record, ZoPageSetupDialogData);
    ZoPageSetupDialogData plain(record);
    ZoPageSetupDialogData& target = zoRecord ? *zoRecord : plain;
    ZoDrawing::PageSetup setup;
    {
        ZoPageSetupDialog dialog(parent, &target, drawing);
        dialog.SetDocument(view->GetDocument());
        if (dialog.ShowModal() != wxID_OK)
            return false;
        target = dialog.GetZoPageSetupDialogData();
    }
    if (!zoRecord)
        record = static_cast<const wxPageSetupDialogData&>(target);
    if (!target.ToPageSetup(setup))
        return false;
    return drawing->GetCanvasCommandProcessor()->Submit(
        new d2aCommand_ZoPageSettingsDrawing(drawing, view, setup), true);
}
