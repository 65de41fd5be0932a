#pragma once
// The payment orders of the sample host's payment steps.

struct DemoOrder {
    const char* name;
    const char* konto;
    long blz;
    double betrag;
    const char* zweck;
};

inline const DemoOrder kDemoOrders[] = {
    { "B\xFCrobedarf Schmitz KG", "4711008150", 37050198, 1249.90, "Rechnung 2026-117" },
    { "Stadtwerke K\xF6ln", "123456789", 37050198, 310.00, "Kundennr. 55120" },
    { "Druckerei Wei\xDF", "98765", 10020030, 0.0, "Gutschrift" },
    { "Fuhrpark Meyer", "5566778", 20050550, 899.45, "Wartung Mai" },
};
