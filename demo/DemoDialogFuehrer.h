#pragma once
// Answers the dialogs of a payment road while the host runs without a user: message boxes with
// Ja (or OK, or the answer set), the bank dialog with a bank code typed and saved, the print
// dialog with the file printer, and Wine's question for an output file with a path. Each dialog
// it answers is printed with its first line.
#include "framework.h"

// The window property that a dialog going on by itself (the payment sheet) sets in its
// WM_INITDIALOG, so that the driver leaves it alone.
const char kDemoSelbstGefuehrt[] = "QvDemoSelbstGefuehrt";

class CDemoDialogFuehrer {
public:
    // `ausgabe` is the file the file printer's pages go to; `blz` the bank code typed into the
    // bank dialog.
    CDemoDialogFuehrer(const CString& ausgabe, long blz);
    ~CDemoDialogFuehrer();
    CDemoDialogFuehrer(const CDemoDialogFuehrer&) = delete;
    CDemoDialogFuehrer& operator=(const CDemoDialogFuehrer&) = delete;

    // The button that message boxes get (IDYES by default; IDNO keeps a faulty order faulty).
    void SetAntwort(int knopf) { m_nAntwort = knopf; }
    // The bank name that the lookup filled in the last bank dialog.
    const CString& GetBankAusSuche() const { return m_strBank; }
    int GetAnzahlBankDialoge() const { return m_nBankDialoge; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK Handle(HWND dialog, UINT, UINT_PTR id, DWORD);
    void Bankdialog(HWND dialog);
    void Druckdialog(HWND dialog);
    void Meldung(HWND box);
    void Dateiname(HWND dialog);

    HHOOK m_hook;
    CString m_strAusgabe;
    long m_lBlz;
    int m_nAntwort;
    CString m_strBank;
    int m_nBankDialoge;
    static CDemoDialogFuehrer* s_pAktiv;
};
