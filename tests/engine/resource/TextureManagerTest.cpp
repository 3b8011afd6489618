// The texture manager on the null device: counting users, creating and
// loading, refusing what no device can make, texture sets, stages, sampler
// states, render targets and the device-reset steps.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/cDeviceResetOrder.h"
#include "engine/resource/eSamplerState.h"
#include "engine/resource/eTextureFormat.h"
#include "engine/resource/ImageFile.h"
#include "engine/resource/eTextureType.h"
#include "engine/render/eTextureOp.h"
#include "tests/engine/resource/TestImages.h"
#include "tests/engine/resource/TextureFixture.h"

namespace {

using namespace Engine;

using TextureManagerTest = TextureFixture;

// Loading a name already registered returns the same object and only adds a user.
TEST_F(TextureManagerTest, TheSameFileTwiceIsOneTextureWithTwoUsersAndOneReleaseKeepsIt) {
    ASSERT_TRUE(TestImages::WriteTga24(dir.File("bark.tga"), 4, 4));
    // Folder() and dir.File name the same directory, as writing through one and loading through
    // the other shows.
    iTexture* first = manager->LoadTexture("bark.tga", Folder());
    iTexture* second = manager->LoadTexture("bark.tga", Folder());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->RefCount(), 2);
    EXPECT_EQ(first->Name(), "bark.tga");
    EXPECT_EQ(first->Source(), Folder());
    EXPECT_EQ(first->Type(), TT_2D);
    EXPECT_EQ(first->Format(), TF_RGB8);
    EXPECT_EQ(first->MipLevels(), 4);
    // The null texture keeps its texels in the byte order TestImages expects for a 4 x 4 image.
    EXPECT_EQ(static_cast<cNullTexture*>(first)->Texels(), TestImages::ExpectedBgraBottomUp(4, 4, false));

    // Release takes the pointer by reference and nulls the caller's copy. While one user remains,
    // the texture stays registered under its name.
    manager->Release(second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(manager->FindTexture("bark.tga"), first);
    EXPECT_EQ(first->RefCount(), 1);

    // A copy is released so first stays readable afterwards. It then points at the pooled object,
    // which the release has emptied.
    iTexture* last = first;
    manager->Release(last);
    EXPECT_EQ(manager->FindTexture("bark.tga"), nullptr);
    EXPECT_EQ(first->Name(), "") << "an unloaded texture goes back to its pool empty";
    EXPECT_EQ(DeviceName(first), 0u);
    EXPECT_EQ(static_cast<cNullTexture*>(first)->Texels().capacity(), 0u)
        << "its texels' memory goes back too, not only once the pool hands the texture out again";
}

// A second create under a registered name ignores the new type, size, format and data and only
// adds a user, so no render target appears.
TEST_F(TextureManagerTest, CreateWithARegisteredNameGivesTheRegisteredTextureUnchanged) {
    const std::vector<uint8_t> texels(8 * 8 * 4, 7);
    iTexture* made = manager->CreateTexture("glow", TT_2D, 8, 8, TF_ARGB8, texels.data());
    ASSERT_NE(made, nullptr);
    // A texture made from memory has no source folder.
    EXPECT_EQ(made->Source(), "");
    iTexture* again = manager->CreateTexture("glow", TT_RenderTarget, 16, 32, TF_R32F, nullptr);
    EXPECT_EQ(again, made);
    EXPECT_EQ(made->RefCount(), 2);
    EXPECT_EQ(made->Type(), TT_2D);
    EXPECT_EQ(made->Width(), 8);
    EXPECT_EQ(made->Height(), 8);
    EXPECT_EQ(made->Format(), TF_ARGB8);
    EXPECT_TRUE(manager->RenderTargets().empty());
}

// Every refused description must return null, log "Error: " followed by its reason, and register
// nothing. Once every case has run, the registry is still empty.
TEST_F(TextureManagerTest, DescriptionsNoDeviceCanMakeAreLoggedAndRefused) {
    struct Case {
        const char* name;
        int32_t type, width, height, format;
        const char* why;
    };
    // Type 5 and format 3 lie outside the accepted values, as the expected messages say. A
    // 40000-texel side is over the size limit. 1D and cube textures add their own shape rules.
    const Case cases[] = {
        {"", TT_2D, 4, 4, TF_RGB8, "a texture needs a name"},
        {"t1", 5, 4, 4, TF_RGB8, "texture type 5 does not exist"},
        {"t2", TT_2D, 0, 4, TF_RGB8, "a texture cannot be 0 x 4 texels"},
        {"t3", TT_2D, 4, -2, TF_RGB8, "a texture cannot be 4 x -2 texels"},
        {"t4", TT_2D, 40000, 4, TF_RGB8, "a texture cannot be 40000 x 4 texels"},
        {"t5", TT_RenderTarget, 4, 4, 3, "texture format 3 does not exist"},
        {"t6", TT_1D, 4, 2, TF_RGB8, "a 1D texture has one row"},
        {"t7", TT_Cube, 4, 8, TF_RGB8, "cube faces are square"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager->CreateTexture(c.name, c.type, c.width, c.height, c.format, nullptr), nullptr) << c.name;
        EXPECT_TRUE(Logged(std::string("Error: ") + c.why)) << c.name;
        EXPECT_EQ(manager->FindTexture(c.name), nullptr) << c.name;
    }
    EXPECT_TRUE(manager->Textures().Registry().empty());
}

// A depth surface accepts format index 3, which case t5 shows a render target refuses.
// RenderTargets lists both kinds in creation order, and a release removes only that one entry.
TEST_F(TextureManagerTest, ADepthSurfaceTakesAnyFormatIndexAndBothTargetKindsAreListed) {
    iTexture* map = manager->CreateTexture("lamp", TT_RenderTarget, 64, 64, TF_R32F, nullptr);
    iTexture* depth = manager->CreateTexture("lampstencildepthmap", TT_DepthSurface, 64, 64, 3, nullptr);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(manager->RenderTargets(), (std::vector<iTexture*>{map, depth}));

    manager->Release(map);
    EXPECT_EQ(manager->RenderTargets(), std::vector<iTexture*>{depth});
}

// Load1DTexture accepts only one-row images, so the 4 x 2 file is refused and left unregistered. A
// missing file is reported as "format not supported", not as absent.
TEST_F(TextureManagerTest, A1DTextureNeedsOneRow) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("ramp.png"), 4, 1, false));
    ASSERT_TRUE(TestImages::WritePng(dir.File("tall.png"), 4, 2, false));
    iTexture* ramp = manager->Load1DTexture("ramp.png", Folder());
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->Type(), TT_1D);
    EXPECT_EQ(ramp->Width(), 4);
    EXPECT_EQ(manager->Load1DTexture("tall.png", Folder()), nullptr);
    EXPECT_TRUE(Logged("Error: " + Folder() + "tall.png is not 1D texture.\n"));
    EXPECT_EQ(manager->FindTexture("tall.png"), nullptr);
    EXPECT_EQ(manager->LoadTexture("absent.png", Folder()), nullptr);
    EXPECT_TRUE(Logged("Error: " + Folder() + "absent.png : format not supported.\n"));
}

// Stages 0 to 6 start bound to device names 50 to 56. Binding the empty set, which is named
// "defaultTS", clears only stages 0 to 4, so 55 and 56 remain.
TEST_F(TextureManagerTest, BindingAnEmptySetUnbindsStagesZeroToFour) {
    for (uint32_t stage = 0; stage < 7; ++stage) renderer->BindTexture(stage, 50 + stage);
    cTextureSet* empty = manager->GetTextureSet("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Name(), "defaultTS");
    empty->Bind();
    for (uint32_t stage = 0; stage <= 4; ++stage) EXPECT_EQ(renderer->Texture(stage), 0u) << "stage " << stage;
    EXPECT_EQ(renderer->Texture(5), 55u);
    EXPECT_EQ(renderer->Texture(6), 56u);
}

// Each texture in a set binds to its own stage: a stays on the default stage 0 and b goes to stage
// 1. Unbind clears only the texture's own stage.
TEST_F(TextureManagerTest, ASetBindsEachTextureToItsOwnStageAndAReleasedSetReleasesItsTextures) {
    ASSERT_TRUE(TestImages::WriteTga24(dir.File("a.tga"), 2, 2));
    ASSERT_TRUE(TestImages::WriteTga24(dir.File("b.tga"), 2, 2));
    cTextureSet* set = manager->GetTextureSet("crate");
    iTexture* a = manager->LoadTexture("a.tga", Folder());
    iTexture* b = manager->LoadTexture("b.tga", Folder());
    b->SetStage(1);
    set->AddTexture(a);
    set->AddTexture(b);
    set->Bind();
    EXPECT_EQ(renderer->Texture(0), DeviceName(a));
    EXPECT_EQ(renderer->Texture(1), DeviceName(b));
    b->Unbind();
    EXPECT_EQ(renderer->Texture(1), 0u);

    // Releasing the set nulls the caller's pointer and releases its textures. Each had one user,
    // so both leave the registry, and asking for "crate" again makes a new empty set.
    manager->ReleaseTextureSet(set);
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(manager->GetTextureSet("crate")->Textures().size(), 0u) << "the set was unloaded and made anew";
    EXPECT_EQ(manager->FindTexture("a.tga"), nullptr);
    EXPECT_EQ(manager->FindTexture("b.tga"), nullptr);
}

// ReleaseAll empties the registry and the render target list, and sets keep no texture pointers.
// Every pooled object is free again, so the free count equals the pool size.
TEST_F(TextureManagerTest, ReleaseAllFreesEveryTextureAndSetsForgetTheirs) {
    ASSERT_TRUE(TestImages::WriteTga24(dir.File("a.tga"), 2, 2));
    cTextureSet* set = manager->GetTextureSet("crate");
    set->AddTexture(manager->LoadTexture("a.tga", Folder()));
    manager->CreateTexture("target", TT_RenderTarget, 8, 8, TF_ARGB8, nullptr);
    manager->ReleaseAll();
    EXPECT_TRUE(manager->Textures().Registry().empty());
    EXPECT_TRUE(manager->RenderTargets().empty());
    EXPECT_TRUE(set->Textures().empty());
    EXPECT_EQ(manager->Textures().PoolOf().FreeCount(), manager->Textures().PoolOf().Objects().size());
}

// After setup, stages 0 to 2 filter anisotropically with clamped addressing and a maximum
// anisotropy of 2, and stages 3 and 5 have magnification filtering off. Stage 4 is never touched,
// so it keeps the device's point filtering and wrap addressing.
TEST_F(TextureManagerTest, DefaultSamplerStatesFilterStagesZeroToTwoAndSwitchOffThreeAndFive) {
    cNullTextureDevice& device = manager->GetDevice();
    for (uint32_t stage : {0u, 1u, 2u}) {
        for (int32_t filter : {SS_MinFilter, SS_MagFilter, SS_MipFilter}) {
            EXPECT_EQ(device.SamplerState(stage, filter), SF_Anisotropic) << "stage " << stage;
        }
        for (int32_t address : {SS_AddressU, SS_AddressV, SS_AddressW}) {
            EXPECT_EQ(device.SamplerState(stage, address), SA_Clamp) << "stage " << stage;
        }
        EXPECT_EQ(device.MaxAnisotropy(stage), 2);
    }
    for (uint32_t stage : {3u, 5u}) EXPECT_EQ(device.SamplerState(stage, SS_MagFilter), SF_None);
    EXPECT_EQ(device.SamplerState(4, SS_MinFilter), SF_Point) << "stage 4 keeps the device's own default";
    EXPECT_EQ(device.SamplerState(4, SS_AddressU), SA_Wrap);
}

// Sampler states go to the texture's stage, here 2. State 6 and value index 3 are ignored, so
// magnification filtering keeps its anisotropic default and stage 0 is untouched.
TEST_F(TextureManagerTest, SamplerStatesAndOperationsActOnTheTexturesStage) {
    iTexture* texture = manager->CreateTexture("t", TT_2D, 2, 2, TF_RGB8, nullptr);
    texture->SetStage(2);
    texture->SetSamplerState(SS_AddressV, SA_Mirror);
    texture->SetSamplerState(SS_MinFilter, SF_Point);
    texture->SetSamplerState(6, SA_Wrap);          // no such state
    texture->SetSamplerState(SS_MagFilter, 3);     // no such value index
    cNullTextureDevice& device = manager->GetDevice();
    EXPECT_EQ(device.SamplerState(2, SS_AddressV), SA_Mirror);
    EXPECT_EQ(device.SamplerState(2, SS_MinFilter), SF_Point);
    EXPECT_EQ(device.SamplerState(2, SS_MagFilter), SF_Anisotropic);
    EXPECT_EQ(device.SamplerState(0, SS_AddressV), SA_Clamp);

    texture->SetColorOp(TOP_Add, TA_Diffuse);
    texture->SetAlphaOp(TOP_SelectArg1, TA_Texture);
    // The flag picks the alpha operation when true and the colour operation when false, both on
    // the texture's stage.
    EXPECT_EQ(renderer->GetTextureOperation(2, false), (TextureOperation{TOP_Add, TA_Diffuse}));
    EXPECT_EQ(renderer->GetTextureOperation(2, true), (TextureOperation{TOP_SelectArg1, TA_Current}))
        << "selecting the texture leaves the second argument as it was";
    manager->SetColorOp(0, TOP_Add, TA_Diffuse);
    EXPECT_EQ(renderer->GetTextureOperation(0, false), (TextureOperation{TOP_Add, TA_Diffuse}));
    // An operation index of 4 is refused, and stage 0 keeps the operation set just before.
    manager->SetColorOp(0, 4, TA_Diffuse);
    EXPECT_EQ(renderer->GetTextureOperation(0, false), (TextureOperation{TOP_Add, TA_Diffuse}));
}

// One colour target and one depth target can be begun at once. Beginning a second colour target is
// logged and ignored, so the saved back buffer is not overwritten.
TEST_F(TextureManagerTest, TargetsSaveAndRestoreTheirSlotsAndASecondBeginIsRefused) {
    iTexture* map = manager->CreateTexture("map", TT_RenderTarget, 32, 32, TF_R32F, nullptr);
    iTexture* other = manager->CreateTexture("other", TT_RenderTarget, 32, 32, TF_R32F, nullptr);
    iTexture* depth = manager->CreateTexture("depth", TT_DepthSurface, 32, 32, 3, nullptr);
    cNullTextureDevice& device = manager->GetDevice();

    map->BeginRenderTarget();
    depth->BeginDepthTarget();
    EXPECT_EQ(device.ColourTarget(), map);
    EXPECT_EQ(device.DepthTarget(), depth);
    other->BeginRenderTarget();
    EXPECT_EQ(device.ColourTarget(), map) << "the back buffer must stay saved";
    EXPECT_TRUE(Logged("Error: render target other begun while map is still the target"));
    depth->Bind();
    EXPECT_EQ(renderer->Texture(0), 0u) << "a depth surface binds nothing";

    // EndTarget clears the device's target and its saved flag. Ending map a second time finds
    // nothing saved and changes nothing.
    depth->EndTarget();
    EXPECT_EQ(device.DepthTarget(), nullptr);
    EXPECT_FALSE(device.DepthSaved());
    map->EndTarget();
    EXPECT_EQ(device.ColourTarget(), nullptr);
    EXPECT_FALSE(device.ColourSaved());
    map->EndTarget();
    EXPECT_EQ(device.ColourTarget(), nullptr);
}

// A reset releases only render targets, zeroing their device names and dropping the begun target;
// plain images keep theirs. RestoreAll remakes the targets and reapplies the default sampler
// states, so stage 1's Wrap goes back to Clamp.
TEST_F(TextureManagerTest, ADeviceResetRemakesRenderTargetsAndTheDefaultSamplerStates) {
    iTexture* map = manager->CreateTexture("map", TT_RenderTarget, 32, 32, TF_R32F, nullptr);
    iTexture* image = manager->CreateTexture("image", TT_2D, 2, 2, TF_RGB8, nullptr);
    const uint32_t image_name = DeviceName(image);
    map->BeginRenderTarget();
    manager->GetDevice().SetSamplerState(1, SS_AddressU, SA_Wrap);

    cDeviceResetOrder::Instance().ReleaseAll();
    EXPECT_EQ(DeviceName(map), 0u);
    EXPECT_EQ(manager->GetDevice().ColourTarget(), nullptr) << "a lost target is no longer drawn into";
    EXPECT_EQ(DeviceName(image), image_name) << "images survive a reset";
    cDeviceResetOrder::Instance().RestoreAll();
    EXPECT_NE(DeviceName(map), 0u);
    EXPECT_EQ(manager->GetDevice().SamplerState(1, SS_AddressU), SA_Clamp);
}

}  // namespace

namespace {

// A texture whose file was edited takes the new image in place: the same
// object (sets and stages keep pointing at it) with a new device texture;
// an unreadable edit keeps the old image, and a texture never loaded is not
// made by a reload.
TEST_F(TextureManagerTest, ReloadingATextureGivesTheSameObjectTheNewImage) {
    // Byte 1 of a texel is the green channel in both RGBA and BGRA order. Green is 200 only in the
    // edited image, so the assertion below shows the new texels are in place.
    ASSERT_TRUE(TestImages::WriteSolidPng(Folder() + "kid.png", 4, 4, {200, 10, 10, 255}));
    iTexture* texture = manager->LoadTexture("kid.png", Folder());
    ASSERT_NE(texture, nullptr);
    const uint32_t old_device = DeviceName(texture);

    ASSERT_TRUE(TestImages::WriteSolidPng(Folder() + "kid.png", 8, 2, {10, 200, 10, 255}));
    // The reload finds the texture by its registered name and reads the file from the source kept
    // at load.
    EXPECT_TRUE(manager->ReloadTexture("kid.png"));
    EXPECT_EQ(manager->FindTexture("kid.png"), texture);
    EXPECT_NE(DeviceName(texture), old_device);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(static_cast<const cNullTexture*>(texture)->Texels()[1], 200);
}

// When the edited file cannot be decoded, the reload returns false. The device name and size stay
// as they were, and the log says the old image is kept.
TEST_F(TextureManagerTest, AReloadThatCannotReadTheFileKeepsTheOldImage) {
    ASSERT_TRUE(TestImages::WriteSolidPng(Folder() + "kid.png", 4, 4, {200, 10, 10, 255}));
    iTexture* texture = manager->LoadTexture("kid.png", Folder());
    const uint32_t old_device = DeviceName(texture);
    dir.Write("kid.png", "not a picture");
    EXPECT_FALSE(manager->ReloadTexture("kid.png"));
    EXPECT_EQ(DeviceName(texture), old_device);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_TRUE(Logged("kid.png cannot be read again; the texture keeps its old image."));
}

// Reloading a name that was never loaded returns false and registers nothing.
TEST_F(TextureManagerTest, AReloadOfATextureNeverLoadedMakesNothing) {
    ASSERT_TRUE(TestImages::WriteSolidPng(Folder() + "kid.png", 4, 4, {200, 10, 10, 255}));
    EXPECT_FALSE(manager->ReloadTexture("kid.png"));
    EXPECT_EQ(manager->FindTexture("kid.png"), nullptr);
}

}  // namespace

namespace {

// On the null device a PNG or JPEG file is described at load and decoded
// when its texels are first asked for; whatever is wrong with a file that
// can be seen without decoding it is still found at load.

TEST_F(TextureManagerTest, ADescribedPictureTakesItsTexelsFromItsFileWhenTheyAreFirstAsked) {
    // Loading only describes the file, yet it already gets a device name. The file is then
    // rewritten green before the texels are asked for, so byte 1 being 200 shows the decoding
    // happened at the first request.
    ASSERT_TRUE(TestImages::WriteSolidPng(Folder() + "kid.png", 4, 4, {200, 10, 10, 255}));
    iTexture* texture = manager->LoadTexture("kid.png", Folder());
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(DeviceName(texture), 0u);
    ASSERT_TRUE(TestImages::WriteSolidPng(Folder() + "kid.png", 4, 4, {10, 200, 10, 255}));

    const std::vector<uint8_t>& texels = static_cast<const cNullTexture*>(texture)->Texels();
    // Four bytes per texel: 4 x 4 texels give 64 bytes.
    ASSERT_EQ(texels.size(), 4u * 4u * 4u);
    EXPECT_EQ(texels[1], 200) << "green: the file was decoded when asked, not at load";
}

// ReadImageFile decodes the same file directly. The described texture must match it in size,
// format and texels, both with alpha and without.
TEST_F(TextureManagerTest, ADescribedPictureHasTheSizeFormatAndTexelsOfItsDecoding) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("alpha.png"), 5, 3, true));
    ASSERT_TRUE(TestImages::WritePng(dir.File("opaque.png"), 3, 2, false));
    for (const std::string name : {"alpha.png", "opaque.png"}) {
        DecodedImage decoded;
        ASSERT_TRUE(ReadImageFile(dir.File(name), decoded)) << name;
        iTexture* texture = manager->LoadTexture(name, Folder());
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->Width(), decoded.width) << name;
        EXPECT_EQ(texture->Height(), decoded.height) << name;
        EXPECT_EQ(texture->Format(), decoded.format) << name;
        EXPECT_EQ(static_cast<const cNullTexture*>(texture)->Texels(), decoded.pixels) << name;
    }
}

// Faults visible without decoding, a file cut short or a size over the limit, are still refused at
// load, logged, and registered under no name.
TEST_F(TextureManagerTest, AFileCutShortOrTooLargeIsStillRefusedAtLoad) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("whole.png"), 8, 8, true));
    const std::string png = TestSupport::ReadFile(dir.File("whole.png"));
    // Keeping only the first half of a valid 8 x 8 PNG loses the end of the file.
    dir.Write("cut.png", png.substr(0, png.size() / 2));
    // The signature, then the IHDR chunk: length, type, 13 bytes of data (40000 x 3) and its CRC.
    dir.Write("huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x9c\x40\0\0\0\x03\x08\x02\0\0\0"
                                      "\0\0\0\0",
                                      33) +
                              std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
    const struct {
        const char* file;
        const char* line;
    } cases[] = {{"cut.png", "cut.png : format not supported.\n"},
                 {"huge.png", "huge.png : image too large (40000 x 3).\n"}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager->LoadTexture(c.file, Folder()), nullptr) << c.file;
        EXPECT_TRUE(Logged("Error: " + Folder() + c.line)) << c.file;
        EXPECT_EQ(manager->FindTexture(c.file), nullptr) << c.file;
    }
}

// Damage the description cannot see (in the middle of the image data), or a
// file replaced by another picture before the texels are asked for, is
// logged when they are, and the texture has none.
TEST_F(TextureManagerTest, APictureThatCannotBeDecodedWhenAskedIsLoggedAndHasNoTexels) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("damaged.png"), 8, 8, true));
    ASSERT_TRUE(TestImages::WritePng(dir.File("swapped.png"), 8, 8, true));
    iTexture* damaged = manager->LoadTexture("damaged.png", Folder());
    iTexture* swapped = manager->LoadTexture("swapped.png", Folder());
    ASSERT_NE(damaged, nullptr);
    ASSERT_NE(swapped, nullptr);
    std::string png = TestSupport::ReadFile(dir.File("damaged.png"));
    // The offset skips the four-byte chunk type and four bytes of data, so the 16 inverted bytes
    // lie inside the image data rather than the chunk header that the description reads.
    const std::size_t data = png.find("IDAT") + 8;
    for (std::size_t i = data; i < data + 16; ++i) png[i] = static_cast<char>(~png[i]);
    dir.Write("damaged.png", png);
    ASSERT_TRUE(TestImages::WritePng(dir.File("swapped.png"), 4, 4, true));

    // Asking for the texels triggers the decoding, which fails for both files. The texels are
    // empty, and each failure is logged with its own message.
    EXPECT_TRUE(static_cast<const cNullTexture*>(damaged)->Texels().empty());
    EXPECT_TRUE(Logged("Error: " + Folder() + "damaged.png : format not supported.\n"));
    EXPECT_TRUE(static_cast<const cNullTexture*>(swapped)->Texels().empty());
    EXPECT_TRUE(Logged("Error: " + Folder() +
                       "swapped.png has changed since it was loaded; the texture has no texels.\n"));
    // The swapped texture keeps the 8 x 8 size from its description, not the 4 x 4 file now on
    // disk.
    EXPECT_EQ(swapped->Width(), 8);
}

TEST_F(TextureManagerTest, AReleasedDescribedPictureReadsNothingMore) {
    ASSERT_TRUE(TestImages::WritePng(dir.File("kid.png"), 4, 4, true));
    iTexture* texture = manager->LoadTexture("kid.png", Folder());
    ASSERT_NE(texture, nullptr);
    // The pointer is copied first, because Release nulls texture.
    const auto* record = static_cast<const cNullTexture*>(texture);
    manager->Release(texture);
    // A texture released before its texels were asked for never reads the file, so nothing is
    // logged.
    EXPECT_TRUE(record->Texels().empty());
    EXPECT_EQ(EngineLog(), "") << "an unloaded texture has no file to decode";
}

}  // namespace
