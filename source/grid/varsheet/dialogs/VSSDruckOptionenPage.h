#pragma once
// CVSSDruckOptionenPage: the print options page of the configurable sheet's settings sheet:
// orientation, font and font size of the list print, kept in a profile section of the host,
// with a sample of the chosen font.
#include "frames/assistant/QvBarAssiPage20.h"

class QVTOOL_API CVSSDruckOptionenPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CVSSDruckOptionenPage)
public:
    explicit CVSSDruckOptionenPage(CWnd* parent = NULL);
    virtual ~CVSSDruckOptionenPage();

    void Save();
    void DisplayFontSample();

    virtual int OnReturn();
    virtual int OnKillActive();

    CString m_strFontName;   // "Arial"
    long m_lFontSize;        // 8
    long m_lOrientation;     // combo index, 1
    CString m_strSection;    // profile section; empty: nothing is read or written

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    void OnFontChange();
    DECLARE_MESSAGE_MAP()

    CFont m_fontSample;
    int m_bFilled;   // the controls hold the values

private:
    void FillFontNames();
    void ReadProfile();
    void ReadControls();
};
