#pragma once
// CDialog3d: the base dialog of the tools library. Remembers its position in the profile
// section "Dialoge", gives its controls the library's dialog font, colours static texts by
// style bits, realises the host palette, tracks changes by the user, offers a cancel with
// a save question and counts the open modal dialogs of the process.
#include "framework.h"
#include "qvtool_export.h"
#include "foundation/dialog/QVFonts.h"

// Sent to the host's main window: wParam 1 asks for the application palette (CPalette*),
// wParam 0 with a device context in lParam lets the host prepare that context.
#define UWM_HOST_PALETTE (WM_USER + 500)

class QVTOOL_API CDialog3d : public CDialog {
    DECLARE_DYNAMIC(CDialog3d)
public:
    CDialog3d(UINT templateId, CWnd* parent = NULL);
    virtual ~CDialog3d();

    virtual INT_PTR DoModal();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    virtual void SetModified(int modified);
    int IsModified() const { return m_bModified; }

    CFont* GetSmallFont() { return &m_smallFont; }
    CFont* GetQVFont(QVTools::eQvDialogFonts choice) { return m_fonts.GetQVFont(choice); }

    static long lGetModalDlgCnt() { return ms_lModalDlgCnt; }
    static void UseSmallFont(int use) { ms_bUseSmallFont = use; }

    // The host palette, asked for once per process.
    static CPalette* ms_pPalette;
    static int ms_fFetchedPalette;
    // Open modal dialogs of the process; the wizard sheet counts its own modal run here too.
    static long ms_lModalDlgCnt;

    int m_bRememberPosition;

protected:
    virtual BOOL OnInitDialog();
    virtual void DlgCleanUp();
    virtual void OnSpeichern();
    // ask nonzero: the host's save question 11195 (Yes saves, No discards, Cancel stays).
    void DlgCancel(int ask);

    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    virtual void OnNcPaint();
    virtual void OnDestroy();

    CFont m_smallFont;
    CQVFonts m_fonts;
    int m_bTrackChanges;
    int m_bModified;

    DECLARE_MESSAGE_MAP()

private:
    static int ms_bUseSmallFont;

    int TemplateId() const;
    CString PositionEntry() const;
    bool RestorePosition();
    void StorePosition();
    void CreateSmallFont();
    void DisableHelpWithoutHelpFile();
    void SetControlFonts();
    void RealizeHostPalette(CDC* pDC);
    bool IsUserChange(WPARAM wParam) const;
};
