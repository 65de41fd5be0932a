#pragma once
// CQvBarAssiSheet20: the wizard sheet of the larger assistants: an agenda control on the left
// that lists the pages as clickable items, a header band above the page painted with GDI+
// showing the page's title and subtitle, an optional separator line above the buttons, a
// self-sizing layout and a fixed button row. The derived sheet saves in OnSpeichern.
#include "frames/wizard/QV_AssistentSheet.h"
#include "controls/misc/GdiPlusSession.h"
#include "QvAgenda.h"
#include "QvAgendaSite.h"

class CQvBarAssiPage20;

#define IDC_QV_AGENDA 11445
#define IDC_QV_AGENDA_RECT 1030

// Bits of the assistant style.
#define QVASSI_NOHEADER 0x1
#define QVASSI_NOAGENDA 0x2
#define QVASSI_NAVIGATEFREE 0x4
#define QVASSI_HIDENAVIGATION 0x8
#define QVASSI_SHOWNAVIGATION 0x10
#define QVASSI_SEPARATOR 0x20
// Bits of the auto design.
#define QVASSI_AD_REDESIGN 0x1
#define QVASSI_AD_ALIGNTOP 0x2
#define QVASSI_AD_DLUBUTTONS 0x4
#define QVASSI_AD_LINEABOVEHELP 0x8
#define QVASSI_AD_LINEBELOWAGENDA 0x10
#define QVASSI_AD_GROWAGENDA 0x20

class QVTOOL_API CQvBarAssiSheet20 : public CQV_AssistentSheet {
    DECLARE_DYNAMIC(CQvBarAssiSheet20)
public:
    CQvBarAssiSheet20(CWnd* parent, UINT templateId);
    CQvBarAssiSheet20(int mode, UINT templateId, CWnd* parent);
    virtual ~CQvBarAssiSheet20();

    virtual void OnSpeichern() {}
    virtual CSize RedesignSheet();
    virtual CPoint ReorderButtons();
    virtual void ReorderCustomButtons(CPoint corner);
    virtual CSize GetAdditionalSize() { return CSize(0, 0); }

    virtual BOOL OnInitDialog();
    virtual void OkToClose(int close);
    virtual int PreProcessKeyOnAgendaControl(MSG* pMsg);

    void AddPage(CQvBarAssiPage20* page);
    void AddPage(CQvBarAssiPage20* page, CString imageName);
    void AddPage(CQvBarAssiPage20* page, UINT imageNameId);
    void InsertPage(int index, CQvBarAssiPage20* page, CString imageName);
    void InsertPage(int index, CQvBarAssiPage20* page, UINT imageNameId);
    void RemovePage(int index);
    void RemovePage(CQvBarAssiPage20* page);
    void DisablePage(int index, int hideTab = 0);
    void DisablePage(CQvBarAssiPage20* page, int hideTab = 0);
    void EnablePage(int index, bool unused1 = false, int unused2 = 0);
    void EnablePage(CQvBarAssiPage20* page, bool unused1 = false, int unused2 = 0);
    void SetAgendaItemText(int index, const char* text);
    void SetAgendaItemText(CQvBarAssiPage20* page, const char* text);
    CString GetActualAgendaText(CQvBarAssiPage20* page) const;
    int RefreshAgenda(CQvBarAssiPage20* page);
    CQvBarAssiPage20* GetPage(int index) const;
    CQvBarAssiPage20* GetActivePage() const;

    void SetAssiStyle(DWORD style) { m_dwAssiStyle = style; }
    DWORD GetAssiStyle(DWORD mask) const { return m_dwAssiStyle & mask; }
    void ModifyAssiStyle(DWORD add, DWORD remove) { m_dwAssiStyle = add | (m_dwAssiStyle & ~remove); }
    void SetHideHeader(int hide) { SetStyleBefore(QVASSI_NOHEADER, hide); }
    void SetHideAgenda(int hide) { SetStyleBefore(QVASSI_NOAGENDA, hide); }
    int GetHideHeader() const { return (m_dwAssiStyle & QVASSI_NOHEADER) != 0; }
    int GetHideAgenda() const { return (m_dwAssiStyle & QVASSI_NOAGENDA) != 0; }
    void SetNavigateFree(int free) { ModifyAssiStyle(free ? QVASSI_NAVIGATEFREE : 0, QVASSI_NAVIGATEFREE); }
    int GetNavigateFree() const { return (m_dwAssiStyle & QVASSI_NAVIGATEFREE) != 0; }
    void UseSingleLineFrame() { m_dwAssiStyle |= QVASSI_SEPARATOR; }
    void SetAutoDesign(DWORD design) { m_dwAutoDesign = design; }
    DWORD GetAutoDesign() const { return m_dwAutoDesign; }
    void SetNavigation(int navigation) { m_nNavigation = navigation; }
    int GetNavigation() const { return m_nNavigation; }
    void SetHtmlBaseDir(CString directory) { m_strHtmlBaseDir = directory; }
    CString GetHtmlBaseDir() const { return m_strHtmlBaseDir; }
    void SetImageSize(int width, int height)
    {
        m_nImageWidth = width;
        m_nImageHeight = height;
    }
    CSize GetImageSize() const { return CSize(m_nImageWidth, m_nImageHeight); }
    void SetHideImages(bool hide) { m_bHideImages = hide; }
    void SetSelBarTitle(UINT id) { m_strSelBarTitle.LoadString(id); }
    void SetSelBarTitle(CString title) { m_strSelBarTitle = title; }
    bool IsReady() const { return m_bReady; }

protected:
    int GetStaticTextRect(CRect* rect, int* bandHeight, CQvBarAssiPage20* page);
    BOOL GetMaxPageRect(CRect& rect);
    void InitAgenda();
    void OnDocumentCompleteQvagenda();
    void PaintHeaderBand(HDC dc);
    // The page's CheckPage run as a page change: what the user does while it asks (it may pump
    // messages) starts nothing. 0 when the page is complete, else the control it names.
    WORD CheckPageAsChange(CQV_AssistentPage* page);

    virtual void OnOK();
    virtual void OnPaint();
    virtual void OnDestroy();
    LRESULT OnSelfItemClicked(WPARAM index, LPARAM unused);
    LRESULT OnSelfCanChange(WPARAM index, LPARAM allow);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int m_nImageWidth, m_nImageHeight;
    DWORD m_dwAssiStyle;
    DWORD m_dwAutoDesign;
    int m_nNavigation;
    CString m_strHtmlBaseDir;
    bool m_bReady;
    CString m_strSelBarTitle;
    IQvAgenda* m_pAgenda;
    CQvAgendaSite m_agendaWnd;
    bool m_bAgendaLoaded;
    CWnd m_line;
    bool m_bHideImages;
    CGdiPlusSessionPtr* m_pGdiPlus; // GDI+ for the header band, from construction to destruction

private:
    void CommonConstruct();
    void SetStyleBefore(DWORD bit, int on);
    void PlainHelpButton();
    void CreateSeparatorLine(const CRect& agendaRect);
    bool CreateAgenda(const CRect& agendaRect);
    void AddAgendaItem(CQvBarAssiPage20* page);
    void UpdateNavigationButtons();
    int NearestEnabled(int from, int direction) const;
    bool PageCompleteForAgenda(CQvBarAssiPage20* page);
    CRect ChildRect(int id) const;
    // The control's own WS_VISIBLE bit: the layout runs before the sheet itself is shown.
    static bool IsShownByStyle(HWND control);
};
