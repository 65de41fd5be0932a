/*
 * Supplies the pages tests' shared host: one application object registered with a global gtest
 * environment, a sheet that runs queued steps from its modal loop, and the fixture that sets up an
 * INI profile, a form directory and an executor with a complete sender. A test calls Sheet, adds
 * pages, queues steps, then Run; TearDown drops the sheet before the executor it points to.
 */
#include "PagesHost.h"
#include "FrameworkHost.h"
#include "KeyTyper.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/online/OnlineAdapter.h"
#include "ZvkHostRegistriert.h"

namespace {

CPagesTestApp theApp;

::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new FrameworkHostEnvironment(theApp));

} // namespace

CPagesTestApp& PagesApp()
{
    return theApp;
}

std::string TextOf(HWND window)
{
    // Text longer than 511 characters is cut off.
    char text[512] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

CTestZvkSheet::CTestZvkSheet() : CZvkSheet(NULL, &PagesApp())
{
}

std::string CTestZvkSheet::ItemText(int id) const
{
    return TextOf(Item(id));
}

LRESULT CTestZvkSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Each first idle call (lParam 0) of the modal loop runs one step; the posted WM_NULL wakes
    // the loop for the next step, unless the step closed the sheet. An empty queue cancels the
    // sheet, which ends Run.
    if (message == WM_KICKIDLE && lParam == 0) {
        if (steps.empty()) {
            PostMessage(WM_COMMAND, IDCANCEL);
        } else {
            auto step = steps.front();
            steps.pop_front();
            step(*this);
            if (m_hWnd != NULL)
                PostMessage(WM_NULL);
        }
        return 0;
    }
    return CZvkSheet::WindowProc(message, wParam, lParam);
}

void PagesTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(NULL)));
    UseIniProfile(PagesApp(), m_dir.File("profil.ini"));
    ZvkHostGiltAlsRegistriert();
    m_formDir = m_dir.Path() + "\\Formulare";
    // Fails if the directory already exists, so every test starts with an empty form directory.
    ASSERT_TRUE(::CreateDirectoryA(m_formDir.c_str(), NULL));
    m_zv.reset(new CZahlungsVerkehr(&PagesApp()));
    m_zv->m_strAbsKonto = "1234567890";
    m_zv->m_lAbsBLZ = 37040044;
    m_zv->m_strAbsBank = "Musterbank K\xF6ln";
    m_zv->m_strAbsName = "Muster GmbH";
}

void PagesTest::TearDown()
{
    // Released before m_zv because the sheet holds a raw pointer to it.
    m_sheet.reset();
    m_zv.reset();
    ::OleUninitialize();
}

CTestZvkSheet& PagesTest::Sheet()
{
    // Replaces any earlier sheet, so each loop iteration in a test starts from the profile as it
    // stands at that point.
    m_sheet.reset(new CTestZvkSheet);
    m_sheet->SetZahlungsVerkehr(m_zv.get());
    return *m_sheet;
}

INT_PTR PagesTest::Run()
{
    INT_PTR ergebnis = m_sheet->DoModal();
    m_sheet.reset();
    return ergebnis;
}

void PagesTest::WriteProfile(const char* section, const char* key, const char* value)
{
    PagesApp().WriteProfileString(section, key, value);
}

std::string PagesTest::ReadProfile(const char* section, const char* key)
{
    return (const char*)PagesApp().GetProfileString(section, key, "");
}

void PagesTest::Form(const std::string& file, const char* name, const std::string& dir)
{
    CZvFeldList form;
    form.m_strName = name;
    // A form with a single item is enough for the pages to list it under its name.
    form.AddItem(1, "", 100, 200, 0, 1);
    ASSERT_TRUE(form.Save(((dir.empty() ? m_formDir : dir) + "\\" + file).c_str()));
}
