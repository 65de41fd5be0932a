#pragma once
// Grids and list views in a host window, the Excel stand-in registered for the test with its
// call record and written workbook, and XML documents compared as parsed trees.
#include "../GridTestHost.h"
#include "StandinRegistration.h"
#include "TempDir.h"
#include <memory>
#include <string>
#include <vector>

// A packed time as the time editor and the grid write it: the hour, the minute and the second in
// the three high bytes (hour and minute negative for a negative time).
QV_TIME PackedTime(long hour, long minute, long second = 0);

// The tree below a node as text: elements with their attributes in order, processing
// instructions, and texts; texts of white space only are left out.
std::string XmlTree(IXMLDOMNode* node);
// The tree of the document element of a document parsed from text.
std::string XmlTreeOf(const wchar_t* text);

class ExportTest : public GridTestHost {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample grid: columns Name (string), Konto (account number), Betrag (amount with two
    // decimals, right aligned), rows Meier and Huber; the row-header column hidden.
    void FillSample(CQorSheet& sheet);
    std::vector<std::string> CallLog() const;
    // The written workbook (empty when none was written).
    IXMLDOMDocument2Ptr Workbook() const;
    // The cell texts of the workbook's first sheet: "row,col=type:text" in order.
    std::vector<std::string> WorkbookCells() const;
    // The text of the first node the XPath (prefixes ss and x) selects in the workbook.
    std::string WorkbookText(const char* xpath) const;

    TempDir dir;
    std::unique_ptr<StandinLock> lock;
};
