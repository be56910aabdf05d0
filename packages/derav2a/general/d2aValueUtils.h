// Small value utilities shared by the base layer: version numbers, fresh
// integers, colour and date-time texts and ids of registered names.
#pragma once

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

// A three-part version number, "major.minor.build".
class d2aVersion
{
public:
    d2aVersion() = default;
    d2aVersion(std::int32_t major, std::int32_t minor, std::int32_t build)
        : m_major(major), m_minor(minor), m_build(build)
    {
    }
    // Parts are separated by full stops; missing parts are 0, parts after
    // the third are ignored, each part is read as a decimal number.
    explicit d2aVersion(const wxString& text);

    std::int32_t GetMajor() const { return m_major; }
    std::int32_t GetMinor() const { return m_minor; }
    std::int32_t GetBuild() const { return m_build; }
    wxString ToString() const;

    bool operator==(const d2aVersion& other) const = default;
    bool operator>(const d2aVersion& other) const;
    bool operator>=(const d2aVersion& other) const;

private:
    std::int32_t m_major = 0;
    std::int32_t m_minor = 0;
    std::int32_t m_build = 0;
};

// A fresh integer of this run: 1 on the first call, one more on each next.
std::int32_t d2aNewId();

// The decimal text of an object id, as reference maps and files key objects
// by it. Built without the printf machinery: a copy or a load of many
// objects asks for one per object.
wxString d2aIdText(std::int64_t id);

// Eight upper-case hex digits: red, green, blue, alpha; no "#".
wxString ColourToHexText(const wxColour& colour);

// The run-time id the resource system keeps for a name: a decimal name gives
// its number, any other name an id reserved at its first use and returned
// again for the same name later in the run.
int GetXRCIdOfName(const wxString& name, int valueIfNotFound = -3);

// "%Y-%m-%d", separator, "%H:%M:%S" in local time; empty for an invalid
// date-time.
wxString DateTimeToText(const wxDateTime& dateTime, wxChar separator = 'T');
// Parses the form DateTimeToText writes; true only when the whole text is
// that form.
bool DateTimeFromText(const wxString& text, wxDateTime& dateTime, wxChar separator = 'T');
