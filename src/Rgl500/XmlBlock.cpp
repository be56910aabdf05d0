#include "Rgl500/XmlBlock.h"

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

void r500PruefeBlock(d2aIOHandlerXMLPull& reader, const char* block)
{
    reader.Require(START_TAG, "rgl");
    const wxString got = reader.RequireAttributeValue("block");
    if (got != block) {
        const int line = reader.GetCurrentLineNumber();
        const wxString text =
            wxString::Format(_("expected: rgl block '%s'\ngot block '%s' at line %d"), block, got, line);
        TheGeneralGlobal->ReportError(d2aError_XMLparse, text);
        throw d2aIOHandlerXMLException(text, line, reader.GetCurrentColumnNumber());
    }
}

void r500BeginBlock(d2aIOHandlerXMLPull& reader, const char* block)
{
    r500PruefeBlock(reader, block);
    reader.Next();
}

void r500EndBlock(d2aIOHandlerXMLPull& reader)
{
    reader.Require(END_TAG, "rgl");
    reader.Next();
}
