#pragma once
// A printed page recorded on an enhanced metafile whose reference is the file printer:
// the texts with their logical positions and advances, and the shapes drawn.
#include <windows.h>
#include <string>
#include <vector>

class CZvFeldList;

struct SeitenText {
    std::string text;   // in the ANSI code page
    std::string schrift;  // face of the font selected when it was drawn
    int x;              // reference point, logical units (0.1 mm, y up)
    int y;
    int breite;         // sum of the character advances
};

struct SeitenSchrift {
    std::string name;
    int hoehe;
    int gewicht;
    bool kursiv;
};

struct Seite {
    std::vector<SeitenText> texte;
    std::vector<SeitenSchrift> schriften;     // fonts in the order they were created
    std::vector<RECT> rahmen;                 // rectangles
    int rechtecke = 0;
    int ellipsen = 0;
    int linien = 0;
    const SeitenText* Finde(const std::string& text) const;
};

// Draws the form's page on a metafile of the file printer and reads the records back.
Seite NimmSeiteAuf(CZvFeldList& form);
