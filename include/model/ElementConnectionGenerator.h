// The program's connection generator, one for both habitats and every pin
// class of the program: which pin class answers each connection task (the
// wiring rules in the form the framework asks them), which wire template a
// new wire is cloned from (by the class of the pin it starts at), and how
// ports are made when objects become a symbol.
#pragma once

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/general/d2aSmrtPtr.h>

class d2aPort;
class d2aWirePolylineL;

class ElementConnectionGenerator : public d2aConnectionGenerator
{
    wxDECLARE_DYNAMIC_CLASS(ElementConnectionGenerator);

public:
    // With the program's settings; the wire templates are given by
    // SetWireTemplates.
    ElementConnectionGenerator();
    ElementConnectionGenerator(const ElementConnectionGenerator& other, d2aCloneOptions options,
                               d2aRefMap* refs);
    ~ElementConnectionGenerator() override;

    // The controller wire (default), water wire and electric wire templates.
    void SetWireTemplates(d2aWirePolylineL* controllerWire, d2aWirePolylineL* waterWire,
                          d2aWirePolylineL* electricWire);
    d2aWirePolylineL* GetWaterWireTemplate() const;
    d2aWirePolylineL* GetElectricWireTemplate() const;

    d2aPinClass* GetPinClassForTask(d2aPinClass* pinClass, int task, d2aCanvasObject* object,
                                    d2aPinClass* otherPinClass, d2aPin* otherPin) override;

    // A wire from the template of pinThis's class joining the two pins
    // (either may be null), into parent; null when the classes do not fit
    // the template either way round.
    d2aWirePolylineL* CreateConnectingWire(d2aCanvasObject* parent, d2aPin* pinThis, d2aPin* pinOther,
                                           bool withUndo);
    d2aCanvasObject* CreateWireBetweenPins(d2aCanvasObject* parent, d2aPin* pin, d2aPin* other,
                                           bool undo) override;
    // A port at the pin's place for a connection cut when objects become a
    // symbol; always of class "FunctionPinIn".
    d2aPort* CreatePortForPin(d2aPin* pin, d2aPin* otherPin = nullptr) override;

    bool GetRestyleDefaultWire() const { return m_restyleDefault; }
    void SetRestyleDefaultWire(bool value) { m_restyleDefault = value; }
    bool GetRestyleWaterWire() const { return m_restyleWater; }
    void SetRestyleWaterWire(bool value) { m_restyleWater = value; }
    bool GetRestyleElectricWire() const { return m_restyleElectric; }
    void SetRestyleElectricWire(bool value) { m_restyleElectric = value; }
    // Whether the last CreateConnectingWire ran the wire from pinOther.
    bool GetReversed() const { return m_reversed; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // The template for a wire starting at a pin of this class, restyled
    // when its switch says so.
    d2aWirePolylineL* TemplateFor(const d2aPinClass* pinClass);

    d2aSmrtPtr<d2aWirePolylineL> m_waterWire;
    d2aSmrtPtr<d2aWirePolylineL> m_electricWire;
    bool m_restyleDefault = false;
    bool m_restyleElectric = false;
    bool m_restyleWater = false;
    bool m_reversed = false;
};
