// The controller's user-defined designations: a fixed number of free texts
// that designated elements may point into instead of a standard text. The
// list lives in the controller image, in the project file and, for undo, in
// the command that replaces it as a whole.
#pragma once

#include "Rgl700/values/DataWert.h"

#include <derav2a/general/d2aCommand.h>

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ReglerQ9Access;
class r700Bezeichnung;
class r700BezList;

// Size of one entry's image record.
inline constexpr int32_t BDBEepromSize = 50;

// A prospective arrangement for the usage test: each set member replaces the
// controller's own collection of that kind. The collections hold the
// designation parts of elements 1..n in number order.
struct BDBErsatz {
    enum Art : int {
        Funktion = 0,
        Eingaenge,
        Ausgaenge,
        Fixwerte,
        CanEinAnalog,
        CanEinDigital,
        CanAusAnalog,
        CanAusDigital,
        SXEin,
        SXAus,
        VexaGeraet,
        MBusEin,
        ModbusEin,
        ModbusAus,
        KnxEin,
        KnxAus,
        AnzArten
    };
    using Halter = std::vector<const r700Bezeichnung*>;

    // Members 1 to 9 and 11 to 15; null where the controller's own counts.
    std::array<const Halter*, AnzArten> m_Listen{};
    // Member 0: one function block in place of the block at position
    // m_FunktionNr of the controller's list.
    const r700Bezeichnung* m_Funktion = nullptr;
    int m_FunktionNr = 0;
    // Member 10: one peripheral device (its own designation first, then its
    // channels) in place of the device at position m_VexaNr.
    const Halter* m_VexaGeraet = nullptr;
    int m_VexaNr = 0;

    // The designation parts of elements 1..n of a record list whose entry 0
    // is a placeholder.
    template <class T> static Halter HalterVon(const std::vector<T>& liste)
    {
        Halter halter;
        for (size_t i = 1; i < liste.size(); ++i)
            halter.push_back(&liste[i]);
        return halter;
    }
};

// One user-defined designation.
class r700BenDefBez : public EepromInhalt, public XmlIO
{
public:
    explicit r700BenDefBez(int32_t nr = 0);

    // The text cut to BDBLengthMax units, then zero bytes: always 50 bytes.
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // An empty element "bdb" with "name" and "text"; nothing for a free entry.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // Takes the current element only when it is this entry's "bdb".
    void Load(d2aIOHandlerXMLPull& reader) override;
    // Whether some element of the controller refers to this entry.
    bool IsUsed(const ReglerQ9Access& regler, const BDBErsatz* ersatz) const;

    int32_t GetNr() const { return m_Nr; }
    const wxString& GetName() const { return m_Name; }
    const wxString& GetText() const { return m_Text; }
    void SetText(const wxString& text) { m_Text = text; }

private:
    wxString m_Name;
    int32_t m_Nr;
    wxString m_Text;
};

// The controller's list of user-defined designations.
class r700BenDefBezListe : public EepromInhalt, public XmlIO
{
public:
    r700BenDefBezListe(ReglerQ9Access* regler, int32_t anz);

    // Bytes that bring an area of k records to a multiple of 16.
    static int32_t RestToEnd(int32_t k);

    void SchreibEeprom(char*& pos) const override;
    // Images below data-format version 15 hold 100 records; entries past
    // them keep their texts.
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    // Bytes of the area in an image of the data-format version.
    int32_t GetBlockGroesse(int32_t version) const;

    int32_t GetAnz() const { return static_cast<int32_t>(m_Liste.size()); }
    // The text of entry n; the empty text (and an internal check) for a
    // number outside the list.
    wxString GetText(int32_t n) const;
    // The same without a copy, for a number inside the list.
    const wxString& GetTextRef(int32_t n) const { return m_Liste[size_t(n)].GetText(); }
    void SetText(int32_t n, const wxString& text);
    bool IsEmpty(int32_t n) const;
    bool IsUsed(int32_t n, const BDBErsatz* ersatz) const;
    wxArrayString GetTexte() const;

    ReglerQ9Access* GetRegler() const { return m_Regler; }
    void SetRegler(ReglerQ9Access* regler) { m_Regler = regler; }
    // Owner and entries change places with the other list's.
    void Swap(r700BenDefBezListe& other);

private:
    ReglerQ9Access* m_Regler;
    std::vector<r700BenDefBez> m_Liste;
};

// The controller's user-defined texts as the last designation list of a
// designated element.
void r700GetBenDefBezList(const ReglerQ9Access* regler, r700BezList& list);
// The controller's user-defined text nr; none when the controller has no
// list or the number lies outside it.
const wxString* r700GetBenDefText(const ReglerQ9Access* regler, int nr);

// Replaces the controller's list by a prepared copy; undo puts the old texts
// back.
class d2aCommand_r700BenDefBez : public d2aCommand
{
public:
    d2aCommand_r700BenDefBez(r700BenDefBezListe* ziel, const r700BenDefBezListe& neu);
    bool Do() override;
    bool Undo() override;

    static const d2aCommandId& CommandId();

private:
    r700BenDefBezListe* m_Ziel;
    std::unique_ptr<r700BenDefBezListe> m_Liste;
};
