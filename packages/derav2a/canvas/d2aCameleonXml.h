// Reading and writing the objects cameleons, appearances and instances
// write inside an element of their own ("appearances", "drawing",
// "cameleon"): written once per save, met again only by id. Also the object
// element whose class cannot be made, wherever a reader meets one.
#pragma once

#include <derav2a/general/d2aObject.h>

class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;

// Writes the object inside the element unless this save wrote it already.
void d2aSaveWrappedObject(d2aObject* self, d2aObject* object, const char* element, d2aIOHandlerXmlSerOut& out,
                          d2aObjectList* towrite);

// What one wrapped element held: the object read (of the expected class),
// or the id of the object its reference element named.
struct d2aWrappedObject {
    d2aSmrtPtr<d2aObject> object;
    wxString referenceId;
};

// Reads the element at the current start tag; an object of another class is
// reported and dropped.
d2aWrappedObject d2aLoadWrappedObject(d2aObject* self, const char* element, const wxClassInfo* expected,
                                      d2aIOHandlerXmlSerIn& in);

// An object element ("o") of a class that could not be made (what was made
// instead, if anything, is deleted): reported with the class name and the
// line and passed over up to the next element; markError marks the reader
// as failed as well.
void d2aSkipUncreatedObject(wxObject* created, d2aIOHandlerXmlSerIn& in, bool markError);

// The id attribute as the text the reader files objects under, or empty.
wxString d2aReadIdAttribute(d2aIOHandlerXmlSerIn& in, const char* attribute);

// Files the object under the id an attribute gave it, and lets it keep that
// id (when it is one the generator could have made), so that saving the
// file again writes the same ids.
void d2aRegisterReadId(d2aIOHandlerXmlSerIn& in, const wxString& idText, d2aObject* object);
