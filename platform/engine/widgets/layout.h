// Builds nodes from a layout file (docs/resources.md), and finds them again by name.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/nodes/node.h"

namespace engine {

// The layout's root; null, and one line in the log, when the file is missing or damaged.
Node* LoadLayout(const std::string& fileName);

// The widgets of one layout file. A screen finds what it works by name and kind; a widget that the file lacks, or holds
// as another kind, is reported once with the file's name and found as null, and the screen goes on without it.
class Layout {
public:
    // A layout that could not be read. It finds nothing, and reports nothing more.
    Layout() = default;
    // Builds the file's widgets.
    explicit Layout(std::string fileName);

    Node* Root() const { return m_root; }
    explicit operator bool() const { return m_root != nullptr; }

    // The first widget of that name, depth first.
    template <class T = Node>
    T* Find(std::string_view name) const {
        if (!m_root) return nullptr;
        T* widget = m_root->FindByName<T>(name);
        if (!widget) ReportMissing(name);
        return widget;
    }

private:
    void ReportMissing(std::string_view name) const;

    std::string m_fileName;
    Ref<Node> m_root;
};

}  // namespace engine
