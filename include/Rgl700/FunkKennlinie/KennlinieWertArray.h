// The support points of a characteristic curve: a one- or two-dimensional
// set of values sharing one function quantity, which gives every point its
// unit and range. Point (i, j), i in the X and j in the Y direction, has the
// index j + i * AnzMaxX; a one-dimensional array keeps its points along Y.
// All points of the capacity are allocated once and are written to and
// read from the image whatever the counts in use; a point beyond the counts
// keeps its value for when they grow again. A rising array keeps the
// points in use strictly rising.
#pragma once

#include "Rgl700/values/DataWert.h"
#include "codec/EepromInhalt.h"

#include <cstdint>
#include <vector>

class r700KennlinieWertArray : public EepromInhalt, public XmlIO
{
public:
    // One-dimensional: anz of anzMax points in use.
    r700KennlinieWertArray(const wxString& key, const r700WertFktGr& fktGr, int32_t anz, int32_t anzMax,
                           bool steigend);
    // A grid of anzMaxX * anzMaxY points, anzX * anzY in use.
    r700KennlinieWertArray(const wxString& key, const r700WertFktGr& fktGr, int32_t anzX, int32_t anzY,
                           int32_t anzMaxX, int32_t anzMaxY, bool steigend);

    // The point at index; an index past the capacity is an internal error
    // and gives a point of no array.
    Wert& operator[](int32_t index);
    const Wert& operator[](int32_t index) const;

    // The counts in use, each held to its capacity (an internal check when
    // it is not); a rising array is re-ranged and made rising.
    void SetAnz(int32_t anz);
    void SetAnz(int32_t anzX, int32_t anzY);
    // Takes the quantity over and re-ranges every point; a rising array is
    // then made rising again.
    void SetFktGr(const r700WertFktGr& fktGr);
    // After point start changed: the points before it are lowered and those
    // after it raised, one raw step apart, where the order is broken; every
    // point of the capacity, each clamped into its range.
    void MakeSteigend(int32_t start);

    // Every allocated point, 4 bytes each.
    void SchreibEeprom(char*& pos) const override;
    // Every point checked against its range; a rising array reports points
    // in use that do not rise ("Wertefolge, Wert %1$d nicht größer Wert
    // %2$d") and keeps them.
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The element "wa" with the points in use.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // The points in use from files of 1.0.15 on, every allocated point from
    // older ones; an element of another array or a point of another key
    // ends the load with the reader's message.
    void Load(d2aIOHandlerXMLPull& reader) override;

    const wxString& GetXmlName() const { return m_XmlName; }
    bool IsSteigend() const { return m_Steigend; }
    int32_t GetAnzMaxX() const { return m_AnzMaxX; }
    int32_t GetAnzMaxY() const { return m_AnzMaxY; }
    int32_t GetAnzMax() const { return m_AnzMax; }
    int32_t GetAnzX() const { return m_AnzX; }
    int32_t GetAnzY() const { return m_AnzY; }
    int32_t GetAnz() const { return m_Anz; }
    const r700WertFktGr& GetFktGr() const { return m_FktGr; }

private:
    void Init();
    void UpdateRange();
    void Setze(int32_t index, int32_t wert) { m_Werte[size_t(index)] = wert; }
    int32_t Punkt(int32_t index) const { return m_Werte[size_t(index)].GetWert(); }

    wxString m_XmlName;
    bool m_Steigend;
    int32_t m_AnzMaxX;
    int32_t m_AnzMaxY;
    int32_t m_AnzMax = 0;
    std::vector<Wert> m_Werte;
    int32_t m_AnzX;
    int32_t m_AnzY;
    int32_t m_Anz = 0;
    r700WertFktGr m_FktGr;
    // What an index past the capacity gets.
    Wert m_Leer;
};
