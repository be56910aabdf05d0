// The configurable inputs and outputs of a peripheral device (extension
// modules, socket, thermostat): the output records with the input variables
// through which the program drives them and their anti-blocking protection,
// and the input records with the output variables through which their
// values reach the program. Variable i belongs to record i + 1.
#pragma once

#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaBlockierSchutz.h"
#include "Rgl700/devices/DataVexaEingang.h"

#include <memory>
#include <vector>

class r700VexaUniv
{
public:
    r700VexaUniv();
    ~r700VexaUniv();
    r700VexaUniv(const r700VexaUniv&) = delete;
    r700VexaUniv& operator=(const r700VexaUniv&) = delete;

    // Every element in place from another device's record of the same
    // model: variables, records and the protection's values.
    void Assign(const r700VexaUniv& src);

    // The record position of a variable; -1 when it is none of them.
    int FindEinVar(const r700EinVar* var) const;
    int FindAusVar(const r700AusVar* var) const;

    std::vector<std::unique_ptr<r700EinVarVexaGe>> m_AusgEinVars;
    std::vector<r700VexaAusgang> m_Ausgaenge;
    std::unique_ptr<r700VexaBlockierSchutz> m_BlockierSchutz;
    std::vector<r700VexaEingang> m_Eingaenge;
    std::vector<std::unique_ptr<r700AusVarVexaGe>> m_EingAusVars;
};
