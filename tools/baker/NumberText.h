#pragma once
// Short, locale-free text for numbers written into SVG and XML ("12", "0.5", "-3.25").
#include <cstdio>
#include <string>

namespace baker {

class NumberText {
public:
    static std::string of(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", value);
        return text;
    }
};

}  // namespace baker
