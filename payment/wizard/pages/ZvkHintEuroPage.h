#pragma once
// CZvkHintEuroPage: the wizard page that announces the new payment forms and the form service;
// its check box "Diesen Hinweis künftig nicht mehr anzeigen" is written to the host's profile
// when the page is left.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkHintEuroPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkHintEuroPage)
public:
    explicit CZvkHintEuroPage(CWnd* parent = NULL);
    virtual ~CZvkHintEuroPage();

    virtual int OnKillActive(int nextPage);
    virtual void InitPage(int reason);
    virtual int OnReturn();

    int m_bHide;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    DECLARE_MESSAGE_MAP()

    CFont m_fettSchrift;
};
