/*
 * Offers one string to the clipboard under the shared text formats, for reading only. The format
 * list is built afresh from the text object on request, and size and bytes come from the same
 * d2aDnDTextOffer logic that copies of objects use, so the two agree.
 */
#include <derav2a/canvas/src/drawer/d2aDnDTextData.h>

#include <derav2a/canvas/src/drawer/d2aDnDSupport.h>

d2aDnDTextData::d2aDnDTextData(const wxString& text) : m_text(text) {}

wxDataFormat d2aDnDTextData::GetPreferredFormat(Direction) const
{
    return wxDataFormat(wxDF_UNICODETEXT);
}

size_t d2aDnDTextData::GetFormatCount(Direction direction) const
{
    return direction == Get ? Formats().size() : 0;
}

void d2aDnDTextData::GetAllFormats(wxDataFormat* formats, Direction direction) const
{
    if (direction != Get)
        return;
    // The caller's array must have room for GetFormatCount(Get) entries.
    const std::vector<wxDataFormat> list = Formats();
    for (std::size_t i = 0; i < list.size(); ++i)
        formats[i] = list[i];
}

size_t d2aDnDTextData::GetDataSize(const wxDataFormat& format) const
{
    // With the URL flag false the offer answers from the text alone; m_url merely fills the
    // reference the struct needs.
    const d2aDnDTextOffer offer{m_text, true, m_url, false};
    return offer.Gives(format) ? offer.SizeOf(format) : 0;
}

bool d2aDnDTextData::GetDataHere(const wxDataFormat& format, void* buffer) const
{
    const d2aDnDTextOffer offer{m_text, true, m_url, false};
    return buffer && offer.Gives(format) && offer.Write(format, buffer);
}

bool d2aDnDTextData::SetData(const wxDataFormat&, size_t, const void*)
{
    return false;
}

std::vector<wxDataFormat> d2aDnDTextData::Formats() const
{
    std::vector<wxDataFormat> list;
    d2aDnDAddTextFormats(list, m_text);
    return list;
}
