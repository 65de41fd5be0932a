#pragma once
// Answers the dialogs of a payment road while the host runs without a user: message boxes with
// Ja (or OK, or the answer set), the bank dialog with a bank code typed and saved, the print
// and print setup dialogs with the file printer, the result protocol and the account statement
// with "Speichern" and then "Schliessen", and every question for a file (Wine's question for the
// output file of the printer on "FILE:", the save dialogs) with a path. Each dialog it answers is
// printed with its first line.
#include "framework.h"

// The window property that a dialog going on by itself (the payment sheet) sets in its
// WM_INITDIALOG, so that the driver leaves it alone.
const char kDemoSelbstGefuehrt[] = "QvDemoSelbstGefuehrt";

// A text of several lines (a message, an error text) on one line.
CString DemoEinzeilig(const CString& text);

class CDemoDialogFuehrer {
public:
    // `ausgabe` is the file that each question for a file is answered with (a "%d" in it counts
    // the questions from 1, so that every printed page gets a file of its own); `blz` the bank
    // code typed into the bank dialog.
    CDemoDialogFuehrer(const CString& ausgabe, long blz);
    ~CDemoDialogFuehrer();
    CDemoDialogFuehrer(const CDemoDialogFuehrer&) = delete;
    CDemoDialogFuehrer& operator=(const CDemoDialogFuehrer&) = delete;

    // The button that message boxes get (IDYES by default; IDNO keeps a faulty order faulty).
    void SetAntwort(int knopf) { m_nAntwort = knopf; }
    // The bank name that the lookup filled in the last bank dialog.
    const CString& GetBankAusSuche() const { return m_strBank; }
    int GetAnzahlBankDialoge() const { return m_nBankDialoge; }
    // How many files were named so far.
    int GetAnzahlDateien() const { return m_nDateien; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK Handle(HWND dialog, UINT, UINT_PTR id, DWORD);
    void Bankdialog(HWND dialog);
    void Druckdialog(HWND dialog);
    void Meldung(HWND box);
    void Dateiname(HWND dialog);
    void Ergebnisdialog(HWND dialog);

    HHOOK m_hook;
    CString m_strAusgabe;
    long m_lBlz;
    int m_nAntwort;
    CString m_strBank;
    int m_nBankDialoge;
    int m_nDateien;
    static CDemoDialogFuehrer* s_pAktiv;
};
