/*
 * Turns image bytes, image messages and saved elements into plain strings that tests can compare
 * with literals. Start and Saved mirror each other: one wraps a fragment in a root element r for
 * reading, the other strips that root from what was written. Saved also normalises the layout, so
 * its result can be fed back to Start and compared again.
 */
#include "BusTestSupport.h"

#include "codec/DokuTextFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace bustest
{

std::string FilledImage::Hex(size_t from, size_t to) const
{
    std::string out;
    char buf[4];
    for (size_t i = from; i < to; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", Bytes()[i]);
        if (!out.empty())
            out += ' ';
        out += buf;
    }
    return out;
}

// An empty range counts as untouched, and so does a byte that was written with the fill value
// itself.
bool FilledImage::Untouched(size_t from, size_t to) const
{
    for (size_t i = from; i < to; ++i)
        if (Bytes()[i] != Fill)
            return false;
    return true;
}

std::vector<std::string> FilledImage::Errors() const
{
    std::vector<std::string> texts;
    for (const wxString& s : image.GetErrors())
        texts.push_back(s.utf8_string());
    return texts;
}

void Reader::Start(const std::string& xml, const char* version)
{
    // The version is set before the first element is read, so a Load that follows already finds
    // it.
    SetDateiVersion(d2aVersion(wxString(version)));
    Begin("<r>" + xml + "</r>");
    Next();
    Next();
}

std::string Saved(const std::function<void(d2aIOHandlerXMLWrite&)>& save, bool library)
{
    Writer writer;
    writer.SetBibliothek(library);
    writer.Begin();
    writer.WriteStartElement("r");
    save(writer);
    writer.WriteEndElement();
    std::string text = writer.End();
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    const std::string open = "<r>", close = "</r>";
    size_t a = out.find(open) + open.size();
    // Searching from the end finds the root's own closing tag.
    size_t b = out.rfind(close);
    out = out.substr(a, b - a);
    // Indentation between elements carries no meaning here.
    std::string compact;
    // Spaces inside a tag separate attributes or belong to their values, so only those outside
    // tags are dropped.
    bool inTag = false;
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i];
        if (c == '<')
            inTag = true;
        if (c == '>')
            inTag = false;
        if (!inTag && c == ' ')
            continue;
        compact += c;
    }
    return compact;
}

} // namespace bustest
