#include "model/ZoLoadNotes.h"

ZoLoadNotes::Reading*& ZoLoadNotes::Current()
{
    static Reading* current = nullptr;
    return current;
}

ZoLoadNotes::Reading::Reading() : m_outer(Current())
{
    Current() = this;
}

ZoLoadNotes::Reading::~Reading()
{
    Current() = m_outer;
}

void ZoLoadNotes::ValueChanged()
{
    if (Reading* reading = Current())
        ++reading->m_changed;
}
