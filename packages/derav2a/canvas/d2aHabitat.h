// The settings and templates that a drawing and its objects fall back on:
// the layer table new drawings start from, drawing templates, the current
// styles, layer and target for new objects, the looks of selection, the
// accuracy and the settings of the geometry operations. Setters of the
// current styles announce each change to the canvas globals.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/artbase/d2aUnitValue.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aObject.h>

#include <wx/geometry.h>

#include <cstdint>
#include <vector>

class d2aLayers;
class d2aDrawing;
class d2aText;
class d2aCanvasObject;
class d2aConnectionGenerator;
class d2aHandle;
class d2aPin;
class d2aRestrictionEngine;

class d2aHabitat : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aHabitat);

public:
    // Signals sent to the canvas globals.
    static const d2aSignal FillChanged;
    static const d2aSignal StrokeChanged;
    static const d2aSignal FontChanged;
    static const d2aSignal LayerChanged;
    static const d2aSignal TargetChanged;
    static const d2aSignal PathTypeChanged;
    static const d2aSignal ContourWidthChanged;
    static const d2aSignal TextFillChanged;
    static const d2aSignal TextStrokeChanged;
    static const d2aSignal TextFontChanged;
    // Window id of the symbol editor.
    static const int SymbolEditorId;

    d2aHabitat();
    ~d2aHabitat() override;

    // Puts every setting back to its default; a given layer table is cloned,
    // else the default table (layer 0 and layers 1 to 19) is made.
    void Initialize(d2aLayers* layers = nullptr);

    // Replaces the layers of the table by those of a layer file found on the
    // canvas globals' configuration search path.
    bool LoadLayers(const wxString& filename);
    d2aLayers* GetLayerSetup() const;
    void SetLayerSetup(d2aLayers* layers);
    // A copy of the table as it stands now, for drawings to clone when they
    // first need a table: made again only once the table has changed, and
    // never changed itself, so that many drawings share one until then.
    d2aLayers* GetLayerSnapshot() const;

    // The text template's style while it is in use, else the habitat's own.
    const d2aFill& GetFill() const;
    const d2aStroke& GetStroke() const;
    const d2aFont& GetFont() const;
    // The central fill, stroke and font themselves, also while the text
    // template stands in for them.
    const d2aFill& GetOwnFill() const { return m_fill; }
    const d2aStroke& GetOwnStroke() const { return m_stroke; }
    const d2aFont& GetOwnFont() const { return m_font; }
    // The two layer groups the group A-B operations work on.
    std::vector<std::uint16_t>& GetGroupALayers() { return m_groupA; }
    std::vector<std::uint16_t>& GetGroupBLayers() { return m_groupB; }
    const std::vector<std::uint16_t>& GetGroupALayers() const { return m_groupA; }
    const std::vector<std::uint16_t>& GetGroupBLayers() const { return m_groupB; }
    // The options of the group operations: clear the target layer first,
    // take only the selected objects of group A or of group B.
    bool GetClearTarget() const { return m_clearTarget; }
    void SetClearTarget(bool clear) { m_clearTarget = clear; }
    bool GetGroupASelectedOnly() const { return m_groupASelectedOnly; }
    void SetGroupASelectedOnly(bool only) { m_groupASelectedOnly = only; }
    bool GetGroupBSelectedOnly() const { return m_groupBSelectedOnly; }
    void SetGroupBSelectedOnly(bool only) { m_groupBSelectedOnly = only; }
    void SetFill(const d2aFill& fill);
    void SetStroke(const d2aStroke& stroke);
    void SetFont(const d2aFont& font);
    void SetTextFill(const d2aFill& fill);
    void SetTextStroke(const d2aStroke& stroke);
    void SetTextFont(const d2aFont& font);
    d2aText* GetTextTemplateObject() const;
    // Habitats may share one template object.
    void SetTextTemplateObject(d2aText* text);
    bool GetTextTemplateInUse() const { return m_textTemplateInUse; }
    void SetTextTemplateInUse(bool inUse) { m_textTemplateInUse = inUse; }

    std::uint16_t GetLayer() const { return m_layer; }
    // With useLayerStyle, new objects take their layer's style.
    void SetLayer(std::uint16_t layer, bool useLayerStyle);
    std::uint16_t GetTarget() const { return m_target; }
    void SetTarget(std::uint16_t target);
    // The world point the drawing tools and the cursor command last put the
    // mouse pointer at.
    const wxPoint2DDouble& GetCursorPosition() const { return m_cursorPosition; }
    void SetCursorPosition(const wxPoint2DDouble& position) { m_cursorPosition = position; }
    // The displacement last used to move or copy the selection by typed
    // coordinates.
    const wxPoint2DDouble& GetMoveCopyOffset() const { return m_moveCopyOffset; }
    void SetMoveCopyOffset(const wxPoint2DDouble& offset) { m_moveCopyOffset = offset; }
    int GetPathType() const { return m_pathType; }
    void SetPathType(int pathType);
    // Whether new polygons are splined.
    bool GetSpline() const { return m_spline; }
    void SetSpline(bool spline) { m_spline = spline; }
    // How the wire tool draws a wire's free end: 0 straight, 1 a horizontal
    // segment first, 2 a vertical one first.
    int GetWireMode() const { return m_wireMode; }
    void SetWireMode(int mode) { m_wireMode = mode; }
    // The least distance, in world units, a copy lies from its source.
    double GetMinimumCopyDistance() const { return m_minimumCopyDistance; }
    void SetMinimumCopyDistance(double distance) { m_minimumCopyDistance = distance; }
    // The objects new lines get at their ends (none by default) and the
    // scales of those objects.
    d2aCanvasObject* GetLineBegin() const;
    d2aCanvasObject* GetLineEnd() const;
    void SetLineBegin(d2aCanvasObject* object);
    void SetLineEnd(d2aCanvasObject* object);
    double GetEndScaleX() const { return m_endScaleX; }
    double GetEndScaleY() const { return m_endScaleY; }
    void SetEndScaleX(double scale) { m_endScaleX = scale; }
    void SetEndScaleY(double scale) { m_endScaleY = scale; }
    const d2aUnitValue& GetContourWidth() const { return m_contourWidth; }
    void SetContourWidth(const d2aUnitValue& width);

    const d2aStroke& GetSelectStroke() const { return m_selectStroke; }
    const d2aFill& GetSelectFill() const { return m_selectFill; }
    void SetSelectStroke(const d2aStroke& stroke) { m_selectStroke = stroke; }
    void SetSelectFill(const d2aFill& fill) { m_selectFill = fill; }
    const d2aStroke& GetSelect2Stroke() const { return m_select2Stroke; }
    const d2aFill& GetSelect2Fill() const { return m_select2Fill; }
    void SetSelect2Stroke(const d2aStroke& stroke) { m_select2Stroke = stroke; }
    void SetSelect2Fill(const d2aFill& fill) { m_select2Fill = fill; }
    const d2aStroke& GetHighLightStroke() const { return m_highlightStroke; }
    const d2aFill& GetHighLightFill() const { return m_highlightFill; }
    void SetHighLightStroke(const d2aStroke& stroke) { m_highlightStroke = stroke; }
    void SetHighLightFill(const d2aFill& fill) { m_highlightFill = fill; }
    const d2aStroke& GetDefaultStroke() const { return m_defaultStroke; }
    const d2aFill& GetDefaultFill() const { return m_defaultFill; }
    void SetDefaultStroke(const d2aStroke& stroke) { m_defaultStroke = stroke; }
    void SetDefaultFill(const d2aFill& fill) { m_defaultFill = fill; }

    // The drawings new cameleons, symbols, diagrams and built-in
    // appearances start from (copies); the diagram's is the drawing template.
    d2aDrawing* GetCameleonTemplate() const;
    d2aDrawing* GetSymbolTemplate() const;
    d2aDrawing* GetDrawingTemplate() const;
    d2aDrawing* GetBuildInTemplate() const;
    // An application's own drawing class for its diagrams and documents.
    void SetDrawingTemplate(d2aDrawing* drawing);
    // All template slots at once: cameleon, symbol, diagram and built-in;
    // the fifth slot takes the cameleon template.
    void SetTemplates(d2aDrawing* general, d2aDrawing* symbol, d2aDrawing* diagram, d2aDrawing* buildIn);

    // Sizes of cameleon drawings: the unit of ports and placeholders, the
    // distance of generated symbol ports, the width of generated symbols.
    double GetCameleonGridDistance() const { return m_cameleonGridDistance; }
    void SetCameleonGridDistance(double distance) { m_cameleonGridDistance = distance; }
    double GetPortDistance() const { return m_portDistance; }
    void SetPortDistance(double distance) { m_portDistance = distance; }
    double GetSymbolWidth() const { return m_symbolWidth; }
    void SetSymbolWidth(double width) { m_symbolWidth = width; }
    double GetCameleonMarginUnit() const { return m_cameleonMarginUnit; }
    void SetCameleonMarginUnit(double unit) { m_cameleonMarginUnit = unit; }

    double GetPinSize() const { return m_pinSize; }
    void SetPinSize(double size) { m_pinSize = size; }
    double GetHandleSize() const { return m_handleSize; }
    void SetHandleSize(double size) { m_handleSize = size; }

    // The template pin ("global", class "standard") and the default edit
    // handle, made on first use.
    d2aPin* GetPin();
    d2aHandle* GetHandle();
    // Makes wires and pins for connections.
    d2aConnectionGenerator* GetConnectionGenerator() const;
    void SetConnectionGenerator(d2aConnectionGenerator* generator);
    // The snapping engine the program hands to its habitats; may be none.
    d2aRestrictionEngine* GetRestrictionEngine() const;
    void SetRestrictionEngine(d2aRestrictionEngine* engine);

    // The grid distances the settings dialog offers for views.
    double GetGridX() const { return m_gridX; }
    double GetGridY() const { return m_gridY; }
    void SetGrid(double x, double y)
    {
        m_gridX = x;
        m_gridY = y;
    }
    int GetSelectionDistance() const { return m_selectionDistance; }
    void SetSelectionDistance(int pixels) { m_selectionDistance = pixels; }
    double GetHitMarginWorld() const { return m_hitMargin; }
    void SetHitMarginWorld(double margin) { m_hitMargin = margin; }
    // The tools' hit margin for pins and handles, in world units, for
    // drawings whose pins are world sized; 0 (the default): half the hit
    // margin above, in pixels.
    double GetToolHitMarginWorld() const { return m_toolHitMargin; }
    void SetToolHitMarginWorld(double margin) { m_toolHitMargin = margin; }
    // Points closer than this in x and in y lie at the same place.
    double ACCUR() const { return m_accuracy / 10000; }
    double GetAccuracy() const { return m_accuracy; }
    void SetAccuracy(double accuracy) { m_accuracy = accuracy; }
    // Render style a drawing part takes over with the habitat's settings.
    std::uint32_t GetRenderStyle() const { return m_renderStyleA | m_renderStyleB; }
    // The second word of that style, which applications set for their own
    // drawings.
    std::uint32_t GetRenderStyleB() const { return m_renderStyleB; }
    void SetRenderStyleB(std::uint32_t style) { m_renderStyleB = style; }

    // Unit settings of new drawings.
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }
    double GetUnitsAccuracy() const { return m_unitsAccuracy; }
    void SetUnitsAccuracy(double accuracy) { m_unitsAccuracy = accuracy; }
    double GetNormalizeScale() const { return m_normalizeScale; }
    const wxString& GetUnits() const { return m_units; }
    void SetUnits(const wxString& units) { m_units = units; }
    const wxString& GetUnitsMeasure() const { return m_unitsMeasure; }
    void SetUnitsMeasure(const wxString& units) { m_unitsMeasure = units; }
    // Where the last measurement started, in world units.
    double GetMeasureStartX() const { return m_measureStartX; }
    double GetMeasureStartY() const { return m_measureStartY; }
    void SetMeasureStart(double x, double y)
    {
        m_measureStartX = x;
        m_measureStartY = y;
    }

    // Settings of the geometry operations.
    const d2aUnitValue& GetSnapFactor() const { return m_snapFactor; }
    void SetSnapFactor(const d2aUnitValue& value) { m_snapFactor = value; }
    int GetBooleanGrid() const { return m_booleanGrid; }
    void SetBooleanGrid(int grid) { m_booleanGrid = grid; }
    const d2aUnitValue& GetOffsetAberration() const { return m_offsetAberration; }
    void SetOffsetAberration(const d2aUnitValue& value) { m_offsetAberration = value; }
    const d2aUnitValue& GetOffsetAmount() const { return m_offsetAmount; }
    void SetOffsetAmount(const d2aUnitValue& value) { m_offsetAmount = value; }
    const d2aUnitValue& GetMaxLineMerge() const { return m_maxLineMerge; }
    void SetMaxLineMerge(const d2aUnitValue& value) { m_maxLineMerge = value; }
    bool GetWindingRule() const { return m_windingRule; }
    void SetWindingRule(bool value) { m_windingRule = value; }
    double GetRoundFactor() const { return m_roundFactor; }
    void SetRoundFactor(double value) { m_roundFactor = value; }
    const d2aUnitValue& GetSmoothAberration() const { return m_smoothAberration; }
    void SetSmoothAberration(const d2aUnitValue& value) { m_smoothAberration = value; }
    bool GetLinkHoles() const { return m_linkHoles; }
    void SetLinkHoles(bool value) { m_linkHoles = value; }
    const d2aUnitValue& GetRadiusMin() const { return m_radiusMin; }
    void SetRadiusMin(const d2aUnitValue& value) { m_radiusMin = value; }
    const d2aUnitValue& GetRadiusMax() const { return m_radiusMax; }
    void SetRadiusMax(const d2aUnitValue& value) { m_radiusMax = value; }
    const d2aUnitValue& GetConversionAberration() const { return m_conversionAberration; }
    // Also the process-wide polygon-to-arc aberration.
    void SetConversionAberration(const d2aUnitValue& value);
    const d2aUnitValue& GetArcConversionAberration() const { return m_arcConversionAberration; }
    // Also the process-wide arc-to-polygon aberration.
    void SetArcConversionAberration(const d2aUnitValue& value);
    // The spacing of the points the points-at-distance operation makes, and
    // whether it keeps the outline's own vertices among them.
    const d2aUnitValue& GetPointDistance() const { return m_pointDistance; }
    void SetPointDistance(const d2aUnitValue& value) { m_pointDistance = value; }
    bool GetPointOption() const { return m_pointOption; }
    void SetPointOption(bool keep) { m_pointOption = keep; }
    // Objects smaller than this in both directions count as small; points
    // closer than this count as redundant.
    const d2aUnitValue& GetSmallSize() const { return m_smallSize; }
    void SetSmallSize(const d2aUnitValue& value) { m_smallSize = value; }
    static void SetDisplayAberration(double aberration);
    static double GetDisplayAberration();
    // The process-wide polygon-to-arc aberration the conversions use.
    static double GetPolygonToArcAberration();
    // Sets the two process-wide curve tolerances the conversions use
    // (polygon to arc, arc to polygon), leaving the habitats' own values.
    static void SetCurveAberrations(double polygonToArc, double arcToPolygon);

    bool SetGdsIoSaveTextAsPolygon(bool value)
    {
        m_gdsTextAsPolygon = value;
        return true;
    }
    bool GetGdsIoSaveTextAsPolygon() const { return m_gdsTextAsPolygon; }
    bool SetKeyIoSaveTextAsPolygon(bool value)
    {
        m_keyTextAsPolygon = value;
        return true;
    }
    bool GetKeyIoSaveTextAsPolygon() const { return m_keyTextAsPolygon; }
    bool GetGdsIoSaveFromView() const { return m_gdsSaveFromView; }
    void SetGdsIoSaveFromView(bool value) { m_gdsSaveFromView = value; }
    bool GetKeyIoSaveFromView() const { return m_keySaveFromView; }
    void SetKeyIoSaveFromView(bool value) { m_keySaveFromView = value; }

    // Opens the symbol editor on a cameleon instance; the framework has no
    // cameleons of its own to edit, so its answer is false.
    virtual bool EditCanvasObject(wxEvent* event, d2aCanvasObject* object);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void Signal(d2aSignal signal);

    d2aSmrtPtr<d2aLayers> m_layers;
    mutable d2aSmrtPtr<d2aLayers> m_layersSnapshot;
    // The table's change stamps when the snapshot was taken.
    mutable std::vector<std::uint64_t> m_snapshotRecord;
    d2aSmrtPtr<d2aDrawing> m_templates[5];
    d2aSmrtPtr<d2aText> m_textTemplate;
    d2aSmrtPtr<d2aPin> m_pin;
    d2aSmrtPtr<d2aHandle> m_handle;
    d2aSmrtPtr<d2aConnectionGenerator> m_connectionGenerator;
    d2aSmrtPtr<d2aRestrictionEngine> m_restrictionEngine;
    bool m_textTemplateInUse = true;
    double m_pinSize = 9;
    double m_cameleonGridDistance = 1;
    double m_portDistance = 3;
    double m_symbolWidth = 30;
    double m_cameleonMarginUnit = 1;
    double m_handleSize = 7;
    d2aStroke m_highlightStroke;
    d2aFill m_highlightFill;
    d2aStroke m_selectStroke;
    d2aFill m_selectFill;
    d2aStroke m_select2Stroke;
    d2aFill m_select2Fill;
    d2aStroke m_defaultStroke;
    d2aFill m_defaultFill;
    double m_gridX = 100;
    double m_gridY = 100;
    int m_selectionDistance = 2;
    double m_hitMargin = 2;
    double m_toolHitMargin = 0;
    double m_accuracy = 1e-6;
    std::uint32_t m_renderStyleA = 512;
    std::uint32_t m_renderStyleB = 0x40001;
    double m_unitsScale = 1;
    double m_unitsAccuracy = 0.001;
    double m_normalizeScale = 1;
    wxString m_units;
    wxString m_unitsMeasure;
    double m_measureStartX = 0;
    double m_measureStartY = 0;
    d2aUnitValue m_snapFactor;
    int m_booleanGrid = 100;
    d2aUnitValue m_offsetAberration;
    d2aUnitValue m_offsetAmount;
    d2aUnitValue m_maxLineMerge;
    bool m_windingRule = true;
    double m_roundFactor = 1.5;
    d2aUnitValue m_smoothAberration;
    bool m_linkHoles = false;
    d2aUnitValue m_radiusMin;
    d2aUnitValue m_radiusMax;
    d2aUnitValue m_conversionAberration;
    d2aUnitValue m_arcConversionAberration;
    d2aUnitValue m_pointDistance;
    bool m_pointOption = false;
    d2aUnitValue m_smallSize;
    bool m_clearTarget = false;
    bool m_groupASelectedOnly = false;
    bool m_groupBSelectedOnly = false;
    std::uint16_t m_target = 0;
    wxPoint2DDouble m_cursorPosition{0, 0};
    wxPoint2DDouble m_moveCopyOffset{0, 0};
    d2aUnitValue m_contourWidth;
    int m_pathType = 0;
    bool m_spline = false;
    int m_wireMode = 0;
    double m_minimumCopyDistance = 5.0;
    d2aSmrtPtr<d2aCanvasObject> m_lineBegin;
    d2aSmrtPtr<d2aCanvasObject> m_lineEnd;
    double m_endScaleX = 1;
    double m_endScaleY = 1;
    std::uint16_t m_layer = 0;
    d2aFont m_font;
    bool m_keyTextAsPolygon = false;
    bool m_gdsTextAsPolygon = false;
    bool m_keySaveFromView = false;
    bool m_gdsSaveFromView = false;
    std::vector<std::uint16_t> m_groupA;
    std::vector<std::uint16_t> m_groupB;
    d2aFill m_fill;
    d2aStroke m_stroke;
};
