// Opening the font dialog over 5,000 font descriptions with one change of
// the font name, against a bare dialog whose four list boxes get the same
// strings; and rebuilding the find tree for one keystroke over 2,000
// entries, against filling a plain tree control with the same lines. Both
// in the same run, under a display.
#include "dialogs/DialogFind.h"
#include "dialogs/DialogFont.h"

#include <derav2a/canvas/d2aCanvasObject.h>

#include <benchmark/benchmark.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <chrono>

namespace
{

using Clock = std::chrono::steady_clock;

// Mean nanoseconds per round since start. The count is a double, so nothing is truncated: 5 ms
// over 10 rounds gives 500,000. All work between start and the call counts, so callers take this
// before they do anything else; rounds must not be zero.
double NsSince(Clock::time_point start, int rounds)
{
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
}

// 1,250 names of four styles each, all built from one real font file.
d2aFontInfoList ManyFonts()
{
    d2aFontInfoList fonts;
    const char* const styles[] = {"Regular", "Bold", "Italic", "Bold Italic"};
    // Padding to four digits makes text order equal number order: "Font 0009" sorts before "Font
    // 0010", where "Font 9" would sort after "Font 10".
    for (int n = 0; n < 1250; ++n)
        for (const char* style : styles)
            fonts.push_back(std::make_unique<d2aFontInfo>(
                "Freetype font", wxString::Format("Font %04d", n), style, 0,
                "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
    return fonts;
}

// Copies the strings in the order the list shows them, so they stay usable once the dialog that
// owns the list is gone.
wxArrayString Texts(const wxListBox& list)
{
    wxArrayString texts;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        texts.Add(list.GetString(i));
    return texts;
}

// The baseline: each round builds a dialog that is not shown, with one sorted list box per array,
// lays it out and gives it up.
double BareListsNs(const std::array<wxArrayString, 4>& lists, int rounds)
{
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        auto* dialog = new wxDialog(nullptr, wxID_ANY, "bare");
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (const wxArrayString& texts : lists)
            sizer->Add(new wxListBox(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, texts, wxLB_SORT), 1,
                       wxEXPAND);
        dialog->SetSizerAndFit(sizer);
        // For a dialog, Destroy() queues the window for deletion in idle time. The font dialog is
        // given up in the same way, so both sides are timed alike.
        dialog->Destroy();
    }
    return NsSince(start, rounds);
}

void BM_DialogFontOpenAndChangeName(benchmark::State& state)
{
    d2aFontInfoList fonts = ManyFonts();
    d2aTextChanges record;
    record.Set(d2aFont(*fonts[0], false), 0x1a, 9, false);
    std::array<wxArrayString, 4> lists;
    int rounds = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        auto* dialog = new DialogFont(nullptr, false, true, &fonts, false);
        // The record goes in before InitDialog(), which sends the event that fills a dialog, so
        // handlers of that event find it set.
        dialog->m_textChanges = record;
        dialog->InitDialog();
        dialog->GetNameList()->SetSelection(1);
        // SetSelection() sends no event in wxWidgets, so the user's choice is imitated by hand:
        // the event carries the same index, 1, and ProcessEvent() runs the handlers before it
        // returns.
        wxCommandEvent chosen(wxEVT_LISTBOX, DialogFont::ID_NAMES);
        chosen.SetInt(1);
        dialog->GetEventHandler()->ProcessEvent(chosen);
        // Copied while the dialog still exists; once the type list has given strings, later rounds
        // skip this.
        if (lists[0].empty())
            lists = {Texts(*dialog->GetTypeList()), Texts(*dialog->GetNameList()),
                     Texts(*dialog->GetStyleList()), Texts(*dialog->GetSizeList())};
        dialog->Destroy();
        ++rounds;
    }
    // Taken before the baseline runs, which would otherwise count as dialog time. A dialog of 30
    // ms against bare lists of 10 ms gives a ratio of 3.
    const double ns = NsSince(start, rounds);
    state.counters["ratio_to_bare_lists"] = ns / BareListsNs(lists, 10);
    state.counters["names"] = double(lists[1].size());
}

std::vector<FindCategory> ManyEntries()
{
    std::vector<FindCategory> categories;
    for (const char* name : {"Eingang", "Ausgang", "Funktion", "Textobjekt"}) {
        FindCategory& category = categories.emplace_back(name);
        // Four categories of 500 entries make the 2,000; the third of the first reads "3: Eingang
        // 21". The reference to the category is used only until the next emplace_back(), which may
        // move the elements.
        for (int i = 1; i <= 500; ++i)
            category.AddObject(wxString::Format("%d: %s %d", i, name, i * 7), new d2aCanvasObject);
    }
    return categories;
}

std::vector<std::pair<wxString, wxArrayString>> Lines(wxTreeCtrl& tree)
{
    std::vector<std::pair<wxString, wxArrayString>> lines;
    // The nested walks need a cookie each, as GetNextChild() continues from the one it is given.
    // Each walk ends at the first invalid item.
    wxTreeItemIdValue cookie, inner;
    for (wxTreeItemId c = tree.GetFirstChild(tree.GetRootItem(), cookie); c.IsOk();
         c = tree.GetNextChild(tree.GetRootItem(), cookie)) {
        auto& [name, entries] = lines.emplace_back(tree.GetItemText(c), wxArrayString());
        for (wxTreeItemId e = tree.GetFirstChild(c, inner); e.IsOk(); e = tree.GetNextChild(c, inner))
            entries.Add(tree.GetItemText(e));
    }
    return lines;
}

double PlainTreeNs(wxTreeCtrl& tree, const std::vector<std::pair<wxString, wxArrayString>>& lines, int rounds)
{
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        // Frozen while it is rebuilt, as the find tree is in its timed loop, so neither side pays
        // for repaints between items.
        tree.Freeze();
        tree.DeleteAllItems();
        const wxTreeItemId root = tree.AddRoot("root");
        for (const auto& [name, entries] : lines) {
            const wxTreeItemId line = tree.AppendItem(root, name);
            for (const wxString& entry : entries)
                tree.AppendItem(line, entry);
            // Expanded only after its entries are in, since an item without children has nothing
            // to expand.
            tree.Expand(line);
        }
        tree.Thaw();
    }
    return NsSince(start, rounds);
}

void BM_DialogFindKeystroke(benchmark::State& state)
{
    auto* dialog = new DialogFind(nullptr, wxID_ANY, "Suchen");
    dialog->GetCategories() = ManyEntries();
    int rounds = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        dialog->GetTree()->Freeze();
        dialog->CreateTree("eingang");
        dialog->UpdateOkButton();
        dialog->GetTree()->Thaw();
        ++rounds;
    }
    const double ns = NsSince(start, rounds);
    // Reads what the last round left in the find tree, so the plain tree gets exactly the lines
    // that passed the filter.
    const auto lines = Lines(*dialog->GetTree());
    // A child of the dialog, so it is deleted along with it.
    auto* plain = new wxTreeCtrl(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
    state.counters["ratio_to_plain_tree"] = ns / PlainTreeNs(*plain, lines, 10);
    state.counters["lines"] = double(lines.empty() ? 0 : lines[0].second.size());
    dialog->Destroy();
}

} // namespace

// The fixed 10 iterations equal the 10 rounds passed to the baselines, so both means rest on the
// same number of rounds.
BENCHMARK(BM_DialogFontOpenAndChangeName)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogFindKeystroke)->Iterations(10)->Unit(benchmark::kMillisecond);
