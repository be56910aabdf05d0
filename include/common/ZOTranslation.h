// Catalog lookups of texts that carry markers: brackets around the text, so
// that one German word can have several translations, or a "STR<tag>:" key
// prefix. A broken entry is reported as an assertion; the functions never fail.
// Menu labels get accelerators the toolkit reads in every language.
#pragma once

#include "common/ZOTranslation.h"
#include <wx/string.h>

// Marks for the texts of tables, which their readers translate at run time
// with the contexts they pass (the pin and value tables use the contexts
// "16", "20", "22" and "30"). The compiler sees the bare literal; the
// catalog script (po/update-catalogs.sh) finds each text under every
// context its mark names. N stands for the lookup without a context.
#define PTR_(s) s
// A text with its plural, for a table that a plural lookup reads
// (ZOTrPlural): the two literals, as two arguments.
#define PTRP_(singular, plural) singular, plural
#define PTRC_(c, s) s
#define PTRNC_(c, s) s
#define PTRCC_(c1, c2, s) s
#define PTRNCC_(c1, c2, s) s
#define PTRCCC_(c1, c2, c3, s) s
#define PTRNCCC_(c1, c2, c3, s) s

// The text without its first and last character, which must be beg and end.
wxString ZOExtractBracketedText(const wxString& str, wxUniChar beg, wxUniChar end);
// Translates a bracketed text and strips the brackets from the translation.
wxString ZOGetBracketedTranslation(const wxString& str);
// The unit of a bracketed unit text ("[Uhr]") in the program language: a
// catalog that gives the bare brackets writes no unit for that kind, as
// English writes a time of day ("07:30") with no word after it.
wxString ZOGetUnitTranslation(const wxString& str);
// Translates a "STR<tag>:text" key (or a key whose translation keeps the
// key's own prefix, such as "RIV500:text") and returns what follows the
// first colon.
wxString ZOGetPrefixedTranslation(const wxString& str);

// What _() of a literal calls where this header is seen (an exact match wins
// over the toolkit's lookup of a wxString). An ASCII id is widened as it
// stands: the locale's conversion gives the same for ASCII under every
// locale, and it cost more than the lookup itself in every block made. Any
// other text (and a very long one) is converted as the toolkit converts it.
const wxString& wxGetTranslation(const char* msgid);

// Catalog lookup of a message id written in the UTF-8 sources (German texts
// with umlauts): _() reads its literal in the locale's encoding, which loses
// every such text under the C locale.
wxString ZOTr(const char* utf8);
// The same for a text with a plural form, chosen by the catalog for n;
// without a translation the singular for 1 and the plural otherwise.
wxString ZOTrPlural(const char* singular, const char* plural, unsigned n);

// A translated menu label ("text\taccelerator") whose accelerator the
// toolkit understands whatever catalog is loaded: the modifier names of the
// German message ids ("Strg", "Umschalt") and the English ones become the
// toolkit's own names in the language loaded, which it always reads back.
// The toolkit reads other names only in English or its catalog's language,
// and drops a modifier it does not know. Key names and labels without an
// accelerator stay as they are.
wxString ZOGetMenuLabel(const wxString& label);
