#pragma once
// Quorvel::Logging::CLogger: the process's single writer of the structured log file,
// one line per entry: time stamp, level, four texts and the area, separated by ";".
#include "framework.h"
#include "qvtool_export.h"

#include <iosfwd>

namespace Quorvel {
namespace Logging {

enum Level { Info = 0, Warnung = 1, Fehler = 2 };

// The area an entry belongs to.
enum Bereich { Installation = 1, Daten = 2, ProgrammAktion = 3 };

class QVTOOL_API CLogger {
public:
    static CLogger& GetInstance();

    // Opens path for appending (shared with other writers and readers); an open log is closed first.
    void OpenLog(const char* path);
    void CloseLog();
    void Flush();

    // One full line: time stamp, level, the four texts with ";" and line breaks escaped, area.
    void WriteLogEntry(const char* text1, const char* text2, const char* text3, const char* text4, Bereich area,
                       Level level);
    // One short line: time stamp and the two texts as they are, but for their line breaks, which
    // are written as "<nl>" so that the entry stays one line.
    void WriteLogEntry(const char* text1, const char* text2);

    // Creates base\part1, base\part1\part2, ... for the parts of relative ("\" or "/" separated).
    // Throws std::runtime_error with a German message when a level cannot be created.
    static void CreateDirPath(const char* base, const char* relative);

    CLogger();
    ~CLogger();
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

private:
    void WriteTransformed(const char* text);
    void WriteTimeStamp();
    void EndLine();

    std::ofstream* m_pStream;
};

} // namespace Logging
} // namespace Quorvel
