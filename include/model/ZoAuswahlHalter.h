// Keeps an element's selection across a command that replaces its data: the
// data change must not change what the user has selected.
#pragma once

class d2aCanvasObject;

class ZoAuswahlHalter
{
public:
    explicit ZoAuswahlHalter(d2aCanvasObject* object);
    // Restores both selection flags of a selectable object, marking it for
    // redraw where one changed.
    ~ZoAuswahlHalter();
    ZoAuswahlHalter(const ZoAuswahlHalter&) = delete;
    ZoAuswahlHalter& operator=(const ZoAuswahlHalter&) = delete;

private:
    d2aCanvasObject* m_Object;
    bool m_Selected;
    bool m_Selected2;
};
