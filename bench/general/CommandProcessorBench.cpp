// The undo history under load: n commands submitted into one group, all
// undone, all redone. Undo looks each previous command up from the newest
// end, so the time per command shows whether long histories stay cheap.
#include <derav2a/general/d2aCommandProcessor.h>

#include <benchmark/benchmark.h>

namespace
{

class Step : public d2aCommand
{
public:
    explicit Step(long& value) : d2aCommand(true, NoCommandId, NoCommandTypeId, "step"), m_value(value) {}
    bool Do() override
    {
        ++m_value;
        return true;
    }
    bool Undo() override
    {
        --m_value;
        return true;
    }

private:
    long& m_value;
};

void BM_SubmitUndoRedo(benchmark::State& state)
{
    const long count = state.range(0);
    long value = 0;
    for (auto _ : state) {
        d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
        for (long n = 0; n < count; ++n)
            processor->Submit(new Step(value));
        while (processor->Undo()) {
        }
        while (processor->Redo()) {
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_SubmitUndoRedo)->Arg(10)->Arg(100)->Arg(1000);
