// The two persistences every controller record has: its bytes in the
// parameter image and its element in the project XML. Both controller
// generations build their records on these interfaces.
#pragma once

class DatEeprom;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

// Everything that has a place in a controller image.
class EepromInhalt
{
public:
    // Writes the object's bytes at pos and moves pos past them.
    virtual void SchreibEeprom(char*& pos) const = 0;
    // Reads the object at pos, moves pos past it and reports bad contents to
    // the read context; a bad value keeps its default.
    virtual void LiesEeprom(DatEeprom& ctx, const char*& pos) = 0;
    virtual ~EepromInhalt() = default;
};

// Everything stored in the project XML.
class XmlIO
{
public:
    virtual void Save(d2aIOHandlerXMLWrite& writer) const = 0;
    virtual void Load(d2aIOHandlerXMLPull& reader) = 0;
    virtual ~XmlIO() = default;
};
