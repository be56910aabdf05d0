// A record's elements inside its parent element of a project file, as the
// record targets read them from hostile bytes and write them again. The
// reader and the writer carry the project file's state (its version, an
// element library), which a target sets before the round.
#pragma once

#include "../tests/xmlparse/XmlTestHandlers.h"
#include "model/ZoProjektDatei.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pelkofuzz
{

class ProjectReader : public xmltest::Reader, public ZoProjektDatei
{
};

class ProjectWriter : public xmltest::Writer, public ZoProjektDatei
{
};

// Reads the bytes as what stands inside a parent element "r" through load;
// a broken element ends the reading, as the project reader stops at it.
// Then save writes the record into a new parent element.
template <class Load, class Save>
void ThroughParentElement(ProjectReader& reader, ProjectWriter& writer, const uint8_t* data, size_t size,
                          Load load, Save save)
{
    reader.Begin("<r>" + std::string(reinterpret_cast<const char*>(data), size) + "</r>");
    try {
        reader.Next();
        reader.Next();
        load(reader);
    } catch (const d2aIOHandlerXMLException&) {
        // A broken element: the project reader reports it and stops.
    }
    writer.Begin();
    writer.WriteStartElement("r");
    save(writer);
    writer.WriteEndElement();
    writer.End();
}

} // namespace pelkofuzz
