// Typing 1,000 characters into a text's edit copy, each key one undoable
// step on the original, against submitting the same text changes directly
// (goal: within 2 times).
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/event.h>

#include <benchmark/benchmark.h>

namespace
{

constexpr int characters = 1000;

d2aFont TypingFont()
{
    return d2aFont(wxString("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"), 10);
}

wxChar CharacterAt(int i)
{
    // Every seventh character is a space, which makes words of six letters. The letter follows the
    // index, so the text starts "abcdef hijklm", with the g and the n replaced by spaces.
    return i % 7 == 6 ? wxChar(' ') : wxChar('a' + i % 26);
}

// A drawing with one empty text and, on request, its edit copy in caret
// mode.
struct Typing {
    // Declared first and so destroyed last: the copy is released while the drawing it has as its
    // root still exists.
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
    d2aText* original = nullptr;
    d2aSmrtPtr<d2aText> copy;

    explicit Typing(bool withCopy)
    {
        original = new d2aText(wxString(), 0, 0, TypingFont());
        original->SetEditable(true);
        drawing->Append(original);
        if (!withCopy)
            return;
        copy = static_cast<d2aText*>(original->Clone(d2aCanvasObject::CloneDeep));
        // The copy is not appended to the drawing, so it has to be given its root explicitly. The
        // root, the link to the original and the edit mode are all set before editing starts.
        copy->SetRoot(drawing.Get());
        d2aCanvasObject::PropIdOriginal->SetValue(copy.Get(), d2aSmrtPtr<d2aCanvasObject>(original));
        d2aCanvasObject::PropIdEditmode->SetValue(copy.Get(), std::uint16_t(1));
        copy->SetEditingRender(true);
        copy->DoStartEdit(1, 0);
    }
};

void BM_TypingThroughOnChar(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A fresh drawing for each pass, so every pass starts from an empty text. The inner
            // block ends while the clock is stopped, which keeps destruction out of the time as
            // well as building.
            Typing typing(true);
            wxKeyEvent key(wxEVT_CHAR);
            state.ResumeTiming();
            for (int i = 0; i < characters; ++i) {
                // A wxKeyEvent carries the key code and the Unicode character separately, so both
                // are set for each key.
                key.m_keyCode = key.m_uniChar = CharacterAt(i);
                typing.copy->ProcessEvent(key);
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypingThroughOnChar)->Unit(benchmark::kMicrosecond);

void BM_SubmittingTextChanges(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            Typing typing(false);
            d2aCanvasCommandProcessor* processor = typing.drawing->GetCanvasCommandProcessor();
            const d2aText& text = *typing.original;
            wxString value;
            state.ResumeTiming();
            for (int i = 0; i < characters; ++i) {
                // Each command receives the whole text so far, not just the new character: at i =
                // 2 that is "abc", with i + 1 = 3, its length.
                value += CharacterAt(i);
                processor->Submit(new d2aCommand_ChangeText(typing.original, value, i + 1, text.GetFont(),
                                                            text.GetLineSpacing(), text.GetTextFlags()));
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SubmittingTextChanges)->Unit(benchmark::kMicrosecond);

} // namespace
