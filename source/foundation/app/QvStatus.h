/*
 * Writes texts into one status window that every instance shares through static members. An
 * instance keeps the window's previous text with Save and shows it again with Restore, and SetCWnd
 * must come first.
 */
#pragma once
// CStatus: texts in the host's status window around long operations.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CStatus {
public:
    CStatus();
    CStatus(const CStatus& other);

    static short SetCWnd(CWnd* statusWnd, int* toolbarStatus);
    short Save();
    short Restore();
    static short Out(CString& text);
    static short Out(const char* text);
    static short Out(unsigned short stringId);
    static short OutProzent(unsigned short stringId, unsigned short percent);

    static CWnd* m_pCWnd;
    static int* m_pfToolbarStatus;

private:
    CString m_strSaved;
    int m_fSaved;
};
