#include "engine/core/cXmlFile.h"

#include <algorithm>
#include <string_view>

#include "engine/core/AtomicFile.h"
#include "engine/core/cLog.h"

namespace Engine {

namespace {

// The path with every "\" read as "/".
std::string NormalisedPath(std::string file_path) {
    std::replace(file_path.begin(), file_path.end(), '\\', '/');
    return file_path;
}

// The first of element and its following siblings whose name is exactly name, or null.
tinyxml2::XMLElement* FirstNamed(tinyxml2::XMLElement* element, std::string_view name) {
    for (; element != nullptr; element = element->NextSiblingElement()) {
        if (name == element->Name()) return element;
    }
    return nullptr;
}

// The text after the last "/" of an element path (the whole path when it has none).
std::string_view LastSegment(std::string_view element_path) {
    const size_t slash = element_path.rfind('/');
    return slash == std::string_view::npos ? element_path : element_path.substr(slash + 1);
}

}  // namespace

cXmlFile::cXmlFile(const std::string& file_path)
    : path(NormalisedPath(file_path)), document(std::make_unique<tinyxml2::XMLDocument>()) {
    opened = document->LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS;
    if (!opened) document->Clear();
    loaded = opened;
    // A document of comments only has no element: its first cursor is the end.
    tinyxml2::XMLElement* top = document->FirstChildElement();
    first = cXmlCursor{top, top != nullptr};
}

cXmlFile::cXmlFile(const std::string& file_path, EmptyTag)
    : path(NormalisedPath(file_path)), document(std::make_unique<tinyxml2::XMLDocument>()), opened(true) {}

cXmlFile cXmlFile::CreateEmpty(const std::string& file_path) {
    return cXmlFile(file_path, EmptyTag{});
}

cXmlFile::~cXmlFile() = default;

tinyxml2::XMLElement* cXmlFile::FindElement(const std::string& element_path, tinyxml2::XMLElement* start) {
    if (!opened) {
        LogError("Accessing unopened file: " + path);
        return nullptr;
    }
    if (start != nullptr) return FirstNamed(start, LastSegment(element_path));
    const std::string_view segments = element_path;
    tinyxml2::XMLElement* element = document->FirstChildElement();
    size_t begin = 0;
    while (true) {
        const size_t slash = segments.find('/', begin);
        element = FirstNamed(element, segments.substr(begin, slash - begin));
        if (element == nullptr || slash == std::string_view::npos) return element;
        element = element->FirstChildElement();
        begin = slash + 1;
    }
}

std::string cXmlFile::Text() const {
    tinyxml2::XMLPrinter printer;
    document->Print(&printer);
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

bool cXmlFile::Save() {
    if (WriteFileAtomically(path, Text())) return true;
    LogError("Failed to save file: " + path);
    return false;
}

}  // namespace Engine
