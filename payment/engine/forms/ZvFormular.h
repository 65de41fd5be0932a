#pragma once
// CZvFormular: the dialog "Einrichten einer Formularvorlage" in which the user lays out a
// print form: its name, two margins, the free text and a table with one row per field
// (type, position in centimetres, alignment, width). It opens, saves, saves under a new
// name, deletes and test-prints forms through the form files.
//
//     CZvFormular editor(art, land, parent);
//     editor.m_hDevNames = ...; editor.m_hDevMode = ...;   // the printer of the test page
//     if (editor.LoadFormular(name)) editor.DoModal();   // IDOK: a form was saved
#include "framework.h"
#include "remitto_export.h"
#include "controls/edit/QorFloatEdit.h"
#include "grid/sheet/QorSheet.h"

class CItem;
class CZvFeldList;

// Positions are kept in tenths of a millimetre and shown in centimetres.
const double kZehntelMmJeCm = 0.01;

class REMITTO_API CZvFormular : public CDialog {
public:
    CZvFormular(int art, short land, CWnd* parent = NULL);
    virtual ~CZvFormular();

    // Makes the named form the edited one (an empty name: a new form); FALSE with a message
    // when it cannot be read, the editor then has no form.
    BOOL LoadFormular(CString name);
    CZvFeldList* GetFormular() const { return m_pFormular; }

    CString m_strPfad;          // the file of the edited form
    CString m_strName;
    double m_dRandLinks;        // margins in centimetres
    double m_dRandOben;
    int m_nArt;
    short m_nLand;
    HGLOBAL m_hDevMode;         // the printer of the test page, not owned
    HGLOBAL m_hDevNames;
    CQorSheet m_grid;           // the field table, control 160
    CQorFloatEdit m_editRandLinks;  // the margin edits 168 and 169
    CQorFloatEdit m_editRandOben;
    BOOL m_bGeaendert;
    BOOL m_bGespeichert;

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    // The table (ZvFormularTabelle.cpp).
    BOOL InitGrid();
    void SpaltenBemessen();
    void TabelleEinpassen();
    void FillRow(long row, CItem* item);
    void FormularToGrid();
    void GridToFormular();
    void AppendRow();
    // The name, path and margins.
    void FormularToDialog();
    BOOL DialogToFormular();

    void OnNeu();
    void OnOeffnen();
    void OnLoeschen();
    void OnSpeichern();
    void OnSpeichernUnter();
    void OnDrucken();
    void OnBeenden();
    void OnFeldEinfuegen();
    void OnFeldLoeschen();
    void OnFeldAuf();
    void OnFeldAb();
    void OnFreiText();
    void OnGeaendert();
    LRESULT OnCellChange(WPARAM wParam, LPARAM lParam);

    BOOL Speichern(BOOL askOverwrite);
    void NeuesFormular(const char* name);
    void ZeileTauschen(long row, long other);

    CMenu m_menu;
    CZvFeldList* m_pFormular;   // owned
    short m_nTypListe;
    short m_nAusrListe;

    DECLARE_MESSAGE_MAP()
};
