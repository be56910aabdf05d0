#include "model/ZoPin.h"

#include "model/ZoConnectionRules.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aPinClass.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoPin, d2aPin);
wxIMPLEMENT_DYNAMIC_CLASS(ZocoPin, ZoPin);
wxIMPLEMENT_DYNAMIC_CLASS(FunkPin, ZocoPin);
wxIMPLEMENT_DYNAMIC_CLASS(FunkInPin, FunkPin);
wxIMPLEMENT_DYNAMIC_CLASS(FunkOutPin, FunkPin);
wxIMPLEMENT_DYNAMIC_CLASS(ZoParPin, d2aParPin);

namespace
{

d2aPinClass* ZoPinStandardClass()
{
    return d2aPinClass::Standard ? d2aPinClass::Standard : d2aPinClass::GetClassByName("standard");
}

} // namespace

// ------------------------------------------------------------------ ZoPin

ZoPin::ZoPin(d2aCanvasObject* parent, const wxString& name, d2aPinClass* pinClass, double x, double y,
             double angle, double width, double height, double radius)
    : d2aPin(parent, name, pinClass, x, y, angle, width, height, radius)
{
}

ZoPin::ZoPin(const ZoPin& other, d2aCloneOptions options, d2aRefMap* refs) : d2aPin(other, options, refs) {}

d2aObject* ZoPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoPin(*this, options, refs);
}

void ZoPin::Set(d2aPinClass* pinClass, double x, double y, double angle)
{
    d2aPin::Set(x, y, angle, wxEmptyString, false);
    SetPinClass(pinClass ? pinClass : ZoPinStandardClass());
}

// ---------------------------------------------------------------- ZocoPin

ZocoPin::ZocoPin() : ZocoPin(nullptr, wxEmptyString) {}

ZocoPin::ZocoPin(d2aCanvasObject* parent, const wxString& name, double angle)
    : ZoPin(parent, name, ZoPinStandardClass(), 0, 0, angle, ZoPinSize, ZoPinSize)
{
}

ZocoPin::ZocoPin(const ZocoPin& other, d2aCloneOptions options, d2aRefMap* refs) : ZoPin(other, options, refs)
{
}

d2aObject* ZocoPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZocoPin(*this, options, refs);
}

// ---------------------------------------------------------------- FunkPin

FunkPin::FunkPin() : FunkPin(nullptr, wxEmptyString) {}

FunkPin::FunkPin(d2aCanvasObject* parent, const wxString& name)
    : ZocoPin(parent, name), m_labelStroke(d2aStockStrokeBlack ? *d2aStockStrokeBlack : d2aStroke())
{
}

FunkPin::FunkPin(const FunkPin& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoPin(other, options, refs), m_x(other.m_x), m_labelX(other.m_labelX), m_y(other.m_y),
      m_label(other.m_label), m_labelStroke(other.m_labelStroke), m_varIndex(other.m_varIndex),
      m_pinNumber(other.m_pinNumber)
{
}

d2aObject* FunkPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new FunkPin(*this, options, refs);
}

void FunkPin::Init(d2aPinClass* pinClass, double x, double labelX, double y, std::int32_t varIndex,
                   const wxString& label, const d2aStroke& stroke, double angle, std::int32_t pinNumber)
{
    Set(pinClass, x, y, angle);
    m_x = x;
    m_labelX = labelX;
    m_y = y;
    m_varIndex = varIndex;
    m_label = label;
    m_labelStroke = stroke;
    m_pinNumber = pinNumber;
}

// -------------------------------------------------------------- FunkInPin

FunkInPin::FunkInPin() : FunkInPin(nullptr, wxEmptyString) {}

FunkInPin::FunkInPin(d2aCanvasObject* parent, const wxString& name) : FunkPin(parent, name)
{
    // Inputs point to the left.
    d2aPin::Set(0, 0, 180, wxEmptyString, false);
}

FunkInPin::FunkInPin(const FunkInPin& other, d2aCloneOptions options, d2aRefMap* refs)
    : FunkPin(other, options, refs), m_hideSource(other.m_hideSource), m_sourceText(other.m_sourceText)
{
}

d2aObject* FunkInPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new FunkInPin(*this, options, refs);
}

void FunkInPin::Init(d2aPinClass* pinClass, double x, double y, std::int32_t varIndex, const wxString& label,
                     const d2aStroke& stroke, std::int32_t hideSource, std::int32_t pinNumber)
{
    FunkPin::Init(pinClass, x, x + 200, y, varIndex, label, stroke, 180, pinNumber);
    m_hideSource = hideSource;
    m_sourceText.clear();
}

// ------------------------------------------------------------- FunkOutPin

FunkOutPin::FunkOutPin() : FunkOutPin(nullptr, wxEmptyString) {}

FunkOutPin::FunkOutPin(d2aCanvasObject* parent, const wxString& name) : FunkPin(parent, name) {}

FunkOutPin::FunkOutPin(const FunkOutPin& other, d2aCloneOptions options, d2aRefMap* refs)
    : FunkPin(other, options, refs), m_outputKind(other.m_outputKind)
{
}

d2aObject* FunkOutPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new FunkOutPin(*this, options, refs);
}

void FunkOutPin::Init(d2aPinClass* pinClass, double x, double y, std::int32_t varIndex, const wxString& label,
                      const d2aStroke& stroke, std::int32_t outputKind, std::int32_t pinNumber)
{
    FunkPin::Init(pinClass, x, x - 200, y, varIndex, label, stroke, 0, pinNumber);
    m_outputKind = outputKind;
}

// --------------------------------------------------------------- ZoParPin

ZoParPin::ZoParPin(d2aPinClass* pinClass, double width, double height) : d2aParPin(pinClass, width, height) {}

ZoParPin::ZoParPin(const ZoParPin& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aParPin(other, options, refs)
{
}

d2aObject* ZoParPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoParPin(*this, options, refs);
}
