#include "model/ZoDrawing.h"

#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(ZoDrawing, d2aDrawing);

ZoDrawing::ZoDrawing(const wxString& name, d2aHabitat* habitat) : d2aDrawing(name, habitat)
{
    // Reading a drawing resolves the model ids by name: they must exist.
    ZoCreateDrawingIds();
    m_header.SetTexts(wxString(), HeaderFooterData::GetFieldTextUni(HeaderFooterData::Datei), wxString());
    m_footer.SetTexts(wxString(),
                      HeaderFooterData::GetFieldTextUni(HeaderFooterData::Seite) + " / " +
                          HeaderFooterData::GetFieldTextUni(HeaderFooterData::Seiten),
                      wxString());
}

ZoDrawing::ZoDrawing(const ZoDrawing& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aDrawing(other, options, refs)
{
    AssignPageSetup(other);
}

ZoDrawing::PageSetup ZoDrawing::GetPageSetup() const
{
    return PageSetup{m_header,
                     m_footer,
                     m_pageWidth,
                     m_pageHeight,
                     m_pagesx,
                     m_pagesy,
                     m_orientation,
                     m_marginTopLeftX,
                     m_marginTopLeftY,
                     m_marginBottomRightX,
                     m_marginBottomRightY,
                     m_headerPosition,
                     m_footerPosition};
}

void ZoDrawing::SetPageSetup(const PageSetup& setup)
{
    // The texts only: the records keep the names they were made with.
    m_header.SetTexts(setup.header.GetLeft(), setup.header.GetMiddle(), setup.header.GetRight());
    m_footer.SetTexts(setup.footer.GetLeft(), setup.footer.GetMiddle(), setup.footer.GetRight());
    SetPageSize(setup.pageWidth, setup.pageHeight);
    SetPagesX(setup.pagesx);
    SetPagesY(setup.pagesy);
    m_orientation = setup.orientation;
    SetMargins(setup.marginTopLeftX, setup.marginTopLeftY, setup.marginBottomRightX,
               setup.marginBottomRightY);
    m_headerPosition = setup.headerPosition;
    m_footerPosition = setup.footerPosition;
}

void ZoDrawing::GetPageScrollArea(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = -1000;
    minY = -1000;
    maxX = m_pagesx * GetPrintableWidth() * 100 + 1000;
    maxY = m_pagesy * GetPrintableHeight() * 100 + 1000;
}

void ZoDrawing::AssignContent(const ZoDrawing& other)
{
    wxCHECK_RET(other.GetRootObject(), "no drawing root to take");
    const d2aSmrtPtr<d2aRefMap> refs(new d2aRefMap);
    const d2aCanvasObjectPtr root(
        static_cast<d2aCanvasObject*>(other.GetRootObject()->Clone(0x2CF, refs.Get())));
    // References to objects outside the other drawing keep their targets,
    // as when the drawing itself is cloned.
    refs->LinkReferences(true);
    SetRootObject(root.Get());
    AssignPageSetup(other);
    SetHeader(other.GetHeader());
    SetFooter(other.GetFooter());
}

void ZoDrawing::CopyContent(d2aDrawing& target, d2aDrawing& source)
{
    auto* from = wxDynamicCast(&source, ZoDrawing);
    if (auto* to = wxDynamicCast(&target, ZoDrawing); from && to)
        to->AssignContent(*from);
    else
        target.CloneRootFrom(&source);
}

// ----------------------------------------------------------------- page setup

void ZoDrawing::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                       d2aObjectList* towrite)
{
    if (part == d2aXmlSer_Content)
        SavePageSetup(out);
    d2aDrawing::DoSave(parent, out, part, towrite);
}

void ZoDrawing::SavePageSetup(d2aIOHandlerXmlSerOut& out) const
{
    out.WriteStartElementAttributes("pagesetup", true);
    m_header.Save(out);
    m_footer.Save(out);
    out.WriteAttribute("pageWidth", m_pageWidth);
    out.WriteAttribute("pageHeight", m_pageHeight);
    const std::pair<const char*, std::int32_t> values[] = {{"pagesx", m_pagesx},
                                                           {"pagesy", m_pagesy},
                                                           {"orientation", m_orientation},
                                                           {"MarginTopLeftx", m_marginTopLeftX},
                                                           {"MarginTopLefty", m_marginTopLeftY},
                                                           {"MarginBottomRightx", m_marginBottomRightX},
                                                           {"MarginBottomRighty", m_marginBottomRightY},
                                                           {"headerPosition", m_headerPosition},
                                                           {"footerPosition", m_footerPosition}};
    for (const auto& [name, value] : values)
        out.WriteAttribute(name, value);
    out.WriteEndAttributes(true);
}

void ZoDrawing::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    // A reader that states no version reads current data.
    const wxString text = in.GetFormatVersion();
    const d2aVersion version = text.empty() ? d2aVersion(1, 0, 20) : d2aVersion(text);
    if (part == d2aXmlSer_Content && in.AtStartTag("pagesetup"))
        LoadPageSetup(in, version);
    if (part != d2aXmlSer_Content) {
        d2aDrawing::DoLoad(parent, in, part);
        return;
    }
    {
        const NestedLoad nested;
        d2aDrawing::DoLoad(parent, in, part);
    }
    MigrateLoaded(parent, version);
}

ZoDrawing::NestedLoad::NestedLoad()
{
    ++s_loading;
}

ZoDrawing::NestedLoad::~NestedLoad()
{
    --s_loading;
}

void ZoDrawing::LoadPageSetup(d2aIOHandlerXmlSerIn& in, const d2aVersion& version)
{
    if (version >= d2aVersion(1, 0, 3)) {
        m_header.Load(in);
        m_footer.Load(in);
    }
    // Paper sizes are whole millimetres: a fraction is read to its point.
    m_pageWidth = in.GetAttributeValueInt("pageWidth", 0);
    m_pageHeight = in.GetAttributeValueInt("pageHeight", 0);
    std::int32_t* const values[] = {&m_pagesx,
                                    &m_pagesy,
                                    &m_orientation,
                                    &m_marginTopLeftX,
                                    &m_marginTopLeftY,
                                    &m_marginBottomRightX,
                                    &m_marginBottomRightY,
                                    &m_headerPosition,
                                    &m_footerPosition};
    const char* const names[] = {"pagesx",
                                 "pagesy",
                                 "orientation",
                                 "MarginTopLeftx",
                                 "MarginTopLefty",
                                 "MarginBottomRightx",
                                 "MarginBottomRighty",
                                 "headerPosition",
                                 "footerPosition"};
    for (size_t i = 0; i < std::size(values); ++i)
        *values[i] = in.GetAttributeValueInt(names[i], 0);
    KeepPageGridValid(in);
    in.Next();
    in.Require(END_TAG, "pagesetup");
    in.Next();
}

void ZoDrawing::KeepPageGridValid(d2aIOHandlerXmlSerIn& in)
{
    // Every page computation divides by the columns and takes the paper
    // less the margins: values that break it read as the defaults.
    const ZoDrawing defaults;
    bool replaced = false;
    auto keep = [&replaced](auto& value, auto fallback, bool valid) {
        if (!valid) {
            value = fallback;
            replaced = true;
        }
    };
    keep(m_pagesx, defaults.m_pagesx, m_pagesx >= 1 && m_pagesx <= MaxPages);
    keep(m_pagesy, defaults.m_pagesy, m_pagesy >= 1 && m_pagesy <= MaxPages);
    keep(m_pageWidth, defaults.m_pageWidth, m_pageWidth >= 1 && m_pageWidth <= 10000);
    keep(m_pageHeight, defaults.m_pageHeight, m_pageHeight >= 1 && m_pageHeight <= 10000);
    keep(m_orientation, defaults.m_orientation, m_orientation == Portrait || m_orientation == Landscape);
    const bool marginsFit = m_marginTopLeftX >= 0 && m_marginTopLeftY >= 0 && m_marginBottomRightX >= 0 &&
                            m_marginBottomRightY >= 0 && GetPrintableWidth() > 0 && GetPrintableHeight() > 0;
    if (!marginsFit) {
        SetMargins(defaults.m_marginTopLeftX, defaults.m_marginTopLeftY, defaults.m_marginBottomRightX,
                   defaults.m_marginBottomRightY);
        replaced = true;
    }
    if (replaced)
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("The page setup at line %d gives no usable page grid; its defaults "
                                         "are used where it does not."),
                                       in.GetCurrentLineNumber());
}

void ZoDrawing::MigrateLoaded(wxObject* parent, const d2aVersion& version)
{
    // The drawing read last holds the others read inside it: one walk over
    // it clears them all. While no object anywhere carries a selection mark
    // there is nothing for it to clear.
    if (ClearSelectionOnLoad && GetRootObject() && s_loading == 0 && d2aCanvasObject::AnySelectionMarkHeld()) {
        d2aWalker_SetSpecificFlagsCanvasObjects clear(d2aCanvasOFlags::Selected | d2aCanvasOFlags::Selected2);
        clear.Start(GetRootObject(), false);
    }
    // Old outside-world diagrams did not name their kind of drawing.
    if (!(version >= d2aVersion(1, 0, 6)) && GetName() == "outsideRGL" && wxDynamicCast(parent, d2aDiagram)) {
        SetDrawingId(d2aDrawingId_physical());
        d2aHabitat* habitat =
            d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitatByDrawingId(d2aDrawingId_physical()) : nullptr;
        if (habitat && habitat->GetLayerSetup())
            SetLayerSetup(static_cast<d2aLayers*>(habitat->GetLayerSetup()->Clone(clone_deep)));
    }
    if (!(version >= d2aVersion(1, 0, 13)))
        SetUnits(PTR_("mm"), PTR_("mm"));
}

d2aObject* ZoDrawing::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoDrawing(*this, options, refs);
}

double ZoDrawing::GetPrintableWidth() const
{
    // The margins are divided as floats, as the page setup has always done.
    const double paper = m_orientation == Landscape ? m_pageHeight : m_pageWidth;
    return paper - float(m_marginBottomRightX) / 10.0f - float(m_marginTopLeftX) / 10.0f;
}

double ZoDrawing::GetPrintableHeight() const
{
    const double paper = m_orientation == Landscape ? m_pageWidth : m_pageHeight;
    return paper - float(m_marginBottomRightY) / 10.0f - float(m_marginTopLeftY) / 10.0f;
}

void ZoDrawing::SetMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_marginTopLeftX = left;
    m_marginTopLeftY = top;
    m_marginBottomRightX = right;
    m_marginBottomRightY = bottom;
}

d2aBoundingBox ZoDrawing::GetPageRect(std::int32_t n) const
{
    const double w = GetCellWidth(), h = GetCellHeight();
    const std::int32_t c = (n - 1) % m_pagesx, r = (n - 1) / m_pagesx;
    return d2aBoundingBox(c * w, r * h, (c + 1) * w, (r + 1) * h);
}

bool ZoDrawing::PageHasObjects(std::int32_t n) const
{
    d2aCanvasObject* root = GetRootObject();
    if (!root || !root->GetChildObjectList() || n < 1)
        return false;
    const d2aBoundingBox page = GetPageRect(n);
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && !child->GetRelease() && Touches(OwnBox(child.Get()), page))
            return true;
    return false;
}

std::int32_t ZoDrawing::GetLastUsedPage() const
{
    d2aCanvasObject* root = GetRootObject();
    std::int32_t last = 1;
    // Margins that leave no printable area make no grid.
    if (!root || !root->GetChildObjectList() || !(GetCellWidth() > 0) || !(GetCellHeight() > 0))
        return last;
    const d2aBoundingBox grid(0, 0, m_pagesx * GetCellWidth(), m_pagesy * GetCellHeight());
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        if (!child || child->GetRelease())
            continue;
        const d2aBoundingBox box = OwnBox(child.Get());
        if (Touches(box, grid))
            last = std::max(last, LastPageTouched(box));
    }
    return last;
}

std::int32_t ZoDrawing::CountBeyondPages() const
{
    d2aCanvasObject* root = GetRootObject();
    if (!root || !root->GetChildObjectList())
        return 0;
    const d2aBoundingBox grid(0, 0, m_pagesx * GetCellWidth(), m_pagesy * GetCellHeight());
    std::int32_t beyond = 0;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        if (!child || child->GetRelease())
            continue;
        const d2aBoundingBox box = OwnBox(child.Get());
        if (box.GetValid() && (box.GetMinX() < grid.GetMinX() || box.GetMinY() < grid.GetMinY() ||
                               box.GetMaxX() > grid.GetMaxX() || box.GetMaxY() > grid.GetMaxY()))
            ++beyond;
    }
    return beyond;
}

std::int32_t ZoDrawing::LastPageTouched(const d2aBoundingBox& box) const
{
    // The box's last column and row: the highest page it touches, with the
    // page edges computed as GetPageRect does.
    auto lastCell = [](double extent, double cell, std::int32_t cells) {
        std::int32_t i = std::clamp(std::int32_t(std::floor(extent / cell)), 0, cells - 1);
        while (i + 1 < cells && (i + 1) * cell <= extent)
            ++i;
        while (i > 0 && i * cell > extent)
            --i;
        return i;
    };
    const std::int32_t c = lastCell(box.GetMaxX(), GetCellWidth(), m_pagesx);
    const std::int32_t r = lastCell(box.GetMaxY(), GetCellHeight(), m_pagesy);
    return r * m_pagesx + c + 1;
}

d2aBoundingBox ZoDrawing::OwnBox(d2aCanvasObject* object)
{
    d2aBoundingBox box = object->GetUnTransformedBbox(0);
    box.MapBbox(object->GetTransformMatrix());
    return box;
}

bool ZoDrawing::Touches(const d2aBoundingBox& a, const d2aBoundingBox& b)
{
    return a.GetValid() && b.GetValid() && a.GetMinX() <= b.GetMaxX() && a.GetMaxX() >= b.GetMinX() &&
           a.GetMinY() <= b.GetMaxY() && a.GetMaxY() >= b.GetMinY();
}
