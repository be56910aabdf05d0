// The program's pins. ZoPin has the program's own look; ZocoPin is the pin
// of an element, written to files with its identity, name and connections
// only, since every element rebuilds its pins after reading; FunkInPin and
// FunkOutPin are labelled pins in rows on an element's left and right side;
// ZoParPin is the pin a symbol instance shows for a port, ZoPort a port.
#pragma once

#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aParPin.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPort.h>

#include <cstdint>

class ZoPin : public d2aPin
{
    wxDECLARE_DYNAMIC_CLASS(ZoPin);

public:
    ZoPin() = default;
    ZoPin(d2aCanvasObject* parent, const wxString& name, d2aPinClass* pinClass, double x, double y,
          double angle = 0, double width = 0, double height = 0, double radius = 0);
    ZoPin(const ZoPin& other, d2aCloneOptions options, d2aRefMap* refs);

    // Puts the pin at (x, y) of its parent with the angle, not dynamic, and
    // gives it the class; the name stays.
    virtual void Set(d2aPinClass* pinClass, double x, double y, double angle = 0);

    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    D2A_DECLARE_COPY_AND_XML()
};

class ZocoPin : public ZoPin
{
    wxDECLARE_DYNAMIC_CLASS(ZocoPin);

public:
    // For reading: class "standard", 185 by 185, no parent and no name.
    ZocoPin();
    ZocoPin(d2aCanvasObject* parent, const wxString& name, double angle = 0);
    ZocoPin(const ZocoPin& other, d2aCloneOptions options, d2aRefMap* refs);

    // The compact element form: identity, name, flags and connections.
    void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) override;
    void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

// A pin in a row of an element, with the label the element draws beside it.
class FunkPin : public ZocoPin
{
    wxDECLARE_DYNAMIC_CLASS(FunkPin);

public:
    FunkPin();
    FunkPin(d2aCanvasObject* parent, const wxString& name);
    FunkPin(const FunkPin& other, d2aCloneOptions options, d2aRefMap* refs);

    // Placed as Set places it; stores the row data.
    void Init(d2aPinClass* pinClass, double x, double labelX, double y, std::int32_t varIndex,
              const wxString& label, const d2aStroke& stroke, double angle, std::int32_t pinNumber);

    std::int32_t GetVarIndex() const { return m_varIndex; }
    std::int32_t GetPinNumber() const { return m_pinNumber; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetLabelX() const { return m_labelX; }
    const wxString& GetLabel() const { return m_label; }
    const d2aStroke& GetLabelStroke() const { return m_labelStroke; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    double m_x = 0;
    double m_labelX = 0;
    double m_y = 0;
    wxString m_label;
    d2aStroke m_labelStroke;
    std::int32_t m_varIndex = 0;
    std::int32_t m_pinNumber = 0;
};

// Points left; its label may carry the text of the variable's source.
class FunkInPin : public FunkPin
{
    wxDECLARE_DYNAMIC_CLASS(FunkInPin);

public:
    FunkInPin();
    FunkInPin(d2aCanvasObject* parent, const wxString& name);
    FunkInPin(const FunkInPin& other, d2aCloneOptions options, d2aRefMap* refs);

    virtual void Init(d2aPinClass* pinClass, double x, double y, std::int32_t varIndex, const wxString& label,
                      const d2aStroke& stroke, std::int32_t hideSource, std::int32_t pinNumber);

    std::int32_t GetHideSource() const { return m_hideSource; }
    const wxString& GetSourceText() const { return m_sourceText; }
    void SetSourceText(const wxString& text) { m_sourceText = text; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    std::int32_t m_hideSource = 0;
    wxString m_sourceText;
};

// Points right; the element writes the text of its output kind below it.
class FunkOutPin : public FunkPin
{
    wxDECLARE_DYNAMIC_CLASS(FunkOutPin);

public:
    FunkOutPin();
    FunkOutPin(d2aCanvasObject* parent, const wxString& name);
    FunkOutPin(const FunkOutPin& other, d2aCloneOptions options, d2aRefMap* refs);

    virtual void Init(d2aPinClass* pinClass, double x, double y, std::int32_t varIndex, const wxString& label,
                      const d2aStroke& stroke, std::int32_t outputKind, std::int32_t pinNumber);

    std::int32_t GetOutputKind() const { return m_outputKind; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    std::int32_t m_outputKind = 0;
};

class ZoParPin : public d2aParPin
{
    wxDECLARE_DYNAMIC_CLASS(ZoParPin);

public:
    ZoParPin() = default;
    ZoParPin(d2aPinClass* pinClass, double width, double height);
    ZoParPin(const ZoParPin& other, d2aCloneOptions options, d2aRefMap* refs);

    // The pin look, with an unconnected pin always a thin red cross.
    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

class ZoPort : public d2aPort
{
    wxDECLARE_DYNAMIC_CLASS(ZoPort);

public:
    // For reading: a port of class "WaterPin", coloured only once its class
    // is read.
    ZoPort();
    ZoPort(d2aCanvasObject* symbol, double x, double y, const wxString& name, d2aPinClass* pinClass,
           d2aPinClass* portPinClass);
    ZoPort(const ZoPort& other, d2aCloneOptions options, d2aRefMap* refs);

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    // Fill and stroke by the port's class; other classes keep theirs.
    void ColourByPinClass();
};
