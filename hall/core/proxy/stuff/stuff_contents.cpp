#include "hall/core/proxy/stuff/stuff_contents.h"

#include "common/byte_writer.h"
#include "hall/core/proxy/handlers/answer_reader.h"

namespace LxGame {
namespace {

constexpr size_t kMaxOnlineNumbers = 64;
constexpr int kShortestOnlineEntry = 8;
constexpr size_t kServerFileHeadSize = 16;

struct StoredServer {
    int16_t serverId = 0;
    int16_t padding = 0;
    int32_t flags = 0;
    int16_t portCount = 0;
    std::array<uint16_t, 8> ports{};
    int16_t addressCount = 0;
    std::array<uint32_t, 16> addresses{};
};
static_assert(sizeof(StoredServer) == 92);

_tagSceneOnlineNode ReadOnlineNumber(AnswerReader& reader) {
    return {.sceneId = reader.Next<uint32_t>(), .onlineCount = reader.Next<int32_t>()};
}

// An entry's length counts itself. What it covers beyond the known fields is passed over.
void SkipRestOfEntry(AnswerReader& reader, int length, size_t leftAtStart) {
    const auto used = static_cast<int>(leftAtStart - reader.Left());
    if (length > used) reader.Bytes(length - used);
}

}  // namespace

std::vector<_tagSceneOnlineNode> DecodeOnlineNumbers(common::ByteView data) {
    AnswerReader reader(data);
    std::vector<_tagSceneOnlineNode> scenes;
    for (int left = reader.Next<int16_t>(); left > 0 && scenes.size() < kMaxOnlineNumbers; --left) {
        const _tagSceneOnlineNode scene = ReadOnlineNumber(reader);
        if (!reader.Ok()) break;
        scenes.push_back(scene);
    }
    return scenes;
}

std::optional<std::vector<_tagSceneOnlineNode>> DecodeDirOnlineNumbers(common::ByteView data) {
    AnswerReader reader(data);
    const int count = reader.Next<int16_t>();
    if (count < 1 || reader.Left() == 0) return std::nullopt;

    std::vector<_tagSceneOnlineNode> scenes;
    while (std::ssize(scenes) < count) {
        const size_t leftAtStart = reader.Left();
        const int length = reader.Next<int16_t>();
        if (length < kShortestOnlineEntry || static_cast<size_t>(length) > leftAtStart) break;
        const _tagSceneOnlineNode scene = ReadOnlineNumber(reader);
        if (!reader.Ok()) break;
        scenes.push_back(scene);
        SkipRestOfEntry(reader, length, leftAtStart);
    }
    return scenes;
}

std::vector<_tagServerNode> DecodeDirServerList(common::ByteView data) {
    AnswerReader reader(data);
    std::vector<_tagServerNode> servers;
    for (int left = reader.Next<int16_t>(); left > 0; --left) {
        const size_t leftAtStart = reader.Left();
        const int length = reader.Next<int16_t>();
        _tagServerNode server;
        reader.Read(server.serverId, server.flags);
        server.ports =
            reader.List(reader.Next<int16_t>(), StoredServer().ports.size(), [&] { return reader.Next<uint16_t>(); });
        server.addresses = reader.List(reader.Next<int16_t>(), StoredServer().addresses.size(),
                                       [&] { return reader.Next<uint32_t>(); });
        if (!reader.Ok()) break;
        servers.push_back(std::move(server));
        SkipRestOfEntry(reader, length, leftAtStart);
    }
    return servers;
}

common::Bytes EncodeServerListFile(const std::vector<_tagServerNode>& servers) {
    common::ByteWriter file;
    file.Zeros(kServerFileHeadSize);
    for (const _tagServerNode& server : servers) {
        StoredServer stored{.serverId = server.serverId, .flags = server.flags};
        stored.portCount = static_cast<int16_t>(std::min(server.ports.size(), stored.ports.size()));
        stored.addressCount = static_cast<int16_t>(std::min(server.addresses.size(), stored.addresses.size()));
        std::copy_n(server.ports.begin(), stored.portCount, stored.ports.begin());
        std::copy_n(server.addresses.begin(), stored.addressCount, stored.addresses.begin());
        file.WriteRecord(stored);
    }
    return file.ToBytes();
}

}  // namespace LxGame
