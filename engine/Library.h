#pragma once
// The asset library at run time: baked manifests and picture pages, turned into independent
// display trees by entry name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

class Renderer;

class Library {
public:
    // `folder` holds <Entry>.json and its pages. Without a renderer no picture is loaded
    // (headless runs need only the geometry).
    Library(std::string folder, Renderer* renderer);
    ~Library();
    static Library& current();
    static void setCurrent(Library* lib);

    bool has(const std::string& entry) const;
    // A new instance of the entry; two instances never share state.
    NodePtr create(const std::string& entry);
    // Fills `target` with the entry's children and marks it as that entry: how a class that
    // "is" a library picture builds itself in its constructor.
    void buildInto(Node& target, const std::string& entry);
    // Reads now the pages of an entry's live instances, so a screen that is likely to open next
    // appears without a pause when it does.
    void warm(const std::string& entry);
    // Every entry the folder holds.
    std::vector<std::string> entries() const;
    const std::string& folder() const { return folder_; }

private:
    struct Template;
    struct Entry;
    const Entry& load(const std::string& entry);
    NodePtr instantiate(const Template& t, const Entry& e);
    std::shared_ptr<Picture> page(const Entry& e, size_t index);
    std::string folder_;
    Renderer* renderer_;
    std::map<std::string, std::unique_ptr<Entry>> cache_;
};

// Shorthand for Library::current().create(entry).
inline NodePtr createSymbol(const std::string& entry) { return Library::current().create(entry); }

}  // namespace eng
