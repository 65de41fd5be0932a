// Run-time classes: kind tests, base chains, dynamic creation and lookup by name.
#include <gtest/gtest.h>
#include "core/core.h"

namespace {

class CObjBase : public CObject
{
    DECLARE_DYNAMIC(CObjBase)
};
IMPLEMENT_DYNAMIC(CObjBase, CObject)

class CObjCreatable : public CObjBase
{
    DECLARE_DYNCREATE(CObjCreatable)
public:
    int m_nValue = 42;
};
IMPLEMENT_DYNCREATE(CObjCreatable, CObjBase)

class CObjSerial : public CObjCreatable
{
    DECLARE_SERIAL(CObjSerial)
};
IMPLEMENT_SERIAL(CObjSerial, CObjCreatable, 5)

} // namespace

TEST(ObjectTest, KindTestsFollowTheBaseChain)
{
    CObjSerial serial;
    CObjBase base;
    EXPECT_TRUE(serial.IsKindOf(RUNTIME_CLASS(CObjSerial)));
    EXPECT_TRUE(serial.IsKindOf(RUNTIME_CLASS(CObjCreatable)));
    EXPECT_TRUE(serial.IsKindOf(RUNTIME_CLASS(CObjBase)));
    EXPECT_TRUE(serial.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(CObjCreatable)));
    EXPECT_FALSE(serial.IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_EQ(RUNTIME_CLASS(CObjSerial), serial.GetRuntimeClass());
    EXPECT_EQ(RUNTIME_CLASS(CObjCreatable), RUNTIME_CLASS(CObjSerial)->GetBaseClass());
    EXPECT_EQ(NULL, RUNTIME_CLASS(CObject)->GetBaseClass());
    EXPECT_STREQ("CObjSerial", RUNTIME_CLASS(CObjSerial)->m_lpszClassName);
    EXPECT_EQ(5u, RUNTIME_CLASS(CObjSerial)->m_wSchema);
    EXPECT_EQ((int)sizeof(CObjSerial), RUNTIME_CLASS(CObjSerial)->m_nObjectSize);
    EXPECT_TRUE(serial.IsSerializable());
    EXPECT_FALSE(base.IsSerializable());
    EXPECT_EQ(&serial, DYNAMIC_DOWNCAST(CObjCreatable, &serial));
    EXPECT_EQ(NULL, DYNAMIC_DOWNCAST(CObjCreatable, &base));
}

TEST(ObjectTest, CreatesObjectsByClassAndByName)
{
    CObject* p = RUNTIME_CLASS(CObjCreatable)->CreateObject();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(RUNTIME_CLASS(CObjCreatable), p->GetRuntimeClass());
    EXPECT_EQ(42, ((CObjCreatable*)p)->m_nValue);
    delete p;

    EXPECT_EQ(RUNTIME_CLASS(CObjSerial), CRuntimeClass::FromName("CObjSerial"));
    p = CRuntimeClass::CreateObject("CObjSerial");
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CObjSerial)));
    delete p;

    // framework classes are found by name as well
    p = CRuntimeClass::CreateObject("CStringArray");
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CStringArray)));
    delete p;

    EXPECT_EQ(NULL, CRuntimeClass::FromName("CNoSuchClass"));
    EXPECT_EQ(NULL, CRuntimeClass::FromName(NULL));
    EXPECT_EQ(NULL, CRuntimeClass::CreateObject("CObjBase")); // not dynamically creatable
}
