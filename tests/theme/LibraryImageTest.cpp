// What the library image carries: undecorated exports, the built-in theme and the type library.
#include <UISettings_h.h>
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

const char* const kExports[] = {
    "Quorvel_UI_Init",     "Quorvel_UI_Cleanup",           "Quorvel_UI_GetColor",
    "Quorvel_UI_GetMeasure", "Quorvel_UI_GetFont",         "Quorvel_UI_SetTheme",
    "Quorvel_UI_ScanThemeDirectory", "Quorvel_UI_ReadTheme", "Quorvel_UI_UseDiskTheme",
};

const int kArgumentBytes[] = {4, 0, 4, 4, 4, 4, 0, 4, 0};

const GUID kLibId = {0x7CF8E700, 0x5FD7, 0x42E1, {0xAB, 0xA1, 0xFD, 0xB1, 0xAC, 0x60, 0x45, 0x47}};

HMODULE ThemeLibrary()
{
    return GetModuleHandleA("QvUISettings.dll");
}

std::wstring TypeLibPath()
{
    WCHAR path[MAX_PATH];
    GetModuleFileNameW(ThemeLibrary(), path, MAX_PATH);
    return std::wstring(path) + L"\\10";
}

std::string NarrowToZero(BSTR text)
{
    std::string result;
    for (const WCHAR* p = text; p != NULL && *p != 0; ++p)
        result.push_back((char)*p);
    return result;
}

} // namespace

TEST(LibraryImage, FunctionsAreExportedUnderTheirPlainNamesOnly)
{
    HMODULE module = ThemeLibrary();
    ASSERT_TRUE(module != NULL);
    for (size_t i = 0; i < sizeof kExports / sizeof kExports[0]; ++i) {
        EXPECT_TRUE(GetProcAddress(module, kExports[i]) != NULL) << kExports[i];
        std::string decorated = std::string(kExports[i]) + "@" + std::to_string(kArgumentBytes[i]);
        EXPECT_TRUE(GetProcAddress(module, decorated.c_str()) == NULL) << decorated;
    }
}

TEST(LibraryImage, CarriesTheBuiltInThemeAsGermanThemeFile)
{
    HMODULE module = ThemeLibrary();
    HRSRC resource = FindResourceExA(module, "THEMEFILE", MAKEINTRESOURCEA(2002),
                                     MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    ASSERT_TRUE(resource != NULL);
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    std::string xml(text, SizeofResource(module, resource));
    EXPECT_NE(std::string::npos, xml.find("<QvTheme>"));
    EXPECT_NE(std::string::npos, xml.find("<id>default</id>"));
}

TEST(LibraryImage, TypeLibraryResourceDescribesTheClasses)
{
    ITypeLib* lib = NULL;
    ASSERT_EQ(S_OK, LoadTypeLibEx(TypeLibPath().c_str(), REGKIND_NONE, &lib));
    TLIBATTR* attr = NULL;
    ASSERT_EQ(S_OK, lib->GetLibAttr(&attr));
    EXPECT_TRUE(IsEqualGUID(attr->guid, kLibId));
    EXPECT_EQ(1, attr->wMajorVerNum);
    EXPECT_EQ(0, attr->wMinorVerNum);
    lib->ReleaseTLibAttr(attr);

    BSTR name = NULL, doc = NULL;
    ASSERT_EQ(S_OK, lib->GetDocumentation(-1, &name, &doc, NULL, NULL));
    EXPECT_EQ("UISettings", NarrowToZero(name));
    EXPECT_EQ("UISettings 1.0 Type Library", NarrowToZero(doc));
    SysFreeString(name);
    SysFreeString(doc);

    const GUID* const described[] = {&__uuidof(UISettings), &__uuidof(QvTheme), &__uuidof(IUISettings),
                                     &__uuidof(IUISettings2), &__uuidof(IQvTheme)};
    for (const GUID* guid : described) {
        ITypeInfo* info = NULL;
        EXPECT_EQ(S_OK, lib->GetTypeInfoOfGuid(*guid, &info));
        if (info != NULL)
            info->Release();
    }
    lib->Release();
}
