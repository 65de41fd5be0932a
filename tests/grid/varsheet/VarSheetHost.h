#pragma once
// The test host of the configurable sheet: an application object on the application base
// whose default profile store is the machine, a frame window with a sum bar, and a sheet over
// a small table of column definitions and records.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "frames/bars/SummenBar.h"
#include "grid/varsheet/VarSheet.h"

class CVarSheetTestApp : public CQVAppBase {};
extern CVarSheetTestApp theApp;

// The definitions of the test table, by number.
enum {
    DEF_NAME, DEF_ORT, DEF_MENGE, DEF_BETRAG, DEF_DATUM, DEF_KONTO, DEF_ERLEDIGT, DEF_BILD, DEF_NOTIZ, DEF_NR,
    DEF_TECHNIK, DEF_COUNT
};
extern VARSHEET_COLDEF g_testDefs[DEF_COUNT];

struct TestRecord {
    const char* name;
    const char* ort;
    long menge;
    double betrag;
    QV_DATE datum;
    long konto;
    short erledigt;
    HBITMAP bild;
};

QV_DATE Packed(int day, int month, int year);

// A sheet whose GetVar reads TestRecord; definition DEF_NOTIZ takes its title from GetVar.
class CTestVarSheet : public CVarSheet {
public:
    short GetVar(void* data, long size, void* out, long definition) override;

    long m_lRefused = -1;   // definition whose value GetVar refuses for records
};

class CVarSheetFrame : public CFrameWnd {
public:
    CSummenBar m_sums;
};

class VarSheetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A sheet in the frame with section "Liste", name "Kunden", default columns Name, Betrag,
    // Ort, rows selected as a whole; the layout read when one is stored.
    void CreateSheet(CTestVarSheet& sheet, bool sumBar = true);
    // Every definition as a column.
    static void ShowEveryColumn(CTestVarSheet& sheet);
    // One row per record (row values 100, 101, ...).
    void Fill(CTestVarSheet& sheet, const std::vector<TestRecord>& records);
    // The text of a profile value in the real registry (HKCU or HKLM); "<missing>" when absent.
    std::string RegText(HKEY root, const char* entry) const;
    double SumOf(short definition);
    // The pixel width of "8" in the sheet's font.
    static int CharWidth(CQorSheet& sheet);
    static std::vector<WORD> List(const CWordArray& array);
    static std::string Text(CQorSheet& sheet, long col, long row);
    // The first column of the grid that shows the definition.
    static long Col(CVarSheet& sheet, long definition) { return sheet.GetColOfDef(definition); }

    std::string m_profile;
    CVarSheetFrame* m_frame = NULL;
    std::vector<TestRecord> m_records;
};
