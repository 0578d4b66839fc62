#pragma once
// Numbers as the screens show them. Grouped is the pattern "{0:#,###0}":
// rounded to a whole number (halves away from zero), thousands grouped with
// commas ("25,000", "-1,250", "0").

#include <string>

class NumberFormat {
public:
    static std::string Grouped(double value);
};
