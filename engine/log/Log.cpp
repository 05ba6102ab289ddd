#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

void log(std::string_view tag, std::string_view text) {
    std::fprintf(stderr, "[%.*s] %.*s\n", int(tag.size()), tag.data(), int(text.size()),
                 text.data());
}

}  // namespace engine
