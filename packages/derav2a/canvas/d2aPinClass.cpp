/*
 * Keeps the registry that owns the pin kinds, and hands out what each kind supplies: its list of
 * joinable kinds, its template pins and its generator. The stock kinds are made and registered at
 * start-up, get their generator in a later call, and end together with the whole registry.
 * Template pins are made on first request and then kept, so a later change of the habitat's pin
 * size does not reach those already made.
 */
#include <derav2a/canvas/d2aPinClass.h>

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aParPin.h>
#include <derav2a/canvas/d2aPin.h>

d2aPinClass* d2aPinClass::Standard = nullptr;
d2aPinClass* d2aPinClass::Any = nullptr;

namespace
{

std::vector<std::unique_ptr<d2aPinClass>>& PinClassRegistry()
{
    // Built on the first call, so registering works even during the static initialisation of other
    // sources.
    static std::vector<std::unique_ptr<d2aPinClass>> registry;
    return registry;
}

double DefaultPinSize()
{
    return d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat() ? d2aCanvasGlobals->GetHabitat()->GetPinSize()
                                                              : 9.0;
}

} // namespace

d2aPinClass::d2aPinClass(const wxString& name) : m_name(name) {}

// Defined here, where the pin and generator types held by the members are complete; the header
// only declares them forward.
d2aPinClass::~d2aPinClass() = default;

d2aPinClass* d2aPinClass::CanConnectTo(const d2aPinClass* pinClass) const
{
    if (!pinClass)
        return m_canConnectTo.empty() ? nullptr : m_canConnectTo.front();
    // Compares addresses, not names, and looks one way: with the stock classes,
    // Any->CanConnectTo(Standard) gives Standard, while Standard->CanConnectTo(Any) gives null.
    for (d2aPinClass* entry : m_canConnectTo)
        if (entry == pinClass)
            return entry;
    return nullptr;
}

d2aPin* d2aPinClass::MakeTemplate(const wxColour& fill, const wxColour& stroke)
{
    const double size = DefaultPinSize();
    // The size is given outright: a size of 0 would make the pin ask this class for its template,
    // the very pin being made.
    auto* pin = new d2aPin(nullptr, "templatePin", this, 0, 0, 0, size, size, 0);
    pin->SetFill(fill, d2aFILL_SOLID);
    pin->SetStroke(stroke, 0, d2aSTROKE_SOLID);
    return pin;
}

d2aPin* d2aPinClass::GetTemplatePin()
{
    if (!m_templatePin)
        m_templatePin = MakeTemplate(wxColour(0, 255, 0), wxColour(66, 159, 235));
    return m_templatePin.Get();
}

d2aPin* d2aPinClass::GetCanConnectPin()
{
    if (!m_canConnectPin)
        m_canConnectPin = MakeTemplate(wxColour(128, 255, 128), wxColour(0, 255, 0));
    return m_canConnectPin.Get();
}

d2aPin* d2aPinClass::GetCannotConnectPin()
{
    if (!m_cannotConnectPin)
        m_cannotConnectPin = MakeTemplate(wxColour(255, 128, 128), wxColour(255, 0, 0));
    return m_cannotConnectPin.Get();
}

d2aPin* d2aPinClass::GetParPin()
{
    if (!m_parPin) {
        const double size = DefaultPinSize();
        m_parPin = new d2aParPin(this, size, size);
    }
    return m_parPin.Get();
}

void d2aPinClass::SetParPin(d2aPin* pin)
{
    m_parPin = pin;
}

void d2aPinClass::SetTemplatePin(d2aPin* pin)
{
    m_templatePin = pin;
}

void d2aPinClass::SetCanConnectPin(d2aPin* pin)
{
    m_canConnectPin = pin;
}

void d2aPinClass::SetCannotConnectPin(d2aPin* pin)
{
    m_cannotConnectPin = pin;
}

d2aConnectionGenerator* d2aPinClass::GetConnectionGenerator() const
{
    return m_generator.Get();
}

void d2aPinClass::SetConnectionGenerator(d2aConnectionGenerator* generator)
{
    m_generator = generator;
}

// Takes ownership, so a class must be registered only once, and must not be null because
// GetClassByName reads the names of the entries. Names are not compared here; of two equal ones
// the lookup finds the first registered.
void d2aPinClass::Register(d2aPinClass* pinClass)
{
    PinClassRegistry().emplace_back(pinClass);
}

d2aPinClass* d2aPinClass::GetClassByName(const wxString& name)
{
    for (const std::unique_ptr<d2aPinClass>& pinClass : PinClassRegistry())
        if (pinClass->GetName() == name)
            return pinClass.get();
    return nullptr;
}

const std::vector<std::unique_ptr<d2aPinClass>>& d2aPinClass::GetRegistry()
{
    return PinClassRegistry();
}

void d2aPinClass::InitializeStockClasses()
{
    // Lets this run again without leaving a second stock pair, but ends the application's own
    // classes too, so those are registered afterwards.
    DeleteAll();
    Standard = new d2aPinClass("standard");
    Standard->AddConnectableClass(Standard);
    Any = new d2aPinClass("anyPinClass");
    Any->AddConnectableClass(Standard);
    // Their generator is the default habitat's, which does not exist yet:
    // the canvas module gives it to them (GiveStockClassesGenerator).
    Register(Standard);
    Register(Any);
}

void d2aPinClass::GiveStockClassesGenerator(d2aConnectionGenerator* generator)
{
    if (Standard)
        Standard->SetConnectionGenerator(generator);
    if (Any)
        Any->SetConnectionGenerator(generator);
}

void d2aPinClass::DeleteAll()
{
    // Templates and generators are released with their classes; pins still
    // alive elsewhere keep pointing here, so this runs at canvas exit only.
    PinClassRegistry().clear();
    // The registry owned both objects, so the pointers would dangle; null also makes
    // GiveStockClassesGenerator skip them.
    Standard = nullptr;
    Any = nullptr;
}
