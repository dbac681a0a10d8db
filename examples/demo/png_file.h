// PNG files of surfaces, shared by the demo's screenshots and the guide's
// pictures. Built only where libpng is found (QEL_DEMO_HAVE_PNG).
#ifndef QEL_DEMO_PNG_FILE_H
#define QEL_DEMO_PNG_FILE_H

#include <SDL/SDL.h>

// Writes the surface as an 8-bit RGB PNG file; its pixels are read through
// the library's pixel layer, so every pixel format that shows the same
// colours gives the same file. False when the file cannot be written.
bool DemoWritePng(SDL_Surface* s, const char* file);

#endif
