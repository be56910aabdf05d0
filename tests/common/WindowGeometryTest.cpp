/*
 * Feeds made-up display lists to the window geometry, so that most results do not depend on the
 * real screen. The stored rectangle is in device-independent pixels, display and fitted rectangles
 * are in physical ones, and the scale of the display converts between them. Capture goes from a
 * frame's state to the stored form, FitToDisplays goes back and moves the window into view. A
 * value of -1 stands for one that is not known.
 */
#include "common/WindowGeometry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/sstream.h>

namespace
{

DisplayInfo Display(int x, int y, int w, int h, double scale = 1.0, bool primary = false)
{
    // A task bar of 40 pixels at the bottom.
    return {wxRect(x, y, w, h), wxRect(x, y, w, h - 40), scale, primary};
}

FrameGeometry Stored(int x, int y, int w, int h)
{
    FrameGeometry g;
    g.SetRect(wxRect(x, y, w, h));
    return g;
}

TEST(WindowGeometry, FitToDisplays)
{
    const DisplayList one = {Display(0, 0, 1920, 1080, 1.0, true)};
    const DisplayList tiled = {Display(0, 0, 1920, 1080, 1.0, true), Display(1920, 0, 1920, 1080)};
    const DisplayList gap = {Display(0, 0, 1920, 1080, 1.0, true), Display(2200, 0, 1920, 1080)};
    // At scale 1.5 a stored 100 becomes 150, and 1200 x 800 becomes 1800 x 1200.
    const DisplayList scaled = {Display(0, 0, 3840, 2160, 1.5, true)};
    // A window partly off is moved by as little as needed: on one display x becomes 1920 - 400 =
    // 1520, on two tiled ones 3840 - 400 = 3440. Across a gap the displays are not joined, so x is
    // 1920 - 500 = 1420. Heights are limited to 1080 - 40 = 1040. A width of 0 makes the whole
    // size unknown but keeps the position. With the huge values, position plus size no longer fits
    // an int.
    struct Case {
        const char* what;
        DisplayList displays;
        wxRect stored;
        wxRect expected;
    } cases[] = {
        {"visible stays", one, {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"no stored size", one, {5, 6, -1, -1}, {5, 6, -1, -1}},
        {"monitor removed: primary origin", one, {2500, 100, 800, 600}, {0, 0, 800, 600}},
        {"partly off: pushed back", one, {1800, 100, 400, 300}, {1520, 100, 400, 300}},
        {"too large: shrunk to area", one, {100, 100, 3000, 2000}, {0, 0, 1920, 1040}},
        {"spans tiled displays", tiled, {1800, 100, 400, 300}, {1800, 100, 400, 300}},
        {"tiled: clamped into union", tiled, {3700, 100, 400, 300}, {3440, 100, 400, 300}},
        {"gap: own display only", gap, {1800, 100, 500, 300}, {1420, 100, 500, 300}},
        {"scaled 1.5", scaled, {100, 100, 1200, 800}, {150, 150, 1800, 1200}},
        {"broken size", one, {10, 10, 0, 500}, {10, 10, -1, -1}},
        {"huge values", one, {2147483000, 2147483000, 2147483000, 2147483000}, {0, 0, 1920, 1040}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.stored.x, c.stored.y, c.stored.width, c.stored.height).FitToDisplays(c.displays),
                  c.expected)
            << c.what;
}

TEST(WindowGeometry, DisplayIndexAndVisibility)
{
    const DisplayList two = {Display(0, 0, 1000, 1000, 1.0, true), Display(1000, 0, 1000, 1000)};
    EXPECT_EQ(DisplayIndexOfRect(wxRect(900, 0, 200, 100), two), 0); // equal areas: lower index
    // 50 pixels of the width lie on the first display and 150 on the second, so the larger share
    // decides.
    EXPECT_EQ(DisplayIndexOfRect(wxRect(950, 0, 200, 100), two), 1);
    EXPECT_EQ(DisplayIndexOfRect(wxRect(3000, 0, 200, 100), two), -1);
    EXPECT_EQ(DisplayIndexOfRect(wxRect(0, 0, 10, 10), {}), -1);
    EXPECT_TRUE(IsRectVisible(wxRect(900, 0, 200, 100), two));
    EXPECT_FALSE(IsRectVisible(wxRect(900, 950, 200, 100), two)); // bottom corners in the task bar
    EXPECT_FALSE(IsRectVisible(wxRect(0, 0, 10, 10), {}));
}

TEST(WindowGeometry, CaptureFromFrameState)
{
    const DisplayList scaled = {Display(0, 0, 3840, 2160, 1.5, true)};
    FrameGeometry g;
    // The arguments are maximised, minimised, the frame's rectangle and the displays. Dividing by
    // 1.5 turns 150 into 100 and 1800 into 1200.
    g.Capture(false, false, wxRect(150, 150, 1800, 1200), scaled);
    EXPECT_EQ(g.GetRect(), wxRect(100, 100, 1200, 800));
    EXPECT_FALSE(g.m_maximised);

    const DisplayList two = {Display(0, 0, 1920, 1080, 1.0, true), Display(1920, 0, 1920, 1080)};
    FrameGeometry h = Stored(100, 100, 800, 600);
    h.Capture(false, true, wxRect(-32000, -32000, 160, 24), two); // minimised: unchanged
    EXPECT_EQ(h.GetRect(), wxRect(100, 100, 800, 600));
    // The rectangle of a maximised frame is not taken over, so the normal size stays known for
    // restoring it.
    h.Capture(true, false, wxRect(0, 0, 1920, 1040), two); // maximised on the same display
    EXPECT_EQ(h.GetRect(), wxRect(100, 100, 800, 600));
    EXPECT_TRUE(h.m_maximised);
    // Only the position follows to the origin of the other display; without that the window would
    // come back on the first one.
    h.Capture(true, false, wxRect(1920, 0, 1920, 1040), two); // maximised on the other one
    EXPECT_EQ(h.GetRect(), wxRect(1920, 0, 800, 600));
    EXPECT_EQ(h.FitToDisplays(two).GetPosition(), wxPoint(1920, 0));
}

TEST(WindowGeometry, ReadWritePresentKeysOnly)
{
    wxStringInputStream in("[g]\nx=10\ny=abc\nwidth=99999999999\nheight=300\n");
    wxFileConfig config(in);
    config.SetPath("/g");
    // The flags say which keys this geometry reads and writes. x=10 is therefore ignored by pane
    // but read by all below; "abc" is no number and 99999999999 exceeds an int, so both leave -1.
    WindowGeometry pane(WindowGeometry::PresentWidth | WindowGeometry::PresentHeight);
    pane.Read(config);
    EXPECT_EQ(pane.GetRect(), wxRect(-1, -1, -1, 300)); // x not present, width out of range
    WindowGeometry all;
    all.Read(config);
    EXPECT_EQ(all.GetRect(), wxRect(10, -1, -1, 300));

    config.DeleteAll();
    config.SetPath("/h");
    // Only the keys of the flags are written, and an unknown width is written as -1 rather than
    // left out.
    pane.Write(config);
    wxStringOutputStream out;
    config.Save(out);
    EXPECT_EQ(out.GetString(), "[h]\nwidth=-1\nheight=300\n");
}

TEST(WindowGeometry, WindowPixelsAreDeviceIndependent)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "g", wxPoint(20, 30), wxSize(400, 300));
    WindowGeometry g(WindowGeometry::PresentWidth);
    EXPECT_EQ(g.GetSizeFromDIP(*frame), wxSize(-1, -1));
    g.CaptureFromWindow(*frame);
    // The height comes back too, although only the width is flagged: the flags do not limit the
    // capture. Converting to device-independent pixels and back must not lose a pixel.
    EXPECT_EQ(g.GetSizeFromDIP(*frame), frame->GetSize());
    frame->Destroy();
}

} // namespace
