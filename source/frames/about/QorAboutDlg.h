#pragma once
// CQorAboutDlg: the library's about box (template 10052): header title with year and version,
// the legal warning, the operating system, the data and program directories as links, the
// host's programs with their versions, and buttons that start the system information tool
// and the event viewer. Hosts set the values, add their programs and run it modally.
#include "foundation/dialog/Dialog3d.h"
#include "controls/misc/Link.h"
#include "controls/misc/QvStatic.h"

#include <utility>
#include <vector>

class QVTOOL_API CQorAboutDlg : public CDialog3d {
public:
    // The system information tool as the installed programs name it, and its window title.
    static const char kSysInfoName[];
    static const char kSysInfoTitle[];

    CQorAboutDlg(UINT nIDTemplate = 10052, CWnd* pParent = NULL);
    virtual ~CQorAboutDlg();

    void SetHKLMBase(const CString& key) { m_strHKLMBase = key; }
    void SetYear(const CString& year) { m_strYear = year; }
    void SetAppName(const CString& name) { m_strAppName = name; }
    void SetProgPath(const CString& path) { m_strProgPath = path; }
    void SetDataPath(const CString& path) { m_strDataPath = path; }
    void SetHTMLPath(const CString& path) { m_strHTMLPath = path; }
    void SetLogPath(const CString& parameters) { m_strLogPath = parameters; }
    void SetTulvanePath(const CString& path) { m_strTulvanePath = path; }
    void SetBitmap(const CString& name) { m_strBitmap = name; }
    void SetBitmap(UINT id) { m_nBitmap = id; }
    void AddProgram(const CString& name, const CString& version);

    const CString& GetOSText() const { return m_strOSText; }

    // The host's information for the system information tool's command line; the base empties
    // first and leaves second.
    virtual void GetApplInfo(CString* first, CString* second);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    void OnButtonSysinfo();
    void OnBnClickedEventlog();
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    // For derived dialogs that map them.
    void OnSystemInfo();
    void OnINIDatei();
    virtual void OnRButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

    CString m_strCaption;
    UINT m_nMenuId;
    int m_nSubMenu;
    bool m_bLongVersion;

private:
    void AddItem(CString& name, CString& version);
    void FillDialog();
    void ShowDirectory(Quorvel::UI::CLink& link, const CString& directory);
    void FillProgramList();
    CString FindSysInfoPath() const;

    CString m_strAppName;
    CString m_strHKLMBase;
    CString m_strYear;
    CString m_strProgPath;
    CString m_strDataPath;
    CString m_strHTMLPath;
    CString m_strLogPath;
    CString m_strTulvanePath;
    CString m_strBitmap;
    UINT m_nBitmap;
    std::vector<std::pair<CString, CString>> m_programs;
    CString m_strOSText;

    CButton m_btnSysInfo;
    CStatic m_bitmapStatic;
    CBitmap m_bitmap;
    CListCtrl m_programList;
    Quorvel::UI::CLink m_dataLink;
    Quorvel::UI::CLink m_progLink;
    CQvStatic m_title;
    CQvStatic m_labels[3];
};
