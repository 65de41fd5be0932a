// The print options page of the configurable sheet's settings sheet.
#include "grid/varsheet/dialogs/VSSDruckOptionenPage.h"
#include "grid/varsheet/dialogs/VarSheetDialogHelpers.h"
#include "grid/varsheet/dialogs/VarSheetDialogIds.h"
#include "controls/edit/QorEditDdx.h"

#include <stdio.h>

namespace {
const char kFontEntry[] = "DruckSchriftArt";
const char kSizeEntry[] = "DruckSchriftGroesse";
const char kOrientationEntry[] = "DruckQuerformat";

int CALLBACK AddFontFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM lParam)
{
    if (font->lfOutPrecision == OUT_STRING_PRECIS)
        return 1;   // raster fonts
    HWND combo = reinterpret_cast<HWND>(lParam);
    if (::SendMessageA(combo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)font->lfFaceName) == CB_ERR)
        ::SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)font->lfFaceName);
    return 1;
}

long ReadLong(const CString& section, const char* entry, const char* defaultText)
{
    CString text = AfxGetApp()->GetProfileString(section, entry, defaultText);
    long value = 0;
    if (sscanf((const char*)text, "%ld", &value) != 1)
        sscanf(defaultText, "%ld", &value);
    return value;
}

void WriteLong(const CString& section, const char* entry, long value)
{
    CString text;
    text.Format("%ld", value);
    AfxGetApp()->WriteProfileString(section, entry, text);
}
} // namespace

IMPLEMENT_DYNAMIC(CVSSDruckOptionenPage, CQvBarAssiPage20)

BEGIN_MESSAGE_MAP(CVSSDruckOptionenPage, CQvBarAssiPage20)
    ON_CBN_SELCHANGE(IDC_VSS_FONTNAME, OnFontChange)
    ON_EN_CHANGE(IDC_VSS_FONTSIZE, OnFontChange)
END_MESSAGE_MAP()

CVSSDruckOptionenPage::CVSSDruckOptionenPage(CWnd* parent)
    : CQvBarAssiPage20(IDD_VSS_PRINT, parent), m_strFontName("Arial"), m_lFontSize(8), m_lOrientation(1), m_bFilled(0)
{
    SetAgendaText("Listendruck");
    SetHeaderTitle("Listendruck");
    SetHeaderSubTitle("Hier k\xF6nnen Sie die Druckausgabe konfigurieren.");
}

CVSSDruckOptionenPage::~CVSSDruckOptionenPage()
{
}

BOOL CVSSDruckOptionenPage::OnInitDialog()
{
    m_bFilled = 0;
    CQvBarAssiPage20::OnInitDialog();
    FillFontNames();
    if (!m_strSection.IsEmpty())
        ReadProfile();
    UpdateData(FALSE);
    m_bFilled = 1;
    DisplayFontSample();
    return TRUE;
}

void CVSSDruckOptionenPage::FillFontNames()
{
    CWnd* combo = GetDlgItem(IDC_VSS_FONTNAME);
    if (combo == NULL)
        return;
    LOGFONTA wanted;
    memset(&wanted, 0, sizeof wanted);
    wanted.lfCharSet = DEFAULT_CHARSET;
    HDC dc = ::GetDC(NULL);
    ::EnumFontFamiliesExA(dc, &wanted, AddFontFamily, reinterpret_cast<LPARAM>(combo->m_hWnd), 0);
    ::ReleaseDC(NULL, dc);
    combo->SendMessage(CB_SETCURSEL, 0);
}

void CVSSDruckOptionenPage::ReadProfile()
{
    m_strFontName = AfxGetApp()->GetProfileString(m_strSection, kFontEntry, "Arial");
    m_lFontSize = ReadLong(m_strSection, kSizeEntry, "8");
    m_lOrientation = ReadLong(m_strSection, kOrientationEntry, "1");
}

void CVSSDruckOptionenPage::DoDataExchange(CDataExchange* pDX)
{
    CQvBarAssiPage20::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_VSS_FONTNAME, m_strFontName);
    DDX_QorInt(pDX, IDC_VSS_FONTSIZE, m_lFontSize);
    int orientation = (int)m_lOrientation;
    DDX_CBIndex(pDX, IDC_VSS_ORIENTATION, orientation);
    m_lOrientation = orientation;
}

void CVSSDruckOptionenPage::ReadControls()
{
    UpdateData(TRUE);
    // While a selection change is reported, the combo box still shows the old text.
    CComboBox* names = static_cast<CComboBox*>(GetDlgItem(IDC_VSS_FONTNAME));
    int selected = names != NULL ? names->GetCurSel() : CB_ERR;
    if (selected != CB_ERR)
        names->GetLBText(selected, m_strFontName);
}

void CVSSDruckOptionenPage::OnFontChange()
{
    // The controls report changes while OnInitDialog fills them: nothing to read yet.
    if (!m_bFilled)
        return;
    ReadControls();
    DisplayFontSample();
}

void CVSSDruckOptionenPage::DisplayFontSample()
{
    CWnd* sample = GetDlgItem(IDC_VSS_FONTSAMPLE);
    if (sample == NULL)
        return;
    HDC screen = ::CreateCompatibleDC(NULL);
    int pixelsPerInch = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::DeleteDC(screen);
    LOGFONTA font;
    memset(&font, 0, sizeof font);
    font.lfHeight = -(m_lFontSize * pixelsPerInch / 72);
    font.lfWeight = FW_NORMAL;
    lstrcpynA(font.lfFaceName, m_strFontName, LF_FACESIZE);
    sample->SendMessage(WM_SETFONT, 0, FALSE);
    m_fontSample.DeleteObject();
    m_fontSample.CreateFontIndirect(&font);
    sample->SetFont(&m_fontSample, TRUE);
    sample->Invalidate();
}

void CVSSDruckOptionenPage::Save()
{
    if (m_hWnd != NULL)
        ReadControls();
    if (m_strSection.IsEmpty())
        return;
    AfxGetApp()->WriteProfileString(m_strSection, kFontEntry, m_strFontName);
    WriteLong(m_strSection, kSizeEntry, m_lFontSize);
    WriteLong(m_strSection, kOrientationEntry, m_lOrientation);
}

int CVSSDruckOptionenPage::OnReturn()
{
    return VarSheetDialogs::ReturnToNextControl(this);
}

int CVSSDruckOptionenPage::OnKillActive()
{
    return 1;
}
