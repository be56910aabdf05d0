// Class-wide settings of the canvas base: search paths, thresholds that every
// new drawer copies, and the rule by which arcs become line segments.
#pragma once

#include <cstdint>

class d2aGlobal
{
public:
    // Cuts an arc of the given angle (radians) and radius into segments
    // that deviate at most the aberration from it. The count is only ever
    // raised, never lowered; a count of 0 stays 0 with step 0.
    static void ArcStepsForAberration(double aberration, double angle, double radius, double& step,
                                      unsigned int& segments);
    static void ArcStepsForAberration(double angle, double radius, double& step, unsigned int& segments);
    // Puts the class-wide values back to their defaults.
    static void ResetDefaults();

    static double ArcToLineAberration;
    static double DisplayAberration;
    static uint16_t PrimitiveThreshold;
    static uint16_t PolygonFillThreshold;
    static bool DrawRectangleAtThreshold;
    static int UnitPrecision;
};
