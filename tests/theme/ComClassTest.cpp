// The COM class UISettings, created in the process after Quorvel_UI_Init and called by name.
// The store is one per process: each test expects a fresh process (ctest runs them so).
#include "QvUISettingsApi.h"
#include "TempDir.h"
#include "ThemeFileBuilder.h"
#include "UISettingsInternal.h"
#include <UISettings_h.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

std::string NarrowBstr(BSTR text)
{
    std::string result;
    for (UINT i = 0; text != NULL && i < SysStringLen(text); ++i)
        result.push_back((char)text[i]);
    return result;
}

// Calls a method or property of an automation object by its name.
class Automation {
public:
    explicit Automation(IDispatch* object) : m_object(object) {}

    HRESULT Call(const wchar_t* name, WORD flags, const std::vector<std::wstring>& args, VARIANT* result)
    {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        HRESULT hr = m_object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
        if (FAILED(hr))
            return hr;
        std::vector<VARIANT> params(args.size());
        for (size_t i = 0; i < args.size(); ++i) { // automation passes arguments last to first
            VariantInit(&params[i]);
            params[i].vt = VT_BSTR;
            params[i].bstrVal = SysAllocString(args[args.size() - 1 - i].c_str());
        }
        DISPPARAMS dispParams = {params.empty() ? NULL : params.data(), NULL, (UINT)params.size(), 0};
        hr = m_object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &dispParams, result, NULL, NULL);
        for (VARIANT& param : params)
            VariantClear(&param);
        return hr;
    }

    std::string Text(const wchar_t* name, const std::vector<std::wstring>& args = {})
    {
        VARIANT result;
        VariantInit(&result);
        HRESULT hr = Call(name, args.empty() ? DISPATCH_METHOD | DISPATCH_PROPERTYGET : DISPATCH_METHOD, args,
                          &result);
        EXPECT_EQ(S_OK, hr) << NarrowBstr((BSTR)name);
        EXPECT_EQ(VT_BSTR, result.vt);
        std::string text = result.vt == VT_BSTR ? NarrowBstr(result.bstrVal) : "<no text>";
        VariantClear(&result);
        return text;
    }

private:
    IDispatch* m_object;
};

class ComClass : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL))); }
    void TearDown() override
    {
        if (m_settings != NULL)
            m_settings->Release();
        CoUninitialize();
    }

    void InitWithThemes()
    {
        m_dir.Write("ocean.theme", ThemeFileBuilder("ocean", "Ocean", "5", "Meer")
                                       .Color("8005", "#FF102030")
                                       .Font("8001", "arial", "12px", "bold")
                                       .Xml());
        Quorvel_UI_Init(m_dir.Path().c_str());
    }

    HRESULT Create(REFIID iid, void** object)
    {
        return CoCreateInstance(__uuidof(UISettings), NULL, CLSCTX_INPROC_SERVER, iid, object);
    }

    IDispatch* Settings()
    {
        if (m_settings == NULL) {
            EXPECT_EQ(S_OK, Create(IID_IDispatch, reinterpret_cast<void**>(&m_settings)));
        }
        return m_settings;
    }

    TempDir m_dir;
    IDispatch* m_settings = NULL;
};

} // namespace

TEST_F(ComClass, MethodsAnswerByNameThroughIDispatch)
{
    InitWithThemes();
    ASSERT_TRUE(Settings() != NULL);
    Automation settings(Settings());
    EXPECT_EQ("#eb6005", settings.Text(L"GetHtmlColor", {L"8005"}));
    EXPECT_EQ("#eb6005", settings.Text(L"GetHtmlColor", {L"eColorSheetSelectedRow"}));
    EXPECT_EQ("#ffeb6005", settings.Text(L"GetARGBHtmlColor", {L"8005"}));
    EXPECT_EQ("#00ffffff", settings.Text(L"GetARGBHtmlColor", {L"7013"}));
    EXPECT_EQ("Zdn2005", settings.Text(L"GetHtmlThemeDirectory"));
    const std::string font = settings.Text(L"GetHtmlFont", {L"eFontSheetBold"});
    EXPECT_EQ((LPCTSTR)Quorvel::UI::CUISettingsInternal::Instance().GetHtmlFont(Quorvel::UI::eFontSheetBold), font);
    EXPECT_NE(std::string::npos, font.find("bold"));
}

TEST_F(ComClass, UnknownColoursAndFontsGiveEmptyTexts)
{
    InitWithThemes();
    Automation settings(Settings());
    EXPECT_EQ("", settings.Text(L"GetHtmlColor", {L"6001"}));
    EXPECT_EQ("", settings.Text(L"GetARGBHtmlColor", {L"eColorNothing"}));
    EXPECT_EQ("", settings.Text(L"GetHtmlFont", {L"9999"}));
    EXPECT_EQ("", settings.Text(L"GetHtmlFont", {std::wstring()}));
}

TEST_F(ComClass, CurrentThemeFollowsThemeChanges)
{
    InitWithThemes();
    Automation settings(Settings());
    VARIANT theme;
    VariantInit(&theme);
    ASSERT_EQ(S_OK, settings.Call(L"CurrentTheme", DISPATCH_PROPERTYGET, {}, &theme));
    ASSERT_EQ(VT_DISPATCH, theme.vt);
    Automation current(theme.pdispVal);
    EXPECT_EQ("blue design", current.Text(L"Name"));

    Quorvel_UI_SetTheme("ocean");
    EXPECT_EQ("Ocean", current.Text(L"Name"));
    EXPECT_EQ("Meer", settings.Text(L"GetHtmlThemeDirectory"));
    EXPECT_EQ("#102030", settings.Text(L"GetHtmlColor", {L"8005"}));
    VariantClear(&theme);
}

TEST_F(ComClass, EveryCreationReturnsTheSameObject)
{
    InitWithThemes();
    IUnknown* first = NULL;
    IUnknown* second = NULL;
    ASSERT_EQ(S_OK, Create(IID_IUnknown, reinterpret_cast<void**>(&first)));
    ASSERT_EQ(S_OK, Create(IID_IUnknown, reinterpret_cast<void**>(&second)));
    EXPECT_EQ(first, second);
    first->Release();
    second->Release();
}

TEST_F(ComClass, AnswersItsInterfacesOnly)
{
    InitWithThemes();
    IUISettings2* settings2 = NULL;
    ASSERT_EQ(S_OK, Create(__uuidof(IUISettings2), reinterpret_cast<void**>(&settings2)));
    const IID* answered[] = {&IID_IUnknown, &IID_IDispatch, &__uuidof(IUISettings), &__uuidof(IUISettings2)};
    for (const IID* iid : answered) {
        IUnknown* object = NULL;
        EXPECT_EQ(S_OK, settings2->QueryInterface(*iid, reinterpret_cast<void**>(&object)));
        if (object != NULL)
            object->Release();
    }
    IUnknown* other = NULL;
    EXPECT_EQ(E_NOINTERFACE, settings2->QueryInterface(__uuidof(IQvTheme), reinterpret_cast<void**>(&other)));
    EXPECT_EQ(E_NOINTERFACE, settings2->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&other)));

    IDispatch* themeDispatch = NULL;
    ASSERT_EQ(S_OK, settings2->get_CurrentTheme(&themeDispatch));
    IQvTheme* theme = NULL;
    EXPECT_EQ(S_OK, themeDispatch->QueryInterface(__uuidof(IQvTheme), reinterpret_cast<void**>(&theme)));
    EXPECT_EQ(E_NOINTERFACE, themeDispatch->QueryInterface(__uuidof(IUISettings), reinterpret_cast<void**>(&other)));

    EXPECT_EQ(E_POINTER, settings2->get_CurrentTheme(NULL));
    EXPECT_EQ(E_POINTER, theme->get_Name(NULL));
    EXPECT_EQ(S_OK, settings2->GetHtmlThemeDirectory(NULL));
    EXPECT_EQ(S_OK, settings2->GetHtmlColor(NULL, NULL));
    theme->Release();
    themeDispatch->Release();
    settings2->Release();
}

TEST_F(ComClass, AggregationIsRefused)
{
    InitWithThemes();
    IClassFactory* factory = NULL;
    ASSERT_EQ(S_OK, CoGetClassObject(__uuidof(UISettings), CLSCTX_INPROC_SERVER, NULL, IID_IClassFactory,
                                     reinterpret_cast<void**>(&factory)));
    IUnknown* object = NULL;
    EXPECT_EQ(CLASS_E_NOAGGREGATION,
              factory->CreateInstance(reinterpret_cast<IUnknown*>(factory), IID_IUnknown,
                                      reinterpret_cast<void**>(&object)));
    EXPECT_EQ(E_POINTER, factory->CreateInstance(NULL, IID_IUnknown, NULL));
    factory->Release();
}

TEST_F(ComClass, InitAfterAQueryRegistersNothing)
{
    EXPECT_EQ(20, Quorvel_UI_GetMeasure(8001));
    InitWithThemes();
    IUnknown* object = NULL;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, Create(IID_IUnknown, reinterpret_cast<void**>(&object)));
    EXPECT_EQ(1, Quorvel::UI::CUISettingsInternal::Instance().GetThemeArray().GetSize());
}

TEST_F(ComClass, SecondInitKeepsTheFirstRegistration)
{
    InitWithThemes();
    Quorvel_UI_Init(NULL);
    ASSERT_TRUE(Settings() != NULL);
    EXPECT_EQ(2, Quorvel::UI::CUISettingsInternal::Instance().GetThemeArray().GetSize());
}

TEST_F(ComClass, CleanupRevokesTheClassObject)
{
    InitWithThemes();
    Quorvel_UI_Cleanup();
    IUnknown* object = NULL;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, Create(IID_IUnknown, reinterpret_cast<void**>(&object)));
    // The store stays as it was.
    EXPECT_EQ(0x000560EBu, Quorvel_UI_GetColor(8005));
}

// Cleanup balances only the COM initialisation that Init made: the caller's stays.
TEST_F(ComClass, CleanupWithoutInitLeavesTheCallersComAlone)
{
    Quorvel_UI_Cleanup();
    Quorvel_UI_Cleanup();
    EXPECT_EQ(S_FALSE, CoInitialize(NULL)); // still initialised by SetUp
    CoUninitialize();
}
