/*
 * Makes the help page's labels and its scrolling lists. ReadLines turns a text resource into one
 * string per line, and MakeList sets such strings out at a fixed pitch. A missing resource is
 * reported and yields no lines, so the list is still made, only without text.
 */
#include "ui/popups/help/help_text.h"

#include "common/strings.h"
#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/file_paths.h"

using namespace engine;

namespace help {
namespace {

constexpr Color kTextColor{150, 65, 0};
constexpr float kLineHeight = 40;
constexpr int kListTouchPriority = -257;

}  // namespace

Label* AddText(Node& parent, const std::string& text, float fontSize) {
    auto* label = parent.AddNew<Label>(text, kFont, fontSize);
    label->SetColor(kTextColor);
    return label;
}

std::vector<std::string> ReadLines(const std::string& resource) {
    const std::optional<std::string> text = FilePaths::Shared().Read(resource);
    if (!text) {
        ReportBadResource("text", resource);
        return {};
    }
    // The pieces are views into the text read above, so they are copied into strings before it
    // goes.
    const std::vector<std::string_view> lines = common::Split(common::Trim(*text), '\n');
    return {lines.begin(), lines.end()};
}

ScrollView* MakeList(const ListLayout& layout, const std::vector<std::string>& lines) {
    auto* list = Make<ScrollView>(Size(kPageWidth, layout.viewHeight));
    list->SetTouchPriority(kListTouchPriority);
    list->Content()->SetSize({kPageWidth, layout.contentHeight});
    for (int i = 0; i < std::ssize(lines); ++i) {
        Label* line = AddText(*list->Content(), lines[i], kSmallText);
        line->SetBox({kPageWidth - layout.margins, kLineHeight});
        // Heights count from the bottom: with a content height of 852 and a first line at 20, the
        // lines start at 832, 792 and so on.
        line->PlaceAt({layout.margins / 2, layout.contentHeight - layout.firstLineAt - i * kLineHeight}, kTopLeft);
        line->SetTag(i + 1);
    }
    list->ScrollToTop();
    return list;
}

}  // namespace help
