#pragma once
// One library entry as the baker reads it: the SVG file with every data-include inlined, where
// each element came from (for messages), and the small CSS-ish property helpers the walk needs.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace baker {

namespace fs = std::filesystem;

// A content error; the message already names the file, line and element.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Source {
public:
    // Loads file and inlines its includes (recursively); include paths may not leave libraryRoot.
    Source(const fs::path& file, const fs::path& libraryRoot);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    pugi::xml_document& document() { return *doc_; }
    pugi::xml_node root() const { return doc_->document_element(); }
    const fs::path& file() const { return files_.front(); }
    // The entry file first, then every included file once: what a rebuild depends on.
    const std::vector<fs::path>& files() const { return files_; }

    // "file:line: <g id="x">" for messages.
    std::string where(pugi::xml_node element) const;
    [[noreturn]] void fail(pugi::xml_node element, const std::string& message) const;
    void warn(pugi::xml_node element, const std::string& message) const;

private:
    struct Loaded {
        std::unique_ptr<pugi::xml_document> doc;
        int fileIndex;
    };
    Loaded parse(const fs::path& file);
    void resolveIncludes(pugi::xml_node element, const fs::path& folder,
                         std::vector<fs::path>& stack);
    void inlineInto(pugi::xml_node group, const fs::path& folder, const fs::path& relative,
                    std::vector<fs::path>& stack);
    void remember(pugi::xml_node copy, pugi::xml_node original);
    int lineOf(int fileIndex, ptrdiff_t offset) const;

    fs::path libraryRoot_;
    std::unique_ptr<pugi::xml_document> doc_;
    std::vector<fs::path> files_;
    std::vector<std::vector<size_t>> lineStarts_;  // per file, offsets where lines begin
    std::vector<std::unique_ptr<pugi::xml_document>>
        keep_;  // included documents, kept for their nodes
    struct Origin {
        int file;
        int line;
    };
    std::unordered_map<pugi::xml_node_struct*, Origin> origins_;
    int includeCount_ = 0;
};

// --- Element helpers -------------------------------------------------------------------------

// A presentation property: the style attribute's declaration wins over the attribute.
std::optional<std::string> property(pugi::xml_node element, std::string_view name);
// Removes both the attribute and the style declaration.
void removeProperty(pugi::xml_node element, std::string_view name);
bool isHidden(pugi::xml_node element);     // display="none"
double opacityOf(pugi::xml_node element);  // opacity, clamped to 0..1
bool hasClass(pugi::xml_node element, std::string_view cls);

// The node name an element carries: its id up to the first "__". An element without an id, or
// whose id starts with "__", names nothing.
std::optional<std::string> nodeName(pugi::xml_node element);

// How the walk treats an element.
enum class Role {
    Skip,       // draws nothing by itself (defs, gradients, metadata, editor data, ...)
    Container,  // g, a: may hold named elements
    Leaf,       // shapes, text, images, use, nested svg, switch: drawn as a whole
};
Role roleOf(pugi::xml_node element);

// Parses a CSS colour ("#abc", "#aabbcc", "rgb(…)", a colour name) to 0xRRGGBB.
std::optional<unsigned> parseColor(std::string_view text);

std::string trim(std::string_view s);

}  // namespace baker
