/*
 * Keeps the class-wide drawing settings and works out how many straight segments an arc needs.
 * Constructing an object writes to the shared statics, so a further instance puts changed settings
 * back to their defaults. The shorter ArcStepsForAberration passes the current ArcToLineAberration
 * to the longer one.
 */
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aSearchPaths.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <fontconfig/fontconfig.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aGlobal, d2aGeneralGlobal);

d2aPathList d2aGlobal::IconPath;
d2aPathList& d2aGlobal::ImagePath = d2aImagePath();
d2aPathList& d2aGlobal::FontPath = d2aFontPath();

double d2aGlobal::ArcToLineAberration = 1.0;
double d2aGlobal::DisplayAberration = 0.5;
uint16_t d2aGlobal::PrimitiveThreshold = 3;
uint16_t d2aGlobal::PolygonFillThreshold = 0;
bool d2aGlobal::DrawRectangleAtThreshold = false;
int d2aGlobal::UnitPrecision = 3;

d2aGlobal::d2aGlobal()
{
    d2aFillDefaultSearchPaths();
    ResetDefaults();
}

d2aGlobal::~d2aGlobal() = default;

wxArrayString d2aGlobal::SystemFontFolders()
{
    wxArrayString folders;
    FcConfig* config = FcConfigGetCurrent();
    if (!config)
        return folders;
    FcStrList* dirs = FcConfigGetFontDirs(config);
    if (!dirs)
        return folders;
    // The strings belong to the list, so they are copied into folders before FcStrListDone frees
    // it.
    while (FcChar8* dir = FcStrListNext(dirs))
        folders.Add(wxString::FromUTF8(reinterpret_cast<const char*>(dir)));
    FcStrListDone(dirs);
    return folders;
}

void d2aGlobal::ResetDefaults()
{
    // The definitions above hold the same values for the time before the first object exists;
    // change both together.
    ArcToLineAberration = 1.0;
    DisplayAberration = 0.5;
    PrimitiveThreshold = 3;
    PolygonFillThreshold = 0;
    DrawRectangleAtThreshold = false;
    UnitPrecision = 3;
}

void d2aGlobal::ArcStepsForAberration(double aberration, double angle, double radius, double& step,
                                      unsigned int& segments)
{
    // The angle whose chord strays from the arc by just the aberration. Radius 100 and aberration
    // 1 give about 0.283, so a quarter circle entered with 1 segment gets 6.
    double phi = aberration >= radius ? M_PI / 4 : 2.0 * std::acos((radius - aberration) / radius);
    // A NaN step (negative radius, NaN input) falls to the finest step.
    if (!(phi >= M_PI / 180))
        phi = M_PI / 180;
    phi = std::min(phi, M_PI / 4);
    if (segments != 0) {
        const double needed = std::ceil(std::fabs(angle) / phi);
        // A NaN or huge angle must not become an undefined integer.
        if (needed > segments)
            segments = needed < 1e6 ? static_cast<unsigned int>(needed) : 1000000u;
    }
    step = segments == 0 ? 0.0 : angle / segments;
}

void d2aGlobal::ArcStepsForAberration(double angle, double radius, double& step, unsigned int& segments)
{
    ArcStepsForAberration(ArcToLineAberration, angle, radius, step, segments);
}
