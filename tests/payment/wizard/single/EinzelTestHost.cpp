// The window classes the payment module's templates name, registered for its instance and, as a
// host does, for the test program's (the sheet's window is made with the program's).
#include <gtest/gtest.h>
#include "framework.h"
#include "controls/buttons/BmpTextButton.h"
#include "controls/edit/QorEdit.h"

namespace {

class KlassenUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        HINSTANCE remitto = ::GetModuleHandleA("Remitto.dll");
        ASSERT_TRUE(remitto != NULL);
        for (HINSTANCE instanz : {remitto, ::GetModuleHandleA(NULL)}) {
            CQorEdit::RegisterControlClasses(instanz);
            CBmpTextButton::RegisterBmpBttnClass(instanz);
        }
    }
};

::testing::Environment* const s_klassen = ::testing::AddGlobalTestEnvironment(new KlassenUmgebung);

} // namespace
