// The pages of bus settings (CAN-Bus, CAN-Bus2, KNX, M-Bus, Modbus) of the
// device settings dialog, which the bus channel dialogs embed as their page
// "Gerät": one property grid filling the page, most rows each showing one
// value of the bus's settings.
#pragma once

#include <wx/panel.h>

#include <functional>
#include <vector>

class wxPGProperty;
class ZOPropertyGrid;

class r700SettingsSeite : public wxPanel
{
public:
    ZOPropertyGrid* GetGrid() const { return m_Grid; }

protected:
    // The page with its grid of gridSize (gridId); the grid's border is 5
    // pixels, scaled to the screen where dip.
    r700SettingsSeite(wxWindow* parent, const wxSize& gridSize, wxWindowID gridId, bool dip);

    // A row appended to the grid.
    template <class Z> Z* Zeile(Z* zeile)
    {
        Append(zeile);
        return zeile;
    }

    ZOPropertyGrid* m_Grid = nullptr;

private:
    void Append(wxPGProperty* zeile);
};

// A page whose value rows show the values of the settings S: each row
// appended with its value hands it over in SetSettings and takes it back
// in GetSettings, in the order the rows stand.
template <class S> class r700SettingsSeiteT : public r700SettingsSeite
{
public:
    virtual bool SetSettings(const S& settings)
    {
        for (const Verbindung& v : m_Werte)
            v.zeigen(settings);
        return true;
    }
    virtual bool GetSettings(S& settings) const
    {
        for (const Verbindung& v : m_Werte)
            v.lesen(settings);
        return true;
    }

protected:
    using r700SettingsSeite::r700SettingsSeite;

    // A row appended for the value wert of the settings.
    template <class Z, class W> Z* Zeile(Z* zeile, W S::*wert)
    {
        r700SettingsSeite::Zeile(zeile);
        m_Werte.push_back({[zeile, wert](const S& s) { zeile->SetWert(s.*wert); },
                           [zeile, wert](S& s) { zeile->GetWert(s.*wert); }});
        return zeile;
    }
    using r700SettingsSeite::Zeile;

private:
    struct Verbindung {
        std::function<void(const S&)> zeigen;
        std::function<void(S&)> lesen;
    };
    std::vector<Verbindung> m_Werte;
};
