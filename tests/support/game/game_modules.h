// The game-side modules, started as the game starts them, with a recording site in the hall's place.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/bytes.h"
#include "hall/api/game_command.h"
#include "hall/api/modules/game_application.h"
#include "hall/api/modules/game_process.h"
#include "hall/api/nox_game.h"
#include "hall/api/users/user_manager.h"

namespace test {

using Lines = std::vector<std::string>;

// What the listeners of a test have heard, a line an event: the name and its numbers.
class EventLog {
public:
    template <class... Numbers>
    void Note(std::string name, Numbers... numbers) {
        ((name += " " + std::to_string(static_cast<int64_t>(numbers))), ...);
        m_lines.push_back(std::move(name));
    }
    // The lines since the last call.
    Lines Take() { return std::exchange(m_lines, {}); }

private:
    Lines m_lines;
};

class RecordingGameSite final : public LxGame::INoxGameSite {
public:
    using Other = std::pair<long, common::Bytes>;

    int SendGameMsg(long length, const unsigned char* message) override {
        game.emplace_back(message, message + length);
        return 0;
    }
    int SendChatMsg(long length, const unsigned char* message) override {
        chat.emplace_back(message, message + length);
        return 0;
    }
    int SendOtherMsg(long code, long length, const unsigned char* data) override {
        other.emplace_back(code, common::Bytes(data, data + length));
        return 0;
    }

    std::vector<common::Bytes> game;
    std::vector<common::Bytes> chat;
    std::vector<Other> other;
};

// The channel has no site and the process is not initialised until the test sees to it.
class GameModules {
public:
    GameModules() {
        LxGame::InitLxSDKCreator();
        m_factory = CreateModule(LxGame::kGameFactoryModuleId);
        LxGame::GetGameFactory()->CreateGameModule(LxGame::kGameApplicationModuleId, m_application);
        LxGame::GetGameApplication()->Initialize();
        LxGame::QueryInterface(channel);
        LxGame::QueryInterface(process);
        LxGame::QueryInterface(users);
    }
    ~GameModules() {
        LxGame::GetGameApplication()->Finalize();
        LxGame::GetGameFactory()->ReleaseGameModule(LxGame::kGameApplicationModuleId, m_application);
        ReleaseModule(m_factory, LxGame::kGameFactoryModuleId);
    }

    // As from the table server: a head with the right length, then the body.
    void TableMessage(uint8_t mainId, uint8_t subId, common::Bytes body = {}) {
        const LxGame::TCMD_HEADER header{mainId, subId, static_cast<int32_t>(sizeof header + body.size())};
        body.insert(body.begin(), common::BytesOf(header).begin(), common::BytesOf(header).end());
        channel->OnGameMsg(mainId, body);
    }

    // As from the hall core; `size` cuts the record short.
    void Command(LxGame::GameCommand command, uint32_t value, common::ByteView data = {},
                 size_t size = sizeof(LxGame::tagCmdMessageToGame)) {
        LxGame::tagCmdMessageToGame record{
            .command = command, .value = value, .dataLength = static_cast<int32_t>(data.size())};
        std::copy(data.begin(), data.end(), record.data);
        channel->OnOtherMsg(static_cast<long>(command), common::Bytes(record.Bytes(), record.Bytes() + size));
    }

    RecordingGameSite site;
    EventLog events;
    LxGame::IMsgChannel* channel = nullptr;
    LxGame::IGameProcess* process = nullptr;
    LxGame::IUserManager* users = nullptr;

private:
    LxGame::IGameObject* m_factory = nullptr;
    LxGame::IGameObject* m_application = nullptr;
};

}  // namespace test
