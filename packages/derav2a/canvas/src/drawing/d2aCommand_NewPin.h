// Asks the user for the name and the angle of a new pin and adds it as the
// first child of an object. A cancelled question adds nothing.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

class d2aPin;

class d2aCommand_NewPin : public d2aCommand
{
public:
    struct Args {
        wxString name;
        // In the parent's own coordinates.
        double x = 0;
        double y = 0;
        // Without a name the user is asked for one.
        bool nameGiven = false;
        bool unused = false;
    };

    d2aCommand_NewPin(d2aCanvasObject* parent, const Args& args);

    // False when the user cancelled a question, and then nothing is added.
    bool Do() override;
    // Releases the pin that Do added.
    bool Undo() override;
    // Puts the same pin back without asking again.
    bool Redo() override;

    d2aPin* GetPin() const;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aSmrtPtr<d2aCanvasObject> m_parent;
    Args m_args;
    d2aCanvasObjectPtr m_pin;
};
