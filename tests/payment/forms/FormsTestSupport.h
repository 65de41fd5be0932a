#pragma once
// Helpers of the print-form tests: the host's application object, little-endian byte
// building for hand-made form files, and a form directory of its own per test.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "TempDir.h"
#include <string>
#include <vector>

class CQorSheet;

class CFormsTestApp : public CQVAppBase {
};

CFormsTestApp& FormsTestApp();

// Bytes of a form file, written field by field as the archive lays them out.
class Bytes {
public:
    Bytes& Word(unsigned w);
    Bytes& Long(unsigned long l);
    Bytes& Double(double d);
    Bytes& Raw(const std::string& s);
    // Archive string: one length byte below 255, else 0xFF and a WORD.
    Bytes& Str(const std::string& s);
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Sets the current form directory to a fresh folder (without a trailing backslash) and
// restores the previous setting afterwards.
class FormDir {
public:
    FormDir();
    ~FormDir();
    const TempDir& Dir() const { return m_dir; }
    std::string File(const std::string& name) const { return m_dir.File(name); }

private:
    TempDir m_dir;
    CString m_previous;
};

// The whole content of a file ("" when it cannot be read).
std::string ReadFileBytes(const std::string& path);

// The grid of a dialog (its window of class "QorSheet" bound to a grid object), or null.
CQorSheet* GridIn(HWND dialog, int id);
// A cell's text.
std::string Zelle(CQorSheet& grid, long spalte, long zeile);
// The texts of a column from row 1 to the last row.
std::vector<std::string> Spalte(CQorSheet& grid, long spalte);
// A click, and a double click (press, release, the second press as a double click, release),
// on a cell as the mouse delivers them.
void Klick(CQorSheet& grid, long spalte, long zeile);
void DoppelKlick(CQorSheet& grid, long spalte, long zeile);
