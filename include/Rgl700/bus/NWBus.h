// The frame of a bus B with inputs of class E and outputs of class A: its
// two channel lists, each with an unused element 0 and the channels 1..n
// at their numbers, and its block of the image and its element, which are
// the bus's head (its settings) followed by the channels. B gives the head
// as `static auto& Kopf(B-or-const-B&)` and the block's layout as
// `static constexpr r700NWBlock Block`.
#pragma once

#include "Rgl700/bus/DataNetzwerk.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

class DatEeprom;
class DokuTextFile;
class ReglerQ9Access;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

struct r700NWBlock {
    // The attribute `block` of the element, and the operation a reader
    // error names.
    const char* name;
    const char* laden;
    // Bytes of the head.
    int32_t kopf;
    // The outputs start that many bytes after the first input; 0: right
    // after the last input.
    std::ptrdiff_t ausgaengeAb = 0;
    // Bytes of a block of fixed size; 0: the head and the channels there
    // are.
    int32_t fest = 0;
    // The head is written into element libraries too.
    bool kopfInBibliothek = false;
};

template <class B, class E, class A> class r700NWBus
{
public:
    size_t GetAnzEingaenge() const { return m_Eingaenge.empty() ? 0 : m_Eingaenge.size() - 1; }
    size_t GetAnzAusgaenge() const { return m_Ausgaenge.empty() ? 0 : m_Ausgaenge.size() - 1; }

    // Every channel, element 0 included.
    void SetRegler(ReglerQ9Access* regler)
    {
        for (E& e : m_Eingaenge)
            e.SetRegler(regler);
        for (A& a : m_Ausgaenge)
            a.SetRegler(regler);
    }

    int32_t GetBlockGroesse() const
    {
        return B::Block.fest
                   ? B::Block.fest
                   : int32_t(B::Block.kopf + GetAnzEingaenge() * E::Record + GetAnzAusgaenge() * A::Record);
    }
    // The head, then the channels; pos moves past the block.
    void SchreibEeprom(char*& pos) const
    {
        char* const start = pos;
        B::Kopf(Self()).SchreibEeprom(pos);
        wxASSERT_MSG(pos - start <= B::Block.kopf,
                     wxString::Format("%s block: past its head", B::Block.name));
        pos = start + B::Block.kopf;
        for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
            m_Eingaenge[nr].SchreibEeprom(pos);
        if (B::Block.ausgaengeAb)
            pos = start + B::Block.kopf + B::Block.ausgaengeAb;
        for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
            m_Ausgaenge[nr].SchreibEeprom(pos);
        wxASSERT_MSG(pos - start <= GetBlockGroesse(),
                     wxString::Format("%s block: past its size", B::Block.name));
        pos = start + GetBlockGroesse();
    }
    void LiesEeprom(DatEeprom& image, const char*& pos)
    {
        const char* const start = pos;
        B::Kopf(Self()).LiesEeprom(image, pos);
        wxASSERT_MSG(pos - start <= B::Block.kopf,
                     wxString::Format("%s block: past its head", B::Block.name));
        pos = start + B::Block.kopf;
        for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
            m_Eingaenge[nr].LiesEeprom(image, pos);
        if (B::Block.ausgaengeAb)
            pos = start + B::Block.kopf + B::Block.ausgaengeAb;
        for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
            m_Ausgaenge[nr].LiesEeprom(image, pos);
        wxASSERT_MSG(pos - start <= GetBlockGroesse(),
                     wxString::Format("%s block: past its size", B::Block.name));
        pos = start + GetBlockGroesse();
    }

    // The element `rgl`: the head (in an element library only where the
    // block says so), then the channels.
    void Save(d2aIOHandlerXMLWrite& writer) const
    {
        if (r700NWBlockSaveStart(writer, B::Block.name) || B::Block.kopfInBibliothek)
            B::Kopf(Self()).Save(writer);
        SaveKanaele(writer);
        r700NWBlockSaveEnde(writer);
    }
    void Load(d2aIOHandlerXMLPull& reader)
    {
        if (r700NWBlockLoadStart(reader, B::Block.name, B::Block.laden))
            B::Kopf(Self()).Load(reader);
        LoadKanaele(reader);
        r700NWBlockLoadEnde(reader);
    }

    // The list of channels of class K.
    template <class K> std::vector<K>& Kanaele()
    {
        if constexpr (std::is_same_v<K, E>)
            return m_Eingaenge;
        else
            return m_Ausgaenge;
    }

    std::vector<E> m_Eingaenge;
    std::vector<A> m_Ausgaenge;

protected:
    // Element 0 and the channels 1..anzE and 1..anzA (none for a negative
    // count), each made of the controller, vor and its number.
    template <class... V> void BaueKanaele(ReglerQ9Access* regler, int32_t anzE, int32_t anzA, V... vor)
    {
        Baue(m_Eingaenge, regler, anzE, vor...);
        Baue(m_Ausgaenge, regler, anzA, vor...);
    }
    // Channels 1..n, the inputs first.
    template <class F> void FuerKanaele(F&& f) const
    {
        for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
            f(m_Eingaenge[nr]);
        for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
            f(m_Ausgaenge[nr]);
    }
    template <class F> void FuerKanaele(F&& f)
    {
        for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
            f(m_Eingaenge[nr]);
        for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
            f(m_Ausgaenge[nr]);
    }
    void SaveKanaele(d2aIOHandlerXMLWrite& writer) const
    {
        FuerKanaele([&](const auto& k) { k.Save(writer); });
    }
    void LoadKanaele(d2aIOHandlerXMLPull& reader)
    {
        FuerKanaele([&](auto& k) { k.Load(reader); });
    }
    // The inputs under their heading, then the outputs under theirs, each
    // output's input variable named after the output ("Ausgang 3"); in the
    // source, NWBusT.h.
    void ZuTextKanaele(DokuTextFile& doku, bool nurBenutzte) const;
    // No input has a signal kind and no output a source.
    bool KanaeleUnbenutzt() const
    {
        bool unbenutzt = true;
        FuerKanaele([&](const auto& k) { unbenutzt = unbenutzt && k.IsUnbenutzt(); });
        return unbenutzt;
    }

private:
    const B& Self() const { return static_cast<const B&>(*this); }
    B& Self() { return static_cast<B&>(*this); }
    template <class K, class... V>
    static void Baue(std::vector<K>& kanaele, ReglerQ9Access* regler, int32_t anz, V... vor)
    {
        anz = anz < 0 ? 0 : anz;
        kanaele.reserve(size_t(anz) + 1);
        for (int32_t nr = 0; nr <= anz; ++nr)
            kanaele.emplace_back(regler, vor..., nr);
    }
};
