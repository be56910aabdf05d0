// Two test elements: a sweep of font sizes, and a chess board.
#pragma once

#include "model/Zoco.h"

class ZocoDemo : public Zoco
{
    wxDECLARE_DYNAMIC_CLASS(ZocoDemo);

public:
    ZocoDemo();
    ZocoDemo(const ZocoDemo& other, d2aCloneOptions options, d2aRefMap* refs);
    wxString GetZocoLongBez() const override { return "ZocoDemo"; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

class ZocoChess : public Zoco
{
    wxDECLARE_DYNAMIC_CLASS(ZocoChess);

public:
    ZocoChess();
    ZocoChess(const ZocoChess& other, d2aCloneOptions options, d2aRefMap* refs);
    wxString GetZocoLongBez() const override { return "ZocoChess"; }
    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
