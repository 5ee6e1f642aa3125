/*
 * Turns the JSON of a layout file into a tree of nodes. Build looks up the entry's kind in kKinds,
 * calls that maker, applies the properties that all kinds share, and then builds and adopts the
 * children. The makers lean on JsonCpp giving null for a missing member, which reads as an empty
 * string, 0 or false. One entry of unknown kind makes the whole layout null.
 */
#include "platform/engine/widgets/layout.h"

#include <algorithm>
#include <array>

#include "platform/engine/nodes/nine_slice.h"
#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/text/bitmap_label.h"
#include "platform/engine/text/text_field.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/containers.h"

namespace engine {
namespace {

using Json::Value;

constexpr float kDefaultFontSize = 24;

// The enumerator whose name stands at the same place in `names`; the first for any other text.
template <class Enum>
Enum ToEnum(const Value& value, const std::array<std::string_view, 3>& names) {
    // The names must follow the enumerators' order, as the position found becomes the value:
    // "right" is at 2, which is Align::Right.
    const auto found = std::ranges::find(names, value.asString());
    return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

// T must take Label's constructor arguments. The entry's size becomes the box here, so a side of 0
// still follows the text.
template <class T>
T* MakeText(const Value& entry, const char* textKey) {
    auto* label =
        Make<T>(entry[textKey].asString(), entry["font"].asString(), entry.get("fontSize", kDefaultFontSize).asFloat());
    label->SetBox(ToSize(entry["size"]));
    label->SetAlignment(ToEnum<Align>(entry["align"], {"left", "center", "right"}),
                        ToEnum<VerticalAlign>(entry["verticalAlign"], {"top", "center", "bottom"}));
    return label;
}

Node* MakePanel(const Value& entry) {
    auto* panel = Make<Panel>();
    // A panel starts transparent, so a colour alone would not show. An explicit "opacity" is
    // applied later and wins.
    if (entry.isMember("color")) panel->SetOpacity(kOpaque);
    return panel;
}

Node* MakeImage(const Value& entry) {
    auto* sprite = Make<Sprite>(entry["picture"].asString());
    sprite->SetFlippedX(entry["flipX"].asBool());
    sprite->SetFlippedY(entry["flipY"].asBool());
    return sprite;
}

Node* MakeNineSlice(const Value& entry) {
    std::optional<Insets> insets;
    if (const Value& sides = entry["insets"]; !sides.isNull()) {
        // A short list is filled up with 0 and negatives become 0: [10, -5] gives 10, 0, 0, 0.
        // With no list at all, insets stays empty, which is not the same as four zeros.
        const auto side = [&](int index) { return std::clamp(sides[index].asInt(), 0, Image::kMaxSide); };
        insets = Insets{side(0), side(1), side(2), side(3)};
    }
    return Make<NineSlice>(entry["picture"].asString(), Size(), insets);
}

Node* MakeButton(const Value& entry) {
    return Make<Button>(
        ButtonPictures{entry["normal"].asString(), entry["pressed"].asString(), entry["disabled"].asString()});
}

Node* MakeCheckBox(const Value& entry) {
    auto* box = Make<CheckBox>(entry["picture"].asString(), entry["mark"].asString());
    box->SetChecked(entry["checked"].asBool());
    return box;
}

Node* MakeLabel(const Value& entry) {
    return MakeText<Label>(entry, "text");
}

Node* MakeTextField(const Value& entry) {
    auto* field = MakeText<TextField>(entry, "placeholder");
    if (entry.isMember("placeholderColor")) field->SetPlaceholderColor(ToColor(entry["placeholderColor"], kWhite));
    field->SetMask(entry["mask"].asString());
    field->SetMaxLength(entry["maxLength"].asInt());
    field->SetInputKind(ToEnum<InputKind>(entry["input"], {"text", "number", "password"}));
    // Preset text goes past the length limit and the input kind, which filter typing only.
    field->SetText(entry["text"].asString());
    return field;
}

Node* MakeBitmapLabel(const Value& entry) {
    return Make<BitmapLabel>(entry["text"].asString(), entry["font"].asString());
}

Node* MakeCharMapLabel(const Value& entry) {
    const std::string first = entry.get("first", "0").asString();
    return Make<CharMapLabel>(entry["text"].asString(), entry["picture"].asString(), ToSize(entry["cell"]), first[0]);
}

Node* MakeListView(const Value& entry) {
    return Make<ListView>(ToSize(entry["size"]), entry["rowGap"].asFloat());
}

Node* MakePageView(const Value& entry) {
    return Make<PageView>(ToSize(entry["size"]));
}

struct Kind {
    std::string_view name;
    Node* (*make)(const Value&);
};

// A new kind needs a maker and a row here.
constexpr std::array kKinds{
    Kind{"panel", MakePanel},
    Kind{"image", MakeImage},
    Kind{"nineSlice", MakeNineSlice},
    Kind{"button", MakeButton},
    Kind{"checkBox", MakeCheckBox},
    Kind{"label", MakeLabel},
    Kind{"textField", MakeTextField},
    Kind{"bitmapLabel", MakeBitmapLabel},
    Kind{"charMapLabel", MakeCharMapLabel},
    Kind{"listView", MakeListView},
    Kind{"pageView", MakePageView},
};

// Runs after the maker, whose anchor, size, colour and opacity stay unless the entry names others.
// Scale, visibility and enabling have fixed defaults instead.
void ApplyCommonProperties(const Value& entry, Node& node) {
    node.SetName(entry["name"].asString());
    node.SetTag(entry.get("tag", kNoTag).asInt());
    node.SetZ(entry["z"].asInt());
    node.PlaceAt(ToPoint(entry["position"]), ToPoint(entry["anchor"], node.GetAnchor()));
    // A label has taken its size as its box already.
    if (!dynamic_cast<Label*>(&node)) node.SetSize(ToSize(entry["size"], node.GetSize()));
    node.SetScale(entry.get("scale", 1).asFloat());
    node.SetRotation(entry["rotation"].asFloat());
    node.SetColor(ToColor(entry["color"], node.GetColor()));
    node.SetOpacity(entry.get("opacity", node.Opacity()).asInt());
    node.SetVisible(entry.get("visible", true).asBool());
    node.SetEnabled(entry.get("enabled", true).asBool());
    if (entry["tappable"].asBool()) node.Taps();
}

void Adopt(Node& parent, Node* child) {
    // Rows and pages belong in the view's content node. AddRow and AddPage put them there, place
    // them and size the content.
    if (auto* list = dynamic_cast<ListView*>(&parent)) return list->AddRow(child);
    if (auto* pages = dynamic_cast<PageView*>(&parent)) return pages->AddPage(child);
    parent.AddChild(child);
}

Node* Build(const Value& entry) {
    const auto kind = std::ranges::find(kKinds, entry["kind"].asString(), &Kind::name);
    if (kind == kKinds.end()) return nullptr;
    Node* node = kind->make(entry);
    // The properties come before the children because AddRow and AddPage place by the view's size.
    // A child is complete before it is adopted, so a list can measure its height.
    ApplyCommonProperties(entry, *node);
    for (const Value& childEntry : entry["children"]) {
        Node* child = Build(childEntry);
        if (!child) return nullptr;
        Adopt(*node, child);
    }
    return node;
}

}  // namespace

Node* LoadLayout(const std::string& fileName) {
    Node* root = nullptr;
    ReadJsonFile("layout", fileName, [&](const Value& entry) {
        LoadListedSheets(entry);
        root = Build(entry);
        // An unknown kind anywhere in the tree ends up here as a null root, and the callback
        // answers false.
        return root != nullptr;
    });
    return root;
}

// The initialiser of m_root reads m_fileName, which works because m_fileName is declared first.
Layout::Layout(std::string fileName) : m_fileName(std::move(fileName)), m_root(LoadLayout(m_fileName)) {}

void Layout::ReportMissing(std::string_view name) const {
    ReportBadResource("widget", m_fileName + ": " + std::string(name));
}

}  // namespace engine
