#pragma once
// The payment tests' application object; its settings profile is a key of its own per process.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"

class CPaymentTestApp : public CQVAppBase {
};

CPaymentTestApp& PaymentTestApp();
