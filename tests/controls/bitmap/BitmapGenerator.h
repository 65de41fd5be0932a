#pragma once
// Random bitmap files for the randomised model of CQVDIB: whole files of every kind the class
// reads (core, information and version 4 and 5 headers; 1 to 32 bits; colour masks; run
// lengths; short colour tables; both row orders; spare bytes) and damaged copies of them.
#include <random>
#include <string>

// A number from low to high, both included.
int Pick(std::mt19937& random, int low, int high);

std::string RandomBitmapFile(std::mt19937& random);
// The file cut short, a header field overwritten, or bits flipped.
std::string DamagedBitmapFile(std::mt19937& random, std::string file);
