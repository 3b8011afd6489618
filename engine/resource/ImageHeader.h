#pragma once
// PeekImageSize: the picture size an image file's header declares, read
// before the file is decoded, so that a damaged or hostile header cannot make
// the decoder allocate gigabytes. It knows the four formats the engine reads:
// PNG, BMP and JPEG by their magic numbers and TGA, which has none, by its
// extension. Anything else is not a picture the engine reads, and the decoder
// never sees it (SDL2_image would try every format it knows on it).
//
// PeekImageOutline goes a little further for PNG and JPEG, whose headers
// settle everything the decoder's result depends on besides the texels: it
// gives the size and whether the picture has alpha, so that a picture nobody
// looks at (on a device that draws nothing) can be described without being
// decoded. It also checks that the file ends with its format's end marker,
// so that a file cut short is still found at load.

#include <cstdint>
#include <string>

namespace Engine {

// True, with the size, when the file starts with the header of one of the four formats.
bool PeekImageSize(const std::string& path, int32_t& width, int32_t& height);

struct ImageOutline {
    int32_t width = 0;
    int32_t height = 0;
    bool alpha = false;  // an alpha channel or a transparent colour
};

// True, with the outline, for a PNG or JPEG file that ends with its end
// marker and whose header says whether it has alpha. False for every other
// file, and for a PNG with a transparent colour chunk (whether the decoder
// makes that alpha depends on the chunk's values): those must be decoded to
// be known.
bool PeekImageOutline(const std::string& path, ImageOutline& outline);

}  // namespace Engine
