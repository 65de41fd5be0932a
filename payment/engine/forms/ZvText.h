#pragma once
// CZvText: the free text of a print form, kept in a file beside the form file (extension
// "frt", one archive string), and the dialog "Erstellen des frei veränderbaren Text" in
// which the user edits it.
#include "framework.h"
#include "remitto_export.h"

class REMITTO_API CZvText : public CDialog {
public:
    explicit CZvText(CWnd* parent = NULL);
    virtual ~CZvText();

    // Reads the free-text file beside the form file `path`, which becomes the dialog's path;
    // FALSE for an empty path, a missing file or a damaged one.
    BOOL LoadFromFile(CString path);
    // Writes the text into the free-text file beside `path` (the dialog's path when empty);
    // on failure shows "Fehler beim Speichern der Datei" and returns FALSE.
    BOOL SaveToFile(CString path);
    // TRUE when the free-text file beside `path` may take new contents (it is not read-only,
    // held by another program or a folder); otherwise shows the save's message and returns
    // FALSE. A form checks it before it replaces its own file.
    static BOOL CanSaveTo(CString path);

    // The form file's path with the extension "frt"; empty when that cannot be formed.
    static CString GetTextPath(CString path);
    // Line n (from 1) of a text with CR LF line ends; empty beyond the last line.
    static CString GetLine(CString text, int n);

    CString m_strText;
    CString m_strPath;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
};
