// The support points of the characteristic blocks: counts, ranges, the
// rising order, the image and the project element.
#include "Rgl700/FunkKennlinie/KennlinieWertArray.h"

#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <algorithm>

namespace
{

// The elements are taken by position: another name than the expected one
// is an internal check, and the element is read in its place.
void KlErwarte(d2aIOHandlerXMLPull& reader, const wxString& name)
{
    // A wrong name is reported but does not stop the load. The condition given to the macro serves
    // only as message text and is not evaluated, so the names in it need not exist here.
    if (reader.RequireAttributeValue("name") != name)
        wxFAIL_COND_MSG(xml == m_XmlName, wxString::Format("r700KennlinieWertArray::Load: '%s' expected", name));
}

} // namespace

// A single row is an array with X capacity 1: its points lie along Y, and index and position are
// the same.
r700KennlinieWertArray::r700KennlinieWertArray(const wxString& key, const r700WertFktGr& fktGr, int32_t anz,
                                               int32_t anzMax, bool steigend)
    : r700KennlinieWertArray(key, fktGr, 1, anz, 1, anzMax, steigend)
{
}

r700KennlinieWertArray::r700KennlinieWertArray(const wxString& key, const r700WertFktGr& fktGr, int32_t anzX,
                                               int32_t anzY, int32_t anzMaxX, int32_t anzMaxY, bool steigend)
    : m_XmlName(key), m_Steigend(steigend), m_AnzMaxX(std::max(anzMaxX, 1)), m_AnzMaxY(std::max(anzMaxY, 1)),
      m_AnzX(anzX), m_AnzY(anzY), m_FktGr(fktGr), m_Leer("Leer", S32)
{
    Init();
}

void r700KennlinieWertArray::Init()
{
    wxASSERT_MSG(m_AnzX <= m_AnzMaxX, "m_AnzX <= m_AnzMaxX");
    wxASSERT_MSG(m_AnzY <= m_AnzMaxY, "m_AnzY <= m_AnzMaxY");
    // The asserts only report a wrong count; the clamp is what keeps it within the capacity.
    m_AnzX = std::clamp(m_AnzX, 0, m_AnzMaxX);
    m_AnzY = std::clamp(m_AnzY, 0, m_AnzMaxY);
    m_Anz = m_AnzX * m_AnzY;
    m_AnzMax = m_AnzMaxX * m_AnzMaxY;
    m_Werte.clear();
    m_Werte.reserve(size_t(m_AnzMax));
    // Points are created for the full capacity, so later count changes neither allocate nor drop
    // values. The names count from 1, as in x1, x2.
    for (int32_t i = 0; i < m_AnzMax; ++i)
        m_Werte.emplace_back(wxString::Format("%s%d", m_XmlName, i + 1), 0, Einheit(0), WertRange{0, 0}, S32);
    // The points are created with an empty range, so the real one has to be set before values are
    // moved apart. Four points at 0 then become 0, 1, 2, 3.
    UpdateRange();
    if (m_Steigend)
        for (int32_t i = 0; i + 1 < m_AnzMax; ++i)
            if (Punkt(i) >= Punkt(i + 1))
                Setze(i + 1, Punkt(i) + 1);
}

Wert& r700KennlinieWertArray::operator[](int32_t index)
{
    // Checked against the capacity, not the count, so points not in use can be reached as well. A
    // wrong index yields the spare m_Leer, and writing to that changes no point.
    if (index < 0 || index >= m_AnzMax) {
        wxFAIL_MSG("index < m_AnzMax");
        return m_Leer;
    }
    return m_Werte[size_t(index)];
}

const Wert& r700KennlinieWertArray::operator[](int32_t index) const
{
    return const_cast<r700KennlinieWertArray&>(*this)[index];
}

void r700KennlinieWertArray::UpdateRange()
{
    // With a range of 0 to 100 and 3 rising points in use, the limits become 0 to 98, 1 to 99 and
    // 2 to 100. Points not in use get the full range.
    const Einheit eh = r700GetFktGrEinh(m_FktGr);
    const WertRange range = r700GetFktGrRange(m_FktGr);
    for (int32_t j = 0; j < m_AnzMax; ++j) {
        // A rising point in use leaves room for those before and after it.
        if (m_Steigend && j < m_Anz)
            m_Werte[size_t(j)].SetEhRange(eh, {range.Min + j, range.Max - (m_Anz - 1 - j)});
        else
            m_Werte[size_t(j)].SetEhRange(eh, range);
    }
}

// Keeps the point at start and pushes the others just far enough, first downwards, then upwards.
// For 10, 5, 30 and start 1 the first point becomes 4 and the last stays. It runs over the whole
// capacity, so points not in use are put in order too.
void r700KennlinieWertArray::MakeSteigend(int32_t start)
{
    if (start < 0 || start >= m_AnzMax)
        return;
    for (int32_t k = start; k >= 1; --k)
        if (Punkt(k - 1) >= Punkt(k))
            Setze(k - 1, Punkt(k) - 1);
    for (int32_t i = start; i + 1 < m_AnzMax; ++i)
        if (Punkt(i) >= Punkt(i + 1))
            Setze(i + 1, Punkt(i) + 1);
}

void r700KennlinieWertArray::SetAnz(int32_t anz)
{
    wxASSERT_MSG(m_AnzMaxX == 1, "m_AnzMaxX == 1");
    // Fits one-dimensional arrays only; on a grid it would cut the X count to 1.
    SetAnz(1, anz);
}

void r700KennlinieWertArray::SetAnz(int32_t anzX, int32_t anzY)
{
    wxASSERT_MSG(anzX <= m_AnzMaxX, "anzX <= m_AnzMaxX");
    wxASSERT_MSG(anzY <= m_AnzMaxY, "anzY <= m_AnzMaxY");
    // A count from outside never sizes more than the capacity.
    m_AnzX = std::clamp(anzX, 0, m_AnzMaxX);
    m_AnzY = std::clamp(anzY, 0, m_AnzMaxY);
    m_Anz = m_AnzX * m_AnzY;
    // Only rising arrays have ranges that depend on the count. The ranges come first, because they
    // may move values that the ordering then has to separate.
    if (m_Steigend) {
        UpdateRange();
        MakeSteigend(0);
    }
}

void r700KennlinieWertArray::SetFktGr(const r700WertFktGr& fktGr)
{
    m_FktGr = fktGr;
    // The new range can bring neighbouring points to the same value, so a rising array is put in
    // order again afterwards.
    UpdateRange();
    if (m_Steigend)
        MakeSteigend(0);
}

// ------------------------------------------------------------------ image

void r700KennlinieWertArray::SchreibEeprom(char*& pos) const
{
    // Writes every allocated point, so the length in the image does not depend on the counts.
    for (const Wert& wert : m_Werte)
        wert.SchreibEeprom(pos);
}

void r700KennlinieWertArray::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    for (Wert& wert : m_Werte)
        wert.LiesEeprom(ctx, pos);
    // Only points in use are checked, and a violation is reported, not corrected. Each value takes
    // 4 bytes: if the third point is not above the second, the error lies at start + 8.
    if (m_Steigend)
        for (int32_t j = 0; j + 1 < m_Anz; ++j)
            if (Punkt(j + 1) <= Punkt(j))
                ctx.AddErrorAt(
                    start + 4 * (j + 1),
                    wxString::Format(ZOTr("Wertefolge, Wert %1$d nicht größer Wert %2$d"), j + 2, j + 1));
}

// ----------------------------------------------------------- project file

void r700KennlinieWertArray::Save(d2aIOHandlerXMLWrite& writer) const
{
    wxASSERT_MSG(!m_XmlName.empty(), "!m_XmlName.empty()");
    writer.WriteStartElementAttributes("wa");
    writer.WriteAttribute("name", m_XmlName);
    writer.WriteEndAttributes();
    // Only the points in use are saved, so a reader must know the counts before it reaches this
    // element.
    for (int32_t i = 0; i < m_AnzX; ++i)
        for (int32_t j = 0; j < m_AnzY; ++j)
            m_Werte[size_t(j + i * m_AnzMaxX)].Save(writer);
    writer.WriteEndElement();
}

void r700KennlinieWertArray::Load(d2aIOHandlerXMLPull& reader)
{
    // Older files hold every allocated point.
    const bool alle = !(ZoProjektDatei::GetDateiVersion(reader) >= d2aVersion(1, 0, 15));
    // Newer files hold just the points in use, so the block must have set the counts by now. With
    // other counts the end tag would not follow the last point read.
    const int32_t anzX = alle ? m_AnzMaxX : m_AnzX;
    const int32_t anzY = alle ? m_AnzMaxY : m_AnzY;
    reader.Require(START_TAG, "wa");
    KlErwarte(reader, m_XmlName);
    reader.Next();
    for (int32_t i = 0; i < anzX; ++i)
        for (int32_t j = 0; j < anzY; ++j) {
            Wert& punkt = m_Werte[size_t(j + i * m_AnzMaxX)];
            punkt.Load(reader);
            // Held to its range as the frame holds a block's numbers.
            WertNachLaden(punkt);
        }
    reader.Require(END_TAG, "wa");
    reader.Next();
}
