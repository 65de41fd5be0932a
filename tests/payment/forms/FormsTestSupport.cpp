/*
 * Builds the bytes of hand-made form files in little-endian order through chained calls on one
 * growing string. It points the global form directory at a temporary folder for as long as a
 * FormDir lives, reads whole files, and drives grids. The grid helpers find the grid object behind
 * a dialog item and read cell texts by column from row 1 to the last row. Clicks are sent as mouse
 * messages at a cell's centre, and the message queue is pumped afterwards.
 */
#include "FormsTestSupport.h"
#include "engine/forms/ZvFormularFile.h"
#include "grid/sheet/QorSheet.h"
#include "KeyTyper.h"
#include <cstring>
#include <fstream>
#include <sstream>

Bytes& Bytes::Word(unsigned w)
{
    // The low byte goes first, so 0x1234 is written as 0x34, 0x12.
    m_bytes.push_back((char)(w & 0xFF));
    m_bytes.push_back((char)((w >> 8) & 0xFF));
    return *this;
}

Bytes& Bytes::Long(unsigned long l)
{
    // Written as two Words with the low word first, so 0xFFAA becomes AA FF 00 00.
    return Word(l & 0xFFFF).Word((l >> 16) & 0xFFFF);
}

Bytes& Bytes::Double(double d)
{
    char raw[8];
    // Copies the double's bytes as they lie in memory.
    memcpy(raw, &d, 8);
    m_bytes.append(raw, 8);
    return *this;
}

Bytes& Bytes::Raw(const std::string& s)
{
    m_bytes += s;
    return *this;
}

Bytes& Bytes::Str(const std::string& s)
{
    // Lengths 0 to 254 take one byte. From 255 on, the length is 0xFF plus a WORD, so 300 gives FF
    // 2C 01.
    if (s.size() < 255) {
        m_bytes.push_back((char)s.size());
    } else {
        m_bytes.push_back((char)0xFF);
        Word((unsigned)s.size());
    }
    return Raw(s);
}

FormDir::FormDir() : m_previous(g_strFormularVerzeichnis)
{
    // m_previous has already captured the old setting by the time the global is replaced, so the
    // destructor can put it back.
    g_strFormularVerzeichnis = m_dir.Path().c_str();
}

FormDir::~FormDir()
{
    g_strFormularVerzeichnis = m_previous;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

CQorSheet* GridIn(HWND dialog, int id)
{
    return dynamic_cast<CQorSheet*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, id)));
}

std::string Zelle(CQorSheet& grid, long spalte, long zeile)
{
    CString text;
    grid.bGetCellText(spalte, zeile, text);
    return (LPCSTR)text;
}

std::vector<std::string> Spalte(CQorSheet& grid, long spalte)
{
    std::vector<std::string> texte;
    for (long zeile = 1; zeile <= grid.lGetMaxRow(); ++zeile)
        texte.push_back(Zelle(grid, spalte, zeile));
    return texte;
}

namespace {

void Maus(CQorSheet& grid, long spalte, long zeile, std::initializer_list<UINT> nachrichten)
{
    CRect zelle;
    grid.vGetCellRect(spalte, zeile, zelle);
    const LPARAM punkt = MAKELPARAM(zelle.CenterPoint().x, zelle.CenterPoint().y);
    grid.SendMessage(WM_MOUSEMOVE, 0, punkt);
    for (UINT nachricht : nachrichten)
        grid.SendMessage(nachricht, nachricht == WM_LBUTTONUP ? 0 : MK_LBUTTON, punkt);
    // Lets the grid handle whatever it posted in reply before the caller checks the result.
    KeyTyper::PumpMessages();
}

} // namespace

void Klick(CQorSheet& grid, long spalte, long zeile)
{
    Maus(grid, spalte, zeile, {WM_LBUTTONDOWN, WM_LBUTTONUP});
}

void DoppelKlick(CQorSheet& grid, long spalte, long zeile)
{
    Maus(grid, spalte, zeile, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
}
