// Characters on the clipboard alone, as Ctrl+C in a text being typed puts
// them there: offered to other programs under the same text targets as the
// text part of a copy of objects, each in UTF-8.
#pragma once

#include <wx/dataobj.h>

#include <vector>

class d2aDnDTextData : public wxDataObject
{
public:
    explicit d2aDnDTextData(const wxString& text);

    wxDataFormat GetPreferredFormat(Direction) const override;
    size_t GetFormatCount(Direction direction) const override;
    void GetAllFormats(wxDataFormat* formats, Direction direction) const override;
    size_t GetDataSize(const wxDataFormat& format) const override;
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override;
    // Only for giving: a paste reads into a text data object of its own.
    bool SetData(const wxDataFormat& format, size_t length, const void* buffer) override;

private:
    std::vector<wxDataFormat> Formats() const;

    wxTextDataObject m_text;
    // Never offered: the offer of a copy takes one beside the text.
    wxURLDataObject m_url;
};
