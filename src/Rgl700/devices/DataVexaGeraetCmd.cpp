/*
 * Wraps two changes to the devices as canvas commands: a new state for one device and a new order
 * for the whole list. The device command exchanges the target's state with the one it holds, so a
 * second Do brings the earlier state back. The order command stores only a permutation and applies
 * it forwards or backwards.
 */
#include "Rgl700/devices/DataVexaGeraetCmd.h"

#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOPermutation.h"

#include <wx/debug.h>

#include <algorithm>

// ---------------------------------------------------------------- device

const d2aCommandId& d2aCommand_r700VexaGeraet::CommandId()
{
    static const d2aCommandId id("r700VexaGeraet");
    return id;
}

d2aCommand_r700VexaGeraet::d2aCommand_r700VexaGeraet(r700VexaGeraet* ziel, r700VexaGeraet* zustand)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Ziel(ziel), m_Zustand(zustand)
{
    // Rows and size of the new state are worked out here, before Do assigns it. A null state is
    // accepted here and refused by Do.
    if (m_Zustand)
        m_Zustand->Relayout();
}

d2aCommand_r700VexaGeraet::~d2aCommand_r700VexaGeraet() = default;

bool d2aCommand_r700VexaGeraet::Do()
{
    wxCHECK_MSG(m_Ziel && m_Zustand, false, "d2aCommand_r700VexaGeraet needs a device and its state");
    const bool selected = m_Ziel->GetSelected();
    const bool selected2 = m_Ziel->GetSelected2();
    // Cloned before the assignment overwrites the target; it then becomes the state for the next
    // exchange.
    d2aSmrtPtr<r700VexaGeraet> vorher(wxStaticCast(m_Ziel->Clone(clone_deep), r700VexaGeraet));
    m_Ziel->AssignGeraet(*m_Zustand);
    m_Zustand = vorher;
    m_Ziel->SetModified();
    if (m_Ziel->GetSelectable()) {
        // The selection belongs to the target and not to the edited state, so it is put back if
        // the assignment changed it.
        if (m_Ziel->GetSelected() != selected) {
            m_Ziel->SetPending(true);
            m_Ziel->SetSelected(selected);
        }
        if (m_Ziel->GetSelected2() != selected2) {
            m_Ziel->SetPending(true);
            m_Ziel->SetSelected2(selected2);
        }
    }
    return true;
}

// ---------------------------------------------------------------- order

const d2aCommandId& d2aCommand_r700RearrangeVexaGeraete::CommandId()
{
    static const d2aCommandId id("r700RearrangeVexaGs");
    return id;
}

d2aCommand_r700RearrangeVexaGeraete::d2aCommand_r700RearrangeVexaGeraete(ReglerQ9* regler,
                                                                           const std::vector<int>& reihenfolge)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Regler(regler), m_Reihenfolge(reihenfolge)
{
}

d2aCommand_r700RearrangeVexaGeraete::~d2aCommand_r700RearrangeVexaGeraete() = default;

bool d2aCommand_r700RearrangeVexaGeraete::Do()
{
    return Ordne(false);
}

bool d2aCommand_r700RearrangeVexaGeraete::Undo()
{
    return Ordne(true);
}

bool d2aCommand_r700RearrangeVexaGeraete::Ordne(bool rueckwaerts)
{
    if (!m_Regler)
        return false;
    r700VexaGeraete* liste = m_Regler->GetVexaGeraete();
    // A full permutation keeps j inside the list and fills each slot exactly once, so no device is
    // lost or doubled.
    wxCHECK_MSG(liste && ZOIstPermutation(m_Reihenfolge, size_t(liste->GetAnz())), false, "idx < m_size");
    const r700VexaGeraete::Liste& alt = liste->GetListe();
    r700VexaGeraete::Liste neu(alt.size());
    for (size_t i = 0; i < alt.size(); ++i) {
        const size_t j = size_t(m_Reihenfolge[i]);
        // With the order 2, 0, 1 the list A, B, C becomes C, A, B. Backwards, C goes to slot 2, A
        // to 0 and B to 1, which gives A, B, C again.
        if (rueckwaerts)
            neu[j] = alt[i];
        else
            neu[i] = alt[j];
    }
    liste->SetListe(std::move(neu));
    m_Regler->SetModified(true);
    return true;
}
