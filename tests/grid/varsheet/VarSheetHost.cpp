// Test host of the configurable sheet.
#include "VarSheetHost.h"
#include "FrameworkHost.h"
#include "VarSheetTestResources.h"
#include "controls/edit/QorFloatEdit.h"
#include <cstdio>
#include <cstring>

CVarSheetTestApp theApp;

namespace {
::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

const char kRegistryKey[] = "Quorvel";
long s_defaultCols[] = {DEF_NAME, DEF_BETRAG, 0x10000 | DEF_ORT};
} // namespace

// name id, title id, parameter, width, stretch, type, alignment, flags
VARSHEET_COLDEF g_testDefs[DEF_COUNT] = {
    {9000, 9100, 30, 14, 0, VS_TYPE_TEXT, SS_ALIGN_LEFT, 0},
    {9001, 9101, 0, 10, 1, VS_TYPE_TEXT2, SS_ALIGN_LEFT, 0},
    {9002, 9102, 0, 6, 0, VS_TYPE_LONG, SS_ALIGN_RIGHT, VS_FLAG_SUM | VS_FLAG_ZERO_EMPTY},
    {9003, 9103, 2, 10, 0, VS_TYPE_AMOUNT, SS_ALIGN_RIGHT, VS_FLAG_SUM},
    {9004, 9104, 4, 10, 0, VS_TYPE_DATE, SS_ALIGN_CENTER, 0},
    {9005, 9105, 0, 9, 0, VS_TYPE_KTONR, SS_ALIGN_RIGHT, 0},
    {9006, 9106, 0, 4, 0, VS_TYPE_CHECK, SS_ALIGN_CENTER, VS_FLAG_NOSORT},
    {9007, 9107, 4711, 3, 0, VS_TYPE_BITMAP, SS_ALIGN_CENTER, 0},
    {9008, -1, 20, 8, 0, VS_TYPE_TEXT, SS_ALIGN_LEFT, 0},
    {9009, 0x10000 | 9109, 5, 5, 0, VS_TYPE_TEXT, SS_ALIGN_RIGHT, VS_FLAG_ALWAYS},
    {9010, 9110, 0, 4, 0, VS_TYPE_LONG, SS_ALIGN_RIGHT, VS_FLAG_TECHNICAL},
};

QV_DATE Packed(int day, int month, int year)
{
    return (QV_DATE)day | ((QV_DATE)month << 8) | ((QV_DATE)year << 16);
}

short CTestVarSheet::GetVar(void* data, long size, void* out, long definition)
{
    char* text = static_cast<char*>(out);
    if (data == NULL) {
        if (size != 0 || definition != DEF_NOTIZ)
            return 1;
        strcpy(text, "Notiz (frei)");
        return 0;
    }
    if (size != (long)sizeof(TestRecord) || definition == m_lRefused)
        return 1;
    const TestRecord& r = *static_cast<const TestRecord*>(data);
    switch (definition) {
    case DEF_NAME: strcpy(text, r.name); break;
    case DEF_ORT: strcpy(text, r.ort); break;
    case DEF_MENGE: *static_cast<long*>(out) = r.menge; break;
    case DEF_BETRAG: *static_cast<double*>(out) = r.betrag; break;
    case DEF_DATUM: *static_cast<QV_DATE*>(out) = r.datum; break;
    case DEF_KONTO: *static_cast<long*>(out) = r.konto; break;
    case DEF_ERLEDIGT: *static_cast<short*>(out) = r.erledigt; break;
    case DEF_BILD: *static_cast<HBITMAP*>(out) = r.bild; break;
    case DEF_NOTIZ: sprintf(text, "zu %s", r.name); break;
    case DEF_NR: sprintf(text, "%ld", r.konto); break;
    case DEF_TECHNIK: *static_cast<long*>(out) = 7; break;
    default: return 1;
    }
    return 0;
}

void VarSheetTest::SetUp()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_profile = std::string("VarSheet_") + info->name() + "_" + std::to_string(::GetCurrentProcessId());
    // The application's default store is the machine's.
    theApp.SetProfileName(kRegistryKey, m_profile.c_str(), QV_STORE_MACHINE);
    m_frame = new CVarSheetFrame;
    ASSERT_TRUE(m_frame->Create(NULL, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 400)));
    ASSERT_TRUE(m_frame->m_sums.Create(m_frame));
    m_records = {
        {"M\xfcller", "Bonn", 12, 100.5, Packed(5, 3, 2024), 4711, 1, NULL},
        {"Adler", "Aachen", 0, 5.0, 0, -1, 0, NULL},
        {"M\xdcLL AG", "K\xf6ln", 3, 12.0, Packed(1, 12, 2023), 0, 0, NULL},
        {"Zander", "Essen", 1246576928, -9.123e19, Packed(31, 1, 2025), 815, 1, NULL},
        {"Mahler", "Bonn", 7, 11.99, Packed(5, 3, 2024), 99, 0, NULL},
    };
}

void VarSheetTest::TearDown()
{
    if (m_frame != NULL)
        m_frame->DestroyWindow();
    std::string key = std::string("Software\\") + kRegistryKey + "\\" + m_profile;
    ::RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
    ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());
}

void VarSheetTest::CreateSheet(CTestVarSheet& sheet, bool sumBar)
{
    ASSERT_EQ(1, sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 260), m_frame, 300));
    sheet.vSetClickSelect(3);
    sheet.m_strIniSection = "Liste";
    sheet.m_strIniName = "Kunden";
    sheet.m_pDefaultCols = s_defaultCols;
    sheet.m_nDefaultCols = 3;
    if (sumBar)
        sheet.SetSumBar(&m_frame->m_sums);
    sheet.SetColDef(g_testDefs, DEF_COUNT, 0, 1);
}

void VarSheetTest::ShowEveryColumn(CTestVarSheet& sheet)
{
    CWordArray all;
    for (WORD k = 0; k < DEF_COUNT; ++k)
        all.Add(k);
    sheet.SetCols(&all);
}

void VarSheetTest::Fill(CTestVarSheet& sheet, const std::vector<TestRecord>& records)
{
    sheet.vSetMaxRow((long)records.size());
    for (size_t i = 0; i < records.size(); ++i)
        ASSERT_EQ(0, sheet.FillRow((long)i + 1, 100 + (long)i, 0, (void*)&records[i], sizeof(TestRecord), NULL));
}

std::string VarSheetTest::RegText(HKEY root, const char* entry) const
{
    std::string key = std::string("Software\\") + kRegistryKey + "\\" + m_profile + "\\Liste";
    char data[512] = "";
    DWORD size = sizeof data, type = 0;
    if (::RegGetValueA(root, key.c_str(), entry, RRF_RT_ANY, &type, data, &size) != ERROR_SUCCESS)
        return "<missing>";
    if (type == REG_DWORD)
        return std::to_string(*reinterpret_cast<DWORD*>(data));
    return data;
}

double VarSheetTest::SumOf(short definition)
{
    CQorFloatEdit* field = m_frame->m_sums.GetField(definition);
    double value = -1;
    if (field == NULL || !field->GetValue(&value, 0))
        return -12345;
    return value;
}

int VarSheetTest::CharWidth(CQorSheet& sheet)
{
    HDC dc = ::GetDC(sheet.m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, sheet.hGetDefaultFont());
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, "8", 1, &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(sheet.m_hWnd, dc);
    return size.cx;
}

std::vector<WORD> VarSheetTest::List(const CWordArray& array)
{
    std::vector<WORD> list;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        list.push_back(array[i]);
    return list;
}

std::string VarSheetTest::Text(CQorSheet& sheet, long col, long row)
{
    CString text;
    if (!sheet.bGetCellText(col, row, text))
        return "<missing>";
    return (const char*)text;
}
