#include "Rgl500/XmlBlock.h"

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

void r500PruefeBlock(d2aIOHandlerXMLPull& reader, const char* block)
{
    reader.Require(START_TAG, "rgl");
    const wxString got = reader.RequireAttributeValue("block");
    // Reported, and the records inside are read as those of the expected
    // block: one wrong value must not cost the user the rest of the project.
    if (got != block)
        TheGeneralGlobal->ReportError(d2aError_XMLparse,
                                      wxString::Format(_("expected: rgl block '%s'\ngot block '%s' at line %d"),
                                                       block, got, reader.GetCurrentLineNumber()));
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
