// The designation of owners whose groups are the standard lists of their
// current kind followed by their controller's user-defined texts (inputs,
// outputs, the inputs and outputs of extension devices).
#pragma once

#include "Rgl700/designations/DataBezeichnung.h"

// T gives its lists with StandardListen() (a friend may be private) and
// the controller with GetRegler(); its designation text (GetBez) stays its
// own, as unused records name themselves differently.
template <class T> class r700BezStandardT : public r700Bezeichnung
{
public:
    // The number of the user-defined designation, -1 for a standard one.
    int GetBezListIdx() const override { return IstBenDefGruppe() ? m_BezNr : -1; }
    const wxArrayString& GetBezGruppen() const override { return *Listen().gruppen; }
    const std::vector<r700BezList>& GetBezListe() override { return FillBezListe(Listen(), Regler()); }
    int GetBezListLaenge(int grp) const override { return BezListLaenge(Listen(), Regler(), grp); }

protected:
    bool IstBenDefGruppe() const { return r700Bezeichnung::IstBenDefGruppe(Listen()); }
    // The text of the designation chosen in the lists.
    wxString BezText() const { return r700Bezeichnung::BezText(Listen(), Regler()); }
    Teile BezTeile() const { return r700Bezeichnung::BezTeile(Listen(), Regler()); }

private:
    r700BezStandardListen Listen() const { return static_cast<const T&>(*this).StandardListen(); }
    const ReglerQ9Access* Regler() const { return static_cast<const T&>(*this).GetRegler(); }
};
