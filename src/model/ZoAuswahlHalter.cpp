/*
 * Notes an object's two selection states and restores them when the holder goes out of scope.
 */
#include "model/ZoAuswahlHalter.h"

#include <derav2a/canvas/d2aCanvasObject.h>

ZoAuswahlHalter::ZoAuswahlHalter(d2aCanvasObject* object)
    : m_Object(object), m_Selected(object && object->GetSelected()), m_Selected2(object && object->GetSelected2())
{
}

ZoAuswahlHalter::~ZoAuswahlHalter()
{
    // A null object, or one not selectable by now, is left alone. PendingSelect is set before each
    // state that has to change.
    if (!m_Object || !m_Object->GetSelectable())
        return;
    if (m_Object->GetSelected() != m_Selected) {
        m_Object->SetPendingSelect(true);
        m_Object->SetSelected(m_Selected);
    }
    if (m_Object->GetSelected2() != m_Selected2) {
        m_Object->SetPendingSelect(true);
        m_Object->SetSelected2(m_Selected2);
    }
}
