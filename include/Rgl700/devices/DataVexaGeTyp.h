// The kinds of peripheral devices of the VEXA device-link system: the type
// table with its labels, the link kinds each type allows and its standard
// designations, and the link kinds themselves.
#pragma once

#include "Rgl700/designations/DataBezeichnung.h"
#include "Rgl700/values/DataWert.h"

#include <wx/arrstr.h>

class DatEeprom;

// The device type; 0 marks an empty slot of the image. Its labels are
// translated in the context of the designations ("22").
class r700VexaGeTyp : public WertEnumTabelle<r700VexaGeTyp, 12>
{
public:
    enum : int32_t {
        Unbenutzt = 0,
        Hzr = 1,
        Vls = 2,
        Tmk = 3,
        Brenvik3 = 4,
        Ampx = 5,
        Hms = 6,
        Pgk = 7,
        Zbn8 = 8,
        RmfK9 = 9,
        Kx310 = 10,
        Skt40 = 11
    };

    using WertEnumTabelle<r700VexaGeTyp, 12>::WertEnumTabelle;
    using WertEnum::operator=;
    static const char* const Labels[12];
    static constexpr const char* KlassenName = "r700VexaGeTyp";

    // The translated label of a type; a type outside the table is an
    // internal error and has none.
    static wxString GetText(int32_t typ);
    wxString GetText() const override;
    wxArrayString GetTexte() const override;
};

// How a device is linked to its controller. Only radio ("VEXA-Funk") uses
// repeaters and the automatic connection.
class r700VexaGeAnbindung : public WertEnumTabelle<r700VexaGeAnbindung, 3>
{
public:
    enum : int32_t { Funk = 0, SX = 1, CAN = 2 };

    using WertEnumTabelle<r700VexaGeAnbindung, 3>::WertEnumTabelle;
    using WertEnum::operator=;
    static const char* const Labels[3];
    static constexpr const char* KlassenName = "r700VexaGeAnbindung";
};

// Number of standard designations of each device type; the type's list has
// one entry more, entry 0 being "------------".
extern const int32_t GMBezAnz[r700VexaGeTyp::Anz];

// The link kinds a device type allows: bit 0 radio, bit 1 SX-Bus, bit 2
// CAN. 0 for a type outside the table.
int r700VexaGeAnbMaske(int32_t typ);

// The standard designations of a type, entry 0 included, translated in the
// context "22"; empty for a type outside the table.
r700BezList r700VexaGeStdBezListe(int32_t typ);
// Entry nr of that list's short texts alone, without building the list;
// false for an entry past it.
bool r700VexaGeStdBez(int32_t typ, int32_t nr, wxString& text);
// That entry as the text a designation scope keeps (see
// r700BezTexteScope); null outside a scope or for an entry past the list.
const wxString* r700VexaGeStdBezGehalten(int32_t typ, int32_t nr);

// Reads the 2-byte type of a definition record; a value outside the table
// is reported and reads as 0.
r700VexaGeTyp r700LiesEepromVexaGeTyp(DatEeprom& ctx, const char*& pos);
