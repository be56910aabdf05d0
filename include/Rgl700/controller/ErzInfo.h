// What the last generation of function data found: whether the connection
// check passed, its report, and the minimum requirements of the drawn
// program, one list of short and one of long lines per device type of the
// model. The generation dialog fills it; the parameter documentation prints
// the short lines of the documented device type.
#pragma once

#include "common/ZOArrayString.h"

#include <wx/string.h>

#include <vector>

class r700ErzInfo
{
public:
    using Zeilen = std::vector<ZOArrayString>;

    r700ErzInfo() = default;
    virtual ~r700ErzInfo() = default;

    // Both lists take the short list's length; a long list of another
    // length is an internal error, and the device types it lacks keep no
    // long lines.
    void Set(bool ok, const wxString& report, Zeilen anfKurz, Zeilen anfLang);

    bool IsOk() const { return m_Ok; }
    const wxString& GetReport() const { return m_Report; }
    const Zeilen& GetAnfKurz() const { return m_AnfKurz; }
    const Zeilen& GetAnfLang() const { return m_AnfLang; }

private:
    bool m_Ok = false;
    wxString m_Report;
    Zeilen m_AnfKurz;
    Zeilen m_AnfLang;
};

// Appends the three lines of one requirement: the operating system from
// version (times 100: 147 is V1.47) on, the serial number from serial on
// (every device for 0), and the separator. maxSerial keeps the highest
// serial number required so far.
void AddMinAnfZeilen(int version, int serial, int& maxSerial, ZOArrayString& zeilen);
// The requirements of a model's device type, into the first text array of
// each list: the short list states the operating system and the serial
// number (every device without features); with feature lines the long
// list gives the requirement block for that serial, the features and an
// empty line, else it equals the short one.
void SetzeMinAnfZeilen(int version, int serial, const ZOArrayString& merkmale, std::vector<ZOArrayString>& anfKurz,
                       std::vector<ZOArrayString>& anfLang);
