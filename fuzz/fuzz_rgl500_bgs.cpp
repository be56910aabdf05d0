// Greeting templates of the RGL500 from hostile files: read into a greeting,
// which is then written into its image record and saved as a template again.
#include "FuzzMain.h"

#include "Rgl500/DataBegruessung.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    const std::string pfad = pelkofuzz::WorkDir() + "/vorlage.bgs";
    pelkofuzz::PutFile(pfad, data, size);
    r500Begruessung begruessung(1);
    begruessung.m_Indiv = true;
    wxString fehler;
    begruessung.LiesVorlage(wxString::FromUTF8(pfad), fehler);
    std::vector<char> bild(r500Begruessung::Groesse);
    char* pos = bild.data();
    begruessung.SchreibEeprom(pos);
    begruessung.SchreibVorlage(wxString::FromUTF8(pelkofuzz::WorkDir() + "/aus.bgs"), fehler);
    return 0;
}
