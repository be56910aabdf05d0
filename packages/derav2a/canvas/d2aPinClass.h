// A named kind of pin: which kinds its pins may be joined to, the template
// pins new pins and the connection looks are made from, and the connection
// generator that decides the finer rules. All kinds live in one registry
// from canvas start-up to canvas exit; pins refer to them without owning.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/string.h>

#include <memory>
#include <vector>

class d2aPin;
class d2aConnectionGenerator;

class d2aPinClass
{
public:
    // The two stock classes, made at canvas start-up: "standard" joins
    // itself, "anyPinClass" joins standard.
    static d2aPinClass* Standard;
    static d2aPinClass* Any;

    explicit d2aPinClass(const wxString& name);
    ~d2aPinClass();
    d2aPinClass(const d2aPinClass&) = delete;
    d2aPinClass& operator=(const d2aPinClass&) = delete;

    const wxString& GetName() const { return m_name; }

    // The entry of the connectable list equal to pinClass, or null; with
    // null, the first entry (null when the list is empty).
    d2aPinClass* CanConnectTo(const d2aPinClass* pinClass) const;
    void AddConnectableClass(d2aPinClass* pinClass) { m_canConnectTo.push_back(pinClass); }

    // Made on first use when the application set none.
    d2aPin* GetTemplatePin();
    d2aPin* GetCanConnectPin();
    d2aPin* GetCannotConnectPin();
    void SetTemplatePin(d2aPin* pin);
    void SetCanConnectPin(d2aPin* pin);
    void SetCannotConnectPin(d2aPin* pin);
    // The pin a symbol instance shows for a port of this class; a parameter
    // pin of the habitat's pin size when none is set.
    d2aPin* GetParPin();
    void SetParPin(d2aPin* pin);

    d2aConnectionGenerator* GetConnectionGenerator() const;
    void SetConnectionGenerator(d2aConnectionGenerator* generator);

    // The registry. A class is registered by the caller after construction;
    // registered classes are owned by it.
    static void Register(d2aPinClass* pinClass);
    static d2aPinClass* GetClassByName(const wxString& name);
    static const std::vector<std::unique_ptr<d2aPinClass>>& GetRegistry();
    // Canvas start-up and exit: the stock classes, and the end of all.
    static void InitializeStockClasses();
    // The rules of both stock classes: the default habitat's generator.
    static void GiveStockClassesGenerator(d2aConnectionGenerator* generator);
    static void DeleteAll();

private:
    d2aPin* MakeTemplate(const wxColour& fill, const wxColour& stroke);

    wxString m_name;
    std::vector<d2aPinClass*> m_canConnectTo;
    d2aSmrtPtr<d2aPin> m_templatePin;
    d2aSmrtPtr<d2aPin> m_canConnectPin;
    d2aSmrtPtr<d2aPin> m_cannotConnectPin;
    d2aSmrtPtr<d2aPin> m_parPin;
    d2aSmrtPtr<d2aConnectionGenerator> m_generator;
};
