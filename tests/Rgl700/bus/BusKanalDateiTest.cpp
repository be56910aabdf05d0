// Every channel kind of the SX-Bus, the KNX, the M-Bus and the Modbus with
// every field away from its default: its record (image pre-filled with
// 0xA5), its project element and its documentation as
// tests/data/Rgl700/buskanaele.txt holds them. The record read into a fresh
// channel is written again unchanged and without a message, the element
// read into one is saved the same again.
#include "BusTestSupport.h"
#include "FakeReglerQ9.h"
#include "ModulTestSupport.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "codec/DokuTextFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace bustest
{
namespace
{

// The sections "== name" of the golden file, by name.
std::map<std::string, std::string> KdAbschnitte()
{
    std::istringstream text(pelkotest::DatenText("Rgl700/buskanaele.txt"));
    std::map<std::string, std::string> abschnitte;
    std::string zeile, name;
    while (std::getline(text, zeile)) {
        if (zeile.rfind("== ", 0) == 0)
            name = zeile.substr(3);
        else
            abschnitte[name] += zeile + "\n";
    }
    return abschnitte;
}

class BusKanalDatei : public KanalTest
{
protected:
    BusKanalDatei() : KanalTest("Mein Kanal")
    {
        regler.anz[FakeReglerQ9::KnxEin] = 2;
        regler.anzKnxAus = 2;
        regler.anzMBusGeraete = 4;
        regler.anz[FakeReglerQ9::MBusEin] = 4;
        regler.anz[FakeReglerQ9::ModbusEin] = 3;
        regler.anzModbusAus = 3;
        regler.ioZocoList = true;
    }

    // Record, element and documentation of k; neu gives a fresh channel of
    // the same number and owner.
    template <class K> std::string Abbild(const K& k, const std::function<K()>& neu)
    {
        FilledImage img(K::Record);
        Schreib(k, img);
        const std::string rec = img.Hex(0, K::Record);
        K gelesen = neu();
        Lies(gelesen, img);
        EXPECT_TRUE(img.Errors().empty()) << img.Errors().front();
        FilledImage wieder(K::Record);
        Schreib(gelesen, wieder);
        EXPECT_EQ(wieder.Hex(0, K::Record), rec);

        const std::string xml = Saved([&](d2aIOHandlerXMLWrite& w) { k.Save(w); });
        K geladen = neu();
        ZurueckGelesen(geladen, xml);
        const std::string doku = DokuText([&](DokuTextFile& d) { k.ZuText(d, true); });
        return "rec: " + rec + "\nxml: " + xml + "\ndoku:\n" + doku + "\n";
    }

    void Vergleiche(const std::string& name, const std::string& abbild)
    {
        EXPECT_EQ(abbild, m_Golden[name]) << name;
    }

    // The values behind the address: an analog input's sensor values, a
    // digital input's quantity and time-out value; the unit use and the
    // time-out behaviour user-defined where the channel has them.
    static void Werte(r700NWEinAus& e, r700NWEingWerte& w, int32_t typ, bool eigeneEinheit)
    {
        if (eigeneEinheit) {
            w.m_EhNutzung = 1;
            w.m_VhTimeout = 1;
        }
        if (typ == SigA) {
            SensorWerteGesetzt(e, w);
            return;
        }
        e.SetFktGrDigital(r700FktGrDigital(wxString(), 1));
        w.m_WertTimeoutDig.GetWertDigital() = 1;
    }

    // Input k of signal kind typ with the designation (1, 1, 2), then its
    // fields, then its values behind the address.
    template <class K, class... P> static K Eingang(K k, int32_t typ, bool eigeneEinheit, Feld<P>... felder)
    {
        k.SetNWTyp(typ);
        k.SetBez(1, 1, 2);
        k = Gesetzt(k, felder...);
        Werte(k, k.m_Werte, typ, eigeneEinheit);
        return k;
    }

    r700SXEingang SXEin(int32_t typ)
    {
        using K = r700SXEingang;
        return Eingang(K(&regler, 3), typ, true, Feld{&K::m_Adr, 12}, Feld{&K::m_Indx, 9});
    }

    r700KnxEingang KnxEin(int32_t typ)
    {
        using K = r700KnxEingang;
        return Eingang(K(&regler, 2), typ, false, Feld{&K::m_HaG, 30}, Feld{&K::m_MiG, 6},
                       Feld{&K::m_UnG, 250}, Feld{&K::m_Teil, 1000}, Feld{&K::m_Fakt, 7}, Feld{&K::m_Dpt, 13},
                       Feld{&K::m_Stabf, 1});
    }

    r700KnxAusgang KnxAus(int32_t typ)
    {
        using K = r700KnxAusgang;
        K a(&regler, 2);
        a.SetNWTyp(typ);
        a.SetBez(1, 0, 1);
        // A digital output's reader leaves the datapoint type alone.
        if (typ == SigA)
            a.m_Dpt = 12;
        a.m_EinVar.SetQuelle(r700EinVar::QEingang, 3, 0, 0);
        return Gesetzt(a, Feld{&K::m_HaG, 3}, Feld{&K::m_MiG, 4}, Feld{&K::m_UnG, 200}, Feld{&K::m_Teil, 50},
                       Feld{&K::m_Fakt, 6}, Feld{&K::m_SendAna, 300}, Feld{&K::m_SendDig, 0},
                       Feld{&K::m_Blockier, 40}, Feld{&K::m_IntervallSenden, 1}, Feld{&K::m_Intervall, 900},
                       Feld{&K::m_LesenErlaubt, 1});
    }

    r700MBusEingang MBusEin(int32_t typ)
    {
        using K = r700MBusEingang;
        return Eingang(K(&regler, 4), typ, true, Feld{&K::m_Ger, 3}, Feld{&K::m_Wert, 100},
                       Feld{&K::m_Teil, 500}, Feld{&K::m_Fakt, 9}, Feld{&K::m_WTyp, K::DtGeraeteinfo},
                       Feld{&K::m_GerInfo, 7});
    }

    r700ModbusEingang ModbusEin(r700Modbus* bus, int32_t typ)
    {
        r700ModbusEingang e(&regler, bus, 3);
        e.SetBez(1, 2, 3);
        e.SetTyp(typ);
        // A slave's record holds no function and no device.
        if (!bus) {
            e.m_Funktion = typ == SigA ? 4 : 2;
            e.m_Geraet = 7;
        }
        using K = r700ModbusEingang;
        e = Gesetzt(e, Feld{&K::m_Adr, 0x0102}, Feld{&K::m_Intervall, 60}, Feld{&K::m_Datentyp, 4},
                    Feld{&K::m_Byteorder, 1}, Feld{&K::m_Teiler, 10}, Feld{&K::m_Faktor, 3},
                    Feld{&K::m_VhTimeout, 1}, Feld{&K::m_Timeout, 30}, Feld{&K::m_Ruhezeit, 500});
        Werte(e, e.m_Werte, typ, false);
        return e;
    }

    r700ModbusAusgang ModbusAus(r700Modbus* bus, int32_t typ)
    {
        r700ModbusAusgang a(&regler, bus, 2);
        a.SetBez(0, 1, 0);
        a.SetTyp(typ);
        if (!bus) {
            a.SetFunktion(16);
            a.m_Geraet = 3;
        }
        a.m_EinVar.SetQuelle(r700EinVar::QEingang, 2, 0, 0);
        using K = r700ModbusAusgang;
        return Gesetzt(a, Feld{&K::m_Adr, 0x1234}, Feld{&K::m_Datentyp, 6}, Feld{&K::m_Byteorder, 2},
                       Feld{&K::m_Teiler, 2}, Feld{&K::m_Faktor, 4}, Feld{&K::m_Ruhezeit, 20},
                       Feld{&K::m_SendAna, 25}, Feld{&K::m_SendDig, 0}, Feld{&K::m_Blockier, 30},
                       Feld{&K::m_IntervallSenden, 1}, Feld{&K::m_Intervall, 5});
    }

    std::map<std::string, std::string> m_Golden = KdAbschnitte();
};

TEST_F(BusKanalDatei, SXAndKnxChannels)
{
    for (int32_t typ : {SigA, SigD}) {
        const std::string art = typ == SigA ? "analog" : "digital";
        Vergleiche("sx-eingang-" + art,
                   Abbild<r700SXEingang>(SXEin(typ), [&] { return r700SXEingang(&regler, 3); }));
        Vergleiche("knx-eingang-" + art,
                   Abbild<r700KnxEingang>(KnxEin(typ), [&] { return r700KnxEingang(&regler, 2); }));
        Vergleiche("knx-ausgang-" + art,
                   Abbild<r700KnxAusgang>(KnxAus(typ), [&] { return r700KnxAusgang(&regler, 2); }));
    }
    r700SXAusgang a =
        Gesetzt(r700SXAusgang(&regler, 5), Feld{&r700SXAusgang::m_Adr, 14}, Feld{&r700SXAusgang::m_Indx, 13});
    a.SetBez(1, 0, 1);
    a.m_EinVar.SetQuelle(r700EinVar::QEingang, 4, 0, 0);
    Vergleiche("sx-ausgang", Abbild<r700SXAusgang>(a, [&] { return r700SXAusgang(&regler, 5); }));
}

TEST_F(BusKanalDatei, MBusAndModbusChannels)
{
    r700Modbus slave(&regler);
    slave.m_Settings.m_MasterSlave = r700ModbSettings::Slave;
    for (int32_t typ : {SigA, SigD}) {
        const std::string art = typ == SigA ? "analog" : "digital";
        Vergleiche("mbus-eingang-" + art,
                   Abbild<r700MBusEingang>(MBusEin(typ), [&] { return r700MBusEingang(&regler, 4); }));
        for (r700Modbus* bus : {static_cast<r700Modbus*>(nullptr), &slave}) {
            const std::string rolle = bus ? "-slave" : "";
            Vergleiche("modbus-eingang-" + art + rolle, Abbild<r700ModbusEingang>(ModbusEin(bus, typ), [&] {
                           return r700ModbusEingang(&regler, bus, 3);
                       }));
            Vergleiche("modbus-ausgang-" + art + rolle, Abbild<r700ModbusAusgang>(ModbusAus(bus, typ), [&] {
                           return r700ModbusAusgang(&regler, bus, 2);
                       }));
        }
    }
}

} // namespace
} // namespace bustest
