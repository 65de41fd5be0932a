// CQVAppBase: construction, start-up (Btrieve settings, host palette, small font) and the
// window, printer and version helpers of the application base, and its exception reports.
#include "foundation/app/QVAPPBAS.h"
#include "foundation/trace/QvAppExceptionHandling.h"
#include "foundation/app/QvModuleInfo.h"
#include "foundation/util/QvScreen.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQVAppBase, CWinApp)

BEGIN_MESSAGE_MAP(CQVAppBase, CWinApp)
END_MESSAGE_MAP()

namespace {

int s_colorResolution = -1;

const int kSmallFontPoints = 8;

// Number of colour-table entries of a bitmap header; 0 when it has no table.
UINT ColorTableSize(const BITMAPINFOHEADER* header)
{
    if (header->biBitCount > 8)
        return 0;
    if (header->biClrUsed != 0)
        return header->biClrUsed;
    switch (header->biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// The colour table of a bitmap resource of size bytes, or null when the resource has none or
// its header claims more than the resource holds (a damaged resource); count gets its length.
const RGBQUAD* ColorTable(const BYTE* resource, DWORD size, UINT& count)
{
    const BITMAPINFOHEADER* header = (const BITMAPINFOHEADER*)resource;
    if (resource == NULL || size < sizeof(BITMAPINFOHEADER) || header->biSize < sizeof(BITMAPINFOHEADER) ||
        header->biSize > size)
        return NULL;
    count = ColorTableSize(header);
    if (count == 0 || count > 0xFFFF || count > (size - header->biSize) / sizeof(RGBQUAD))
        return NULL;
    return (const RGBQUAD*)(resource + header->biSize);
}

} // namespace

CQVAppBase::CQVAppBase()
    : m_nBtrieveOpen(0), m_nBtrieveCreate(0), m_strPaletteName("QORPALETTE"), m_nDefaultLocation(0),
      m_bPaletteLoaded(0), m_lErrorNumber(0)
{
}

CQVAppBase::~CQVAppBase() {}

BOOL CQVAppBase::InitInstance()
{
    m_nBtrieveCreate = GetProfileIntA("Btrieve", "Create", 0, QV_STORE_MACHINE);
    m_nBtrieveOpen = GetProfileIntA("Btrieve", "Open", 0, QV_STORE_MACHINE);
    if (GetColorResolution(0) == 1)
        m_bPaletteLoaded = LoadPalette(m_strPaletteName);
    CreateSmallFont();
    return TRUE;
}

int CQVAppBase::ExitInstance()
{
    return CWinApp::ExitInstance();
}

int CQVAppBase::DoMessageBox(LPCTSTR text, UINT type, UINT helpId)
{
    return CWinApp::DoMessageBox(text, type, helpId);
}

CString CQVAppBase::GetUniqueIdentifier()
{
    return CString();
}

CString CQVAppBase::GetVersionNumber()
{
    CString text;
    QvGetModuleVersion(text, 1, -1, NULL);
    return text;
}

int CQVAppBase::CreateSmallFont()
{
    LOGFONT font;
    memset(&font, 0, sizeof(font));
    font.lfWeight = FW_THIN;
    strcpy(font.lfFaceName, "MS SANS SERIF");
    HDC screen = ::GetDC(NULL);
    int pixelsPerInch = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 1;
    if (screen)
        ::ReleaseDC(NULL, screen);
    if (pixelsPerInch < 1)
        pixelsPerInch = 1;
    font.lfHeight = -::MulDiv(kSmallFontPoints, pixelsPerInch, 72);
    m_smallFont.DeleteObject();
    m_smallFont.CreateFontIndirect(&font);
    return 0;
}

int CQVAppBase::LoadPalette(const char* name)
{
    m_palette.DeleteObject();
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceA(module, name, (LPCSTR)RT_BITMAP);
    HGLOBAL loaded = resource ? ::LoadResource(module, resource) : NULL;
    const BYTE* bytes = loaded ? (const BYTE*)::LockResource(loaded) : NULL;
    UINT count = 0;
    const RGBQUAD* colors = ColorTable(bytes, resource ? ::SizeofResource(module, resource) : 0, count);
    if (colors == NULL)
        return 0;
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    LOGPALETTE* palette = (LOGPALETTE*)buffer.data();
    palette->palVersion = 0x300;
    palette->palNumEntries = (WORD)count;
    for (UINT i = 0; i < count; i++) {
        palette->palPalEntry[i].peRed = colors[i].rgbRed;
        palette->palPalEntry[i].peGreen = colors[i].rgbGreen;
        palette->palPalEntry[i].peBlue = colors[i].rgbBlue;
        palette->palPalEntry[i].peFlags = 0;
    }
    return m_palette.CreatePalette(palette) ? 1 : 0;
}

int CQVAppBase::GetColorResolution(int mode)
{
    if (s_colorResolution == -1)
        s_colorResolution = QvScreenDepth();
    if (mode == 1)
        return s_colorResolution;
    if (s_colorResolution < 8)
        return 0;
    int kind = QvScreenPaletteKind(s_colorResolution);
    return kind < 0 ? 0 : kind;
}

double CQVAppBase::GetWinVersion()
{
    DWORD version = ::GetVersion();
    char text[32];
    snprintf(text, sizeof(text), "%d.%d", (int)LOBYTE(LOWORD(version)), (int)HIBYTE(LOWORD(version)));
    CString digits;
    for (const char* p = text; *p != '\0'; p++) {
        if (strchr(".0123456789", *p) != NULL)
            digits += *p;
    }
    return atof(digits);
}

UINT CQVAppBase::ChangeOrientation(int portrait)
{
    if (m_hDevMode == NULL)
        return 0xFFFFFFFF;
    DEVMODE* mode = (DEVMODE*)::GlobalLock(m_hDevMode);
    if (mode == NULL)
        return 0xFFFFFFFF;
    mode->dmOrientation = portrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    ::GlobalUnlock(m_hDevMode);
    return 0;
}

int CQVAppBase::QvInitExceptionhandling(int errorNumber)
{
    return QvInitAppExceptionHandling(*this, errorNumber);
}

LRESULT CQVAppBase::ProcessWndProcException(CException* e, const MSG* msg)
{
    if (msg->message == WM_CREATE || msg->message == WM_PAINT)
        return CWinApp::ProcessWndProcException(e, msg);
    if (e->IsKindOf(RUNTIME_CLASS(Quorvel::Common::Exception::CQVSeException)))
        return QvHandleSeException(static_cast<Quorvel::Common::Exception::CQVSeException*>(e));
    return QvHandleException(e);
}

long CQVAppBase::QvHandleException(CException* e)
{
    return QvHandleAppException(*this, e);
}

long CQVAppBase::QvHandleSeException(Quorvel::Common::Exception::CQVSeException* e)
{
    return QvHandleAppSeException(*this, e);
}
