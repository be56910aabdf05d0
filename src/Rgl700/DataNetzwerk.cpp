/*
 * Holds the label tables of the network values and the helpers that frame a block in the project
 * XML as an "rgl" element named by its "block" attribute. A start call must be matched by its end
 * call, and its result tells whether the file is something other than a library.
 */
#include "Rgl700/DataNetzwerk.h"

#include "ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

const char* const r700NWTyp::Labels[3] = {"unbenutzt", "Digital", "Analog"};
const char* const r700NWEinheitNutzung::Labels[2] = {"Automatisch", "Benutzerdef."};
const char* const r700NWEinAusTyp::Labels[9] = {"SX-Eingang",     "SX-Ausgang",    "CAN-Eingang",
                                                "CAN-Ausgang",    "M-Bus Eingang", "Modbus-Eingang",
                                                "Modbus-Ausgang", "KNX-Eingang",   "KNX-Ausgang"};
const char* const r700NWWertTimeoutVerhalten::Labels[2] = {"Unverändert", "Benutzerdef."};

bool r700NWBlockSaveStart(d2aIOHandlerXMLWrite& writer, const char* block)
{
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", block);
    writer.WriteEndAttributes();
    // The element is already open here, so the end call is due after a false result too.
    return !ZoProjektDatei::IsBibliothek(writer);
}

void r700NWBlockSaveEnde(d2aIOHandlerXMLWrite& writer)
{
    writer.WriteEndElement();
}

bool r700NWBlockLoadStart(d2aIOHandlerXMLPull& reader, const char* block, const char* operation)
{
    reader.Require(START_TAG, "rgl");
    if (reader.GetAttributeValue("block") != block)
        wxFAIL_COND_MSG(wxString::Format("xml == \"%s\"", block).utf8_str(), operation);
    // The attribute is read before this step, which leaves the start tag behind.
    reader.Next();
    return !ZoProjektDatei::IsBibliothek(reader);
}

void r700NWBlockLoadEnde(d2aIOHandlerXMLPull& reader)
{
    reader.Require(END_TAG, "rgl");
    reader.Next();
}
