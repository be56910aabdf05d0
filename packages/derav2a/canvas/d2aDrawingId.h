// Named kinds of drawings. A drawing is saved with the name of its kind, and
// the canvas globals choose the habitat of a drawing by it.
#pragma once

#include <wx/string.h>

class d2aDrawingId
{
public:
    // A copy of d2aDrawingId_noId.
    d2aDrawingId();
    // Registers a new kind under the name; a name registered already raises
    // "duplicate id" and keeps its first kind.
    explicit d2aDrawingId(const wxString& name);

    int GetId() const { return m_id; }
    const wxString& GetName() const { return m_name; }
    bool operator==(const d2aDrawingId& other) const { return m_id == other.m_id; }

    // The registered kind of the name; d2aDrawingId_noId when unknown.
    static const d2aDrawingId& GetItemByName(const wxString& name);

private:
    int m_id;
    wxString m_name;
};

const d2aDrawingId& d2aDrawingId_normal();
const d2aDrawingId& d2aDrawingId_physical();
const d2aDrawingId& d2aDrawingId_programming();
const d2aDrawingId& d2aDrawingId_appearances();
const d2aDrawingId& d2aDrawingId_cameleonrefs();
const d2aDrawingId& d2aDrawingId_noId();
