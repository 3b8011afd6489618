// Image decoding: every picture becomes BGRA texels, bottom row first,
// without row padding, with the format index telling whether it has alpha.

#include "engine/resource/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/cLog.h"
#include "engine/resource/ImageHeader.h"
#include "engine/resource/eTextureFormat.h"
#include "tests/engine/resource/TestImages.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Engine;

// One decoding case: write creates the file at the given path and size and returns whether it
// succeeded, and alpha picks the expected format index and byte pattern.
struct ImageCase {
    const char* file;
    int32_t width;
    int32_t height;
    bool alpha;
    std::function<bool(const std::string&, int32_t, int32_t)> write;
};

class ImageFileTest : public ::testing::Test {
protected:
    // The constructor body runs after dir and cwd are built, so the log is destroyed with the
    // test's folder already the working directory; it is destroyed again on the way out.
    ImageFileTest() { cLog::Destroy(); }
    ~ImageFileTest() override { cLog::Destroy(); }

    // The log file is looked for in the test's folder.
    std::string EngineLog() const { return TestSupport::ReadFile(dir.File("Engine.log")); }

    TestSupport::TempDir dir;
    // Declared after dir, so the folder exists before it becomes the working directory and is left
    // before the folder is removed.
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
};

TEST_F(ImageFileTest, PicturesDecodeToBgraBottomRowFirstWithTheirFormatIndex) {
    using namespace std::placeholders;
    // WritePng takes an extra alpha flag, so std::bind fixes that flag to fit the three-argument
    // callback, while the TGA and BMP writers fit as they are.
    const ImageCase cases[] = {
        {"alpha.png", 4, 4, true, std::bind(TestImages::WritePng, _1, _2, _3, true)},
        {"opaque.tga", 4, 4, false, TestImages::WriteTga24},
        // 3 texels of 3 bytes: the decoded rows carry padding to a multiple of 4.
        {"padded.png", 3, 2, false, std::bind(TestImages::WritePng, _1, _2, _3, false)},
        {"palette.bmp", 5, 3, false, TestImages::WriteBmp8},
    };
    for (const ImageCase& c : cases) {
        const std::string path = dir.File(c.file);
        ASSERT_TRUE(c.write(path, c.width, c.height)) << c.file;
        DecodedImage image;
        ASSERT_TRUE(ReadImageFile(path, image)) << c.file;
        EXPECT_EQ(image.width, c.width) << c.file;
        EXPECT_EQ(image.height, c.height) << c.file;
        EXPECT_EQ(image.format, c.alpha ? TF_ARGB8 : TF_RGB8) << c.file;
        // Comparing the whole buffer with the expected BGRA bytes checks channel order, bottom-up
        // rows and, for padded.png, that row padding is gone.
        EXPECT_EQ(image.pixels, TestImages::ExpectedBgraBottomUp(c.width, c.height, c.alpha)) << c.file;
    }
}

TEST_F(ImageFileTest, BackslashesInThePathReadAsSlashes) {
    ASSERT_TRUE(TestImages::WriteTga24(dir.File("tile.tga"), 2, 2));
    DecodedImage image;
    // Only a backslash separates the folder from the file name here.
    EXPECT_TRUE(ReadImageFile(dir.Path().string() + "\\tile.tga", image));
    EXPECT_EQ(image.width, 2);
}

TEST_F(ImageFileTest, AnUnreadableFileIsLoggedAndRefused) {
    dir.Write("garbage.png", "this is not a picture");
    dir.Write("drawing.png", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
    // Bytes that are no picture, an absent file and SVG text are each refused with the same log
    // line and no pixels.
    for (const std::string name : {"garbage.png", "missing.tga", "drawing.png"}) {
        DecodedImage image;
        const std::string path = dir.File(name);
        EXPECT_FALSE(ReadImageFile(path, image)) << name;
        EXPECT_NE(EngineLog().find("Error: " + path + " : format not supported.\n"), std::string::npos) << name;
        EXPECT_TRUE(image.pixels.empty());
    }
}

// The first bytes of a file of each format whose header declares width x height.
std::string HeaderOnly(const std::string& format, uint32_t width, uint32_t height) {
    // Takes the low count bytes of value, least significant first.
    auto little = [](uint32_t value, int count) {  // count is at most 4
        std::string bytes;
        for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    // Takes the same bytes, most significant first.
    auto big = [](uint32_t value, int count) {
        std::string bytes;
        for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    // PNG: the signature, an IHDR length of 13 and its type, then width and height, and the file
    // ends before the rest of IHDR.
    if (format == "png") return std::string("\x89PNG\r\n\x1a\n", 8) + big(13, 4) + "IHDR" + big(width, 4) + big(height, 4);
    // BMP: BM, 12 zero bytes, an info header size of 40, then width, height and 8 zero bytes.
    if (format == "bmp") return "BM" + std::string(12, '\0') + little(40, 4) + little(width, 4) + little(height, 4) + std::string(8, '\0');
    if (format == "jpg") {  // an APP0 segment of 16 bytes, then the frame header
        // A segment length counts its own two bytes, so 16 needs 14 filler bytes; the frame header
        // then gives precision 8 and height before width.
        return std::string("\xFF\xD8\xFF\xE0", 4) + big(16, 2) + std::string(14, 'J') +
               std::string("\xFF\xC0", 2) + big(17, 2) + '\x08' + big(height, 2) + big(width, 2) + std::string(10, '\0');
    }
    // TGA: 12 zero bytes, then width, height and a depth of 24, each written as two little-endian
    // bytes.
    return std::string(12, '\0') + little(width, 2) + little(height, 2) + little(24, 2);  // tga
}

TEST_F(ImageFileTest, HeadersDeclaringHugePicturesAreRefusedBeforeDecoding) {
    for (const std::string format : {"png", "bmp", "jpg", "tga"}) {
        // The header alone is enough for PeekImageSize to read 40000 x 3, while ReadImageFile
        // refuses that size and logs it.
        const std::string path = dir.Write("huge." + format, HeaderOnly(format, 40000, 3));
        int32_t width = 0, height = 0;
        ASSERT_TRUE(PeekImageSize(path, width, height)) << format;
        EXPECT_EQ(width, 40000) << format;
        EXPECT_EQ(height, 3) << format;
        DecodedImage image;
        EXPECT_FALSE(ReadImageFile(path, image)) << format;
        EXPECT_NE(EngineLog().find("Error: " + path + " : image too large (40000 x 3).\n"), std::string::npos) << format;
    }
}

TEST_F(ImageFileTest, TheHeaderSizeOfARealPictureIsItsSize) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("a.png"), 5, 3, true));
    ASSERT_TRUE(TestImages::WriteTga24(dir.File("b.tga"), 4, 2));
    ASSERT_TRUE(TestImages::WriteBmp8(dir.File("c.bmp"), 3, 6));
    const struct {
        const char* file;
        int32_t width, height;
    } cases[] = {{"a.png", 5, 3}, {"b.tga", 4, 2}, {"c.bmp", 3, 6}};
    for (const auto& c : cases) {
        int32_t width = 0, height = 0;
        ASSERT_TRUE(PeekImageSize(dir.File(c.file), width, height)) << c.file;
        EXPECT_EQ(width, c.width) << c.file;
        EXPECT_EQ(height, c.height) << c.file;
    }
    int32_t width = 0, height = 0;
    // Text matches no header, so no size is read.
    EXPECT_FALSE(PeekImageSize(dir.Write("notes.txt", "plain text, no picture"), width, height));
}

TEST_F(ImageFileTest, AJpegFromARealEncoderIsMeasuredAndDecoded) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 120, 40));
    const std::string path = dir.File("photo.jpg");
    const int saved = IMG_SaveJPG(surface, path.c_str(), 90);
    SDL_FreeSurface(surface);
    // Without JPEG writing in this SDL_image the test is skipped, not failed.
    if (saved != 0) GTEST_SKIP() << "this SDL_image writes no JPEG: " << IMG_GetError();
    int32_t width = 0, height = 0;
    ASSERT_TRUE(PeekImageSize(path, width, height));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 5);
    DecodedImage image;
    ASSERT_TRUE(ReadImageFile(path, image)) << EngineLog();
    EXPECT_EQ(image.width, 7);
    // Byte 2 of the first texel is red in BGRA order, and the margin of 8 allows for JPEG's lossy
    // coding.
    EXPECT_NEAR(image.pixels[2], 200, 8) << "red, in B, G, R, A order";
    DecodedImage described;
    ASSERT_TRUE(DescribeImageFile(path, described));
    EXPECT_EQ(described.width, 7);
    EXPECT_EQ(described.height, 5);
    EXPECT_EQ(described.format, image.format);

    const std::string whole = TestSupport::ReadFile(path);
    EXPECT_FALSE(DescribeImageFile(dir.Write("cut.jpg", whole.substr(0, whole.size() - 2)), described))
        << "a JPEG without its end marker was cut short";
}

// A PNG with a transparent colour chunk (its CRC is not checked by the
// outline) between the header and the image data.
std::string WithTransparencyChunk(const std::string& png) {
    // 8 signature bytes, then the IHDR chunk with a 4-byte length, a 4-byte type, 13 data bytes
    // and a 4-byte CRC, which makes 33 bytes in all.
    const std::size_t after_header = 8 + 4 + 4 + 13 + 4;
    // A tRNS chunk of length 6, with six zero data bytes and four zero CRC bytes.
    const std::string chunk = std::string("\0\0\0\x06tRNS", 8) + std::string(6, '\0') + std::string(4, '\0');
    return png.substr(0, after_header) + chunk + png.substr(after_header);
}

TEST_F(ImageFileTest, TheOutlineOfAWholePngOrJpegIsItsSizeAndWhetherItHasAlpha) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("alpha.png"), 5, 3, true));
    ASSERT_TRUE(TestImages::WritePng(dir.File("opaque.png"), 3, 7, false));
    const struct {
        const char* file;
        int32_t width, height;
        bool alpha;
    } cases[] = {{"alpha.png", 5, 3, true}, {"opaque.png", 3, 7, false}};
    for (const auto& c : cases) {
        ImageOutline outline;
        // Both files are whole, so both have an outline.
        ASSERT_TRUE(PeekImageOutline(dir.File(c.file), outline)) << c.file;
        EXPECT_EQ(outline.width, c.width) << c.file;
        EXPECT_EQ(outline.height, c.height) << c.file;
        EXPECT_EQ(outline.alpha, c.alpha) << c.file;
    }
}

TEST_F(ImageFileTest, FilesWhoseHeaderCannotSettleTheirDecodingHaveNoOutline) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("whole.png"), 6, 6, false));
    ASSERT_TRUE(TestImages::WriteTga24(dir.File("bark.tga"), 4, 4));
    ASSERT_TRUE(TestImages::WriteBmp8(dir.File("palette.bmp"), 4, 4));
    const std::string png = TestSupport::ReadFile(dir.File("whole.png"));
    dir.Write("cut.png", png.substr(0, png.size() - 20));
    dir.Write("keyed.png", WithTransparencyChunk(png));
    dir.Write("header.png", HeaderOnly("png", 4, 4));
    dir.Write("header.jpg", HeaderOnly("jpg", 4, 4));
    // A cut file, a transparency chunk, headers alone, TGA, BMP and an absent file all give
    // neither an outline nor a description.
    for (const std::string name :
         {"cut.png", "keyed.png", "header.png", "header.jpg", "bark.tga", "palette.bmp", "missing.png"}) {
        ImageOutline outline;
        EXPECT_FALSE(PeekImageOutline(dir.File(name), outline)) << name;
        DecodedImage image;
        EXPECT_FALSE(DescribeImageFile(dir.File(name), image)) << name;
    }
    EXPECT_EQ(EngineLog(), "") << "describing is silent: a load that falls back to decoding says what is wrong";
}

TEST_F(ImageFileTest, AHugeButWholePngIsNotDescribed) {
    // The IHDR is finished and an empty IDAT and an IEND follow, so the file is whole and only its
    // 40000 width keeps it from being described.
    const std::string png = HeaderOnly("png", 40000, 3) + std::string("\x08\x02\0\0\0", 5) + std::string(4, '\0') +
                            std::string("\0\0\0\0IDAT\0\0\0\0", 12) +
                            std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    const std::string path = dir.Write("huge.png", png);
    ImageOutline outline;
    ASSERT_TRUE(PeekImageOutline(path, outline));
    EXPECT_EQ(outline.width, 40000);
    DecodedImage image;
    EXPECT_FALSE(DescribeImageFile(path, image));
}

// Every shipped picture that can be described is described as decoding
// makes it: the description stands in for the decoding on the null device.
TEST_F(ImageFileTest, EveryShippedPictureIsDescribedAsItDecodes) {
    int described_count = 0;
    const auto textures = std::filesystem::path(TestSupport::SourceDir()) / "GameData" / "Textures";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(textures)) {
        const std::string path = entry.path().string();
        DecodedImage described;
        // Non-files and files that DescribeImageFile refuses are skipped, and each accepted file
        // must decode to the same width, height and format.
        if (!entry.is_regular_file() || !DescribeImageFile(path, described)) continue;
        ++described_count;
        DecodedImage decoded;
        ASSERT_TRUE(ReadImageFile(path, decoded)) << path;
        EXPECT_EQ(described.width, decoded.width) << path;
        EXPECT_EQ(described.height, decoded.height) << path;
        EXPECT_EQ(described.format, decoded.format) << path;
    }
    // Needing more than 100 matches keeps the test from passing on an empty or unreadable folder.
    EXPECT_GT(described_count, 100) << "the shipped pictures are PNG and JPEG files";
}

}  // namespace
