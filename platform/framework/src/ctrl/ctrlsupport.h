#pragma once
// Shared by the control sources.
#include "ctrl/ctrl.h"

// Registers the common-control window classes of icc (ICC_...) once per process.
void EnsureCommonControls(DWORD icc);

// Creates a child control of the system window class lpszClass.
BOOL CreateControl(
    CWnd* pControl, LPCTSTR lpszClass, LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

// The text a message of the *_GETTEXTLEN / *_GETTEXT kind returns for an item.
CString GetItemString(HWND hWnd, UINT lenMessage, UINT textMessage, int nIndex);

// Hands a reflected WM_DRAWITEM to control.DrawItem; false for any other message.
template <class TControl> bool DispatchDrawItem(TControl& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM) return false;
    control.DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult != NULL) *pResult = TRUE;
    return true;
}

// Hands the reflected owner-draw messages of list and combo boxes to the control's
// DrawItem, MeasureItem, CompareItem and DeleteItem; false for any other message.
template <class TControl> bool DispatchOwnerDrawItem(TControl& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = TRUE;
    switch (message) {
    case WM_DRAWITEM:
        control.DrawItem((LPDRAWITEMSTRUCT)lParam);
        break;
    case WM_MEASUREITEM:
        control.MeasureItem((LPMEASUREITEMSTRUCT)lParam);
        break;
    case WM_COMPAREITEM:
        result = control.CompareItem((LPCOMPAREITEMSTRUCT)lParam);
        break;
    case WM_DELETEITEM:
        control.DeleteItem((LPDELETEITEMSTRUCT)lParam);
        break;
    default:
        return false;
    }
    if (pResult != NULL) *pResult = result;
    return true;
}

// Attaches a common dialog's object to the hook window at WM_INITDIALOG and runs
// its OnInitDialog; never lets an exception out (the caller is a system callback).
UINT_PTR AttachCommonDialog(CDialog* pDialog, HWND hWnd);
