#include "dialogs/DialogFont.h"

#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"
#include "dialogs/CollectTextChanges.h"
#include "dialogs/DialogStyle.h"
#include "dialogs/StyleComboBoxes.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/canvas/src/drawing/d2aTextCommands.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/intl.h>

std::vector<d2aStyleName> DialogFont::StyleNames()
{
    return {{PTR_("Medium"), _("Mittel")},
            {PTR_("Medium Italic"), _("Mittel Kursiv")},
            {PTR_("Regular"), _("Standard")},
            {PTR_("Italic"), _("Kursiv")},
            {PTR_("Bold"), _("Fett")},
            {PTR_("Bold Oblique"), _("Fett Schräg")},
            {PTR_("Bold Italic"), _("Fett Kursiv")},
            {PTR_("Light"), _("Leicht")},
            {PTR_("Light Italic"), _("Leicht Kursiv")},
            {PTR_("Black"), _("Schwarz")},
            {PTR_("Black Italic"), _("Schwarz Kursiv")},
            {PTR_("Narrow"), _("Schmal")},
            {PTR_("Roman"), _("Mager")},
            {PTR_("Condensed"), _("Bündig")},
            {PTR_("Condensed Italic"), _("Bündig Kursiv")},
            {PTR_("Condensed Bold"), _("Bündig Fett")},
            {PTR_("Condensed Oblique"), _("Bündig Schräg")},
            {PTR_("Condensed Bold Italic"), _("Bündig Fett Kursiv")},
            {PTR_("Condensed Bold Oblique"), _("Bündig Fett Schräg")},
            {PTR_("Poster Compressed"), _("Poster Komprimiert")},
            {PTR_("ExtraLight"), _("Extra Leicht")},
            {PTR_("Oblique"), _("Schräg")},
            {PTR_("Book"), _("Buch")},
            {PTR_("Demi"), _("Halb")},
            {PTR_("Demi Oblique"), _("Halb Schräg")},
            {PTR_("Demibold"), _("Halbfett")},
            {PTR_("Demibold Italic"), _("Halbfett Kursiv")},
            {PTR_("Demibold Roman"), _("Halbfett Mager")},
            {PTR_("Semilight"), _("Halbleicht")},
            {PTR_("Semibold"), _("Halbfett")}};
}

DialogFont::DialogFont(wxWindow* parent, bool global, bool withFill, d2aFontInfoList* fonts, bool withLayer)
{
    Flavour flavour;
    flavour.title = _("Schriftart");
    flavour.globalTitle = _("Globale Schriftart");
    flavour.types = "Type:";
    flavour.names = _("Schriftart:");
    flavour.styles = _("Schriftstil:");
    flavour.size = _("Größe:");
    flavour.alignment = _("Ausrichtung:");
    flavour.sample = _("Vorschau:");
    flavour.textColour = _("Schriftfarbe:");
    flavour.background = _("Hintergrundfarbe:");
    flavour.ok = _("OK");
    flavour.cancel = _("Abbrechen");
    flavour.styleNames = StyleNames();
    flavour.showTypes = false;
    flavour.showFlagBoxes = false;
    flavour.defaultToFreetype = true;
    flavour.reportUnknownStyles = false;
    flavour.searchPath = false;
    flavour.where = "DialogFont::UpdateFontData";
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    Build(habitat, parent, global, withFill, fonts, withLayer, flavour, m_customColors.Data());
}

d2aColorComboBox* DialogFont::NewColourBox(wxWindow* parent, wxColour*)
{
    return new ColorComboBox(parent, ID_COLOUR, false, &m_customColors);
}

d2aFillComboBox* DialogFont::NewBackgroundBox(wxWindow* parent, bool layerEntry, wxColour*)
{
    return new FillComboBox(parent, ID_BACKGROUND, layerEntry, &m_customColors);
}

// ---- the command ----

namespace
{

struct TextRecords {
    d2aExtStroke stroke;
    d2aExtFill fill;
    d2aTextChanges changes;
    bool global = false;
    bool withFill = true;
};

// The root's texts, with every child's Bin2 cleared.
d2aCanvasObjectList TextsOf(d2aCanvasObject& root)
{
    d2aCanvasObjectList texts;
    if (!root.GetChildObjectList())
        return texts;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList()) {
        if (!child)
            continue;
        child->SetBin2(false);
        if (wxDynamicCast(child.Get(), d2aText))
            texts.push_back(child);
    }
    return texts;
}

void FromText(TextRecords& records, const d2aText& text)
{
    records.stroke.Set(text.GetStroke());
    records.fill.Set(text.GetFill());
    records.changes.Set(text.GetFont(), unsigned(text.GetTextFlags()), text.GetAlignment(), false);
}

bool RunDialog(TextRecords& records, double unitScale, bool coloursToSettings)
{
    DialogFont dialog(d2aDialogParent(), records.global, records.withFill, &d2aAllFontInfos, false);
    dialog.m_unitScale = unitScale;
    dialog.SetExtFill(records.fill);
    dialog.m_extStroke = records.stroke;
    dialog.m_textChanges = records.changes;
    if (!ZoShowModalWithCustomColors(dialog, dialog.m_customColors, coloursToSettings))
        return false;
    records.stroke = dialog.m_extStroke;
    records.fill = dialog.m_extFill;
    records.changes = dialog.m_textChanges;
    return true;
}

bool SubmitTextGroup(d2aDrawing& drawing, d2aCanvasObject& root, const TextRecords& records)
{
    d2aCanvasCommandProcessor* processor = drawing.GetCanvasCommandProcessor();
    d2aCommandGroup* group = processor->CommandGroupStart("SetFillStrokeExtMask SetTextChangesMask");
    const bool styled = processor->Submit(
        new d2aCommand_SetFillStrokeExtMask(&root, records.stroke, records.fill, d2aCanvasOFlags::Selected));
    const bool texted = processor->Submit(new d2aCommand_SetTextChangesMask(
        &root, records.changes, records.changes.GetAlignmentValue(), d2aCanvasOFlags::Selected));
    processor->CommandGroupEnd(group);
    return styled || texted;
}

// The habitat's text style object keeps the text fill, stroke and font.
void ApplyGlobal(d2aHabitat& habitat, d2aText& style, const TextRecords& records)
{
    habitat.SetTextFill(records.fill.Get(style.GetFill()));
    habitat.SetTextStroke(records.stroke.Get(style.GetStroke()));
    habitat.SetTextFont(
        records.changes.MakeFont(style.GetFont(), records.changes.GetStyles(), wxArrayString()));
    style.SetTextFlags(int(records.changes.GetTextFlags(unsigned(style.GetTextFlags()))));
    style.SetAlignment(records.changes.GetAlignment(style.GetAlignment()));
    if (!ConfigPelko::Exists())
        return;
    ConfigPelko* config = ConfigPelko::Get();
    config->m_textFill = style.GetFill();
    config->m_textStroke = style.GetStroke();
    config->m_textFont = style.GetFont();
    config->m_textAlignment = uint32_t(style.GetAlignment());
    config->m_textFlags = uint32_t(style.GetTextFlags());
}

} // namespace

bool ZoEditSelectedTextChanges(d2aDrawingPart* part, d2aText* edited, bool coloursToSettings)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    if (!drawing || !root)
        return false;
    const d2aCanvasObjectList texts = TextsOf(*root);
    TextRecords records;
    d2aLayers* layers = drawing->GetLayerSetup();
    const int strokes = CollectExtStroke(records.stroke, texts, d2aCanvasOFlags::Selected, layers);
    const int fills = CollectExtFill(records.fill, texts, d2aCanvasOFlags::Selected, layers);
    const int taken = CollectTextChanges(records.changes, texts, d2aCanvasOFlags::Selected);
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && !child->GetBin2()) {
            child->SetSelected(false);
            child->SetSelected2(false);
        }
    const bool collected = strokes + fills + taken > 0;
    if (collected)
        records.withFill = fills > 0;
    else if (edited)
        FromText(records, *edited);
    else if (habitat && habitat->GetTextTemplateObject()) {
        FromText(records, *habitat->GetTextTemplateObject());
        records.global = true;
    } else
        return false;

    if (!RunDialog(records, drawing->GetUnitsScale(), coloursToSettings))
        return false;
    if (collected)
        return SubmitTextGroup(*drawing, *root, records);
    if (edited) {
        const bool wasSelected = edited->GetSelected();
        edited->SetSelected(true);
        const bool done = SubmitTextGroup(*drawing, *root, records);
        edited->SetSelected(wasSelected);
        return done;
    }
    ApplyGlobal(*habitat, *habitat->GetTextTemplateObject(), records);
    return true;
}
