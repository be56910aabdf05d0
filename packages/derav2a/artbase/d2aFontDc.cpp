#include <derav2a/artbase/d2aFontDc.h>

#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aFontMatch.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <wx/dcmemory.h>

int d2aFontDcData::PointSizeFor(double deviceHeight)
{
    const double points = deviceHeight / 1.3;
    return points < 1 ? 1 : static_cast<int>(points);
}

d2aFontDcData::d2aFontDcData(const wxFont& font, double size) : d2aFontRefData(size)
{
    m_info.SetType("Device font");
    SetFont(font);
}

d2aFontDcData::d2aFontDcData(double size, wxFontFamily family, wxFontStyle style, wxFontWeight weight,
                             bool underline, const wxString& faceName, wxFontEncoding encoding)
    : d2aFontDcData(wxFont(1, family, style, weight, underline, faceName, encoding), size)
{
}

d2aFontDcData::d2aFontDcData(const d2aFontDcData& other)
    : d2aFontRefData(other), m_deviceHeight(other.m_deviceHeight), m_font(other.m_font)
{
    SetFont(m_font);
}

d2aFontRefData* d2aFontDcData::Clone() const
{
    return new d2aFontDcData(*this);
}

wxFont d2aFontDcData::MeasuringFont(double& scale) const
{
    scale = m_deviceHeight / 1.3 < 2 ? 10 : 1;
    wxFont font(m_font);
    font.SetPointSize(PointSizeFor(scale * m_deviceHeight));
    return font;
}

void d2aFontDcData::SetFont(const wxFont& font)
{
    m_font = font;
    m_ok = font.IsOk();
    m_widthMap.clear();
    m_widths.fill(0);
    m_widthsMeasured = false;
    if (m_ok) {
        double e = 1;
        wxMemoryDC dc;
        dc.SetFont(MeasuringFont(e));
        wxCoord w = 0, h = 0, d = 0, l = 0;
        dc.GetTextExtent(" ", &w, &h, &d, &l);
        const double unit = m_deviceHeight * e;
        m_heightFactor = h / unit;
        m_descentFactor = d / unit;
        m_externalLeadingFactor = l / unit;
        dc.SetFont(wxNullFont);
    }
    const wxString face = m_ok ? font.GetFaceName() : wxString();
    m_info.SetName(face.empty() ? wxString("LiberationSans") : face);
    m_info.SetStyle(m_ok ? d2aFontStyleWords(font.GetNumericWeight(), font.GetStyle()) : wxString());
    m_companion = d2aStockFontNull ? *d2aStockFontNull : d2aFont();
    const wxString file = m_ok ? FindFontFile() : wxString();
    if (!file.empty()) {
        m_companion = d2aFont(file, GetSize(), wxFONTENCODING_DEFAULT, 0);
        if (m_companion.GetType() == 2)
            m_companion.SetDeviceHeight(m_deviceHeight);
    }
}

void d2aFontDcData::MeasureWidths()
{
    m_widthsMeasured = true;
    double e = 1;
    wxMemoryDC dc;
    dc.SetFont(MeasuringFont(e));
    const double unit = m_deviceHeight * e;
    // The toolkit measures a one-character text by its advance: the left
    // bearing, the black box and the right bearing together.
    for (int code = 32; code <= 126; ++code) {
        wxCoord advance = 0, ignored = 0;
        dc.GetTextExtent(wxString(static_cast<wxChar>(code)), &advance, &ignored);
        m_widths[code - 32] = static_cast<float>(advance / unit);
    }
    dc.SetFont(wxNullFont);
}

wxString d2aFontDcData::FindFontFile() const
{
    // The weight as set, not as the toolkit rounds it: 650 and 720 are not
    // bold faces.
    wxString face = m_font.GetFaceName();
    if (m_font.GetNumericWeight() == wxFONTWEIGHT_BOLD)
        face += " Bold";
    if (m_font.GetStyle() == wxFONTSTYLE_ITALIC)
        face += " Italic";
    wxString name, file;
    return FindFontFileByFaceName(face, name, file) ? file : wxString();
}

void d2aFontDcData::SetDeviceHeight(double height)
{
    if (height == m_deviceHeight)
        return;
    m_deviceHeight = height < 1 ? 1 : height;
    // Drawers draw with the window font itself at the height they set.
    wxFont font(m_font);
    if (font.IsOk())
        font.SetPointSize(PointSizeFor(static_cast<int>(m_deviceHeight)));
    SetFont(font);
}

void d2aFontDcData::SetSize(double size)
{
    m_info.SetSize(size);
    if (!m_companion.GetData())
        return;
    // A companion shared with the font cache is copied here, and a copy of
    // FreeType data starts at its own pixel height: it is measured at this
    // font's height again, or its kerning would be another font's.
    m_companion.SetSize(size);
    if (m_companion.GetType() == 2)
        m_companion.SetDeviceHeight(m_deviceHeight);
}

double d2aFontDcData::GetWidth(wxChar c)
{
    if (!m_ok)
        return 0;
    if (c >= 32 && c <= 126) {
        if (!m_widthsMeasured)
            MeasureWidths();
        return m_widths[c - 32] * GetSize();
    }
    const auto found = m_widthMap.find(c);
    if (found != m_widthMap.end())
        return found->second * GetSize();
    ++m_measureCount;
    wxMemoryDC dc;
    wxFont font(m_font);
    font.SetPointSize(PointSizeFor(m_deviceHeight));
    dc.SetFont(font);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(wxString(c), &w, &h);
    dc.SetFont(wxNullFont);
    const double perUnit = w / m_deviceHeight;
    m_widthMap[c] = perUnit;
    return perUnit * GetSize();
}

double d2aFontDcData::GetKerning(wxChar first, wxChar second)
{
    // The window system does not hand out kerning pairs here; the FreeType
    // face of the same font holds them, at the same size and height.
    return m_companion.GetData() ? m_companion.GetKerning(first, second) : 0;
}

bool d2aFontDcData::GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix)
{
    return m_companion.GetData() && m_companion.GetVpath(c, path, matrix);
}
