// What the paste wizards of both controller generations share: pages that
// pass over skipped neighbours, the explanation page, the result page, the
// kind page's lists with their drag records, and the wizard that chains
// them. Every decision goes straight into the controller's paste model; the
// generations' own classes talk to their model and keep their own rules.
#pragma once

#include <wx/dataview.h>
#include <wx/weakref.h>
#include <wx/wizard.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

class wxArrayString;
class wxButton;
class wxCheckBox;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class DVModelZeich;
class PURenderer;

// Fixed window ids of the paste wizards.
enum : int {
    ID_CP_WIZARD = 10050,
    ID_CP_ZUWEISEN = 10165,
    ID_CP_ZURUECK = 10166,
    ID_CP_RESULT_TEXT = 10160,
    ID_CP_NICHT_ANZEIGEN = 10200
};

// The drag data format of the kind pages.
const wxDataFormat& CPDnDFormat();

class CPWizardPage : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(CPWizardPage);

public:
    CPWizardPage() = default;
    // The page's window waits for Erstelle.
    explicit CPWizardPage(wxWizard* parent) : m_wizard(parent) {}

    // Skipped neighbours are passed over.
    wxWizardPage* GetPrev() const override;
    wxWizardPage* GetNext() const override;
    virtual bool GetSkip() const { return m_skip; }
    virtual void SetSkip(bool skip) { m_skip = skip; }

    // A page makes its window and its controls when it is first shown or
    // used: a wizard answered before it shows needs none of them.
    virtual void Baue() { Erstelle(); }
    virtual bool IstGebaut() const { return true; }

    // A page makes its window only when it is to be shown or used: until
    // then it is no child of its wizard and only keeps its skip flag and
    // place in the chain. The wizard's own window is made first.
    bool IstErstellt() const { return m_wizard == nullptr; }
    void Erstelle();

protected:
    bool m_skip = false;

private:
    wxWizard* m_wizard = nullptr;
};

class CPWizardPageStart : public CPWizardPage
{
    wxDECLARE_DYNAMIC_CLASS(CPWizardPageStart);
    wxDECLARE_EVENT_TABLE();

public:
    CPWizardPageStart() = default;
    explicit CPWizardPageStart(wxWizard* parent);

    void Baue() override;
    bool IstGebaut() const override { return m_check != nullptr; }

    void OnCheckNichtAnzeigen(wxCommandEvent& event);
    void OnPageShown(wxWizardEvent& event);
    wxCheckBox* GetCheck()
    {
        Baue();
        return m_check;
    }

private:
    void CreateControls();
    wxCheckBox* m_check = nullptr;
};

class CPWizardPageResult : public CPWizardPage
{
    wxDECLARE_DYNAMIC_CLASS(CPWizardPageResult);
    wxDECLARE_EVENT_TABLE();

public:
    CPWizardPageResult() = default;
    explicit CPWizardPageResult(wxWizard* parent);

    void Baue() override;
    bool IstGebaut() const override { return m_report != nullptr; }

    void SetOffen(bool offen) { m_offen = offen; }
    void OnPageChanged(wxWizardEvent& event);
    // What OnPageChanged shows, from the model.
    void Aktualisiere();

    wxStaticBitmap* GetIcon()
    {
        Baue();
        return m_icon;
    }
    wxStaticText* GetCaption()
    {
        Baue();
        return m_caption;
    }
    wxTextCtrl* GetReport()
    {
        Baue();
        return m_report;
    }

private:
    void CreateControls();
    wxStaticBitmap* m_icon = nullptr;
    wxStaticText* m_caption = nullptr;
    wxTextCtrl* m_report = nullptr;
    bool m_offen = false;
};

// A kind page: on the left the source rows still to be placed, on the right
// every target row with its assignment, take-over arrow and drawing
// designation. The generation's page answers the model's questions.
class CPWizardPageTyp : public CPWizardPage
{
    wxDECLARE_ABSTRACT_CLASS(CPWizardPageTyp);
    wxDECLARE_EVENT_TABLE();

public:
    CPWizardPageTyp() = default;
    CPWizardPageTyp(wxWizard* parent, const wxString& titel);
    ~CPWizardPageTyp() override;

    // After other pages changed the model.
    virtual void RefreshTyp() = 0;

    // The controls are made when the page is first shown or used: a wizard
    // has a page for every kind, and most of them are passed over. Until
    // then the page keeps only its skip flag up to date.
    void Baue() override;
    bool IstGebaut() const override { return m_quelle != nullptr; }
    const wxString& GetTitelText() const { return m_titelText; }
    // The size the page wants with both lists empty, as before a model.
    wxSize GroesseOhneZeilen();

    void DoZuweisen(int quellListenZeile, int zielZeile);
    void DoZurueck(int zielZeile);
    void DoVerschieben(int von, int nach);
    // Inserts source row s at its sorted place; the list position.
    int AddQuellZei(int s);
    void RemoveQuellZei(int position);
    void UpdateAnzOffen();

    void OnUpdateButtons(wxUpdateUIEvent& event);
    void OnZuweisen(wxCommandEvent& event);
    void OnZurueck(wxCommandEvent& event);

    wxStaticText* GetTitel()
    {
        Baue();
        return m_titel;
    }
    wxStaticText* GetStatus()
    {
        Baue();
        return m_status;
    }
    wxDataViewListCtrl* GetQuellListe()
    {
        Baue();
        return m_quelle;
    }
    wxDataViewListCtrl* GetZielListe()
    {
        Baue();
        return m_ziel;
    }
    DVModelZeich* GetZielModel()
    {
        Baue();
        return m_zielModel;
    }
    const std::vector<int>& GetQuellZeilen()
    {
        Baue();
        return m_quellZeilen;
    }

protected:
    // Where a drag started: list, row and model column (-1 for none).
    struct DragInfo {
        const wxDataViewListCtrl* liste = nullptr;
        int zeile = -1;
        int spalte = -1;
    };

    // The controls were just made and the drag handlers bound: the
    // generation binds what else it handles.
    virtual void Gebaut() {}
    // The drags between the two lists and the take-over state edited in
    // the target list, each the generation's own.
    virtual void OnBeginDragQuelle(wxDataViewEvent& event) = 0;
    virtual void OnDropPossibleQuelle(wxDataViewEvent& event) = 0;
    virtual void OnDropQuelle(wxDataViewEvent& event) = 0;
    virtual void OnBeginDragZiel(wxDataViewEvent& event) = 0;
    virtual void OnDropPossibleZiel(wxDataViewEvent& event) = 0;
    virtual void OnDropZiel(wxDataViewEvent& event) = 0;
    virtual void OnValueChangedZiel(wxDataViewEvent& event) = 0;

    // The model's answers for this page's kind.
    virtual bool HatModell() const = 0;
    virtual int AnzOffen() const = 0;
    virtual bool CanDrag(int s) const = 0;
    virtual bool CanZuweisen(int s, int t) const = 0;
    virtual bool CanZurueck(int t) const = 0;
    virtual int Zuweisen(int s, int t) = 0;
    virtual int Zurueck(int t) = 0;
    virtual int Verschieben(int von, int nach) = 0;
    // The two cells of source row s in the source list.
    virtual wxVector<wxVariant> QuellZeile(int s) const = 0;
    virtual int QuellAnz() const = 0;
    virtual int ZielAnz() const = 0;
    // Source row s is to be pasted and not yet assigned.
    virtual bool QuelleOffen(int s) const = 0;
    virtual bool Erledigt() const = 0;
    // The cells of target row t: number, assigned source, take-over state,
    // the drawing's designation; and its colour.
    virtual wxString NrText(int t) const = 0;
    virtual wxString ZugewiesenText(int t) const = 0;
    virtual long PuState(int t) const = 0;
    virtual wxString ZeichnungText(int t) const = 0;
    virtual const wxColour* ZielFarbe(int t) const = 0;
    // Whether the buttons may act at all.
    virtual bool TastenAktiv() const { return true; }
    // Whether a drag's record carries the model column after list and row.
    virtual bool MitSpalte() const { return true; }

    int QuellZeileVon(int position) const;
    int AusgewaehltZiel() const;
    int AusgewaehltQuelle() const;
    // The row (-1 below the last one) and model column under the pointer.
    static void ZelleUnterMaus(const wxDataViewListCtrl* liste, int& row, int& column);
    // The record of a drop; false for foreign data or a record of another
    // size than this page gives (8 bytes, 12 with the column).
    std::size_t DragGroesse() const;
    bool LiesDaten(const wxDataViewEvent& event, DragInfo& info) const;
    void StarteDrag(wxDataViewEvent& event, const wxDataViewListCtrl* liste, int zeile, int spalte);
    // Both lists and the row colours from the model, the skip flag by the
    // kind being settled.
    void FuelleListen();
    // Columns 1 and 2 of target row t from the model.
    void SetZielZeile(int t);
    // The drawing column and the colours from the model.
    void RefreshZeichnung();
    // After the model placed or took back sources by itself: the source
    // list and the assignments follow it, the skip flag by the kind being
    // settled.
    void RefreshZuweisungen();

    wxStaticText* m_titel = nullptr;
    wxStaticText* m_status = nullptr;
    wxButton* m_zuweisen = nullptr;
    wxButton* m_zurueck = nullptr;
    wxDataViewListCtrl* m_quelle = nullptr;
    wxDataViewListCtrl* m_ziel = nullptr;
    PURenderer* m_renderer = nullptr;
    DVModelZeich* m_zielModel = nullptr;
    // The source row of each source-list row, rising.
    std::vector<int> m_quellZeilen;
    DragInfo m_drag;

private:
    void CreateControls();
    wxString m_titelText;
    // The model was given before the controls were made.
    bool m_fuellen = false;
};

// A controller family's kind page over its paste model M and kind K: what
// it asks the model about the rows of its kind. A source row shows the
// model's texts 0 and QuellText2, a target row its texts NrSpalte (the
// number), NrSpalte + 2 (the assigned source) and NrSpalte + 4 (the
// drawing's designation); the kind BenDefBez shows its assignments where
// the others show the drawing.
template <class M, class K, int QuellText2, int BenDefBez, int NrSpalte>
class CPWizardPageTypT : public CPWizardPageTyp
{
public:
    K GetKind() const { return m_kind; }

    // Takes the model and fills both lists from it.
    void Fuelle(M* model)
    {
        m_model = model;
        FuelleListen();
    }
    void RefreshTyp() override
    {
        if (!m_model || !m_model->UpdateTyp(m_kind))
            return;
        if (KindWert() == BenDefBez)
            RefreshZuweisungen();
        else
            RefreshZeichnung();
    }

protected:
    CPWizardPageTypT() = default;
    CPWizardPageTypT(wxWizard* parent, const wxString& titel, K kind)
        : CPWizardPageTyp(parent, titel), m_kind(kind)
    {
    }

    bool HatModell() const override { return m_model != nullptr; }
    int AnzOffen() const override { return m_model->GetAnzOffen(m_kind); }
    bool CanDrag(int s) const override { return m_model->CanDragEinfuegen(m_kind, s); }
    bool CanZuweisen(int s, int t) const override { return m_model->CanZuweisen(m_kind, s, t); }
    bool CanZurueck(int t) const override { return m_model->CanZurueck(m_kind, t); }
    int Zuweisen(int s, int t) override { return m_model->Zuweisen(m_kind, s, t); }
    int Zurueck(int t) override { return m_model->Zurueck(m_kind, t); }
    int Verschieben(int von, int nach) override { return m_model->Verschieben(m_kind, von, nach); }
    int ZielAnz() const override { return m_model->GetAnz(m_kind); }
    bool QuelleOffen(int s) const override
    {
        return m_model->IsEinfuegen(m_kind, s) && !m_model->IsZugewiesen(m_kind, s);
    }
    bool Erledigt() const override { return m_model->IsErledigt(m_kind); }
    long PuState(int t) const override { return m_model->GetPuState(m_kind, t); }
    wxVector<wxVariant> QuellZeile(int s) const override
    {
        wxVector<wxVariant> zeile;
        zeile.push_back(m_model->GetZeiText(m_kind, 0, s));
        zeile.push_back(m_model->GetZeiText(m_kind, QuellText2, s));
        return zeile;
    }
    int QuellAnz() const override { return m_model->GetAnz(m_kind); }
    wxString NrText(int t) const override { return m_model->GetZeiText(m_kind, NrSpalte, t); }
    wxString ZugewiesenText(int t) const override { return m_model->GetZeiText(m_kind, NrSpalte + 2, t); }
    wxString ZeichnungText(int t) const override { return m_model->GetZeiText(m_kind, NrSpalte + 4, t); }
    const wxColour* ZielFarbe(int t) const override { return Farbe(m_model->GetZeiFarbe(m_kind, t)); }

    K m_kind{};
    M* m_model = nullptr;

private:
    // A model gives a row's colour as a pointer (none: the list's own) or
    // as a colour.
    static const wxColour* Farbe(const wxColour* farbe) { return farbe; }
    static const wxColour* Farbe(const wxColour& farbe) { return &farbe; }

    int KindWert() const
    {
        if constexpr (std::is_integral_v<K>)
            return m_kind;
        else
            return m_kind.GetWert();
    }
};

// A controller family's page class of base Basis, under a class name of its
// own (Klasse).
#define CP_WIZARD_SEITE(Klasse, Basis)                                                                       \
    class Klasse : public Basis                                                                              \
    {                                                                                                        \
        wxDECLARE_DYNAMIC_CLASS(Klasse);                                                                     \
                                                                                                             \
    public:                                                                                                  \
        Klasse() = default;                                                                                  \
        explicit Klasse(wxWizard* parent) : Basis(parent) {}                                                 \
    }

// The drags between the two lists and the take-over state edited in the
// target list, which every family's kind page overrides.
#define CP_WIZARD_SEITE_ZIEHEN()                                                                             \
    void OnBeginDragQuelle(wxDataViewEvent& event) override;                                                 \
    void OnDropPossibleQuelle(wxDataViewEvent& event) override;                                              \
    void OnDropQuelle(wxDataViewEvent& event) override;                                                      \
    void OnBeginDragZiel(wxDataViewEvent& event) override;                                                   \
    void OnDropPossibleZiel(wxDataViewEvent& event) override;                                                \
    void OnDropZiel(wxDataViewEvent& event) override;                                                        \
    void OnValueChangedZiel(wxDataViewEvent& event) override

// The wizard: start page, one page per kind, result page.
class CPWizard : public wxWizard
{
    wxDECLARE_ABSTRACT_CLASS(CPWizard);
    wxDECLARE_EVENT_TABLE();

public:
    CPWizard() = default;
    // Pages never shown or used were never made children.
    ~CPWizard() override;

    // From the first page not skipped; true when the user finished. A
    // modal hook that answers before the wizard shows gets it without its
    // window and with none of its pages made.
    bool Run();
    // The dialog's window with its buttons, the start and result pages and
    // the pages of the kinds the model left open: made when the wizard is
    // shown or one of its pages is used, once.
    void ErstelleFenster();
    bool HatFenster() const { return m_fenster; }
    wxString GetTitle() const override { return m_fenster ? wxWizard::GetTitle() : m_titel; }
    // The model's rows that found no place.
    virtual void GetOffeneZeilen(wxArrayString& liste) const = 0;

    CPWizardPageStart* GetStart() const { return m_start; }
    CPWizardPageResult* GetResult() const { return m_result; }

    void OnBeforePageChanged(wxWizardEvent& event);

protected:
    // A kind page is made when it is first shown.
    bool ShowPage(wxWizardPage* page, bool goingForward = true) override;

    // The designation kind and the two kinds that refresh each other when
    // one of them is left.
    struct Abhaengig {
        int bezeichnungen;
        int paarA;
        int paarB;
    };

    // Where and how the window is to be made.
    void Erzeuge(wxWindow* parent, wxWindowID id, const wxPoint& pos, long stil);
    void CreatePages(int anz, const std::function<CPWizardPageTyp*(int)>& neueSeite, Abhaengig abhaengig);
    // The title and the start page by whether rows stay open.
    void SetTitel();
    // Makes the windows of the kind pages the model did not settle, the
    // pages the wizard will lead through, with the wizard's window.
    void ErstelleOffeneSeiten();
    CPWizardPageTyp* Seite(int kind) const;
    // What every kind page wants; m_typSeiten is not empty.
    wxSize TypSeitenGroesse();

private:
    CPWizardPageStart* m_start = nullptr;
    std::vector<CPWizardPageTyp*> m_typSeiten;
    CPWizardPageResult* m_result = nullptr;
    Abhaengig m_abhaengig{-1, -1, -1};
    // The window's parent, id, position and style, its title until it is
    // made, and whether the open kind pages are to be made with it.
    wxWeakRef<wxWindow> m_parent;
    wxWindowID m_id = wxID_ANY;
    wxPoint m_pos = wxDefaultPosition;
    long m_stil = 0;
    wxString m_titel;
    bool m_fenster = false;
    bool m_offeneSeiten = false;
};

// A controller family's wizard: its N kind pages P, kept by kind, and the
// paste model M they show.
template <class M, class P, size_t N> class CPWizardT : public CPWizard
{
public:
    // Hands the analysed model to every page; once, before Run.
    void SetCopyPaste(M* model)
    {
        m_model = model;
        for (P* seite : m_seiten)
            seite->Fuelle(model);
        SetTitel();
        ErstelleOffeneSeiten();
    }
    void GetOffeneZeilen(wxArrayString& liste) const override
    {
        liste.clear();
        if (m_model)
            m_model->GetOffeneZeilen(liste);
    }

    P* GetSeite(int kind) const { return kind >= 0 && size_t(kind) < N ? m_seiten[size_t(kind)] : nullptr; }

protected:
    // The kind pages, page k made by neueSeite(k).
    template <class Neu> void CreatePages(Neu neueSeite, Abhaengig abhaengig)
    {
        CPWizard::CreatePages(
            int(N), [this, neueSeite](int k) { return m_seiten[size_t(k)] = neueSeite(k); }, abhaengig);
    }

private:
    std::array<P*, N> m_seiten{};
    M* m_model = nullptr;
};

// A controller family's wizard class Klasse over its paste model, kind page
// and number of kinds; its constructor, in the family's source, gives the
// window's style and makes the pages.
#define CP_WIZARD(Klasse, Modell, Seite, Anz)                                                                \
    class Klasse : public CPWizardT<Modell, Seite, Anz>                                                      \
    {                                                                                                        \
        wxDECLARE_DYNAMIC_CLASS(Klasse);                                                                     \
                                                                                                             \
    public:                                                                                                  \
        Klasse() = default;                                                                                  \
        Klasse(wxWindow* parent, wxWindowID id = ID_CP_WIZARD, const wxPoint& pos = wxDefaultPosition);      \
    }
