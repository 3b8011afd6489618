/*
 * Checks the text of a DirectX .X file before a reader is given it. FindXFileFault first tests the
 * header and looks for control bytes. Split then cuts everything after the 16-character header
 * into words and single-character delimiters, dropping comments. cObjectWalk moves one shared
 * cursor, next, through those tokens. WalkItem sorts each token into one of four cases: a closing
 * brace, a "{ name }" reference, the start of an object, or a plain value. WalkObject recurses
 * into each body and checks material lists once their body closes. The first fault stops the walk
 * and is returned; an empty string means none was found.
 */
#include "engine/resource/XFileCheck.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

namespace Engine {
namespace {

// FindXFileFault requires at least this many characters, so reading the format field at characters
// 8 to 11 never runs past the text.
constexpr std::size_t kHeaderSize = 16;  // "xof 0303txt 0032"

// Any name followed by a brace must be one of these kinds; both spellings of the texture file name
// kind pass.
constexpr std::string_view kKinds[] = {"template",          "Header",           "Frame",
                                       "FrameTransformMatrix", "Mesh",         "MeshNormals",
                                       "MeshTextureCoords", "MeshVertexColors", "MeshMaterialList",
                                       "Material",          "TextureFilename",  "TextureFileName"};

bool IsDelimiter(char c) { return c == '{' || c == '}' || c == ';' || c == ','; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
// Whitespace such as tab, newline and carriage return is allowed, and so are bytes from 0x80 up.
bool IsControl(char c) { return (static_cast<unsigned char>(c) < 0x20 && !IsSpace(c)) || c == 0x7f; }
// Only a token starting with a letter or underscore can be a kind or a reference name, so "3" or
// "-1.5" is always a value.
bool IsName(std::string_view token) {
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) != 0 || token[0] == '_');
}

// The words and delimiters of the text after the header, as the reader splits them; comments dropped.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSpace(text[at])) {
            ++at;
        } else if (text[at] == '#' || text.substr(at, 2) == "//") {
            // The comment runs to its newline, which the next pass skips as space; npos is clamped
            // so a comment on the last line ends the loop.
            at = std::min(text.find('\n', at), text.size());
        } else if (IsDelimiter(text[at])) {
            // Each delimiter is a token of its own, so "1;2," gives "1", ";", "2", ",".
            tokens.push_back(text.substr(at++, 1));
        } else {
            const std::size_t start = at;
            while (at < text.size() && !IsSpace(text[at]) && !IsDelimiter(text[at])) ++at;
            tokens.push_back(text.substr(start, at - start));
        }
    }
    return tokens;
}

// Walks the objects of the token list, each body up to its closing brace.
class cObjectWalk {
public:
    // The tokens are views into the caller's text, which must outlive the walk.
    explicit cObjectWalk(std::vector<std::string_view> file_tokens) : tokens(std::move(file_tokens)) {}

    std::string WalkFile() {
        std::string fault;
        while (fault.empty() && next < tokens.size()) fault = WalkItem(nullptr, nullptr);
        return fault;
    }

private:
    // children counts the nested objects and references of a body; values keeps its value tokens
    // without the ';' and ',' separators.
    struct Body {
        std::size_t children = 0;
        std::vector<std::string_view> values;
    };

    // One item of a body: a nested object, a reference or a value.
    std::string WalkItem(Body* body, bool* closed) {
        const std::string_view token = tokens[next];
        if (token == "}") {
            if (closed == nullptr) return "a closing brace has no object to close";
            ++next;
            *closed = true;
            return {};
        }
        // A '{' in item position can only begin a reference, because an object's brace is consumed
        // by WalkObject.
        if (token == "{") return WalkReference(body);
        const std::size_t brace = OpeningBraceOf(next);
        // Zero is never a real brace position, because a brace always comes after first; so zero
        // safely means "no object starts here".
        if (brace == 0) {
            if (body != nullptr && token != ";" && token != ",") body->values.push_back(token);
            ++next;
            return {};
        }
        if (body != nullptr) ++body->children;
        return WalkObject(token, brace);
    }

    // Where the brace opening an object that starts at first is (after its kind and maybe a
    // name); 0 when first starts no object.
    std::size_t OpeningBraceOf(std::size_t first) const {
        if (!IsName(tokens[first])) return 0;
        // The brace may follow the kind directly ("Mesh {") or after one name ("Frame Root {"). A
        // delimiter, or a third word, means no object.
        for (std::size_t at = first + 1; at < tokens.size() && at <= first + 2; ++at) {
            if (tokens[at] == "{") return at;
            if (IsDelimiter(tokens[at][0])) return 0;
        }
        return 0;
    }

    // "{ name }" stands for an object defined elsewhere.
    std::string WalkReference(Body* body) {
        // The check on next + 2 keeps the reads in range; "{ a b }" or "{ 1 }" are faults.
        if (next + 2 >= tokens.size() || !IsName(tokens[next + 1]) || tokens[next + 2] != "}") {
            return "a brace opens neither an object nor a reference";
        }
        next += 3;
        if (body != nullptr) ++body->children;
        return {};
    }

    std::string WalkObject(std::string_view kind, std::size_t brace) {
        // The kind is checked before its body is read, so a well-formed object of an unknown kind
        // still fails.
        if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds)) {
            return "it holds an object of the unknown kind \"" + std::string(kind) + "\"";
        }
        // Jumping past the brace also skips the object's name, which is never counted as a value.
        next = brace + 1;
        Body body;
        bool closed = false;
        // The loop ends at the body's own '}' or when the tokens run out; the second case is
        // reported as unclosed.
        while (!closed && next < tokens.size()) {
            std::string fault = WalkItem(&body, &closed);
            if (!fault.empty()) return fault;
        }
        if (!closed) return "a " + std::string(kind) + " object is not closed";
        if (kind == "MeshMaterialList") return CheckMaterialList(body);
        return {};
    }

    static std::string CheckMaterialList(const Body& body) {
        // The first value is the number of materials named. For "MeshMaterialList { 3; 1; 0;
        // Material {...} }" the values are "3", "1" and "0" and there is one child, so 3 > 1 is a
        // fault. An empty body names none.
        const std::size_t named = body.values.empty() ? 0 : ToCount(body.values[0]);
        if (named > body.children) {
            return "a material list names " + std::string(body.values[0]) + " materials and holds " +
                   std::to_string(body.children);
        }
        return {};
    }

    // A count as the reader reads it: its leading digits.
    static std::size_t ToCount(std::string_view value) {
        std::size_t count = 0;
        for (char c : value) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
            // "12abc" gives 12, and "-3" gives 0; the cap at 2^40 keeps a long run of digits from
            // overflowing.
            count = std::min<std::size_t>(count * 10 + std::size_t(c - '0'), std::size_t(1) << 40);
        }
        return count;
    }

    std::vector<std::string_view> tokens;
    std::size_t next = 0;
};

}  // namespace

std::string FindXFileFault(std::string_view text) {
    if (text.size() < kHeaderSize || text.substr(0, 4) != "xof ") return "it does not begin as a .X file";
    if (text.substr(8, 4) != "txt ") return "it is not a text .X file";
    // The scan covers the whole text, the header included.
    if (std::any_of(text.begin(), text.end(), IsControl)) return "it holds bytes that are not text";
    return cObjectWalk(Split(text.substr(kHeaderSize))).WalkFile();
}

}  // namespace Engine
