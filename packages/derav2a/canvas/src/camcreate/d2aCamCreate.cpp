/*
 * Asks for the make-up of a new cameleon and builds it. The constructor has the window made and
 * CreateControls fill it; nothing is built until OnOke, which takes the name and lets Build read
 * the other controls. The result is held in m_cameleon before the modal loop ends, so the opener
 * can fetch it with GetCameleon after ShowModal has returned. Cancelling builds nothing.
 */
#include <derav2a/canvas/src/camcreate/d2aCamCreate.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCamCreate, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCamCreate, wxDialog)
    EVT_BUTTON(d2aCamCreate::ID_OKE, d2aCamCreate::OnOke)
    EVT_BUTTON(d2aCamCreate::ID_CANCEL, d2aCamCreate::OnCancel)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

void CamHelp(wxWindow* control, const wxString& help, const wxString& tip)
{
    control->SetHelpText(help);
    control->SetToolTip(tip);
}

// A grey-yellow text at the origin telling what to draw there.
d2aText* CamHint(const char* text)
{
    // The shared default font is a pointer that may be null, in which case a default constructed
    // font is used. The caller has to append the returned text to a drawing.
    const d2aFont font = d2aDefaultFont ? *d2aDefaultFont : d2aFont();
    auto* hint = new d2aText(text, 0, 0, font, 0, false, 9);
    hint->SetStrokeColour(wxColour(124, 124, 1));
    return hint;
}

} // namespace

d2aCamCreate::d2aCamCreate(wxWindow* parent, d2aHabitat* habitat, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
    : m_habitat(habitat)
{
    // The base dialog was default constructed, so no window exists at this point. CreateControls
    // goes along as a callback because its controls need the created dialog as their parent.
    d2aCreateToolDialog(*this, parent, id, caption.empty() ? _("camcreate") : caption, pos, size, style,
                        [this] { CreateControls(); });
}

// Defined here, where d2aCameleon is a complete type; the header only declares it, and the smart
// pointer member needs more than that to release it.
d2aCamCreate::~d2aCamCreate() = default;

void d2aCamCreate::CreateControls()
{
    // The dialog owns this sizer after SetSizer, and the nested sizers through it. The controls
    // are child windows destroyed with the dialog, so the member pointers own nothing.
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, _("Cameleon Name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 5);
    // The last argument is the window name, not the contents: the field starts empty, and OnOke
    // does nothing until it is filled.
    m_name = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "d2aCameleon");
    CamHelp(m_name, _("Name of the d2aCameleon to create"), _("Name of the d2aCameleon to create"));
    nameRow->Add(m_name, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(nameRow, 1, wxEXPAND | wxALL, 5);

    auto* portRow = new wxBoxSizer(wxHORIZONTAL);
    auto* portLabel = new wxStaticText(this, wxID_ANY, _("Number of ports:"));
    CamHelp(portLabel,
            _("Number of port to create on symbol (can be modified later on)\nWhen not 0, a symbol will be "
              "automatically created. This the user can modify.\n"),
            _("Number of port to create on symbol (can be modified laterb on)"));
    portRow->Add(portLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_ports = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100,
                             0, "wxSpinCtrl");
    d2aRefuseDecimalMark(*m_ports);
    CamHelp(m_ports, _("The number of ports to generate on symbol, can be modified later on"),
            _("The number of ports to generate on symbol, can be modified later on"));
    portRow->Add(m_ports, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(portRow, 0, wxALL, 5);

    // Each call also adds its box to the main sizer, so the order of the calls is the order on the
    // screen.
    const auto box = [&](const wxString& label, const wxString& help, const wxString& tip, const char* name,
                         bool checked) {
        auto* made = new wxCheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, name);
        made->SetValue(checked);
        CamHelp(made, help, tip);
        top->Add(made, 0, wxALL, 5);
        return made;
    };
    m_symbol = box(_("Symbol"), _("Create a symbol appearance"), _("Create a symbol"), "symbol", true);
    m_diagram = box(_("Diagram"), _("Create a diagram appearance"), _("Create a diagram"), "diagram", true);
    m_gui = box(_("Graphical Interface"), _("Create a GUI Apperance"), _("Create a GUI"), "gui", false);

    auto* instance = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, _("Instanciation"), wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
        wxHORIZONTAL);
    // The radio buttons are children of the static box, not of the dialog, as wxWidgets wants for
    // controls inside a wxStaticBoxSizer.
    wxWindow* group = instance->GetStaticBox();
    const auto radio = [&](const wxString& label, const wxString& help, long style) {
        auto* made = new wxRadioButton(group, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, style);
        CamHelp(made, help, help);
        instance->Add(made, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return made;
    };
    // wxRB_GROUP starts the group; the two buttons made next without it join the same group, so
    // selecting one clears the others. Another radio button put between them would join as well.
    m_instSymbol =
        radio(_("Instanciate Symbol"),
              _("Create an instance of the new d2aCameleon in current view, using the symbol"), wxRB_GROUP);
    m_instDiagram =
        radio(_("Instanciate Diagram"),
              _("Create an instance of the new d2aCameleon in current view, using the Diagram"), 0);
    m_noInstance = radio(_("No instance"), _("No instance will be added"), 0);
    m_instSymbol->SetValue(true);
    top->Add(instance, 0, wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_oke =
        new wxButton(this, ID_OKE, _("Oke"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Oke");
    m_oke->SetDefault();
    buttons->Add(m_oke, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_cancel = new wxButton(this, ID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "Cancel");
    buttons->Add(m_cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

d2aCameleon* d2aCamCreate::Build(const wxString& name) const
{
    // All sizes below are multiples of the grid distance, so frame and ports scale with it;
    // without a habitat the unit is 1.
    const double u = m_habitat ? m_habitat->GetCameleonGridDistance() : 1.0;
    auto* cameleon = new d2aCameleon(name, 0, 0, m_habitat);
    if (m_symbol->GetValue()) {
        auto* symbol = new d2aSymbol(cameleon, 0, 0);
        cameleon->AddAppearance(symbol);
        d2aCanvasObject* root = symbol->GetDrawing()->GetRootObject();
        const int ports = m_ports->GetValue();
        if (ports > 0) {
            // The height leaves two port steps more than there are ports: with u 1 and 4 ports it
            // is 18, and the ports get y 3, 6, 9 and 12. Their names count from 0, so "amp" gets
            // amp_0 to amp_3.
            auto* frame = new d2aRect(0, 0, 30 * u, 3 * u * (ports + 2), 0, 0);
            frame->SetPending(true);
            frame->SetGeneratePins(false);
            root->Append(frame);
            d2aPinClass* standard = d2aPinClass::GetClassByName("standard");
            for (int i = 0; i < ports; ++i) {
                auto* port = new d2aPort(root, 0, 0, wxString::Format("%s_%d", name, i), standard, standard);
                // Turned while it still lies at the origin: a half turn about that point after the
                // move would carry the port to the opposite side.
                port->Rotate(180);
                // This is a local copy of the matrix, so the move takes effect through
                // SetTransformMatrix.
                d2aAffineMatrix matrix = port->GetTransformMatrix();
                matrix.Translate(0, 3 * u * (i + 1));
                port->SetTransformMatrix(matrix);
                port->SetPending(true);
                root->Append(port);
            }
        } else {
            root->Append(CamHint("No contents yet, draw a symbol wih port here"));
        }
    }
    // Independent of the symbol, and moved by -6 grid units in y so that the two appearances do
    // not share an origin. With both boxes off the cameleon is returned with no appearance added
    // here.
    if (m_diagram->GetValue()) {
        auto* diagram = new d2aDiagram(cameleon, 0, 0);
        d2aAffineMatrix matrix = diagram->GetTransformMatrix();
        matrix.Translate(0, -6 * u);
        diagram->SetTransformMatrix(matrix);
        diagram->SetPending(true);
        diagram->GetDrawing()->GetRootObject()->Append(CamHint("No contents yet, draw a diagram with port"));
        cameleon->AddAppearance(diagram);
    }
    return cameleon;
}

void d2aCamCreate::OnOke(wxCommandEvent&)
{
    const wxString name = m_name->GetValue();
    // The event is not skipped, so the default handling of wxID_OK does not close the dialog
    // either: it stays open for a name.
    if (name.empty())
        return;
    // The opener announces the cameleon: it reaches the cameleon root once.
    m_cameleon = Build(name);
    EndModal(wxID_OK);
}

// m_cameleon is left untouched, so GetCameleon still gives null when Oke has not run.
void d2aCamCreate::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}
