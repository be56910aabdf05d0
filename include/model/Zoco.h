// The base of every drawable element of a controller: controllers, function
// blocks, peripheral devices and the elements that show one numbered input,
// output, bus channel, fixed value, system value or signal. Beside its
// canvas object it knows a designation, its number within its kind with the
// number's display text, an update flag and the controller that owns it.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

#include <cstdint>

class FunkPin;
class Regler;

class Zoco : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(Zoco);

public:
    // At (0, 0), keeping its own fill and stroke (fixedStyle), size 0.
    Zoco();
    Zoco(const Zoco& other, d2aCloneOptions options, d2aRefMap* refs);

    // Width, height, box, designation, number, number text and owner; not
    // the update flag.
    virtual void AssignZoco(const Zoco& src);
    virtual void SetNumBez(const int& number, const wxString& bez);
    virtual wxString GetBez() const { return m_bez; }
    // False, and nothing changes, when the designation is already bez.
    virtual bool SetBez(const wxString& bez);
    virtual void SetNum(int number);
    // Every concrete element says what it is; the base has no answer.
    virtual wxString GetZocoLongBez() const;
    // Marks the element and its controller changed and the element to be
    // redrawn.
    virtual void SetModified();
    // The pin of one block input variable in row row on the left side.
    virtual FunkPin* AddFunkInPin(std::int32_t varIndex, int row, const wxString& name, const wxString& label,
                                  std::int32_t hideSource, d2aPinClass* pinClass);
    // The pin of one block output variable in row row on the right side.
    virtual FunkPin* AddFunkOutPin(std::int32_t varIndex, int row, std::int32_t outputKind,
                                   const wxString& name, const wxString& label, d2aPinClass* pinClass);
    // Builds the element's pins; every concrete element has its own.
    virtual void SetPins();
    // The edit copy when the element may be edited, else none.
    virtual d2aCanvasObject* StartEditIfAllowed(d2aBaseTool* tool, std::uint16_t editmode,
                                                std::uint16_t editstyle);
    // The element's members in the project file, in both stages; the XML
    // entry points (DoLoad, DoSave) hand every element's data to these.
    virtual void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part);
    virtual void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                             d2aObjectList* towrite);

    Regler* GetRegler() const { return m_regler; }
    void SetRegler(Regler* regler) { m_regler = regler; }
    // The owner when it is a controller of the current generation, else
    // none (with an assertion).
    Regler* GetReglerQ9() const;
    // The owner when it is the older controller, else none (with an
    // assertion).
    Regler* GetRGL500() const;
    int GetNum() const { return m_num; }
    const wxString& GetNumText() const { return m_numText; }
    bool GetUpdateFlag() const { return m_update; }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    void SetSize(double width, double height);
    const d2aBoundingBox& GetBox() const { return m_box; }
    void SetBox(const d2aBoundingBox& box) { m_box = box; }

    // The label of a block-variable pin, beside it (older controller's
    // blocks draw theirs with it).
    void DrawFunkPinLabel(d2aIterC& ic, FunkPin* pin);
    // Every block-variable pin's stub, from the pin to its label, with the
    // drawer's stroke, then every label.
    void DrawFunkPins(d2aIterC& ic);
    // The texts written below output pins, by output kind; translated once
    // at language set-up.
    static void TranslateAusArtTexte();
    static wxString GetAusArtText(std::int32_t outputKind);

    bool Update(int mode) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    d2aCanvasObjectList* GetSnapVpath(std::uint32_t features) override;
    d2aVertexArray* GetAlignmentPoints() override;
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    D2A_DECLARE_COPY_AND_XML()

    double m_width = 0;
    double m_height = 0;
    d2aBoundingBox m_box;
    bool m_update = true;
    wxString m_bez;
    std::int32_t m_num = 0;
    wxString m_numText;
    Regler* m_regler = nullptr;
};
