#include "dialogs/DialogStyle.h"

#include "common/ConfigPelko.h"
#include "dialogs/StyleComboBoxes.h"
#include "model/ZoConnectionRules.h"
#include "model/Zoco.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/dialogs/d2aExtStyleCollect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/intl.h>

DialogStyle::DialogStyle(wxWindow* parent, bool global, bool withFill, bool withLayer)
{
    const Texts texts{_("Linie und Füllung"),
                      _("Globale Linie und Füllung"),
                      _("Linie"),
                      _("Füllung"),
                      _("Art:"),
                      _("Ecken:"),
                      _("Farbe:"),
                      _("Abschlüsse:"),
                      _("Strichstärke (mm):"),
                      _("OK"),
                      _("Abbrechen")};
    // The rows stand close together: the labels' and boxes' own borders
    // space them.
    GridSpacing spacing;
    spacing.gap = wxSize(0, 0);
    spacing.emptyCell = wxSize(10, 10);
    Build(parent, texts, global, withFill, withLayer, m_customColors.Data(), spacing);
}

d2aStrokeStyleComboBox* DialogStyle::NewStyleBox(wxWindow* parent, bool withLayer)
{
    return new StrokeStyleComboBox(parent, ID_STYLE, withLayer);
}

d2aColorComboBox* DialogStyle::NewColourBox(wxWindow* parent, wxColour*)
{
    return new ColorComboBox(parent, ID_COLOUR, false, &m_customColors);
}

d2aFillComboBox* DialogStyle::NewFillBox(wxWindow* parent, bool withLayer, wxColour*)
{
    return new FillComboBox(parent, ID_FILL, withLayer, &m_customColors);
}

// ---- collectors ----

namespace
{

bool IsElement(const d2aCanvasObject& object)
{
    return wxDynamicCast(&object, Zoco) != nullptr;
}

// Signal wires begin at the program's wire pin class.
bool IsSignalWire(const d2aCanvasObject& object)
{
    const auto* wire = wxDynamicCast(&object, d2aWirePolylineL);
    return wire && ZoWirePin && wire->GetWireBeginPinClass() == ZoWirePin;
}

} // namespace

int CollectExtStroke(d2aExtStroke& ext, const d2aCanvasObjectList& objects, d2aCanvasOFlagsMask mask,
                     d2aLayers* layers)
{
    return d2aSetExtStroke(ext, &objects, mask, layers, [](const d2aCanvasObject& object) {
        return IsElement(object) || IsSignalWire(object);
    });
}

int CollectExtFill(d2aExtFill& ext, const d2aCanvasObjectList& objects, d2aCanvasOFlagsMask mask,
                   d2aLayers* layers)
{
    return d2aSetExtFill(ext, &objects, mask, layers, IsElement);
}

// ---- callers ----

bool ZoShowModalWithCustomColors(wxDialog& dialog, CustomColors& colours, bool backToSettings)
{
    ConfigPelko* config = ConfigPelko::Exists() ? ConfigPelko::Get() : nullptr;
    if (config)
        colours = config->m_customColors;
    const bool ok = dialog.ShowModal() == wxID_OK;
    if (config && backToSettings)
        config->m_customColors = colours;
    return ok;
}

bool ZoRunDialogStyle(ZoStyleRecords& records, double unitScale)
{
    DialogStyle dialog(d2aDialogParent(), records.global, records.withFill, false);
    dialog.m_unitScale = unitScale;
    dialog.m_extStroke = records.stroke;
    dialog.SetExtFill(records.fill);
    const bool ok = ZoShowModalWithCustomColors(dialog, dialog.m_customColors);
    if (ok) {
        records.stroke = dialog.m_extStroke;
        records.fill = dialog.m_extFill;
    }
    return ok;
}

namespace
{

// The root's children that are not texts, with every child's Bin2 cleared.
d2aCanvasObjectList ShapesOf(d2aCanvasObject& root)
{
    d2aCanvasObjectList shapes;
    if (!root.GetChildObjectList())
        return shapes;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList()) {
        if (!child)
            continue;
        child->SetBin2(false);
        if (!wxDynamicCast(child.Get(), d2aText))
            shapes.push_back(child);
    }
    return shapes;
}

// Leaves selected only what the dialog changes: the children it took.
void DeselectUntaken(d2aCanvasObject& root)
{
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        if (child && !child->GetBin2()) {
            child->SetSelected(false);
            child->SetSelected2(false);
        }
}

bool SubmitExtMask(d2aDrawing& drawing, d2aCanvasObject& root, const ZoStyleRecords& records)
{
    return drawing.GetCanvasCommandProcessor()->Submit(
        new d2aCommand_SetFillStrokeExtMask(&root, records.stroke, records.fill, d2aCanvasOFlags::Selected));
}

} // namespace

bool ZoEditSelectedExtStyle(d2aDrawingPart* part, d2aCanvasObject* edited)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    if (!drawing || !root)
        return false;
    const d2aCanvasObjectList shapes = ShapesOf(*root);
    ZoStyleRecords records;
    const int strokes =
        CollectExtStroke(records.stroke, shapes, d2aCanvasOFlags::Selected, drawing->GetLayerSetup());
    const int fills =
        CollectExtFill(records.fill, shapes, d2aCanvasOFlags::Selected, drawing->GetLayerSetup());
    if (root->GetChildObjectList())
        DeselectUntaken(*root);
    if (edited && wxDynamicCast(edited, d2aText))
        edited = nullptr;
    d2aHabitat* habitat = drawing->GetHabitat();
    const bool collected = strokes + fills > 0;
    if (collected)
        records.withFill = fills > 0;
    else if (edited) {
        records.fill.Set(edited->GetFill());
        records.stroke.Set(edited->GetStroke());
    } else if (habitat) {
        records.fill.Set(habitat->GetOwnFill());
        records.stroke.Set(habitat->GetOwnStroke());
        records.global = true;
    } else
        return false;

    if (!ZoRunDialogStyle(records, drawing->GetUnitsScale()))
        return false;
    if (collected)
        return SubmitExtMask(*drawing, *root, records);
    if (edited) {
        // Selected for the command only, which changes the selected children.
        const bool wasSelected = edited->GetSelected();
        edited->SetSelected(true);
        const bool done = SubmitExtMask(*drawing, *root, records);
        edited->SetSelected(wasSelected);
        return done;
    }
    habitat->SetFill(records.fill.Get(habitat->GetOwnFill()));
    habitat->SetStroke(records.stroke.Get(habitat->GetOwnStroke()));
    if (ConfigPelko::Exists()) {
        ConfigPelko::Get()->m_globalFill = habitat->GetOwnFill();
        ConfigPelko::Get()->m_globalStroke = habitat->GetOwnStroke();
    }
    return true;
}
