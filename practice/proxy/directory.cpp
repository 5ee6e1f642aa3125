/*
 * Builds the directory answer, in which the client gets the items it asked for, each made afresh
 * from the tables of rooms and missions. DirectoryAnswer reads the wanted ids and hashes from the
 * request, then writes one block for each item it could read. Contents makes an item's bytes, and
 * WriteItem leaves them out when their MD5 equals the hash that the client sent.
 */
#include "practice/proxy/directory.h"

#include "common/clock.h"
#include "common/md5.h"
#include "common/settings.h"
#include "common/strings.h"
#include "practice/accounts/account_store.h"

namespace practice {
namespace {

using common::Format;

// The 16-bit type is part of the format: ids are read and written as U16, and sizeof(Item) counts
// in the shortest block that ReadWantedItems takes.
enum class Item : uint16_t { OnlineNumbers = 35, ServerList = 400, GameXml = 502 };

constexpr size_t kHashSize = 16;

struct WantedItem {
    Item id{};
    // A view into the request's body, so a WantedItem must not outlive that request.
    common::ByteView hash;
};

// The files hold no port. Ports change from run to run, so they come from the client's settings alone.
std::string ServerList() {
    return Format("[AppInfo]\nMaxRetryIP=5\nServerNum=1\n[Server0]\nServerID=%d\nLevelNum=1\nIPLevel0=%s;\n",
                  kRoomServerId, common::kLoopbackHost);
}

std::string GameXml() {
    std::string scenes;
    std::string tickets;
    for (const Room& room : kRooms) {
        // The game reads a scene's name as its multiple.
        scenes += Format("    <Scene SceneID=\"%d\" SceneName=\"%d\" LowLimit=\"%d\" UpLimit=\"%d\"/>\n", room.sceneId,
                         room.multiple, room.lowerLimit, room.upperLimit);
        // Scenes are elements of their own, but tickets are attributes of one SceneTickets
        // element, so each brings the space that parts it from what stands before.
        tickets += " " + std::string(room.ticketName) + Format("=\"%d\"", room.ticket);
    }
    std::string tasks;
    for (const Mission& mission : kMissions) {
        // Wins and reward are passed twice, once for the attributes and once for the text shown to
        // the player.
        tasks += Format(
            "    <TaskInfo MissionId=\"%d\" nScene=\"%d\" nCondition=\"%d\" nWinBeans=\"%d\""
            " nWinText=\"恭喜您赢满%d局，奖励%d豆！\"/>\n",
            mission.id, mission.sceneId, mission.wins, mission.reward, mission.wins, mission.reward);
    }
    return Format(R"(<?xml version="1.0" encoding="UTF-8"?>
<NOX>
  <SceneNode>
%s  </SceneNode>
  <SceneTickets%s/>
  <GameProgressTask>
%s  </GameProgressTask>
</NOX>
)",
                  scenes.c_str(), tickets.c_str(), tasks.c_str());
}

std::string OnlineNumbers() {
    Body out;
    // The count must match the loop below; each room then takes 8 bytes, its scene id and the
    // number of its robots.
    out.U16(std::size(kRooms));
    for (const Room& room : kRooms) out.I32(room.sceneId).U32(AccountStore::RobotsOf(room).size());
    return std::string(common::AsText(out.View()));
}

// Empty for an item that we do not have.
std::string Contents(Item id) {
    switch (id) {
        case Item::OnlineNumbers: return OnlineNumbers();
        case Item::ServerList: return ServerList();
        case Item::GameXml: return GameXml();
    }
    // ReadWantedItems casts whatever id the request holds, so values outside the enum do arrive
    // here.
    return {};
}

std::vector<WantedItem> ReadWantedItems(common::ByteView body) {
    constexpr size_t kBytesBeforeCount = 10;  // A spare word, the account and the time.
    common::ByteReader in(body);
    in.Skip(kBytesBeforeCount);
    std::vector<WantedItem> items;
    for (int count = in.U16(); count > 0; --count) {
        in.U32();  // The block's type.
        const common::ByteView block = in.Take(in.U32());
        // A block needs 2 bytes of id and 16 of hash, 18 in all. A shorter one ends the reading,
        // and the items before it are kept. Bytes between the id and the hash are passed over.
        if (block.size() < sizeof(Item) + kHashSize) break;
        items.push_back({Item{common::ByteReader(block).U16()}, block.last(kHashSize)});
    }
    return items;
}

void WriteItem(Body& out, const WantedItem& item) {
    constexpr size_t kBlockHeadSize = 8;
    constexpr size_t kBytesBeforeHash = 8;  // Two spare values and an empty list of sub ids.
    constexpr uint16_t kNotCompressed = 0;

    std::string contents = Contents(item.id);
    // Taken before the contents may be cleared, since the answer carries the hash of the full
    // contents either way.
    const auto hash = common::Md5::Of(common::AsBytes(contents));
    if (std::ranges::equal(hash, item.hash)) contents.clear();
    out.Zeros(kBlockHeadSize).U16(static_cast<uint16_t>(item.id)).Zeros(kBytesBeforeHash).Put(hash);
    // The flag tells whether contents follow. Both sizes are the same, as nothing is compressed,
    // and both are 0 when the contents were cleared.
    out.U16(!contents.empty()).U16(kNotCompressed).U32(contents.size()).U32(contents.size()).Text(contents);
}

}  // namespace

Body DirectoryAnswer(const Request& request) {
    constexpr uint16_t kEmptyBlock = 0;
    constexpr uint16_t kAnyCarrier = 0;
    Body out;
    out.U16(kEmptyBlock).I16(request.result);
    // A failed request gets just the empty block and the result, 4 bytes in all.
    if (request.result != 0) return out;

    const std::vector<WantedItem> items = ReadWantedItems(request.body);
    // Counts the items that were read, not the number that the request claimed, so that it agrees
    // with the blocks written below.
    out.U32(common::UnixSeconds()).U16(items.size());
    for (const WantedItem& item : items) WriteItem(out, item);
    out.U16(kAnyCarrier);
    return out;
}

}  // namespace practice
