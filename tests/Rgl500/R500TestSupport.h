// Helpers of the RGL500's data tests on top of the shared image and XML
// helpers.
#pragma once

#include "../codec/ImageTestSupport.h"
#include "model/ZoProjektDatei.h"

#include <string>

namespace r500test
{

// What save writes inside the root element, without the writer's line
// breaks and indentation.
inline std::string Xml(const std::function<void(d2aIOHandlerXMLWrite&)>& save)
{
    const std::string text = pelkotest::Gespeichert(save);
    std::string result;
    bool zeilenAnfang = true;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            zeilenAnfang = true;
            continue;
        }
        if (zeilenAnfang && c == ' ')
            continue;
        zeilenAnfang = false;
        result += c;
    }
    const std::string start = "<r>", end = "</r>";
    if (result.rfind(start, 0) == 0 && result.size() >= start.size() + end.size())
        result = result.substr(start.size(), result.size() - start.size() - end.size());
    return result;
}

// An XML writer and reader that know whether their document is an element
// library, where the controller's records write and read less.
class ProjektWriter : public xmltest::Writer, public ZoProjektDatei
{
};
class ProjektReader : public xmltest::Reader, public ZoProjektDatei
{
};

} // namespace r500test
