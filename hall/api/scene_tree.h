// The scenes (rooms) of a game with their limits and online counts, and the tree file "<game id>_tree.sol" in which
// the hall leaves them for the game.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_reader.h"
#include "common/byte_writer.h"

namespace LxGame {

struct _tagSceneOnlineNode {
    uint32_t sceneId = 0;
    int32_t onlineCount = 0;
};

struct _tagSceneOnlineNodeEx {
    uint32_t sceneId = 0;
    int32_t onlineCount = 0;
    int32_t lowLimit = 0;
    int32_t upLimit = -1;  // -1: none
    int32_t recommendLow = 0;
    int32_t recommendUp = -1;
    std::array<char, 60> sceneName{};  // no terminator when full

    std::string Name() const { return {sceneName.begin(), std::ranges::find(sceneName, '\0')}; }
    void SetName(std::string_view name) {
        sceneName = {};
        name.copy(sceneName.data(), sceneName.size());
    }
};
static_assert(sizeof(_tagSceneOnlineNodeEx) == 84);

struct _tagGameOnlineNum {
    int32_t gameId = 0;
    std::vector<_tagSceneOnlineNodeEx> scenes;  // only the ids and online counts are filled
};

inline std::string SceneTreeFileName(int gameId) {
    return std::to_string(gameId) + "_tree.sol";
}

// One node of a tree of records. Stored, a node is its record, its child count, one offset for each child (counted
// from the end of the offsets) and then the children, all little-endian.
template <class Record>
class TTreeDataHelper {
public:
    void SetData(const Record* record) {
        if (record) m_record = *record;
    }
    // Null until `SetData`.
    const Record* GetData() const { return m_record ? &*m_record : nullptr; }

    void AddChild(TTreeDataHelper child) { m_children.push_back(std::move(child)); }
    const std::vector<TTreeDataHelper>& GetChildren() const { return m_children; }

    std::vector<uint8_t> Serialize() const {
        common::ByteWriter node(common::ByteOrder::Little);
        common::ByteWriter children;
        node.WriteRecord(m_record.value_or(Record{})).U32(m_children.size());
        for (const TTreeDataHelper& child : m_children) {
            node.U32(children.Size());
            children.Put(child.Serialize());
        }
        return node.Put(children.View()).ToBytes();
    }

    // Nothing for bytes that are cut short or whose offsets lead outside.
    static std::optional<TTreeDataHelper> Parse(std::span<const uint8_t> bytes) {
        std::size_t nodesLeft = bytes.size() / kFixedSize;
        return ParseNode(bytes, 0, nodesLeft);
    }

private:
    static_assert(std::endian::native == std::endian::little);
    static constexpr std::size_t kFixedSize = sizeof(Record) + sizeof(uint32_t);
    static constexpr int kMaxDepth = 64;

    // `nodesLeft` keeps offsets that point at the same bytes from blowing a small file up into a huge tree.
    static std::optional<TTreeDataHelper> ParseNode(std::span<const uint8_t> bytes, int depth, std::size_t& nodesLeft) {
        if (depth > kMaxDepth || nodesLeft == 0) return std::nullopt;
        --nodesLeft;

        TTreeDataHelper node;
        common::ByteReader reader(bytes, common::ByteOrder::Little);
        reader.ReadRecord(node.m_record.emplace());
        std::vector<uint32_t> offsets(static_cast<uint8_t>(reader.U32()));  // only the count's low byte is heeded
        for (uint32_t& offset : offsets) offset = reader.U32();
        const common::ByteView children = reader.TakeRest();
        if (!reader.Ok()) return std::nullopt;

        for (const uint32_t offset : offsets) {
            if (offset > children.size()) return std::nullopt;
            auto child = ParseNode(children.subspan(offset), depth + 1, nodesLeft);
            if (!child) return std::nullopt;
            node.AddChild(std::move(*child));
        }
        return node;
    }

    std::optional<Record> m_record;
    std::vector<TTreeDataHelper> m_children;
};

using SceneTree = TTreeDataHelper<_tagSceneOnlineNodeEx>;

}  // namespace LxGame
