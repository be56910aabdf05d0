// The shared part of the record elements (r700ZocoEintragT,
// r700ZocoQuelleT), made for each element class in its own file.
#pragma once

#include "Rgl700/elements/ZocoEintrag.h"

#include "ZocoElement.h"

template <> struct r700ZocoListe<r700Eingang> {
    static std::vector<r700Eingang>* Von(ReglerQ9& regler) { return regler.GetEingaenge(); }
    static wxString Art() { return _("Eingang"); }
    // The input dialog for the controller's inputs; "OK" binds the element
    // to the input shown last.
    static bool Bearbeite(Zoco& editCopy);
};

template <> struct r700ZocoListe<r700Ausgang> {
    static std::vector<r700Ausgang>* Von(ReglerQ9& regler) { return regler.GetAusgaenge(); }
};

template <> struct r700ZocoListe<r700Fixwert> {
    static std::vector<r700Fixwert>* Von(ReglerQ9& regler) { return regler.GetFixwerte(); }
    static wxString Art() { return _("Fixwert"); }
    // The fixed-value dialog on a copy of all fixed values; one undo step.
    static bool Bearbeite(Zoco& editCopy);
};

template <class Z, class R> R* r700ZocoEintragT<Z, R>::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    return regler ? r700Element::Eintrag(r700ZocoListe<R>::Von(*regler), m_num) : nullptr;
}

template <class Z, class R> bool r700ZocoEintragT<Z, R>::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag())
        changed = r700Element::UpdateBez(*this, GetEinAus());
    return Zoco::Update(mode) || changed;
}

template <class Z, class R> r700ZocoQuelleT<Z, R>::r700ZocoQuelleT(bool mitPins)
{
    r700Element::SetzeQuellForm(*this);
    if (mitPins)
        SetPins();
}

template <class Z, class R> wxString r700ZocoQuelleT<Z, R>::GetZocoLongBez() const
{
    return r700Element::LangBez(r700ZocoListe<R>::Art(), this->m_numText, this->m_bez);
}

template <class Z, class R> void r700ZocoQuelleT<Z, R>::SetPins()
{
    r700Element::SetQuellPin(*this);
}

template <class Z, class R> bool r700ZocoQuelleT<Z, R>::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700ZocoListe<R>::Bearbeite(*this);
}

template <class Z, class R> void r700ZocoQuelleT<Z, R>::DoRender(d2aIterC& ic, int)
{
    r700Element::ZeichneQuelle(ic, *this, R::GetElementText(), ZoGetStrokeDefault(), true);
}
