// The RGL500's input, output, anti-blocking and user-designation areas
// (0x2D4 bytes), all inputs and outputs used and every user designation
// set: written and read, against a memcpy of the same bytes in the same run.
#include "BenchSupport.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

constexpr uint32_t r500Bytes = 16 * 16 + 16 * 16 + 4 + 0xD0;

struct r500Voll {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    DatEeprom image;

    r500Voll()
    {
        image.Alloc(r500Bytes, 0xFF);
        for (int nr = 1; nr <= 16; ++nr) {
            r500Eingang& e = rgl->m_EingangListe[size_t(nr)];
            e.SetTyp(nr <= 10 ? r500EinTyp::Analog : nr >= 15 ? r500EinTyp::Impuls : r500EinTyp::Digital);
            e.SetBez(0, uint8_t(nr % 4), uint8_t(nr % 10));
            r500Ausgang& a = rgl->m_AusgangListe[size_t(nr)];
            if (a.IsDigital())
                a.m_DigTyp.SetWert(r500AusDigTyp::Schalt);
            a.SetBez(0, uint8_t(nr % 5), 0);
        }
        rgl->m_AntiBlockierSchutz.m_AusVar.SetAlle(0xFFFF);
        for (int n = 1; n <= 16; ++n)
            rgl->m_BenDefBez.SetText(n, wxString::Format("Bezeichn.%d", n));
    }

    void Schreib()
    {
        char* pos = image.GetData();
        for (int nr = 1; nr <= 16; ++nr)
            rgl->m_EingangListe[size_t(nr)].SchreibEeprom(pos);
        for (int nr = 1; nr <= 16; ++nr)
            rgl->m_AusgangListe[size_t(nr)].SchreibEeprom(pos);
        rgl->m_AntiBlockierSchutz.SchreibEeprom(pos);
        rgl->m_BenDefBez.SchreibEeprom(pos);
    }

    void Lies()
    {
        const char* pos = image.GetData();
        for (int nr = 1; nr <= 16; ++nr)
            rgl->m_EingangListe[size_t(nr)].LiesEeprom(image, pos);
        for (int nr = 1; nr <= 16; ++nr)
            rgl->m_AusgangListe[size_t(nr)].LiesEeprom(image, pos);
        rgl->m_AntiBlockierSchutz.LiesEeprom(image, pos);
        rgl->m_BenDefBez.LiesEeprom(image, pos);
    }
};

template <class F> void r500Messe(benchmark::State& state, r500Voll& voll, F schritt)
{
    const pelkobench::Runden r = pelkobench::MissRunden(state, [&] { schritt(voll); });
    pelkobench::ZaehleGegenMemcpy(state, r, r500Bytes, 20000);
}

void BM_r500RecordsSchreiben(benchmark::State& state)
{
    r500Voll voll;
    r500Messe(state, voll, [](r500Voll& v) { v.Schreib(); });
}

void BM_r500RecordsLesen(benchmark::State& state)
{
    r500Voll voll;
    voll.Schreib();
    r500Messe(state, voll, [](r500Voll& v) { v.Lies(); });
}

} // namespace

BENCHMARK(BM_r500RecordsSchreiben);
BENCHMARK(BM_r500RecordsLesen);
