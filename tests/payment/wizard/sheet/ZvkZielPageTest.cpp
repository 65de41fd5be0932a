// The payment kind page in the running sheet of a host that registered no window class for
// itself: the sheet's and the page's bitmap buttons, the kind tree for the offered kinds, the
// period, the DTAUS directory and the executor list's kind when the page is left, driven by
// real clicks and keys.
#include "NachbarSeite.h"
#include "ZvkWizardFixture.h"
#include "KeyTyper.h"
#include "MessageBoxCatcher.h"
#include "controls/buttons/BmpTextButton.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../../../../resources/Remitto/wizard_ids.h"

namespace {

std::string Text(HWND fenster)
{
    char text[512] = "";
    ::GetWindowTextA(fenster, text, sizeof text);
    return text;
}

std::string Klasse(HWND fenster)
{
    char name[64] = "";
    ::GetClassNameA(fenster, name, sizeof name);
    return name;
}

std::string EintragText(HWND tree, HTREEITEM item)
{
    char text[128] = "";
    TVITEMA tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    ::SendMessageA(tree, TVM_GETITEMA, 0, (LPARAM)&tv);
    return text;
}

// The texts of the root's items in order.
std::vector<std::string> Eintraege(HWND tree)
{
    std::vector<std::string> texte;
    HTREEITEM wurzel = TreeView_GetRoot(tree);
    for (HTREEITEM item = TreeView_GetChild(tree, wurzel); item != NULL; item = TreeView_GetNextSibling(tree, item))
        texte.push_back(EintragText(tree, item));
    return texte;
}

std::string Auswahl(HWND tree)
{
    HTREEITEM item = TreeView_GetSelection(tree);
    return item != NULL ? EintragText(tree, item) : "<keine>";
}

std::string Datum(const CDate& datum)
{
    char text[16];
    sprintf(text, "%02d.%02d.%04d", datum.m_bTag, datum.m_bMonat, datum.m_uiJahr);
    return text;
}

// The kind page between two pages of the host, on an executor with a complete sender.
class ZvkZielSeite : public ZvkWizardTest {
protected:
    void SetUp() override
    {
        ZvkWizardTest::SetUp();
        CDate::SetAktDatum(CDate(15, 5, 2024));
        BaueSheet({&m_vorne});
        m_sheet->AddPage(&m_sheet->m_pageZiel);
        m_sheet->AddPage(&m_hinten);
    }
    void TearDown() override
    {
        CDate::SetAktDatum(CDate());
        ZvkWizardTest::TearDown();
    }
    // The steps that bring the sheet from the host's first page to the kind page.
    static CTestZvkSheet::Schritt ZurZielseite()
    {
        return [](CTestZvkSheet& s) { s.Klicke(IDC_QV_FORWARD); };
    }
    bool AufZielseite() const { return m_sheet->GetActivePage() == &m_sheet->m_pageZiel; }
    // Selects the kind's item with the keyboard: Home on the root, then Down to the item.
    static void WaehleArt(CTestZvkSheet& s, int art)
    {
        HWND tree = s.Control(IDC_ZVK_ZIEL_TREE);
        ::SetFocus(tree);
        KeyTyper::PressKey(tree, VK_HOME);
        for (int i = 0; i < 10 && s.m_pageZiel.GetZahlungsArt() != art; ++i)
            KeyTyper::PressKey(tree, VK_DOWN);
    }

    CNachbarSeite m_vorne, m_hinten;
};

} // namespace

// The sheet's Help button and the page's picture name the library's bitmap button class in
// the payment module's templates; the test program registered that class for nothing.
TEST_F(ZvkZielSeite, TheHelpButtonAndThePagePictureAreTheLibrarysBitmapButtons)
{
    WNDCLASSA wc;
    ASSERT_FALSE(::GetClassInfoA(::GetModuleHandleA(NULL), "QorBmpBttn", &wc));
    struct Knopf { std::string klasse, text; bool objekt = false, sichtbar = false; };
    Knopf hilfe, bild;
    auto lies = [](HWND fenster, Knopf& knopf) {
        knopf.klasse = Klasse(fenster);
        knopf.text = Text(fenster);
        knopf.objekt = dynamic_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(fenster)) != NULL;
        knopf.sichtbar = ::IsWindowVisible(fenster) != FALSE;
    };
    INT_PTR ergebnis = m_sheet->Fuehre({ZurZielseite(), [&](CTestZvkSheet& s) {
                                            lies(::GetDlgItem(s.m_hWnd, IDC_QV_HELP), hilfe);
                                            lies(s.Control(IDC_ZVK_ZIEL_BILD), bild);
                                        }});
    EXPECT_EQ(IDCANCEL, ergebnis);
    EXPECT_EQ(0, m_sheet->m_nSchritteUebrig);
    EXPECT_EQ("QorBmpBttn", hilfe.klasse);
    EXPECT_TRUE(hilfe.objekt);
    EXPECT_TRUE(hilfe.sichtbar);
    EXPECT_EQ("Hilfe", hilfe.text);
    EXPECT_EQ("QorBmpBttn", bild.klasse);
    EXPECT_TRUE(bild.objekt);
    EXPECT_TRUE(bild.sichtbar);
}
