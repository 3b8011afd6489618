// FindXFileFault: which .X files the static mesh loader may hand to Assimp.
#include "engine/resource/XFileCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"

namespace Engine {
namespace {

// Text-format header that every case below begins with.
const std::string kHeader = "xof 0303txt 0032\n";

// A mesh of one triangle whose material list is given.
std::string MeshWithMaterials(const std::string& list) {
    // One frame with an identity transform around a one-triangle mesh: three vertices and one
    // face. The given list is placed inside MeshMaterialList's braces.
    return kHeader + "Frame Box {\n FrameTransformMatrix { 1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,"
                     "0.0,0.0,0.0,1.0;; }\n Mesh Inner { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;; 1; 3;0,1,2;;\n"
                     "  MeshMaterialList {" + list + "}\n }\n}\n";
}

// A complete material with a texture file name, added once for each material a list claims to
// hold.
const std::string kMaterial = " Material { 1.0;1.0;1.0;1.0;; 16.0; 0.1;0.1;0.1;; 0.0;0.0;0.0;; "
                              "TextureFilename { \"tile.png\"; } }";

TEST(XFileCheckTest, WhatOurExporterWritesPasses) {
    // Accepted: lists whose count matches the materials present, a brace reference to a material
    // by name, braces inside // and # comments, and template declarations.
    const std::vector<std::string> good{
        MeshWithMaterials("1; 1; 0;;" + kMaterial),
        MeshWithMaterials("2; 1; 1;;" + kMaterial + kMaterial),
        MeshWithMaterials("1; 1; 0;; { SharedStone }"),
        kHeader + "// a comment { with a brace\n# another }\nMesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }\n",
        kHeader + "template Mesh { <3D82AB44-62DA-11cf-AB39-0020AF71E433> DWORD nVertices; [...] }\n",
    };
    for (const std::string& text : good) EXPECT_EQ(FindXFileFault(text), "") << text;
}

TEST(XFileCheckTest, EveryShippedModelPasses) {
    int checked = 0;
    // The extension test is case-sensitive, so only files ending in ".X" are checked.
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SourceDir() + "/GameData/Models")) {
        if (entry.path().extension() != ".X") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(FindXFileFault(text), "") << entry.path();
        ++checked;
    }
    // At least one checked file shows the directory was found and was not empty.
    EXPECT_GT(checked, 0);
}

TEST(XFileCheckTest, EachFaultIsNamed) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // "Materix {" plus kMaterial.substr(11) keeps the material body after its first 11 characters,
    // " Material {", so only the object kind is wrong. The explicit length 13 keeps the NUL byte
    // inside the string.
    const std::vector<Case> cases{
        {"", "it does not begin as a .X file"},
        {"xof 0303", "it does not begin as a .X file"},
        {"xof 0303bin 0032\x01\x00\x02", "it is not a text .X file"},
        {"xof 0303tzip0032xxxx", "it is not a text .X file"},
        {kHeader + "Mesh { 3; 0;0;0;\x01 }", "it holds bytes that are not text"},
        {kHeader + std::string("Frame Box {\0}", 13), "it holds bytes that are not text"},
        {MeshWithMaterials("1; 1; 0;;"), "a material list names 1 materials and holds 0"},
        {MeshWithMaterials("3; 1; 0;;" + kMaterial + kMaterial), "a material list names 3 materials and holds 2"},
        {MeshWithMaterials("1; 1; 0;; Materix {" + kMaterial.substr(11)),
         "it holds an object of the unknown kind \"Materix\""},
        {kHeader + "Frame Box { Mesh { 3;", "a Mesh object is not closed"},
        {kHeader + "Frame Box { } }", "a closing brace has no object to close"},
        {kHeader + "Frame Box { { 1.0; } }", "a brace opens neither an object nor a reference"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindXFileFault(c.text), c.fault) << c.text;
}

}  // namespace
}  // namespace Engine
