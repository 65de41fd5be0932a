#pragma once
// Enumerator names of the colour and font identifiers.
namespace Quorvel {
namespace UI {

struct QvEnumName {
    const char* name;
    int id;
};

extern const QvEnumName g_colorNames[];
extern const int g_colorNameCount;
extern const QvEnumName g_fontNames[];
extern const int g_fontNameCount;

} // namespace UI
} // namespace Quorvel
