// A processor fault inside the payment module reaches a thread that asked for translation as
// the tools library's exception, as one inside the tools library does.
#include "engine/ZahlungsListe.h"
#include "foundation/trace/QvSeException.h"
#include "foundation/trace/QvSeTranslation.h"
#include <gtest/gtest.h>

using namespace Quorvel::Common::Exception;

namespace {

HMODULE ModuleOf(const void* address)
{
    HMODULE module = NULL;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         (LPCSTR)address, &module);
    return module;
}

TEST(RemittoFault, AFaultInThePaymentModuleArrivesAsTheSystemsException)
{
    QV_SE_TRANSLATOR previous = QVSetSeTranslator(QVSeTranslator);
    // A list pointer that points nowhere, as a host's dangling pointer would.
    const CZahlungsListe* volatile broken = reinterpret_cast<const CZahlungsListe*>(16);
    short dem = -1, eur = -1, ats = -1;
    CQVSeException* caught = NULL;
    try {
        broken->GetCurrencyCnt(dem, eur, ats);
    } catch (CQVSeException* e) {
        caught = e;
    }
    QVSetSeTranslator(previous);
    ASSERT_NE(caught, (CQVSeException*)NULL);
    EXPECT_EQ(caught->GetSeCode(), 0xC0000005u);
    EXPECT_EQ(ModuleOf(caught->GetExceptionAddress()), ::GetModuleHandleA("Remitto.dll"));
    CString text;
    EXPECT_EQ(caught->GetErrorMessage(text), 1);
    EXPECT_EQ(text.Find("Exception ACCESS_VIOLATION (0xc0000005) at address 0x"), 0) << (const char*)text;
    caught->Delete();
}

} // namespace
