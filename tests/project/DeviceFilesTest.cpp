// Every bus device of the current generation, in each of its variants, as
// the new-project dialog builds it in a project and with the small test
// program: its project element and its function-data file, held byte for
// byte in tests/data/family (object ids aside, which are made anew).
#include "../Rgl700/FamilieTestSupport.h"
#include "TestSupport.h"

#include "model/ZoDocument.h"
#include "project/ZoNewDocumentDialog.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

// Object ids and the ids that refer to them are long numbers made from the
// clock; every other number in an element is short.
std::string OhneLangeIds(const std::string& text)
{
    return std::regex_replace(famtest::OhneIds(text), std::regex("\"[0-9]{12,}\""), "\"#\"");
}

struct DeviceCase {
    int devType; // the new-project dialog's device kind
    const char* file;
};

const DeviceCase DeviceCases[] = {
    {2, "hvb30"},      {3, "hvb30-mbus"}, {4, "kori70"}, {5, "moza5"},  {6, "brix4"},
    {7, "brix4-modb"}, {8, "brix4-knx"},  {11, "moza6"}, {12, "dorv7"},
};

TEST(DeviceFiles, EachDeviceSavesItsElementAndItsFileAsHeld)
{
    // A project makes the programming drawings project drawings.
    const d2aSmrtPtr<ZoDocument> project = new ZoDocument;
    for (const DeviceCase& c : DeviceCases) {
        SCOPED_TRACE(c.file);
        d2aSmrtPtr<Regler> device = ZoNewDocumentDialog::BuildDevice(c.devType);
        auto* rgl = dynamic_cast<Q9Geraet*>(device.Get());
        ASSERT_TRUE(rgl);
        famtest::Programm(*rgl);
        const std::string element = OhneLangeIds(famtest::Gespeichert(*rgl, 0));
        const famtest::Datei dat = famtest::Gespeichert(*rgl);
        const std::string base = pelkotest::DataDir() + "/family/" + c.file;
        EXPECT_TRUE(element == OhneLangeIds(pelkotest::TempDir::Read(base + ".xml")));
        EXPECT_TRUE(dat.header + dat.daten == pelkotest::TempDir::Read(base + ".dat"));
    }
}

} // namespace
