#pragma once
// CProgressBox: a modeless box with a text, a bar, optional values and Cancel, driven by the
// caller's loop: Initialize, ProgressPos once per step until it answers 2, then destroy.
#include "foundation/dialog/Dialog3d.h"
#include "controls/progress/ProgressBar.h"
#include "controls/progress/ProgressIcon.h"

class QVTOOL_API CProgressBox : public CDialog3d {
public:
    enum Options { NoCancel = 1, Percentage = 2, ShowValues = 4, NoBar = 8 };
    enum State { Running = 1, Cancelled = 2 };

    explicit CProgressBox(CWnd* parent = NULL);
    virtual ~CProgressBox();

    void Initialize(const char* text, const char* caption, UINT flags, short min, short max, short step);
    void Initialize(UINT textId, UINT captionId, UINT flags, short min, short max, short step);
    // Pumps the pending messages and advances the bar; 2 when cancelled or without window.
    short ProgressPos();
    short ProgressPos(double value);
    void ShowMinMax(double min, double max);
    void SetColors(COLORREF bar, COLORREF percentage);
    void SetBtnText(char* text);
    virtual void OnCancel();

    CProgressBar& Bar() { return m_bar; }
    short State() const { return m_nState; }

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnDestroy();
    void MessageLoop();

    DECLARE_MESSAGE_MAP()

private:
    bool IsCancelInput(const MSG& msg) const;
    void AdvanceBar();
    void SetUpBar();
    void SetUpFields();
    void CutOffCancel();

    CWnd* m_pParent;
    CString m_strText;
    CString m_strCaption;
    CString m_strButton;
    UINT m_nOptions;
    UINT m_nAlignment;
    short m_nMin;
    short m_nMax;
    short m_nStep;
    short m_nCurrent;
    double m_dShownMin;
    double m_dShownMax;
    double m_dShownCurrent;
    bool m_bExchangeLimits;
    short m_nState;
    COLORREF m_crBar;
    COLORREF m_crPercentage;
    CProgressBar m_bar;
    CProgressIcon m_icon;
};
