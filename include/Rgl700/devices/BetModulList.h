// The modules that take part in a block or device: a list of a fixed number
// of module ids with the texts its owner shows for them, and the table that
// maps old module ids to new ones when modules are pasted.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class ReglerQ9;
class d2aIterC;
class r700ZocoModul;

// New ids indexed by old id; -1 for an id that is not mapped.
class r700MapIds
{
public:
    explicit r700MapIds(size_t size = 0) : m_MapIds(size, -1) {}

    // Empties the table and gives it size entries of -1.
    void Init(size_t size) { m_MapIds.assign(size, -1); }
    // -1 for an id outside the table.
    int32_t Get(int32_t alt) const
    {
        return alt >= 0 && size_t(alt) < m_MapIds.size() ? m_MapIds[size_t(alt)] : -1;
    }
    // An id outside the table is reported and not stored.
    void Set(int32_t fromId, int32_t toId);
    size_t GetSize() const { return m_MapIds.size(); }

private:
    std::vector<int32_t> m_MapIds;
};

class r700BetModulList
{
public:
    // The text of an entry without a module.
    static const char* const KeinModul;

    // art: 1 function blocks, 2 peripheral devices. All ids -1, minAnz
    // entries in use.
    r700BetModulList(r700ZocoModul* owner, int32_t art, const wxString& anzKey, int32_t minAnz,
                     int32_t kapazitaet);
    // A copy for a new owner.
    r700BetModulList(const r700BetModulList& src, r700ZocoModul* owner);
    r700BetModulList(const r700BetModulList&) = delete;
    // Heading, count, rows, ids and texts; owner, kind and capacity stay.
    r700BetModulList& operator=(const r700BetModulList& src);

    bool Contains(int32_t id) const;
    bool IsAnySet() const;
    void ReplaceId(int32_t alt, int32_t neu);
    // A deleted module leaves no entry behind.
    void RemoveId(int32_t id);
    // A pasted owner: ids of modules pasted along are mapped, others become
    // -1. When none was pasted along from the same source the entries name
    // the target's own modules and stay; the owner then shows their texts
    // and keeps them until its list registers it.
    void MapPaste(const r700MapIds& map, bool sameSource, ReglerQ9* target);
    // Symbol rows of the list; true when they changed.
    bool UpdateRows();
    // Designations of the listed modules; true when a text changed.
    bool UpdateTexte();
    // The heading in the place of pin row firstRow, the entries in two
    // columns below it.
    void Render(d2aIterC& ic, int32_t firstRow) const;

    r700ZocoModul* GetOwner() const { return m_Owner; }
    int32_t GetArt() const { return m_Art; }
    const wxString& GetHeading() const { return m_Heading; }
    int32_t GetKapazitaet() const { return m_Kapazitaet; }
    Wert& GetAnz() { return m_Anz; }
    const Wert& GetAnz() const { return m_Anz; }
    int32_t GetRows() const { return m_Rows; }
    // -1 outside the list.
    int32_t GetId(int32_t i) const;
    // An index outside the list is reported and changes nothing.
    void SetId(int32_t i, int32_t id);
    const wxString& GetText(int32_t i) const;
    // Whether the readers take every negative id as -1 (the owner's lists
    // know no other empty entry); else a negative id is kept as it stands.
    bool GetNegativLeer() const { return m_NegativLeer; }
    void SetNegativLeer(bool leer) { m_NegativLeer = leer; }

private:
    static wxString HeadingFuer(int32_t art, int32_t kapazitaet);

    r700ZocoModul* m_Owner;
    int32_t m_Art;
    wxString m_Heading;
    int32_t m_Kapazitaet;
    Wert m_Anz;
    int32_t m_Rows = 0;
    std::vector<int32_t> m_Ids;
    std::vector<wxString> m_Texte;
    bool m_NegativLeer = false;
};
