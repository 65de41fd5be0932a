#pragma once
// CQorFloatEdit: the masked edit for amounts and other decimal numbers, with the system's
// separators, an optional sign, a range with a step for Up and Down, and an optional
// currency button glued to its right edge.
#include "controls/edit/QorEdit.h"

class CCurrencyButton;

class QVTOOL_API CQorFloatEdit : public CQorEdit {
    DECLARE_DYNAMIC(CQorFloatEdit)
public:
    enum { eBehaviorDropZeros = 1 };

    CQorFloatEdit();
    virtual ~CQorFloatEdit();

    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int SetRange(double dMin, double dMax, double dStep);
    int Validate(double* pdValue);
    int GetValue(double* pdValue, int bValidate);
    int SetValue(double dValue);
    void IncValue(double dDelta);
    int GetNK() const { return m_nNK; }
    int GetVK() const { return m_nVK; }
    void SetNK(int nNK) { m_nNK = nNK; }
    void SetVK(int nVK) { m_nVK = nVK; }

    // The currency button: made of the window class "QorCurBtn" of the buttons, which a
    // host registers; without that class no button is attached.
    int ActivateCurrencyBtn(int bOn);
    // The attached button while its window lives and is a currency button; else NULL.
    CCurrencyButton* GetCurBtn() const;
    int ShowWindow(int nCmdShow);

    static void InsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual void SetInsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual int GetInsertMode() { return m_fInsertMode; }
    virtual void Inc(int nStep);
    virtual int IsDataValid(char* pszText);
    virtual void ParseAddInfo(CString& strOptions);
    virtual int IsPartSeparator(char ch) { return ch == m_cDez; }
    virtual int PartTakesMore(int nSepPos, char ch);
    virtual int TakesChar(char ch);
    virtual int PullChar(int nFrom, int nTo, int bSnapshot);

    static int m_fInsertMode;

protected:
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnDestroy();
    virtual void OnMove(int x, int y);
    virtual void OnSize(UINT nType, int cx, int cy);

    int DigitAllowed(char ch);
    int DecimalAllowed(UINT nChar);
    int DecimalPos() const;
    void PlaceCurrencyBtn();
    int DigitsBefore(int nPos) const;
    int KeepsIntegerPart(const CString& strData) const;
    int MarkStart();
    int MarkHoldsIntegerPlacesAndSeparator();
    int TypeOverMarkedSeparator(char ch);
    int SignOverMarkedSeparator();
    // The maximum (bMax) or the minimum as the field's decimals show it within the range.
    double LimitShown(int bMax) const;

    double m_dMin;
    double m_dMax;
    double m_dStep;
    CCurrencyButton* m_pCurBtn;
    HWND m_hCurBtn;
    int m_bFixedBtnWidth;
    int m_nBtnWidth;

    DECLARE_MESSAGE_MAP()
};

// The object the window classes "QorFloat" and "QorFloat32" make for their windows.
class QVTOOL_API CQorFloatExport : public CQorFloatEdit {
};
