// The undoable edits of the RGL500's input and output elements: confirming
// a dialog submits one command that swaps the element's state and the
// controller's records with the edited ones. Do, Undo and Redo run the same
// swap. The command reaches the controller through the element's owner each
// time it runs and keeps no pointer into it.
#pragma once

#include "Rgl500/RGL500.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <functional>
#include <memory>

template <class Element, class Daten> class r500ZocoTausch : public d2aCommand
{
public:
    r500ZocoTausch(const d2aCommandId& id, Element* element, Element* zustand, const Daten& daten)
        : d2aCommand(true, id, NoCommandTypeId, wxString()), m_Element(element), m_Zustand(zustand),
          m_Daten(std::make_unique<Daten>(daten))
    {
    }

    bool Do() override { return Tausche(); }
    bool Undo() override { return Tausche(); }
    bool Redo() override { return Tausche(); }

    Element* GetElement() const { return m_Element.Get(); }

protected:
    // The controller's records and the held ones change places.
    virtual void TauscheDaten(RGL500& regler, Daten& daten) = 0;

private:
    bool Tausche()
    {
        auto* regler = m_Element ? dynamic_cast<RGL500*>(m_Element->GetRegler()) : nullptr;
        wxCHECK_MSG(regler && m_Zustand, false, "element without controller");
        TauscheDaten(*regler, *m_Daten);
        d2aSmrtPtr<Element> vorher = static_cast<Element*>(m_Element->Clone(0));
        m_Element->Assign(*m_Zustand);
        m_Zustand = vorher;
        m_Element->SetModified();
        return true;
    }

    d2aSmrtPtr<Element> m_Element;
    d2aSmrtPtr<Element> m_Zustand;
    std::unique_ptr<Daten> m_Daten;
};

// The double-click edit of an element: the edit runs on a copy whose
// "Original" is the drawn element of the same class. edit gets the drawn
// element, the controller and its drawing's processor and runs the dialog.
// False when the copy may not be edited or there is no drawn element.
template <class Element>
bool r500ZocoEdit(Element& kopie, const std::function<void(Element&, RGL500&, d2aCommandProcessor&)>& edit)
{
    if (!kopie.GetEditable())
        return false;
    auto* quelle = dynamic_cast<Element*>(kopie.GetOriginal());
    if (!quelle || quelle->GetClassInfo() != kopie.GetClassInfo()) {
        wxFAIL_MSG("r500ZocoEdit: no drawn element of the edited class");
        return false;
    }
    if (quelle->GetSelectable() && !quelle->GetSelected())
        quelle->SetSelected(true);
    auto* regler = dynamic_cast<RGL500*>(kopie.GetRegler());
    d2aDrawing* drawing = regler ? regler->GetDrawing() : nullptr;
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (processor)
        edit(*quelle, *regler, *processor);
    quelle->SetEditing(false);
    return true;
}
