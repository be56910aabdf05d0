// The undoable operations on cameleons: turning a selection into a cameleon
// shown by one instance where it stood (cut connections become ports and
// reappear on the instance's pins), copying instances with their cameleons,
// flattening instances back into their objects, taking over an edited
// instance's diagram, and renaming a port.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aChosenChildrenCommand.h>
#include <derav2a/general/d2aCommand.h>

#include <vector>

class d2aCameleon;
class d2aCameleonInst;
class d2aPin;
class d2aPort;

inline const d2aCommandId d2aCommandId_CameleonInst{"edit CameleonInst"};
inline const d2aCommandId d2aCommandId_ReplaceCameleonInst{"ReplaceCameleonInst"};
inline const d2aCommandId d2aCommandId_Port{"d2aPort"};

class d2aCommand_CreateCameleonMask : public d2aCommand
{
public:
    // Mode 0: the objects become a symbol shown by the instance; 1: a
    // diagram shown by it; 3: a diagram with a symbol generated from its
    // ports, the instance showing the symbol. An empty name asks the user
    // (once: a redo keeps the answer).
    d2aCommand_CreateCameleonMask(d2aCanvasObject* parent, const wxString& name, d2aCanvasOFlagsMask mask,
                                  int mode);

    bool Do() override;
    // Puts the drawing back as it was: instance and cameleon gone, the
    // objects at their places and indices, the cut connections joined.
    bool Undo() override;
    // Makes the cameleon again of the objects the undone Do took.
    bool Redo() override;

    d2aCameleon* GetCameleon() const { return m_cameleon.Get(); }
    d2aCameleonInst* GetInstance() const { return m_instance.Get(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    struct Cut {
        d2aSmrtPtr<d2aPin> inner;
        d2aSmrtPtr<d2aPin> outer;
    };
    void CutConnections(std::vector<d2aCanvasObjectPtr>& moved);
    wxString AskName();

    d2aSmrtPtr<d2aCanvasObject> m_parent;
    wxString m_name;
    d2aCanvasOFlagsMask m_mask;
    int m_mode;
    bool m_asked = false;
    wxString m_answer;
    std::vector<d2aCanvasObjectPtr> m_objects;
    std::vector<int> m_indices;
    std::vector<d2aAffineMatrix> m_matrices;
    std::vector<Cut> m_cuts;
    d2aSmrtPtr<d2aCameleon> m_cameleon;
    d2aSmrtPtr<d2aCameleonInst> m_instance;
    std::vector<d2aCanvasObjectPtr> m_undone;
};

class d2aCommand_CloneCameleonFromInstMask
    : public d2aChosenChildrenCommandT<d2aCommand_CloneCameleonFromInstMask>
{
public:
    d2aCommand_CloneCameleonFromInstMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);

    // Each chosen instance is deselected and copied with a copy of its
    // cameleon, a tenth of its width down and right, selected.
    bool Do() override;
    // Takes the copies away and selects the sources again.
    bool Undo() override;
    // Copies the instances the undone Do copied.
    bool Redo() override;

private:
    std::vector<d2aCanvasObjectPtr> m_clones;
    std::vector<d2aCanvasObjectPtr> m_undone;
};

class d2aCommand_FlattenCameleonMask : public d2aChosenChildrenCommandT<d2aCommand_FlattenCameleonMask>
{
public:
    d2aCommand_FlattenCameleonMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);

    // Each chosen instance gives way to copies of its diagram's objects; a
    // redo flattens the instances that the undo put back.
    bool Do() override;
    // Takes the copies away and puts the instances back where they stood,
    // their pins joined again to what they were joined to.
    bool Undo() override;

private:
    struct Join {
        d2aSmrtPtr<d2aPin> pin;
        d2aSmrtPtr<d2aPin> other;
    };
    std::vector<d2aCanvasObjectPtr> Flattened(std::vector<int>& indices) const;

    std::vector<int> m_indices;
    std::vector<d2aCanvasObjectPtr> m_copies;
    std::vector<Join> m_joins;
    std::vector<d2aCanvasObjectPtr> m_undone;
};

class d2aCommand_CameleonInst : public d2aCommand
{
public:
    // other: an edited copy of instance, whose diagram instance takes over.
    d2aCommand_CameleonInst(d2aCameleonInst* instance, d2aCameleonInst* other);

    // Exchanges the diagram of the instance with that of the other, which
    // keeps the former state: Undo is the same exchange.
    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aSmrtPtr<d2aCameleonInst> m_instance;
    d2aSmrtPtr<d2aCameleonInst> m_other;
};

class d2aCommand_Port : public d2aCommand
{
public:
    d2aCommand_Port(d2aPort* port, const wxString& name);

    // Exchanges the port's name with the command's.
    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aSmrtPtr<d2aPort> m_port;
    wxString m_name;
};
