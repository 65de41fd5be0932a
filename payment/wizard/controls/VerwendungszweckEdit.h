#pragma once
// CVerwendungszweckEdit: the filtering edit of a payment's purpose; a refused character is
// named to the user as one the bank does not take in online transactions.
#include "FilterEdit.h"

class REMITTO_API CVerwendungszweckEdit : public CFilterEdit {
    DECLARE_DYNAMIC(CVerwendungszweckEdit)
public:
    virtual int OnInvalidChar(int c);
};
