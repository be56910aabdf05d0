/*
 * Helpers that decide what a copy takes from a drawing part and how text and URLs cross the
 * clipboard as bytes. On the way out, the selected text is offered to a text part and a URL part,
 * formats are gathered without duplicates, and d2aDnDTextOffer reports size and bytes for a
 * requested format. On the way in, d2aDnDTextParts::Take cuts the bytes at the first NUL and hands
 * them to the part responsible for the format. Both directions use d2aDnDIsUrlsOwn to decide which
 * formats bypass the toolkit's URL conversion.
 */
#include <derav2a/canvas/src/drawer/d2aDnDSupport.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <algorithm>
#include <cstring>

bool d2aDnDIsFormatNamed(const wxDataFormat& format, const char* name)
{
    // The type is tested first because GetId is meant for custom formats and fails for standard
    // ones.
    return format.GetType() == wxDF_PRIVATE && format.GetId() == name;
}

std::string d2aDnDReadText(std::size_t length, const void* buffer)
{
    if (!buffer)
        return std::string();
    const char* text = static_cast<const char*>(buffer);
    // The search is bounded by length, so a buffer without a NUL is taken whole. The five bytes
    // "ab", NUL, "cd" give "ab".
    const void* end = std::memchr(text, 0, length);
    return std::string(text, end ? static_cast<const char*>(end) - text : length);
}

std::string d2aDnDTerminated(std::size_t length, const void* buffer)
{
    // No NUL is appended by hand: std::string keeps one after its characters, which callers reach
    // through c_str() while size() leaves it out.
    return d2aDnDReadText(length, buffer);
}

bool d2aDnDWriteText(const std::string& text, void* buffer)
{
    if (!buffer)
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    // The bytes are in the buffer even when this is false; 10 characters give false and 11 give
    // true.
    return text.size() > d2aDnDTextSlack;
}

bool d2aDnDIsCopied(const d2aCanvasObject& object)
{
    return !object.GetRelease() && object.GetSelected() && object.GetVisible();
}

std::vector<d2aCanvasObject*> d2aDnDCopiedObjects(const d2aDrawingPart* part)
{
    // The pointers do not own the objects, so the result is good only while the children stay in
    // the tree.
    std::vector<d2aCanvasObject*> objects;
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!shown || !shown->HasChildren())
        return objects;
    for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList())
        if (child && d2aDnDIsCopied(*child))
            objects.push_back(child.Get());
    return objects;
}

d2aText* d2aDnDEditedText(const d2aDrawingPart* part)
{
    // Each cast yields null for a controller or tool of another kind, so a part with some other
    // tool active simply has no edited text.
    auto* controller = part ? dynamic_cast<d2aStToolContr*>(part->GetCanvasToolContr()) : nullptr;
    auto* editor = controller ? dynamic_cast<d2aObjectEditTool*>(controller->GetFirstTool()) : nullptr;
    if (!editor)
        return nullptr;
    // The caret and the selection live in the edit copy while it exists.
    if (auto* copy = dynamic_cast<d2aText*>(editor->GetEditCopy()))
        return copy;
    return dynamic_cast<d2aText*>(editor->GetTargetObject());
}

wxString d2aDnDCopiedText(const d2aDrawingPart* part)
{
    if (d2aText* edited = d2aDnDEditedText(part)) {
        const wxString selected = edited->GetSelectedText();
        // An edited text with nothing selected in it does not end the search; the selected
        // children are tried next.
        if (!selected.empty())
            return selected;
    }
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!shown || !shown->HasChildren())
        return wxString();
    // A null child is passed over as well, since dynamic_cast of a null pointer gives null.
    for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList())
        if (auto* text = dynamic_cast<d2aText*>(child.Get()); text && text->GetSelected())
            return text->GetText();
    return wxString();
}

wxString d2aDnDFirstText(const d2aCanvasObject* root)
{
    if (!root || !root->HasChildren())
        return wxString();
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* text = dynamic_cast<d2aText*>(child.Get()))
            return text->GetText();
    return wxString();
}

d2aCanvasObject* d2aDnDNewText(const wxString& text)
{
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    d2aText* style = habitat ? habitat->GetTextTemplateObject() : nullptr;
    // Without globals, habitat or template, or when the clone is not a text, a plain text object
    // takes its place, so the result is never null. Nothing here keeps the new object; the caller
    // takes it over.
    d2aText* made = style ? dynamic_cast<d2aText*>(style->Clone(7)) : nullptr;
    if (!made)
        made = new d2aText();
    made->SetText(text);
    return made;
}

void d2aDnDTextParts::Offer(const wxString& value) const
{
    if (value.empty())
        return;
    // The two parts are filled independently: if the URL is already set and the text is not, value
    // goes to the text alone. The method can be const because the members are references to the
    // caller's objects and flags.
    if (!hasUrl) {
        url.SetURL(value);
        hasUrl = true;
    }
    if (!hasText) {
        text.SetText(value);
        hasText = true;
    }
}

bool d2aDnDIsUrlsOwn(const wxURLDataObject& url, const wxTextDataObject& text, const wxDataFormat& format,
                     wxDataObject::Direction direction)
{
    return url.IsSupported(format, direction) && !text.IsSupported(format, direction) &&
           format.GetType() != wxDF_TEXT && format.GetType() != wxDF_UNICODETEXT;
}

void d2aDnDAddUrlFormats(std::vector<wxDataFormat>& list, const wxURLDataObject& url,
                         const wxTextDataObject& text)
{
    std::vector<wxDataFormat> formats(url.GetFormatCount(wxDataObject::Get));
    if (!formats.empty())
        url.GetAllFormats(formats.data(), wxDataObject::Get);
    for (const wxDataFormat& format : formats)
        if (d2aDnDIsUrlsOwn(url, text, format, wxDataObject::Get))
            d2aDnDAddFormat(list, format);
}

const std::vector<wxDataFormat>& d2aDnDTextTargets()
{
    static const std::vector<wxDataFormat> targets = {wxDataFormat("TEXT"), wxDataFormat("text/plain"),
                                                      wxDataFormat("text/plain;charset=utf-8")};
    return targets;
}

namespace
{

bool IsTextTarget(const wxDataFormat& format)
{
    const std::vector<wxDataFormat>& targets = d2aDnDTextTargets();
    return std::any_of(targets.begin(), targets.end(), [&format](const wxDataFormat& target) {
        // GetId and its UTF-8 buffer are temporaries that last until the call returns, so the
        // pointer must not be kept.
        return d2aDnDIsFormatNamed(format, target.GetId().utf8_str());
    });
}

} // namespace

void d2aDnDAddTextFormats(std::vector<wxDataFormat>& list, const wxTextDataObject& text)
{
    std::vector<wxDataFormat> formats(text.GetFormatCount(wxDataObject::Get));
    if (!formats.empty())
        text.GetAllFormats(formats.data(), wxDataObject::Get);
    // The standard text format is dropped, then the UTF-8 targets are added by name. A target that
    // the text object listed already is not entered twice.
    for (const wxDataFormat& format : formats)
        if (format.GetType() != wxDF_TEXT)
            d2aDnDAddFormat(list, format);
    for (const wxDataFormat& format : d2aDnDTextTargets())
        d2aDnDAddFormat(list, format);
}

bool d2aDnDTextOffer::Gives(const wxDataFormat& format) const
{
    return (hasUrl && url.IsSupported(format, wxDataObject::Get)) ||
           (hasText && (text.IsSupported(format, wxDataObject::Get) || IsTextTarget(format)));
}

std::size_t d2aDnDTextOffer::SizeOf(const wxDataFormat& format) const
{
    // The tests here and in Write must stay in the same order: a format that several branches
    // accept has to be measured by the branch that later writes it. The size counts UTF-8 bytes,
    // not characters, so a single "ä" counts 2.
    if (hasText && IsTextTarget(format))
        return text.GetText().utf8_string().size();
    if (hasUrl && d2aDnDIsUrlsOwn(url, text, format, wxDataObject::Get))
        return url.GetURL().utf8_string().size();
    if (hasUrl && url.IsSupported(format, wxDataObject::Get))
        return url.GetDataSize(format);
    if (hasText && text.IsSupported(format, wxDataObject::Get))
        return text.GetDataSize(format);
    return 0;
}

bool d2aDnDTextOffer::Write(const wxDataFormat& format, void* buffer) const
{
    if (hasText && IsTextTarget(format)) {
        const std::string bytes = text.GetText().utf8_string();
        // Buffer must hold at least SizeOf(format) bytes; no NUL is added after them.
        std::memcpy(buffer, bytes.data(), bytes.size());
        return true;
    }
    if (hasUrl && d2aDnDIsUrlsOwn(url, text, format, wxDataObject::Get)) {
        const std::string bytes = url.GetURL().utf8_string();
        std::memcpy(buffer, bytes.data(), bytes.size());
        return true;
    }
    if (hasUrl && url.IsSupported(format, wxDataObject::Get))
        return url.GetDataHere(format, buffer);
    if (hasText && text.IsSupported(format, wxDataObject::Get))
        return text.GetDataHere(format, buffer);
    return false;
}

bool d2aDnDTextParts::Take(const wxDataFormat& format, std::size_t length, const void* buffer,
                           wxString& taken) const
{
    std::string bytes = d2aDnDTerminated(length, buffer);
    if (d2aDnDIsUrlsOwn(url, text, format, wxDataObject::Set)) {
        // One line end at most is removed: "a\r\n" and "a\n" both become "a", while "a\n\n" keeps
        // its first line feed.
        if (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0)
            bytes.resize(bytes.size() - 2);
        else if (!bytes.empty() && bytes.back() == '\n')
            bytes.pop_back();
        url.SetURL(wxString::FromUTF8(bytes.data(), bytes.size()));
        hasUrl = true;
        taken = url.GetURL();
        return true;
    }
    if (text.IsSupported(format, wxDataObject::Set)) {
        // The size passed leaves out the NUL that c_str() puts behind the bytes. When the part
        // refuses the data, its flag and taken stay as they were.
        if (!text.SetData(format, bytes.size(), bytes.c_str()))
            return false;
        hasText = true;
        taken = text.GetText();
        return true;
    }
    // The URL part comes last, so a format that both parts accept is read as text.
    if (!url.IsSupported(format, wxDataObject::Set) || !url.SetData(format, bytes.size(), bytes.c_str()))
        return false;
    hasUrl = true;
    taken = url.GetURL();
    return true;
}

void d2aDnDAddFormat(std::vector<wxDataFormat>& list, const wxDataFormat& format)
{
    // The first entry wins and the order of insertion is kept.
    if (std::find(list.begin(), list.end(), format) == list.end())
        list.push_back(format);
}

void d2aDnDAddFormats(std::vector<wxDataFormat>& list, const wxDataObject& object,
                      wxDataObject::Direction direction)
{
    std::vector<wxDataFormat> formats(object.GetFormatCount(direction));
    if (!formats.empty())
        object.GetAllFormats(formats.data(), direction);
    for (const wxDataFormat& format : formats)
        d2aDnDAddFormat(list, format);
}
