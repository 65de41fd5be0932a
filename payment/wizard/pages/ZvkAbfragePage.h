#pragma once
// CZvkAbfragePage: the wizard page that chooses how payments already executed are treated:
// not again (the sheet's selection mode 0), only after confirmation (1) or always (2). A click
// on a choice reaches the sheet at once; the host reads the mode when it fills the list.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkAbfragePage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkAbfragePage)
public:
    explicit CZvkAbfragePage(CWnd* parent = NULL);
    virtual ~CZvkAbfragePage();

    virtual int OnKillActive(int nextPage);
    virtual void InitPage(int reason);
    virtual WORD CheckPage() { return 0; }
    // Closing on this page only stores the choice; it neither pays nor ends the sheet.
    virtual void OnProcessClose();
    virtual int OnReturn();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    void OnCheck();
    DECLARE_MESSAGE_MAP()

    int m_bInitialisiert;
};
