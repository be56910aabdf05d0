/*
 * Adds a pin to an object in one undoable step, after asking for whatever is still open. Do
 * collects the answers first and creates the pin only when none was cancelled, so a cancelled run
 * leaves the parent untouched. Undo and Redo then work on the one pin kept in m_pin and return
 * false while Do has not made it.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCommand_NewPin.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/numdlg.h>
#include <wx/textdlg.h>

d2aCommand_NewPin::d2aCommand_NewPin(d2aCanvasObject* parent, const Args& args)
    : d2aCommand(true, d2aCommandId_NewPin, NoCommandTypeId), m_parent(parent), m_args(args)
{
}

d2aObject* d2aCommand_NewPin::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    // The copy takes over a name already answered, so it asks only for the angle; the pin itself
    // is not passed on.
    return new d2aCommand_NewPin(m_parent.Get(), m_args);
}

d2aPin* d2aCommand_NewPin::GetPin() const
{
    return static_cast<d2aPin*>(m_pin.Get());
}

bool d2aCommand_NewPin::Do()
{
    wxCHECK_MSG(m_parent, false, "a new pin needs an object to belong to");
    if (!m_args.nameGiven) {
        wxTextEntryDialog ask(d2aDialogParent(), _("give name of new pin:"), _("Input Text"), wxEmptyString,
                              wxTextEntryDialogStyle | wxCENTRE);
        if (ask.ShowModal() != wxID_OK)
            return false;
        m_args.name = ask.GetValue();
        m_args.nameGiven = true;
    }
    wxNumberEntryDialog angle(d2aDialogParent(), _("Give pin angle:"), _("angle:"), _("pin angle"), 0, -360,
                              360);
    d2aRefuseDecimalMarks(angle);
    if (angle.ShowModal() != wxID_OK)
        return false;
    m_pin = new d2aPin(m_parent.Get(), m_args.name, d2aPinClass::Standard, m_args.x, m_args.y,
                       static_cast<double>(angle.GetValue()), 0, 0, 0);
    m_parent->Prepend(m_pin.Get());
    return true;
}

bool d2aCommand_NewPin::Undo()
{
    if (!m_pin)
        return false;
    m_parent->ReleaseChild(m_pin.Get(), false, false, false, false);
    return true;
}

bool d2aCommand_NewPin::Redo()
{
    if (!m_pin)
        return false;
    // Covers a pin that is marked as released but still found under the parent: it is released
    // again, this time with the third flag set, before Prepend adds it.
    if (m_pin->GetRelease() && m_parent->Find(m_pin.Get()))
        m_parent->ReleaseChild(m_pin.Get(), false, false, true);
    m_pin->SetRelease(false);
    m_pin->SetPending(true);
    m_parent->Prepend(m_pin.Get());
    return true;
}
