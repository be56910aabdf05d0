/*
 * Builds, copies and wires up a controller: its numbered inputs and outputs, its pins and the
 * drawing that holds its function blocks. A full clone and Assign follow the same path: bring in
 * the drawing, point its objects at this controller, rebuild the lists from it, then copy the
 * remaining settings. That order matters, because the lists depend on the drawing. AssignMembers
 * ends by making this controller the owner of everything it copied.
 */
#include "Rgl500/RGL500.h"

#include "Rgl500/ZocoAusgang.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoDrawingIds.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(RGL500, Regler);

RGL500::RGL500(double x, double y, const wxString& name, bool mitDrawing)
    : Regler(x, y, name), m_CanDatLog(this), m_BenDefBez(this, AnzBenDefBez), m_Begruessung(1),
      m_FunkUeber(this), m_Meldungen(this, AnzMeldungen), m_Funktionen(this, AnzFunktionen), m_Netzwerk(this)
{
    m_bez = PTR_("RGL500");
    SetSize(4500, 5600);
    m_box.Expand(4500, 5600);
    CreateEinAus();
    if (mitDrawing) {
        NeuesDrawing();
        SetPins();
    }
}

RGL500::RGL500(const RGL500& src, d2aCloneOptions options, d2aRefMap* refs)
    : Regler(src, options, refs), m_CanDatLog(this), m_BenDefBez(this, AnzBenDefBez), m_Begruessung(1),
      m_FunkUeber(this), m_Meldungen(this, AnzMeldungen), m_Funktionen(this, AnzFunktionen), m_Netzwerk(this)
{
    // A copy that shares the drawing stops here, with its input and output lists still empty, so
    // GetEingang and GetAusgang return null for it.
    if (options & CloneTeiltDrawing) {
        ShareDrawing(src.GetDrawing());
        return;
    }
    CreateEinAus();
    if (const d2aDrawing* drawing = src.GetDrawing())
        SetDrawing(static_cast<d2aDrawing*>(drawing->Clone(options, refs)));
    else
        NeuesDrawing();
    // The cloned objects have to be pointed at this controller before the lists are rebuilt from
    // them.
    if (d2aDrawing* drawing = GetDrawing())
        d2aWalker_SetRegler(this).Start(drawing->GetRootObject());
    RebuildLists();
    AssignMembers(src);
}

RGL500::~RGL500() = default;

d2aObject* RGL500::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new RGL500(*this, options, refs);
}

Regler* RGL500::CreateNewObject() const
{
    return new RGL500(0, 0, PTR_("RGL500"), true);
}

Regler* RGL500::CreateNewLike() const
{
    // The base class makes the new controller; only the network's m_Knoten is carried over on top
    // of that.
    Regler* neu = Regler::CreateNewLike();
    if (auto* rgl = wxDynamicCast(neu, RGL500))
        rgl->m_Netzwerk.m_Knoten = m_Netzwerk.m_Knoten;
    return neu;
}

void RGL500::Assign(const Regler& src, d2aCanvasObject* root)
{
    const auto* quelle = wxDynamicCast(&src, RGL500);
    // A source of another type ends the call before anything has been changed.
    wxCHECK_RET(quelle, "Wrong type of Regler");
    if (!GetDrawing())
        NeuesDrawing();
    d2aDrawing* drawing = GetDrawing();
    wxCHECK_RET(drawing, "controller without drawing");
    // The drawing's content with its header, footer and page settings.
    if (d2aDrawing* other = quelle->GetDrawing(); other && other->GetRootObject())
        ZoDrawing::CopyContent(*drawing, *other);
    // A root passed in replaces the one just copied, while the header, footer and page settings of
    // the source remain.
    if (root)
        drawing->SetRootObject(root);
    d2aWalker_SetRegler(this).Start(drawing->GetRootObject());
    RebuildLists();
    AssignMembers(*quelle);
}

// m_Funktionen and m_Meldungen are not copied here; callers run RebuildLists first.
void RGL500::AssignMembers(const RGL500& src)
{
    m_KontrollFunk = src.m_KontrollFunk;
    m_Potentiostat = src.m_Potentiostat;
    m_CanDatLog = src.m_CanDatLog;
    m_BenDefBez = src.m_BenDefBez;
    m_Netzwerk = src.m_Netzwerk;
    m_EingangListe = src.m_EingangListe;
    m_AusgangListe = src.m_AusgangListe;
    m_AntiBlockierSchutz = src.m_AntiBlockierSchutz;
    m_Begruessung = src.m_Begruessung;
    m_FunkUeber = src.m_FunkUeber;
    // Has to come last: the assigned elements may still name the source as their controller.
    SetzeBesitzer();
}

const d2aDrawingId& RGL500::GetDrawingId() const
{
    return d2aDrawingId_Rgl500();
}

void RGL500::CreateEinAus()
{
    m_EingangListe.clear();
    // Two more than AnzEingaenge, for number 0 and for one behind the last, so that an input's
    // number is also its index.
    m_EingangListe.reserve(AnzEingaenge + 2);
    for (int nr = 0; nr <= AnzEingaenge + 1; ++nr) {
        // Default for inputs without a special case. Input 8 adds bit 4 to it (0x17), 15 and 16
        // add bit 3 (0x0F), while 0 and 17 get masks of their own.
        uint8_t maske = 0x07;
        if (nr == 0)
            maske = 0x01;
        else if (nr == 8)
            maske = 0x17;
        else if (nr == 15 || nr == 16)
            maske = 0x0F;
        else if (nr == 17)
            maske = 0x21;
        m_EingangListe.emplace_back(this, nr, maske);
    }
    m_AusgangListe.clear();
    m_AusgangListe.reserve(AnzAusgaenge + 1);
    for (int nr = 0; nr <= AnzAusgaenge; ++nr) {
        // Number 0 is a placeholder, 1 to 14 are digital and everything above is analog.
        const uint8_t typ = nr == 0    ? r500AusTyp::Unbenutzt
                            : nr <= 14 ? r500AusTyp::Digital
                                       : r500AusTyp::Analog;
        r500Ausgang& ausgang = m_AusgangListe.emplace_back(this, nr, typ);
        if (typ != r500AusTyp::Digital)
            continue;
        // Only digital outputs get this mask. Output 4 keeps 0x03, output 1 gets 0x07, output 3
        // gets 0x0B and output 14 gets 0x13.
        uint32_t moeglich = 0x03;
        if (nr == 1 || nr == 2 || nr == 6 || nr == 7)
            moeglich |= 0x04;
        if (nr == 3 || nr == 8 || nr == 10 || nr == 12)
            moeglich |= 0x08;
        if (nr == 14)
            moeglich |= 0x10;
        ausgang.SetMoeglich(moeglich);
    }
}

void RGL500::SetzeBesitzer()
{
    for (r500Eingang& e : m_EingangListe)
        e.SetRegler(this);
    for (r500Ausgang& a : m_AusgangListe)
        a.SetRegler(this);
    m_BenDefBez.SetRegler(this);
    m_Funktionen.SetRegler(this);
    m_Meldungen.SetRegler(this);
    m_CanDatLog.SetRegler(this);
    m_FunkUeber.SetRegler(this);
    m_Netzwerk.SetRegler(this);
}

void RGL500::SetPins()
{
    // Pins count from 0 and their names from 1, so "S1" is pin 0. The placeholder input 0 gets no
    // pin.
    for (int nr = 1; nr <= AnzEingaenge; ++nr)
        AddFunkInPin(nr - 1, nr - 1, wxString::Format("S%d", nr), wxString::Format("Input %d", nr), 0,
                     ElectricPin);
    for (int nr = 1; nr <= AnzAusgangPins; ++nr)
        AddFunkOutPin(nr - 1, nr - 1, 2, wxString::Format("O%d", nr), wxString::Format("Output %d", nr),
                      ElectricPin);
}

r500Eingang* RGL500::GetEingang(int nr)
{
    // Number 0 is valid and yields the placeholder; anything outside the list yields null. The
    // pointer leads into a vector, so it must not be kept across CreateEinAus.
    return nr >= 0 && size_t(nr) < m_EingangListe.size() ? &m_EingangListe[size_t(nr)] : nullptr;
}

r500Ausgang* RGL500::GetAusgang(int nr)
{
    return nr >= 0 && size_t(nr) < m_AusgangListe.size() ? &m_AusgangListe[size_t(nr)] : nullptr;
}

const r500Eingang* RGL500::GetEingang(int nr) const
{
    // The cast only reuses the lookup above; the result is const again.
    return const_cast<RGL500*>(this)->GetEingang(nr);
}

const r500Ausgang* RGL500::GetAusgang(int nr) const
{
    return const_cast<RGL500*>(this)->GetAusgang(nr);
}

wxArrayString RGL500::GetBenDefBezTexte(bool mitErstem) const
{
    return m_BenDefBez.GetTexte(mitErstem);
}

// Fills two parallel lists: codes[i] belongs to texts[i], so a selection index leads to its code.
// With three functions the result is 7 + 3 = 10.
int RGL500::GetQuellenAuswahl(wxArrayString& texte, std::vector<int>& codes, bool pflicht) const
{
    texte.clear();
    codes.clear();
    for (int kind : {2, 1, 0, 7, 6, 5, 4}) {
        texte.Add(kind == 0 && pflicht ? wxGetTranslation("Pflicht!") : r500QuelleTyp::Text(kind));
        codes.push_back(kind);
    }
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe()) {
        texte.Add(funk->GetBez());
        // The offset of 10 keeps function codes clear of the fixed kinds 0 to 7: function id 4
        // becomes code 14.
        codes.push_back(funk->GetFunkId() + 10);
    }
    return int(texte.size());
}
