// The language set-up: one ordered list of steps that build the translated
// tables (unit texts, designation tables of outputs, inputs, fixed values
// and bus channels, ...) once the catalogs of the program language are
// loaded. Modules add their steps when they start; the application object
// (and every test main) runs the list after loading the catalogs, and again
// whenever the program language changes.
#pragma once

#include <wx/module.h>

#include <vector>

namespace ZoSprachSetup
{

// Ranks of the known steps; a step with a lower rank runs first, steps of one
// rank in the order they were added. Later tables may build on earlier ones.
enum Rang : int {
    RangEinheiten = 100,
    RangAusgaenge = 200,
    RangEingaenge = 300,
    RangFixwerte = 400,
    RangBusKanaele = 500,
};

using Schritt = void (*)();

// Adds a step; a step already in the list (same function) is not added twice.
void AddSchritt(int rang, const char* name, Schritt schritt);
// Runs every step in rank order.
void Run();
// Names of the steps in the order Run runs them.
std::vector<const char*> GetNamen();

} // namespace ZoSprachSetup

// Defines a module that adds one step to the language set-up when the
// program starts: the usual way a table of a translation unit joins the list.
#define ZO_SPRACH_SCHRITT_MODULE(Klasse, rang, name, schritt)                  \
    class Klasse : public wxModule                                             \
    {                                                                          \
    public:                                                                    \
        bool OnInit() override                                                 \
        {                                                                      \
            ZoSprachSetup::AddSchritt(rang, name, schritt);                    \
            return true;                                                       \
        }                                                                      \
        void OnExit() override {}                                              \
                                                                               \
    private:                                                                   \
        wxDECLARE_DYNAMIC_CLASS(Klasse);                                       \
    };                                                                         \
    wxIMPLEMENT_DYNAMIC_CLASS(Klasse, wxModule)
