// The undoable change of one property of an object: Do swaps the new value
// in and keeps the old one, Undo swaps it back.
#pragma once

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aNamedProperty.h>

class d2aCommand_SetProperty : public d2aCommand
{
public:
    // For creation by class name: no object, property or id.
    d2aCommand_SetProperty();
    // No property yet; derived commands that build it themselves set it
    // before the command is submitted.
    d2aCommand_SetProperty(d2aObject* object, const d2aPropertyId* id);
    // Sets the property, whose id must be set.
    d2aCommand_SetProperty(d2aObject* object, d2aNamedProperty* property);
    // Sets a number under the id; the menu text names the id.
    d2aCommand_SetProperty(d2aObject* object, const d2aPropertyId* id, double value);

    // Both always succeed; with the object gone they do nothing.
    bool Do() override;
    bool Undo() override;

    d2aObject* GetObject() const { return m_object; }
    const d2aPropertyId* GetPropertyId() const { return m_id; }
    // Before Do the value to set, after Do the value the object had (null
    // when it had none).
    d2aNamedProperty* GetProperty() const { return m_property; }

    // Puts the held property into the object (or removes the id when none
    // is held) and keeps the value the object had in held instead; nothing
    // without the object. Also for records that are not commands of their
    // own.
    static void Swap(d2aObject* object, const d2aPropertyId* id, d2aSmrtPtr<d2aNamedProperty>& held);

protected:
    void SetPropertyToSet(d2aNamedProperty* property) { m_property = property; }

private:
    void Swap() { Swap(m_object, m_id, m_property); }

    d2aAutoZeroPtr<d2aObject> m_object;
    d2aSmrtPtr<d2aNamedProperty> m_property;
    const d2aPropertyId* m_id = nullptr;

    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetProperty);
};
