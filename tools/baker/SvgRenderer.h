#pragma once
// Renders SVG text to a picture of the SVG's own size with librsvg and cairo.
#include <string>

#include "tools/baker/Image.h"

namespace baker {

class SvgRenderer {
public:
    // The picture is width x height pixels, both rounded up; throws BakeError naming source.
    static Image render(const std::string& svg, const std::string& source);
};

}  // namespace baker
