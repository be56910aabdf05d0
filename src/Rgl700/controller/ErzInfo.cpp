/*
 * Stores a result flag with its report and two parallel lists of requirement lines, and builds the
 * version and serial number lines that go into the first entry of such lists.
 */
#include "Rgl700/controller/ErzInfo.h"

#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <algorithm>

void r700ErzInfo::Set(bool ok, const wxString& report, Zeilen anfKurz, Zeilen anfLang)
{
    const size_t anz = anfKurz.size();
    wxASSERT_MSG(anz == anfLang.size(), "anz == anfLang.size()");
    m_Ok = ok;
    m_Report = report;
    m_AnfKurz = std::move(anfKurz);
    // The short list sets the length, so one index fits both lists: surplus long entries are
    // dropped, lacking ones are added empty.
    anfLang.resize(anz);
    m_AnfLang = std::move(anfLang);
}

void AddMinAnfZeilen(int version, int serial, int& maxSerial, ZOArrayString& zeilen)
{
    // maxSerial only grows, so a caller can pass it through several blocks and end with the
    // highest number. The version counts in hundredths: 205 gives V2.05.
    maxSerial = std::max(maxSerial, serial);
    zeilen.Add(wxString::Format(ZOTr("Betriebssystem: ab V%d.%02d"), version / 100, version % 100));
    const wxString ab = serial != 0 ? wxString::Format(ZOTr("ab %d"), serial) : ZOTr("jedes Gerät");
    zeilen.Add(ZOTr("Seriennummer:") + " " + ab);
    zeilen.Add(wxString('-', 30));
}

void SetzeMinAnfZeilen(int version, int serial, const ZOArrayString& merkmale, std::vector<ZOArrayString>& anfKurz,
                       std::vector<ZOArrayString>& anfLang)
{
    for (std::vector<ZOArrayString>* liste : {&anfKurz, &anfLang}) {
        if (liste->empty())
            liste->resize(1);
        liste->front().Clear();
    }
    ZOArrayString kurz, lang;
    int maxSerial = 0;
    const bool mitMerkmalen = !merkmale.IsEmpty();
    if (mitMerkmalen) {
        AddMinAnfZeilen(version, serial, maxSerial, lang);
        lang.Append(merkmale);
        lang.Add(wxString());
    }
    // The same two lines for the highest serial number, without the block's
    // closing separator.
    int unbenutzt = 0;
    AddMinAnfZeilen(version, maxSerial, unbenutzt, kurz);
    kurz.RemoveAt(kurz.size() - 1);
    if (!mitMerkmalen)
        lang = kurz;
    anfKurz.front() = kurz;
    anfLang.front() = lang;
}
