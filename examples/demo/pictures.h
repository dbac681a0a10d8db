// The demo's pictures: a badge for the picture button and four weather
// frames for the frame-cycling button. The build draws them into BMP files
// and packs those into sprite files with the qel tool; when the sprite files
// are missing, the demo draws the same frames in memory at start-up.
#ifndef QEL_DEMO_PICTURES_H
#define QEL_DEMO_PICTURES_H

#include <qel/sprite.h>

#include <string>

// The pictures, in the order of their frames.
enum DemoPicture {
    PICTURE_BADGE,   // 16 x 16, shown at double size
    PICTURE_SUN,     // 32 x 32, frames 0 to 3 of the weather sprite
    PICTURE_CLOUD,
    PICTURE_RAIN,
    PICTURE_MOON,
    PICTURE_COUNT
};

// File name stem of a picture ("badge", "sun", ...), also the name the demo shows.
const char* DemoPictureName(int picture);
// Draws a picture on a new surface of the given format, magenta where it is
// transparent; null when the surface cannot be made.
SDL_Surface* DemoDrawPicture(int picture, SDL_PixelFormat* format);
// Builds the frames of the pictures first .. first + count - 1 in sprite, in
// memory: colour-keyed on magenta, freed by QEL_Sprite::FreeFrames like
// loaded ones. The sprite must be empty. False when a surface cannot be
// made; the frames made until then stay in the sprite.
bool DemoMakePictures(QEL_Sprite* sprite, int first, int count, SDL_PixelFormat* format);
// Loads spriteFile into sprite; when that fails, builds its frames from the
// pictures first .. first + count - 1 in memory instead (colour-keyed on
// magenta, freed by QEL_Sprite::FreeFrames like loaded ones). Returns true
// when the file was loaded, false when the frames were drawn here.
bool DemoLoadPictures(QEL_Sprite* sprite, const std::string& spriteFile, int first, int count,
                      SDL_PixelFormat* format);

#endif
