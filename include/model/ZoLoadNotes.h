// While a project file is read, the value classes put values the file held
// outside their ranges into range. They note each change here, so that the
// user is told once per file, naming it, before a save writes the changed
// values over what the file held.
#pragma once

class ZoLoadNotes
{
public:
    // Counts the changes while it lives; readings may nest, each counts its
    // own.
    class Reading
    {
    public:
        Reading();
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        int GetChangedValues() const { return m_changed; }

    private:
        friend class ZoLoadNotes;
        Reading* m_outer;
        int m_changed = 0;
    };

    // A value read was changed by its class's rule; outside a reading
    // nothing is counted (a user's entry is refused where it is made).
    static void ValueChanged();

private:
    static Reading*& Current();
};
