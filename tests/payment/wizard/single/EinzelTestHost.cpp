// The window classes the payment module's templates name, registered for its instance.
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
        CQorEdit::RegisterControlClasses(remitto);
        CBmpTextButton::RegisterBmpBttnClass(remitto);
    }
};

::testing::Environment* const s_klassen = ::testing::AddGlobalTestEnvironment(new KlassenUmgebung);

} // namespace
