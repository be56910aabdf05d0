// Class-wide settings of the canvas base: search paths, thresholds that every
// new drawer copies, and the rule by which arcs become line segments.
#pragma once

#include <derav2a/general/d2aGeneralGlobal.h>

#include <derav2a/general/d2aPathList.h>

#include <cstdint>

// The canvas base's global object. It has no fields of its own: everything
// it keeps is class-wide and lives as long as the program. Constructing one
// fills the search paths and puts the class-wide values to their defaults.
class d2aGlobal : public d2aGeneralGlobal
{
public:
    d2aGlobal();
    ~d2aGlobal() override;

    // Cuts an arc of the given angle (radians) and radius into segments
    // that deviate at most the aberration from it. The count is only ever
    // raised, never lowered; a count of 0 stays 0 with step 0.
    static void ArcStepsForAberration(double aberration, double angle, double radius, double& step,
                                      unsigned int& segments);
    static void ArcStepsForAberration(double angle, double radius, double& step, unsigned int& segments);
    // Puts the class-wide values back to their defaults.
    static void ResetDefaults();

    // Every font folder the system's font configuration knows, its
    // subfolders included (the font scan does not descend).
    static wxArrayString SystemFontFolders();

    static d2aPathList IconPath;
    // The very lists the style and font code search (d2aSearchPaths.h), so
    // that a folder added here is one they look in.
    static d2aPathList& ImagePath;
    static d2aPathList& FontPath;
    static double ArcToLineAberration;
    static double DisplayAberration;
    static uint16_t PrimitiveThreshold;
    static uint16_t PolygonFillThreshold;
    static bool DrawRectangleAtThreshold;
    static int UnitPrecision;

private:
    wxDECLARE_CLASS(d2aGlobal);
};
