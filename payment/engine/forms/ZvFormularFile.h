#pragma once
// CZvFormularFile: the form files of the current form directory ("druck00.frm" to
// "druck99.frm", for Austria "dru_au00.frm" to "dru_au99.frm"): listing, finding by name,
// opening, saving under the next free name, and the dialog "Auswahl der
// Formularvorlagedatei" that lists them for choosing or deleting one.
#include "framework.h"
#include "remitto_export.h"
#include "grid/sheet/QorSheet.h"
#include <vector>

class CZvFeldList;

// The current form directory; operations that build a file pattern append a backslash
// when it lacks one.
REMITTO_API extern CString g_strFormularVerzeichnis;

class REMITTO_API CZvFormularFile : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    // kind is kept; land 151 (Austria) chooses the prefix "dru_au", any other "druck".
    CZvFormularFile(int art, short land, CWnd* parent = NULL);
    virtual ~CZvFormularFile();

    // Lists the forms: with a combo box their names go into it; without one they become
    // the dialog's rows (in delete mode without the dialog's own path). Returns 1.
    int EnumFormulare(CComboBox* combo = NULL);
    // The number (from 1, in file-search order) of the first form with exactly this name,
    // 0 when there is none; a found form's name and path become the dialog's.
    int FindFormular(CString name);
    // TRUE when the form was found and read into `form`; a damaged file gives FALSE.
    BOOL OpenFormular(CString name, CZvFeldList* form);
    // Saves `form` under `name`: a name not found goes to the first free file name.
    // A found form is overwritten after the user agreed; without `askOverwrite` the form
    // file `eigenerPfad` (the file the form was opened from) is overwritten without asking,
    // any other file only after a Yes. TRUE when saved.
    BOOL SaveFormular(CString name, CZvFeldList* form, BOOL askOverwrite, CString eigenerPfad = CString());
    // Shows the dialog in delete mode (without the form `aktuellerPfad`); on OK asks and
    // deletes the chosen form file (its free-text file stays). TRUE when a file was deleted.
    BOOL LoescheFormular(CString aktuellerPfad);

    CString m_strPfad;          // the chosen file
    CString m_strName;          // the chosen form's name
    int m_nZeile;               // the chosen row, -1 none
    int m_nArt;
    short m_nLand;
    BOOL m_bLoeschModus;
    CString m_strText;          // name, a blank and path

    // One row of the dialog.
    struct Zeile {
        CString name;
        CString pfad;
    };
    const std::vector<Zeile>& GetZeilen() const { return m_zeilen; }

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    LRESULT OnCursorMoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnDoppelklick(WPARAM wParam, LPARAM lParam);

private:
    CString Muster() const;
    CString NeuerName(int nummer) const;
    template <class Visit> void BesucheFormulare(Visit visit) const;
    void RichteGridEin();
    void FuelleGrid();
    void Waehle(int zeile);

    std::vector<Zeile> m_zeilen;
    CQorSheet m_grid;   // control 151, one row per entry of m_zeilen
};
