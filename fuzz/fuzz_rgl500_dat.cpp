// An RGL500 reading hostile function data. Input starting with the text
// kind's first line is a whole file, loaded and read into a fresh
// controller. Any other input patches the valid image of a small program:
// records of a 4-byte little-endian offset, a 2-byte length and that many
// bytes, applied in turn. The patched image is read into a fresh
// controller and written back, then saved as a text file, loaded and read
// again through InterpretDatDatei.
#include "FuzzImage.h"
#include "FuzzMain.h"

#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <cstring>

namespace
{

template <class T> T* Platziere(RGL500& rgl)
{
    auto* funk = new T(true);
    funk->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(funk);
    rgl.FunkAdded(funk, true);
    return funk;
}

// Input 1 digital, a logic block on it switching output 1, a message.
d2aSmrtPtr<RGL500> Programm()
{
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "RGL500", true);
    rgl->m_EingangListe[1].SetTyp(r500EinTyp::Digital);
    rgl->m_AusgangListe[1].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    auto* logik = Platziere<r500FunkLogik>(*rgl);
    logik->GetEingang(1).SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    logik->GetErg().SetAusgang(1, true);
    auto* meld = Platziere<r500FunkMeldung>(*rgl);
    meld->GetAkt().SetQuelle(r500QuelleTyp::Funktion, 1, logik->GetFunkId());
    return rgl;
}

void LiesDatei(const d2aSmrtPtr<RGL500>& referenz, const std::string& path)
{
    DatDatei geladen;
    if (!geladen.Load(path))
        return;
    const d2aSmrtPtr<RGL500> rgl(static_cast<RGL500*>(referenz->CreateNewObject()));
    wxString errors, warnings;
    if (rgl->InterpretDatDatei(geladen, errors, warnings, referenz.Get()) == 0) {
        DatDatei wieder;
        rgl->WriteDatDatei(wieder);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    r500RegistriereFunktionen();
    static const d2aSmrtPtr<RGL500> referenz = Programm();
    const std::string path = pelkofuzz::WorkDir() + "/rgl500.dat";
    static const char kopf[] = "ZORVANT_DATA_FILE";
    if (size >= sizeof(kopf) - 1 && std::memcmp(data, kopf, sizeof(kopf) - 1) == 0) {
        pelkofuzz::PutFile(path, data, size);
        LiesDatei(referenz, path);
        return 0;
    }
    DatDatei dat;
    if (!referenz->WriteDatDatei(dat))
        return 0;
    pelkofuzz::PatcheImage(dat.GetEeprom(), data, size);
    {
        const d2aSmrtPtr<RGL500> rgl(static_cast<RGL500*>(referenz->CreateNewObject()));
        if (rgl->InterpretEeprom(dat.GetEeprom())) {
            DatEeprom out;
            out.Alloc(RGL500::EepromGroesse, 0xFF);
            rgl->FillEeprom(out);
        }
    }
    wxString errorText;
    if (dat.Save(path, errorText))
        LiesDatei(referenz, path);
    return 0;
}
