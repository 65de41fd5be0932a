#pragma once
// CQvBarAssiPage20: a page of the assistant sheet, with the header band's title and subtitle,
// its agenda text and agenda image name. On the last page the close button saves through the
// sheet's OnSpeichern.
#include "frames/wizard/QV_AssistentPage.h"

class CQvBarAssiSheet20;

class QVTOOL_API CQvBarAssiPage20 : public CQV_AssistentPage {
    DECLARE_DYNAMIC(CQvBarAssiPage20)
public:
    CQvBarAssiPage20(UINT templateId, CWnd* parent = NULL, UINT captionId = 0);
    CQvBarAssiPage20(const char* templateName, CWnd* parent = NULL, UINT captionId = 0);
    virtual ~CQvBarAssiPage20();

    virtual CString GetAgendaText() { return m_strAgendaText; }
    // The window is created hidden on first activation, whatever show says.
    virtual int OnSetActive(int show);
    // Saves through the sheet's OnSpeichern once the page's data exchange succeeded.
    virtual void OnProcessClose();

    void SetHeaderTitle(const char* title) { m_strHeaderTitle = title != NULL ? title : ""; }
    void SetHeaderSubTitle(const char* subtitle) { m_strHeaderSubTitle = subtitle != NULL ? subtitle : ""; }
    const CString& GetHeaderTitle() const { return m_strHeaderTitle; }
    const CString& GetHeaderSubTitle() const { return m_strHeaderSubTitle; }
    void SetImageName(const char* name) { m_strImageName = name != NULL ? name : ""; }
    const CString& GetImageName() const { return m_strImageName; }
    void SetAgendaText(const char* text);
    CQvBarAssiSheet20* GetParent() const;

protected:
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

    CString m_strHeaderTitle;
    CString m_strHeaderSubTitle;
    CString m_strAgendaText;
    CString m_strImageName;
};
