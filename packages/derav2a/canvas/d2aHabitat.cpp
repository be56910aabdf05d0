/*
 * Fills a shared settings object with defaults and hands its layer table, templates and current
 * styles to drawings and tools. The constructor and DoClone both go through Initialize, which
 * builds the layer table first because the drawing templates depend on it. The text template and
 * the object's own fill, stroke and font form two parallel style sets, and one flag decides which
 * of them the getters return. Setters of current styles store first and then signal through the
 * canvas globals, so a handler that reads back sees the new value. The curve and display
 * tolerances are process-wide, so a change made through one habitat holds for all of them.
 */
#include <derav2a/canvas/d2aHabitat.h>

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aHabitat, d2aObject);

// wxNewId gives these ids out at run time, so they can be compared with an event's id but not used
// as case labels or stored between runs.
const d2aSignal d2aHabitat::FillChanged = wxNewId();
const d2aSignal d2aHabitat::StrokeChanged = wxNewId();
const d2aSignal d2aHabitat::FontChanged = wxNewId();
const d2aSignal d2aHabitat::LayerChanged = wxNewId();
const d2aSignal d2aHabitat::TargetChanged = wxNewId();
const d2aSignal d2aHabitat::PathTypeChanged = wxNewId();
const d2aSignal d2aHabitat::ContourWidthChanged = wxNewId();
const d2aSignal d2aHabitat::TextFillChanged = wxNewId();
const d2aSignal d2aHabitat::TextStrokeChanged = wxNewId();
const d2aSignal d2aHabitat::TextFontChanged = wxNewId();
const int d2aHabitat::SymbolEditorId = wxNewId();

namespace
{

// One value for the whole process, kept in a function so that it is initialized on first call,
// whatever the order in which other static objects are built.
double& PolygonToArcAberration()
{
    static double aberration = 1.0;
    return aberration;
}

// A copy of the stock style, or a default-constructed one while the stock pointer is null, so that
// a habitat can be made before the stock styles exist.
template <class Style> Style StockOr(const Style* stock)
{
    return stock ? *stock : Style();
}

} // namespace

d2aHabitat::d2aHabitat()
{
    Initialize(nullptr);
}

// Defined here rather than in the header, which only forward-declares the classes its smart
// pointers hold.
d2aHabitat::~d2aHabitat() = default;

d2aObject* d2aHabitat::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    // A habitat is shared by reference; a copy starts from the defaults with
    // this habitat's layer table.
    auto* copy = new d2aHabitat;
    // The constructor has already run Initialize with the default table; this second run replaces
    // that table by a clone of ours. If this habitat has no table, the copy gets the default one
    // again.
    copy->Initialize(m_layers.Get());
    return copy;
}

void d2aHabitat::Initialize(d2aLayers* layers)
{
    // ACCUR() divides this by 10000, so by default points closer than 1e-10 in x and in y count as
    // one place.
    m_accuracy = 1e-6;
    if (layers) {
        d2aObject* clone = layers->Clone(clone_deep);
        auto* table = dynamic_cast<d2aLayers*>(clone);
        wxASSERT_MSG(table, "the clone of a layer table must be a d2aLayers");
        // In builds without asserts a clone of the wrong class is deleted and a new table takes
        // its place, so m_layers is never null after this step.
        m_layers = table ? table : new d2aLayers;
        if (!table)
            delete clone;
    } else {
        auto* table = new d2aLayers;
        table->AddDefaultLayer();
        // Starts at 1 because AddDefaultLayer has supplied layer 0; the names run from "layer 1"
        // to "layer 19".
        for (int i = 1; i < 20; ++i) {
            auto* info = new d2aLayerInfo(static_cast<std::uint16_t>(i), wxString::Format("layer %d", i));
            table->Append(info);
        }
        table->SetPending(true);
        m_layers = table;
    }

    m_selectStroke = d2aStroke(wxColour(255, 255, 0), 2, d2aSTROKE_SOLID);
    m_selectFill = StockOr(d2aStockFillTransparent);
    // The second selection and the highlight start with the same look but are separate members: a
    // later SetSelectStroke leaves them alone.
    m_select2Stroke = m_selectStroke;
    m_select2Fill = m_selectFill;
    m_highlightStroke = m_selectStroke;
    m_highlightFill = m_selectFill;
    m_defaultStroke = d2aStroke(wxColour(0, 0, 0), 0, d2aSTROKE_SOLID);
    m_defaultFill = StockOr(d2aStockFillTransparent);

    m_selectionDistance = 2;
    m_hitMargin = 2;
    m_toolHitMargin = 0;
    m_unitsScale = 1;
    m_unitsAccuracy = 0.001;
    m_normalizeScale = 1;
    m_units = "non";
    m_unitsMeasure = "non";
    m_snapFactor = d2aUnitValue(1e-7);
    m_booleanGrid = 100;
    m_offsetAberration = d2aUnitValue(1e-6);
    m_offsetAmount = d2aUnitValue(5e-4);
    m_maxLineMerge = d2aUnitValue(0.001);
    m_windingRule = true;
    m_roundFactor = 1.5;
    m_smoothAberration = d2aUnitValue(1e-7);
    m_linkHoles = false;
    // These defaults divide by m_unitsScale, which must therefore be set above; with a scale of 1
    // each comes to 1. They are worked out once here, and SetUnitsScale does not recompute them.
    m_radiusMin = d2aUnitValue(1 / m_unitsScale / m_unitsScale);
    m_radiusMax = d2aUnitValue(1 / m_unitsScale / m_unitsScale);
    m_conversionAberration = d2aUnitValue(1 / m_unitsScale);
    m_arcConversionAberration = d2aUnitValue(1 / m_unitsScale);
    m_pointDistance = d2aUnitValue(1 / m_unitsScale);
    m_pointOption = false;
    m_smallSize = d2aUnitValue(1 / m_unitsScale);
    m_clearTarget = false;
    m_groupASelectedOnly = false;
    m_groupBSelectedOnly = false;
    m_layer = 0;
    m_target = 0;
    m_contourWidth = d2aUnitValue(0);
    m_pathType = 0;
    m_font = StockOr(d2aStockFontDefault);
    // Takes m_font, so the font must be set before it.
    m_textTemplate = new d2aText(wxString(), 0, 0, m_font, 0, true, 9);
    m_textTemplateInUse = true;
    // Not what GetFill returns at first: with the text template in use, this fill shows only
    // through GetOwnFill, or after SetTextTemplateInUse(false).
    m_fill = d2aFill(wxColour(0, 149, 25), d2aFILL_HORIZONTAL_HATCH);
    m_stroke = d2aStroke(wxColour(0, 255, 0), 0, d2aSTROKE_SOLID);
    m_pinSize = 9;
    m_handleSize = 7;
    // Dropping both makes GetPin and GetHandle build new ones with the sizes just set.
    m_pin = nullptr;
    m_handle = nullptr;
    m_connectionGenerator = new d2aConnectionGenerator;

    // The templates are made after the layer table: a new drawing clones the
    // habitat's table.
    d2aSmrtPtr<d2aDrawing> empty(new d2aDrawing(wxString(), this));
    // All five slots share the one empty drawing, so a change made to it through one getter shows
    // in the others until a slot is given its own drawing.
    for (d2aSmrtPtr<d2aDrawing>& drawing : m_templates)
        drawing = empty;
}

d2aPin* d2aHabitat::GetPin()
{
    // Built on the first call and kept; the habitat holds the reference, and callers get the bare
    // pointer. The size is the one in force at that first call.
    if (!m_pin) {
        d2aPinClass* standard = d2aPinClass::GetClassByName("standard");
        if (!standard)
            standard = d2aPinClass::Standard;
        m_pin = new d2aPin(nullptr, "global", standard, 0, 0, 0, m_pinSize, m_pinSize, 0);
        m_pin->SetFill(*wxGREEN, d2aFILL_SOLID);
        m_pin->SetStroke(wxColour(66, 159, 235), 1, d2aSTROKE_SOLID);
    }
    return m_pin.Get();
}

d2aHandle* d2aHabitat::GetHandle()
{
    if (!m_handle) {
        m_handle = new d2aHandle(nullptr, 0, 0, "global", m_handleSize, m_handleSize, 0, 0);
        m_handle->SetFill(*wxCYAN, d2aFILL_SOLID);
        m_handle->SetStroke(wxColour(66, 159, 235), 1, d2aSTROKE_SOLID);
    }
    return m_handle.Get();
}

d2aConnectionGenerator* d2aHabitat::GetConnectionGenerator() const
{
    return m_connectionGenerator.Get();
}

void d2aHabitat::SetConnectionGenerator(d2aConnectionGenerator* generator)
{
    m_connectionGenerator = generator;
}

d2aRestrictionEngine* d2aHabitat::GetRestrictionEngine() const
{
    return m_restrictionEngine.Get();
}

void d2aHabitat::SetRestrictionEngine(d2aRestrictionEngine* engine)
{
    m_restrictionEngine = engine;
}

d2aLayers* d2aHabitat::GetLayerSetup() const
{
    return m_layers.Get();
}

void d2aHabitat::SetLayerSetup(d2aLayers* layers)
{
    m_layers = layers;
}

// Works as a cache behind a const method: the first call clones the table and records its change
// stamps, later calls return the same pointer while the stamps still match, and after a layer has
// changed the next call clones again. Callers share the result and must not modify it. Null if
// there is no table.
d2aLayers* d2aHabitat::GetLayerSnapshot() const
{
    if (!m_layers)
        return nullptr;
    if (!m_layersSnapshot || !m_layers->IsAsRecorded(m_snapshotRecord)) {
        m_layersSnapshot = static_cast<d2aLayers*>(m_layers->Clone(clone_deep));
        // A table of a drawing would hand its clone that drawing.
        m_layersSnapshot->SetRootRecursive(nullptr);
        // Recorded together with the clone, so that the stamps describe exactly the state that was
        // copied.
        m_layers->RecordChanges(m_snapshotRecord);
    }
    return m_layersSnapshot.Get();
}

bool d2aHabitat::LoadLayers(const wxString& filename)
{
    if (!m_layers)
        m_layers = new d2aLayers;
    // The file is looked up before the table is touched, so a wrong name reports an error and
    // returns false with the layers intact.
    d2aPathList& path = d2aCanvasGlobal::GetConfigSearchPath();
    const wxString found = path.FindValidPath(filename, false, d2aPathList::VariablesOnly);
    if (found.empty()) {
        // The table keeps its layers: a drawing without layers is of no use.
        TheGeneralGlobal->ReportErrorF(d2aError_NotSpecified,
                                       _("Path to layers settings file %s not found in path %s"), filename,
                                       path.GetAsString());
        return false;
    }
    return m_layers->LoadLayers(found);
}

d2aDrawing* d2aHabitat::GetCameleonTemplate() const
{
    return m_templates[0].Get();
}

d2aDrawing* d2aHabitat::GetSymbolTemplate() const
{
    return m_templates[1].Get();
}

d2aDrawing* d2aHabitat::GetDrawingTemplate() const
{
    return m_templates[2].Get();
}

void d2aHabitat::SetDrawingTemplate(d2aDrawing* drawing)
{
    // Null is ignored, so this call cannot empty the slot.
    if (drawing)
        m_templates[2] = drawing;
}

void d2aHabitat::SetTemplates(d2aDrawing* general, d2aDrawing* symbol, d2aDrawing* diagram,
                              d2aDrawing* buildIn)
{
    // Unlike SetDrawingTemplate, this stores null pointers too, and the matching getter then
    // returns null.
    m_templates[0] = general;
    m_templates[1] = symbol;
    m_templates[2] = diagram;
    m_templates[3] = buildIn;
    m_templates[4] = general;
}

d2aDrawing* d2aHabitat::GetBuildInTemplate() const
{
    return m_templates[3].Get();
}

// ------------------------------------------------------------------- styles

void d2aHabitat::Signal(d2aSignal signal)
{
    // Without canvas globals there is nobody to tell; the setting itself has already been stored
    // by the caller.
    if (!d2aCanvasGlobals)
        return;
    d2aComEvent event(this, signal);
    d2aCanvasGlobals->ProcessEvent(event);
}

d2aCanvasObject* d2aHabitat::GetLineBegin() const
{
    return m_lineBegin.Get();
}

d2aCanvasObject* d2aHabitat::GetLineEnd() const
{
    return m_lineEnd.Get();
}

void d2aHabitat::SetLineBegin(d2aCanvasObject* object)
{
    m_lineBegin = object;
}

void d2aHabitat::SetLineEnd(d2aCanvasObject* object)
{
    m_lineEnd = object;
}

d2aText* d2aHabitat::GetTextTemplateObject() const
{
    return m_textTemplate.Get();
}

void d2aHabitat::SetTextTemplateObject(d2aText* text)
{
    // Null is ignored because the style getters and the SetText setters use the template without a
    // check.
    if (text)
        m_textTemplate = text;
}

const d2aFill& d2aHabitat::GetFill() const
{
    return m_textTemplateInUse ? m_textTemplate->GetFill() : m_fill;
}

const d2aStroke& d2aHabitat::GetStroke() const
{
    return m_textTemplateInUse ? m_textTemplate->GetStroke() : m_stroke;
}

const d2aFont& d2aHabitat::GetFont() const
{
    return m_textTemplateInUse ? m_textTemplate->GetFont() : m_font;
}

// Changes only the habitat's own fill. While the text template is in use, GetFill goes on
// returning the template's fill, although FillChanged is sent.
void d2aHabitat::SetFill(const d2aFill& fill)
{
    m_fill = fill;
    Signal(FillChanged);
}

void d2aHabitat::SetStroke(const d2aStroke& stroke)
{
    m_stroke = stroke;
    Signal(StrokeChanged);
}

void d2aHabitat::SetFont(const d2aFont& font)
{
    m_font = font;
    Signal(FontChanged);
}

// The template always takes the fill. In use, it alone changes and TextFillChanged is sent;
// otherwise the own fill follows through SetFill, which sends FillChanged. Either way one signal
// goes out and GetFill returns the new fill. Stroke and font work alike.
void d2aHabitat::SetTextFill(const d2aFill& fill)
{
    m_textTemplate->SetFill(fill);
    if (m_textTemplateInUse) {
        Signal(TextFillChanged);
        return;
    }
    SetFill(fill);
}

void d2aHabitat::SetTextStroke(const d2aStroke& stroke)
{
    m_textTemplate->SetStroke(stroke);
    if (m_textTemplateInUse) {
        Signal(TextStrokeChanged);
        return;
    }
    SetStroke(stroke);
}

void d2aHabitat::SetTextFont(const d2aFont& font)
{
    m_textTemplate->SetFont(font, 0.1);
    if (m_textTemplateInUse) {
        Signal(TextFontChanged);
        return;
    }
    SetFont(font);
}

void d2aHabitat::SetLayer(std::uint16_t layer, bool useLayerStyle)
{
    m_layer = layer;
    if (useLayerStyle) {
        // The null styles stand for "as the layer". LayerChanged is the only signal sent for this,
        // so listeners that show the own fill or stroke have to read them again on it.
        m_fill = StockOr(d2aStockFillNull);
        m_stroke = StockOr(d2aStockStrokeNull);
    }
    Signal(LayerChanged);
}

void d2aHabitat::SetTarget(std::uint16_t target)
{
    m_target = target;
    Signal(TargetChanged);
}

void d2aHabitat::SetPathType(int pathType)
{
    m_pathType = pathType;
    Signal(PathTypeChanged);
}

void d2aHabitat::SetContourWidth(const d2aUnitValue& width)
{
    m_contourWidth = width;
    Signal(ContourWidthChanged);
}

// ----------------------------------------------------------------- geometry

void d2aHabitat::SetConversionAberration(const d2aUnitValue& value)
{
    m_conversionAberration = value;
    PolygonToArcAberration() = value.GetValue();
}

void d2aHabitat::SetArcConversionAberration(const d2aUnitValue& value)
{
    m_arcConversionAberration = value;
    d2aGlobal::ArcToLineAberration = value.GetValue();
}

void d2aHabitat::SetCurveAberrations(double polygonToArc, double arcToPolygon)
{
    PolygonToArcAberration() = polygonToArc;
    d2aGlobal::ArcToLineAberration = arcToPolygon;
}

double d2aHabitat::GetPolygonToArcAberration()
{
    return PolygonToArcAberration();
}

void d2aHabitat::SetDisplayAberration(double aberration)
{
    d2aGlobal::DisplayAberration = aberration;
}

double d2aHabitat::GetDisplayAberration()
{
    return d2aGlobal::DisplayAberration;
}

bool d2aHabitat::EditCanvasObject(wxEvent*, d2aCanvasObject*)
{
    return false;
}
