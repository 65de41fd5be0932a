#include "controls/calendar/KalenderDlg.h"

#include <cstring>
#include "../resources/QvTool/calendar_ids.h"

BEGIN_MESSAGE_MAP(CKalenderDropDownDlg, CKalenderDlg)
    ON_COMMAND(IDC_QV_KAL_UEBERNEHMEN, OnOK)
    ON_MESSAGE(WM_ACTIVATE, OnActivateMsg)
END_MESSAGE_MAP()

namespace {
// Walks a dialog template (standard or extended form) to find its caption and its length.
class TemplateLayout {
public:
    explicit TemplateLayout(const BYTE* data) : m_data(data), m_ok(true)
    {
        const WORD* words = reinterpret_cast<const WORD*>(data);
        m_extended = words[0] == 1 && words[1] == 0xFFFF;
        m_styleOffset = m_extended ? 12 : 0;
        const size_t countOffset = m_extended ? 16 : 8;
        const int items = *reinterpret_cast<const WORD*>(data + countOffset);
        size_t pos = m_extended ? 26 : 18;
        pos = SkipSzOrOrd(pos);  // menu
        pos = SkipSzOrOrd(pos);  // class
        m_captionStart = pos;
        pos = SkipString(pos);
        m_captionEnd = pos;
        if (Style() & DS_SETFONT) {
            pos += m_extended ? 6 : 2;
            pos = SkipString(pos);
        }
        m_headerEnd = pos;
        m_itemsStart = Align(pos);
        pos = m_itemsStart;
        for (int i = 0; i < items; ++i)
            pos = SkipItem(pos);
        m_length = pos;
    }

    bool ok() const { return m_ok; }
    size_t length() const { return m_length; }
    DWORD Style() const { return *reinterpret_cast<const DWORD*>(m_data + m_styleOffset); }

    // The template without its caption text and without caption and system menu; a thin
    // frame keeps the pop-up apart from the dialog below it.
    size_t CopyWithoutCaption(BYTE* out) const
    {
        size_t n = 0;
        memcpy(out, m_data, m_captionStart);
        n = m_captionStart;
        out[n++] = 0;
        out[n++] = 0;
        memcpy(out + n, m_data + m_captionEnd, m_headerEnd - m_captionEnd);
        n += m_headerEnd - m_captionEnd;
        while (n % 4)
            out[n++] = 0;
        memcpy(out + n, m_data + m_itemsStart, m_length - m_itemsStart);
        n += m_length - m_itemsStart;
        DWORD* style = reinterpret_cast<DWORD*>(out + m_styleOffset);
        *style = (*style & ~(WS_CAPTION | WS_SYSMENU)) | WS_BORDER;
        return n;
    }

    size_t captionBytes() const { return m_captionEnd - m_captionStart; }

private:
    static size_t Align(size_t pos) { return (pos + 3) & ~(size_t)3; }
    WORD Word(size_t pos) const { return *reinterpret_cast<const WORD*>(m_data + pos); }
    size_t SkipString(size_t pos) const
    {
        while (Word(pos) != 0)
            pos += 2;
        return pos + 2;
    }
    size_t SkipSzOrOrd(size_t pos) const
    {
        if (Word(pos) == 0)
            return pos + 2;
        if (Word(pos) == 0xFFFF)
            return pos + 4;
        return SkipString(pos);
    }
    size_t SkipItem(size_t pos)
    {
        pos += m_extended ? 24 : 18;
        if (Word(pos) == L'{')
            m_ok = false;  // an ActiveX control
        pos = SkipSzOrOrd(pos);  // class
        pos = SkipSzOrOrd(pos);  // title
        const WORD extra = Word(pos);
        pos += 2 + extra;
        return Align(pos);
    }

    const BYTE* m_data;
    bool m_ok;
    bool m_extended;
    size_t m_styleOffset, m_captionStart, m_captionEnd, m_headerEnd, m_itemsStart, m_length;
};

// Keeps the outcome of a drop-down for DropDown's wait.
class DropDownOutcome : public CKalenderDropDownOwner {
public:
    DropDownOutcome() : how(0) {}
    void SetKalenderDate(const CDate& chosen) override { date = chosen; }
    void OnKalenderClose(int closedHow) override { how = closedHow; }
    CDate date;
    int how;
};
}

CKalenderDropDownDlg::CKalenderDropDownDlg(CWnd* combo)
    : CKalenderDlg(combo), m_hTemplate(NULL), m_bClosing(false), m_pCombo(combo),
      m_pOwner(dynamic_cast<CKalenderDropDownOwner*>(combo))
{
}

CKalenderDropDownDlg::~CKalenderDropDownDlg()
{
    if (m_hTemplate)
        ::GlobalFree(m_hTemplate);
    m_pCombo = NULL;
    m_pOwner = NULL;
}

HINSTANCE CKalenderDropDownDlg::PrepareTemplate()
{
    if (m_hTemplate)
        ::GlobalFree(m_hTemplate);
    m_hTemplate = NULL;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(IDD_QV_KALENDER), RT_DIALOG);
    HRSRC resource = module ? ::FindResourceA(module, MAKEINTRESOURCE(IDD_QV_KALENDER), RT_DIALOG) : NULL;
    HGLOBAL loaded = resource ? ::LoadResource(module, resource) : NULL;
    const BYTE* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : NULL;
    if (!data)
        return NULL;
    TemplateLayout layout(data);
    if (!layout.ok())
        return NULL;
    m_hTemplate = ::GlobalAlloc(GMEM_FIXED, layout.length() - layout.captionBytes() + 8);
    if (!m_hTemplate)
        return NULL;
    layout.CopyWithoutCaption(static_cast<BYTE*>(m_hTemplate));
    return module;
}

bool CKalenderDropDownDlg::CreateWithoutCaption(CWnd* parent)
{
    // Without a template no window is made: the drop-down ends as one whose window failed.
    HINSTANCE module = PrepareTemplate();
    if (!module) {
        PostNcDestroy();
        return false;
    }
    m_pParentWnd = parent;
    return CreateDlgIndirect(static_cast<LPCDLGTEMPLATE>(m_hTemplate), parent, module) != FALSE;
}

BOOL CKalenderDropDownDlg::OnInitDialog()
{
    CKalenderDlg::OnInitDialog();
    if (!m_pCombo || !m_pCombo->m_hWnd)
        return FALSE;
    RECT field, own, work;
    ::GetWindowRect(m_pCombo->m_hWnd, &field);
    ::GetWindowRect(m_hWnd, &own);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = own.right - own.left, height = own.bottom - own.top;
    int top = field.bottom;
    if (top + height > work.bottom)
        top = field.top - height;
    ::MoveWindow(m_hWnd, field.right - width, top, width, height, TRUE);
    return FALSE;
}

void CKalenderDropDownDlg::Close(int how)
{
    m_bClosing = true;
    if (m_pOwner)
        m_pOwner->OnKalenderClose(how);
    m_pOwner = NULL;
    m_pCombo = NULL;
    DestroyWindow();
}

LRESULT CKalenderDropDownDlg::OnActivateMsg(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    if (LOWORD(wParam) != WA_INACTIVE || m_bClosing)
        return result;
    if (!(m_pCombo && ::IsWindow(m_pCombo->m_hWnd)))
        m_pOwner = NULL;
    Close(-1);
    return result;
}

void CKalenderDropDownDlg::OnOK()
{
    OnSpeichern();
}

void CKalenderDropDownDlg::OnCancel()
{
    Close(2);
}

void CKalenderDropDownDlg::OnSpeichern()
{
    SaveDate();
    const bool inside = !(m_cdatDate < m_dateMin) && !(m_cdatDate > m_dateMax);
    if (inside && m_pOwner)
        m_pOwner->SetKalenderDate(m_cdatDate);
    Close(inside ? 1 : 2);
}

void CKalenderDropDownDlg::PostNcDestroy()
{
    m_bClosing = true;
    CKalenderDlg::PostNcDestroy();
    delete this;
}

int CKalenderDropDownDlg::DropDown(CWnd* field, CDate& date, CDate min, CDate max)
{
    CDate savedMin, savedMax;
    GetMinMaxDate(savedMin, savedMax);
    SetMinMaxDate(min, max);
    DropDownOutcome outcome;
    CKalenderDropDownDlg* calendar = new CKalenderDropDownDlg(field);
    calendar->m_pOwner = &outcome;
    calendar->m_cdatDate = date;
    HWND window = NULL;
    if (calendar->CreateWithoutCaption(field))
        window = calendar->m_hWnd;
    bool quit = false;
    WPARAM quitCode = 0;
    while (window && ::IsWindow(window) && outcome.how == 0) {
        MSG msg;
        if (!::GetMessageA(&msg, NULL, 0, 0)) {
            quit = true;
            quitCode = msg.wParam;
            ::SendMessageA(window, WM_COMMAND, IDC_QV_KAL_ABBRECHEN, 0);
            break;
        }
        if (!::IsDialogMessageA(window, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    SetMinMaxDate(savedMin, savedMax);
    // The wait took the WM_QUIT meant for the caller's loop: hand it on.
    if (quit)
        ::PostQuitMessage((int)quitCode);
    if (outcome.how == 1)
        date = outcome.date;
    return outcome.how;
}
