// What the clipboard and drag-and-drop data objects share: how canvas XML
// travels as bytes, how custom formats are told apart, which objects a copy
// takes and which text it offers beside them.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

#include <wx/dataobj.h>

#include <string>
#include <vector>

class d2aDrawingPart;
class d2aText;

// The text travels as its bytes with one terminating NUL; the announced
// size has 10 bytes of slack beyond the text.
constexpr std::size_t d2aDnDTextSlack = 10;

// Whether format is a registered one (not a standard format) of exactly
// this name.
bool d2aDnDIsFormatNamed(const wxDataFormat& format, const char* name);

// The buffer's text up to its first NUL, never past length.
std::string d2aDnDReadText(std::size_t length, const void* buffer);

// The bytes up to the first NUL, with a NUL after them: the text parts of
// the toolkit read text up to its NUL (and bytes from another program may
// have none), or keep a NUL within the length as a character.
std::string d2aDnDTerminated(std::size_t length, const void* buffer);

// Copies text with its NUL into buffer, which holds at least
// text.size() + 1 bytes; false when the text has 10 characters or fewer,
// as an empty holder drawing gives.
bool d2aDnDWriteText(const std::string& text, void* buffer);

// Whether a copy takes the child: not released, selected and visible.
bool d2aDnDIsCopied(const d2aCanvasObject& object);

// The objects a copy takes: the children of the part's show object that
// d2aDnDIsCopied accepts, in list order.
std::vector<d2aCanvasObject*> d2aDnDCopiedObjects(const d2aDrawingPart* part);

// The text edited in the part's standard tool controller (by its first
// tool, an object edit tool), or null.
d2aText* d2aDnDEditedText(const d2aDrawingPart* part);

// The text a copy offers as text and URL: the selected part of a text
// being edited, else the whole text of the first selected text among the
// show object's children; empty when there is none.
wxString d2aDnDCopiedText(const d2aDrawingPart* part);

// The text of the first text object among root's children, or empty.
wxString d2aDnDFirstText(const d2aCanvasObject* root);

// A new text object in the style of the default habitat's text, holding
// text.
d2aCanvasObject* d2aDnDNewText(const wxString& text);

// Another program pasting the text or the URL of a copy gets the
// characters and nothing after them. The toolkit's URL part writes its
// list of URLs with a NUL after it and reads one back by dropping the last
// byte, whatever it is (a "cd" of another program came out "c"): the
// formats of the URL part that are not text formats travel here as the
// URL's UTF-8 bytes, one line end at their end dropped when read.
bool d2aDnDIsUrlsOwn(const wxURLDataObject& url, const wxTextDataObject& text, const wxDataFormat& format,
                     wxDataObject::Direction direction);

// Appends to list the formats a copy offers of its URL and of its text:
// the URL's own formats, and the text's as UTF-8. STRING is left out: other
// programs read it as Latin-1, where the toolkit writes the locale's bytes
// (UTF-8 under a UTF-8 locale, nothing under C for an umlaut).
void d2aDnDAddUrlFormats(std::vector<wxDataFormat>& list, const wxURLDataObject& url,
                         const wxTextDataObject& text);
void d2aDnDAddTextFormats(std::vector<wxDataFormat>& list, const wxTextDataObject& text);

// What a copy gives of its text and URL: whether it gives format, its size
// and its bytes.
struct d2aDnDTextOffer {
    const wxTextDataObject& text;
    bool hasText;
    const wxURLDataObject& url;
    bool hasUrl;

    bool Gives(const wxDataFormat& format) const;
    std::size_t SizeOf(const wxDataFormat& format) const;
    bool Write(const wxDataFormat& format, void* buffer) const;
};

// The text a copy or paste offers, as URL and as text.
struct d2aDnDTextParts {
    wxTextDataObject& text;
    bool& hasText;
    wxURLDataObject& url;
    bool& hasUrl;

    // Each part takes value unless it has one already; nothing for an
    // empty text.
    void Offer(const wxString& value) const;
    // The text of bytes pasted under format into the part that takes it
    // (the text part for text formats); false when neither takes it.
    bool Take(const wxDataFormat& format, std::size_t length, const void* buffer, wxString& taken) const;
};

// The targets besides the text object's own under which other programs ask
// for text (the toolkit's own text offers them), each given in UTF-8
// without a NUL. STRING (Latin-1) and COMPOUND_TEXT (an encoding of its
// own) are left out.
const std::vector<wxDataFormat>& d2aDnDTextTargets();

// Appends to list the formats of object in that direction that list does
// not hold yet (text and URL objects share formats on some platforms).
void d2aDnDAddFormats(std::vector<wxDataFormat>& list, const wxDataObject& object,
                      wxDataObject::Direction direction);
void d2aDnDAddFormat(std::vector<wxDataFormat>& list, const wxDataFormat& format);
