#pragma once
// The OpenGL ES 2 API as the renderer uses it.

#include <GLES2/gl2.h>
