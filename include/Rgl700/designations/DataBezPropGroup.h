// The three rows of a parameter dialog's grid that choose the designation of
// the element the dialog edits: its group, the designation of that group and
// the index. The group keeps the three choices consistent while the user
// edits them and writes them into the element when the dialog is accepted.
#pragma once

#include "Rgl700/designations/DataBezeichnung.h"

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <vector>

class r700DataDlg;
class ReglerQ9Access;
struct BDBErsatz;

class r700BezPropGroup
{
public:
    // The designation row: a choice with a button that asks the dialog for
    // the designation dialog.
    class BezProperty : public wxEnumProperty
    {
    public:
        BezProperty(const wxString& label, const wxString& name, r700BezPropGroup* group);
        bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    private:
        r700BezPropGroup* m_Group;
    };

    // A letter other than 0 and a number make the row names of this group
    // distinct from those of other groups on the same grid.
    r700BezPropGroup(r700DataDlg* dlg, char prefix = 0, int prefixNr = 0);
    r700BezPropGroup(const r700BezPropGroup&) = delete;
    r700BezPropGroup& operator=(const r700BezPropGroup&) = delete;
    // Rows not yet in a grid belong to the group.
    ~r700BezPropGroup();

    void AppendTo(wxPropertyGridInterface& grid);
    bool LoadBez(ReglerQ9Access* regler, r700Bezeichnung& bez);
    bool SaveBez(r700Bezeichnung& bez) const;
    void Enable(bool on);

    bool HasProperty(const wxPGProperty* row) const;
    bool IsPropertyBez(const wxPGProperty* row) const;
    // Takes the new choice of a changed row; another group starts at its
    // first designation without index.
    void OnPropertyChanged(wxPGProperty* row);

    // The designation dialog: its choice goes into the rows on OK; the
    // user-defined texts edited there are stored at once as one undoable
    // step of the controller's drawing (also with "OK, ohne Zuweisen").
    // ersatz holds the dialog's working copies for the usage marking.
    void DoShowBezDlg(const BDBErsatz* ersatz);

    wxString GetBezText() const;
    // Two or more elements with the same text: the rows turn pale yellow.
    // Rows not yet on a grid take the marking when they are appended.
    void MarkMultipleUse(int count);
    // Counts the used elements of liste that show the rows' designation, the
    // element eigenes (the edited one) once whatever it shows, and marks the
    // rows for that count.
    template <class T> void MarkMultipleUse(const std::vector<T>& liste, size_t eigenes)
    {
        int anz = 1;
        if (eigenes < liste.size() && !liste[eigenes].IsUnbenutzt()) {
            const wxString text = GetBezText();
            for (size_t i = 0; i < liste.size(); ++i)
                if (i != eigenes && !liste[i].IsUnbenutzt() && liste[i].GetBez() == text)
                    ++anz;
        }
        MarkMultipleUse(anz);
    }

    r700DataDlg* GetDlg() const { return m_Dlg; }
    ReglerQ9Access* GetRegler() const { return m_Regler; }
    int GetSelGrp() const { return m_SelGrp; }
    int GetSelNr() const { return m_SelNr; }
    int GetSelIdx() const { return m_SelIdx; }
    wxEnumProperty* GetPropGrp() const { return m_PropGrp; }
    BezProperty* GetPropBez() const { return m_PropBez; }
    wxEnumProperty* GetPropIdx() const { return m_PropIdx; }
    const wxArrayString& GetBezGruppen() const { return m_BezGruppen; }
    const std::vector<r700BezList>& GetBezListen() const { return m_BezListen; }

private:
    void UpdateBezChoices(int nr);

    r700DataDlg* m_Dlg;
    ReglerQ9Access* m_Regler = nullptr;
    wxArrayString m_BezGruppen;
    std::vector<r700BezList> m_BezListen;
    int m_SelGrp = -1;
    int m_SelNr = -1;
    int m_SelIdx = -1;
    int m_MultipleUse = 1;
    wxEnumProperty* m_PropGrp;
    BezProperty* m_PropBez;
    wxEnumProperty* m_PropIdx;
};
