// The rows of a device's anti-blocking protection in the device dialog:
// weekdays, time, the outputs that take part and, per output, the outputs
// switched together with it.
#pragma once

#include "Rgl700/devices/DataVexaBlockierSchutz.h"
#include "Rgl700/values/DataWertProperty.h"

#include <wx/propgrid/propgrid.h>

#include <vector>

class r700VexaBlockierSchutzPropGroup
{
public:
    explicit r700VexaBlockierSchutzPropGroup(int anzAusg);
    r700VexaBlockierSchutzPropGroup(const r700VexaBlockierSchutzPropGroup&) = delete;
    r700VexaBlockierSchutzPropGroup& operator=(const r700VexaBlockierSchutzPropGroup&) = delete;
    // Rows not yet in a grid belong to the group.
    ~r700VexaBlockierSchutzPropGroup();

    void AppendTo(wxPropertyGridInterface& grid);
    // Both need a protection for as many outputs as the group has rows.
    bool Set(const r700VexaBlockierSchutz& bs);
    bool Get(r700VexaBlockierSchutz& bs) const;

    wxPropertyCategory* GetHead() const { return m_Head; }
    WertBitfeldProperty* GetTageRow() const { return m_WTage; }
    WertProperty* GetZeitRow() const { return m_WZeit; }
    WertBitfeldProperty* GetSchaltRow() const { return m_WSchalt; }
    const std::vector<WertBitfeldProperty*>& GetGemSchaltRows() const { return m_WGemSchalt; }

private:
    bool PasstZu(const r700VexaBlockierSchutz& bs) const;

    int m_AnzAusg;
    wxPropertyCategory* m_Head;
    WertBitfeldProperty* m_WTage;
    WertProperty* m_WZeit;
    WertBitfeldProperty* m_WSchalt;
    wxPropertyCategory* m_CatGemSchalt;
    std::vector<WertBitfeldProperty*> m_WGemSchalt;
    bool m_Appended = false;
};
